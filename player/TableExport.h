#pragma once
// A Player window's tables copied, saved and printed: Ctrl+C copies the
// selected cells as tab-separated text, Ctrl+S saves the table as CSV and
// Ctrl+P prints it as a document; a right-click offers the same three.
#include <QString>

class QPrinter;
class QTableView;
class QTextDocument;
class QWidget;

namespace morvane {

class DialogHost;

// The selected cells in the order shown, a line a row and a tab between
// columns; a cell inside the selection's rows and columns that is not
// selected itself is left empty.
QString SelectedCellsText(const QTableView& table);
// The header and every row in the order shown, as CSV with CR LF line ends;
// rows shown with headers of their own begin with them.
QString TableCsv(const QTableView& table);
// The table as a document headed by `title`, for printing.
void FillTableDocument(QTextDocument& document, const QTableView& table, const QString& title);

void CopySelectedCells(const QTableView& table);
// Asks where to save; true when the CSV was written.
bool SaveTableCsv(QTableView& table, DialogHost& dialogs);
// Asks for a printer; true when the table was printed.
bool PrintTable(QTableView& table, DialogHost& dialogs);

// Gives `window` the three commands by key, acting on the table with the
// keyboard or else the first one shown, and each of its tables them by right-click.
void AddTableCommands(QWidget& window, DialogHost& dialogs);

}  // namespace morvane

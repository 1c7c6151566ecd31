/*
 * Turns what a table view shows into tab-separated text, CSV or an HTML document, and puts those
 * three outputs on a window's keys and context menus. The builders share helpers that read places
 * through the view's headers and text through the model's display role, so moved and hidden
 * sections come out as on screen. AddTableCommands is called once the window's tables exist; each
 * command then looks up its table when it is triggered.
 */
#include "player/TableExport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPrinter>
#include <QStandardPaths>
#include <QTableView>
#include <QTextDocument>
#include <set>
#include <string>

#include "framework/DialogHost.h"

namespace morvane {
namespace {

// The rows or columns shown, in the order shown.
std::vector<int> ShownSections(const QHeaderView& header, int count) {
    std::vector<int> sections;
    for (int visual = 0; visual < count; ++visual) {
        // logicalIndex turns a place on screen into the model's index, or -1 when the header has
        // no such section. With column 2 dragged to the front and column 1 hidden, visual 0, 1, 2
        // give 2, 0, 1 and the result is {2, 0}.
        const int logical = header.logicalIndex(visual);
        if (logical >= 0 && !header.isSectionHidden(logical)) sections.push_back(logical);
    }
    return sections;
}

std::vector<int> ShownRows(const QTableView& table) {
    return ShownSections(*table.verticalHeader(), table.model()->rowCount());
}

std::vector<int> ShownColumns(const QTableView& table) {
    return ShownSections(*table.horizontalHeader(), table.model()->columnCount());
}

QString CellText(const QTableView& table, int row, int column) {
    return table.model()->index(row, column).data(Qt::DisplayRole).toString();
}

QString HeaderText(const QTableView& table, int column) {
    return table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Rows shown with a header of their own (My tickets' prize categories) keep
// it as the first column.
bool RowHeadersShown(const QTableView& table) { return !table.verticalHeader()->isHidden(); }

QString RowHeaderText(const QTableView& table, int row) {
    return table.model()->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
}

QString CsvField(const QString& text) {
    // A comma, quote or line break would split or end the field, and a reader may drop spaces at
    // its ends, so such text is quoted and its own quotes doubled: 5" wide becomes "5"" wide".
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                        text != text.trimmed();
    if (!quoted) return text;
    QString escaped = text;
    escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// A file named after the window's title, in the user's documents folder
// when there is one.
QString SuggestedName(const QTableView& table, const char* suffix) {
    QString name = table.window()->windowTitle().trimmed();
    // A slash in the title would be read as a folder separator in the path built below.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty()) name = QStringLiteral("Morvane");
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString file = name + QLatin1String(suffix);
    return documents.exists() ? documents.filePath(file) : file;
}

QAction* WindowAction(QWidget& window, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, &window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

// The table the window's commands act on: the one with the keyboard, else
// the first one shown (the open tab's).
QTableView* TableInUse(QWidget& window) {
    // The focus can be on a child of the table, such as an open cell editor, so the walk goes up
    // through the parents. `window` has to be a top-level widget, since window() is compared with
    // it.
    for (QWidget* w = QApplication::focusWidget(); w && w != &window; w = w->parentWidget())
        if (auto* table = qobject_cast<QTableView*>(w); table && table->window() == &window) return table;
    // findChildren also returns tables on tabs not in front, which isVisible leaves out. With no
    // visible table the result is null and the command does nothing.
    for (QTableView* table : window.findChildren<QTableView*>())
        if (table->isVisible()) return table;
    return nullptr;
}

}  // namespace

QString SelectedCellsText(const QTableView& table) {
    const QItemSelectionModel* selection = table.selectionModel();
    if (!selection) return {};
    // Rows and columns are gathered apart from the cells to get the rectangle the copy spans. With
    // A at (0, 0) and D at (1, 1) selected, both rows and both columns are used and the text is A,
    // tab, line feed, tab, D, so pasted cells keep their places.
    std::set<std::pair<int, int>> selected;
    std::set<int> rows, columns;
    for (const QModelIndex& index : selection->selectedIndexes()) {
        selected.emplace(index.row(), index.column());
        rows.insert(index.row());
        columns.insert(index.column());
    }
    QStringList lines;
    // Going by the shown sections, not the selection's own order, sorts the cells as on screen and
    // leaves out hidden ones.
    for (const int row : ShownRows(table)) {
        if (!rows.count(row)) continue;
        QStringList cells;
        for (const int column : ShownColumns(table))
            if (columns.count(column))
                cells << (selected.count({row, column}) ? CellText(table, row, column) : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

QString TableCsv(const QTableView& table) {
    const std::vector<int> columns = ShownColumns(table);
    const bool rowHeaders = RowHeadersShown(table);
    QString csv;
    // Header and rows go through this one lambda, so they get the same number of fields in the
    // same column order; `field` gives a column's text.
    const auto line = [&](const QString& head, auto field) {
        QStringList fields;
        if (rowHeaders) fields << CsvField(head);
        for (const int column : columns) fields << CsvField(field(column));
        csv += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    };
    // The header line's head is empty: with row headers shown, the file starts with a comma, which
    // keeps the column names above their columns.
    line(QString(), [&](int column) { return HeaderText(table, column); });
    for (const int row : ShownRows(table))
        line(RowHeaderText(table, row), [&](int column) { return CellText(table, row, column); });
    return csv;
}

void FillTableDocument(QTextDocument& document, const QTableView& table, const QString& title) {
    const std::vector<int> columns = ShownColumns(table);
    const bool rowHeaders = RowHeadersShown(table);
    QString html = QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       .arg(title.toHtmlEscaped());
    if (rowHeaders) html += QStringLiteral("<th></th>");
    for (const int column : columns) html += QStringLiteral("<th>%1</th>").arg(HeaderText(table, column).toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const int row : ShownRows(table)) {
        html += QStringLiteral("<tr>");
        if (rowHeaders) html += QStringLiteral("<th align=\"left\">%1</th>").arg(RowHeaderText(table, row).toHtmlEscaped());
        for (const int column : columns) {
            const QModelIndex index = table.model()->index(row, column);
            // The model's alignment is carried over: a combined value such as AlignRight |
            // AlignVCenter still has the AlignRight bit, while a model that gives none yields 0
            // and so left.
            const bool right = index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
            html += QStringLiteral("<td align=\"%1\">%2</td>")
                        .arg(right ? QStringLiteral("right") : QStringLiteral("left"),
                             CellText(table, row, column).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    document.setHtml(html + QStringLiteral("</table>"));
}

void CopySelectedCells(const QTableView& table) { QGuiApplication::clipboard()->setText(SelectedCellsText(table)); }

// False means either that no path was chosen, which passes silently, or that writing failed, which
// the user is told.
bool SaveTableCsv(QTableView& table, DialogHost& dialogs) {
    const std::optional<std::string> path = dialogs.AskSaveFile(
        &table, QCoreApplication::translate("TableExport", "Save Table").toStdString(),
        SuggestedName(table, ".csv").toStdString(),
        QCoreApplication::translate("TableExport", "CSV table (*.csv)").toStdString());
    if (!path) return false;
    QFile file(QString::fromStdString(*path));
    const QByteArray bytes = TableCsv(table).toUtf8();
    // The checks run in order and stop at the first failure. A short write counts as one, and
    // flush pushes out QFile's buffer so that an error such as a full disk shows here and not
    // unnoticed when the file closes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        dialogs.Message(
            &table, QCoreApplication::translate("TableExport", "Save Table").toStdString(),
            QCoreApplication::translate("TableExport", "The table could not be saved to %1: %2")
                .arg(file.fileName(), file.errorString())
                .toStdString());
        return false;
    }
    return true;
}

bool PrintTable(QTableView& table, DialogHost& dialogs) {
    QPrinter printer(QPrinter::HighResolution);
    const QString title = table.window()->windowTitle();
    printer.setDocName(title);
    if (!dialogs.AskPrinter(&table, printer)) return false;
    QTextDocument document;
    FillTableDocument(document, table, title);
    document.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

void AddTableCommands(QWidget& window, DialogHost& dialogs) {
    // One action for each key in the window, so that no two claim it.
    QAction* copy = WindowAction(window, QCoreApplication::translate("TableExport", "&Copy"),
                                 QKeySequence::Copy);
    QAction* save = WindowAction(
        window, QCoreApplication::translate("TableExport", "&Save as CSV..."), QKeySequence::Save);
    QAction* print = WindowAction(window, QCoreApplication::translate("TableExport", "&Print..."),
                                  QKeySequence::Print);
    QWidget* w = &window;
    QObject::connect(copy, &QAction::triggered, w, [w] {
        if (QTableView* table = TableInUse(*w)) CopySelectedCells(*table);
    });
    // `w` is the connection's context, so it ends with the window. `dialogs` is held by reference
    // and has to live as long as the action can be triggered.
    QObject::connect(save, &QAction::triggered, w, [w, &dialogs] {
        if (QTableView* table = TableInUse(*w)) SaveTableCsv(*table, dialogs);
    });
    QObject::connect(print, &QAction::triggered, w, [w, &dialogs] {
        if (QTableView* table = TableInUse(*w)) PrintTable(*table, dialogs);
    });
    // Only tables present now get the menu; the keys also reach tables added later, because
    // TableInUse searches at each trigger.
    for (QTableView* table : window.findChildren<QTableView*>()) {
        table->addActions({copy, save, print});  // a right-click gives the table the keyboard first
        table->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

}  // namespace morvane

#include "player/TableExport.h"

#include <QAction>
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

QString Tr(const char* text) { return QCoreApplication::translate("TableExport", text); }

// The rows or columns shown, in the order shown.
std::vector<int> ShownSections(const QHeaderView& header, int count) {
    std::vector<int> sections;
    for (int visual = 0; visual < count; ++visual) {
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

QString CsvField(const QString& text) {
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
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty()) name = QStringLiteral("Morvane");
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString file = name + QLatin1String(suffix);
    return documents.exists() ? documents.filePath(file) : file;
}

QAction* TableAction(QTableView& table, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, &table);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    table.addAction(action);
    return action;
}

}  // namespace

QString SelectedCellsText(const QTableView& table) {
    const QItemSelectionModel* selection = table.selectionModel();
    if (!selection) return {};
    std::set<std::pair<int, int>> selected;
    std::set<int> rows, columns;
    for (const QModelIndex& index : selection->selectedIndexes()) {
        selected.emplace(index.row(), index.column());
        rows.insert(index.row());
        columns.insert(index.column());
    }
    QStringList lines;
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
    QString csv;
    const auto line = [&](auto field) {
        QStringList fields;
        for (const int column : columns) fields << CsvField(field(column));
        csv += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    };
    line([&](int column) { return HeaderText(table, column); });
    for (const int row : ShownRows(table)) line([&](int column) { return CellText(table, row, column); });
    return csv;
}

void FillTableDocument(QTextDocument& document, const QTableView& table, const QString& title) {
    const std::vector<int> columns = ShownColumns(table);
    QString html = QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       .arg(title.toHtmlEscaped());
    for (const int column : columns) html += QStringLiteral("<th>%1</th>").arg(HeaderText(table, column).toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const int row : ShownRows(table)) {
        html += QStringLiteral("<tr>");
        for (const int column : columns) {
            const QModelIndex index = table.model()->index(row, column);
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

bool SaveTableCsv(QTableView& table, DialogHost& dialogs) {
    const std::optional<std::string> path =
        dialogs.AskSaveFile(&table, Tr("Save Table").toStdString(), SuggestedName(table, ".csv").toStdString(),
                            Tr("CSV table (*.csv)").toStdString());
    if (!path) return false;
    QFile file(QString::fromStdString(*path));
    const QByteArray bytes = TableCsv(table).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        dialogs.Message(&table, Tr("Save Table").toStdString(),
                        Tr("The table could not be saved to %1: %2")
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
    for (QTableView* table : window.findChildren<QTableView*>()) {
        QAction* copy = TableAction(*table, Tr("&Copy"), QKeySequence::Copy);
        QAction* save = TableAction(*table, Tr("&Save as CSV..."), QKeySequence::Save);
        QAction* print = TableAction(*table, Tr("&Print..."), QKeySequence::Print);
        QObject::connect(copy, &QAction::triggered, table, [table] { CopySelectedCells(*table); });
        QObject::connect(save, &QAction::triggered, table, [table, &dialogs] { SaveTableCsv(*table, dialogs); });
        QObject::connect(print, &QAction::triggered, table, [table, &dialogs] { PrintTable(*table, dialogs); });
        table->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

}  // namespace morvane

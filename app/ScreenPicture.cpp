#include "app/ScreenPicture.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <string>

#include "app/ScreenRender.h"
#include "framework/DialogHost.h"
#include "framework/ScreenWindow.h"
#include "framework/SystemFont.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ScreenPicture", text); }

// A file named after the screen's caption, "Frequency Analyzer.png", in the
// user's pictures folder when there is one.
std::string SuggestedName(const ScreenWindow& screen) {
    QString name = QString::fromStdString(screen.Caption()).trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty()) name = QStringLiteral("Morvane");
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    const QString file = name + QStringLiteral(".png");
    return (pictures.exists() ? pictures.filePath(file) : file).toStdString();
}

QAction* PictureAction(QWidget& owner, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, &owner);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

}  // namespace

QImage ScreenPicture(ScreenWindow& screen) {
    screen.FlushPaint();
    // Drawn at one device pixel a pixel whatever the display's scale, so that
    // a window at scale 2 gives the same 640 x 440 picture as `render`.
    QImage picture(screen.size(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(1);
    picture.fill(Qt::transparent);
    screen.render(&picture);
    return picture.convertToFormat(QImage::Format_RGB32);
}

void CopyScreenPicture(ScreenWindow& screen) { QGuiApplication::clipboard()->setImage(ScreenPicture(screen)); }

bool SaveScreenPicture(ScreenWindow& screen, DialogHost& dialogs) {
    const QImage picture = ScreenPicture(screen);
    const std::optional<std::string> path =
        dialogs.AskSaveFile(&screen, Tr("Save Picture").toStdString(), SuggestedName(screen),
                            Tr("PNG picture (*.png)").toStdString());
    if (!path) return false;
    QFile file(QString::fromStdString(*path));
    const QByteArray bytes = PngBytes(picture);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        dialogs.Message(&screen, Tr("Save Picture").toStdString(),
                        Tr("The picture could not be saved to %1: %2")
                            .arg(file.fileName(), file.errorString())
                            .toStdString());
        return false;
    }
    return true;
}

bool PrintPicture(QPrinter& printer, const QImage& picture) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Kept exact: a PDF or a printer would otherwise take the screen's text and lines as a JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QRect page = painter.viewport();
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(picture.rect());
    painter.drawImage(0, 0, picture);
    return painter.end();
}

bool PrintScreenPicture(ScreenWindow& screen, DialogHost& dialogs) {
    const QImage picture = ScreenPicture(screen);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(screen.Caption()));
    if (!dialogs.AskPrinter(&screen, printer)) return false;
    return PrintPicture(printer, picture);
}

void AddPictureCommands(ScreenWindow& screen, DialogHost& dialogs) {
    QAction* save = PictureAction(screen, Tr("&Save Picture..."), QKeySequence::Save);
    QAction* copy = PictureAction(screen, Tr("&Copy Picture"), QKeySequence::Copy);
    QAction* print = PictureAction(screen, Tr("&Print..."), QKeySequence::Print);
    QObject::connect(save, &QAction::triggered, &screen, [&screen, &dialogs] { SaveScreenPicture(screen, dialogs); });
    QObject::connect(copy, &QAction::triggered, &screen, [&screen] { CopyScreenPicture(screen); });
    QObject::connect(print, &QAction::triggered, &screen, [&screen, &dialogs] { PrintScreenPicture(screen, dialogs); });
    screen.addActions({save, copy, print});
    if (!screen.TakesRightClick()) screen.setContextMenuPolicy(Qt::ActionsContextMenu);
    if (screen.ScreenNumber() != Screen::MainMenu || !screen.MenuBar()) return;

    // The screen's actions are also the File menu's items, so that each key has one action.
    QMenuBar& bar = *screen.MenuBar();
    auto* file = new QMenu(Tr("&File"), &bar);
    file->setObjectName(QStringLiteral("fileMenu"));
    file->setFont(SystemFont());
    file->addActions({save, copy, print});
    QAction* before = nullptr;  // the separator that right-aligns Help
    for (QAction* a : bar.actions())
        if (a->isSeparator()) before = a;
    bar.insertMenu(before, file);
}

}  // namespace morvane

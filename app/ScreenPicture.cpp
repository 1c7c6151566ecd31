/*
 * Turns a screen's window into an image and hands that image to the clipboard, a PNG file or a
 * printer. Copying, saving and printing all start from ScreenPicture, and saving and printing take
 * it before their dialog opens. AddPictureCommands ties the three to keyboard actions owned by the
 * screen, which can also serve as its context menu and, on the main menu, as the items of a File
 * menu. The actions hold the dialog host by reference, so the host must outlive them.
 */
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
#include "framework/LanguageWatch.h"
#include "framework/ScreenWindow.h"
#include "framework/SystemFont.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// A file named after the screen's caption, "Frequency Analyzer.png", in the
// user's pictures folder when there is one.
std::string SuggestedName(const ScreenWindow& screen) {
    QString name = QString::fromStdString(screen.Caption()).trimmed();
    // A slash in the caption would be read as a folder separator, so "A/B" gives "A-B.png".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty()) name = QStringLiteral("Morvane");
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    const QString file = name + QStringLiteral(".png");
    return (pictures.exists() ? pictures.filePath(file) : file).toStdString();
}

QAction* PictureAction(QWidget& owner, const QKeySequence& keys) {
    auto* action = new QAction(&owner);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

}  // namespace

QImage ScreenPicture(ScreenWindow& screen) {
    // Pending repaints are done first, so that the picture shows the screen's current state and
    // not its last painted one.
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
    // Taken before the dialog opens, so the file shows the screen as it was when the command was
    // given.
    const QImage picture = ScreenPicture(screen);
    const std::optional<std::string> path = dialogs.AskSaveFile(
        &screen, QCoreApplication::translate("ScreenPicture", "Save Picture").toStdString(),
        SuggestedName(screen),
        QCoreApplication::translate("ScreenPicture", "PNG picture (*.png)").toStdString());
    // A cancelled dialog returns false without a message; a failed write below also returns false,
    // but tells the user first.
    if (!path) return false;
    QFile file(QString::fromStdString(*path));
    const QByteArray bytes = PngBytes(picture);
    // A short write counts as a failure, and flush() pushes out the buffered bytes so that an
    // error there is caught while it can still be reported.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        dialogs.Message(
            &screen, QCoreApplication::translate("ScreenPicture", "Save Picture").toStdString(),
            QCoreApplication::translate("ScreenPicture", "The picture could not be saved to %1: %2")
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
    // The smaller of the two ratios sets the size: a 640 x 440 picture on a 4800 x 6600 page could
    // grow 7.5 times in width and 15 in height, so it becomes 4800 x 3300.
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
    QAction* save = PictureAction(screen, QKeySequence::Save);
    QAction* copy = PictureAction(screen, QKeySequence::Copy);
    QAction* print = PictureAction(screen, QKeySequence::Print);
    // With the screen as context object the connection ends when the screen is destroyed, so the
    // captured reference to it is not used after that.
    QObject::connect(save, &QAction::triggered, &screen, [&screen, &dialogs] { SaveScreenPicture(screen, dialogs); });
    QObject::connect(copy, &QAction::triggered, &screen, [&screen] { CopyScreenPicture(screen); });
    QObject::connect(print, &QAction::triggered, &screen, [&screen, &dialogs] { PrintScreenPicture(screen, dialogs); });
    screen.addActions({save, copy, print});
    if (!screen.TakesRightClick()) screen.setContextMenuPolicy(Qt::ActionsContextMenu);
    QMenu* file = nullptr;
    if (screen.ScreenNumber() == Screen::MainMenu && screen.MenuBar()) {
        // The screen's actions are also the File menu's items, so that each key has one action.
        QMenuBar& bar = *screen.MenuBar();
        file = new QMenu(&bar);
        file->setObjectName(QString::fromLatin1(kFileMenuName));
        file->setFont(SystemFont());
        file->addActions({save, copy, print});
        // Before the Language menu, else the separator that right-aligns Help.
        QAction* before = screen.PopupOfMenuItem(Menu::English);
        for (QAction* a : bar.actions())
            if (a->isSeparator() && before == nullptr) before = a;
        bar.insertMenu(before, file);
    }
    // The actions and the menu are made without text, so this function gives them their captions;
    // `file` is null except on the main menu.
    KeepTranslated(screen, [save, copy, print, file] {
        save->setText(QCoreApplication::translate("ScreenPicture", "&Save Picture..."));
        copy->setText(QCoreApplication::translate("ScreenPicture", "&Copy Picture"));
        print->setText(QCoreApplication::translate("ScreenPicture", "&Print..."));
        if (file) file->setTitle(QCoreApplication::translate("ScreenPicture", "&File"));
    });
}

}  // namespace morvane

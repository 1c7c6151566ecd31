#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "framework/Translations.h"

int main(int argc, char** argv) {
    // Widget tests never need a display, and never touch the user's data or settings.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", data.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    // The window's translations are the build tree's, not beside this program.
    morvane::UseTranslationFolders({QStringLiteral(MORVANE_TRANSLATIONS_DIR)});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

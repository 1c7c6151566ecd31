// A bare Qt window of the main menu's size, shown and left to run: the
// yardstick of the window's start (bench/start_cost.sh).
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}

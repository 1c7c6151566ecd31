// The least a Qt Core program does: its application made and gone and one
// line written. The yardstick of a command's fixed cost (bench/start_cost.sh).
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::puts("minimal 1.0");
    return 0;
}

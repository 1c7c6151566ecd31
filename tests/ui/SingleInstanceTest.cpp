#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "app/SingleInstance.h"

namespace morvane {
namespace {

TEST(SingleInstance, SecondHolderIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("morvane.lock").toStdString();
    {
        SingleInstance first(path);
        EXPECT_TRUE(first.IsFirst());
        SingleInstance second(path);
        EXPECT_FALSE(second.IsFirst());
    }
    SingleInstance again(path);
    EXPECT_TRUE(again.IsFirst());
}

TEST(SingleInstance, AKilledHolderNeverBlocksTheNextStart) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("morvane.lock").toStdString();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance holder(path);
        const char ok = holder.IsFirst() ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        pause();
        _exit(0);
    }
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    EXPECT_EQ(got, 'y');
    EXPECT_FALSE(SingleInstance(path).IsFirst());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(SingleInstance(path).IsFirst());
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace morvane

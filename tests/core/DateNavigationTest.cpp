#include <gtest/gtest.h>

#include "history/DateNavigation.h"

namespace morvane {
namespace {

TEST(StepArchiveSelection, ClampsToTheStoredDraws) {
    struct Case { int from, command, to; };
    const int limit = 143;
    const Case cases[] = {
        {0, 1021, 0},     {5, 1021, 4},     {142, 1022, 142}, {141, 1022, 142},
        {5, 1023, 0},     {7, 1023, 0},     {8, 1023, 0},     {9, 1023, 1},
        {134, 1024, 142}, {135, 1024, 142}, {133, 1024, 141}, {70, 1025, 0},
        {70, 1026, 142},  {142, 301, 42},   {99, 301, 0},     {100, 301, 0},
        {142, 302, 0},    {142, 303, 0},    {142, 304, 0},    {0, 401, 100},
        {42, 401, 142},   {43, 401, 142},   {0, 402, 142},    {0, 403, 142},
        {0, 404, 142},    {141, 404, 142},  {70, 1099, 70},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepArchiveSelection(c.from, limit, c.command), c.to)
            << "from " << c.from << " by " << c.command;
    // A long history: the menu steps move by their full size.
    EXPECT_EQ(StepArchiveSelection(4000, 4679, 304), 3000);
    EXPECT_EQ(StepArchiveSelection(3000, 4679, 404), 4000);
    EXPECT_EQ(StepArchiveSelection(3679, 4679, 404), 4678);
    EXPECT_EQ(StepArchiveSelection(3678, 4679, 404), 4678);
}

TEST(StepEntrySelection, ClampsToTheWorkingTableRows) {
    struct Case { int fromRow, command, toRow; };
    const int total = 143;  // row r stands for draw total - 105 + r
    const Case cases[] = {
        {1, 1021, 1},    {2, 1021, 1},     {105, 1022, 105}, {104, 1022, 105},
        {9, 1023, 1},    {8, 1023, 1},     {3, 1023, 1},     {50, 1023, 42},
        {97, 1024, 105}, {98, 1024, 105},  {96, 1024, 104},  {105, 1024, 105},
        {1, 1026, 104},  {105, 1026, 104}, {50, 1025, 50},   {50, 301, 50},
        {50, 401, 50},
    };
    for (const Case& c : cases) {
        const EntrySelection to = StepEntrySelection({c.fromRow, total - 105 + c.fromRow}, total, c.command);
        EXPECT_EQ(to, (EntrySelection{c.toRow, total - 105 + c.toRow}))
            << "row " << c.fromRow << " by " << c.command;
    }
}

}  // namespace
}  // namespace morvane

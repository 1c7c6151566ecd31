#include <gtest/gtest.h>

#include "report/ReportOptions.h"

namespace morvane {
namespace {

constexpr int kTotal = 143;  // the built-in history: 1994-06-10 .. 1997-02-28

TEST(ChooseReport, AcceptedSettings) {
    struct Case {
        ReportRequest request;
        ReportSettings expected;
    } cases[] = {
        {{"frequency", {}, {}, {}, {}}, {8, 1, 1, 0}},
        {{"frequency", "excluded", "1y", {}, {}}, {7, 2, 1, 0}},
        {{"conjunction", {}, "6w", "47", {}}, {8, 5, 47, 0}},
        {{"skipping", "included", "all", "12", {}}, {8, 6, 12, 0}},
        {{"regression", {}, {}, "1", {}}, {8, 1, 1, 0}},
        {{"chart", {}, {}, {}, {}}, {8, 1, 1, kTotal - 1}},
        {{"chart", {}, {}, {}, "1994-06-17"}, {8, 1, 1, 1}},
        {{"trend", {}, {}, "5", {}}, {8, 1, 5, 0}},
        {{"trend", {}, {}, {}, "1997-02-28"}, {8, 1, 1, kTotal - 1}},
        {{"history", {}, {}, {}, {}}, {8, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        const ReportChoice choice = ChooseReport(c.request, kTotal);
        ASSERT_NE(choice.info, nullptr) << c.request.analysis << ": " << choice.error;
        EXPECT_EQ(choice.info->name, c.request.analysis);
        const ReportSettings& s = choice.settings;
        EXPECT_EQ(s.bonusMode, c.expected.bonusMode) << c.request.analysis;
        EXPECT_EQ(s.period, c.expected.period) << c.request.analysis;
        EXPECT_EQ(s.number, c.expected.number) << c.request.analysis;
        EXPECT_EQ(s.draw, c.expected.draw) << c.request.analysis;
    }
}

TEST(ChooseReport, UsageErrorsSayWhatIsAccepted) {
    struct Case {
        ReportRequest request;
        const char* message;
    } cases[] = {
        {{"frequencies", {}, {}, {}, {}}, "unknown analysis 'frequencies'; one of: frequency, regression,"},
        {{"regression", {}, "1y", {}, {}},
         "regression has no --period; it accepts --bonus included|excluded, --number 1..47"},
        {{"frequency", {}, "all", {}, {}}, "frequency takes --period 2y|1y|6m|3m|6w, not 'all'"},
        {{"skipping", {}, "2Y", {}, {}}, "skipping takes --period 2y|1y|6m|3m|6w|all, not '2Y'"},
        {{"overdue", {}, {}, "3", {}}, "overdue has no --number; it accepts --bonus included|excluded"},
        {{"history", "included", {}, {}, {}}, "history has no --bonus; it accepts no options"},
        {{"frequency", "yes", {}, {}, {}}, "--bonus takes included or excluded, not 'yes'"},
        {{"trend", {}, {}, "0", {}}, "--number takes 1..47, not '0'"},
        {{"trend", {}, {}, "48", {}}, "--number takes 1..47, not '48'"},
        {{"trend", {}, {}, "7x", {}}, "--number takes 1..47, not '7x'"},
        {{"chart", {}, {}, {}, "1994-06-11"}, "(a Friday from 1994-06-10 to 1997-02-28), not '1994-06-11'"},
        {{"chart", {}, {}, {}, "1997-03-07"}, "not '1997-03-07'"},
        {{"chart", {}, {}, {}, "1994-6-10"}, "not '1994-6-10'"},
        {{"frequency", {}, {}, {}, "1994-06-10"}, "frequency has no --date"},
    };
    for (const Case& c : cases) {
        const ReportChoice choice = ChooseReport(c.request, kTotal);
        EXPECT_EQ(choice.info, nullptr) << c.message;
        EXPECT_NE(choice.error.find(c.message), std::string::npos) << choice.error;
    }
}

}  // namespace
}  // namespace morvane

// `tickets list` as text: its columns line up on a terminal whatever the
// names' letters: accented, with combining marks, or wide East Asian.
#include <gtest/gtest.h>

#include "report/TicketFormats.h"

namespace morvane {
namespace {

SavedTicket Named(std::string name, std::string note = "") {
    return {"Lotto Super 7", std::move(name), {3, 9, 17, 25, 33, 41, 47}, "2026-12-18", "", std::move(note)};
}

TEST(TicketListText, ColumnsArePaddedByTheColumnsANameTakesNotItsBytes) {
    const std::vector<SavedTicket> tickets{
        Named("ETE", "plain"),
        Named("\xC3\x89T\xC3\x89", "precomposed"),      // ÉTÉ: 5 bytes, 3 columns
        Named("E\xCC\x81TE\xCC\x81", "combining"),      // ÉTÉ: 7 bytes, 3 columns
        Named("\xE6\x9D\x8E\xE5\xB0\x8F", "wide"),      // 李小: 6 bytes, 4 columns
        Named("L\xC3\xA9o", "\xC3\xA9t\xC3\xA9"),        // Léo, a note of été
    };
    const std::string expected =
        "tickets of Lotto Super 7:\n"
        "name  numbers             plays               note\n"
        "ETE   3 9 17 25 33 41 47  from 2026-12-18 on  plain\n"
        "\xC3\x89T\xC3\x89   3 9 17 25 33 41 47  from 2026-12-18 on  precomposed\n"
        "E\xCC\x81TE\xCC\x81   3 9 17 25 33 41 47  from 2026-12-18 on  combining\n"
        "\xE6\x9D\x8E\xE5\xB0\x8F  3 9 17 25 33 41 47  from 2026-12-18 on  wide\n"
        "L\xC3\xA9o   3 9 17 25 33 41 47  from 2026-12-18 on  \xC3\xA9t\xC3\xA9\n";
    EXPECT_EQ(TicketListText("Lotto Super 7", tickets), expected);
}

TEST(TicketListText, TheWidestNameSetsTheColumnAndEachNameIsPrintedAsStored) {
    const std::string wide = "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x8D\xE5\xB0\x8F\xE9\xBE\x8D";  // 10 columns
    const std::string text = TicketListText("Lotto Super 7", {Named(wide), Named("\xC3\x89T\xC3\x89")});
    EXPECT_NE(text.find("\n" + wide + "  3 9 17"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\xC3\x89T\xC3\x89" + std::string(9, ' ') + "3 9 17"), std::string::npos) << text;
    EXPECT_NE(text.find("\nname" + std::string(8, ' ') + "numbers"), std::string::npos) << text;
}

}  // namespace
}  // namespace morvane

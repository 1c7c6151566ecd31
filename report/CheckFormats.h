#pragma once
// The results of checking tickets, for a terminal or as JSON, written one
// ticket at a time: the output of any number of tickets is Head(), each
// ticket's Append in input order, then Tail(). Every draw is named by its
// date and its draw number (its index + 1, as the results files number it).
#include <array>
#include <span>
#include <string>
#include <vector>

#include "chance/ExpectedWins.h"
#include "history/Provenance.h"
#include "report/TicketCheck.h"

namespace morvane {

enum class CheckFormat { Text, Json };

class CheckWriter {
public:
    // The texts of every draw of `range` are made here, once. A draw whose
    // entry of `sources` is a stand-in is marked so wherever it is named:
    // "(stand-in)" after it, or "stand_in": true.
    CheckWriter(CheckFormat format, const DrawRange& range, std::span<const Provenance> sources = {});

    // Text: nothing. JSON: the range, then the opening of the tickets' array.
    std::string Head() const;
    // One ticket: each winning draw with its date, number and category, the
    // wins per category beside the wins a line should expect over the range
    // and the chance of as many or as few, and the best match. `first` for the output's first
    // ticket. Returns how many of the wins fell on stand-ins.
    int Append(const TicketResult& r, bool first, std::string& out) const;
    // JSON: the document's close and a line break.
    std::string Tail() const;

private:
    void AppendText(const TicketResult& r, bool first, std::string& out) const;
    void AppendJson(const TicketResult& r, bool first, std::string& out) const;
    const std::string& DrawText(int draw) const { return drawTexts_[draw - range_.first]; }
    bool StandIn(int draw) const { return standIn_[draw - range_.first]; }
    // The outcome of a win on `draw`, marked when the draw is a stand-in.
    void AppendOutcome(const DrawMatch& m, std::string& out) const;

    CheckFormat format_;
    DrawRange range_;
    std::string rangeText_;
    // Per draw of the range: the start of its line (text) or of its object (JSON).
    std::vector<std::string> drawTexts_;
    std::vector<std::string> dates_, numbers_;
    std::vector<bool> standIn_;
    // Per match count 0..7 and bonus: the rest of a winning draw's line or object.
    std::array<std::array<std::string, 2>, 8> outcomes_;
    // The count of wins in category `c` and how it compares with a fair draw's.
    void AppendCategory(int c, int wins, std::string& out) const;

    // Per prize category: what stands before its count of wins.
    std::array<std::string, kPrizeCategories> categoryTexts_;
    // Per prize category: the wins a line should expect over the range, and their law.
    std::vector<CategoryExpectation> expected_;
    std::array<std::string, kPrizeCategories> expectedTexts_;
};

// Every ticket's result at once.
std::string CheckText(const std::vector<TicketResult>& results, const DrawRange& range,
                      std::span<const Provenance> sources = {});
std::string CheckJson(const std::vector<TicketResult>& results, const DrawRange& range,
                      std::span<const Provenance> sources = {});

}  // namespace morvane

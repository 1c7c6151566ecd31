#pragma once
// The results of checking tickets, for a terminal or as JSON, written one
// ticket at a time: the output of any number of tickets is Head(), each
// ticket's Append in input order, then Tail(). Every draw is named by its
// date and its draw number (its index + 1, as the results files number it).
#include <array>
#include <string>
#include <vector>

#include "report/TicketCheck.h"

namespace morvane {

enum class CheckFormat { Text, Json };

class CheckWriter {
public:
    // The texts of every draw of `range` are made here, once.
    CheckWriter(CheckFormat format, const DrawRange& range);

    // Text: nothing. JSON: the range, then the opening of the tickets' array.
    std::string Head() const;
    // One ticket: each winning draw with its date, number and category, the
    // wins per category and the best match. `first` for the output's first ticket.
    void Append(const TicketResult& r, bool first, std::string& out) const;
    // JSON: the document's close and a line break.
    std::string Tail() const;

private:
    void AppendText(const TicketResult& r, bool first, std::string& out) const;
    void AppendJson(const TicketResult& r, bool first, std::string& out) const;
    const std::string& DrawText(int draw) const { return drawTexts_[draw - range_.first]; }

    CheckFormat format_;
    DrawRange range_;
    std::string rangeText_;
    // Per draw of the range: the start of its line (text) or of its object (JSON).
    std::vector<std::string> drawTexts_;
    std::vector<std::string> dates_, numbers_;
    // Per match count 0..7 and bonus: the rest of a winning draw's line or object.
    std::array<std::array<std::string, 2>, 8> outcomes_;
    // Per prize category: what stands before its count of wins.
    std::array<std::string, kPrizeCategories> categoryTexts_;
};

// Every ticket's result at once.
std::string CheckText(const std::vector<TicketResult>& results, const DrawRange& range);
std::string CheckJson(const std::vector<TicketResult>& results, const DrawRange& range);

}  // namespace morvane

#pragma once
// The results of checking tickets, for a terminal or as JSON, written one
// ticket at a time: the output of any number of tickets is Head(), each
// ticket's Append in input order, then Tail(). Every draw is named by its
// date and its draw number (its index + 1, as the results files number it).
// The categories listed are those of the prize eras of the range; the extra
// draws of a game that has them follow its main draws, apart. A ticket
// holding a number that an era of the range did not draw is not checked on
// that era's draws: a line names them and the reason, and what it should
// expect leaves them out.
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "chance/ExpectedWins.h"
#include "history/DrawHistory.h"
#include "history/Provenance.h"
#include "report/TicketCheck.h"

namespace morvane {

enum class CheckFormat { Text, Json };

class CheckWriter {
public:
    // The texts of every draw of `range` are made here, once. A draw whose
    // entry of `sources` is a stand-in is marked so wherever it is named:
    // "(stand-in)" after it, or "stand_in": true.
    CheckWriter(CheckFormat format, const DrawRange& range, const Game& game, std::span<const Provenance> sources = {});
    // The draws of `h`, of its game; `nameGame` names the game in JSON.
    CheckWriter(CheckFormat format, const DrawRange& range, const DrawHistory& h, bool nameGame);

    // Text: nothing. JSON: the range, then the opening of the tickets' array.
    std::string Head() const;
    // One ticket: each winning draw with its date, number and category, the
    // wins per category beside the wins a line should expect over the range
    // and the chance of as many or as few, and the best match. `first` for the output's first
    // ticket. Returns how many of the wins fell on stand-ins.
    int Append(const TicketResult& r, bool first, std::string& out) const;
    // JSON: the document's close and a line break.
    std::string Tail() const;
    // What stands before each ticket but the first: a blank line, or a comma.
    std::string_view Separator() const { return format_ == CheckFormat::Json ? "," : "\n"; }

private:
    CheckWriter(CheckFormat format, const DrawRange& range, const GameCalendar& calendar,
                std::span<const Provenance> sources, std::span<const ExtraDraw> extras, bool nameGame);
    // Each returns how many of the wins fell on stand-ins.
    int AppendText(const TicketResult& r, bool first, std::string& out) const;
    void AppendExtrasText(const TicketResult& r, std::string& out) const;
    void AppendExtrasJson(const TicketResult& r, std::string& out) const;
    std::string ExtraText(int extra) const;
    int EraOf(int draw) const { return eras_[static_cast<std::size_t>(draw - range_.first)]; }
    int AppendJson(const TicketResult& r, bool first, std::string& out) const;
    const std::string& DrawText(int draw) const { return drawTexts_[draw - range_.first]; }
    bool StandIn(int draw) const { return standIn_[draw - range_.first]; }
    // The outcome of a win on `draw`, marked when the draw is a stand-in.
    void AppendOutcome(const DrawMatch& m, std::string& out) const;
    // Every win's line or object, `separator` between two; returns how many fell on stand-ins.
    int AppendWins(const TicketResult& r, std::string_view separator, std::string& out) const;

    // A short text held whole in a fixed width, so that it is copied at once.
    struct Piece {
        static constexpr std::size_t kWidth = 64;
        std::array<char, kWidth> bytes{};
        std::uint8_t size = 0;
        std::uint8_t era = 0;    // a draw's: its prize era
        bool standIn = false;    // and whether it is a stand-in
    };
    // Per draw of the range, its text; per prize era, match count and bonus,
    // the outcome's: as Pieces, when every one fits.
    std::vector<Piece> drawPieces_, outcomePieces_;
    bool piecesFit_ = false;
    std::size_t widestLine_ = 0;  // a draw's text and an outcome's, the widest of each
    bool anyStandIn_ = false;     // whether a draw of the range is a stand-in
    static bool ToPiece(const std::string& text, Piece& piece);

    CheckFormat format_;
    DrawRange range_;
    const Game& game_;
    PrizeRules rules_;
    std::span<const ExtraDraw> extras_;
    bool nameGame_;
    std::string rangeText_;
    // Per draw of the range: the start of its line (text) or of its object (JSON).
    std::vector<std::string> drawTexts_;
    std::vector<std::string> dates_, numbers_;
    std::vector<bool> standIn_;
    std::vector<std::uint8_t> eras_;  // the prize era of each draw
    // Per prize era, match count 0..7 and bonus: the rest of a winning draw's line or object.
    std::vector<std::array<std::array<std::string, 2>, kMostDrawn + 1>> outcomes_;
    // Per prize category: what stands before its count of wins; empty for one no era of the range has.
    std::array<std::string, kMostPrizeCategories> categoryTexts_;
    int extrasFirst_ = 0, extrasLast_ = 0;  // the extra draws of the range
    // Per prize category: the wins a line should expect over the draws it
    // is checked on, and their law, with their texts.
    struct Expectations {
        std::vector<CategoryExpectation> laws;
        std::array<std::string, kMostPrizeCategories> texts;
        // Per category, made once: the line or object of each count of wins
        // from `first` on, over the counts a ticket is all but sure to fall in.
        struct Lines {
            int first = 0;
            std::vector<std::string> byWins;
        };
        std::array<Lines, kMostPrizeCategories> lines;
    };
    // By the largest number a ticket holds: the first entry whose top is at
    // or above it. One entry for each range of the eras the range reaches,
    // narrowest first, and the game's widest range last.
    std::vector<std::pair<int, Expectations>> expected_;
    const Expectations& ExpectedFor(const Ticket& t) const;
    // The runs of draws of the range, one per era of its range.
    std::vector<RangeRun> runs_;
    // The count of wins in category `c` and how it compares with a fair draw's.
    void AppendCategory(const Expectations& e, std::size_t c, int wins, std::string& out) const;
    void MakeCategory(const Expectations& e, std::size_t c, int wins, std::string& out) const;
    // The lines or objects that name the draws left out for the ticket.
    void AppendLeftOut(const TicketResult& r, std::string& out) const;
};

// Every ticket's result at once, on the draws of `game` or of `h`.
std::string CheckText(const std::vector<TicketResult>& results, const DrawRange& range, const Game& game,
                      std::span<const Provenance> sources = {});
std::string CheckJson(const std::vector<TicketResult>& results, const DrawRange& range, const Game& game,
                      std::span<const Provenance> sources = {});
std::string CheckOutput(CheckFormat format, const std::vector<TicketResult>& results, const DrawRange& range,
                        const DrawHistory& h, bool nameGame = false);

}  // namespace morvane

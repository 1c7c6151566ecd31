/*
 * Runs the streamed ticket check from reader callback to writer callback and compares its output,
 * byte for byte, with a simpler way to the same answer. The helpers make seeded random tickets,
 * cut their text into uneven pieces and collect what is written. The expected text comes from
 * checking the tickets one by one or from a run with a single worker. Further tests cover refused
 * lines, input that arrives slowly, and regular files against pipes. Draws are indices from 0 in
 * the calls and numbers from 1 in the output.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "history/IsoDates.h"
#include "report/CheckFormats.h"
#include "report/TicketCheckStream.h"
#include "support/StrictJson.h"
#include "support/TempDir.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

// The same tickets twice: as the text to feed in and, sorted, as the values to expect, in the same
// order.
struct Input {
    std::string text;
    std::vector<Ticket> tickets;
};

// `count` random tickets, one a line, with a comment and a blank line among them.
Input RandomTickets(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> all(47);
    // The pool stays a permutation of 1 to 47 through every shuffle, so its first seven numbers
    // always differ.
    for (int n = 1; n <= 47; ++n) all[n - 1] = n;
    Input in{"# tickets\n", {}};
    for (int i = 0; i < count; ++i) {
        // The seed makes a run repeatable, but the standard leaves the way shuffle uses the
        // generator to the library, so another library may give other tickets.
        std::shuffle(all.begin(), all.end(), random);
        Ticket t;
        std::copy_n(all.begin(), 7, t.begin());
        // Written before the sort below, so the text has the numbers in shuffled order and the
        // check has to sort them itself.
        for (int n : t) in.text += std::to_string(n) + ' ';
        in.text += i == count / 2 ? "\n\n" : "\n";
        std::sort(t.begin(), t.end());
        in.tickets.push_back(t);
    }
    return in;
}

// Hands the text out in pieces of random sizes, as a pipe would.
ReadSome InRandomPieces(const std::string& text, unsigned seed) {
    // Holds the text by reference, so the string must outlive the reader; the position and the
    // generator are the reader's own and move on with each call.
    return [&text, at = std::size_t{0}, random = std::mt19937(seed)](char* buffer, std::size_t size) mutable {
        // The random share is at least 1, so with room in the buffer a result of 0 means that the
        // text is used up, which ends the input.
        const std::size_t n = std::min({size, text.size() - at, std::size_t{1} + random() % 5000});
        text.copy(buffer, n, at);
        at += n;
        return n;
    };
}

// Collects the output; pieces counts the calls of the writer, which shows whether it came in
// parts.
struct Written {
    std::string text;
    int pieces = 0;
};
// Refers to the Written it is given, which must outlive the check. It takes no lock, so it relies
// on the writer being called by one thread at a time.
WriteOut Into(Written& out) {
    return [&out](std::string_view piece) {
        out.text += piece;
        ++out.pieces;
    };
}

// The plain reference: one CheckTicket after another, with no threads and no batches.
std::vector<TicketResult> OneByOne(const DrawHistory& h, const std::vector<Ticket>& tickets, const DrawRange& range) {
    std::vector<TicketResult> results;
    for (const Ticket& t : tickets) results.push_back(CheckTicket(h, t, range.first, range.last));
    return results;
}

// Many tickets on several threads, read in pieces: the same output, in the
// same order, as the tickets checked one after another.
TEST(CheckTicketStream, WritesWhatCheckingOneByOneGivesInInputOrder) {
    const DrawHistory h = testing::MadeUpHistory(900);
    const Input in = RandomTickets(1500, 3);
    // The whole history, a short stretch inside it, and an empty range, whose first draw lies
    // after its last.
    for (const DrawRange range : {DrawRange{0, 899}, DrawRange{100, 140}, DrawRange{5, 4}}) {
        const std::vector<TicketResult> results = OneByOne(h, in.tickets, range);
        for (const CheckFormat format : {CheckFormat::Text, CheckFormat::Json}) {
            Written out;
            const StreamedCheck checked =
                CheckTicketStream(h, range, format, InRandomPieces(in.text, 9), Into(out), 4);
            EXPECT_EQ(checked.error, "");
            EXPECT_EQ(checked.tickets, 1500);
            EXPECT_GT(out.pieces, 3) << "written as batches are done, not at the end";
            // Comparing the whole text covers the order of the tickets as well as the header and
            // the end of the document.
            EXPECT_EQ(out.text, format == CheckFormat::Json ? CheckJson(results, range, GameOf(GameId::Super7)) : CheckText(results, range, GameOf(GameId::Super7)))
                << range.first;
        }
    }
}

// However many workers share the tickets, the output is the one worker's,
// byte for byte: batches that end unevenly, a lone ticket, a refused line
// in the middle or one too long (the tickets before it written, the JSON
// closed), no ticket.
TEST(CheckTicketStream, AnyNumberOfWorkersWritesWhatOneWrites) {
    const DrawHistory h = testing::MadeUpHistory(700);
    const std::string many = RandomTickets(1000 + 37, 12).text;
    struct Case {
        const char* name;
        std::string input;
        int tickets;
        std::string error;
    };
    // The 6000 blanks are more than the 5000 bytes a piece can hold, so that line is sure to be
    // spread over several. It has seven good numbers, so its length is the sole reason to refuse
    // it. The tickets of `many` after a refused line must not be counted.
    const std::vector<Case> cases = {
        {"uneven batches", many, 1037, ""},
        {"one ticket", "3 9 14 22 30 41 47\n", 1, ""},
        {"a refused line in the middle", RandomTickets(500, 13).text + "1 2 3 4 5 6 48\n" + many, 500,
         "line 503: '48' is not a number from 1 to 47"},
        {"a line longer than any piece", RandomTickets(300, 14).text + "1 2 3" + std::string(6000, ' ') + "4 5 6 7\n" + many,
         300, "line 303 is longer than a ticket can be"},
        {"a last line without its line break", many + "3 9 14 22 30 41 47", 1038, ""},
        {"empty", "", 0, "no ticket given"},
        {"comments alone", "# none\n\n", 0, "no ticket given"},
    };
    for (const Case& c : cases)
        for (const CheckFormat format : {CheckFormat::Text, CheckFormat::Json}) {
            Written alone;
            // The single worker is held to the expected error and count first; the runs below are
            // then compared with it.
            const StreamedCheck one =
                CheckTicketStream(h, {0, 699}, format, InRandomPieces(c.input, 2), Into(alone), 1);
            EXPECT_EQ(one.error, c.error) << c.name;
            EXPECT_EQ(one.tickets, c.tickets) << c.name;
            // Without a ticket nothing is written, not even an empty JSON document.
            if (c.tickets == 0) EXPECT_EQ(alone.text, "") << c.name;
            if (format == CheckFormat::Json && c.tickets > 0)
                EXPECT_EQ(testing::StrictJsonProblem(alone.text), "") << c.name;
            for (const unsigned workers : {2u, 3u, 8u, 15u, 40u}) {
                Written out;
                // The worker count also seeds the pieces, so the input is cut differently in each
                // run and the output may depend on neither.
                const StreamedCheck checked =
                    CheckTicketStream(h, {0, 699}, format, InRandomPieces(c.input, workers), Into(out), workers);
                EXPECT_EQ(checked.error, one.error) << c.name << ", " << workers << " workers";
                EXPECT_EQ(checked.tickets, one.tickets) << c.name << ", " << workers << " workers";
                EXPECT_EQ(checked.standInWins, one.standInWins) << c.name;
                // EXPECT_TRUE on the comparison, since EXPECT_EQ would print both long texts on a
                // failure.
                EXPECT_TRUE(out.text == alone.text) << c.name << ", " << workers << " workers";
            }
        }
}

TEST(CheckJson, OneStrictDocumentWithDrawNumbersBesideTheDates) {
    const DrawHistory h = InitialHistory();
    const Input in = RandomTickets(40, 4);
    const std::string text = CheckJson(OneByOne(h, in.tickets, {0, 142}), {0, 142}, GameOf(GameId::Super7));
    ASSERT_EQ(testing::StrictJsonProblem(text), "");
    const auto doc = testing::ParseJson(text);
    EXPECT_EQ(doc["from"], "1994-06-10");
    EXPECT_EQ(doc["from_draw"], 1);
    EXPECT_EQ(doc["to_draw"], 143);
    EXPECT_EQ(doc["draws"], 143);
    ASSERT_EQ(doc["tickets"].size(), 40u);
    int wins = 0;
    for (const auto& ticket : doc["tickets"])
        for (const auto& win : ticket["wins"]) {
            const int draw = win["draw"];
            // The JSON counts draws from 1 and IsoDateOfDraw from 0, hence the step back by one.
            EXPECT_EQ(win["date"], IsoDateOfDraw(draw - 1));
            ++wins;
        }
    // Makes sure the loop above had wins to compare.
    EXPECT_GT(wins, 5);
    // On an empty range a ticket is still listed, but its best match is null.
    const std::string empty = CheckJson(OneByOne(h, in.tickets, {9, 8}), {9, 8}, GameOf(GameId::Super7));
    ASSERT_EQ(testing::StrictJsonProblem(empty), "");
    EXPECT_TRUE(testing::ParseJson(empty)["tickets"][0]["best"].is_null());
}

TEST(CheckText, NamesEachDrawByDateAndNumber) {
    const DrawHistory h = InitialHistory();
    // The ticket holds the seven numbers of the first draw, index 0, which the text calls draw 1.
    const std::string text = CheckText({CheckTicket(h, {12, 16, 34, 38, 41, 45, 46}, 0, 142)}, {0, 142}, GameOf(GameId::Super7));
    EXPECT_NE(text.find("143 draws, 1994-06-10 (draw 1) to 1997-02-28 (draw 143)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  1994-06-10  draw   1  7/7 jackpot  (7 of 7)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Best match: 7 of 7 on 1994-06-10, draw 1 (7/7 jackpot)\n"), std::string::npos) << text;
}

// A bad line ends the check: what came before it is written, and the JSON
// is closed into one document.
TEST(CheckTicketStream, StopsAtABadLineWithTheDocumentClosed) {
    const DrawHistory h = InitialHistory();
    const std::string text = RandomTickets(300, 5).text + "1 2 3\n" + RandomTickets(10, 6).text;
    Written out;
    const StreamedCheck checked =
        CheckTicketStream(h, {0, 142}, CheckFormat::Json, InRandomPieces(text, 1), Into(out), 3);
    EXPECT_EQ(checked.error, "line 303: a ticket has seven numbers, not 3");
    EXPECT_EQ(checked.tickets, 300);
    ASSERT_EQ(testing::StrictJsonProblem(out.text), "");
    EXPECT_EQ(testing::ParseJson(out.text)["tickets"].size(), 300u);

    // No ticket comes before the end or the bad line here, so there is an error and no JSON is
    // even opened.
    for (const char* nothing : {"", "# none\n\n", "1 2 3 4 5 6 99\n"}) {
        Written none;
        const std::string input = nothing;
        const StreamedCheck c = CheckTicketStream(h, {0, 142}, CheckFormat::Json, ReadFromText(input), Into(none));
        EXPECT_NE(c.error, "") << nothing;
        EXPECT_EQ(none.text, "") << "no ticket, no output";
    }
}

// A ticket typed at a terminal is answered before the next line comes.
TEST(CheckTicketStream, WritesATicketBeforeMoreInputArrives) {
    const DrawHistory h = InitialHistory();
    // Guards answered, since the reader and the writer may run on different threads.
    std::mutex m;
    std::condition_variable written;
    bool answered = false, answeredInTime = false;
    int reads = 0;
    // Plays the person at the terminal: the first read gives one ticket, the second waits for its
    // answer and then ends the input. A check that wanted more input before writing would run into
    // the 20 seconds and fail instead of hanging.
    const ReadSome typed = [&](char* buffer, std::size_t) -> std::size_t {
        if (reads++ == 0) {
            const std::string line = "1 2 3 4 5 6 7\n";
            line.copy(buffer, line.size());
            return line.size();
        }
        std::unique_lock lock(m);
        // With a predicate, wait_for returns the predicate's last value, so an answer written
        // before the wait began counts too.
        answeredInTime = written.wait_for(lock, std::chrono::seconds(20), [&] { return answered; });
        return 0;
    };
    const WriteOut write = [&](std::string_view text) {
        std::lock_guard lock(m);
        if (text.find("Ticket 1 2 3 4 5 6 7") != std::string_view::npos) answered = true;
        written.notify_all();
    };
    EXPECT_EQ(CheckTicketStream(h, {0, 142}, CheckFormat::Text, typed, write, 2).tickets, 1);
    EXPECT_TRUE(answeredInTime);
}

// A regular file with a bad line is refused before any result is written;
// a pipe cannot be read twice, so its results stream up to the bad line.
TEST(CheckTicketsOf, AFileIsCheckedWholeBeforeItsResults) {
    const DrawHistory h = InitialHistory();
    const testing::TempDir folder;
    const std::string text = RandomTickets(50, 7).text + "1 2 3 4 5 6 6\n";
    const std::string path = folder.File("tickets");
    // The temporary stream closes at the end of the statement, so the text is on file before it is
    // opened for reading.
    std::ofstream(path) << text;

    std::FILE* file = std::fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr);
    Written fromFile;
    const StreamedCheck c = CheckTicketsOf(h, {0, 142}, CheckFormat::Text, fileno(file), "tickets", Into(fromFile));
    std::fclose(file);
    EXPECT_EQ(c.error, "line 53: 6 stands twice; the seven numbers must differ");
    EXPECT_EQ(fromFile.text, "");

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Nothing reads yet, so the text must fit the pipe's buffer or this call would block. Its 50
    // tickets take at most 22 bytes each, little more than 1 KB together.
    ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // The reader sees the end of the input once the writing end is closed; left open, the check
    // would wait forever.
    close(ends[1]);
    Written fromPipe;
    const StreamedCheck p = CheckTicketsOf(h, {0, 142}, CheckFormat::Text, ends[0], "standard input", Into(fromPipe));
    close(ends[0]);
    EXPECT_EQ(p.error, c.error);
    EXPECT_EQ(p.tickets, 50);
    EXPECT_NE(fromPipe.text, "");
}

// A regular file is read whole, on every core, before any result: an empty
// one and one refused in its middle write nothing, one ticket writes what
// one worker writes for it.
TEST(CheckTicketsOf, ARegularFileWritesAllOrNothing) {
    const DrawHistory h = InitialHistory();
    const testing::TempDir folder;
    const std::string ticket = "3 9 14 22 30 41 47\n";
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"empty", "", "no ticket given"},
        {"refused in the middle", RandomTickets(2000, 21).text + "1 2 3 4 5 6 48\n" + RandomTickets(2000, 22).text,
         "line 2003: '48' is not a number from 1 to 47"},
        {"one ticket", ticket, ""},
    };
    for (const Case& c : cases) {
        const std::string path = folder.File("tickets");
        // Each case writes the same path, and trunc drops what the case before left there.
        std::ofstream(path, std::ios::trunc) << c.text;
        std::FILE* file = std::fopen(path.c_str(), "r");
        ASSERT_NE(file, nullptr);
        Written out;
        const StreamedCheck checked =
            CheckTicketsOf(h, {0, 142}, CheckFormat::Json, fileno(file), "tickets", Into(out));
        std::fclose(file);
        EXPECT_EQ(checked.error, c.error) << c.name;
        if (!c.error.empty()) {
            EXPECT_EQ(out.text, "") << c.name;
            continue;
        }
        Written alone;
        // One worker on the same text gives the output that the file's check must match.
        CheckTicketStream(h, {0, 142}, CheckFormat::Json, ReadFromText(c.text), Into(alone), 1);
        EXPECT_EQ(checked.tickets, 1) << c.name;
        EXPECT_EQ(out.text, alone.text) << c.name;
        EXPECT_EQ(testing::StrictJsonProblem(out.text), "") << c.name;
    }
}

}  // namespace
}  // namespace morvane

#include "exchange/TicketCsv.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "exchange/CsvLines.h"
#include "exchange/TextEncoding.h"

namespace morvane {
namespace {

constexpr std::size_t kLongestLine = 4096;

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"") == std::string_view::npos && (text.empty() || text.front() != ' ')) return std::string(text);
    std::string quoted = "\"";
    // A quote inside the text is doubled, so a"b is written as "a""b".
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string Header(int count) {
    std::string header = "name,from,to";
    for (int i = 1; i <= count; ++i) header += ",n" + std::to_string(i);
    return header;
}

// The numbers' columns the header names, or 0 when it is not a header of tickets.
int HeaderNumbers(const std::vector<std::string>& fields) {
    // The three columns before the numbers are name, from and to: eight fields give 5, and three
    // or fewer give 0. The cast comes before the subtraction, so a short line goes negative
    // instead of wrapping round.
    const int count = static_cast<int>(fields.size()) - 3;
    if (count < 1) return 0;
    std::vector<std::string> lower = fields;
    for (std::string& f : lower)
        std::transform(f.begin(), f.end(), f.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string joined;
    for (const std::string& f : lower) joined += (joined.empty() ? "" : ",") + f;
    return joined == Header(count) ? count : 0;
}

// Makes `wheel` a wheel, if it is not one yet, and adds `line` to its lines
// and its numbers.
void AddWheelLine(SavedTicket& wheel, const std::vector<int>& line) {
    if (wheel.lines.empty()) wheel.lines.push_back(wheel.numbers);
    wheel.lines.push_back(line);
    std::vector<int> numbers;
    std::set_union(wheel.numbers.begin(), wheel.numbers.end(), line.begin(), line.end(),
                   std::back_inserter(numbers));
    wheel.numbers = std::move(numbers);
}

}  // namespace

std::string ExportTicketsCsv(const std::vector<SavedTicket>& tickets, int count) {
    for (const SavedTicket& t : tickets)
        for (const std::vector<int>& numbers : PlayedLines(t)) count = std::max(count, static_cast<int>(numbers.size()));
    std::string text = Header(count) + "\n";
    for (const SavedTicket& t : tickets) {
        for (const std::vector<int>& numbers : PlayedLines(t)) {
            text += CsvField(t.name) + "," + t.from + "," + t.to;
            for (int i = 0; i < count; ++i) {
                text += ',';
                if (i < static_cast<int>(numbers.size())) text += std::to_string(numbers[i]);
            }
            text += '\n';
        }
    }
    return text;
}

ParsedTickets ParseTicketsCsv(std::string_view text, const TicketGame& game) {
    ParsedTickets parsed;
    if (std::string encoding = WideEncodingProblem(text); !encoding.empty()) {
        parsed.problems.Add(0, encoding);
        return parsed;
    }
    if (const int line = FirstLineLongerThan(text, kLongestLine); line > 0) {
        parsed.problems.Add(line, "the line is longer than " + std::to_string(kLongestLine) + " bytes");
        return parsed;
    }
    CsvLineReader reader(text);
    CsvLine line;
    int count = 0;
    std::set<std::string> names;
    while (reader.Next(line)) {
        if (line.empty) continue;
        if (line.malformed) {
            parsed.problems.Add(line.number, "a quote is not closed, or text follows a closing quote");
            continue;
        }
        if (count == 0) {
            count = HeaderNumbers(line.fields);
            if (count == 0) {
                parsed.problems.Add(line.number, "the first line is not the header name,from,to,n1,n2,...");
                return parsed;
            }
            continue;
        }
        if (line.fields.size() != static_cast<std::size_t>(count) + 3) {
            parsed.problems.Add(line.number, "the line has " + std::to_string(line.fields.size()) + " fields, not " +
                                                 std::to_string(count + 3));
            continue;
        }
        std::vector<std::string_view> words;
        for (std::size_t i = 3; i < line.fields.size(); ++i)
            if (!line.fields[i].empty()) words.push_back(line.fields[i]);
        SavedTicket t{game.name, line.fields[0], {}, line.fields[1], line.fields[2], {}};
        const Checked<std::vector<int>> numbers = ReadNumberWords(words);
        std::string problem = numbers.error();
        if (numbers) {
            problem = NumbersProblem(game, NumberRuleFor(game, t.from, t.to), *numbers);
            t.numbers = *numbers;
            std::sort(t.numbers.begin(), t.numbers.end());
        }
        if (problem.empty()) problem = TicketProblem(game, t);
        // A name again, with the same dates: the next line of a wheel.
        if (problem.empty() && !names.insert(t.name).second) {
            const auto earlier = std::find_if(parsed.tickets.begin(), parsed.tickets.end(),
                                              [&](const SavedTicket& s) { return s.name == t.name; });
            if (earlier == parsed.tickets.end() || earlier->from != t.from || earlier->to != t.to) {
                problem = "the name " + Quoted(t.name) + " stands twice with other dates";
            } else if (earlier->lines.size() >= kMostTicketLines) {
                problem = Quoted(t.name) + " has more than " + std::to_string(kMostTicketLines) + " lines";
            } else {
                AddWheelLine(*earlier, t.numbers);
                continue;
            }
        }
        if (problem.empty() && parsed.tickets.size() >= static_cast<std::size_t>(kMostSavedTickets))
            problem = "a history file keeps at most " + std::to_string(kMostSavedTickets) + " tickets";
        if (!problem.empty()) {
            parsed.problems.Add(line.number, (t.name.empty() ? "" : QuotedAsRefused(t.name) + ": ") + problem);
            continue;
        }
        parsed.tickets.push_back(std::move(t));
        parsed.lines.push_back(line.number);
    }
    for (std::size_t i = 0; i < parsed.tickets.size(); ++i)
        if (!parsed.tickets[i].lines.empty())
            if (const std::string problem = TicketProblem(game, parsed.tickets[i]); !problem.empty())
                parsed.problems.Add(parsed.lines[i], Quoted(parsed.tickets[i].name) + ": " + problem);
    if (count == 0) parsed.problems.Add(0, "the file is empty: it has no header name,from,to,n1,n2,...");
    else if (parsed.problems.empty() && parsed.tickets.empty()) parsed.problems.Add(0, "the file holds no ticket");
    if (!parsed.problems.empty()) {
        parsed.tickets.clear();
        parsed.lines.clear();
    }
    return parsed;
}

}  // namespace morvane

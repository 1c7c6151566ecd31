#pragma once
// Checks tickets as they arrive: the input is read piece by piece and cut
// into batches of whole lines, which workers on every core the process may
// run on read and check, and each batch's results are written in input order
// as soon as it and the batches before it are done. Memory stays the same
// whatever the number of tickets.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "history/DrawHistory.h"
#include "report/CheckFormats.h"
#include "report/TicketCheck.h"

namespace morvane {

// Reads at most `size` bytes of the input into `buffer`, returning how many;
// 0 at its end. It may return fewer than are still to come (a pipe or a
// terminal gives what it has), and the tickets read so far are checked then.
using ReadSome = std::function<std::size_t(char* buffer, std::size_t size)>;
// Writes a piece of the output and passes it on at once.
using WriteOut = std::function<void(std::string_view text)>;

struct StreamedCheck {
    int tickets = 0;    // checked and written
    std::string error;  // the first bad line, or that there was no ticket; empty on success
    int standInWins = 0;  // wins written that fell on stand-in draws
};

// Checks every ticket of the input, tickets of the game of `h`, against the
// draws of `range`. On a bad line the tickets before it are still written,
// then the output is closed (JSON stays one document) and `error` names the
// line. No ticket at all writes nothing. `workers` 0 takes one thread per
// core the process may run on (UsableCores); `nameGame` names the game in JSON.
StreamedCheck CheckTicketStream(const DrawHistory& h, const DrawRange& range, CheckFormat format,
                                const ReadSome& read, const WriteOut& write, unsigned workers = 0,
                                bool nameGame = false);

// The input of a text held in memory, which must outlive the reading.
ReadSome ReadFromText(std::string_view text);

// The tickets read from the open descriptor `fd`, which `name` names in
// messages. A regular file is read for its problems first, so that a bad
// one writes no result; a failed read is an error too.
StreamedCheck CheckTicketsOf(const DrawHistory& h, const DrawRange& range, CheckFormat format, int fd,
                             const std::string& name, const WriteOut& write, bool nameGame = false);

}  // namespace morvane

#include "report/TicketCheckStream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "text/UsableCores.h"

namespace morvane {
namespace {

constexpr std::size_t kReadSize = 64 * 1024;
constexpr const char* kNoTicket = "no ticket given";

// The lines of a batch: enough that handing one over (a thread woken) costs
// little beside its work, few enough that the batches in flight hold a few
// megabytes of output even when every ticket wins hundreds of times. A
// ticket's results take about 600 bytes and 3 more for each draw checked
// (a win on some 6 % of the draws), its line about 20.
std::size_t BatchBytes(const DrawRange& range) {
    constexpr std::size_t kOutputPerBatch = 256 * 1024;
    constexpr std::size_t kLineBytes = 20;
    const std::size_t draws = range.Empty() ? 0 : static_cast<std::size_t>(range.last - range.first + 1);
    return std::clamp<std::size_t>(kLineBytes * kOutputPerBatch / (600 + 3 * draws), 256, 16 * 1024);
}
// A batch only read for its problems.
constexpr std::size_t kReadBatchBytes = 16 * 1024;

// What the workers do with a batch: check its tickets and write their
// results, or only read them for the first bad line.
enum class Pass { Check, Read };

// One batch of lines in the ring, and what its worker made of them.
struct Slot {
    std::string lines;     // whole lines; the input's last may lack its line break
    int linesBefore = 0;   // the input's lines before them
    std::string after;     // what is wrong right after them: a line too long
    std::vector<Ticket> tickets;
    std::string text;      // their results, each ticket with its separator
    std::string error;     // the first bad line among them
    int standInWins = 0;
    // Where its batch is (Pipeline::Step), and whether the input ended: the
    // slot's own lock guards them, which only the threads of its batch take.
    std::mutex lock;
    std::condition_variable moved;
    std::uint32_t step = 0;
    bool closed = false;
};

// The batches in input order, in a ring of slots: the caller fills batch k
// into slot k % size once batch k - size is written; each worker takes the
// next batch number from one atomic counter, reads the batch's tickets and
// checks them into the slot's own text; one writer thread writes the texts
// in order. Each thread waits on the one slot it needs, under that slot's
// lock, and each step wakes only the threads waiting on that slot: no lock
// is shared by all the threads.
class Pipeline {
public:
    Pipeline(Pass pass, const DrawMasks& masks, const CheckWriter& writer, const DrawRange& range,
             const Game& game, const WriteOut& write, unsigned workers)
        : pass_(pass), masks_(masks), writer_(writer), range_(range), game_(game), write_(write),
          slots_(4 * workers + 4) {
        threads_.emplace_back(&Pipeline::WriteInOrder, this);
        for (unsigned i = 0; i < workers; ++i) threads_.emplace_back(&Pipeline::Work, this);
    }
    ~Pipeline() { Close(); }

    // Queues a batch of whole lines, the input's `linesBefore` lines before
    // them, and what is wrong right after them if anything. When its slot
    // holds a batch not yet written, waits until half the ring is written,
    // so as to be woken once for many batches, not once for each.
    void Add(std::string_view lines, int linesBefore, std::string after = {}) {
        const std::uint32_t k = queued_++;
        Slot& s = SlotOf(k);
        if (!Reached(s, Step(k, kFilled) - 1)) {
            const std::uint32_t half = k + static_cast<std::uint32_t>(slots_.size()) / 2;
            Await(SlotOf(half), Step(half, kFilled) - 1);
            Await(s, Step(k, kFilled) - 1);  // the slot's batch before it written, or none there
        }
        s.lines.assign(lines);
        s.linesBefore = linesBefore;
        s.after = std::move(after);
        Advance(s);
    }
    // Whether a bad line was met: what follows it is not wanted.
    bool Stopped() const { return stopped_.load(std::memory_order_relaxed); }

    // Waits until every batch is written and the threads have ended, then
    // closes the output.
    StreamedCheck Close() {
        if (!threads_.empty()) {
            for (Slot& s : slots_) {
                {
                    const std::lock_guard held(s.lock);
                    s.closed = true;
                }
                s.moved.notify_all();
            }
            for (std::thread& t : threads_) t.join();
            threads_.clear();
            if (pass_ == Pass::Check && done_.tickets > 0) write_(writer_.Tail());
            if (done_.error.empty() && done_.tickets == 0) done_.error = kNoTicket;
        }
        return done_;
    }

private:
    enum : std::uint32_t { kFilled = 1, kChecked = 2, kWritten = 3 };
    // Batch k at a step: its slot has passed three steps for each batch before it there.
    std::uint32_t Step(std::uint32_t k, std::uint32_t step) const {
        return 3 * (k / static_cast<std::uint32_t>(slots_.size())) + step;
    }

    Slot& SlotOf(std::uint32_t k) { return slots_[k % slots_.size()]; }

    // Waits until the slot reaches `step`. False when the input ended first:
    // `batch`, the batch the step is of, never comes.
    bool Await(Slot& s, std::uint32_t step, std::uint32_t batch = 0) {
        std::unique_lock held(s.lock);
        s.moved.wait(held, [&] { return s.step == step || (s.closed && batch >= queued_); });
        return s.step == step;
    }
    bool Reached(Slot& s, std::uint32_t step) {
        const std::lock_guard held(s.lock);
        return s.step == step;
    }
    // Moves the slot's batch to its next step.
    static void Advance(Slot& s) {
        {
            const std::lock_guard held(s.lock);
            ++s.step;
        }
        s.moved.notify_all();
    }

    void Work() {
        TicketResult result;
        for (;;) {
            const std::uint32_t k = next_.fetch_add(1, std::memory_order_relaxed);
            Slot& s = SlotOf(k);
            if (!Await(s, Step(k, kFilled), k)) return;
            s.tickets.clear();
            s.text.clear();
            s.standInWins = 0;
            TicketLineReader reader(game_, s.linesBefore);
            const bool good = reader.Feed(s.lines, s.tickets) && reader.Finish(s.tickets);
            s.error = good ? std::string() : reader.Error();
            if (pass_ == Pass::Check && !Stopped())
                for (const Ticket& t : s.tickets) {
                    masks_.Check(t, range_, result);
                    s.standInWins += writer_.Append(result, false, s.text);
                }
            Advance(s);
        }
    }

    void WriteInOrder() {
        for (std::uint32_t k = 0;; ++k) {
            Slot& s = SlotOf(k);
            if (!Await(s, Step(k, kChecked), k)) return;
            if (!Stopped()) Take(s);
            Advance(s);
        }
    }

    // Writes a checked batch; the output's first ticket has no separator.
    void Take(const Slot& s) {
        if (pass_ == Pass::Check && !s.tickets.empty()) {
            std::string_view text = s.text;
            if (done_.tickets == 0) {
                write_(writer_.Head());
                text.remove_prefix(writer_.Separator().size());
            }
            write_(text);
        }
        done_.tickets += static_cast<int>(s.tickets.size());
        done_.standInWins += s.standInWins;
        done_.error = !s.error.empty() ? s.error : s.after;
        if (!done_.error.empty()) stopped_.store(true, std::memory_order_relaxed);
    }

    const Pass pass_;
    const DrawMasks& masks_;
    const CheckWriter& writer_;
    const DrawRange range_;
    const Game& game_;
    const WriteOut& write_;
    std::vector<Slot> slots_;

    std::uint32_t queued_ = 0;                // batches filled: the caller's, read by the others once closed
    std::atomic<std::uint32_t> next_{0};      // the next batch a worker takes
    std::atomic<bool> stopped_{false};
    StreamedCheck done_;                      // the writer thread's until it ends
    std::vector<std::thread> threads_;
};

// Cuts the input into batches of whole lines as TicketLineReader reads it:
// a line that a piece holds whole is read whatever its length, a line cut
// between pieces may not pass kLongestTicketLine. `answerEachPiece` hands
// each piece's lines over when it is read, so that a ticket typed at a
// terminal is answered before the next line comes, and stops reading at
// the first bad line.
void ReadBatches(const ReadSome& read, Pipeline& pipeline, const Game& game, std::size_t batchBytes,
                 bool answerEachPiece) {
    constexpr std::size_t kLongest = TicketLineReader::kLongestTicketLine;
    std::vector<char> buffer(kReadSize);
    std::string partial, batch;
    int lines = 0;  // in the batches handed over
    const auto handOver = [&](std::string after = {}) {
        const int before = lines;
        lines += static_cast<int>(std::count(batch.begin(), batch.end(), '\n'));
        if (!batch.empty() || !after.empty()) pipeline.Add(batch, before, std::move(after));
        batch.clear();
    };
    // The line after the batch's lines.
    const auto tooLong = [&] {
        const int at = lines + static_cast<int>(std::count(batch.begin(), batch.end(), '\n')) + 1;
        handOver("line " + std::to_string(at) + " is longer than a ticket can be");
    };
    // Whole lines, handed over a batch at a time.
    const auto addLines = [&](std::string_view whole) {
        while (batch.size() + whole.size() > batchBytes) {
            const std::size_t room = batchBytes > batch.size() ? batchBytes - batch.size() : 1;
            const std::size_t end = whole.find('\n', room - 1);
            batch.append(whole.substr(0, end + 1));
            whole.remove_prefix(end + 1);
            handOver();
        }
        batch.append(whole);
    };
    std::optional<TicketLineReader> asked;
    std::vector<Ticket> unused;
    if (answerEachPiece) asked.emplace(game);
    while (!pipeline.Stopped()) {
        const std::size_t n = read(buffer.data(), buffer.size());
        if (n == 0) {
            batch.append(partial);  // a last line without a line break
            handOver();
            return;
        }
        std::string_view piece(buffer.data(), n);
        const bool bad = asked && !asked->Feed(piece, unused);
        unused.clear();
        const std::size_t first = piece.find('\n');
        if (first == std::string_view::npos) {
            partial.append(piece);
            if (partial.size() > kLongest) return tooLong();
            continue;
        }
        if (!partial.empty()) {
            if (partial.size() + first > kLongest) return tooLong();
            batch.append(partial);
            batch.append(piece.substr(0, first + 1));
            partial.clear();
            piece.remove_prefix(first + 1);
        }
        const std::size_t last = piece.rfind('\n');
        if (last != std::string_view::npos) {
            addLines(piece.substr(0, last + 1));
            piece.remove_prefix(last + 1);
        }
        partial.assign(piece);
        if (partial.size() > kLongest) return tooLong();
        if (answerEachPiece) handOver();
        if (bad) return handOver();
    }
}

StreamedCheck RunPass(Pass pass, const DrawHistory& h, const DrawRange& range, CheckFormat format,
                      const ReadSome& read, const WriteOut& write, unsigned workers, bool nameGame,
                      bool answerEachPiece) {
    if (workers == 0) workers = UsableCores();
    const DrawMasks masks(h);
    const CheckWriter writer(format, range, h, nameGame);
    const Game& game = GameOf(h.gameId);
    Pipeline pipeline(pass, masks, writer, range, game, write, workers);
    ReadBatches(read, pipeline, game, pass == Pass::Read ? kReadBatchBytes : BatchBytes(range), answerEachPiece);
    return pipeline.Close();
}

// The input of `fd` as it comes; a failed read ends it and leaves its errno
// in `error`.
ReadSome ReadFromDescriptor(int fd, int& error) {
    return [fd, &error](char* buffer, std::size_t size) -> std::size_t {
        for (;;) {
            const ssize_t got = ::read(fd, buffer, size);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) {
                error = errno;
                return 0;
            }
        }
    };
}

}  // namespace

StreamedCheck CheckTicketStream(const DrawHistory& h, const DrawRange& range, CheckFormat format,
                                const ReadSome& read, const WriteOut& write, unsigned workers, bool nameGame) {
    return RunPass(Pass::Check, h, range, format, read, write, workers, nameGame, true);
}

ReadSome ReadFromText(std::string_view text) {
    return [text](char* buffer, std::size_t size) mutable {
        const std::size_t n = std::min(size, text.size());
        std::memcpy(buffer, text.data(), n);
        text.remove_prefix(n);
        return n;
    };
}

StreamedCheck CheckTicketsOf(const DrawHistory& h, const DrawRange& range, CheckFormat format, int fd,
                             const std::string& name, const WriteOut& write, bool nameGame) {
    int readError = 0;
    const ReadSome read = ReadFromDescriptor(fd, readError);
    StreamedCheck checked;
    struct stat file {};
    const off_t start = lseek(fd, 0, SEEK_CUR);
    // A regular file is read whole for its first problem, by every worker,
    // then checked; it changes not while it is read, so no piece needs an
    // answer before the next.
    const bool regular = start >= 0 && fstat(fd, &file) == 0 && S_ISREG(file.st_mode);
    if (regular) {
        checked.error = RunPass(Pass::Read, h, range, format, read, [](std::string_view) {}, 0, nameGame, false).error;
        if (checked.error.empty() && readError == 0 && lseek(fd, start, SEEK_SET) != start) readError = errno;
    }
    if (checked.error.empty() && readError == 0)
        checked = RunPass(Pass::Check, h, range, format, read, write, 0, nameGame, !regular);
    if (readError != 0) checked.error = "cannot read " + name + ": " + std::strerror(readError);
    return checked;
}

}  // namespace morvane

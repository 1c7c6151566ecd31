#include "report/TicketCheckStream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "text/UsableCores.h"

namespace morvane {
namespace {

constexpr std::size_t kReadSize = 64 * 1024;
// Small enough that the batches in flight hold a few megabytes of output
// even when every ticket wins hundreds of times.
constexpr std::size_t kBatchTickets = 16;
constexpr const char* kNoTicket = "no ticket given";

// One batch of tickets in the ring: the tickets and the text of their results.
struct Slot {
    std::vector<Ticket> tickets;
    std::string text;
    int standInWins = 0;
    // Where its batch is (Pipeline::Step); kClosed is added once the input ended.
    std::atomic<std::uint32_t> step{0};
};

// The batches in input order, in a ring of slots, without a lock: the caller
// fills batch k into slot k % size once batch k - size is written; each
// worker takes the next batch number from one counter and checks the
// batch's tickets into the slot's own text; one writer thread writes the
// texts in order. Each thread waits on the one slot it needs, and each step
// wakes only the threads waiting on that slot.
class Pipeline {
public:
    Pipeline(const DrawMasks& masks, const CheckWriter& writer, const DrawRange& range, const WriteOut& write,
             unsigned workers)
        : masks_(masks), writer_(writer), range_(range), write_(write), slots_(2 * workers + 2) {
        // As if the batches before the first were written.
        for (std::uint32_t i = 0; i < slots_.size(); ++i) slots_[i].step.store(3 * i + 3, std::memory_order_relaxed);
        threads_.emplace_back(&Pipeline::WriteInOrder, this);
        for (unsigned i = 0; i < workers; ++i) threads_.emplace_back(&Pipeline::Work, this);
    }
    ~Pipeline() { Close(); }

    // Queues one batch; waits while its slot holds a batch not yet written.
    void Add(const Ticket* tickets, std::size_t count) {
        const std::uint32_t k = queued_++;
        Slot& s = SlotOf(k);
        Await(s, Step(k - static_cast<std::uint32_t>(slots_.size()), kWritten));
        s.tickets.assign(tickets, tickets + count);
        s.step.store(Step(k, kFilled), std::memory_order_release);
        s.step.notify_all();
    }

    // Waits until every batch is written and the threads have ended, then
    // closes the output. Returns the number of tickets written.
    int Close() {
        if (threads_.empty()) return ticketsWritten_;
        closedAt_.store(queued_, std::memory_order_relaxed);
        for (Slot& s : slots_) {
            s.step.fetch_or(kClosed, std::memory_order_release);
            s.step.notify_all();
        }
        for (std::thread& t : threads_) t.join();
        threads_.clear();
        if (ticketsWritten_ > 0) write_(writer_.Tail());
        return ticketsWritten_;
    }
    // Once closed: the wins written that fell on stand-in draws.
    int StandInWins() const { return standInWins_; }

private:
    static constexpr std::uint32_t kClosed = 1u << 31;
    enum : std::uint32_t { kFilled = 1, kChecked = 2, kWritten = 3 };
    // Batch k at a step, counted from the batch before the first in each slot.
    std::uint32_t Step(std::uint32_t k, std::uint32_t step) const {
        return 3 * (k + static_cast<std::uint32_t>(slots_.size())) + step;
    }

    Slot& SlotOf(std::uint32_t k) { return slots_[k % slots_.size()]; }

    // Waits until the slot reaches `step`. False when the input ended first:
    // `batch`, the batch the step is of, never comes.
    bool Await(Slot& s, std::uint32_t step, std::uint32_t batch = 0) {
        for (std::uint32_t now = s.step.load(std::memory_order_acquire);; now = s.step.load(std::memory_order_acquire)) {
            if ((now & ~kClosed) == step) return true;
            if ((now & kClosed) && batch >= closedAt_.load(std::memory_order_relaxed)) return false;
            s.step.wait(now, std::memory_order_acquire);
        }
    }

    void Work() {
        TicketResult result;
        for (;;) {
            const std::uint32_t k = next_.fetch_add(1, std::memory_order_relaxed);
            Slot& s = SlotOf(k);
            if (!Await(s, Step(k, kFilled), k)) return;
            s.text.clear();
            s.standInWins = 0;
            for (std::size_t i = 0; i < s.tickets.size(); ++i) {
                masks_.Check(s.tickets[i], range_, result);
                s.standInWins += writer_.Append(result, k == 0 && i == 0, s.text);
            }
            s.step.fetch_add(1, std::memory_order_release);
            s.step.notify_all();
        }
    }

    void WriteInOrder() {
        for (std::uint32_t k = 0;; ++k) {
            Slot& s = SlotOf(k);
            if (!Await(s, Step(k, kChecked), k)) return;
            if (k == 0) write_(writer_.Head());
            write_(s.text);
            ticketsWritten_ += static_cast<int>(s.tickets.size());
            standInWins_ += s.standInWins;
            s.step.fetch_add(1, std::memory_order_release);
            s.step.notify_all();
        }
    }

    const DrawMasks& masks_;
    const CheckWriter& writer_;
    const DrawRange range_;
    const WriteOut& write_;
    std::vector<Slot> slots_;

    std::uint32_t queued_ = 0;                // the caller's: batches filled
    std::atomic<std::uint32_t> closedAt_{0};  // the batches filled, once the input ended
    std::atomic<std::uint32_t> next_{0};      // the next batch a worker takes
    int ticketsWritten_ = 0;                  // the writer thread's until it ends
    int standInWins_ = 0;
    std::vector<std::thread> threads_;
};

// Reads the input to its end or to its first bad line, handing the tickets
// of each piece read to `take`.
template <class Take>
void ReadTickets(const ReadSome& read, TicketLineReader& reader, Take take) {
    std::vector<char> buffer(kReadSize);
    std::vector<Ticket> tickets;
    for (bool good = true, more = true; good && more;) {
        const std::size_t n = read(buffer.data(), buffer.size());
        more = n > 0;
        good = more ? reader.Feed({buffer.data(), n}, tickets) : reader.Finish(tickets);
        take(tickets);
        tickets.clear();
    }
}

// Reads the whole input and returns its first problem as CheckTicketStream
// would name it; empty when it holds tickets and nothing else.
std::string TicketInputProblem(const ReadSome& read, const Game& game) {
    TicketLineReader reader(game);
    bool any = false;
    ReadTickets(read, reader, [&](const std::vector<Ticket>& tickets) { any = any || !tickets.empty(); });
    if (!reader.Error().empty()) return reader.Error();
    return any ? std::string() : kNoTicket;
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
    if (workers == 0) workers = UsableCores();
    const DrawMasks masks(h);
    const CheckWriter writer(format, range, h, nameGame);
    Pipeline pipeline(masks, writer, range, write, workers);
    TicketLineReader reader(GameOf(h.gameId));
    ReadTickets(read, reader, [&](const std::vector<Ticket>& tickets) {
        for (std::size_t i = 0; i < tickets.size(); i += kBatchTickets)
            pipeline.Add(tickets.data() + i, std::min(kBatchTickets, tickets.size() - i));
    });
    StreamedCheck result{pipeline.Close(), reader.Error(), pipeline.StandInWins()};
    if (result.error.empty() && result.tickets == 0) result.error = kNoTicket;
    return result;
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
    if (start >= 0 && fstat(fd, &file) == 0 && S_ISREG(file.st_mode)) {
        checked.error = TicketInputProblem(read, GameOf(h.gameId));
        if (checked.error.empty() && readError == 0 && lseek(fd, start, SEEK_SET) != start) readError = errno;
    }
    if (checked.error.empty() && readError == 0)
        checked = CheckTicketStream(h, range, format, read, write, 0, nameGame);
    if (readError != 0) checked.error = "cannot read " + name + ": " + std::strerror(readError);
    return checked;
}

}  // namespace morvane

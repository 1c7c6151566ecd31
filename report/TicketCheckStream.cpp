#include "report/TicketCheckStream.h"

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace morvane {
namespace {

constexpr std::size_t kReadSize = 64 * 1024;
// Small enough that the batches in flight hold a few megabytes of output
// even when every ticket wins hundreds of times.
constexpr std::size_t kBatchTickets = 16;
constexpr const char* kNoTicket = "no ticket given";

struct Batch {
    std::vector<Ticket> tickets;
    bool first = false;  // holds the output's first ticket
    bool done = false;
    std::string text;
    int standInWins = 0;
};

// The batches in input order: the caller adds them, the workers check them
// in any order, one writer thread writes them in order. Batch k is
// queue_[k - written_]; a deque keeps the other batches in place while one
// is added at the back or the written one leaves at the front.
class Pipeline {
public:
    Pipeline(const DrawMasks& masks, const CheckWriter& writer, const DrawRange& range, const WriteOut& write,
             unsigned workers)
        : masks_(masks), writer_(writer), range_(range), write_(write), limit_(2 * workers + 2) {
        threads_.emplace_back(&Pipeline::WriteInOrder, this);
        for (unsigned i = 0; i < workers; ++i) threads_.emplace_back(&Pipeline::Work, this);
    }
    ~Pipeline() { Close(); }

    // Queues one batch; waits while many are not yet written.
    void Add(const Ticket* tickets, std::size_t count) {
        std::unique_lock lock(mutex_);
        roomLeft_.wait(lock, [&] { return queued_ - written_ < limit_; });
        Batch& b = queue_.emplace_back();
        b.tickets.assign(tickets, tickets + count);
        b.first = queued_ == 0;
        if (!spare_.empty()) {
            b.text = std::move(spare_.back());
            spare_.pop_back();
        }
        ++queued_;
        workToDo_.notify_one();
    }

    // Waits until every batch is written and the threads have ended, then
    // closes the output. Returns the number of tickets written.
    int Close() {
        {
            std::lock_guard lock(mutex_);
            if (closing_) return ticketsWritten_;
            closing_ = true;
        }
        workToDo_.notify_all();
        batchDone_.notify_all();
        for (std::thread& t : threads_) t.join();
        if (ticketsWritten_ > 0) write_(writer_.Tail());
        return ticketsWritten_;
    }
    // Once closed: the wins written that fell on stand-in draws.
    int StandInWins() const { return standInWins_; }

private:
    void Work() {
        TicketResult result;
        std::unique_lock lock(mutex_);
        for (;;) {
            workToDo_.wait(lock, [&] { return started_ < queued_ || closing_; });
            if (started_ == queued_) return;
            Batch& b = queue_[started_++ - written_];
            lock.unlock();
            b.text.clear();
            b.standInWins = 0;
            for (std::size_t i = 0; i < b.tickets.size(); ++i) {
                masks_.Check(b.tickets[i], range_, result);
                b.standInWins += writer_.Append(result, b.first && i == 0, b.text);
            }
            lock.lock();
            b.done = true;
            if (&b == &queue_.front()) batchDone_.notify_one();
        }
    }

    void WriteInOrder() {
        std::unique_lock lock(mutex_);
        for (;;) {
            batchDone_.wait(lock, [&] {
                return (written_ < queued_ && queue_.front().done) || (closing_ && written_ == queued_);
            });
            if (written_ == queued_) return;
            Batch& b = queue_.front();
            lock.unlock();
            if (b.first) write_(writer_.Head());
            write_(b.text);
            lock.lock();
            ticketsWritten_ += static_cast<int>(b.tickets.size());
            standInWins_ += b.standInWins;
            spare_.push_back(std::move(b.text));
            queue_.pop_front();
            ++written_;
            roomLeft_.notify_one();
        }
    }

    const DrawMasks& masks_;
    const CheckWriter& writer_;
    const DrawRange range_;
    const WriteOut& write_;
    const std::size_t limit_;

    std::mutex mutex_;
    std::condition_variable workToDo_, batchDone_, roomLeft_;
    std::deque<Batch> queue_;
    std::vector<std::string> spare_;  // the texts of written batches, kept for their storage
    std::size_t queued_ = 0, started_ = 0, written_ = 0;
    int ticketsWritten_ = 0;
    int standInWins_ = 0;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

// The cores this process may run on.
unsigned Cores() {
#ifdef CPU_COUNT
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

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
std::string TicketInputProblem(const ReadSome& read) {
    TicketLineReader reader;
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
                                const ReadSome& read, const WriteOut& write, unsigned workers) {
    if (workers == 0) workers = Cores();
    const DrawMasks masks(h);
    const CheckWriter writer(format, range, h.Sources);
    Pipeline pipeline(masks, writer, range, write, workers);
    TicketLineReader reader;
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
                             const std::string& name, const WriteOut& write) {
    int readError = 0;
    const ReadSome read = ReadFromDescriptor(fd, readError);
    StreamedCheck checked;
    struct stat file {};
    const off_t start = lseek(fd, 0, SEEK_CUR);
    if (start >= 0 && fstat(fd, &file) == 0 && S_ISREG(file.st_mode)) {
        checked.error = TicketInputProblem(read);
        if (checked.error.empty() && readError == 0 && lseek(fd, start, SEEK_SET) != start) readError = errno;
    }
    if (checked.error.empty() && readError == 0) checked = CheckTicketStream(h, range, format, read, write);
    if (readError != 0) checked.error = "cannot read " + name + ": " + std::strerror(readError);
    return checked;
}

}  // namespace morvane

// Saves the draws of the crash sequence one after another, from save
// start + 1 on, until it is killed; with "replace", replaces the whole
// history with the imports of the sequence instead; with "tickets", saves
// the tickets of the sequence; with "max-tickets", the Lotto Max tickets of
// three lines into that game's file. Before each save it writes the save's number
// to standard output.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "history/HistoryDatabase.h"
#include "history/TicketStore.h"
#include "support/SaveSequence.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) return 2;
    const std::string path = argv[1];
    int k = std::atoi(argv[2]);
    const bool replace = argc == 4 && std::string(argv[3]) == "replace";
    const bool max = argc == 4 && std::string(argv[3]) == "max-tickets";
    if (argc == 4 && (std::string(argv[3]) == "tickets" || max)) {
        const morvane::TicketGame& game = *morvane::TicketGameFor(max ? morvane::GameId::Max : morvane::GameId::Super7);
        for (;;) {
            const std::string line = std::to_string(++k) + "\n";
            if (write(1, line.data(), line.size()) < 0) return 3;
            const morvane::TicketSave saved =
                morvane::ChangeTickets(path, game, [k, max](std::vector<morvane::SavedTicket>& tickets) {
                    tickets = max ? morvane::testing::MaxTicketsAfter(k) : morvane::testing::TicketsAfter(k);
                    return morvane::TicketSave{};
                });
            if (saved.status != morvane::TicketSave::Status::Saved) {
                std::fprintf(stderr, "ticket save %d failed: %s\n", k, saved.problem.c_str());
                return 1;
            }
        }
    }
    morvane::DrawHistory h = replace ? morvane::testing::ImportedHistory(k) : morvane::testing::SequenceHistory(k);
    for (;;) {
        ++k;
        morvane::DrawHistory after = h;
        morvane::SaveResult result;
        const std::string line = std::to_string(k) + "\n";
        if (replace) {
            after = morvane::testing::ImportedHistory(k);
            if (write(1, line.data(), line.size()) < 0) return 3;
            result = morvane::ReplaceHistoryInDatabase(path, h, after);
        } else {
            const int index = morvane::testing::SequenceIndex(h, k);
            morvane::SaveDraw(after, index, morvane::testing::SequenceDraw(k));
            if (write(1, line.data(), line.size()) < 0) return 3;
            result = morvane::SaveDrawToDatabase(path, h, after, index);
        }
        if (result.status != morvane::SaveResult::Status::Saved) {
            std::fprintf(stderr, "save %d failed: %s\n", k, result.problem.c_str());
            return 1;
        }
        h = std::move(after);
    }
}

/*
 * Changes one game's tickets in a history file by reading, editing, checking and writing them back
 * in one transaction. Adding, replacing, removing and importing each hand a function to
 * ChangeTickets, which runs it through Write and turns exceptions into a Failed result. The
 * function edits a copy of the game's tickets and may refuse; CheckEdited then judges the outcome,
 * and the other games' tickets are written back with it. Prepare has to run before Write opens its
 * own connection, so that the file exists at the current version.
 */
#include "history/TicketStore.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <new>
#include <set>

#include "history/HistoryDatabase.h"
#include "history/HistoryFile.h"
#include "history/TicketTable.h"

namespace morvane {
namespace {

// `ticket` stays -1 when the refusal concerns no ticket handed in, such as a name that is not
// found.
TicketSave Refused(std::string problem, int ticket = -1) {
    return {TicketSave::Status::Refused, std::move(problem), ticket, 0};
}

TicketSave Failed(std::string problem) { return {TicketSave::Status::Failed, std::move(problem), -1, 0}; }

using Tickets = std::vector<SavedTicket>;

// Holds only a view of the name, which must outlive the predicate. Names match exactly, case
// included.
auto Named(std::string_view name) {
    return [name](const SavedTicket& t) { return t.name == name; };
}

std::string NameInUse(const TicketGame& game, const std::string& name) {
    return "a ticket named " + Quoted(name) + " is saved already for " + game.name;
}

// The same numbers and lines on the same dates; the notes may differ.
bool SamePlay(const SavedTicket& a, const SavedTicket& b) {
    return a.numbers == b.numbers && a.lines == b.lines && a.from == b.from && a.to == b.to;
}

std::string NoSuchTicket(const TicketGame& game, const std::string& name) {
    return "no ticket of " + game.name + " is named " + Quoted(name);
}

// The new or changed tickets of `after` follow the game's rules, and no name stands twice.
TicketSave CheckEdited(const TicketGame& game, const Tickets& before, const Tickets& after) {
    // Both containers hold views and pointers into `before` and `after`, so neither list may
    // change while they are in use.
    std::map<std::string_view, const SavedTicket*> old;
    for (const SavedTicket& t : before) old.emplace(t.name, &t);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const SavedTicket& t = after[i];
        const int index = static_cast<int>(i);
        if (!names.insert(t.name).second) return Refused(NameInUse(game, t.name), index);
        const auto was = old.find(t.name);
        // A ticket equal to its saved self skips the rules, so one that no longer passes them does
        // not block edits to its neighbours. A renamed ticket is not found under its new name and
        // is checked as new.
        if (was != old.end() && *was->second == t) continue;
        if (const std::string why = TicketProblem(game, t); !why.empty()) return Refused(why, index);
    }
    return {};
}

// The game whose history file keeps the tickets of `game`.
const Game& FileGame(const TicketGame& game) { return game.id ? GameOf(*game.id) : UnnamedFileGame(); }

// The file at `path` exists and is at the current version, or why it is not.
std::string Prepare(const std::string& path, const Game& game) {
    // With an error code, exists() does not throw; a path that cannot be examined counts as
    // missing and goes on to the creation below.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        const DrawHistory start = StartingHistory(game.id);
        const SaveResult created = ReplaceHistoryInDatabase(path, start, start);
        // Another program may have created the file meanwhile: that file serves as well.
        if (created.status == SaveResult::Status::Failed) return created.problem;
    }
    const LoadedHistory loaded = ReadHistoryDatabase(path, game.id);
    if (loaded.status != LoadedHistory::Status::Loaded)
        return loaded.problem.empty() ? "there is no history file" : loaded.problem;
    // Empty when the file can be written, which Write takes as leave to go on.
    return loaded.notWritable;
}

TicketSave Write(const std::string& path, const TicketGame& game,
                 const std::function<TicketSave(Tickets&)>& change) {
    const Game& fileGame = FileGame(game);
    if (const std::string problem = Prepare(path, fileGame); !problem.empty()) return Failed(problem);
    // Without SQLITE_OPEN_CREATE, a file that vanished since Prepare is an error instead of a new
    // empty database.
    Connection c(path, SQLITE_OPEN_READWRITE);
    if (c.ReadOnly()) return Failed("the file is read-only");
    // Begun before the read, so the reading, checking and writing belong to one transaction. Each
    // return or exception before Commit rolls it back, and as `t` is declared after `c`, that
    // happens while the connection is still open.
    WriteTransaction t(c);
    const StoredHistory stored = ReadGameFile(c, fileGame);
    // Tested again although Prepare has just done so, because another program may have replaced
    // the file in between.
    if (!stored.present || stored.version != GameFileVersion(fileGame))
        return Failed("the file is not at this version of Morvane and could not be brought to it");
    Tickets others, mine;
    for (const SavedTicket& ticket : stored.tickets) (ticket.game == game.name ? mine : others).push_back(ticket);
    // `mine` stays untouched, as CheckEdited needs the tickets from before the change to tell
    // which ones are new.
    Tickets edited = mine;
    TicketSave result = change(edited);
    if (result.status != TicketSave::Status::Saved) return result;
    // Kept apart from `result`, whose count of unchanged tickets must reach the caller.
    if (TicketSave checked = CheckEdited(game, mine, edited); checked.status != TicketSave::Status::Saved)
        return checked;
    // The limit is for the whole file, so the tickets of other games count towards it too.
    if (others.size() + edited.size() > static_cast<std::size_t>(kMostSavedTickets))
        return Refused("a history file keeps at most " + std::to_string(kMostSavedTickets) + " tickets");
    // The edited tickets go behind those of other games; within each game the order is kept.
    others.insert(others.end(), edited.begin(), edited.end());
    WriteTicketRows(c, stored.tickets, others);
    t.Commit();
    return result;
}

}  // namespace

Tickets TicketsOfGame(const Tickets& all, std::string_view game) {
    Tickets mine;
    for (const SavedTicket& t : all)
        if (t.game == game) mine.push_back(t);
    return mine;
}

// Fills gaps: with "Ticket 1" and "Ticket 3" saved it gives "Ticket 2". The loop ends after at
// most one try more than there are tickets.
std::string FreeTicketName(const Tickets& tickets) {
    for (int n = 1;; ++n) {
        const std::string name = "Ticket " + std::to_string(n);
        if (std::none_of(tickets.begin(), tickets.end(), Named(name))) return name;
    }
}

TicketSave AddTicket(const std::string& path, const TicketGame& game, const SavedTicket& ticket) {
    return ChangeTickets(path, game, [&](Tickets& tickets) {
        // Index 0 stands for the one ticket handed in.
        if (std::any_of(tickets.begin(), tickets.end(), Named(ticket.name))) return Refused(NameInUse(game, ticket.name), 0);
        tickets.push_back(ticket);
        return TicketSave{};
    });
}

TicketSave ReplaceTicket(const std::string& path, const TicketGame& game, const std::string& name,
                         const SavedTicket& ticket) {
    return ChangeTickets(path, game, [&](Tickets& tickets) {
        const auto it = std::find_if(tickets.begin(), tickets.end(), Named(name));
        if (it == tickets.end()) return Refused(NoSuchTicket(game, name));
        // A ticket that keeps its name skips this test, or it would collide with the very one it
        // replaces. The assignment below keeps its place in the order.
        if (ticket.name != name && std::any_of(tickets.begin(), tickets.end(), Named(ticket.name)))
            return Refused(NameInUse(game, ticket.name), 0);
        *it = ticket;
        return TicketSave{};
    });
}

TicketSave RemoveTicket(const std::string& path, const TicketGame& game, const std::string& name) {
    return ChangeTickets(path, game, [&](Tickets& tickets) {
        const auto it = std::find_if(tickets.begin(), tickets.end(), Named(name));
        if (it == tickets.end()) return Refused(NoSuchTicket(game, name));
        tickets.erase(it);
        return TicketSave{};
    });
}

TicketSave ImportTickets(const std::string& path, const TicketGame& game, const Tickets& incoming) {
    return ChangeTickets(path, game, [&](Tickets& tickets) {
        TicketSave result;
        // Points into `tickets`, so new ones are gathered in `added`: appending to `tickets`
        // inside the loop could move its elements and leave these pointers dangling.
        std::map<std::string_view, const SavedTicket*> saved;
        for (const SavedTicket& t : tickets) saved.emplace(t.name, &t);
        std::set<std::string_view> given;
        Tickets added;
        for (std::size_t i = 0; i < incoming.size(); ++i) {
            const SavedTicket& t = incoming[i];
            const int index = static_cast<int>(i);
            // Comes before the comparison with saved tickets, so a name given twice is refused
            // even when both copies are alike.
            if (!given.insert(t.name).second) return Refused("the name " + Quoted(t.name) + " is given twice", index);
            const auto it = saved.find(t.name);
            if (it != saved.end() && SamePlay(*it->second, t)) {
                ++result.unchanged;
                continue;
            }
            if (it != saved.end()) return Refused(NameInUse(game, t.name) + " with other numbers or dates", index);
            // CheckEdited applies the same rules later, but its index counts in the merged list;
            // checking here gives the place in `incoming`.
            if (const std::string why = TicketProblem(game, t); !why.empty()) return Refused(why, index);
            added.push_back(t);
        }
        // Reached only when the whole batch has passed, which makes the import all or nothing.
        tickets.insert(tickets.end(), added.begin(), added.end());
        return result;
    });
}

// The order of the handlers matters: SqliteError is itself a runtime_error, so it must be caught
// first or its message would be given as refused content. When a handler runs, Write's locals are
// already gone, so the transaction is rolled back and the connection closed.
TicketSave ChangeTickets(const std::string& path, const TicketGame& game,
                         const std::function<TicketSave(Tickets&)>& change) {
    try {
        return Write(path, game, change);
    } catch (const SqliteError& e) {
        return Failed(e.what());
    } catch (const std::bad_alloc&) {
        return Failed("there is not enough memory to write it");
    } catch (const std::runtime_error& e) {  // the file's content or version
        return Failed(std::string("the saved history file is refused: ") + e.what());
    } catch (const std::exception& e) {
        return Failed(e.what());
    }
}

}  // namespace morvane

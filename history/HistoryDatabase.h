#pragma once
// The saved draw history of a game: an SQLite database holding one row per
// draw, one file a game. Until the first save there is no file, and the
// history the game starts from serves.
// The file is read and written with its own SQL switched off, and only when
// it holds exactly the table this program writes.
#include <string>

#include "history/DrawHistory.h"
#include "history/SavedTicket.h"
#include "text/Checked.h"

namespace morvane {

struct LoadedHistory {
    enum class Status {
        None,          // no saved history: there is no file
        Loaded,        // `history` holds the saved draws
        Unusable,      // the file holds no valid history (it may be empty, or no file but a
                       // folder); see `problem`. It can be moved aside.
        Inaccessible,  // the file cannot be read now, or a later version wrote it; see
                       // `problem`. It must be left alone and nothing saved over it.
    };
    Status status = Status::None;
    DrawHistory history;
    std::string problem;
    // When Loaded: why the file cannot be written in this run (a read-only
    // file or folder, a journal that cannot be rolled back, a full disk);
    // empty when saves can go to it.
    std::string notWritable;
    // When Loaded: every ticket the file keeps, of any game.
    std::vector<SavedTicket> tickets;
};

// Reads the history, migrating a file of an earlier version when it can be
// written. A permission or I/O error never counts as bad content: what can
// be read is read without writing, with `notWritable` saying why. A link to
// a file that does not exist is Inaccessible.
// `game` names the game whose history the file holds.
LoadedHistory ReadHistoryDatabase(const std::string& path, GameId game);

struct SaveResult {
    enum class Status {
        Saved,
        ChangedElsewhere,  // the file no longer holds what was expected; nothing written
        Failed,            // see `problem`; nothing written
    };
    Status status = Status::Saved;
    std::string problem;
};

// In one transaction: checks that the file holds `expected` (or that there is
// no file and `expected` is the history a game starts from: Lotto Super 7's
// built-in draws, no draws for the others), then makes it hold `after`, creating the file (0600) and its folder when absent. All or
// nothing: a file is created whole or not at all.
SaveResult ReplaceHistoryInDatabase(const std::string& path, const DrawHistory& expected,
                                    const DrawHistory& after);

// Saves draw `index` of `after`, where `before` is the history this program
// last read from or wrote to the file and `after` differs from it in that
// draw only.
SaveResult SaveDrawToDatabase(const std::string& path, const DrawHistory& before,
                              const DrawHistory& after, int index);

// Renames the file (and any journal of it) to a free name with
// ".unreadable-" and today's date appended. Returns the new name, or why it
// could not be moved.
Checked<std::string> MoveDatabaseAside(const std::string& path);

}  // namespace morvane

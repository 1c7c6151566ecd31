/*
 * Tells whether a path or an open descriptor leads to the data folder or a file in it. Both public
 * functions compare the target's identity with the folder's entries through DataFolderFile, and
 * Refusal words the answer. The path version also looks at the folder in which a new file would be
 * created. An empty string means no objection.
 */
#include "exchange/ProtectedTargets.h"

#include <sys/stat.h>

#include <filesystem>

#include "history/Game.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Which file of the data folder `st` is, by its name there; empty when none.
std::string DataFolderFile(const struct stat& st, const std::string& dataFolder) {
    std::error_code ec;
    for (fs::directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat entry {};
        // stat follows links, so an entry that is itself a link is compared as the file it leads
        // to.
        if (::stat(it->path().c_str(), &entry) == 0 && SameFile(entry, st))
            return it->path().filename().string();
    }
    return {};
}

std::string Refusal(const std::string& target, const std::string& file,
                    const std::string& dataFolder) {
    const std::string path = dataFolder + "/" + file;
    // A target reached by another path is shown with the protected file in brackets after it, so
    // that the user sees why an unrelated name is refused.
    const std::string named = target == path ? target : target + " (" + path + ")";
    for (const Game& game : Games()) {
        if (file != game.fileName) continue;
        if (!game.named) return named + " is the saved draw history";
        return named + " is the saved draw history of " + game.title;
    }
    return named + " is a file of Morvane's data folder";
}

}  // namespace

std::string ProtectedTargetProblem(const std::string& target, const std::string& dataFolder) {
    struct stat folder {};
    if (::stat(dataFolder.c_str(), &folder) != 0) return {};
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (SameFile(st, folder)) return target + " is Morvane's data folder";
        if (const std::string file = DataFolderFile(st, dataFolder); !file.empty())
            return Refusal(target, file, dataFolder);
    }
    // A file that does not exist yet would be created in its resolved folder.
    std::error_code ec;
    // Links are resolved in the part of the path that exists and the rest is kept: if "out" links
    // to the data folder, "out/new.csv" has that folder as its parent.
    const fs::path parent = fs::weakly_canonical(target, ec).parent_path();
    struct stat where {};
    if (!ec && ::stat(parent.c_str(), &where) == 0 && SameFile(where, folder))
        return target + " is in Morvane's data folder, " + dataFolder;
    return {};
}

std::string ProtectedDescriptorProblem(int fd, const std::string& name,
                                       const std::string& dataFolder) {
    struct stat st {};
    // A pipe or a terminal is no stored file, so it passes without a scan of the folder.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    if (const std::string file = DataFolderFile(st, dataFolder); !file.empty())
        return Refusal(name, file, dataFolder);
    return {};
}

}  // namespace morvane

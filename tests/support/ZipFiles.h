#pragma once
// ZIP archives for the tests, written with libzip as the corporations'
// archives are: each entry deflated, under the name given (which may be one
// an archive should never hold, for the tests that refuse it).
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace morvane::testing {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // name, contents

// Writes the archive at `path`; returns what went wrong, empty when it is written.
inline std::string WriteZip(const std::string& path, const ZipEntries& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) return "cannot create " + path;
    for (const auto& [name, contents] : entries) {
        zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW) : -1;
        if (index < 0) {
            zip_source_free(source);
            const std::string problem = "cannot add " + name + ": " + zip_strerror(archive);
            zip_discard(archive);
            return problem;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    // The contents are read as the archive is written, here.
    if (zip_close(archive) != 0) {
        const std::string problem = std::string("cannot write ") + path + ": " + zip_strerror(archive);
        zip_discard(archive);
        return problem;
    }
    return {};
}

}  // namespace morvane::testing

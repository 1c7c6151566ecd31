#pragma once
// libzip, loaded when the first archive is read rather than when the program
// starts: the commands that read no archive then never map it, nor the
// cryptography library it brings.
#include <zip.h>

#include <string>

namespace morvane {

struct ZipLibrary {
    decltype(&::zip_discard) discard;
    decltype(&::zip_error_fini) error_fini;
    decltype(&::zip_error_init) error_init;
    decltype(&::zip_fclose) fclose;
    decltype(&::zip_fopen_index) fopen_index;
    decltype(&::zip_fread) fread;
    decltype(&::zip_get_name) get_name;
    decltype(&::zip_get_num_entries) get_num_entries;
    decltype(&::zip_open_from_source) open_from_source;
    decltype(&::zip_source_buffer_create) source_buffer_create;
    decltype(&::zip_source_free) source_free;
    decltype(&::zip_stat_index) stat_index;
    decltype(&::zip_stat_init) stat_init;
    decltype(&::zip_strerror) strerror;
};

// The library's functions, loaded once; nullptr when it cannot be loaded,
// and then `problem` says why.
const ZipLibrary* LoadZipLibrary(std::string& problem);

}  // namespace morvane

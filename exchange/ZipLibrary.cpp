#include "exchange/ZipLibrary.h"

#include <dlfcn.h>

namespace morvane {
namespace {

struct Loaded {
    ZipLibrary functions{};
    std::string problem;
    bool ok = false;
};

template <typename F>
bool Find(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

Loaded Load() {
    Loaded loaded;
    // Debian's libzip4; the development link where only that is installed.
    void* library = nullptr;
    for (const char* name : {"libzip.so.4", "libzip.so"})
        if ((library = dlopen(name, RTLD_LAZY | RTLD_LOCAL)) != nullptr) break;
    if (library == nullptr) {
        const char* why = dlerror();
        loaded.problem = std::string("the ZIP library (libzip) cannot be loaded: ") + (why ? why : "not found");
        return loaded;
    }
    ZipLibrary& z = loaded.functions;
    loaded.ok = Find(library, "zip_discard", z.discard) && Find(library, "zip_error_fini", z.error_fini) &&
                Find(library, "zip_error_init", z.error_init) && Find(library, "zip_fclose", z.fclose) &&
                Find(library, "zip_fopen_index", z.fopen_index) && Find(library, "zip_fread", z.fread) &&
                Find(library, "zip_get_name", z.get_name) && Find(library, "zip_get_num_entries", z.get_num_entries) &&
                Find(library, "zip_open_from_source", z.open_from_source) &&
                Find(library, "zip_source_buffer_create", z.source_buffer_create) &&
                Find(library, "zip_source_free", z.source_free) && Find(library, "zip_stat_index", z.stat_index) &&
                Find(library, "zip_stat_init", z.stat_init) && Find(library, "zip_strerror", z.strerror);
    if (!loaded.ok) loaded.problem = "the ZIP library (libzip) lacks a function this program uses";
    return loaded;
}

}  // namespace

const ZipLibrary* LoadZipLibrary(std::string& problem) {
    static const Loaded loaded = Load();
    problem = loaded.problem;
    return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace morvane

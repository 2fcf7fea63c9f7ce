#include "pulse_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace platform::pulse {

std::optional<Library> Library::Open(const char *fileName)
{
    // Never closed: libpulse keeps thread-local data and helper threads of its own, which must
    // not outlive its code. Linked libraries stay to the end as well.
    void *handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "lexomat: no sound output: %s\n", dlerror());
        return std::nullopt;
    }
    Library library;
    bool complete = true;
    const auto find = [&](auto &function, const char *name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function) {
            std::fprintf(stderr, "lexomat: no sound output: %s lacks %s\n", fileName, name);
            complete = false;
        }
    };
#define LEXOMAT_PULSE_FIND(name) find(library.name, #name);
    LEXOMAT_PULSE_FUNCTIONS(LEXOMAT_PULSE_FIND)
#undef LEXOMAT_PULSE_FIND
    if (!complete)
        return std::nullopt;
    return library;
}

const Library *Loaded()
{
    static const std::optional<Library> library = Library::Open("libpulse.so.0");
    return library ? &*library : nullptr;
}

} // namespace platform::pulse

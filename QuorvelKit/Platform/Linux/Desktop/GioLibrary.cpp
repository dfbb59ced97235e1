#include "QuorvelKit/Platform/Linux/Desktop/GioLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace quorvel {

const GioLibrary* GioLibrary::get()
{
    static const std::optional<GioLibrary> library = []() -> std::optional<GioLibrary> {
        // GObject comes with it: GIO links it, and dlsym looks there too.
        void* handle = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return std::nullopt;
        GioLibrary l;
        bool complete = true;
        const auto find = [&](auto& entry, const char* symbol) {
            entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(handle, symbol));
            complete = complete && entry != nullptr;
        };
#define QUORVEL_GIO_FIND(name) find(l.name, "g_" #name);
        QUORVEL_GIO_CALLS(QUORVEL_GIO_FIND)
#undef QUORVEL_GIO_FIND
        if (!complete)
            return std::nullopt; // the handle stays: closing a half-used library gains nothing
        return l;
    }();
    return library ? &*library : nullptr;
}

} // namespace quorvel

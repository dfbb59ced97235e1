#include "QuorvelKit/Platform/Linux/Network/AvahiLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace quorvel {

const AvahiLibrary* AvahiLibrary::get()
{
    static const std::optional<AvahiLibrary> library = []() -> std::optional<AvahiLibrary> {
        // libavahi-common comes with it, and dlsym looks there too.
        void* handle = dlopen("libavahi-client.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return std::nullopt;
        AvahiLibrary l;
        bool complete = true;
        const auto find = [&](auto& entry, const char* symbol) {
            entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(handle, symbol));
            complete = complete && entry != nullptr;
        };
#define QUORVEL_AVAHI_FIND(name) find(l.name, "avahi_" #name);
        QUORVEL_AVAHI_CALLS(QUORVEL_AVAHI_FIND)
#undef QUORVEL_AVAHI_FIND
        if (!complete)
            return std::nullopt; // the handle stays: closing a half-used library gains nothing
        return l;
    }();
    return library ? &*library : nullptr;
}

} // namespace quorvel

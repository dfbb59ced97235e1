/*
 * Fills the table of Avahi entry points by expanding the header's call list into one symbol search
 * for each name, and keeps the outcome, success or failure, for the whole process.
 */
#include "QuorvelKit/Platform/Linux/Network/AvahiLibrary.h"

#include "QuorvelKit/Foundation/LibraryEntries.h"

#include <optional>

namespace quorvel {

const AvahiLibrary* AvahiLibrary::get()
{
    static const std::optional<AvahiLibrary> library =
        // libavahi-common comes with it, and dlsym looks there too.
        openLibraryEntries<AvahiLibrary>("libavahi-client.so.3", [](AvahiLibrary& l, const auto& find) {
#define QUORVEL_AVAHI_FIND(name) find(l.name, "avahi_" #name);
            QUORVEL_AVAHI_CALLS(QUORVEL_AVAHI_FIND)
#undef QUORVEL_AVAHI_FIND
        });
    return library ? &*library : nullptr;
}

} // namespace quorvel

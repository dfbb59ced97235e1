#include "QuorvelKit/Platform/Linux/Desktop/GioLibrary.h"

#include "QuorvelKit/Foundation/LibraryEntries.h"

#include <optional>

namespace quorvel {

const GioLibrary* GioLibrary::get()
{
    static const std::optional<GioLibrary> library =
        // GObject comes with it: GIO links it, and dlsym looks there too.
        openLibraryEntries<GioLibrary>("libgio-2.0.so.0", [](GioLibrary& l, const auto& find) {
#define QUORVEL_GIO_FIND(name) find(l.name, "g_" #name);
            QUORVEL_GIO_CALLS(QUORVEL_GIO_FIND)
#undef QUORVEL_GIO_FIND
        });
    return library ? &*library : nullptr;
}

} // namespace quorvel

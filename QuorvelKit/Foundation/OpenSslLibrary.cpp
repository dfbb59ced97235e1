/*
 * Loads libcrypto at run time, fills a table of its functions by name and starts it.
 */
#include "QuorvelKit/Foundation/OpenSslLibrary.h"

#include "QuorvelKit/Foundation/LibraryEntries.h"

#include <optional>

namespace quorvel {

const OpenSslLibrary* OpenSslLibrary::get()
{
    // The static's initializer runs once, even with several threads calling, so a failure is also
    // kept and never retried.
    static const std::optional<OpenSslLibrary> library = []() -> std::optional<OpenSslLibrary> {
        auto opened = openLibraryEntries<OpenSslLibrary>("libcrypto.so.3", [](OpenSslLibrary& l, const auto& find) {
#define QUORVEL_OPENSSL_FIND(name) find(l.name, #name);
            // Expands to one lookup per listed call, matching the fields declared from the same
            // list.
            QUORVEL_OPENSSL_CALLS(QUORVEL_OPENSSL_FIND)
#undef QUORVEL_OPENSSL_FIND
        });
        // Holds only as the first initialisation of the process.
        if (!opened || opened->OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) != 1)
            return std::nullopt;
        return opened;
    }();
    return library ? &*library : nullptr;
}

} // namespace quorvel

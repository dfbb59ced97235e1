/*
 * Fills a buffer with random bytes through the OpenSSL library loaded at run time; on false the
 * buffer may be partly written and must not be used.
 */
#include "QuorvelKit/Platform/Linux/Proc/OpenSSLRandomSource.h"

#include "QuorvelKit/Foundation/OpenSslLibrary.h"

#include <algorithm>
#include <climits>

namespace quorvel {

bool OpenSSLRandomSource::fill(char* data, qsizetype size)
{
    const OpenSslLibrary* ssl = OpenSslLibrary::get();
    if (!ssl)
        return false;
    while (size > 0) {
        // RAND_bytes takes an int length, so larger requests are split.
        const int chunk = int(std::min<qsizetype>(size, INT_MAX));
        if (ssl->RAND_bytes(reinterpret_cast<unsigned char*>(data), chunk) != 1)
            return false;
        data += chunk;
        size -= chunk;
    }
    return true;
}

} // namespace quorvel

/*
 * Fills the buffer through crypto::fillRandom and passes on whether that worked.
 */
#include "QuorvelKit/Platform/Linux/Proc/KernelRandomSource.h"

#include "QuorvelKit/Platform/AeadCrypto.h"

namespace quorvel {

bool KernelRandomSource::fill(char* data, qsizetype size)
{
    return crypto::fillRandom(data, size);
}

} // namespace quorvel

#pragma once

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace quorvel {

// libcrypto (OpenSSL 3), opened on the first call that needs it rather than
// linked. Only a few tools use it: the shredder's random passes, the pairing
// code's scrypt and the update feed's signature. Linked, it would cost the
// tray at rest about 1.5 MB resident (its relocated tables) for nothing, and
// its first use about 2.5 MB more: the sealing of the sync folder, which runs
// at every start, and the duplicate finder's digests use libgcrypt
// (AeadCrypto.h).
//
// Opening it first keeps OpenSSL's state until the process ends
// (OPENSSL_INIT_NO_ATEXIT), instead of OpenSSL freeing it from a handler of
// exit(): Qt's threads are detached, and their thread-local state (each
// thread's random generator) is released only as the system thread goes,
// which can be while the main thread is already in exit(); OpenSSL's handler
// would free the shared state under such a thread. Whatever uses Qt's TLS
// (which loads OpenSSL itself) calls get() before, so that this holds for it
// too. Opened once and never closed.
//
// Each entry point keeps OpenSSL's name: openssl().RAND_bytes() calls RAND_bytes.
#define QUORVEL_OPENSSL_CALLS(X)                                                                                     \
    X(EVP_DigestVerify)                                                                                              \
    X(EVP_DigestVerifyInit)                                                                                          \
    X(EVP_MD_CTX_free)                                                                                               \
    X(EVP_MD_CTX_new)                                                                                                \
    X(EVP_PBE_scrypt)                                                                                                \
    X(EVP_PKEY_free)                                                                                                 \
    X(EVP_PKEY_new_raw_public_key)                                                                                   \
    X(OPENSSL_init_crypto)                                                                                           \
    X(RAND_bytes)

struct OpenSslLibrary {
#define QUORVEL_OPENSSL_ENTRY(name) decltype(&::name) name = nullptr;
    QUORVEL_OPENSSL_CALLS(QUORVEL_OPENSSL_ENTRY)
#undef QUORVEL_OPENSSL_ENTRY

    // The library, opened and started on the first call; null when it is not
    // installed, lacks an entry point or cannot start. Any thread.
    static const OpenSslLibrary* get();
};

// The library, for calls on what it gave (a digest context, a key): get()
// answered before they were made.
inline const OpenSslLibrary& openssl()
{
    return *OpenSslLibrary::get();
}

} // namespace quorvel

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace quorvel::crypto {

// The symmetric primitives the kit seals with, over OpenSSL 3. Every primitive
// is stateless, safe on any thread, and reports failure as an absent result.

constexpr int chaChaKeyBytes = 32;
constexpr int chaChaNonceBytes = 12;
constexpr int chaChaTagBytes = 16;

// HKDF with SHA-256 (extract and expand), `length` bytes of output.
std::optional<QByteArray> hkdfSha256(QByteArrayView inputKey, QByteArrayView salt, QByteArrayView info, int length);

// scrypt (RFC 7914) of `password` and `salt` with the cost `n` (a power of
// two), block size `r` and parallelism `p`: `length` bytes. Memory-hard: it
// needs about 128 * r * n bytes, which OpenSSL is allowed here. Absent when the
// parameters are out of range or OpenSSL fails.
std::optional<QByteArray> scrypt(QByteArrayView password, QByteArrayView salt, quint64 n, quint32 r, quint32 p,
                                 int length);

// ChaCha20-Poly1305: the ciphertext followed by the 16-byte tag. Absent when
// the key or nonce has the wrong length or OpenSSL fails.
std::optional<QByteArray> chaChaPolySeal(QByteArrayView key, QByteArrayView nonce, QByteArrayView plaintext,
                                         QByteArrayView associatedData);
// The plaintext of `ciphertextAndTag`; absent when it does not authenticate
// under this key, nonce and associated data, or is shorter than the tag.
std::optional<QByteArray> chaChaPolyOpen(QByteArrayView key, QByteArrayView nonce, QByteArrayView ciphertextAndTag,
                                         QByteArrayView associatedData);

// `count` bytes from the kernel's generator (getrandom); absent when it cannot
// supply them.
std::optional<QByteArray> randomBytes(int count);

// Equal lengths and equal bytes, compared in time that does not depend on
// where the two differ (only the length may show).
bool constantTimeEqual(QByteArrayView a, QByteArrayView b);

// Keeps OpenSSL's state until the process ends, instead of OpenSSL freeing it
// from a handler of exit(). Threads the program ends (its queues and Qt's
// pool) finish after their owners have waited for them: Qt's threads are
// detached, and their thread-local state (each thread's random generator) is
// released only as the system thread goes, which can be while the main thread
// is already in exit(). OpenSSL's handler would free the shared state under
// such a thread and drop the thread's own for good. Called first in main,
// before anything else uses OpenSSL; false when OpenSSL could not start.
bool keepStateUntilProcessEnd();

} // namespace quorvel::crypto

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

struct gcry_md_handle;

namespace quorvel::crypto {

// The symmetric primitives the kit seals with. Every primitive is stateless,
// safe on any thread, and reports failure as an absent result. HKDF and
// ChaCha20-Poly1305 run in libgcrypt, which the system's own libraries map
// anyway: the sync folder is sealed and read at every start, and OpenSSL
// would cost the tray at rest some 4 MB for it (OpenSslLibrary.h). scrypt,
// needed only for a pairing code, runs in OpenSSL.

constexpr int chaChaKeyBytes = 32;
constexpr int chaChaNonceBytes = 12;
constexpr int chaChaTagBytes = 16;

// HKDF with SHA-256 (extract and expand), `length` bytes of output.
std::optional<QByteArray> hkdfSha256(QByteArrayView inputKey, QByteArrayView salt, QByteArrayView info, int length);

// scrypt (RFC 7914) of `password` and `salt` with the cost `n` (a power of
// two), block size `r` and parallelism `p`: `length` bytes. Memory-hard: it
// needs about 128 * r * n bytes, which OpenSSL is allowed here. Absent when the
// parameters are out of range or OpenSSL is missing or fails.
std::optional<QByteArray> scrypt(QByteArrayView password, QByteArrayView salt, quint64 n, quint32 r, quint32 p,
                                 int length);

// ChaCha20-Poly1305: the ciphertext followed by the 16-byte tag. Absent when
// the key or nonce has the wrong length or the cipher fails.
std::optional<QByteArray> chaChaPolySeal(QByteArrayView key, QByteArrayView nonce, QByteArrayView plaintext,
                                         QByteArrayView associatedData);
// The plaintext of `ciphertextAndTag`; absent when it does not authenticate
// under this key, nonce and associated data, or is shorter than the tag.
std::optional<QByteArray> chaChaPolyOpen(QByteArrayView key, QByteArrayView nonce, QByteArrayView ciphertextAndTag,
                                         QByteArrayView associatedData);

// SHA-256 of bytes taken in piece by piece (libgcrypt's, as quick as
// OpenSSL's and already mapped). Invalid when the library could not make one;
// every call on an invalid digest fails. One thread at a time.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(Sha256&& other) noexcept;
    Sha256& operator=(Sha256&& other) noexcept;
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    bool isValid() const { return m_handle != nullptr; }
    // Another digest that has taken in the same bytes so far.
    Sha256 copy() const;
    bool add(const char* bytes, qint64 size);
    // The 32 bytes of the digest (again on a second call); add() and copy()
    // fail after it.
    std::optional<QByteArray> result();

private:
    explicit Sha256(gcry_md_handle* handle) : m_handle(handle) {}
    gcry_md_handle* m_handle = nullptr;
    bool m_finished = false;
};

// `count` bytes from the kernel's generator (getrandom); absent when it cannot
// supply them.
std::optional<QByteArray> randomBytes(int count);
// The same into `size` bytes at `data`; false when the kernel cannot supply them.
bool fillRandom(char* data, qsizetype size);

// Equal lengths and equal bytes, compared in time that does not depend on
// where the two differ (only the length may show).
bool constantTimeEqual(QByteArrayView a, QByteArrayView b);

} // namespace quorvel::crypto

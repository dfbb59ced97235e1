/*
 * Derives keys, seals and opens messages, hashes byte streams and draws random bytes. The
 * libgcrypt paths go through gcryptReady() before they open a handle, and hmacSha256() leaves that
 * step to its caller. Sealing and opening share chaChaPolyWith(), which hands back a handle that
 * has already taken key, nonce and associated data, so only the text and the tag remain. Arguments
 * are checked before the libraries see them, and a failed step gives an absent result, never a
 * partial one.
 */
#include "QuorvelKit/Platform/AeadCrypto.h"

#include "QuorvelKit/Foundation/OpenSslLibrary.h"

#include <gcrypt.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include <string.h>
#include <sys/random.h>

namespace quorvel::crypto {
namespace {

// Both the HMAC output length and the digest length. It bounds HKDF at 255 * 32 = 8160 bytes,
// because the block counter is a single byte.
constexpr int sha256Bytes = 32;
// HKDF's expand step makes at most 255 blocks.
constexpr int hkdfLargestOutput = 255 * sha256Bytes;

// Lets a unique_ptr own the handle, so each early return closes it. unique_ptr skips the deleter
// for a null pointer. The handle type is itself a pointer, hence remove_pointer_t in the alias.
struct CloseMac {
    void operator()(gcry_mac_hd_t mac) const { gcry_mac_close(mac); }
};
using MacHandle = std::unique_ptr<std::remove_pointer_t<gcry_mac_hd_t>, CloseMac>;

struct CloseCipher {
    void operator()(gcry_cipher_hd_t cipher) const { gcry_cipher_close(cipher); }
};
using CipherHandle = std::unique_ptr<std::remove_pointer_t<gcry_cipher_hd_t>, CloseCipher>;

// libgcrypt and OpenSSL take unsigned bytes where Qt's views hold char; this only changes the
// pointer type, so the view's bytes must outlive the call.
const unsigned char* aeadBytes(QByteArrayView b)
{
    return reinterpret_cast<const unsigned char*>(b.data());
}

// Also refuses negative sizes, so the later casts to size_t cannot turn one into a huge length.
bool aeadFitsInt(qsizetype size)
{
    return size >= 0 && size <= std::numeric_limits<int>::max();
}

// libgcrypt, started once for the process: no secure memory pool (the keys
// live in ordinary memory, as they do in the callers' byte arrays), random
// bytes come from getrandom.
bool gcryptReady()
{
    // A function-local static is initialized once even when several threads arrive together; the
    // others wait for the result. A failure is remembered too, so it is not tried again.
    static const bool ready = [] {
        // This call must come before other libgcrypt use, as it also sets the library up. It
        // returns null when the library loaded is older than the header compiled against.
        if (!gcry_check_version(GCRYPT_VERSION))
            return false;
        // Another library in the process may have finished the initialization already; its
        // settings are then left as they are.
        if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
        return true;
    }();
    return ready;
}

// HMAC-SHA256 of the pieces of `message`, one after another, under `key`.
std::optional<QByteArray> hmacSha256(QByteArrayView key, std::initializer_list<QByteArrayView> message)
{
    // gcryptReady() must have succeeded before this is called; hkdfSha256() sees to it.
    gcry_mac_hd_t opened = nullptr;
    if (gcry_mac_open(&opened, GCRY_MAC_HMAC_SHA256, 0, nullptr) != 0)
        return std::nullopt;
    MacHandle mac(opened);
    if (gcry_mac_setkey(mac.get(), key.data(), static_cast<size_t>(key.size())) != 0)
        return std::nullopt;
    for (QByteArrayView piece : message) {
        if (!piece.isEmpty() && gcry_mac_write(mac.get(), piece.data(), static_cast<size_t>(piece.size())) != 0)
            return std::nullopt;
    }
    QByteArray out(sha256Bytes, Qt::Uninitialized);
    // In and out: the room in the buffer going in, the bytes written coming out. Anything but 32
    // is a failure.
    size_t length = static_cast<size_t>(out.size());
    if (gcry_mac_read(mac.get(), out.data(), &length) != 0 || length != static_cast<size_t>(sha256Bytes))
        return std::nullopt;
    return out;
}

// A ChaCha20-Poly1305 handle keyed, with its nonce and associated data in.
CipherHandle chaChaPolyWith(QByteArrayView key, QByteArrayView nonce, QByteArrayView associatedData)
{
    gcry_cipher_hd_t opened = nullptr;
    if (!gcryptReady() || gcry_cipher_open(&opened, GCRY_CIPHER_CHACHA20, GCRY_CIPHER_MODE_POLY1305, 0) != 0)
        return nullptr;
    CipherHandle cipher(opened);
    // The order matters: the nonce needs the key in place, and the associated data has to be in
    // before any text is processed. Empty associated data is skipped.
    if (gcry_cipher_setkey(cipher.get(), key.data(), static_cast<size_t>(key.size())) != 0
        || gcry_cipher_setiv(cipher.get(), nonce.data(), static_cast<size_t>(nonce.size())) != 0
        || (!associatedData.isEmpty()
            && gcry_cipher_authenticate(cipher.get(), associatedData.data(), static_cast<size_t>(associatedData.size()))
                != 0))
        return nullptr;
    return cipher;
}

} // namespace

std::optional<QByteArray> hkdfSha256(QByteArrayView inputKey, QByteArrayView salt, QByteArrayView info, int length)
{
    // RFC 5869: extract a pseudorandom key under the salt (a block of zeros
    // when there is none), then expand it block by block.
    if (length <= 0 || length > hkdfLargestOutput || !gcryptReady())
        return std::nullopt;
    const QByteArray zeros(sha256Bytes, '\0');
    std::optional<QByteArray> pseudorandomKey = hmacSha256(salt.isEmpty() ? QByteArrayView(zeros) : salt, {inputKey});
    if (!pseudorandomKey)
        return std::nullopt;
    QByteArray out;
    out.reserve(length);
    QByteArray block;
    // The first round has an empty `block`, so it hashes only `info` and the byte 1; later rounds
    // chain the block before. For length 40, round 1 adds 32 bytes and round 2 the remaining 8. At
    // the largest length the loop ends after counter 255, before a wrapped counter could be used.
    for (unsigned char counter = 1; out.size() < length; ++counter) {
        const char counterByte = static_cast<char>(counter);
        const std::optional<QByteArray> next =
            hmacSha256(*pseudorandomKey, {block, info, QByteArrayView(&counterByte, 1)});
        if (!next)
            return std::nullopt;
        block = *next;
        out.append(block.first(std::min<qsizetype>(block.size(), length - out.size())));
    }
    // explicit_bzero, since a plain memset of memory about to be freed may be optimized away.
    explicit_bzero(pseudorandomKey->data(), static_cast<size_t>(pseudorandomKey->size()));
    explicit_bzero(block.data(), static_cast<size_t>(block.size()));
    return out;
}

std::optional<QByteArray> scrypt(QByteArrayView password, QByteArrayView salt, quint64 n, quint32 r, quint32 p,
                                 int length)
{
    // OpenSSL's own ceiling (32 MiB) is below what r = 8, n = 2^15 takes; the
    // allowance is what these parameters need, plus room for its bookkeeping.
    constexpr quint64 largestMemoryBytes = quint64(1) << 30;
    // A power of two has a single bit set, so n & (n - 1) is 0: 32768 & 32767 gives 0, but 6 & 5
    // gives 4 and is refused. The ceiling is divided by 128 instead of multiplying the left side.
    if (length <= 0 || n < 2 || (n & (n - 1)) != 0 || r == 0 || p == 0 || quint64(r) * n > largestMemoryBytes / 128)
        return std::nullopt;
    const OpenSslLibrary* ssl = OpenSslLibrary::get();
    if (!ssl)
        return std::nullopt;
    // For r = 8, n = 32768, p = 1 this is 1024 * 32771 + 1048576 = 34606080 bytes, a little above
    // 32 MiB (33554432).
    const quint64 memory = 128 * quint64(r) * (n + p + 2) + (quint64(1) << 20);
    QByteArray out(length, Qt::Uninitialized);
    if (ssl->EVP_PBE_scrypt(password.data(), static_cast<size_t>(password.size()), aeadBytes(salt),
                            static_cast<size_t>(salt.size()), n, r, p, memory,
                            reinterpret_cast<unsigned char*>(out.data()), static_cast<size_t>(length))
        != 1)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> chaChaPolySeal(QByteArrayView key, QByteArrayView nonce, QByteArrayView plaintext,
                                         QByteArrayView associatedData)
{
    // The tag is counted in, because the output is that much longer than the text.
    if (key.size() != chaChaKeyBytes || nonce.size() != chaChaNonceBytes || !aeadFitsInt(plaintext.size() + chaChaTagBytes)
        || !aeadFitsInt(associatedData.size()))
        return std::nullopt;
    const CipherHandle cipher = chaChaPolyWith(key, nonce, associatedData);
    if (!cipher)
        return std::nullopt;
    QByteArray out(plaintext.size() + chaChaTagBytes, Qt::Uninitialized);
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    // The whole text goes in one call, marked as the last.
    bool ok = plaintext.isEmpty()
        || (gcry_cipher_final(cipher.get()) == 0
            && gcry_cipher_encrypt(cipher.get(), outBytes, static_cast<size_t>(plaintext.size()), aeadBytes(plaintext),
                                   static_cast<size_t>(plaintext.size()))
                == 0);
    // The tag goes right behind the text; for an empty plaintext it is the whole 16-byte output.
    ok = ok && gcry_cipher_gettag(cipher.get(), outBytes + plaintext.size(), chaChaTagBytes) == 0;
    if (!ok)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> chaChaPolyOpen(QByteArrayView key, QByteArrayView nonce, QByteArrayView ciphertextAndTag,
                                         QByteArrayView associatedData)
{
    if (key.size() != chaChaKeyBytes || nonce.size() != chaChaNonceBytes || ciphertextAndTag.size() < chaChaTagBytes
        || !aeadFitsInt(ciphertextAndTag.size()) || !aeadFitsInt(associatedData.size()))
        return std::nullopt;
    // Not negative, as shorter input was refused above. An input of 20 bytes is 4 of text and a
    // tag at offset 4; one of exactly 16 is an empty text whose tag is still checked.
    const qsizetype plainLength = ciphertextAndTag.size() - chaChaTagBytes;
    const CipherHandle cipher = chaChaPolyWith(key, nonce, associatedData);
    if (!cipher)
        return std::nullopt;
    QByteArray out(plainLength, Qt::Uninitialized);
    bool ok = plainLength == 0
        || (gcry_cipher_final(cipher.get()) == 0
            && gcry_cipher_decrypt(cipher.get(), out.data(), static_cast<size_t>(plainLength), ciphertextAndTag.data(),
                                   static_cast<size_t>(plainLength))
                == 0);
    // A tag that does not match is the rejection; the text decrypted so far is
    // dropped with it.
    ok = ok && gcry_cipher_checktag(cipher.get(), ciphertextAndTag.data() + plainLength, chaChaTagBytes) == 0;
    // Decryption ran before the tag was known to match, so the buffer may hold unauthenticated
    // text; it is wiped and not handed out.
    if (!ok) {
        explicit_bzero(out.data(), static_cast<size_t>(out.size()));
        return std::nullopt;
    }
    return out;
}

Sha256::Sha256()
{
    // When the library is not ready, m_handle keeps its null default and the digest is invalid.
    if (gcryptReady() && gcry_md_open(&m_handle, GCRY_MD_SHA256, 0) != 0)
        m_handle = nullptr;
}

Sha256::~Sha256()
{
    if (m_handle)
        gcry_md_close(m_handle);
}

// The source is left without a handle, so it turns invalid and its destructor closes nothing.
Sha256::Sha256(Sha256&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_finished(other.m_finished)
{
}

Sha256& Sha256::operator=(Sha256&& other) noexcept
{
    // Without this test a self-move would close the handle and then keep the closed pointer.
    if (this != &other) {
        if (m_handle)
            gcry_md_close(m_handle);
        m_handle = std::exchange(other.m_handle, nullptr);
        m_finished = other.m_finished;
    }
    return *this;
}

// The copy has its own handle, so both can go on separately. A finished digest gives an invalid
// copy.
Sha256 Sha256::copy() const
{
    gcry_md_hd_t copied = nullptr;
    if (!m_handle || m_finished || gcry_md_copy(&copied, m_handle) != 0)
        return Sha256(nullptr);
    return Sha256(copied);
}

bool Sha256::add(const char* bytes, qint64 size)
{
    if (!m_handle || m_finished || size < 0)
        return false;
    gcry_md_write(m_handle, bytes, static_cast<size_t>(size));
    return true;
}

std::optional<QByteArray> Sha256::result()
{
    if (!m_handle)
        return std::nullopt;
    // Set before reading, because gcry_md_read finalizes the handle and no more bytes may follow.
    m_finished = true;
    const unsigned char* digest = gcry_md_read(m_handle, GCRY_MD_SHA256);
    if (!digest)
        return std::nullopt;
    // The digest memory belongs to the handle, so the bytes are copied out.
    return QByteArray(reinterpret_cast<const char*>(digest), sha256Bytes);
}

bool fillRandom(char* data, qsizetype size)
{
    // Straight from the kernel: OpenSSL's own generator would load libcrypto
    // and build its generators (some hundred kB kept for the process) for a
    // few bytes of a key or a nonce.
    while (size > 0) {
        // May deliver fewer bytes than asked, so the loop moves on by what came. A signal means
        // another try; zero bytes count as failure, which keeps the loop from spinning.
        const ssize_t got = ::getrandom(data, static_cast<size_t>(size), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= got;
    }
    return true;
}

std::optional<QByteArray> randomBytes(int count)
{
    if (count < 0)
        return std::nullopt;
    QByteArray out(count, Qt::Uninitialized);
    if (!fillRandom(out.data(), out.size()))
        return std::nullopt;
    return out;
}

bool constantTimeEqual(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    // Every byte is read, whatever came before; the compiler cannot end early
    // through a volatile accumulator.
    volatile unsigned char difference = 0;
    // XOR gives 0 only for equal bytes, and OR never clears a bit: 0x41 against 0x43 leaves 0x02
    // set to the end. Two empty views are equal.
    for (qsizetype i = 0; i < a.size(); ++i)
        difference = difference | static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace quorvel::crypto

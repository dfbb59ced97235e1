#include "QuorvelKit/Platform/AeadCrypto.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <cerrno>
#include <limits>
#include <memory>

#include <sys/random.h>

namespace quorvel::crypto {
namespace {

using AeadCipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using AeadKdfContext = std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)>;
using AeadKdf = std::unique_ptr<EVP_KDF, decltype(&EVP_KDF_free)>;

const unsigned char* aeadBytes(QByteArrayView b)
{
    return reinterpret_cast<const unsigned char*>(b.data());
}

bool aeadFitsInt(qsizetype size)
{
    return size >= 0 && size <= std::numeric_limits<int>::max();
}

} // namespace

std::optional<QByteArray> hkdfSha256(QByteArrayView inputKey, QByteArrayView salt, QByteArrayView info, int length)
{
    if (length <= 0)
        return std::nullopt;
    AeadKdf kdf(EVP_KDF_fetch(nullptr, "HKDF", nullptr), &EVP_KDF_free);
    if (!kdf)
        return std::nullopt;
    AeadKdfContext context(EVP_KDF_CTX_new(kdf.get()), &EVP_KDF_CTX_free);
    if (!context)
        return std::nullopt;
    // OSSL_PARAM takes non-const pointers; OpenSSL only reads through them.
    QByteArray keyCopy = inputKey.toByteArray();
    QByteArray saltCopy = salt.toByteArray();
    QByteArray infoCopy = info.toByteArray();
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, keyCopy.data(), static_cast<size_t>(keyCopy.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, saltCopy.data(), static_cast<size_t>(saltCopy.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, infoCopy.data(), static_cast<size_t>(infoCopy.size())),
        OSSL_PARAM_construct_end(),
    };
    QByteArray out(length, Qt::Uninitialized);
    if (EVP_KDF_derive(context.get(), reinterpret_cast<unsigned char*>(out.data()), static_cast<size_t>(length), params) != 1)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> scrypt(QByteArrayView password, QByteArrayView salt, quint64 n, quint32 r, quint32 p,
                                 int length)
{
    // OpenSSL's own ceiling (32 MiB) is below what r = 8, n = 2^15 takes; the
    // allowance is what these parameters need, plus room for its bookkeeping.
    constexpr quint64 largestMemoryBytes = quint64(1) << 30;
    if (length <= 0 || n < 2 || (n & (n - 1)) != 0 || r == 0 || p == 0 || quint64(r) * n > largestMemoryBytes / 128)
        return std::nullopt;
    const quint64 memory = 128 * quint64(r) * (n + p + 2) + (quint64(1) << 20);
    QByteArray out(length, Qt::Uninitialized);
    if (EVP_PBE_scrypt(password.data(), static_cast<size_t>(password.size()), aeadBytes(salt),
                       static_cast<size_t>(salt.size()), n, r, p, memory, reinterpret_cast<unsigned char*>(out.data()),
                       static_cast<size_t>(length))
        != 1)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> chaChaPolySeal(QByteArrayView key, QByteArrayView nonce, QByteArrayView plaintext,
                                         QByteArrayView associatedData)
{
    if (key.size() != chaChaKeyBytes || nonce.size() != chaChaNonceBytes || !aeadFitsInt(plaintext.size() + chaChaTagBytes)
        || !aeadFitsInt(associatedData.size()))
        return std::nullopt;
    AeadCipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        return std::nullopt;
    QByteArray out(plaintext.size() + chaChaTagBytes, Qt::Uninitialized);
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int length = 0;
    int written = 0;
    bool ok = EVP_EncryptInit_ex(context.get(), EVP_chacha20_poly1305(), nullptr, aeadBytes(key), aeadBytes(nonce)) == 1;
    // Associated data goes in through an update without output.
    ok = ok && (associatedData.isEmpty()
                || EVP_EncryptUpdate(context.get(), nullptr, &length, aeadBytes(associatedData),
                                     static_cast<int>(associatedData.size())) == 1);
    ok = ok && (plaintext.isEmpty()
                || EVP_EncryptUpdate(context.get(), outBytes, &written, aeadBytes(plaintext),
                                     static_cast<int>(plaintext.size())) == 1);
    ok = ok && EVP_EncryptFinal_ex(context.get(), outBytes + written, &length) == 1;
    ok = ok && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, chaChaTagBytes, outBytes + plaintext.size()) == 1;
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
    const qsizetype plainLength = ciphertextAndTag.size() - chaChaTagBytes;
    AeadCipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        return std::nullopt;
    QByteArray out(plainLength, Qt::Uninitialized);
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    QByteArray tag = ciphertextAndTag.last(chaChaTagBytes).toByteArray();
    int length = 0;
    int written = 0;
    bool ok = EVP_DecryptInit_ex(context.get(), EVP_chacha20_poly1305(), nullptr, aeadBytes(key), aeadBytes(nonce)) == 1;
    ok = ok && (associatedData.isEmpty()
                || EVP_DecryptUpdate(context.get(), nullptr, &length, aeadBytes(associatedData),
                                     static_cast<int>(associatedData.size())) == 1);
    ok = ok && (plainLength == 0
                || EVP_DecryptUpdate(context.get(), outBytes, &written, aeadBytes(ciphertextAndTag),
                                     static_cast<int>(plainLength)) == 1);
    // The tag is set before the final step, whose failure is the rejection.
    ok = ok && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, chaChaTagBytes, tag.data()) == 1;
    ok = ok && EVP_DecryptFinal_ex(context.get(), outBytes + written, &length) == 1;
    if (!ok)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> randomBytes(int count)
{
    if (count < 0)
        return std::nullopt;
    // Straight from the kernel: OpenSSL's own generator would load its
    // provider and build its generators (some hundred kB kept for the process)
    // for a few bytes of a key or a nonce.
    QByteArray out(count, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < count) {
        const ssize_t got = ::getrandom(out.data() + filled, static_cast<size_t>(count - filled), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        filled += got;
    }
    return out;
}

bool constantTimeEqual(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    if (a.isEmpty())
        return true;
    return CRYPTO_memcmp(a.data(), b.data(), static_cast<size_t>(a.size())) == 0;
}

bool keepStateUntilProcessEnd()
{
    // Holds only as the first initialisation of the process.
    return OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
}

} // namespace quorvel::crypto

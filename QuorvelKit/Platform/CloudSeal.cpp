#include "QuorvelKit/Platform/CloudSeal.h"

#include "QuorvelKit/Foundation/Error.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <memory>

namespace quorvel {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using KdfContext = std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)>;
using Kdf = std::unique_ptr<EVP_KDF, decltype(&EVP_KDF_free)>;

constexpr char hkdfSalt[] = "quorvel-cloud-v1";

QByteArray hkdf(const QByteArray& key, const QByteArray& info, int length)
{
    Kdf kdf(EVP_KDF_fetch(nullptr, "HKDF", nullptr), &EVP_KDF_free);
    if (!kdf)
        throw Error(QStringLiteral("HKDF is not available in this OpenSSL build."));
    KdfContext context(EVP_KDF_CTX_new(kdf.get()), &EVP_KDF_CTX_free);
    if (!context)
        throw Error(QStringLiteral("HKDF context could not be created."));
    char digest[] = "SHA256";
    QByteArray salt(hkdfSalt);
    QByteArray keyCopy = key;
    QByteArray infoCopy = info;
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, keyCopy.data(), static_cast<size_t>(keyCopy.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, salt.data(), static_cast<size_t>(salt.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, infoCopy.data(), static_cast<size_t>(infoCopy.size())),
        OSSL_PARAM_construct_end(),
    };
    QByteArray out(length, Qt::Uninitialized);
    if (EVP_KDF_derive(context.get(), reinterpret_cast<unsigned char*>(out.data()), static_cast<size_t>(length), params) != 1)
        throw Error(QStringLiteral("HKDF derivation failed."));
    return out;
}

const unsigned char* bytes(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

} // namespace

CloudSeal::CloudSeal(const QByteArray& accountKey)
{
    if (accountKey.size() != accountKeyBytes)
        throw Error(QStringLiteral("An account key has exactly 32 bytes."));
    m_keyValueKey = hkdf(accountKey, "quorvel.cloud.kv", 32);
    m_recordKey = hkdf(accountKey, "quorvel.cloud.records", 32);
    m_assetKey = hkdf(accountKey, "quorvel.cloud.assets", 32);
    m_fingerprint = QString::fromLatin1(hkdf(accountKey, "quorvel.cloud.fingerprint", 8).toHex());
}

const QByteArray& CloudSeal::subkey(Domain domain) const
{
    switch (domain) {
    case Domain::keyValue:
        return m_keyValueKey;
    case Domain::record:
        return m_recordKey;
    case Domain::asset:
        return m_assetKey;
    }
    return m_keyValueKey;
}

QByteArray CloudSeal::randomBytes(int count)
{
    QByteArray out(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1)
        throw Error(QStringLiteral("The system could not supply random bytes."));
    return out;
}

CloudSeal::Box CloudSeal::seal(Domain domain, const QByteArray& plaintext, const QByteArray& associatedData) const
{
    Box box;
    box.nonce = randomBytes(nonceBytes);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    QByteArray out(plaintext.size() + tagBytes, Qt::Uninitialized);
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    bool ok = context && EVP_EncryptInit_ex(context.get(), EVP_chacha20_poly1305(), nullptr, bytes(subkey(domain)), bytes(box.nonce)) == 1;
    ok = ok && (associatedData.isEmpty()
                || EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(associatedData), static_cast<int>(associatedData.size())) == 1);
    int written = 0;
    ok = ok && (plaintext.isEmpty()
                || EVP_EncryptUpdate(context.get(), outBytes, &written, bytes(plaintext), static_cast<int>(plaintext.size())) == 1);
    ok = ok && EVP_EncryptFinal_ex(context.get(), outBytes + written, &length) == 1;
    ok = ok && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, tagBytes, outBytes + plaintext.size()) == 1;
    if (!ok)
        throw Error(QStringLiteral("Sealing failed."));
    box.ciphertext = out;
    return box;
}

std::optional<QByteArray> CloudSeal::open(Domain domain, const QByteArray& nonce, const QByteArray& ciphertext,
                                          const QByteArray& associatedData) const
{
    if (nonce.size() != nonceBytes || ciphertext.size() < tagBytes)
        return std::nullopt;
    const qsizetype plainLength = ciphertext.size() - tagBytes;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        return std::nullopt;
    QByteArray out(plainLength, Qt::Uninitialized);
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int length = 0;
    int written = 0;
    QByteArray tag = ciphertext.right(tagBytes);
    bool ok = EVP_DecryptInit_ex(context.get(), EVP_chacha20_poly1305(), nullptr, bytes(subkey(domain)), bytes(nonce)) == 1;
    ok = ok && (associatedData.isEmpty()
                || EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(associatedData), static_cast<int>(associatedData.size())) == 1);
    ok = ok && (plainLength == 0
                || EVP_DecryptUpdate(context.get(), outBytes, &written, bytes(ciphertext), static_cast<int>(plainLength)) == 1);
    ok = ok && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, tagBytes, tag.data()) == 1;
    ok = ok && EVP_DecryptFinal_ex(context.get(), outBytes + written, &length) == 1;
    if (!ok)
        return std::nullopt;
    return out;
}

} // namespace quorvel

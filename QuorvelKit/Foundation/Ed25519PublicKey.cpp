/*
 * Wraps an OpenSSL Ed25519 key and checks signatures with it. fromRaw is the only way to build an
 * object and returns one only when OpenSSL has made a key, so verification can rely on both the
 * key and the open library.
 */
#include "QuorvelKit/Foundation/Ed25519PublicKey.h"

#include "QuorvelKit/Foundation/OpenSslLibrary.h"

namespace quorvel {

namespace {

struct FreeKey {
    void operator()(EVP_PKEY* key) const { openssl().EVP_PKEY_free(key); }
};

struct FreeDigestContext {
    void operator()(EVP_MD_CTX* context) const { openssl().EVP_MD_CTX_free(context); }
};

} // namespace

// Defined here so that the header needs no OpenSSL types. The shared pointer frees the key when
// the last copy goes.
struct Ed25519PublicKey::Handle {
    std::unique_ptr<EVP_PKEY, FreeKey> key;
};

Ed25519PublicKey::Ed25519PublicKey(std::shared_ptr<Handle> handle, QByteArray raw)
    : m_handle(std::move(handle)), m_raw(std::move(raw))
{
}

std::optional<Ed25519PublicKey> Ed25519PublicKey::fromRaw(const QByteArray& raw)
{
    const OpenSslLibrary* ssl = OpenSslLibrary::get();
    // The library may be unavailable, so the pointer is tested before any call through it.
    if (raw.size() != rawSize || !ssl)
        return std::nullopt;
    auto handle = std::make_shared<Handle>();
    handle->key.reset(ssl->EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                       reinterpret_cast<const unsigned char*>(raw.constData()),
                                                       static_cast<size_t>(raw.size())));
    if (!handle->key)
        return std::nullopt;
    return Ed25519PublicKey(std::move(handle), raw);
}

bool Ed25519PublicKey::isValidSignature(const QByteArray& signature, const QByteArray& message) const
{
    if (signature.size() != signatureSize)
        return false;
    // A key was made, so the library is open.
    const OpenSslLibrary& ssl = openssl();
    // Each call has its own context, so copies that share a key share no verification state.
    std::unique_ptr<EVP_MD_CTX, FreeDigestContext> context(ssl.EVP_MD_CTX_new());
    // The digest argument is null because Ed25519 hashes the message itself; OpenSSL rejects a
    // separate digest for it.
    if (!context || ssl.EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, m_handle->key.get()) != 1)
        return false;
    // Only 1 means a match. OpenSSL may return a negative value on error, which a plain truth test
    // would accept as valid.
    return ssl.EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                static_cast<size_t>(signature.size()),
                                reinterpret_cast<const unsigned char*>(message.constData()),
                                static_cast<size_t>(message.size()))
        == 1;
}

} // namespace quorvel

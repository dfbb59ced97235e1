#include "QuorvelKit/Foundation/Ed25519PublicKey.h"

#include <openssl/evp.h>

namespace quorvel {

struct Ed25519PublicKey::Handle {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, &EVP_PKEY_free};
};

Ed25519PublicKey::Ed25519PublicKey(std::shared_ptr<Handle> handle, QByteArray raw)
    : m_handle(std::move(handle)), m_raw(std::move(raw))
{
}

std::optional<Ed25519PublicKey> Ed25519PublicKey::fromRaw(const QByteArray& raw)
{
    if (raw.size() != rawSize)
        return std::nullopt;
    auto handle = std::make_shared<Handle>();
    handle->key.reset(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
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
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, m_handle->key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(message.constData()),
                            static_cast<size_t>(message.size()))
        == 1;
}

} // namespace quorvel

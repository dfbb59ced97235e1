#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

namespace quorvel {

// An Ed25519 public key (OpenSSL underneath). Copies share the key.
class Ed25519PublicKey {
public:
    static constexpr int rawSize = 32;
    static constexpr int signatureSize = 64;

    // From the raw 32 bytes; absent for any other length or a key OpenSSL refuses.
    static std::optional<Ed25519PublicKey> fromRaw(const QByteArray& raw);

    // True when `signature` (64 bytes) signs exactly `message` (the raw bytes,
    // not a digest of them) under this key.
    bool isValidSignature(const QByteArray& signature, const QByteArray& message) const;

    QByteArray rawRepresentation() const { return m_raw; }

private:
    struct Handle;
    Ed25519PublicKey(std::shared_ptr<Handle> handle, QByteArray raw);

    std::shared_ptr<Handle> m_handle;
    QByteArray m_raw;
};

} // namespace quorvel

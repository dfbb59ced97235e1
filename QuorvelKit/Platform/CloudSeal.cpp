/*
 * Derives the subkeys from the account key once, in the constructor, and uses them to seal and
 * open boxes. The domain passed to seal() must be passed to open() again, as must the associated
 * data. Failures to derive, draw random bytes or seal throw Error, while a box that does not open
 * is an ordinary absent result.
 */
#include "QuorvelKit/Platform/CloudSeal.h"

#include "QuorvelKit/Foundation/Error.h"

#include "QuorvelKit/Platform/AeadCrypto.h"

namespace quorvel {
namespace {

// Part of the stored format: another salt gives other subkeys, and files sealed before no longer
// open.
constexpr char hkdfSalt[] = "quorvel-cloud-v1";

QByteArray hkdf(const QByteArray& key, const QByteArray& info, int length)
{
    auto out = crypto::hkdfSha256(key, QByteArrayView(hkdfSalt), info, length);
    if (!out)
        throw Error(QStringLiteral("HKDF derivation failed."));
    return *out;
}

} // namespace

CloudSeal::CloudSeal(const QByteArray& accountKey)
{
    if (accountKey.size() != accountKeyBytes)
        throw Error(QStringLiteral("An account key has exactly 32 bytes."));
    // The info strings alone keep these subkeys apart, so each must stay unique and unchanged.
    m_keyValueKey = hkdf(accountKey, "quorvel.cloud.kv", 32);
    m_recordKey = hkdf(accountKey, "quorvel.cloud.records", 32);
    m_assetKey = hkdf(accountKey, "quorvel.cloud.assets", 32);
    m_joinMarkerKey = hkdf(accountKey, "quorvel.cloud.join-markers", 32);
    // 8 bytes written as hex make the 16 digits of the fingerprint.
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
    case Domain::joinMarker:
        return m_joinMarkerKey;
    }
    return m_keyValueKey;
}

QByteArray CloudSeal::randomBytes(int count)
{
    auto out = crypto::randomBytes(count);
    if (!out)
        throw Error(QStringLiteral("The system could not supply random bytes."));
    return *out;
}

CloudSeal::Box CloudSeal::seal(Domain domain, const QByteArray& plaintext, const QByteArray& associatedData) const
{
    Box box;
    // Drawn anew for each box, because ChaCha20-Poly1305 must not use a nonce twice under one key.
    box.nonce = randomBytes(nonceBytes);
    auto sealed = crypto::chaChaPolySeal(subkey(domain), box.nonce, plaintext, associatedData);
    if (!sealed)
        throw Error(QStringLiteral("Sealing failed."));
    box.ciphertext = *sealed;
    return box;
}

std::optional<QByteArray> CloudSeal::open(Domain domain, const QByteArray& nonce, const QByteArray& ciphertext,
                                          const QByteArray& associatedData) const
{
    // An empty plaintext still carries its tag, so 16 bytes is the shortest ciphertext that can be
    // genuine.
    if (nonce.size() != nonceBytes || ciphertext.size() < tagBytes)
        return std::nullopt;
    return crypto::chaChaPolyOpen(subkey(domain), nonce, ciphertext, associatedData);
}

} // namespace quorvel

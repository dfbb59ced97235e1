#pragma once

#include "QuorvelKit/Sync/LANRemoteResponse.h"
#include "QuorvelKit/Sync/RemoteCommandEnvelope.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

// Sealing and opening of the LAN remote channel's lines. Both ends hold the
// pairing token (at least 32 UTF-8 bytes; a shorter one yields no key).
//
// Keys: HKDF-SHA256 over the token's UTF-8 bytes, 32 bytes out, with
//   salt                  "quorvel-lan-remote"           (18 bytes, both directions)
//   info, request key     "quorvel-lan-v2-request-key"   (26 bytes)
//   info, response key    "quorvel-lan-v2-response-key"  (27 bytes)
// Box: ChaCha20-Poly1305 in combined form (12-byte random nonce, ciphertext,
// 16-byte tag) with associated data that is never sent:
//   request               "quorvel-lan-v2-request"       (22 bytes)
//   response              "quorvel-lan-v2-response:"     (24 bytes) followed by the
//                         request's commandID as 36 upper-case characters (60 bytes in all)
// The plaintext is the compact JSON of the RemoteCommandEnvelope (request) or
// of the LANRemoteResponse (response); the box travels in a LANSealedFrame
// with v = 2 on one line. Keys are derived anew for every message.
//
// Every failure (short token, undecodable line, other version, box shorter
// than 28 bytes, failed authentication, undecodable payload) is an absent result.
class LANRemoteCrypto {
public:
    LANRemoteCrypto() = delete;

    static constexpr int protocolVersion = 2;
    static constexpr int minimumTokenBytes = 32;
    static constexpr int nonceBytes = 12;
    static constexpr int tagBytes = 16;

    static constexpr char keySalt[] = "quorvel-lan-remote";
    static constexpr char requestKeyInfo[] = "quorvel-lan-v2-request-key";
    static constexpr char responseKeyInfo[] = "quorvel-lan-v2-response-key";
    static constexpr char requestAssociatedLabel[] = "quorvel-lan-v2-request";
    static constexpr char responseAssociatedLabel[] = "quorvel-lan-v2-response:";

    enum class Direction { request, response };

    static std::optional<QByteArray> deriveKey(const QString& token, Direction direction);
    // For a response, the label followed by the identifier's upper-case text.
    static QByteArray associatedData(Direction direction, const QUuid& commandID = {});

    static std::optional<QByteArray> sealRequest(const RemoteCommandEnvelope& envelope, const QString& token);
    static std::optional<RemoteCommandEnvelope> openRequest(QByteArrayView line, const QString& token);
    static std::optional<QByteArray> sealResponse(const LANRemoteResponse& response, const QUuid& commandID,
                                                  const QString& token);
    static std::optional<LANRemoteResponse> openResponse(QByteArrayView line, const QUuid& commandID,
                                                         const QString& token);

    // The same with the nonce given, for fixed frames; a nonce of another
    // length than 12 bytes gives nothing. Never reuse a nonce under one token.
    static std::optional<QByteArray> sealRequest(const RemoteCommandEnvelope& envelope, const QString& token,
                                                 QByteArrayView nonce);
    static std::optional<QByteArray> sealResponse(const LANRemoteResponse& response, const QUuid& commandID,
                                                  const QString& token, QByteArrayView nonce);

    // The plaintext of a line's box, before it is read as a payload.
    static std::optional<QByteArray> openBox(QByteArrayView line, const QString& token, Direction direction,
                                             const QUuid& commandID = {});

private:
    static std::optional<QByteArray> sealPayload(const QJsonValue& payload, const QString& token, Direction direction,
                                                 const QUuid& commandID, std::optional<QByteArrayView> nonce);
};

static_assert(sizeof LANRemoteCrypto::keySalt - 1 == 18);
static_assert(sizeof LANRemoteCrypto::requestKeyInfo - 1 == 26);
static_assert(sizeof LANRemoteCrypto::responseKeyInfo - 1 == 27);
static_assert(sizeof LANRemoteCrypto::requestAssociatedLabel - 1 == 22);
static_assert(sizeof LANRemoteCrypto::responseAssociatedLabel - 1 == 24);

} // namespace quorvel

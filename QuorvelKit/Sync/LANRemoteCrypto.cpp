/*
 * Turns remote commands and their answers into encrypted single-line frames and back. Sealing runs
 * through sealPayload, which encodes the JSON, encrypts it and frames it. Opening runs through
 * openBox, which undoes framing and encryption, then decodeLanPayload, which rebuilds the typed
 * value. Both paths share deriveKey and associatedData, so direction and, for a response, the
 * command identifier must agree on both sides or authentication fails. No state is kept between
 * calls.
 */
#include "QuorvelKit/Sync/LANRemoteCrypto.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/AeadCrypto.h"
#include "QuorvelKit/Sync/LANRemoteFraming.h"
#include "QuorvelKit/Sync/LANSealedFrame.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace quorvel {
namespace {

// A top-level array is refused although it parses, because T::fromJson is given an object here. An
// Error it throws becomes an absent result; other exception types would still reach the caller.
template <typename T>
std::optional<T> decodeLanPayload(const QByteArray& plaintext)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(plaintext, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    try {
        return T::fromJson(document.object());
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<QByteArray> LANRemoteCrypto::deriveKey(const QString& token, Direction direction)
{
    const QByteArray material = token.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 16 two-byte characters make 32 and pass, while
    // 31 ASCII characters fail.
    if (material.size() < minimumTokenBytes)
        return std::nullopt;
    const QByteArrayView info = direction == Direction::request ? QByteArrayView(requestKeyInfo)
                                                                : QByteArrayView(responseKeyInfo);
    return crypto::hkdfSha256(material, QByteArrayView(keySalt), info, crypto::chaChaKeyBytes);
}

QByteArray LANRemoteCrypto::associatedData(Direction direction, const QUuid& commandID)
{
    // The identifier is left out for a request because the receiver learns it only from the
    // decrypted envelope. A response can include it, since by then both ends know it.
    if (direction == Direction::request)
        return QByteArray(requestAssociatedLabel);
    return QByteArray(responseAssociatedLabel) + json::uuidString(commandID).toUtf8();
}

std::optional<QByteArray> LANRemoteCrypto::sealPayload(const QJsonValue& payload, const QString& token,
                                                       Direction direction, const QUuid& commandID,
                                                       std::optional<QByteArrayView> nonce)
{
    const std::optional<QByteArray> key = deriveKey(token, direction);
    if (!key)
        return std::nullopt;
    const std::optional<QByteArray> plaintext = wire::encodeRecord(payload);
    if (!plaintext)
        return std::nullopt;
    // Declared outside the branch because `nonce` becomes a view into it and is still read when
    // the frame is built below.
    std::optional<QByteArray> freshNonce;
    if (!nonce) {
        freshNonce = crypto::randomBytes(nonceBytes);
        if (!freshNonce)
            return std::nullopt;
        nonce = QByteArrayView(*freshNonce);
    }
    const std::optional<QByteArray> sealed = crypto::chaChaPolySeal(*key, *nonce, *plaintext,
                                                                    associatedData(direction, commandID));
    if (!sealed)
        return std::nullopt;
    // The nonce goes in front of ciphertext and tag, where openBox cuts it off again: 100 bytes of
    // plaintext make a box of 12 + 100 + 16 = 128 bytes.
    return LANRemoteFraming::encodeLine(LANSealedFrame{protocolVersion, nonce->toByteArray() + *sealed});
}

std::optional<QByteArray> LANRemoteCrypto::openBox(QByteArrayView line, const QString& token, Direction direction,
                                                   const QUuid& commandID)
{
    const std::optional<QByteArray> key = deriveKey(token, direction);
    if (!key)
        return std::nullopt;
    const std::optional<LANSealedFrame> frame = LANRemoteFraming::decodeLine<LANSealedFrame>(line);
    // The size check must precede first() and sliced(), which require the range to exist. A box of
    // exactly 28 bytes passes with no ciphertext; its empty plaintext then fails in
    // decodeLanPayload.
    if (!frame || frame->v != protocolVersion || frame->box.size() < nonceBytes + tagBytes)
        return std::nullopt;
    const QByteArrayView box(frame->box);
    return crypto::chaChaPolyOpen(*key, box.first(nonceBytes), box.sliced(nonceBytes),
                                  associatedData(direction, commandID));
}

std::optional<QByteArray> LANRemoteCrypto::sealRequest(const RemoteCommandEnvelope& envelope, const QString& token)
{
    return sealPayload(envelope.toJson(), token, Direction::request, {}, std::nullopt);
}

std::optional<QByteArray> LANRemoteCrypto::sealRequest(const RemoteCommandEnvelope& envelope, const QString& token,
                                                       QByteArrayView nonce)
{
    return sealPayload(envelope.toJson(), token, Direction::request, {}, nonce);
}

std::optional<RemoteCommandEnvelope> LANRemoteCrypto::openRequest(QByteArrayView line, const QString& token)
{
    const std::optional<QByteArray> plaintext = openBox(line, token, Direction::request);
    if (!plaintext)
        return std::nullopt;
    return decodeLanPayload<RemoteCommandEnvelope>(*plaintext);
}

std::optional<QByteArray> LANRemoteCrypto::sealResponse(const LANRemoteResponse& response, const QUuid& commandID,
                                                        const QString& token)
{
    // The identifier must be that of the request being answered, or the requester's openResponse
    // cannot authenticate the box.
    return sealPayload(response.toJson(), token, Direction::response, commandID, std::nullopt);
}

std::optional<QByteArray> LANRemoteCrypto::sealResponse(const LANRemoteResponse& response, const QUuid& commandID,
                                                        const QString& token, QByteArrayView nonce)
{
    return sealPayload(response.toJson(), token, Direction::response, commandID, nonce);
}

std::optional<LANRemoteResponse> LANRemoteCrypto::openResponse(QByteArrayView line, const QUuid& commandID,
                                                               const QString& token)
{
    const std::optional<QByteArray> plaintext = openBox(line, token, Direction::response, commandID);
    if (!plaintext)
        return std::nullopt;
    return decodeLanPayload<LANRemoteResponse>(*plaintext);
}

} // namespace quorvel

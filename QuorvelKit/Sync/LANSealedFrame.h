#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace quorvel {

// The one JSON object on a line of the LAN remote channel: the protocol
// version and the sealed box in combined form (12-byte nonce, ciphertext,
// 16-byte tag), the box written as standard Base64 with padding. Both members
// are required; the box must be Base64 in the one spelling an encoder writes.
struct LANSealedFrame {
    int v = 0;
    QByteArray box;

    bool operator==(const LANSealedFrame&) const = default;

    QJsonObject toJson() const;
    static LANSealedFrame fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel

#pragma once

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/Json.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace quorvel {

// Line framing of the LAN remote channel: one compact JSON object in UTF-8
// followed by exactly one line feed (0x0A). A connection carries one request
// line and one response line. Every failure is an absent result.
class LANRemoteFraming {
public:
    LANRemoteFraming() = delete;

    static constexpr const char* bonjourServiceType = "_quorvel._tcp";
    // The greatest age, in seconds from issue to arrival, of an accepted request.
    static constexpr double maxCommandAgeSeconds = 20.0;
    // The furthest a request's issue time may lie ahead of this computer's clock.
    static constexpr double maxCommandLeadSeconds = 30.0;
    // A request line may grow to this many bytes before its line feed must have come.
    static constexpr qsizetype maxRequestBytes = 65536;
    // The limit for a reader of a response line (an acknowledgement may carry an
    // image); the server does not check its own responses against it.
    static constexpr qsizetype maxResponseBytes = 12582912;

    template <json::MemberCodable T>
    static std::optional<QByteArray> encodeLine(const T& value)
    {
        return encodeValueLine(value.toJson());
    }

    // Decodes the bytes before the first line feed (all of them when there is none).
    template <json::MemberCodable T>
    static std::optional<T> decodeLine(QByteArrayView bytes)
    {
        const std::optional<QJsonValue> value = parseLine(bytes);
        if (!value)
            return std::nullopt;
        try {
            return T::fromJson(*value);
        } catch (const Error&) {
            return std::nullopt;
        }
    }

    // Byte-wise over the UTF-8 forms, in time that does not depend on where the
    // texts differ. An empty first text, or texts of different lengths, are unequal.
    static bool constantTimeEqual(const QString& a, const QString& b);

    // The line's JSON value (an object or an array), or absent.
    static std::optional<QJsonValue> parseLine(QByteArrayView bytes);
    static std::optional<QByteArray> encodeValueLine(const QJsonValue& value);
};

} // namespace quorvel

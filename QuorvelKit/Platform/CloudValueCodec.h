#pragma once

#include <QByteArray>
#include <QCborValue>
#include <QVariant>

#include <optional>

namespace quorvel {

// The one encoding of the values the cloud stores carry. A value is
// property-list-like and travels as CBOR (RFC 8949):
//
//   QVariant kind                          CBOR item                    read back as
//   QString                                text string                  QString
//   bool                                   true / false                 bool
//   int, uint, qlonglong, qulonglong*      integer                      qlonglong
//   float, double                          64-bit float                 double
//   QByteArray                             byte string                  QByteArray
//   QDateTime (valid)                      tag 0, RFC 3339 text (UTC)   QDateTime (UTC, ms)
//   QVariantList, QStringList              array                        QVariantList
//   QVariantMap, QVariantHash              map with text keys           QVariantMap
//
//   * a qulonglong above the largest signed 64-bit integer is refused.
//
// Anything else (null, points, colours, maps with other keys, nesting deeper
// than maxDepth) is refused: encode() gives nothing and decode() gives nothing,
// so a stored value always reads back as what was set.
class CloudValueCodec {
public:
    static constexpr int maxDepth = 32;

    static std::optional<QCborValue> toCbor(const QVariant& value);
    static std::optional<QVariant> fromCbor(const QCborValue& value);

    static std::optional<QByteArray> encode(const QVariant& value);
    static std::optional<QVariant> decode(const QByteArray& bytes);
};

} // namespace quorvel

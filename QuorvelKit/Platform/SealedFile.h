#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/CloudSeal.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvel {

// One file of the sync folder: a small JSON wrapper whose clear part says what
// the file is and who wrote it, and whose "box" holds the sealed payload.
//
//   key-value  {"fmt":1,"kind":"kv","key":K,"writer":W,"seq":N,"writtenAt":T,"nonce":..,"box":..}
//   record     {"fmt":1,"kind":"rec","type":R,"name":N,...}
//   asset      {"fmt":1,"kind":"asset","type":R,"asset":A,...}
//   joined     {"fmt":1,"kind":"joined","offer":O,...}   a computer joined through join offer O
//
// nonce and box are Base64; writtenAt is seconds since 1 January 2001. Every clear
// member is bound into the seal as associated data, so a file cannot be renamed
// to another key, another writer, an older sequence or another time without
// failing to open.
struct SealedFile {
    enum class Kind { keyValue, record, asset, joinMarker };

    Kind kind = Kind::keyValue;
    QString recordType; // records and assets; empty for key-value files
    QString subject;    // the logical key, the record name, the asset id or the join offer's id
    QString writer;
    qint64 seq = 0;
    Date writtenAt;
    QByteArray payload; // clear text, never written to disk as such

    QByteArray encode(const CloudSeal& seal) const;
    // Absent unless the bytes are a wrapper of the expected kind that opens
    // under this seal.
    static std::optional<SealedFile> decode(const QByteArray& bytes, Kind expected, const CloudSeal& seal);

    bool operator==(const SealedFile&) const = default;
};

} // namespace quorvel

#include "QuorvelKit/Platform/SealedFile.h"

#include "QuorvelKit/Foundation/Json.h"

#include <QCborArray>
#include <QCborValue>

namespace quorvel {
namespace {

constexpr int formatVersion = 1;

QString kindText(SealedFile::Kind kind)
{
    switch (kind) {
    case SealedFile::Kind::keyValue:
        return QStringLiteral("kv");
    case SealedFile::Kind::record:
        return QStringLiteral("rec");
    case SealedFile::Kind::asset:
        return QStringLiteral("asset");
    case SealedFile::Kind::joinMarker:
        return QStringLiteral("joined");
    }
    return {};
}

const char* subjectMember(SealedFile::Kind kind)
{
    switch (kind) {
    case SealedFile::Kind::keyValue:
        return "key";
    case SealedFile::Kind::record:
        return "name";
    case SealedFile::Kind::asset:
        return "asset";
    case SealedFile::Kind::joinMarker:
        return "offer";
    }
    return "key";
}

CloudSeal::Domain domainOf(SealedFile::Kind kind)
{
    switch (kind) {
    case SealedFile::Kind::keyValue:
        return CloudSeal::Domain::keyValue;
    case SealedFile::Kind::record:
        return CloudSeal::Domain::record;
    case SealedFile::Kind::asset:
        return CloudSeal::Domain::asset;
    case SealedFile::Kind::joinMarker:
        return CloudSeal::Domain::joinMarker;
    }
    return CloudSeal::Domain::keyValue;
}

bool hasRecordType(SealedFile::Kind kind)
{
    return kind == SealedFile::Kind::record || kind == SealedFile::Kind::asset;
}

// Canonical CBOR of the clear members: unambiguous, unlike a plain concatenation.
QByteArray associatedData(const SealedFile& f)
{
    QCborArray a;
    a << formatVersion << kindText(f.kind) << f.recordType << f.subject << f.writer << f.seq
      << f.writtenAt.secondsSinceReferenceDate();
    return QCborValue(a).toCbor();
}

// The one spelling of a file: compact JSON with its members in key order.
QByteArray wrapperBytes(const SealedFile& f, const QByteArray& nonce, const QByteArray& ciphertext)
{
    json::ObjectWriter w;
    w.put("fmt", formatVersion).put("kind", kindText(f.kind));
    if (hasRecordType(f.kind))
        w.put("type", f.recordType);
    w.put(subjectMember(f.kind), f.subject)
        .put("writer", f.writer)
        .put("seq", f.seq)
        .put("writtenAt", f.writtenAt)
        .put("nonce", nonce)
        .put("box", ciphertext);
    return QJsonDocument(w.take()).toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray SealedFile::encode(const CloudSeal& seal) const
{
    const CloudSeal::Box box = seal.seal(domainOf(kind), payload, associatedData(*this));
    return wrapperBytes(*this, box.nonce, box.ciphertext);
}

std::optional<SealedFile> SealedFile::decode(const QByteArray& bytes, Kind expected, const CloudSeal& seal)
{
    try {
        const QJsonValue root = json::parse(bytes);
        json::ObjectReader r(root, QString());
        if (r.required<int>("fmt") != formatVersion || r.required<QString>("kind") != kindText(expected))
            return std::nullopt;
        SealedFile f;
        f.kind = expected;
        if (hasRecordType(expected))
            f.recordType = r.required<QString>("type");
        f.subject = r.required<QString>(subjectMember(expected));
        f.writer = r.required<QString>("writer");
        f.seq = r.required<qint64>("seq");
        f.writtenAt = r.required<Date>("writtenAt");
        const QByteArray nonce = r.required<QByteArray>("nonce");
        const QByteArray box = r.required<QByteArray>("box");
        // The seal binds the clear members by value, and JSON and Base64 can
        // spell one value in several ways (an escape's hex digits in either
        // case, an exponent's e or E, Base64's unused bits and padding). Only
        // the exact bytes the encoder writes open, so no changed bit of a file
        // goes unnoticed.
        if (wrapperBytes(f, nonce, box) != bytes)
            return std::nullopt;
        auto opened = seal.open(domainOf(expected), nonce, box, associatedData(f));
        if (!opened)
            return std::nullopt;
        f.payload = *opened;
        return f;
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

} // namespace quorvel

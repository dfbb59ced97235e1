/*
 * Turns a join offer into the bytes of its file and back, under a key that scrypt derives from a
 * pairing code and a salt. seal() encrypts the account key with the clear fields as associated
 * data and has wrapperBytes() spell the file. open() and readClear() both start in readWrapper(),
 * which checks the form without a key; only open() then tries the seal. To open an offer from its
 * code, a caller takes the salt from readClear(), gives it to derive() and calls open() on the
 * result.
 */
#include "QuorvelKit/Platform/JoinOfferKey.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/AeadCrypto.h"
#include "QuorvelKit/Platform/CloudSeal.h"
#include "QuorvelKit/Platform/SyncFolder.h"

#include <QCborArray>
#include <QCborValue>

#include <string.h>

namespace quorvel {
namespace {

constexpr int formatVersion = 1;
constexpr char kindText[] = "joinOffer";
constexpr char kdfName[] = "scrypt";
constexpr int derivedKeyBytes = 32;

QString stateText(JoinOffer::State state)
{
    switch (state) {
    case JoinOffer::State::open:
        return QStringLiteral("open");
    case JoinOffer::State::used:
        return QStringLiteral("used");
    }
    return {};
}

std::optional<JoinOffer::State> stateOf(const QString& text)
{
    for (const JoinOffer::State state : {JoinOffer::State::open, JoinOffer::State::used}) {
        if (text == stateText(state))
            return state;
    }
    return std::nullopt;
}

// Accepts lower-case digits only, so an id has one spelling and can be matched to a file name by
// plain comparison.
bool isOfferID(const QString& id)
{
    if (id.size() != 32)
        return false;
    for (const QChar c : id) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

struct Wrapper {
    JoinOfferKey::Clear clear;
    QByteArray nonce;
    QByteArray box;
};

// seal() and open() must build the same bytes here, so a change of order, type or value leaves
// existing files unopenable. CBOR stores each text with its length, which keeps neighbours apart:
// "ab", "c" encodes differently from "a", "bc".
QByteArray associatedData(const JoinOfferKey::Clear& c)
{
    QCborArray a;
    a << formatVersion << QLatin1String(kindText) << c.offerID << c.writer << stateText(c.state)
      << c.writtenAt.secondsSinceReferenceDate() << c.expiresAt.secondsSinceReferenceDate() << QLatin1String(kdfName)
      << qint64(JoinOfferKey::costN) << qint64(JoinOfferKey::blockSize) << qint64(JoinOfferKey::parallelism) << c.salt;
    return QCborValue(a).toCbor();
}

// The one spelling of an offer file, so that only the exact bytes written open.
QByteArray wrapperBytes(const Wrapper& w)
{
    json::ObjectWriter out;
    out.put("fmt", formatVersion)
        .put("kind", QString::fromLatin1(kindText))
        .put("offer", w.clear.offerID)
        .put("writer", w.clear.writer)
        .put("state", stateText(w.clear.state))
        .put("writtenAt", w.clear.writtenAt)
        .put("expiresAt", w.clear.expiresAt)
        .put("kdf", QString::fromLatin1(kdfName))
        .put("n", qint64(JoinOfferKey::costN))
        .put("r", qint64(JoinOfferKey::blockSize))
        .put("p", qint64(JoinOfferKey::parallelism))
        .put("salt", w.clear.salt)
        .put("nonce", w.nonce)
        .put("box", w.box);
    return QJsonDocument(out.take()).toJson(QJsonDocument::Compact);
}

std::optional<Wrapper> readWrapper(const QByteArray& bytes)
{
    // Tested before parsing, so an oversized file costs no JSON work.
    if (bytes.size() > JoinOfferKey::maxFileBytes)
        return std::nullopt;
    try {
        const json::ObjectReader r(json::parse(bytes), QString());
        if (r.required<int>("fmt") != formatVersion || r.required<QString>("kind") != QLatin1String(kindText)
            || r.required<QString>("kdf") != QLatin1String(kdfName) || r.required<qint64>("n") != qint64(JoinOfferKey::costN)
            || r.required<qint64>("r") != qint64(JoinOfferKey::blockSize)
            || r.required<qint64>("p") != qint64(JoinOfferKey::parallelism))
            return std::nullopt;
        Wrapper w;
        w.clear.offerID = r.required<QString>("offer");
        w.clear.writer = r.required<QString>("writer");
        const std::optional<JoinOffer::State> state = stateOf(r.required<QString>("state"));
        w.clear.writtenAt = r.required<Date>("writtenAt");
        w.clear.expiresAt = r.required<Date>("expiresAt");
        w.clear.salt = r.required<QByteArray>("salt");
        w.nonce = r.required<QByteArray>("nonce");
        w.box = r.required<QByteArray>("box");
        if (!state || !isOfferID(w.clear.offerID) || !SyncFolder::isValidWriterID(w.clear.writer)
            || w.clear.salt.size() != JoinOfferKey::saltBytes || w.nonce.size() != CloudSeal::nonceBytes)
            return std::nullopt;
        w.clear.state = *state;
        // An offer lives at most its lifetime, from when it was written.
        const double lifetime = w.clear.expiresAt.secondsSince(w.clear.writtenAt);
        // The negated form also refuses a NaN span. A span of 0 fails, 600 seconds passes and 601
        // fails.
        if (!(lifetime > 0 && lifetime <= JoinOffer::lifetimeSeconds))
            return std::nullopt;
        // Writes the parsed fields again and compares: an additional member, other whitespace or
        // another spelling of a value gives different bytes and is refused. This relies on each
        // field surviving a read and a write unchanged.
        if (wrapperBytes(w) != bytes)
            return std::nullopt;
        return w;
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<JoinOfferKey::Clear> JoinOfferKey::readClear(const QByteArray& fileBytes)
{
    std::optional<Wrapper> w = readWrapper(fileBytes);
    if (!w)
        return std::nullopt;
    return w->clear;
}

JoinOfferKey::JoinOfferKey(QByteArray salt, QByteArray key)
    : m_salt(std::move(salt))
    , m_key(std::move(key))
{
}

// explicit_bzero is used because a plain memset just before the memory is freed may be optimised
// away. An object whose key was moved out by construction holds an empty array and skips the wipe.
JoinOfferKey::~JoinOfferKey()
{
    // The key is never copied (the type only moves), so no other array shares these bytes.
    if (!m_key.isEmpty())
        explicit_bzero(m_key.data(), static_cast<size_t>(m_key.size()));
}

JoinOfferKey JoinOfferKey::make(const QString& code)
{
    return derive(code, CloudSeal::randomBytes(saltBytes));
}

JoinOfferKey JoinOfferKey::derive(const QString& code, const QByteArray& salt)
{
    const QByteArray password = code.toUtf8();
    std::optional<QByteArray> key = crypto::scrypt(password, salt, costN, blockSize, parallelism, derivedKeyBytes);
    if (!key)
        throw Error(QStringLiteral("The pairing code's key could not be derived."));
    // Gives the key storage of its own, so that data() in the destructor reaches these very bytes
    // and not a fresh copy.
    key->detach();
    return JoinOfferKey(salt, std::move(*key));
}

QByteArray JoinOfferKey::seal(const JoinOffer& offer) const
{
    Wrapper w;
    w.clear = Clear{offer.offerID, offer.writer, offer.state, offer.writtenAt, offer.expiresAt, m_salt};
    // The state decides what is sealed: for a used offer the plaintext is empty even if accountKey
    // is still set.
    const QByteArray plaintext = offer.state == JoinOffer::State::open ? offer.accountKey : QByteArray();
    // A new nonce for each call is essential: JoinOffers::retire() seals a second time under the
    // key that sealed the open offer, and ChaCha20-Poly1305 must not meet the same nonce twice
    // under one key.
    w.nonce = CloudSeal::randomBytes(CloudSeal::nonceBytes);
    std::optional<QByteArray> box = crypto::chaChaPolySeal(m_key, w.nonce, plaintext, associatedData(w.clear));
    if (!box)
        throw Error(QStringLiteral("Sealing failed."));
    w.box = *box;
    return wrapperBytes(w);
}

std::optional<JoinOffer> JoinOfferKey::open(const QByteArray& fileBytes) const
{
    const std::optional<Wrapper> w = readWrapper(fileBytes);
    // Another salt means another derived key, so decryption could not succeed and is not tried.
    if (!w || w->clear.salt != m_salt)
        return std::nullopt;
    const std::optional<QByteArray> plaintext = crypto::chaChaPolyOpen(m_key, w->nonce, w->box, associatedData(w->clear));
    if (!plaintext)
        return std::nullopt;
    // An open offer must hold exactly accountKeyBytes and a used one 0 bytes, so callers can rely
    // on the key's length from the state alone.
    const qsizetype keyBytes = w->clear.state == JoinOffer::State::open ? CloudSeal::accountKeyBytes : 0;
    if (plaintext->size() != keyBytes)
        return std::nullopt;
    JoinOffer offer;
    offer.offerID = w->clear.offerID;
    offer.writer = w->clear.writer;
    offer.state = w->clear.state;
    offer.writtenAt = w->clear.writtenAt;
    offer.expiresAt = w->clear.expiresAt;
    offer.accountKey = *plaintext;
    return offer;
}

} // namespace quorvel

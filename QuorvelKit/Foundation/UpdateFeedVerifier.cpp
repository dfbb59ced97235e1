/*
 * Reads an update feed into items and checks a downloaded archive against one of them.
 * parseAppcast drives an XML reader and passes each start tag, text run and end tag to a
 * FeedReader, which gathers one item's fields and checks them when the item closes. verifyArchive
 * then takes such an item with the archive's bytes, and goes from the cheap checks to the
 * signature. Both signature paths meet in verifySignature, which decodes the key and the signature
 * with the same strict Base64 rule.
 */
#include "QuorvelKit/Foundation/UpdateFeedVerifier.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace quorvel {
namespace {

using Kind = UpdateFeedVerificationError::Kind;

// Gives the name as it stands in the feed: "version" becomes "ondrel:version", which equals the
// reader's qualified names because namespace processing is off.
QString prefixed(const char* localName)
{
    return QLatin1String(UpdateFeedVerifier::namespacePrefix) + QLatin1Char(':') + QLatin1String(localName);
}

// Strict Base64: after trimming, only the alphabet with at most two '=' at the
// end, in whole groups of four; anything else fails.
std::optional<QByteArray> decodeBase64Strictly(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9+/]*={0,2}$"));
    const QString trimmed = text.trimmed();
    // "QQ==" passes, "QQ=" fails on its length and "====" on its form. An empty text passes and
    // decodes to no bytes, so callers must check the decoded size, as both do.
    if (trimmed.size() % 4 != 0 || !form.match(trimmed).hasMatch())
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(trimmed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

bool isHttps(const QUrl& url)
{
    return url.scheme().toLower() == QLatin1String("https");
}

// Strict mode refuses a malformed address instead of repairing it. An unset result makes an item
// incomplete when it is the enclosure's, but merely leaves out the release notes link.
std::optional<QUrl> parseUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        return std::nullopt;
    return url;
}

// A decimal integer with an optional sign and nothing else (no spaces), within range.
std::optional<qint64> parseLength(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]+$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The form lets any number of digits through, so the range is checked here:
    // 9223372036854775808, one above the largest qint64, clears ok.
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// The fields of the item being read.
struct ItemFields {
    QString title;
    std::optional<QString> buildVersion;
    std::optional<QString> shortVersionString;
    std::optional<QString> minimumSystemVersion;
    std::optional<QUrl> enclosureURL;
    // Unset is kept apart from 0: an announced 0 is accepted, while an absent or unreadable length
    // makes the item incomplete.
    std::optional<qint64> enclosureLength;
    std::optional<QString> edSignature;
    std::optional<QUrl> fullReleaseNotesURL;
};

// Gathers one item at a time from the parser's events, which must come in document order.
// Attributes are taken when an enclosure opens, element texts when their element closes, and
// finishItem decides when the item itself closes.
class FeedReader {
public:
    QList<UpdateFeedItem> items;
    std::optional<UpdateFeedVerificationError> validationError;

    void elementOpened(QStringView name, const QXmlStreamAttributes& attributes)
    {
        // Each start tag empties the buffer, so at an end tag it holds only the text since the
        // latest start tag, without the indentation between earlier elements.
        m_buffer.clear();
        if (name == QLatin1String("item")) {
            m_inItem = true;
            // Starts from blank fields, so that a value missing in this item is not filled in by
            // the one before.
            m_fields = {};
            return;
        }
        if (!m_inItem || name != QLatin1String("enclosure"))
            return;
        const auto attribute = [&](const QString& qualifiedName) -> std::optional<QString> {
            for (const QXmlStreamAttribute& a : attributes)
                if (a.qualifiedName() == qualifiedName)
                    return a.value().toString();
            return std::nullopt;
        };
        if (const auto url = attribute(QStringLiteral("url")))
            m_fields.enclosureURL = parseUrl(*url);
        if (const auto length = attribute(QStringLiteral("length")))
            if (const auto parsed = parseLength(*length))
                m_fields.enclosureLength = parsed;
        if (const auto signature = attribute(prefixed("edSignature")))
            m_fields.edSignature = signature;
        // Taken only while unset, whereas elementClosed assigns without asking. Together they let
        // the element win whether it stands before or after the enclosure.
        if (const auto version = attribute(prefixed("version")); version && !m_fields.buildVersion)
            m_fields.buildVersion = version;
        if (const auto shortVersion = attribute(prefixed("shortVersionString")); shortVersion && !m_fields.shortVersionString)
            m_fields.shortVersionString = shortVersion;
    }

    void charactersFound(QStringView text)
    {
        if (m_inItem)
            m_buffer += text;
    }

    // False when the feed must be abandoned.
    bool elementClosed(QStringView name)
    {
        // Outside an item nothing is kept, so the channel's own title does not become an item's
        // title.
        if (!m_inItem)
            return true;
        const QString text = m_buffer.trimmed();
        if (name == QLatin1String("title")) {
            m_fields.title = text;
        } else if (name == prefixed("version")) {
            m_fields.buildVersion = text; // the element wins over the enclosure's attribute
        } else if (name == prefixed("shortVersionString")) {
            m_fields.shortVersionString = text;
        } else if (name == prefixed("minimumSystemVersion")) {
            m_fields.minimumSystemVersion = text;
        } else if (name == prefixed("fullReleaseNotesLink")) {
            m_fields.fullReleaseNotesURL = parseUrl(text);
        } else if (name == QLatin1String("item")) {
            m_inItem = false;
            return finishItem();
        }
        return true;
    }

private:
    bool finishItem()
    {
        const ItemFields& f = m_fields;
        // parseLength accepts a sign, so a negative length is refused here. A length of 0 passes
        // and later switches off the size check in verifyArchive.
        if (!f.buildVersion || f.buildVersion->isEmpty() || !f.enclosureURL || !f.enclosureLength
            || *f.enclosureLength < 0 || !f.edSignature || f.edSignature->isEmpty()) {
            validationError = UpdateFeedVerificationError(Kind::missingRequiredFields);
            return false;
        }
        if (!isHttps(*f.enclosureURL)) {
            validationError = UpdateFeedVerificationError(Kind::insecureEnclosureURL);
            return false;
        }
        // The values are matched by position, so their order must follow the field order of
        // UpdateFeedItem.
        items.append({f.title, *f.buildVersion, f.shortVersionString, f.minimumSystemVersion, *f.enclosureURL,
                      *f.enclosureLength, *f.edSignature, f.fullReleaseNotesURL});
        return true;
    }

    bool m_inItem = false;
    QString m_buffer;
    ItemFields m_fields;
};

} // namespace

Ed25519PublicKey UpdateFeedVerifier::parsePublicKey(const QString& base64)
{
    const auto raw = decodeBase64Strictly(base64);
    if (!raw || raw->size() != Ed25519PublicKey::rawSize)
        throw UpdateFeedVerificationError(Kind::invalidPublicKey);
    auto key = Ed25519PublicKey::fromRaw(*raw);
    if (!key)
        throw UpdateFeedVerificationError(Kind::invalidPublicKey);
    return *key;
}

QList<UpdateFeedItem> UpdateFeedVerifier::parseAppcast(const QByteArray& data)
{
    QXmlStreamReader xml(data);
    // Names are matched as written, prefix included; entity expansion is
    // bounded so a small feed cannot grow into gigabytes of text.
    xml.setNamespaceProcessing(false);
    xml.setEntityExpansionLimit(entityExpansionLimit);

    FeedReader reader;
    bool abandoned = false;
    // A parse error also makes atEnd true, so the loop ends for a malformed feed as well as a
    // complete one.
    while (!abandoned && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            reader.elementOpened(xml.qualifiedName(), xml.attributes());
            break;
        case QXmlStreamReader::Characters:
            reader.charactersFound(xml.text()); // text and CDATA sections alike
            break;
        case QXmlStreamReader::EndElement:
            abandoned = !reader.elementClosed(xml.qualifiedName());
            break;
        default:
            break;
        }
    }
    // Goes first because an abandoned feed was not read to its end: an incomplete item is reported
    // even when broken XML follows it.
    if (reader.validationError)
        throw *reader.validationError;
    if (xml.hasError())
        throw UpdateFeedVerificationError(Kind::invalidXML);
    return reader.items;
}

void UpdateFeedVerifier::verifyArchive(const QByteArray& archive, const UpdateFeedItem& item,
                                          const QString& publicKeyBase64)
{
    // Checked again because an UpdateFeedItem can be filled in by any code, not just by
    // parseAppcast.
    if (!isHttps(item.enclosureURL))
        throw UpdateFeedVerificationError(Kind::insecureEnclosureURL);
    // With 1000 announced and 990 received this throws lengthMismatch(1000, 990). An announced 0
    // goes straight on to the signature.
    if (item.enclosureLength > 0 && archive.size() != item.enclosureLength)
        throw UpdateFeedVerificationError::lengthMismatch(item.enclosureLength, archive.size());
    verifySignature(archive, item.edSignatureBase64, publicKeyBase64);
}

void UpdateFeedVerifier::verifySignature(const QByteArray& data, const QString& signatureBase64,
                                            const QString& publicKeyBase64)
{
    const Ed25519PublicKey key = parsePublicKey(publicKeyBase64);
    const auto signature = decodeBase64Strictly(signatureBase64);
    if (!signature || signature->size() != Ed25519PublicKey::signatureSize)
        throw UpdateFeedVerificationError(Kind::invalidSignatureEncoding);
    if (!key.isValidSignature(*signature, data))
        throw UpdateFeedVerificationError(Kind::signatureInvalid);
}

} // namespace quorvel

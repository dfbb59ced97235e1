/*
 * Checks the two halves of accepting an update. parseAppcast turns feed XML into UpdateFeedItems
 * or refuses the whole feed, and verifyArchive then holds downloaded bytes against one item and a
 * base64 public key. Under both lies the Ed25519 check, which is tested first against published
 * vectors, together with the sign helper that the archive test uses to make its own signatures.
 * Refusals arrive as exceptions, and two helpers turn them into values that tables of cases can
 * compare.
 */
#include "QuorvelKit/Foundation/UpdateFeedVerifier.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <memory>

using namespace quorvel;
using Kind = UpdateFeedVerificationError::Kind;

namespace {

// RFC 8032, section 7.1, tests 1 to 3: secret key, public key, message, signature.
struct Vector {
    // All four texts are hex: 64 digits for each 32-byte key and 128 for the 64-byte signature.
    const char* secret;
    const char* publicKey;
    const char* message;
    const char* signature;
};
constexpr Vector rfc8032[] = {
    {"9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
     "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
     "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"},
    {"4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
     "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
     "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00"},
    {"c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7",
     "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
     "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a"},
};

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Keys and signatures reach the verifier as base64 text, so the hex vectors are converted before
// use.
QString base64OfHex(const char* text)
{
    return QString::fromLatin1(hex(text).toBase64());
}

// Signs the way the release tooling does: Ed25519 over the raw archive bytes.
QString sign(const char* secretHex, const QByteArray& message)
{
    const QByteArray secret = hex(secretHex);
    // The raw key API takes the 32-byte secret as it is, with no PEM or DER wrapping. The smart
    // pointers free the key and the context on every return path.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(secret.constData()),
                                     static_cast<size_t>(secret.size())),
        &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char signature[64];
    // Goes in as the room available in the buffer and comes back as the number of bytes written.
    size_t length = sizeof signature;
    // No digest is named, because Ed25519 does its own hashing, and the message goes through the
    // one-shot EVP_DigestSign since this algorithm cannot be fed in pieces. The key is tested
    // first so that a failed creation never reaches OpenSSL's signing calls. Any failure gives an
    // empty string, which the comparison with the published signatures would expose.
    if (!key || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1
        || EVP_DigestSign(context.get(), signature, &length, reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<size_t>(message.size()))
            != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(signature), static_cast<int>(length)).toBase64());
}

// Wraps item fragments in a complete feed. The ondrel prefix is bound on the rss element, so
// fragments that use it are well-formed only inside this wrapper.
QByteArray feed(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:ondrel=\"https://quorvel.example/xml-namespaces/ondrel\">\n"
           "<channel><title>Quorvel Updates</title>\n"
        + items + "</channel></rss>\n";
}

// Returns why a feed was refused. If it parses after all, the test is marked as failed and
// signatureInvalid is returned, a kind no row of the parsing table expects, so the row's own
// comparison fails too and prints its name. Exceptions of another type are not caught.
UpdateFeedVerificationError::Kind parseFailure(const QByteArray& data)
{
    try {
        UpdateFeedVerifier::parseAppcast(data);
    } catch (const UpdateFeedVerificationError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "parsed: " << data.toStdString();
    return Kind::signatureInvalid;
}

// Here no value means the archive was accepted. The whole error is returned, not just its kind, so
// that callers can also compare the sizes a length mismatch carries.
std::optional<UpdateFeedVerificationError> verifyFailure(const QByteArray& archive, const UpdateFeedItem& item,
                                                            const QString& key)
{
    try {
        UpdateFeedVerifier::verifyArchive(archive, item, key);
    } catch (const UpdateFeedVerificationError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

TEST(UpdateFeedVerifier, AcceptsTheRfc8032VectorsAndNothingElse)
{
    for (const Vector& v : rfc8032) {
        const Ed25519PublicKey key = UpdateFeedVerifier::parsePublicKey(base64OfHex(v.publicKey));
        EXPECT_EQ(key.rawRepresentation(), hex(v.publicKey));
        EXPECT_TRUE(key.isValidSignature(hex(v.signature), hex(v.message))) << v.message;
        // Ed25519 signatures are deterministic: the same key and message give the same bytes each
        // time, so the helper's output can be compared with the published signature directly. This
        // also vouches for the helper where later tests rely on it.
        EXPECT_EQ(sign(v.secret, hex(v.message)), base64OfHex(v.signature)) << v.message;

        QByteArray flipped = hex(v.signature);
        // One flipped bit is enough; the length stays at 64 bytes, so the refusal has to come from
        // the signature check and not from a size check.
        flipped[10] = static_cast<char>(flipped[10] ^ 0x01);
        EXPECT_FALSE(key.isValidSignature(flipped, hex(v.message))) << v.message;
        // The signature covers the whole message, so a single byte added at the end must break it.
        EXPECT_FALSE(key.isValidSignature(hex(v.signature), hex(v.message) + 'x')) << v.message;
    }
}

TEST(UpdateFeedVerifier, ParsesItemsInDocumentOrder)
{
    // The first item gives its version twice, as the element 210 and the enclosure attribute 999,
    // to show that the element wins. The second has only attributes, which then serve as the
    // fallback.
    const QByteArray data = feed(
        "<item><title> Quorvel 2.1 </title>\n"
        "  <ondrel:version>210</ondrel:version>\n"
        "  <ondrel:shortVersionString>2.1</ondrel:shortVersionString>\n"
        "  <ondrel:minimumSystemVersion>6.1</ondrel:minimumSystemVersion>\n"
        "  <ondrel:fullReleaseNotesLink>https://quorvel.example/notes/2.1</ondrel:fullReleaseNotesLink>\n"
        "  <enclosure url=\"https://quorvel.example/Quorvel-2.1.tar.gz\" length=\"1234\" ondrel:version=\"999\"\n"
        "             ondrel:edSignature=\"c2lnbmF0dXJl\" type=\"application/octet-stream\"/>\n"
        "</item>\n"
        // Version and short version only as enclosure attributes; no title; CDATA is text too.
        "<item><description><![CDATA[<b>fixes</b>]]></description>\n"
        "  <enclosure url=\"HTTPS://quorvel.example/Quorvel-2.0.tar.gz\" length=\"0\" ondrel:version=\"200\"\n"
        "             ondrel:shortVersionString=\"2.0\" ondrel:edSignature=\"c2ln\"/>\n"
        "</item>\n");
    const QList<UpdateFeedItem> items = UpdateFeedVerifier::parseAppcast(data);
    ASSERT_EQ(items.size(), 2);
    // The spaces around the title are trimmed, and the length text "1234" arrives as a number.
    EXPECT_EQ(items[0], (UpdateFeedItem{QStringLiteral("Quorvel 2.1"), QStringLiteral("210"), QStringLiteral("2.1"),
                                           QStringLiteral("6.1"), QUrl(QStringLiteral("https://quorvel.example/Quorvel-2.1.tar.gz")),
                                           1234, QStringLiteral("c2lnbmF0dXJl"),
                                           QUrl(QStringLiteral("https://quorvel.example/notes/2.1"))}));
    // A missing title stays an empty string and is no reason to refuse, while the missing system
    // version and notes link become nullopt. The upper-case HTTPS counts as secure, since URL
    // schemes ignore case, and a length of zero is allowed.
    EXPECT_EQ(items[1], (UpdateFeedItem{QString(), QStringLiteral("200"), QStringLiteral("2.0"), std::nullopt,
                                           QUrl(QStringLiteral("HTTPS://quorvel.example/Quorvel-2.0.tar.gz")), 0,
                                           QStringLiteral("c2ln"), std::nullopt}));
    // A channel without items is a valid feed that offers nothing, not an error.
    EXPECT_TRUE(UpdateFeedVerifier::parseAppcast(feed("")).isEmpty());
}

TEST(UpdateFeedVerifier, RefusesIncompleteInsecureOrMalformedFeeds)
{
    // Supplies a version element unless the row passes its own second argument, so the other rows
    // are not refused merely for lacking one.
    const auto item = [](const char* enclosure, const char* extra = "<ondrel:version>1</ondrel:version>") {
        return feed(QByteArray("<item>") + extra + "<enclosure " + enclosure + "/></item>");
    };
    const QByteArray good = "<item><ondrel:version>1</ondrel:version><enclosure url=\"https://q.example/a\" length=\"1\" "
                            "ondrel:edSignature=\"c2ln\"/></item>";
    // A length must be plain digits that fit the integer type: "-1", "big", " 12" and a
    // twenty-digit number all count as a missing field. An address without a scheme still parses,
    // as a relative URL, and is therefore refused as insecure, not as missing. The unclosed row
    // loses its last ten bytes, which cuts into the closing channel tag. The nested entities
    // multiply at each level, so a short document would swell enormously if they were expanded; it
    // must be refused as invalid XML.
    const struct { const char* name; QByteArray data; Kind kind; } cases[] = {
        {"no version", item("url=\"https://q.example/a\" length=\"1\" ondrel:edSignature=\"c2ln\"", ""), Kind::missingRequiredFields},
        {"empty version", item("url=\"https://q.example/a\" length=\"1\" ondrel:edSignature=\"c2ln\"", "<ondrel:version> </ondrel:version>"), Kind::missingRequiredFields},
        {"no signature", item("url=\"https://q.example/a\" length=\"1\""), Kind::missingRequiredFields},
        {"empty signature", item("url=\"https://q.example/a\" length=\"1\" ondrel:edSignature=\"\""), Kind::missingRequiredFields},
        {"negative length", item("url=\"https://q.example/a\" length=\"-1\" ondrel:edSignature=\"c2ln\""), Kind::missingRequiredFields},
        {"word length", item("url=\"https://q.example/a\" length=\"big\" ondrel:edSignature=\"c2ln\""), Kind::missingRequiredFields},
        {"spaced length", item("url=\"https://q.example/a\" length=\" 12\" ondrel:edSignature=\"c2ln\""), Kind::missingRequiredFields},
        {"huge length", item("url=\"https://q.example/a\" length=\"99999999999999999999\" ondrel:edSignature=\"c2ln\""), Kind::missingRequiredFields},
        {"no url", item("length=\"1\" ondrel:edSignature=\"c2ln\""), Kind::missingRequiredFields},
        {"bad url", item("url=\"https://q.example/a b\" length=\"1\" ondrel:edSignature=\"c2ln\""), Kind::missingRequiredFields},
        {"http", item("url=\"http://q.example/a\" length=\"1\" ondrel:edSignature=\"c2ln\""), Kind::insecureEnclosureURL},
        {"no scheme", item("url=\"q.example/a\" length=\"1\" ondrel:edSignature=\"c2ln\""), Kind::insecureEnclosureURL},
        // One bad item fails the feed, even after good ones.
        {"good then bad", feed(good + "<item><enclosure url=\"http://q.example/b\" length=\"1\" ondrel:edSignature=\"c2ln\" ondrel:version=\"2\"/></item>"), Kind::insecureEnclosureURL},
        {"not xml", "this is not a feed", Kind::invalidXML},
        {"empty", "", Kind::invalidXML},
        {"unclosed", feed(good).chopped(10), Kind::invalidXML},
        {"entity bomb",
         "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
         "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]><rss><channel><item><title>&d;&d;&d;&d;</title></item></channel></rss>",
         Kind::invalidXML},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseFailure(c.data), c.kind) << c.name;
}

TEST(UpdateFeedVerifier, VerifiesArchivesInTheStatedOrder)
{
    // Both are genuine key pairs, so the stranger's public key parses without trouble and fails
    // only when the signature is checked.
    const Vector& signer = rfc8032[0];
    const Vector& stranger = rfc8032[1];
    const QString key = base64OfHex(signer.publicKey);
    const QByteArray archive = "Quorvel-2.1.tar.gz contents";
    // The length and signature are computed from the archive itself, so this item is valid and
    // each case below spoils a copy of it or one of the other arguments.
    const UpdateFeedItem item{QStringLiteral("2.1"), QStringLiteral("210"), std::nullopt, std::nullopt,
                                 QUrl(QStringLiteral("https://quorvel.example/Quorvel-2.1.tar.gz")), archive.size(),
                                 sign(signer.secret, archive), std::nullopt};

    EXPECT_EQ(verifyFailure(archive, item, key), std::nullopt);
    // Whitespace around the key, such as a line break left from a text file, is ignored; stray
    // characters inside it are not.
    EXPECT_EQ(verifyFailure(archive, item, QStringLiteral("\n  ") + key + QStringLiteral(" \n")), std::nullopt);
    UpdateFeedItem unannounced = item;
    unannounced.enclosureLength = 0; // no length: no size check
    // Signed anew over the longer bytes, so that the missing size check is the only thing that
    // differs from a normal acceptance.
    unannounced.edSignatureBase64 = sign(signer.secret, archive + "!");
    EXPECT_EQ(verifyFailure(archive + "!", unannounced, key), std::nullopt);

    UpdateFeedItem insecure = item;
    insecure.enclosureURL = QUrl(QStringLiteral("http://quorvel.example/Quorvel-2.1.tar.gz"));
    UpdateFeedItem shortSignature = item;
    // Sixty-three bytes make 84 clean base64 characters, so the text decodes without error and
    // only the decoded size is wrong.
    shortSignature.edSignatureBase64 = QString::fromLatin1(QByteArray(63, 'x').toBase64());
    UpdateFeedItem garbledSignature = item;
    // Swaps the character at index 10 for one outside the base64 alphabet and keeps the length.
    // Qt's default decoding skips such characters silently, so the verifier has to decode strictly
    // to report bad encoding.
    garbledSignature.edSignatureBase64 = item.edSignatureBase64.left(10) + QLatin1Char('*') + item.edSignatureBase64.mid(11);
    QByteArray tampered = archive;
    // Changes the first letter but not the size, so the archive passes the length check and must
    // be caught by the signature.
    tampered[0] = 'q';
    // Keys of 31, 32 and 33 bytes all encode to 44 base64 characters, so only the decoded size
    // tells them apart.
    const QString shortKey = QString::fromLatin1(hex(signer.publicKey).left(31).toBase64());
    const QString longKey = QString::fromLatin1((hex(signer.publicKey) + 'x').toBase64());
    const QString strayKey = key.left(8) + QLatin1Char('!') + key.mid(9);

    // The first two rows pair their fault with a key that cannot be parsed. Expecting the URL or
    // length error there proves that both checks come before the key is read. In the unpadded row
    // the 44-character key loses its final "=", which strict decoding must not forgive.
    const struct { const char* name; QByteArray archive; UpdateFeedItem item; QString key; UpdateFeedVerificationError error; } cases[] = {
        {"insecure first", archive, insecure, QStringLiteral("not a key"), UpdateFeedVerificationError(Kind::insecureEnclosureURL)},
        {"one byte more", archive + "x", item, QStringLiteral("not a key"), UpdateFeedVerificationError::lengthMismatch(archive.size(), archive.size() + 1)},
        {"31-byte key", archive, item, shortKey, UpdateFeedVerificationError(Kind::invalidPublicKey)},
        {"33-byte key", archive, item, longKey, UpdateFeedVerificationError(Kind::invalidPublicKey)},
        {"stray character in key", archive, item, strayKey, UpdateFeedVerificationError(Kind::invalidPublicKey)},
        {"unpadded key", archive, item, key.chopped(1), UpdateFeedVerificationError(Kind::invalidPublicKey)},
        {"63-byte signature", archive, shortSignature, key, UpdateFeedVerificationError(Kind::invalidSignatureEncoding)},
        {"garbled signature", archive, garbledSignature, key, UpdateFeedVerificationError(Kind::invalidSignatureEncoding)},
        {"wrong key", archive, item, base64OfHex(stranger.publicKey), UpdateFeedVerificationError(Kind::signatureInvalid)},
        {"tampered archive", tampered, item, key, UpdateFeedVerificationError(Kind::signatureInvalid)},
    };
    for (const auto& c : cases) {
        const auto error = verifyFailure(c.archive, c.item, c.key);
        // Stops here when an archive is wrongly accepted, because the next line dereferences the
        // error.
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(*error, c.error) << c.name << ": " << error->what();
    }
    // Two mismatches with different sizes must differ; if equality compared only the kind, the
    // "one byte more" row would pass whatever sizes were reported.
    EXPECT_FALSE(UpdateFeedVerificationError::lengthMismatch(5, 6) == UpdateFeedVerificationError::lengthMismatch(5, 7));
}

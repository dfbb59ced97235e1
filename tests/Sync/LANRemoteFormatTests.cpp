/*
 * Pins the sealed LAN frame format byte for byte and checks what is refused. The primitives are
 * compared with published HKDF and ChaCha20-Poly1305 vectors, then with OpenSSL called directly by
 * two helpers. On top of them, one fixed token, envelope and nonce give a reproducible request
 * line, which later tests open, alter, shorten or aim at the wrong key, direction or command. A
 * box is nonce, ciphertext and tag in that order, carried as base64 in a one-line JSON object. The
 * last tests cover line cutting, response encoding and token comparison.
 */
#include "QuorvelKit/Platform/AeadCrypto.h"
#include "QuorvelKit/Sync/LANRemoteCrypto.h"
#include "QuorvelKit/Sync/LANRemoteFraming.h"
#include "QuorvelKit/Sync/LANSealedFrame.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

using namespace quorvel;

namespace {

// 32 ASCII characters, so exactly the 32 bytes that deriveKey needs at the least. The golden line
// depends on this value.
const QString formatToken = QStringLiteral("0123456789abcdef0123456789abcdef");

RemoteCommandEnvelope formatEnvelope()
{
    RemoteCommandEnvelope e;
    e.commandID = QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    e.targetDeviceID = QStringLiteral("0D7C2D4E-1F0B-4B5E-9C3A-2B1D4E5F6A7B");
    e.targetDeviceName = QStringLiteral("Desk");
    e.senderDeviceName = QStringLiteral("Phone");
    e.action = RemoteCommandAction::toggleKeepAwake;
    // The half second is exact in binary, so equality after a round trip also shows that fractions
    // of a second are kept.
    e.issuedAt = Date(787000000.5);
    return e;
}

QByteArray fixedNonce()
{
    return QByteArray::fromHex("000102030405060708090a0b");
}

// The frame line with its box replaced.
QByteArray withBox(const QByteArray& line, const QByteArray& box)
{
    // Decoding and encoding again keeps the version, the base64 and the JSON well formed, so only
    // the contents of the box can be the reason a changed line is refused.
    auto frame = LANRemoteFraming::decodeLine<LANSealedFrame>(line);
    EXPECT_TRUE(frame.has_value());
    frame->box = box;
    return *LANRemoteFraming::encodeLine(*frame);
}

QByteArray withMembers(const QJsonObject& object)
{
    // Builds the line from raw JSON instead of LANSealedFrame, so a member can be absent, have the
    // wrong type or hold malformed base64.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// What OpenSSL seals the same text to: the sync folder's files and the LAN
// frames were sealed by it before, and must still open.
QByteArray openSslChaChaPolySeal(const QByteArray& key, const QByteArray& nonce, const QByteArray& plaintext,
                                 const QByteArray& aad)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    const auto bytes = [](const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); };
    // The result is the ciphertext, as long as the text, followed by the 16-byte tag: 15 bytes of
    // text give 31.
    QByteArray out(plaintext.size() + crypto::chaChaTagBytes, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int length = 0;
    int written = 0;
    bool ok = EVP_EncryptInit_ex(context, EVP_chacha20_poly1305(), nullptr, bytes(key), bytes(nonce)) == 1;
    // A null output pointer marks the input as associated data, which has to go in before the
    // first byte of text.
    ok = ok && (aad.isEmpty() || EVP_EncryptUpdate(context, nullptr, &length, bytes(aad), int(aad.size())) == 1);
    ok = ok && (plaintext.isEmpty() || EVP_EncryptUpdate(context, outBytes, &written, bytes(plaintext), int(plaintext.size())) == 1);
    ok = ok && EVP_EncryptFinal_ex(context, outBytes + written, &length) == 1;
    // The tag exists only after the final step. ChaCha20 is a stream cipher, so that step adds no
    // bytes and the tag starts right at plaintext.size().
    ok = ok && EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, crypto::chaChaTagBytes, outBytes + plaintext.size()) == 1;
    EVP_CIPHER_CTX_free(context);
    // Empty means failure: a real result has at least the 16 tag bytes, even for empty text, so a
    // failure here cannot match a sealed value.
    return ok ? out : QByteArray();
}

// Derives with OpenSSL's HKDF in its default mode, extract then expand. The inputs are taken by
// value because OSSL_PARAM wants non-const pointers, and these copies stay alive until the derive
// call is done.
QByteArray openSslHkdf(QByteArray key, QByteArray salt, QByteArray info, int length)
{
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
    EVP_KDF_CTX* context = EVP_KDF_CTX_new(kdf);
    char digest[] = "SHA256";
    // A size of 0 for the digest name makes OpenSSL measure the string itself. The list carries no
    // count, so the end marker must stay last.
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, key.data(), size_t(key.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, salt.data(), size_t(salt.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, info.data(), size_t(info.size())),
        OSSL_PARAM_construct_end(),
    };
    QByteArray out(length, '\0');
    const bool ok = EVP_KDF_derive(context, reinterpret_cast<unsigned char*>(out.data()), size_t(length), params) == 1;
    EVP_KDF_CTX_free(context);
    EVP_KDF_free(kdf);
    return ok ? out : QByteArray();
}

} // namespace

TEST(LANRemoteCryptoPrimitives, HkdfMatchesRfc5869CaseOne)
{
    // 42 bytes need two SHA-256 blocks, all 32 bytes of the first and 10 of the second, so
    // chaining and the cut of the last block are both covered.
    const auto okm = crypto::hkdfSha256(QByteArray(22, '\x0b'), QByteArray::fromHex("000102030405060708090a0b0c"),
                                        QByteArray::fromHex("f0f1f2f3f4f5f6f7f8f9"), 42);
    ASSERT_TRUE(okm);
    EXPECT_EQ(okm->toHex(), QByteArray("3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"));
}

TEST(LANRemoteCryptoPrimitives, ChaChaPolyMatchesRfc8439Section282)
{
    const QByteArray key = QByteArray::fromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f");
    const QByteArray nonce = QByteArray::fromHex("070000004041424344454647");
    const QByteArray aad = QByteArray::fromHex("50515253c0c1c2c3c4c5c6c7");
    const QByteArray plaintext("Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the "
                               "future, sunscreen would be it.");
    const QByteArray expected = QByteArray::fromHex(
        "d31a8d34648e60db7b86afbc53ef7ec2a4aded51296e08fea9e2b5a736ee62d63dbea45e8ca9671282fafb69da92728b"
        "1a71de0a9e060b2905d6a5b67ecd3b3692ddbd7f2d778b8c9803aee328091b58fab324e4fad675945585808b4831d7bc"
        "3ff4def08e4b7a9de576d26586cec64b6116"
        "1ae10b594f09e26a7e902ecbd0600691");
    const auto sealed = crypto::chaChaPolySeal(key, nonce, plaintext, aad);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->toHex(), expected.toHex());
    // Opens the published bytes rather than the ones just sealed, so opening is checked against
    // the vector on its own.
    EXPECT_EQ(crypto::chaChaPolyOpen(key, nonce, expected, aad), plaintext);

    QByteArray tampered = expected;
    tampered[0] = static_cast<char>(tampered[0] ^ 0x01);
    EXPECT_FALSE(crypto::chaChaPolyOpen(key, nonce, tampered, aad));
    // The associated data is not part of the box, but the tag covers it, so the right box with
    // other data must fail too.
    EXPECT_FALSE(crypto::chaChaPolyOpen(key, nonce, expected, QByteArray("other")));
}

TEST(LANRemoteCryptoPrimitives, SealAndKeysAgreeWithOpenSslAtTheEdges)
{
    const QByteArray key = *crypto::randomBytes(crypto::chaChaKeyBytes);
    const QByteArray nonce = *crypto::randomBytes(crypto::chaChaNonceBytes);
    // Text and associated data lengths around ChaCha's 64-byte blocks and
    // Poly1305's 16-byte padding, either of them empty.
    const std::pair<int, int> lengths[] = {{0, 0}, {0, 7}, {1, 0}, {15, 16}, {16, 17}, {63, 1}, {64, 64}, {65, 0},
                                           {1000, 33}};
    for (const auto& [textLength, aadLength] : lengths) {
        SCOPED_TRACE(testing::Message() << textLength << " bytes of text, " << aadLength << " of associated data");
        const QByteArray plaintext = *crypto::randomBytes(textLength);
        const QByteArray aad = *crypto::randomBytes(aadLength);
        const auto sealed = crypto::chaChaPolySeal(key, nonce, plaintext, aad);
        ASSERT_TRUE(sealed);
        // Compares ciphertext and tag together. With 65 bytes of text, one byte falls in a second
        // ChaCha block, and Poly1305 pads the text by 15 bytes to 80.
        EXPECT_EQ(sealed->toHex(), openSslChaChaPolySeal(key, nonce, plaintext, aad).toHex());
        EXPECT_EQ(crypto::chaChaPolyOpen(key, nonce, *sealed, aad), plaintext);
        QByteArray tamperedTag = *sealed;
        // Flips the top bit of the very last byte, which a tag comparison that stopped short would
        // miss.
        tamperedTag[tamperedTag.size() - 1] = static_cast<char>(tamperedTag.back() ^ 0x80);
        EXPECT_FALSE(crypto::chaChaPolyOpen(key, nonce, tamperedTag, aad));
    }
    // 15 bytes cannot hold a tag, so opening gives nothing instead of working out a negative text
    // length.
    EXPECT_FALSE(crypto::chaChaPolyOpen(key, nonce, QByteArray(crypto::chaChaTagBytes - 1, 'x'), {}));

    // Output lengths up to HKDF's largest (255 blocks), with and without salt.
    const QByteArray info("quorvel.cloud.kv");
    // 8 cuts the first block short, 33 takes one byte of a second, and 255 * 32 = 8160 takes the
    // one-byte block counter to its end.
    for (const int length : {1, 8, 32, 33, 64, 255 * 32}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(crypto::hkdfSha256(key, QByteArray("quorvel-cloud-v1"), info, length)->toHex(),
                  openSslHkdf(key, "quorvel-cloud-v1", info, length).toHex());
        EXPECT_EQ(crypto::hkdfSha256(key, {}, {}, length)->toHex(), openSslHkdf(key, {}, {}, length).toHex());
    }
    // 8161 bytes would need a 256th block. That length and 0 are refused, not shortened or
    // answered with an empty value.
    EXPECT_FALSE(crypto::hkdfSha256(key, {}, info, 255 * 32 + 1));
    EXPECT_FALSE(crypto::hkdfSha256(key, {}, info, 0));
}

TEST(LANRemoteCryptoFormat, GoldenRequestFrameIsStable)
{
    // Pins the labels, the key derivation and the frame layout: a requester
    // built from the documented constants must produce exactly this line.
    const auto line = LANRemoteCrypto::sealRequest(formatEnvelope(), formatToken, fixedNonce());
    ASSERT_TRUE(line);
    // Token "0123456789abcdef0123456789abcdef", nonce 00 01 .. 0b.
    const QByteArray golden = "{\"box\":\""
        "AAECAwQFBgcICQoL+4CcuF84Odig7dUnulZUp9/50mJSulK3x/curuAPYhabV4LZml+bG1YqMwWddNOi2cQP4WlOQIP/AhdE"
        "g9jrmsGd/ILHw+cTzxFh7hTrTwkW5IXjMs2tJaSXsJrGFEJ7utfPL6UaLPTF6didZ/pQs/gWfvolVMI3mkz3CfJQ4Qvzz9xO"
        "nrLdzXMVBi+O/My0Klhv+MHT+Ds/AAk1IRiViCzzhzUwXgnjT3URQdZASoJxN7+97IUd28GgRadQjN2ZovBK0KXVILzf7fK5"
        "7T3vw8uZ1aLFI0WzwE3NQYND4BtW4AA="
        "\",\"v\":2}\n";
    // The first 16 base64 characters, AAECAwQFBgcICQoL, are the nonce bytes 00 to 0b. The box
    // member comes before v, and the line feed belongs to the line.
    EXPECT_EQ(*line, golden);
    EXPECT_EQ(LANRemoteCrypto::openRequest(*line, formatToken), formatEnvelope());
}

TEST(LANRemoteCryptoFormat, TamperedOrMisdirectedFramesOpenToNothing)
{
    const QByteArray golden = *LANRemoteCrypto::sealRequest(formatEnvelope(), formatToken, fixedNonce());
    const QByteArray box = LANRemoteFraming::decodeLine<LANSealedFrame>(golden)->box;
    // 12 nonce bytes and 16 tag bytes make 28. What lies beyond that is ciphertext, which the
    // middle flip needs.
    ASSERT_GT(box.size(), 28);

    auto flipped = [&](qsizetype index) {
        QByteArray b = box;
        b[index] = static_cast<char>(b[index] ^ 0x04);
        return withBox(golden, b);
    };
    // A 28-byte box that does authenticate: an empty plaintext, which is no envelope.
    const QByteArray emptySealed = *crypto::chaChaPolySeal(
        *LANRemoteCrypto::deriveKey(formatToken, LANRemoteCrypto::Direction::request), fixedNonce(), QByteArray(),
        LANRemoteCrypto::associatedData(LANRemoteCrypto::Direction::request));
    const QByteArray box28 = fixedNonce() + emptySealed;
    ASSERT_EQ(box28.size(), 28);
    // The tag is good and the opened text is empty but present, so openRequest has to refuse this
    // box for lacking an envelope, not for its size or its tag.
    ASSERT_EQ(LANRemoteCrypto::openBox(withBox(golden, box28), formatToken, LANRemoteCrypto::Direction::request),
              QByteArray());

    const QString base64 = QString::fromLatin1(box.toBase64());
    struct Case {
        const char* name;
        QByteArray line;
    };
    // The first three keep the length and change one bit: byte 0 is nonce, byte 15 is the fourth
    // ciphertext byte, and the last byte is tag. The version must be the number 2, not the text
    // "2". Base64 is read strictly: this box ends in one '=', so removing it changes the text. The
    // line break is escaped inside the JSON, so it does not end the line early.
    const std::vector<Case> cases{
        {"nonce bit", flipped(0)},
        {"ciphertext bit", flipped(12 + 3)},
        {"tag bit", flipped(box.size() - 1)},
        {"v 1", withMembers({{"v", 1}, {"box", base64}})},
        {"v 3", withMembers({{"v", 3}, {"box", base64}})},
        {"v as text", withMembers({{"v", "2"}, {"box", base64}})},
        {"no v", withMembers({{"box", base64}})},
        {"no box", withMembers({{"v", 2}})},
        {"box without padding", withMembers({{"v", 2}, {"box", QString(base64).remove(QLatin1Char('='))}})},
        {"box with a line break", withMembers({{"v", 2}, {"box", base64.left(8) + "\n" + base64.mid(8)}})},
        {"27-byte box", withBox(golden, box.left(27))},
        {"28-byte box of an empty plaintext", withBox(golden, box28)},
        {"not JSON", QByteArray("hello\n")},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(LANRemoteCrypto::openRequest(c.line, formatToken)) << c.name;

    // The right frame under the wrong key, direction or command.
    EXPECT_FALSE(LANRemoteCrypto::openRequest(golden, QStringLiteral("fedcba9876543210fedcba9876543210")));
    // deriveKey and associatedData both take the direction, so a request does not pass for a
    // response even under the right token.
    EXPECT_FALSE(LANRemoteCrypto::openResponse(golden, formatEnvelope().commandID, formatToken));
    const LANRemoteResponse response(std::nullopt, QStringLiteral("Expired LAN command"));
    const QByteArray answer = *LANRemoteCrypto::sealResponse(response, formatEnvelope().commandID, formatToken);
    EXPECT_FALSE(LANRemoteCrypto::openRequest(answer, formatToken));
    EXPECT_FALSE(LANRemoteCrypto::openResponse(answer, QUuid::createUuid(), formatToken));
    // The same answer opens with the right token, direction and ID, so the refusals of it above
    // are due to what each of them changed.
    EXPECT_EQ(LANRemoteCrypto::openResponse(answer, formatEnvelope().commandID, formatToken), response);
}

TEST(LANRemoteCryptoFormat, TokenNeedsThirtyTwoBytes)
{
    const QString token31 = formatToken.left(31);
    EXPECT_FALSE(LANRemoteCrypto::deriveKey(token31, LANRemoteCrypto::Direction::request));
    EXPECT_FALSE(LANRemoteCrypto::sealRequest(formatEnvelope(), token31));
    const QByteArray line = *LANRemoteCrypto::sealRequest(formatEnvelope(), formatToken);
    EXPECT_FALSE(LANRemoteCrypto::openRequest(line, token31));
    // Bytes count, not characters: 16 two-byte characters make 32 bytes.
    EXPECT_TRUE(LANRemoteCrypto::deriveKey(QString(16, QChar(0x00e9)), LANRemoteCrypto::Direction::request));
}

TEST(LANRemoteCryptoFormat, EverySealDrawsAFreshNonce)
{
    const auto first = LANRemoteCrypto::sealRequest(formatEnvelope(), formatToken);
    const auto second = LANRemoteCrypto::sealRequest(formatEnvelope(), formatToken);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(LANRemoteCrypto::openRequest(*first, formatToken), formatEnvelope());
    EXPECT_EQ(LANRemoteCrypto::openRequest(*second, formatToken), formatEnvelope());
    // A nonce that is passed in must have 12 bytes; 11 are refused, not padded.
    EXPECT_FALSE(LANRemoteCrypto::sealRequest(formatEnvelope(), formatToken, QByteArray(11, 'x')));
}

TEST(LANRemoteFramingTests, LinesAreCutAtTheFirstLineFeed)
{
    const QByteArray line = *LANRemoteCrypto::sealRequest(formatEnvelope(), formatToken, fixedNonce());
    ASSERT_TRUE(line.endsWith('\n'));
    // The only line feed is the one at the end: neither the base64 nor the compact JSON brings one
    // in, so a reader can cut at the first it meets.
    ASSERT_EQ(line.count('\n'), 1);
    const QByteArray body = line.chopped(1);
    EXPECT_TRUE(LANRemoteCrypto::openRequest(body, formatToken)) << "no line feed: all bytes";
    EXPECT_TRUE(LANRemoteCrypto::openRequest(body + "\r\n", formatToken)) << "CR is JSON white space";
    EXPECT_TRUE(LANRemoteCrypto::openRequest(line + "{garbage\n", formatToken)) << "later bytes ignored";
}

TEST(LANRemoteFramingTests, ResponseWritesOnlyItsSetMember)
{
    RemoteCommandAck ack;
    ack.commandID = formatEnvelope().commandID;
    ack.executedAt = Date(787000001);
    ack.resultMessage = QStringLiteral("Done");
    const auto errorOnly = *LANRemoteFraming::encodeLine(LANRemoteResponse(std::nullopt, QStringLiteral("x")));
    const auto ackOnly = *LANRemoteFraming::encodeLine(LANRemoteResponse(ack, std::nullopt));
    EXPECT_FALSE(errorOnly.contains("\"ack\""));
    EXPECT_FALSE(ackOnly.contains("\"errorMessage\""));
    EXPECT_EQ(LANRemoteFraming::decodeLine<LANRemoteResponse>(ackOnly), LANRemoteResponse(ack, std::nullopt));
    // An explicit null counts as unset, the same as a missing member.
    EXPECT_EQ(LANRemoteFraming::decodeLine<LANRemoteResponse>(QByteArray("{\"ack\":null,\"errorMessage\":null}")),
              LANRemoteResponse());
}

TEST(LANRemoteFramingTests, ConstantTimeEqualTable)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Two empty strings do not count as equal, so an absent token cannot match another absent one.
    // A shared prefix is not enough either, as abc and abcd show.
    const Case cases[] = {
        {"", "", false}, {"abc", "abc", true}, {"abc", "abd", false}, {"abc", "abcd", false}, {"", "a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LANRemoteFraming::constantTimeEqual(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.equal)
            << c.a << " / " << c.b;
}

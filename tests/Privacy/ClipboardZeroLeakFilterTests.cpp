#include "QuorvelKit/Privacy/ClipboardZeroLeakFilter.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using Opt = std::optional<QString>;

Opt leakText(const char* value)
{
    return value ? Opt(QString::fromUtf8(value)) : std::nullopt;
}

QString repeated(const char* unit, int count)
{
    return QString::fromLatin1(unit).repeated(count);
}

TEST(ClipboardZeroLeakFilter, JudgesSourceTypesAndText)
{
    struct Case {
        const char* name;
        Opt source;
        QStringList types;
        Opt text;
        bool sensitive;
    };
    const QString plain = QStringLiteral("text/plain");
    const Case cases[] = {
        {"nothing at all", std::nullopt, {}, std::nullopt, false},
        {"empty text judged by source", leakText("org.gnome.gedit"), {plain}, leakText(""), false},
        {"blocked id in upper case", leakText("COM.APPLE.KEYCHAINACCESS"), {}, leakText("hello"), true},
        {"list entry in its own case", leakText("com.lastpass.LastPass"), {}, std::nullopt, true},
        {"list entry lower-cased", leakText("com.lastpass.lastpass"), {}, std::nullopt, true},
        {"desktop id of KeePassXC", leakText("org.keepassxc.KeePassXC"), {}, leakText("x"), true},
        {"desktop id of Bitwarden", leakText("bitwarden"), {}, std::nullopt, true},
        {"id mentioning a password", leakText("org.example.MyPasswordVault"), {}, std::nullopt, true},
        {"id mentioning a keychain", leakText("io.KEYCHAIN.tool"), {}, std::nullopt, true},
        {"ordinary program", leakText("org.gnome.TextEditor"), {plain}, leakText("hello world"), false},
        {"concealed marker", std::nullopt, {plain, QStringLiteral("org.nspasteboard.ConcealedType")},
         leakText("hunter2"), true},
        {"concealed marker in lower case", std::nullopt, {QStringLiteral("org.nspasteboard.concealedtype")},
         leakText("hunter2"), false},
        {"KDE password manager hint", std::nullopt, {plain, QStringLiteral("x-kde-passwordManagerHint")},
         leakText("hunter2"), true},
        {"KeePassXC private type", std::nullopt, {QStringLiteral("de.keepassxc.keepassxc")}, std::nullopt, true},
        {"card in a sentence", std::nullopt, {plain}, leakText("pay with 4111 1111 1111 1111 today"), true},
        {"card failing Luhn", std::nullopt, {}, leakText("4111-1111-1111-1112"), false},
        {"twelve digits", std::nullopt, {}, leakText("411111111111"), false},
        {"unbroken 20 digits", std::nullopt, {}, leakText("41111111111111111111"), false},
        {"failing card then passing card", std::nullopt, {},
         leakText("4111-1111-1111-1112 or 5500 0000 0000 0004"), true},
        {"card with hyphens", std::nullopt, {}, leakText("card: 3782-822463-10005."), true},
        {"PEM RSA key", std::nullopt, {}, leakText("x\n-----BEGIN RSA PRIVATE KEY-----\nMIIE"), true},
        {"PEM EC key", std::nullopt, {}, leakText("-----BEGIN EC PRIVATE KEY-----"), true},
        {"PEM encrypted PKCS#8", std::nullopt, {}, leakText("-----BEGIN ENCRYPTED PRIVATE KEY-----"), true},
        {"PEM plain PKCS#8", std::nullopt, {}, leakText("-----BEGIN PRIVATE KEY-----"), false},
        {"PEM public key", std::nullopt, {}, leakText("-----BEGIN PUBLIC KEY-----"), false},
        {"OpenPGP private block", std::nullopt, {}, leakText("-----BEGIN PGP PRIVATE KEY BLOCK-----"), true},
        {"OpenPGP public block", std::nullopt, {}, leakText("-----BEGIN PGP PUBLIC KEY BLOCK-----"), false},
        {"AWS key id", std::nullopt, {}, leakText("id=AKIAIOSFODNN7EXAMPLE;"), true},
        {"AWS legacy prefix", std::nullopt, {}, leakText("A3TXIOSFODNN7EXAMPLE"), true},
        {"AWS id in lower case", std::nullopt, {}, leakText("akiaiosfodnn7example"), false},
        {"AWS id too long", std::nullopt, {}, leakText("AKIAIOSFODNN7EXAMPLEX"), false},
        {"OpenAI key", std::nullopt, {}, leakText("sk-abcdefghijklmnopqrstuvwx"), true},
        {"OpenAI project key", std::nullopt, {}, leakText("OPENAI=sk-proj-Abc_def-ghijklmnopqrstu"), true},
        {"OpenAI prefix in capitals", std::nullopt, {}, leakText("SK-abcdefghijklmnopqrstuvwx"), false},
        {"OpenAI key too short", std::nullopt, {}, leakText("sk-abcdefghij"), false},
        {"Anthropic key", std::nullopt, {}, leakText("sk-ant-api03-abcdefghijklmnopqrstuv"), true},
        {"GitHub token", std::nullopt, {}, leakText("ghp_0123456789abcdefghijABCDEFGHIJ012345"), true},
        {"GitHub prefix in capitals", std::nullopt, {}, leakText("GHP_0123456789abcdefghijABCDEFGHIJ012345"),
         false},
        {"Slack token", std::nullopt, {}, leakText("xoxb-1234567890-abcdef"), true},
        {"Slack type letter unknown", std::nullopt, {}, leakText("xoxz-1234567890-abcdef"), false},
        {"Google key", std::nullopt, {}, leakText("AIzaSyA-1234567890abcdefghijklmnopqrstu"), true},
        {"Google key one short", std::nullopt, {}, leakText("AIzaSyA-1234567890abcdefghijklmnopqrs"), false},
        {"Stripe live key", std::nullopt, {}, leakText("sk_live_0123456789abcdefghijklmn"), true},
        {"Stripe restricted test key", std::nullopt, {}, leakText("rk_test_0123456789abcdefghijklmn"), true},
        {"JWT", std::nullopt, {},
         leakText("Bearer eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.dozjgNryP4J3jVmNHl0w5N_XgL0n3I9PlFUP0THsR8U"),
         true},
        {"JWT segment too short", std::nullopt, {}, leakText("eyJhbGciOiJ.eyJzdWIiOiIx.short"), false},
        {"ordinary sentence", std::nullopt, {}, leakText("Meet at 10:30, room 4, call 555-0100"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClipboardZeroLeakFilter::isSensitive(c.source, c.types, c.text), c.sensitive) << c.name;
    }
}

TEST(ClipboardZeroLeakFilter, LuhnCheckWantsAsciiDigitsOnly)
{
    struct Case {
        const char* digits;
        bool passes;
    };
    const Case cases[] = {
        {"378282246310005", true}, // 15 digits
        {"4111111111111111", true},
        {"4111111111111112", false},
        {"4111 1111 1111 1111", false}, // spaces are not digits
        {"", true},
        {"0", true},
        {"18", true},
        {"\xd9\xa1\xd9\xa8", false}, // Arabic-Indic digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardZeroLeakFilter::passesLuhnCheck(QString::fromUtf8(c.digits)), c.passes) << c.digits;
}

TEST(ClipboardZeroLeakFilter, CardTestLooksOnlyInsideItsRange)
{
    const QString text = QStringLiteral("ref 4111 1111 1111 1111 end");
    EXPECT_TRUE(ClipboardZeroLeakFilter::containsLuhnValidCreditCard(text, 0, text.size()));
    EXPECT_TRUE(ClipboardZeroLeakFilter::containsLuhnValidCreditCard(text, 4, 19));
    EXPECT_FALSE(ClipboardZeroLeakFilter::containsLuhnValidCreditCard(text, 4, 12)); // cut short
    EXPECT_FALSE(ClipboardZeroLeakFilter::containsLuhnValidCreditCard(text, 100, 5)); // outside: clamped
    // Characters outside the basic plane before the number keep offsets right.
    const QString emoji = QStringLiteral("\U0001F4B3 4111111111111111");
    EXPECT_TRUE(ClipboardZeroLeakFilter::containsLuhnValidCreditCard(emoji, 2, emoji.size() - 2));
}

TEST(ClipboardZeroLeakFilter, HugeTextsPassInOneLinearPass)
{
    // 10 MB of ordinary words, and a 20,000-digit run with nothing around it:
    // neither holds a secret, and neither may overflow the stack.
    const QString words = repeated("lorem ipsum dolor sit amet 12 ", 10 * 1024 * 1024 / 30);
    EXPECT_FALSE(ClipboardZeroLeakFilter::isSensitive(std::nullopt, {}, words));
    const QString digits = repeated("4", 20000);
    EXPECT_FALSE(ClipboardZeroLeakFilter::isSensitive(std::nullopt, {}, digits));
    // A secret at the very end of a long text is still found.
    EXPECT_TRUE(ClipboardZeroLeakFilter::isSensitive(std::nullopt, {}, words + QStringLiteral(" AKIAIOSFODNN7EXAMPLE")));
    EXPECT_TRUE(ClipboardZeroLeakFilter::isSensitive(std::nullopt, {}, digits + QStringLiteral(" 4111111111111111")));
}

} // namespace
} // namespace quorvel

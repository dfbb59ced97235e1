#include "QuorvelKit/Privacy/ClipboardZeroLeakFilter.h"

#include <re2/re2.h>
#include <re2/set.h>

#include <array>
#include <memory>

namespace quorvel {
namespace {

// The secret formats, tried in this order; each is a first-match search.
// Letters and digits are ASCII, and \b is RE2's (ASCII) word boundary.
constexpr std::array<const char*, 10> secretPatternSources{{
    // PEM private key whose label names an algorithm or the encryption
    // before the private-key words ("-----BEGIN RSA PRIVATE KEY").
    R"(-----BEGIN [A-Z0-9_\-\s]+PRIVATE KEY)",
    // OpenPGP private-key armor header.
    R"(-----BEGIN PGP PRIVATE KEY BLOCK)",
    // AWS access key identifier.
    R"(\b(?:AKIA|ASIA|ABIA|AGPA|AIDA|AIPA|ANPA|ANVA|AROA|A3T[A-Z0-9])[A-Z0-9]{16}\b)",
    // OpenAI secret key, with an optional project or live qualifier.
    R"(\bsk-(?:proj-|live-)?[A-Za-z0-9_\-]{20,}\b)",
    // Anthropic API key.
    R"(\bsk-ant-api[A-Za-z0-9_\-]{20,}\b)",
    // GitHub token.
    R"(\b(?:ghp|gho|ghu|ghs|ghr)_[A-Za-z0-9]{36,}\b)",
    // Slack token.
    R"(\bxox[baprs]-[A-Za-z0-9]{10,48}\b)",
    // Google API key.
    R"(\bAIza[0-9A-Za-z\-_]{35}\b)",
    // Stripe secret or restricted key.
    R"(\b(?:sk|rk)_(?:live|test)_[A-Za-z0-9]{24,}\b)",
    // JSON Web Token, compact form.
    R"(\beyJ[a-zA-Z0-9_\-]{10,}\.eyJ[a-zA-Z0-9_\-]{10,}\.[a-zA-Z0-9_\-]{10,}\b)",
}};

// A payment card number candidate: 13 to 19 digits, each optionally followed
// (lazily) by spaces or hyphens, between word boundaries.
constexpr const char* cardPatternSource = R"(\b(?:\p{Nd}[ -]*?){13,19}\b)";

RE2::Options leakFilterOptions()
{
    RE2::Options options; // UTF-8, case-sensitive, leftmost-first like the usual engines
    options.set_log_errors(false);
    // Room for the automaton of ten patterns over long texts, so a search
    // never falls back to slower matching halfway.
    options.set_max_mem(64 << 20);
    return options;
}

// The ten secret patterns as one set, so a text is read once for all of them.
// Null when none compiled; a pattern that fails to compile never matches.
struct LeakFilterPatterns {
    std::unique_ptr<RE2::Set> secrets;
    // The same patterns one by one, for a text whose automaton outgrows the
    // set's memory.
    std::vector<std::unique_ptr<RE2>> eachSecret;
    std::unique_ptr<RE2> card;
};

const LeakFilterPatterns& leakFilterPatterns()
{
    static const LeakFilterPatterns patterns = [] {
        LeakFilterPatterns built;
        auto set = std::make_unique<RE2::Set>(leakFilterOptions(), RE2::UNANCHORED);
        int added = 0;
        for (const char* source : secretPatternSources) {
            auto single = std::make_unique<RE2>(source, leakFilterOptions());
            if (!single->ok())
                continue;
            built.eachSecret.push_back(std::move(single));
            if (set->Add(source, nullptr) >= 0)
                ++added;
        }
        if (added > 0 && set->Compile())
            built.secrets = std::move(set);
        auto card = std::make_unique<RE2>(cardPatternSource, leakFilterOptions());
        if (card->ok())
            built.card = std::move(card);
        return built;
    }();
    return patterns;
}

bool containsSecretFormat(const QByteArray& utf8)
{
    const LeakFilterPatterns& patterns = leakFilterPatterns();
    const re2::StringPiece text(utf8.constData(), static_cast<size_t>(utf8.size()));
    if (patterns.secrets) {
        RE2::Set::ErrorInfo error{};
        if (patterns.secrets->Match(text, nullptr, &error))
            return true;
        if (error.kind == RE2::Set::kNoError)
            return false;
    }
    for (const auto& pattern : patterns.eachSecret) {
        if (RE2::PartialMatch(text, *pattern))
            return true;
    }
    return false;
}

bool containsLuhnValidCard(const QByteArray& utf8)
{
    const auto& card = leakFilterPatterns().card;
    if (!card)
        return false;
    const re2::StringPiece whole(utf8.constData(), static_cast<size_t>(utf8.size()));
    size_t position = 0;
    re2::StringPiece match;
    while (position < whole.size() && card->Match(whole, position, whole.size(), RE2::UNANCHORED, &match, 1)) {
        const size_t matchStart = static_cast<size_t>(match.data() - whole.data());
        const size_t matchEnd = matchStart + match.size();
        // Only the digits of the candidate count; spaces and hyphens go.
        const QString candidate = QString::fromUtf8(match.data(), static_cast<qsizetype>(match.size()));
        QString digits;
        digits.reserve(candidate.size());
        qsizetype digitCount = 0;
        for (qsizetype i = 0; i < candidate.size(); ++i) {
            const char32_t code = candidate.at(i).isHighSurrogate() && i + 1 < candidate.size()
                ? QChar::surrogateToUcs4(candidate.at(i), candidate.at(i + 1))
                : candidate.at(i).unicode();
            const qsizetype units = code > 0xFFFF ? 2 : 1;
            if (QChar::isDigit(code)) {
                digits.append(candidate.mid(i, units));
                ++digitCount;
            }
            i += units - 1;
        }
        if (digitCount >= 13 && digitCount <= 19 && ClipboardZeroLeakFilter::passesLuhnCheck(digits))
            return true;
        // The pattern never matches empty text, so the search always moves on.
        position = matchEnd > position ? matchEnd : position + 1;
    }
    return false;
}

} // namespace

const QSet<QString>& ClipboardZeroLeakFilter::blockedBundleIdentifiers()
{
    static const QSet<QString> identifiers = [] {
        const char* const names[] = {
            "com.agilebits.onepassword-osx",
            "com.agilebits.onepassword7",
            "com.1password.1password",
            "com.bitwarden.desktop",
            "org.keepassxc.keepassxc",
            "com.apple.keychainaccess",
            "com.apple.Passwords",
            "com.lastpass.LastPass",
            "com.dashlane.Dashlane",
            "com.nordpass.macos",
            "co.nordpass.macos",
            "com.enpass.Enpass",
            "com.yubico.authenticator",
            "com.roboform.mac",
            "com.stickypassword.mac",
            // Desktop-file ids of the same programs on this system, and of the
            // desktop's own key stores.
            "1password",
            "bitwarden",
            "org.keepassxc.KeePassXC",
            "keepassxc",
            "nordpass",
            "enpass",
            "com.yubico.yubioath",
            "org.gnome.seahorse.Application",
            "org.kde.kwalletmanager5",
            "org.kde.kwalletmanager",
        };
        QSet<QString> set;
        for (const char* name : names)
            set.insert(QString::fromLatin1(name).toLower());
        return set;
    }();
    return identifiers;
}

const QStringList& ClipboardZeroLeakFilter::blockedPasteboardTypeIdentifiers()
{
    static const QStringList types{
        QStringLiteral("org.nspasteboard.ConcealedType"),
        QStringLiteral("org.nspasteboard.TransientType"),
        QStringLiteral("org.nspasteboard.AutoGeneratedType"),
        QStringLiteral("com.agilebits.onepassword"),
        QStringLiteral("com.bitwarden.desktop"),
        QStringLiteral("de.keepassxc.keepassxc"),
        QStringLiteral("x-kde-passwordManagerHint"),
    };
    return types;
}

bool ClipboardZeroLeakFilter::isSensitive(const std::optional<QString>& sourceBundleID,
                                          const QStringList& pasteboardTypes, const std::optional<QString>& plainText)
{
    if (sourceBundleID) {
        const QString lowered = sourceBundleID->toLower();
        if (blockedBundleIdentifiers().contains(lowered) || lowered.contains(QLatin1String("password"))
            || lowered.contains(QLatin1String("keychain")))
            return true;
    }
    for (const QString& type : pasteboardTypes) {
        if (blockedPasteboardTypeIdentifiers().contains(type))
            return true;
    }
    if (!plainText || plainText->isEmpty())
        return false;
    const QByteArray utf8 = plainText->toUtf8();
    if (containsSecretFormat(utf8))
        return true;
    return containsLuhnValidCard(utf8);
}

bool ClipboardZeroLeakFilter::containsLuhnValidCreditCard(const QString& text, qsizetype from, qsizetype length)
{
    const qsizetype start = std::clamp<qsizetype>(from, 0, text.size());
    const qsizetype count = std::clamp<qsizetype>(length, 0, text.size() - start);
    return containsLuhnValidCard(QStringView(text).sliced(start, count).toUtf8());
}

bool ClipboardZeroLeakFilter::passesLuhnCheck(QStringView digits)
{
    int sum = 0;
    int position = 0;
    for (qsizetype i = digits.size() - 1; i >= 0; --i, ++position) {
        const char16_t c = digits[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        int value = c - u'0';
        if (position % 2 == 1) {
            value *= 2;
            if (value >= 10)
                value -= 9;
        }
        sum = (sum + value) % 10;
    }
    return sum == 0;
}

} // namespace quorvel

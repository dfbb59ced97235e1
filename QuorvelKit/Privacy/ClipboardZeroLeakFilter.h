#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// Decides whether clipboard content is a secret that must never be stored in
// the clipboard vault or handed to another device. It looks at the program the
// content came from (its desktop-file id), the MIME types the content was
// offered in and the plain text. Stateless: the lists and the compiled
// patterns are built once, on first use, and shared by every thread.
//
// The text patterns run on RE2, whose matching time grows linearly with the
// text and which never recurses on its input, so a copied 10 MB log or an
// endless run of digits costs one pass and no stack.
class ClipboardZeroLeakFilter {
public:
    // Password managers, key stores and an authenticator, compared without
    // regard to case: their identifiers elsewhere and the desktop-file ids of
    // the same programs (and of the desktop's own key stores) here.
    static const QSet<QString>& blockedBundleIdentifiers();
    // Markers of concealed, transient and generated content and the private
    // types of password managers, compared exactly. KDE's and KeePassXC's
    // "x-kde-passwordManagerHint" is the concealed marker on this desktop.
    static const QStringList& blockedPasteboardTypeIdentifiers();

    // True when the content must be refused: a blocked source (or one whose
    // id mentions a password or a keychain), a blocked type, a known secret
    // format in the text, or a payment card number that passes the Luhn test.
    static bool isSensitive(const std::optional<QString>& sourceBundleID, const QStringList& pasteboardTypes,
                            const std::optional<QString>& plainText);

    // Whether a card-number candidate (13 to 19 digits, each optionally followed
    // by spaces or hyphens, between word boundaries) inside the range
    // [from, from + length) of `text`, counted in UTF-16 code units, passes
    // the Luhn test. The range is clamped to the text.
    static bool containsLuhnValidCreditCard(const QString& text, qsizetype from, qsizetype length);
    // Every character an ASCII digit and the Luhn sum divisible by 10 (an
    // empty string passes).
    static bool passesLuhnCheck(QStringView digits);
};

} // namespace quorvel

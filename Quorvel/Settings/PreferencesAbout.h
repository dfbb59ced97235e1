#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorvel {

class Settings;

// The facts and texts the About tab shows and sends: the version text, the
// feedback mail link, the per-install debug identifier, the privacy
// statement and the questions page.
namespace preferences {

// The product's name and its support address, values of the build.
inline constexpr const char* productName = "Quorvel";
inline constexpr const char* supportAddress = "support@quorvel.app";
// Where the per-install identifier is kept.
inline constexpr const char* debugIdentifierKey = "debugIdentifier";

// "2.4 (118)": the short version ("0.0" when missing), then the build in
// parentheses ("0" when missing).
QString appVersionString(const std::optional<QString>& shortVersion, const std::optional<QString>& build);

// A new message to the support address whose only field is the subject
// "Quorvel Feedback (<version>)"; no body, no other recipient.
QUrl feedbackMailURL(const QString& version);

// The stored identifier, whatever its form; else a new upper-case UUID,
// stored first.
QString debugIdentifier(Settings& settings);

// The privacy statement in the interface language (looked up on each call).
QString privacyStatement();

struct FAQEntry {
    const char* question;  // English keys
    const char* answer;
};
// The questions page, in order.
QList<FAQEntry> faqEntries();

} // namespace preferences

} // namespace quorvel

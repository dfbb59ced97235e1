/*
 * Maps each browser to fixed strings (an identifier, a symbol name, desktop-file ids), turns a
 * time range into a cutoff date and builds the privacy cleaner's errors. The free functions are
 * plain switches over an enum and share no state. The error factories go through one constructor
 * that pairs a kind, which callers can test, with a text for the user.
 */
#include "QuorvelKit/Cleaner/BrowserPrivacyTypes.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

namespace browserPrivacy {

QString bundleIdentifier(PrivacyBrowserTarget browser)
{
    switch (browser) {
    case PrivacyBrowserTarget::safari:
        return QStringLiteral("com.apple.Safari");
    case PrivacyBrowserTarget::chrome:
        return QStringLiteral("com.google.Chrome");
    case PrivacyBrowserTarget::brave:
        return QStringLiteral("com.brave.Browser");
    case PrivacyBrowserTarget::firefox:
        return QStringLiteral("org.mozilla.firefox");
    }
    // Reached only by a value outside the enum. The switch names every case and has no default, so
    // a compiler that checks enum switches can point out a browser added later.
    return {};
}

QString icon(PrivacyBrowserTarget browser)
{
    switch (browser) {
    case PrivacyBrowserTarget::safari:
        return QStringLiteral("safari.fill");
    case PrivacyBrowserTarget::chrome:
        return QStringLiteral("globe");
    case PrivacyBrowserTarget::brave:
        return QStringLiteral("shield.checkered");
    case PrivacyBrowserTarget::firefox:
        return QStringLiteral("flame");
    }
    return {};
}

QStringList desktopIds(PrivacyBrowserTarget browser)
{
    switch (browser) {
    case PrivacyBrowserTarget::safari:
        return {};
    case PrivacyBrowserTarget::chrome:
        return {QStringLiteral("google-chrome"), QStringLiteral("com.google.Chrome")};
    case PrivacyBrowserTarget::brave:
        return {QStringLiteral("brave-browser"), QStringLiteral("com.brave.Browser")};
    case PrivacyBrowserTarget::firefox:
        return {QStringLiteral("firefox-esr"), QStringLiteral("firefox"), QStringLiteral("org.mozilla.firefox"),
                QStringLiteral("firefox_firefox")};
    }
    return {};
}

// Steps back by a fixed number of seconds, not by calendar days: 604800 is 7 × 86400, so a week
// before 10:00 UTC is 10:00 UTC seven days earlier. The clock is not read here; the result depends
// on the arguments alone.
std::optional<Date> cutoffDate(PrivacyTimeRange range, Date now)
{
    switch (range) {
    case PrivacyTimeRange::lastHour:
        return now.addingSeconds(-3600.0);
    case PrivacyTimeRange::lastDay:
        return now.addingSeconds(-86400.0);
    case PrivacyTimeRange::lastWeek:
        return now.addingSeconds(-604800.0);
    case PrivacyTimeRange::allTime:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace browserPrivacy

BrowserPrivacyCleanerError::BrowserPrivacyCleanerError(Kind kind, const QString& description)
    : Error(description)
    , m_kind(kind)
{
}

BrowserPrivacyCleanerError BrowserPrivacyCleanerError::sqlExecutionFailed(const QString& message)
{
    // The message is passed on as given, while the two factories below carry fixed texts marked
    // for translation.
    return BrowserPrivacyCleanerError(Kind::sqlExecutionFailed, message);
}

BrowserPrivacyCleanerError BrowserPrivacyCleanerError::sqliteOpenFailed()
{
    return BrowserPrivacyCleanerError(Kind::sqliteOpenFailed,
                                      kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not open database")));
}

BrowserPrivacyCleanerError BrowserPrivacyCleanerError::timeRangeNotSupportedForSafariCookies()
{
    return BrowserPrivacyCleanerError(
        Kind::timeRangeNotSupportedForSafariCookies,
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Safari cookies only support erasing All Time (no time-range "
                                             "granularity in that format)")));
}

} // namespace quorvel

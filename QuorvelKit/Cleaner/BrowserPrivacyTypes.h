#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/Error.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// The browsers whose history, cookies and cache the privacy cleaner erases.
// Safari does not exist on this system: its case stays for stored values, and
// it is never detected.
enum class PrivacyBrowserTarget { safari, chrome, brave, firefox };

template <>
struct EnumTraits<PrivacyBrowserTarget> {
    static constexpr std::array<EnumCase<PrivacyBrowserTarget>, 4> cases{{
        {PrivacyBrowserTarget::safari, "Safari", "Safari"},
        {PrivacyBrowserTarget::chrome, "Google Chrome", "Google Chrome"},
        {PrivacyBrowserTarget::brave, "Brave Browser", "Brave Browser"},
        {PrivacyBrowserTarget::firefox, "Firefox", "Firefox"},
    }};
    static constexpr bool localizedTitles = false;
};

enum class PrivacyDataCategory { history, cookies, cache };

template <>
struct EnumTraits<PrivacyDataCategory> {
    static constexpr std::array<EnumCase<PrivacyDataCategory>, 3> cases{{
        {PrivacyDataCategory::history, "History", QT_TRANSLATE_NOOP("Quorvel", "History")},
        {PrivacyDataCategory::cookies, "Cookies", QT_TRANSLATE_NOOP("Quorvel", "Cookies")},
        {PrivacyDataCategory::cache, "Cache", QT_TRANSLATE_NOOP("Quorvel", "Cache")},
    }};
};

enum class PrivacyTimeRange { lastHour, lastDay, lastWeek, allTime };

template <>
struct EnumTraits<PrivacyTimeRange> {
    static constexpr std::array<EnumCase<PrivacyTimeRange>, 4> cases{{
        {PrivacyTimeRange::lastHour, "Last Hour", QT_TRANSLATE_NOOP("Quorvel", "Last Hour")},
        {PrivacyTimeRange::lastDay, "Last 24 Hours", QT_TRANSLATE_NOOP("Quorvel", "Last 24 Hours")},
        {PrivacyTimeRange::lastWeek, "Last 7 Days", QT_TRANSLATE_NOOP("Quorvel", "Last 7 Days")},
        {PrivacyTimeRange::allTime, "All Time", QT_TRANSLATE_NOOP("Quorvel", "All Time")},
    }};
};

namespace browserPrivacy {

// The flatpak-style identifier the browser is known by ("com.google.Chrome").
QString bundleIdentifier(PrivacyBrowserTarget browser);
// The symbol the screen shows beside the browser.
QString icon(PrivacyBrowserTarget browser);
// The desktop-file ids the browser is installed under here, most usual first
// (a distribution package, then Flatpak and snap); empty for Safari.
QStringList desktopIds(PrivacyBrowserTarget browser);
// Now minus the range's length; absent for All Time.
std::optional<Date> cutoffDate(PrivacyTimeRange range, Date now);

} // namespace browserPrivacy

// One detected browser, as the scan found it.
struct BrowserPrivacyTarget {
    QString id; // the browser's raw value
    PrivacyBrowserTarget browser = PrivacyBrowserTarget::chrome;
    bool isRunning = false;
    std::optional<QString> historyPath;
    std::optional<QString> cookiesPath;
    std::optional<QString> cacheDirectoryPath;
    quint64 estimatedBytes = 0;

    bool operator==(const BrowserPrivacyTarget&) const = default;
};

struct PrivacyPurgeResult {
    PrivacyBrowserTarget browser = PrivacyBrowserTarget::chrome;
    quint64 bytesFreed = 0;
    bool succeeded = false;
    std::optional<QString> errorMessage;

    bool operator==(const PrivacyPurgeResult&) const = default;
};

class BrowserPrivacyCleanerError : public Error {
public:
    enum class Kind { sqlExecutionFailed, sqliteOpenFailed, timeRangeNotSupportedForSafariCookies };

    static BrowserPrivacyCleanerError sqlExecutionFailed(const QString& message);
    static BrowserPrivacyCleanerError sqliteOpenFailed();
    static BrowserPrivacyCleanerError timeRangeNotSupportedForSafariCookies();

    Kind kind() const { return m_kind; }
    bool operator==(const BrowserPrivacyCleanerError& other) const
    {
        return m_kind == other.m_kind && description() == other.description();
    }

private:
    BrowserPrivacyCleanerError(Kind kind, const QString& description);
    Kind m_kind;
};

} // namespace quorvel

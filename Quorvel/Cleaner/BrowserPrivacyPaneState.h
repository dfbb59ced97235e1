#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include "QuorvelKit/Cleaner/BrowserPrivacyTypes.h"
#include "QuorvelKit/Platform/RunningApplication.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class ApplicationQuitter;

// What the browser privacy section calls.
struct BrowserPrivacyPaneServices {
    std::function<QFuture<QList<BrowserPrivacyTarget>>()> scanTargets;
    std::function<QFuture<PrivacyPurgeResult>(const BrowserPrivacyTarget& target, const QSet<PrivacyDataCategory>& categories,
                                              PrivacyTimeRange range)>
        purge;
    // Asks the browser's running instances of this user to quit.
    std::function<void(PrivacyBrowserTarget browser)> quit;
    // Ends after `milliseconds` (the clock tests drive by hand).
    std::function<QFuture<void>(int milliseconds)> wait;
};

struct BrowserPrivacyPaneData {
    QList<BrowserPrivacyTarget> privacyTargets;
    bool isScanningPrivacy = false;
    bool hasScannedPrivacy = false;
    QList<PrivacyDataCategory> privacySelectedCategories{PrivacyDataCategory::history, PrivacyDataCategory::cookies,
                                                         PrivacyDataCategory::cache};
    PrivacyTimeRange privacyTimeRange = PrivacyTimeRange::allTime;
    std::optional<QString> purgingBrowserID;
    std::optional<QString> privacyFeedback;
    // The last erase failed (or failed in part): its line shows the warning.
    bool privacyFeedbackFailed = false;

    bool operator==(const BrowserPrivacyPaneData&) const = default;
};

// The browser privacy section's state and actions, kept by the cleaner tab.
// Main thread. One erase at a time; it asks first, naming the browser, the
// kinds of data, the range and that it signs the user out of sites. Quit asks
// the browser's own main processes to quit and scans again a second later.
class BrowserPrivacyPaneState : public QObject {
    Q_OBJECT
public:
    static constexpr int rescanAfterQuitMs = 1000;

    BrowserPrivacyPaneState(BrowserPrivacyPaneServices services, std::function<bool(const CleanerQuestion&)> ask,
                            QObject* parent = nullptr);

    const BrowserPrivacyPaneData& data() const { return m_data; }
    bool hasEngine() const { return bool(m_services.scanTargets); }

    // Erase buttons work while some kind of data is chosen and no erase runs.
    bool canErase() const { return !m_data.privacySelectedCategories.isEmpty() && !m_data.purgingBrowserID; }
    // The cookie caveat of a browser whose cookies have no time range: only
    // while such a browser is listed, cookies are chosen and the range is not All Time.
    bool showsCookieCaveat() const;

    void scanIfNeeded();
    void rescan();
    void toggleCategory(PrivacyDataCategory category);
    void setTimeRange(PrivacyTimeRange range);
    // Asks, then erases.
    void requestErase(const BrowserPrivacyTarget& target);
    void erase(const BrowserPrivacyTarget& target);
    void quit(PrivacyBrowserTarget browser);

    // The name a browser is shown by.
    static QString nameOf(PrivacyBrowserTarget browser);
    // Asks each listed application of the browser (by its desktop-file id)
    // to quit; answers how many were asked. The list holds this user's
    // applications, each once, by its main process.
    static int quitBrowser(PrivacyBrowserTarget browser, const QList<RunningApplication>& running, ApplicationQuitter& quitter);

signals:
    void changed();

private:
    void setData(const BrowserPrivacyPaneData& data);

    BrowserPrivacyPaneServices m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    BrowserPrivacyPaneData m_data;
};

} // namespace quorvel

#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/UpdateFeedItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace quorvel {

class Settings;

// The program's software-update settings and answers. On this system the
// package manager installs updates: nothing is ever downloaded or run here.
// What the controller can do is look at an update feed that the user (or the
// distribution) configured, verify it, and announce a newer version.
//
// A check fetches the feed from "quorvel.updateFeedURL" and its detached
// signature from the same address with ".sig" appended (Base64 of the Ed25519
// signature over the feed's bytes), verifies the signature with the public key
// in "quorvel.updateFeedPublicKey" (Base64 of the raw key) and reads the feed
// with the kit's verifier. Neither setting has a value by default, and without
// both nothing can be checked. A feed that fails any step is refused whole.
//
// Automatic checks run once a day while "automatic checks" is on, and are
// deferred while the screen recorder is busy; a newer version found by one is
// kept as the pending version (the menu and the popover banner announce it)
// until the user has looked at it. A check the user asked for is never
// deferred and reports its outcome instead.
//
// Main thread only; lives as long as the process.
class UpdaterController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* feedURLKey = "quorvel.updateFeedURL";
    static constexpr const char* feedPublicKeyKey = "quorvel.updateFeedPublicKey";
    static constexpr const char* automaticChecksKey = "quorvel.updates.automaticChecks";
    static constexpr const char* automaticDownloadsKey = "quorvel.updates.automaticDownloads";
    static constexpr const char* lastCheckKey = "quorvel.updates.lastCheckDate";
    // The refusal of an automatic check while recording.
    static constexpr const char* errorDomain = "com.quorvel.mac.updater";
    static constexpr int deferredCheckCode = 1;

    static constexpr qint64 automaticCheckIntervalSeconds = 86400;
    // The first automatic check waits for the program to settle.
    static constexpr int firstAutomaticCheckDelayMs = 60'000;
    static constexpr int fetchTimeoutMs = 30'000;
    // A feed or signature larger than this is refused.
    static constexpr qint64 largestFeedBytes = 1024 * 1024;

    enum class CheckKind { userInitiated, automatic };

    struct CheckResult {
        enum class Outcome { updateAvailable, upToDate, failed, deferred, notConfigured };
        Outcome outcome = Outcome::notConfigured;
        QString version;      // the newer version, for updateAvailable
        QString description;  // why, for failed and deferred

        // What the user reads for this outcome.
        QString message(const QString& currentVersion) const;
    };

    struct Dependencies {
        Settings* settings = nullptr;
        QNetworkAccessManager* network = nullptr;
        QString currentVersion;                 // this program's version ("0.1.0")
        std::function<bool()> recorderIsIdle;   // none: nothing records
        std::function<Date()> clock;            // default: the wall clock
        std::function<void()> bringToFront;     // none: nothing to raise
    };

    explicit UpdaterController(Dependencies dependencies, QObject* parent = nullptr);
    ~UpdaterController() override;

    // Starts the daily automatic checks once; later calls do nothing.
    void startIfNeeded();
    bool isStarted() const { return m_started; }

    // The check the user asked for (menu, banner, settings).
    void checkForUpdates();
    // The daily check.
    void checkAutomatically();

    void updateAutomaticChecks(bool on);
    void updateAutomaticDownloads(bool on);
    // The user has looked at the announced version.
    void userAttendedUpdate();

    // Whether a check may run now: none when it may, else the refusal's
    // description (an automatic check while the recorder is busy).
    std::optional<QString> refusalFor(CheckKind kind) const;

    bool canCheckForUpdates() const { return m_canCheck; }
    std::optional<Date> lastUpdateCheckDate() const { return m_lastCheck; }
    std::optional<QString> pendingUpdateVersion() const { return m_pending; }
    bool automaticallyChecksForUpdates() const { return m_automaticChecks; }
    bool automaticallyDownloadsUpdates() const { return m_automaticDownloads; }
    // Whether a check is on its way; changed() says when that turns.
    bool isChecking() const { return m_checking; }
    // The configured update feed's address, empty when none is set.
    QString feedURL() const;
    const QString& currentVersion() const { return m_deps.currentVersion; }

    // The newest item of a verified feed that is newer than `currentVersion`
    // (versions compared number by number, the short version string when the
    // item has one, else its build version); none when none is newer.
    static std::optional<QString> newerVersion(const QList<UpdateFeedItem>& items, const QString& currentVersion);
    // Verifies a fetched feed and its signature with the key; throws
    // UpdateFeedVerificationError for any fault.
    static QList<UpdateFeedItem> verifiedItems(const QByteArray& feed, const QByteArray& signature,
                                                  const QString& publicKeyBase64);

signals:
    // Any of the published values changed.
    void changed();
    void checkFinished(UpdaterController::CheckResult result, UpdaterController::CheckKind kind);

private:
    void runCheck(CheckKind kind);
    void finishCheck(CheckKind kind, const CheckResult& result);
    // Reads the published settings again; true when any of them changed (changed() was emitted).
    bool readSettings();
    void setPending(std::optional<QString> version);
    QNetworkReply* fetch(const QUrl& url);

    Dependencies m_deps;
    bool m_started = false;
    bool m_checking = false;
    bool m_canCheck = false;
    std::optional<Date> m_lastCheck;
    std::optional<QString> m_pending;
    bool m_automaticChecks = true;
    bool m_automaticDownloads = false;
    QTimer m_daily;
};

} // namespace quorvel

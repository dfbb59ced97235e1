/*
 * Checks a signed feed for a version newer than the running one and reports the outcome through
 * checkFinished; installing is left to the package manager. A check comes from the user or from a
 * single-shot timer that re-arms itself, and both meet in runCheck, which fetches the feed, then
 * its signature, verifies, and only then parses and compares versions. Once the settings name a
 * feed and a key, every check that gets under way ends in finishCheck, which stores the time and
 * updates the pending version. The settings are the source of truth: members mirror them through
 * readSettings, and changed() tells listeners when the mirror, the running flag or the pending
 * version moves.
 */
#include "Quorvel/Shell/UpdaterController.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/OpenSslLibrary.h"
#include "QuorvelKit/Foundation/UpdateFeedVerificationError.h"
#include "QuorvelKit/Foundation/UpdateFeedVerifier.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVersionNumber>

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcUpdater, "quorvel.app.updater")

namespace quorvel {
namespace {

using Outcome = UpdaterController::CheckResult::Outcome;

// The reason is set into the "Could not check for updates: %@." sentence by message(), so it has
// to be a lower-case clause without a final full stop.
UpdaterController::CheckResult failed(const QString& why)
{
    return {Outcome::failed, {}, why};
}

// Turns a verifier error into a reason the user can read. The exact error goes to the log in
// runCheck, so several kinds may share one sentence here.
QString verificationFault(const UpdateFeedVerificationError& error)
{
    using Kind = UpdateFeedVerificationError::Kind;
    switch (error.kind()) {
    case Kind::signatureInvalid:
    case Kind::invalidSignatureEncoding:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the update feed's signature does not match it"));
    case Kind::invalidPublicKey:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the update feed's key in the settings is not a valid key"));
    case Kind::invalidXML:
    case Kind::missingRequiredFields:
    case Kind::insecureEnclosureURL:
    case Kind::lengthMismatch:
        // These kinds share the general sentence below. With no default label, a kind added later
        // also ends up there, and compilers that check enum switches can point it out.
        break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the update feed cannot be read"));
}

} // namespace

QString UpdaterController::CheckResult::message(const QString& currentVersion) const
{
    switch (outcome) {
    case Outcome::updateAvailable:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel %@ is available. Install it with your package manager."),
                       {version});
    case Outcome::upToDate:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel %@ is the newest version."), {currentVersion});
    case Outcome::failed:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not check for updates: %@."), {description});
    case Outcome::deferred:
        // The deferral text from refusalFor is already a whole translated sentence, so it is
        // passed on without a frame.
        return description;
    case Outcome::notConfigured:
        break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Updates come from your package manager."));
}

UpdaterController::UpdaterController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // Settings and network are required, and the assertion checks this in debug builds only. The
    // callbacks are optional: the clock gets a default here, the others are tested where they are
    // called.
    Q_ASSERT(m_deps.settings && m_deps.network);
    if (!m_deps.clock)
        m_deps.clock = [] { return Date::now(); };
    // Fills the mirror before anything reads it; startIfNeeded depends on m_lastCheck to work out
    // its first delay.
    readSettings();
    m_daily.setSingleShot(true);
    connect(&m_daily, &QTimer::timeout, this, &UpdaterController::checkAutomatically);
    // A feed configured while the program runs can be checked at once.
    connect(m_deps.settings, &Settings::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String(feedURLKey) || key == QLatin1String(feedPublicKeyKey))
            readSettings();
    });
}

UpdaterController::~UpdaterController() = default;

QString UpdaterController::feedURL() const
{
    return m_deps.settings->string(QLatin1String(feedURLKey)).value_or(QString()).trimmed();
}

// Refreshes the mirrored settings and emits changed() only if one differs. The return value tells
// finishCheck whether that signal has already gone out. Call it after each write to these
// settings, because the valueChanged handler reacts to the two feed keys alone.
bool UpdaterController::readSettings()
{
    const Settings& settings = *m_deps.settings;
    // Both the address and the key must be present; a value of nothing but spaces counts as
    // absent.
    const bool canCheck = !settings.string(QLatin1String(feedURLKey)).value_or(QString()).trimmed().isEmpty()
                       && !settings.string(QLatin1String(feedPublicKeyKey)).value_or(QString()).trimmed().isEmpty();
    // A setting that was never stored means automatic checks are on, so an absent value must be
    // told apart from a stored false.
    const bool automaticChecks = settings.hasStoredValue(QLatin1String(automaticChecksKey))
                                     ? settings.boolValue(QLatin1String(automaticChecksKey))
                                     : true;
    const bool automaticDownloads = settings.boolValue(QLatin1String(automaticDownloadsKey));
    std::optional<Date> lastCheck;
    if (settings.hasStoredValue(QLatin1String(lastCheckKey)))
        lastCheck = Date(settings.doubleValue(QLatin1String(lastCheckKey)));
    if (canCheck == m_canCheck && automaticChecks == m_automaticChecks && automaticDownloads == m_automaticDownloads
        && lastCheck == m_lastCheck)
        return false;
    m_canCheck = canCheck;
    m_automaticChecks = automaticChecks;
    m_automaticDownloads = automaticDownloads;
    m_lastCheck = lastCheck;
    emit changed();
    return true;
}

// Arms the timer once; later calls do nothing, so the public entry points can all call it first.
// The timer runs even with automatic checks off, since checkAutomatically tests the setting on
// each firing.
void UpdaterController::startIfNeeded()
{
    if (m_started)
        return;
    m_started = true;
    // The first check comes once a day has passed since the last one, and
    // never before the program has settled.
    qint64 waitMs = firstAutomaticCheckDelayMs;
    if (m_lastCheck) {
        // With a one-day interval and a last check 6 hours ago, 18 hours remain, so the wait is
        // 64,800,000 ms. A stored time in the future, as after the clock was set back, would give
        // more than a day and is capped at one interval.
        const double due = automaticCheckIntervalSeconds - m_deps.clock().secondsSince(*m_lastCheck);
        if (due > 0)
            waitMs = std::max<qint64>(waitMs, static_cast<qint64>(std::min(due, double(automaticCheckIntervalSeconds)) * 1000));
    }
    // QTimer takes an int of milliseconds, so the 64-bit wait is clamped before the cast.
    m_daily.start(static_cast<int>(std::min<qint64>(waitMs, std::numeric_limits<int>::max())));
}

std::optional<QString> UpdaterController::refusalFor(CheckKind kind) const
{
    if (kind == CheckKind::userInitiated)
        return std::nullopt;
    // Without a callback the recorder counts as idle. Only automatic checks get this far; the
    // user's own are never held back.
    if (!m_deps.recorderIsIdle || m_deps.recorderIsIdle())
        return std::nullopt;
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Deferred automatic update check while screen recording is active."));
}

void UpdaterController::checkForUpdates()
{
    startIfNeeded();
    if (m_deps.bringToFront)
        m_deps.bringToFront();
    runCheck(CheckKind::userInitiated);
}

void UpdaterController::checkAutomatically()
{
    // The next one a day from now, whatever this one finds.
    m_daily.start(static_cast<int>(automaticCheckIntervalSeconds * 1000));
    // Tested after re-arming, so switching the setting back on needs no new start of the timer.
    if (!m_automaticChecks)
        return;
    runCheck(CheckKind::automatic);
}

void UpdaterController::updateAutomaticChecks(bool on)
{
    startIfNeeded();
    m_deps.settings->setValue(QLatin1String(automaticChecksKey), on);
    // No automatic downloads without automatic checks.
    if (!on)
        m_deps.settings->setValue(QLatin1String(automaticDownloadsKey), false);
    readSettings();
}

void UpdaterController::updateAutomaticDownloads(bool on)
{
    startIfNeeded();
    // Kept for the settings screen; nothing is ever downloaded here.
    m_deps.settings->setValue(QLatin1String(automaticDownloadsKey), on);
    readSettings();
}

void UpdaterController::userAttendedUpdate()
{
    setPending(std::nullopt);
}

// Emits changed() only on a real difference, so clearing an already empty version stays silent.
void UpdaterController::setPending(std::optional<QString> version)
{
    if (version == m_pending)
        return;
    m_pending = std::move(version);
    emit changed();
}

QNetworkReply* UpdaterController::fetch(const QUrl& url)
{
    // Qt's TLS loads OpenSSL; opened by us first, its state lasts until the
    // process ends (OpenSslLibrary.h).
    OpenSslLibrary::get();
    QNetworkRequest request(url);
    request.setTransferTimeout(fetchTimeoutMs);
    // A redirect may not go from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = m_deps.network->get(request);
    // Limits the feed and the signature alike while they arrive. Aborting makes the reply finish
    // with an error, so callers handle it in their finished handler. The reply is the context
    // object, which ends the connection with it.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > largestFeedBytes)
            reply->abort();
    });
    return reply;
}

void UpdaterController::runCheck(CheckKind kind)
{
    // A deferred check leaves the stored time and the pending version alone. The timer was
    // re-armed before this, so the next automatic attempt comes an interval later.
    if (const std::optional<QString> refusal = refusalFor(kind)) {
        qCInfo(lcUpdater) << *refusal;
        emit checkFinished(CheckResult{Outcome::deferred, {}, *refusal}, kind);
        return;
    }
    readSettings();
    if (!m_canCheck) {
        emit checkFinished(CheckResult{}, kind);
        return;
    }
    // One check at a time. A request made during a running check emits no checkFinished of its
    // own.
    if (m_checking)
        return;
    const QUrl feedURL = QUrl(m_deps.settings->string(QLatin1String(feedURLKey)).value_or(QString()).trimmed());
    // Read once and captured by both handlers, so a key changed in the settings midway does not
    // affect this check.
    const QString key = m_deps.settings->string(QLatin1String(feedPublicKeyKey)).value_or(QString());
    if (!feedURL.isValid() || (feedURL.scheme() != QLatin1String("https") && feedURL.scheme() != QLatin1String("http"))) {
        finishCheck(kind, failed(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the update feed's address is not a web address"))));
        return;
    }
    m_checking = true;
    emit changed();
    QUrl signatureURL = feedURL;
    // Only the path is extended, so a query stays behind it: /feed.xml?c=1 becomes
    // /feed.xml.sig?c=1.
    signatureURL.setPath(feedURL.path() + QStringLiteral(".sig"));

    QPointer<QNetworkReply> feedReply = fetch(feedURL);
    connect(feedReply, &QNetworkReply::finished, this, [this, kind, feedReply, signatureURL, key] {
        // A reply must not be deleted directly inside its own finished signal; deleteLater waits
        // for the event loop, so it can still be read below.
        feedReply->deleteLater();
        const QByteArray feed = feedReply->readAll();
        if (feedReply->error() != QNetworkReply::NoError || feed.size() > largestFeedBytes) {
            finishCheck(kind, failed(feedReply->error() != QNetworkReply::NoError
                                         ? feedReply->errorString()
                                         : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the update feed is too large"))));
            return;
        }
        QPointer<QNetworkReply> signatureReply = fetch(signatureURL);
        // The feed bytes are captured by value because the first reply is gone by the time this
        // runs.
        connect(signatureReply, &QNetworkReply::finished, this, [this, kind, signatureReply, feed, key] {
            signatureReply->deleteLater();
            const QByteArray signature = signatureReply->readAll();
            if (signatureReply->error() != QNetworkReply::NoError) {
                finishCheck(kind, failed(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the update feed's signature cannot be fetched"))));
                return;
            }
            // A verification error has to be caught here, as Qt does not support exceptions
            // leaving a slot.
            try {
                const QList<UpdateFeedItem> items = verifiedItems(feed, signature, key);
                const std::optional<QString> newer = newerVersion(items, m_deps.currentVersion);
                finishCheck(kind, newer ? CheckResult{Outcome::updateAvailable, *newer, {}}
                                        : CheckResult{Outcome::upToDate, {}, {}});
            } catch (const UpdateFeedVerificationError& error) {
                qCWarning(lcUpdater) << "update feed refused:" << error.description();
                finishCheck(kind, failed(verificationFault(error)));
            }
        });
    });
}

void UpdaterController::finishCheck(CheckKind kind, const CheckResult& result)
{
    // Cleared before any signal, so a listener that sees changed() or checkFinished can start
    // another check.
    m_checking = false;
    // A completed check, whatever it found, counts as the last one.
    const Date now = m_deps.clock();
    m_deps.settings->setValue(QLatin1String(lastCheckKey), now.secondsSinceReferenceDate());
    // The end of the check is news even when the last check's time reads the same.
    if (!readSettings())
        emit changed();
    // Only an automatic run parks a version for the menu and the banner to
    // announce; a run the user started tells its outcome at once, and with it
    // the user has seen what there is.
    if (kind == CheckKind::automatic && result.outcome == Outcome::updateAvailable)
        setPending(result.version);
    else if (kind == CheckKind::userInitiated || result.outcome == Outcome::upToDate)
        setPending(std::nullopt);
    // Emitted last, when the stored time and the pending version already match the result. An
    // automatic check that failed leaves an earlier pending version in place.
    emit checkFinished(result, kind);
}

QList<UpdateFeedItem> UpdaterController::verifiedItems(const QByteArray& feed, const QByteArray& signature,
                                                             const QString& publicKeyBase64)
{
    // The signature first: nothing of an unverified feed is even parsed.
    UpdateFeedVerifier::verifySignature(feed, QString::fromLatin1(signature).trimmed(), publicKeyBase64);
    return UpdateFeedVerifier::parseAppcast(feed);
}

// Returns the highest version above the current one, or nothing. Numbers are compared part by
// part, not as text: from 1.9, a feed with 1.9.5 and 1.10 yields 1.10. The feed's order does not
// matter, and of two equal versions the first is kept.
std::optional<QString> UpdaterController::newerVersion(const QList<UpdateFeedItem>& items,
                                                          const QString& currentVersion)
{
    const QVersionNumber current = QVersionNumber::fromString(currentVersion);
    std::optional<QString> newest;
    QVersionNumber newestNumber = current;
    for (const UpdateFeedItem& item : items) {
        const QString shown = item.shortVersionString.value_or(item.buildVersion);
        const QVersionNumber number = QVersionNumber::fromString(shown);
        // Text that does not begin with a number gives a null version and is passed over.
        if (number.isNull())
            continue;
        if (QVersionNumber::compare(number, newestNumber) > 0) {
            newestNumber = number;
            newest = shown;
        }
    }
    return newest;
}

} // namespace quorvel

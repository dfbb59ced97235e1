/*
 * Turns changes in the Trash into at most one published finding. After a quiet period the Trash is
 * listed again and compared with `m_known`, the names seen last time, and each new application
 * gets its own search on the executor. The result comes back to the monitor, replaces the current
 * finding and is sent to the notifier. Cleaning uses the same executor, so it queues behind
 * searches and works on a copy of the finding. `start` has to take its first listing before
 * differences mean anything, and `m_knownIsRead` records whether it could.
 */
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"

#include "QuorvelKit/Cleaner/LeftoverDiscovery.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QPromise>

#include <limits>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcSentinel, "quorvel.cleaner.sentinel")

bool isStillInstalled(const TrashedApplication& application, const ApplicationCatalogue& catalogue)
{
    // One match of the three is enough to count as installed. Identifier and name ignore case, so
    // a trashed "Editor" is held back by an installed "editor"; the file name must match exactly.
    // The empty checks keep a catalogue entry with a blank field from matching a blank one.
    for (const InstalledAppEntry& installed : catalogue.applications) {
        if (application.identifier && !installed.bundleIdentifier.isEmpty()
            && installed.bundleIdentifier.compare(*application.identifier, Qt::CaseInsensitive) == 0)
            return true;
        if (!installed.name.isEmpty() && installed.name.compare(application.name, Qt::CaseInsensitive) == 0)
            return true;
        if (QFileInfo(installed.bundlePath()).fileName() == application.fileName)
            return true;
    }
    return false;
}

QFuture<quint64> readyFuture(quint64 value)
{
    // The promise is finished before it goes out of scope, because destroying an unfinished
    // QPromise cancels its future. The future keeps the result after that.
    QPromise<quint64> promise;
    promise.start();
    promise.addResult(value);
    promise.finish();
    return promise.future();
}

} // namespace

TrashSentinelMonitor::TrashSentinelMonitor(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.sentinel"), "sentinel"))
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(m_dependencies.debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] {
        if (m_isStarted)
            handleTrashChange();
    });
}

TrashSentinelMonitor::~TrashSentinelMonitor()
{
    // The watch's callback restarts `m_debounce`, which is destroyed before the watch in
    // `m_dependencies`, so the watch has to end here first.
    stop();
}

bool TrashSentinelMonitor::isEnabled() const
{
    const QString key = QString::fromLatin1(enabledKey);
    // A missing value counts as on, so only a stored false switches the sentinel off. Without
    // settings the answer is true.
    if (!m_dependencies.settings || !m_dependencies.settings->hasStoredValue(key))
        return true;
    return m_dependencies.settings->boolValue(key);
}

void TrashSentinelMonitor::setEnabled(bool enabled)
{
    // Compared before the store, since `isEnabled` reads the stored value and would afterwards
    // agree with `enabled`.
    const bool changed = enabled != isEnabled();
    if (m_dependencies.settings)
        m_dependencies.settings->setValue(QString::fromLatin1(enabledKey), enabled);
    // Sent before the watch starts or stops, so a slot that asks `isStarted` here still gets the
    // earlier state.
    if (changed)
        emit enabledChanged();
    if (enabled)
        start();
    else
        stop();
}

void TrashSentinelMonitor::start()
{
    if (!isEnabled() || m_isStarted)
        return;
    // The watch starts before the first listing, so an application that arrives after the listing
    // still causes a change. In the other order, one arriving between the two steps would go
    // unnoticed until something else changed.
    if (!m_dependencies.watch->start(m_dependencies.trashFolder, [this] { m_debounce.start(); })) {
        qCWarning(lcSentinel) << "the Trash cannot be watched, no leftover alerts:" << m_dependencies.trashFolder;
        return;
    }
    const std::optional<QSet<QString>> names =
        TrashedApplication::applicationNamesIn(*m_dependencies.fs, m_dependencies.trashFolder);
    // Replaces the whole set, including names noted while the sentinel was stopped. Applications
    // trashed during that time become part of the starting point and raise nothing.
    m_known = names.value_or(QSet<QString>());
    m_knownIsRead = names.has_value();
    m_isStarted = true;
    emit startedChanged();
}

void TrashSentinelMonitor::stop()
{
    // Drops a change still waiting for the quiet time, and does so even when not started, so
    // calling this twice does no harm. A search already submitted is not cancelled and can still
    // publish its finding.
    m_debounce.stop();
    if (m_dependencies.watch)
        m_dependencies.watch->stop();
    if (!m_isStarted)
        return;
    m_isStarted = false;
    emit startedChanged();
}

void TrashSentinelMonitor::handleTrashChange()
{
    const std::optional<QSet<QString>> current =
        TrashedApplication::applicationNamesIn(*m_dependencies.fs, m_dependencies.trashFolder);
    if (!current) {
        // Unknown is not empty: what is in the Trash now stays known.
        qCInfo(lcSentinel) << "the Trash could not be listed";
        return;
    }
    const bool firstReading = !m_knownIsRead;
    // With a.desktop known and a.desktop and b.AppImage listed now, only b.AppImage is searched.
    // One listing can yield several new names, each with its own search.
    const QSet<QString> fresh = *current - m_known;
    // Replaced rather than merged, so a name that has left the Trash is forgotten and counts as
    // new if it is trashed again.
    m_known = *current;
    m_knownIsRead = true;
    if (firstReading)
        return;
    for (const QString& name : fresh)
        search(TrashedApplication::read(*m_dependencies.fs, m_dependencies.trashFolder, name));
}

void TrashSentinelMonitor::search(const TrashedApplication& application)
{
    // A counter rather than a flag, because several searches can be queued at once; `isSearching`
    // stays true until the last one has reported.
    ++m_searching;
    // The job captures copies instead of `this`, so it touches no member of the monitor from the
    // executor's thread. The profile and the catalogue are fetched when the job runs, not when it
    // is queued.
    auto fs = m_dependencies.fs;
    auto profile = m_dependencies.profile;
    auto catalogue = m_dependencies.catalogue;
    QFuture<std::optional<DetectedLeftover>> found = m_executor->submit([application, fs, profile, catalogue] {
        const std::optional<ApplicationCatalogue> installed = catalogue ? catalogue() : std::nullopt;
        return findLeftovers(application, profile(), *fs, installed);
    });
    whenFinished(found, this, [this](const QFuture<std::optional<DetectedLeftover>>& done) {
        --m_searching;
        // A future that ended without a result is treated as nothing found; `result()` may not be
        // asked of it.
        const std::optional<DetectedLeftover> leftover = done.isValid() && done.resultCount() > 0 ? done.result()
                                                                                                  : std::nullopt;
        if (!leftover)
            return;
        qCInfo(lcSentinel).noquote() << "leftovers of" << leftover->appName << leftover->itemCount << "items"
                                     << leftover->totalBytes << "bytes";
        // Only one finding is held, so when two applications are trashed together the later result
        // takes the place of the earlier one, although each posts its own notification.
        setLastDetectedLeftover(leftover);
        postLeftoverNotification(*leftover);
    });
}

std::optional<TrashSentinelMonitor::DetectedLeftover>
TrashSentinelMonitor::findLeftovers(const TrashedApplication& application, const CleanerProfile& profile, FsOps& fs,
                                    const std::optional<ApplicationCatalogue>& catalogue)
{
    const QString nameKey = CleanerSafetyPolicy::normalizeForMatching(application.name);
    const QString identifierKey = application.identifier.value_or(QString()).toLower();
    // A name of three characters or fewer matches nothing by itself (too many
    // folders carry such names); without an identifier of five or more
    // characters there is then nothing to look for.
    constexpr qsizetype shortestName = 4;
    if (nameKey.size() < shortestName && identifierKey.size() <= 4)
        return std::nullopt;
    // Nothing can be told apart from an installed application's own files
    // without the catalogue, so without it nothing is offered.
    if (!catalogue || isStillInstalled(application, *catalogue))
        return std::nullopt;

    InstalledAppEntry standIn;
    // A name too short to match is left blank, so only the identifier describes the application.
    // The length is that of the normalized name: three characters with an identifier of five get
    // past the check above and arrive here without a name.
    standIn.name = nameKey.size() < shortestName ? QString() : application.name;
    standIn.bundleIdentifier = application.identifier.value_or(QString());
    const CleanerSafetyPolicy policy(profile, fs);
    DetectedLeftover leftover;
    for (const AssociatedFileEntry& entry : LeftoverDiscovery(policy, fs).find(standIn)) {
        // The application's own file is not a leftover, and an item of zero bytes would add
        // nothing to the total.
        if (entry.type == AssociatedFileType::appBinary || entry.sizeBytes == 0)
            continue;
        // A browser's or secret store's data is never offered from a banner.
        if (CleanerSafetyPolicy::isBrowserOrSecretName(entry.name))
            continue;
        // `urls` and `itemBytes` grow together, because cleaning pairs them by index.
        leftover.urls.append(entry.url);
        leftover.itemBytes.append(entry.sizeBytes);
        leftover.totalBytes += entry.sizeBytes;
    }
    // The threshold applies to the sum, not to single items: 600 KiB and 500 KiB together pass.
    // Exactly 1,048,576 bytes pass, one byte less does not.
    if (leftover.urls.isEmpty() || leftover.totalBytes < alertThresholdBytes)
        return std::nullopt;
    leftover.appName = application.name;
    leftover.bundleID = application.identifier;
    leftover.id = application.identifier.value_or(application.name);
    leftover.itemCount = int(leftover.urls.size());
    return leftover;
}

void TrashSentinelMonitor::setLastDetectedLeftover(std::optional<DetectedLeftover> value)
{
    // The comparison covers every field, so the same application found with other sizes still
    // counts as a change and is signalled.
    if (value == m_lastDetectedLeftover)
        return;
    m_lastDetectedLeftover = std::move(value);
    emit lastDetectedLeftoverChanged();
}

void TrashSentinelMonitor::postLeftoverNotification(const DetectedLeftover& leftover)
{
    if (!m_dependencies.notifier)
        return;
    // Capped at the largest signed 64-bit value for the text only; the finding keeps its full
    // total.
    const quint64 shown = std::min<quint64>(leftover.totalBytes, quint64(std::numeric_limits<qint64>::max()));
    UserNotificationRequest request;
    // Built from the finding's id, so repeated alerts for one application carry the same
    // identifier.
    request.identifier = QStringLiteral("quorvel.sentinel.") + leftover.id;
    request.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Leftover Files Detected"), {leftover.appName});
    request.body = kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove."),
                            leftover.itemCount, {Format::bytes(shown)});
    request.playsDefaultSound = true;
    m_dependencies.notifier->add(request);
}

void TrashSentinelMonitor::dismissDetectedLeftover()
{
    setLastDetectedLeftover(std::nullopt);
}

QFuture<quint64> TrashSentinelMonitor::cleanDetectedLeftover()
{
    if (!m_lastDetectedLeftover)
        return readyFuture(0);
    // A copy, because the finding may be dismissed or replaced while the job waits or runs.
    const DetectedLeftover leftover = *m_lastDetectedLeftover;
    auto fs = m_dependencies.fs;
    auto profile = m_dependencies.profile;
    auto move = m_dependencies.moveItemToTrash;
    QFuture<quint64> cleaned = m_executor->submit([leftover, fs, profile, move] {
        // The policy is built from a profile fetched when the job runs, not from the one the
        // search used.
        const CleanerSafetyPolicy policy(profile(), *fs);
        const LeftoverMove mover(policy, *fs, move, trashTimeoutSeconds);
        quint64 freed = 0;
        for (qsizetype i = 0; i < leftover.urls.size(); ++i) {
            const QString path = leftover.urls.at(i).toLocalFile();
            // One item that cannot be moved does not end the loop. The outcome only decides
            // whether a line is logged; the sum uses the bytes each move reports.
            const LeftoverMoveResult result = mover.move(path, leftover.itemBytes.value(i));
            if (result.outcome == LeftoverMoveResult::Outcome::refused
                || result.outcome == LeftoverMoveResult::Outcome::failed)
                qCInfo(lcSentinel) << "left in place:" << path << result.reason;
            freed += result.bytes;
        }
        return freed;
    });
    // A QPromise cannot be copied, so the callback shares ownership of it and keeps it alive after
    // this method has returned.
    auto answer = std::make_shared<QPromise<quint64>>();
    answer->start();
    whenFinished(cleaned, this, [this, answer, leftover](const QFuture<quint64>& done) {
        // Gone once cleaned, also when some moves failed; a newer finding stays.
        if (m_lastDetectedLeftover == leftover)
            setLastDetectedLeftover(std::nullopt);
        // Answered after the finding is cleared, so whoever waits on the future no longer sees the
        // cleaned one. A job without a result answers 0.
        answer->addResult(done.isValid() && done.resultCount() > 0 ? done.result() : 0);
        answer->finish();
    });
    return answer->future();
}

void TrashSentinelMonitor::noteAppTrashedByUninstaller(const QString& trashName)
{
    // Lasts until the next listing that succeeds, which replaces the set, so the bundle has to be
    // in the Trash by then to stay unannounced.
    m_known.insert(trashName);
}

} // namespace quorvel

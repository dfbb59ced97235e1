/*
 * Announces applications that arrive in a watched folder, using a set of full paths as its memory.
 * `startListening` begins the watch and records what is already there; later changes restart a
 * timer, and when it runs out the folder is listed and each path not yet in the set is announced.
 * Unlike the names the sentinel keeps, the set only grows and outlives `stopListening`. Listing,
 * reading and announcing happen directly in the timer's handler, so slots and callbacks run in the
 * middle of a scan.
 */
#include "QuorvelKit/Cleaner/TrashWatcherEngine.h"

#include "QuorvelKit/Cleaner/TrashedApplication.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

#include <QFile>
#include <QLoggingCategory>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcTrashWatcher, "quorvel.cleaner.trashwatcher")

// Makes the missing folders of `folder`, each 0700 (the Trash holds what the
// user threw away: nobody else may look in it).
void makePrivateFolders(const QString& folder)
{
    // Goes down from the root and tries every level. For a folder that exists `mkdir` fails and
    // changes nothing, its mode included, so results are ignored; if the last folder could not be
    // made, starting the watch reports it.
    const QStringList parts = cleaner::components(folder);
    QString path;
    for (const QString& part : parts) {
        path += QLatin1Char('/') + part;
        ::mkdir(QFile::encodeName(path).constData(), 0700);
    }
}

} // namespace

// `id` is declared before `trashURL` and so is filled before the parameter is moved from.
// Declaring it later in the struct would make it read a URL already moved away.
TrashWatcherEngine::TrashedAppInfo::TrashedAppInfo(QString name, QString bundleIdentifier, QUrl trashURL, Date detectedAt)
    : id(trashURL.toLocalFile())
    , name(std::move(name))
    , bundleIdentifier(std::move(bundleIdentifier))
    , trashURL(std::move(trashURL))
    , detectedAt(detectedAt)
{
}

TrashWatcherEngine::TrashWatcherEngine(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(m_dependencies.debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] {
        if (m_isListening)
            scanTrash();
    });
}

TrashWatcherEngine::~TrashWatcherEngine()
{
    // Ends the watch while the timer its callback restarts still exists.
    stopListening();
}

void TrashWatcherEngine::setListening(bool listening)
{
    if (m_isListening == listening)
        return;
    m_isListening = listening;
    emit isListeningChanged();
}

void TrashWatcherEngine::startListening(const std::optional<QString>& targetDirectory)
{
    if (m_isListening)
        return;
    const QString folder = cleaner::cleanAbsolutePath(targetDirectory.value_or(m_dependencies.defaultFolder));
    m_currentWatchedFolder = folder;
    if (folder.isEmpty()) {
        qCWarning(lcTrashWatcher) << "no folder to watch";
        return;
    }
    struct stat status{};
    if (m_dependencies.fs->statAt(AT_FDCWD, cleaner::nameBytes(folder), status, true) != 0)
        makePrivateFolders(folder);
    if (!m_dependencies.watch->start(folder, [this] { scheduleScan(); })) {
        qCWarning(lcTrashWatcher) << "cannot watch" << folder;
        return;
    }
    setListening(true);
    // Recorded once the watch is running, so an arrival in between is either taken as already
    // present or brings a scan.
    recordExistingApps(folder);
}

void TrashWatcherEngine::stopListening()
{
    if (!m_isListening)
        return;
    // The watch ends before the timer, so no late change can start the timer again. The recorded
    // paths are kept on purpose.
    m_dependencies.watch->stop();
    setListening(false);
    m_debounce.stop();
    m_currentWatchedFolder.reset();
}

void TrashWatcherEngine::recordExistingApps(const QString& folder)
{
    const std::optional<QStringList> names = TrashedApplication::list(*m_dependencies.fs, folder, false);
    for (const QString& name : names.value_or(QStringList())) {
        // The key must be put together exactly as in `scanTrash`, or existing applications would
        // be announced as new.
        if (TrashedApplication::isApplicationName(name))
            m_processedPaths.insert(folder + QLatin1Char('/') + name);
    }
}

void TrashWatcherEngine::scheduleScan()
{
    // A burst of changes gives one scan, the quiet time after the last one.
    m_debounce.start();
}

void TrashWatcherEngine::scanTrash()
{
    const QString folder = m_currentWatchedFolder.value_or(m_dependencies.defaultFolder);
    const std::optional<QStringList> names = TrashedApplication::list(*m_dependencies.fs, folder, false);
    // A failed listing changes nothing, and the next change in the folder tries again.
    if (!names)
        return;
    for (const QString& name : *names) {
        if (!TrashedApplication::isApplicationName(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        if (m_processedPaths.contains(path))
            continue;
        // Recorded before anything else: an entry that fails below is not looked at again.
        m_processedPaths.insert(path);
        const TrashedApplication application = TrashedApplication::read(*m_dependencies.fs, folder, name);
        // An AppImage has no identifier, so it gets the prefix and its normalized name, which also
        // gives the protection check below something to compare.
        const QString identifier = application.identifier.value_or(
            QStringLiteral("unknown.") + CleanerSafetyPolicy::normalizeForMatching(application.name));
        if (CleanerSafetyPolicy::isProtectedApp(identifier, path))
            continue;
        // The clock can be supplied by the caller; without one the system's time is used.
        const Date now = m_dependencies.now ? m_dependencies.now() : Date::now();
        const TrashedAppInfo info(application.name, identifier, QUrl::fromLocalFile(path), now);
        // Set before the signal and the callback, so both can read the new value. `folder` and
        // `names` are local copies, so a handler that calls `stopListening` does not cut the scan
        // short: the remaining applications are still announced.
        m_lastDetectedApp = info;
        emit lastDetectedAppChanged();
        if (onAppTrashed)
            onAppTrashed(info);
        if (m_dependencies.notifications) {
            m_dependencies.notifications->post(QString::fromLatin1(appMovedToTrash),
                                               {{QStringLiteral("name"), info.name},
                                                {QStringLiteral("bundleIdentifier"), info.bundleIdentifier},
                                                {QStringLiteral("trashURL"), info.trashURL}});
        }
    }
}

} // namespace quorvel

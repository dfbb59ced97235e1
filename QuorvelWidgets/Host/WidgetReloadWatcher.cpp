/*
 * Turns file changes in one folder into reload signals. The constructor maps file names to widget
 * kinds and records how each file looks; afterwards any notice from the file system watcher leads
 * to rescan(), which looks at all mapped files again and compares them with the record. The notice
 * itself is not trusted to say what changed: the comparison decides which signals go out.
 */
#include "QuorvelWidgets/Host/WidgetReloadWatcher.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/WidgetReloadFiles.h"

#include <QDir>
#include <QFileInfo>

namespace quorvel {

WidgetReloadWatcher::WidgetReloadWatcher(QString containerFolder, const QList<WidgetDescriptor>& widgets,
                                         QObject* parent)
    : QObject(parent), m_folder(std::move(containerFolder))
{
    // The empty kind marks the file that asks for all widgets; rescan() tests for it with
    // isEmpty().
    m_reloadFiles.insert(QLatin1String(WidgetReloadFiles::filePrefix) + QLatin1String(WidgetReloadFiles::allKinds),
                         QString());
    for (const WidgetDescriptor& widget : widgets) {
        if (const auto name = WidgetReloadFiles::fileName(widget.kind))
            m_reloadFiles.insert(*name, widget.kind);
        // Several kinds may read the same file, so each file keeps a list of them.
        for (const QString& file : widget.readsFiles)
            m_dataFiles[file].append(widget.kind);
    }
    // The application makes the container; made here first, it is the same
    // private folder the application would have made.
    AppGroupContainer(m_folder).openFolder(files::PrivateFolder::Use::writing);
    // Recorded before the signals are connected: without a record, files already present would
    // differ from a default Seen and look new at the first rescan().
    for (auto it = m_reloadFiles.cbegin(); it != m_reloadFiles.cend(); ++it)
        m_seen.insert(it.key(), look(it.key(), true));
    for (auto it = m_dataFiles.cbegin(); it != m_dataFiles.cend(); ++it)
        m_seen.insert(it.key(), look(it.key(), false));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &WidgetReloadWatcher::rescan);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &WidgetReloadWatcher::rescan);
    watch();
}

WidgetReloadWatcher::Seen WidgetReloadWatcher::look(const QString& fileName, bool readContent) const
{
    const QString path = m_folder + QLatin1Char('/') + fileName;
    const QFileInfo info(path);
    Seen seen;
    // A missing file gives the default Seen, so two looks at a file that stays missing compare
    // equal.
    if (!info.exists())
        return seen;
    seen.exists = true;
    seen.size = info.size();
    seen.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    seen.changedMs = info.metadataChangeTime().toMSecsSinceEpoch();
    // The content tells two writes apart even when size and times match; the first 256 bytes are
    // kept for that.
    if (readContent)
        seen.content = files::readAll(path).value_or(QByteArray()).left(256);
    return seen;
}

void WidgetReloadWatcher::watch()
{
    // The folder is watched as well, because a file that does not exist yet cannot be watched
    // itself.
    QStringList paths{m_folder};
    // Files replaced by a rename drop out of the watch; they are added again.
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
        if (it->exists)
            paths.append(m_folder + QLatin1Char('/') + it.key());
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList missing;
    for (const QString& path : paths)
        if (!watched.contains(path))
            missing.append(path);
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}

void WidgetReloadWatcher::rescan()
{
    bool all = false;
    QStringList kinds;
    for (auto it = m_reloadFiles.cbegin(); it != m_reloadFiles.cend(); ++it) {
        const Seen now = look(it.key(), true);
        Seen& before = m_seen[it.key()];
        // A request is a file written anew; one removed asks for nothing.
        if (now.exists && !(now == before)) {
            if (it->isEmpty())
                all = true;
            else
                kinds.append(*it);
        }
        // Recorded for a removal too, so the same file written again later counts as a new
        // request.
        before = now;
    }
    for (auto it = m_dataFiles.cbegin(); it != m_dataFiles.cend(); ++it) {
        const Seen now = look(it.key(), false);
        Seen& before = m_seen[it.key()];
        // Unlike a reload file, a data file that vanished also triggers its readers, since what
        // they show has changed.
        if (!(now == before))
            kinds.append(*it);
        before = now;
    }
    watch();
    // A request for all covers the single kinds, so their signals are left out.
    if (all) {
        emit reloadAllRequested();
        return;
    }
    // A kind whose reload file and data file both changed gets one signal.
    kinds.removeDuplicates();
    for (const QString& kind : kinds)
        emit reloadRequested(kind);
}

} // namespace quorvel

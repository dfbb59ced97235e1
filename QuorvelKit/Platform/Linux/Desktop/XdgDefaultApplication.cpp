/*
 * Finds the application for a content type by gathering the list files in order of importance and
 * searching their contents together with the index of installed applications. The search itself
 * takes the contents and the index as arguments and reads only the desktop entries from disk, and
 * those only when no list gives an answer. Order carries the meaning throughout: the first match
 * ends the search.
 */
#include "QuorvelKit/Platform/Linux/Desktop/XdgDefaultApplication.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/DesktopEntry.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"

#include <QDir>
#include <QSet>

namespace quorvel {

namespace {

// A list file or desktop entry larger than this is no real one.
constexpr qint64 largestFileBytes = 256 * 1024;

// A file that can't be read gives an empty array, which the callers treat like a file that says
// nothing.
QByteArray contentOf(const QString& path)
{
    return files::readAll(path, largestFileBytes).value_or(QByteArray());
}

// The desktop-file ids of a list value ("a.desktop;b.desktop;"), without ".desktop".
QStringList idsOf(const QString& value)
{
    QStringList ids;
    for (QString id : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        id = id.trimmed();
        if (id.endsWith(QLatin1String(".desktop")))
            id.chop(int(qstrlen(".desktop")));
        if (!id.isEmpty())
            ids.append(id);
    }
    return ids;
}

// An empty variable counts as unset, so both give the fallback.
QStringList folderList(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

} // namespace

std::optional<QString> XdgDefaultApplication::idFor(const QString& contentType)
{
    QList<QByteArray> lists;
    // Files without content are dropped, and the rest keep their order, which find() relies on.
    for (const QString& path : standardListFiles())
        if (QByteArray content = contentOf(path); !content.isEmpty())
            lists.append(std::move(content));
    return find(contentType, lists, *DesktopApplicationIndex::shared());
}

QStringList XdgDefaultApplication::standardListFiles()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    QStringList folders{configHome};
    folders += folderList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    for (const QString& data : DesktopApplicationIndex::standardDataFolders())
        folders.append(data + QStringLiteral("/applications"));
    QStringList desktops;
    for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops.append(desktop.toLower());
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            files.append(QDir::cleanPath(folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list")));
        files.append(QDir::cleanPath(folder + QStringLiteral("/mimeapps.list")));
    }
    // The first of two equal paths stays, so a folder named twice keeps its higher rank.
    files.removeDuplicates();
    return files;
}

std::optional<QString> XdgDefaultApplication::find(const QString& contentType, const QList<QByteArray>& lists,
                                                   const DesktopApplicationIndex& index)
{
    // An id that isn't installed is passed over. With "a.desktop;b.desktop;" and only b installed,
    // the answer is b, and a list with none installed gives way to the next.
    for (const QByteArray& list : lists)
        for (const QString& id : idsOf(keyFileGroup(list, "Default Applications").value(contentType)))
            if (index.byId(id))
                return id;
    // Gathered in full first, since both searches below check against it. The defaults above are
    // not subject to it.
    QSet<QString> removed;
    for (const QByteArray& list : lists)
        for (const QString& id : idsOf(keyFileGroup(list, "Removed Associations").value(contentType)))
            removed.insert(id);
    for (const QByteArray& list : lists)
        for (const QString& id : idsOf(keyFileGroup(list, "Added Associations").value(contentType)))
            if (!removed.contains(id) && index.byId(id))
                return id;
    // The entries themselves: the index keeps no MimeType, so each is read again.
    for (const DesktopApplication& application : index.applications()) {
        if (removed.contains(application.id) || application.entryPath.isEmpty())
            continue;
        const QString types = desktopEntryGroup(contentOf(application.entryPath)).value(QStringLiteral("MimeType"));
        // Whole items are compared, so "text/x" is not found in an entry that declares only
        // "text/x-log;".
        if (types.split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(contentType))
            return application.id;
    }
    return std::nullopt;
}

} // namespace quorvel

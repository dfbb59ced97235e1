/*
 * Recognizes applications in a folder by file name and works out the name and identifier of each.
 * Listing and reading both open the folder through `openFolder` and then work relative to its
 * descriptor. A folder that cannot be listed gives no value, which callers must keep apart from an
 * empty list, while an entry that cannot be read still gives an application named after its file.
 */
#include "QuorvelKit/Cleaner/TrashedApplication.h"

#include "QuorvelKit/Platform/AppImageName.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/DesktopEntry.h"

#include <fcntl.h>

namespace quorvel {
namespace {

constexpr qint64 largestEntryBytes = 64 * 1024;
const QString appImageSuffix = QStringLiteral(".AppImage");
const QString desktopSuffix = QStringLiteral(".desktop");

// An unusable path gives a handle that is not open, so callers need only one check for both kinds
// of failure.
DirectoryHandle openFolder(FsOps& fs, const QString& folder)
{
    const QString clean = cleaner::cleanAbsolutePath(folder);
    if (clean.isEmpty())
        return {};
    return DirectoryHandle(fs, fs.openDirectoryAt(AT_FDCWD, cleaner::nameBytes(clean), true));
}

// Each failure gives empty content, which `read` handles like an entry without a name.
QByteArray readSmallFile(FsOps& fs, const QString& folder, const QString& fileName)
{
    const DirectoryHandle dir = openFolder(fs, folder);
    if (!dir.isOpen())
        return {};
    const int fd = fs.openFileAt(dir.fd(), cleaner::nameBytes(fileName));
    if (fd < 0)
        return {};
    QByteArray content;
    struct stat status{};
    // Type and size are taken from the open descriptor, so they belong to the very file that is
    // read. A file of 65,536 bytes is read whole; one byte more and it is not read at all.
    if (fs.statDescriptor(fd, status) == 0 && S_ISREG(status.st_mode) && status.st_size <= largestEntryBytes) {
        content.resize(qsizetype(status.st_size));
        const qint64 read = content.isEmpty() ? 0 : fs.readAt(fd, content.data(), content.size(), 0);
        // Cut to what really arrived: 300 bytes read of an expected 500 leave 300, and a failed
        // read leaves none.
        content.resize(read > 0 ? qsizetype(read) : 0);
    }
    fs.closeDescriptor(fd);
    return content;
}

} // namespace

bool TrashedApplication::isApplicationName(const QString& fileName)
{
    // Something must precede the suffix: "a.desktop" counts, ".desktop" alone does not.
    return (fileName.endsWith(appImageSuffix) && fileName.size() > appImageSuffix.size())
           || (fileName.endsWith(desktopSuffix) && fileName.size() > desktopSuffix.size());
}

std::optional<QStringList> TrashedApplication::list(FsOps& fs, const QString& folder, bool includeHidden)
{
    const DirectoryHandle dir = openFolder(fs, folder);
    if (!dir.isOpen())
        return std::nullopt;
    QList<DirectoryEntry> entries;
    if (fs.readDirectory(dir.fd(), entries, 0) != 0)
        return std::nullopt;
    QStringList names;
    for (const DirectoryEntry& entry : entries) {
        if (includeHidden || !entry.name.startsWith('.'))
            names.append(cleaner::nameText(entry.name));
    }
    return names;
}

std::optional<QSet<QString>> TrashedApplication::applicationNamesIn(FsOps& fs, const QString& folder)
{
    // Hidden entries are included, so ".tool.desktop" counts as an application here.
    const std::optional<QStringList> names = list(fs, folder, true);
    if (!names)
        return std::nullopt;
    QSet<QString> applications;
    for (const QString& name : *names) {
        if (isApplicationName(name))
            applications.insert(name);
    }
    return applications;
}

TrashedApplication TrashedApplication::read(FsOps& fs, const QString& folder, const QString& fileName)
{
    TrashedApplication application;
    application.fileName = fileName;
    if (fileName.endsWith(desktopSuffix)) {
        // For "org.example.Editor.desktop" the identifier is "org.example.Editor". It also serves
        // as the name when "Name" is missing or blank.
        const QString id = fileName.chopped(desktopSuffix.size());
        application.identifier = id;
        const QHash<QString, QString> group = desktopEntryGroup(readSmallFile(fs, folder, fileName));
        const QString name = group.value(QStringLiteral("Name")).trimmed();
        application.name = name.isEmpty() ? id : name;
    } else {
        // The name without the version and processor the file name may carry.
        application.name = appImageNameAndVersion(fileName).first;
    }
    return application;
}

} // namespace quorvel

/*
 * Collects what one installed application keeps in the home folder. find() gathers candidates in a
 * fixed order into one list: the application itself, then matching folder entries, start-up items
 * and the user's desktop entry; a last pass drops repeated and protected paths. The names to test
 * come from names(), nameMatch() and isExactIdentifier() decide on them, and the kind of match
 * sets whether an entry starts selected. The policy and file-system objects are held by reference
 * and must outlive this object.
 */
#include "QuorvelKit/Cleaner/LeftoverDiscovery.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/AppFileFacts.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

#include <QFileInfo>
#include <QSet>

#include <fcntl.h>

namespace quorvel {
namespace {

constexpr qint64 largestLaunchItemBytes = 256 * 1024;

// The program an autostart entry's Exec line starts (its first word).
QString autostartProgram(const QString& path)
{
    for (const QByteArray& raw : files::readAll(path, largestLaunchItemBytes).value_or(QByteArray()).split('\n')) {
        const QByteArray line = raw.trimmed();
        if (!line.startsWith("Exec="))
            continue;
        QString exec = QString::fromUtf8(line.mid(5)).trimmed();
        // Quotes let a path hold spaces: "/opt/My App/run" %U gives /opt/My App/run, while an
        // unquoted /opt/app/run %U is cut at its first space.
        if (exec.startsWith(QLatin1Char('"')))
            return exec.mid(1).section(QLatin1Char('"'), 0, 0);
        return exec.section(QLatin1Char(' '), 0, 0);
    }
    return {};
}

} // namespace

LeftoverDiscovery::LeftoverDiscovery(const CleanerSafetyPolicy& policy, FsOps& fs)
    : m_policy(policy)
    , m_fs(fs)
    , m_home(cleaner::cleanAbsolutePath(policy.profile().home))
{
}

LeftoverDiscovery::NameMatch LeftoverDiscovery::nameMatch(const QString& candidate, const QString& identifier,
                                                          const QString& displayName)
{
    const QString c = candidate.toLower();
    const QString b = identifier.toLower();
    // Tested first, as listFolder preselects this match but not the weaker ones below. With the
    // identifier org.example.Editor, org.example.editor and org.example.editor.beta match, but
    // org.example.editor2 does not, as the dot is required. Without the empty check, an empty
    // identifier would match any name ending in a dot.
    if (!b.isEmpty() && (c == b || c.startsWith(b + QLatin1Char('.')) || c.endsWith(QLatin1Char('.') + b)))
        return NameMatch::identifier;
    const QStringList parts = identifier.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QString lastPart = parts.isEmpty() ? QString() : parts.last().toLower();
    // The identifier org.example.Editor also matches a folder named editor; a last part such as
    // app, with 3 characters, is too short to count.
    if (lastPart.size() >= 4 && c == lastPart)
        return NameMatch::name;
    const QString a = displayName.toLower();
    if (!a.isEmpty() && c == a)
        return NameMatch::name;
    // Both sides are reduced in the same way. The length is taken after the reduction, so a name
    // that shrinks below 4 characters does not count.
    const QString reducedName = CleanerSafetyPolicy::normalizeForMatching(displayName);
    if (reducedName.size() >= 4 && CleanerSafetyPolicy::normalizeForMatching(candidate) == reducedName)
        return NameMatch::name;
    return NameMatch::none;
}

bool LeftoverDiscovery::isExactIdentifier(const QString& candidate, const QString& identifier)
{
    // Without the first test, an empty identifier would equal an empty candidate.
    return !identifier.isEmpty() && candidate.compare(identifier, Qt::CaseInsensitive) == 0;
}

QStringList LeftoverDiscovery::names(const QString& folder)
{
    QStringList out;
    const DirectoryHandle handle = cleaner::openDirectoryBeneath(m_fs, m_home, folder);
    // A folder that cannot be opened or read yields no names, the same as an empty one, so find()
    // carries on with the next folder.
    if (!handle.isOpen())
        return out;
    QList<DirectoryEntry> entries;
    if (m_fs.readDirectory(handle.fd(), entries, 0) != 0)
        return out;
    for (const DirectoryEntry& entry : entries) {
        // Hidden entries are left out, so a name with a leading dot is never matched, whatever the
        // rule.
        if (!entry.name.startsWith('.'))
            out.append(cleaner::nameText(entry.name));
    }
    return out;
}

void LeftoverDiscovery::listFolder(const QString& folder, AssociatedFileType type, int confidence, bool exactOnly,
                                   const InstalledAppEntry& application, QList<AssociatedFileEntry>& out)
{
    for (const QString& name : names(folder)) {
        bool selected = false;
        if (exactOnly) {
            if (!isExactIdentifier(name, application.bundleIdentifier))
                continue;
            selected = true;
        } else {
            const NameMatch match = nameMatch(name, application.bundleIdentifier, application.name);
            if (match == NameMatch::none)
                continue;
            selected = match == NameMatch::identifier;
        }
        const QString path = folder + QLatin1Char('/') + name;
        const ItemSize size = AppFileFacts::measure(m_fs, m_home, path);
        // The confidence belongs to the folder and is the same for both kinds of match; only the
        // selected flag tells them apart.
        out.append(AssociatedFileEntry(QUrl::fromLocalFile(path), name, type, size.bytes, confidence, selected));
    }
}

void LeftoverDiscovery::listLaunchItems(const QString& folder, const QStringList& suffixes, bool matchProgram,
                                        const InstalledAppEntry& application, QList<AssociatedFileEntry>& out)
{
    for (const QString& name : names(folder)) {
        const auto suffix = std::find_if(suffixes.cbegin(), suffixes.cend(),
                                         [&](const QString& s) { return name.endsWith(s); });
        if (suffix == suffixes.cend())
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        // The suffix was found at the end of the name, so it can be cut off:
        // org.example.editor.service gives org.example.editor.
        bool matches = isExactIdentifier(name.chopped(suffix->size()), application.bundleIdentifier);
        // An autostart entry may have a name unrelated to the identifier, so its program is
        // compared too, as written and then with symbolic links resolved. A program that does not
        // exist resolves to an empty path, which cannot equal executablePath, as that was checked
        // to be non-empty.
        if (!matches && matchProgram && !application.executablePath.isEmpty()) {
            const QString program = autostartProgram(path);
            matches = !program.isEmpty()
                      && (program == application.executablePath
                          || QFileInfo(program).canonicalFilePath() == application.executablePath);
        }
        if (!matches)
            continue;
        const ItemSize size = AppFileFacts::measure(m_fs, m_home, path);
        out.append(AssociatedFileEntry(QUrl::fromLocalFile(path), name, AssociatedFileType::launchAgent, size.bytes, 100, true));
    }
}

QList<AssociatedFileEntry> LeftoverDiscovery::find(const InstalledAppEntry& application)
{
    QList<AssociatedFileEntry> found;
    // Without a real home folder, the paths below would be built from the root of the file system.
    if (m_home.isEmpty() || m_home == QLatin1String("/"))
        return found;
    // The application itself. A program a package manager installed is
    // removed by that manager, so its entry stands for the package, not for
    // a file that will be moved.
    const QString bundle = application.bundlePath();
    if (!application.isSystemApp && !bundle.isEmpty()
        && (application.isManaged() || !m_policy.isProtected(bundle))) {
        const QString name = application.source == AppSource::appImage ? QFileInfo(bundle).fileName() : application.name;
        found.append(AssociatedFileEntry(application.bundleURL, name, AssociatedFileType::appBinary,
                                         application.binarySizeBytes, 100, true));
    }
    const QString h = m_home;
    listFolder(h + QStringLiteral("/.var/app"), AssociatedFileType::container, 95, false, application, found);
    listFolder(h + QStringLiteral("/snap"), AssociatedFileType::container, 95, false, application, found);
    listFolder(h + QStringLiteral("/.config"), AssociatedFileType::applicationSupport, 90, true, application, found);
    listFolder(h + QStringLiteral("/.local/share"), AssociatedFileType::applicationSupport, 90, true, application, found);
    listFolder(h + QStringLiteral("/.cache"), AssociatedFileType::caches, 90, false, application, found);
    listFolder(h + QStringLiteral("/.local/state"), AssociatedFileType::logs, 90, true, application, found);
    listLaunchItems(h + QStringLiteral("/.config/autostart"), {QStringLiteral(".desktop")}, true, application, found);
    listLaunchItems(h + QStringLiteral("/.config/systemd/user"),
                    {QStringLiteral(".service"), QStringLiteral(".timer"), QStringLiteral(".socket"), QStringLiteral(".path")},
                    false, application, found);
    // The user's own desktop entry of an application installed by hand.
    const QString userEntries = h + QStringLiteral("/.local/share/applications");
    // The parent folder must equal this one exactly, so an entry in a subfolder or a system-wide
    // one is not taken.
    if (!application.isManaged() && !application.desktopEntryPath.isEmpty()
        && QFileInfo(application.desktopEntryPath).path() == userEntries) {
        const ItemSize size = AppFileFacts::measure(m_fs, m_home, application.desktopEntryPath);
        found.append(AssociatedFileEntry(QUrl::fromLocalFile(application.desktopEntryPath), std::nullopt,
                                         AssociatedFileType::other, size.bytes, 100, true));
    }

    // First occurrence of each path; nothing protected, except the entry that
    // stands for a managed package.
    QList<AssociatedFileEntry> kept;
    QSet<QString> seen;
    for (const AssociatedFileEntry& entry : found) {
        // The application itself was added first, so its entry wins over a later one with the same
        // path.
        if (seen.contains(entry.id))
            continue;
        const bool isManagedBundle = entry.type == AssociatedFileType::appBinary && application.isManaged();
        // Repeats the exception made for the application above; without it, this pass could drop a
        // managed package because its path is protected.
        if (!isManagedBundle && m_policy.isProtectedLeftover(entry.id))
            continue;
        seen.insert(entry.id);
        kept.append(entry);
    }
    return kept;
}

} // namespace quorvel

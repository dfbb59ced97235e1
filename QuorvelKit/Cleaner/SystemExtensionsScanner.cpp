/*
 * Lists the thumbnailers and audio plug-ins installed in a fixed set of system and user folders,
 * and moves a chosen one to the trash. A scan and a removal both build the folder list and the
 * safety policy anew on the serial executor. The scan turns matching names into entries, marking
 * those that belong to the system. A removal takes an entry back but repeats the checks on its
 * path before anything moves, so the entry need not come from the latest scan.
 */
#include "QuorvelKit/Cleaner/SystemExtensionsScanner.h"

#include "QuorvelKit/Cleaner/CleanerFolders.h"
#include "QuorvelKit/Cleaner/NaturalOrder.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/FileTreeWalker.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace quorvel {
namespace {

QString extensionsErrorText(int code)
{
    // Fixed English texts, as the error domain defines them.
    return code == SystemExtensionsError::systemProvidedCode ? QStringLiteral("Cannot remove protected system extensions.")
                                                             : QStringLiteral("Protected path.");
}

// st_blocks counts units of 512 bytes, so 8 blocks make 4096 bytes. A file that reports no blocks
// counts with its length instead, and a negative length as 0.
quint64 extensionsAllocatedBytes(const struct stat& status)
{
    return status.st_blocks > 0 ? static_cast<quint64>(status.st_blocks) * 512u
                                : static_cast<quint64>(std::max<off_t>(status.st_size, 0));
}

// Takes the last extension and ignores case: "Synth.VST3" matches "vst3". A bare ".vst3" has no
// base name and does not match, nor does "vst3" without a dot.
bool extensionsHasSuffix(const QString& name, const QString& expected)
{
    const QFileInfo info(name);
    return !info.completeBaseName().isEmpty() && info.suffix().compare(expected, Qt::CaseInsensitive) == 0;
}

} // namespace

SystemExtensionsError::SystemExtensionsError(int code) : Error(extensionsErrorText(code)), m_code(code) {}

// Lists each folder with the type and the one extension it is scanned for. The isSystem flag at
// the end of each target decides whether its items may be removed at all, so a new folder must get
// the right one.
QList<SystemExtensionsScanner::ScanTarget> SystemExtensionsScanner::scanTargets(const QString& homeFolder,
                                                                                const std::optional<QString>& dataHome,
                                                                                const QString& systemShare,
                                                                                const QString& systemLib)
{
    QList<ScanTarget> targets;
    const QString home = cleaner::cleanAbsolutePath(homeFolder);
    targets.append({systemShare + QStringLiteral("/thumbnailers"), SystemExtensionType::quickLook,
                    QStringLiteral("thumbnailer"), true});
    // Without a data home the user's thumbnailers are left out, while the system's are still
    // listed.
    if (dataHome)
        targets.append({*dataHome + QStringLiteral("/thumbnailers"), SystemExtensionType::quickLook,
                        QStringLiteral("thumbnailer"), false});
    // VST 2 plug-ins are shared libraries; the other formats are bundle folders.
    const QList<std::pair<QString, QString>> audio{{QStringLiteral("vst"), QStringLiteral("so")},
                                                   {QStringLiteral("vst3"), QStringLiteral("vst3")},
                                                   {QStringLiteral("lv2"), QStringLiteral("lv2")},
                                                   {QStringLiteral("clap"), QStringLiteral("clap")}};
    for (const auto& [folder, extension] : audio)
        targets.append({systemLib + QLatin1Char('/') + folder, SystemExtensionType::audioPlugin, extension, true});
    // With an empty home the paths below would become folders such as "/.vst" at the root. With
    // "/home/u" they are "/home/u/.vst", "/home/u/.vst3" and so on, the same names as under
    // systemLib but with a dot in front.
    if (!home.isEmpty()) {
        for (const auto& [folder, extension] : audio)
            targets.append({home + QStringLiteral("/.") + folder, SystemExtensionType::audioPlugin, extension, false});
    }
    return targets;
}

// Gives the size shown for an add-on: a plain file's own allocation, or the sum over the files in
// a bundle folder. What cannot be read counts as 0 rather than failing the scan.
quint64 SystemExtensionsScanner::bundleSize(FsOps& fs, const QString& path)
{
    struct stat status{};
    if (fs.statAt(AT_FDCWD, cleaner::nameBytes(path), status, false) != 0)
        return 0;
    if (S_ISREG(status.st_mode))
        return extensionsAllocatedBytes(status);
    if (!S_ISDIR(status.st_mode))
        return 0; // a link frees nothing of what it points at
    const int fd = fs.openDirectoryAt(AT_FDCWD, cleaner::nameBytes(path), false);
    if (fd < 0)
        return 0;
    DirectoryHandle folder(fs, fd);
    quint64 bytes = 0;
    WalkOptions options;
    // Hidden files inside a bundle are not part of the sum.
    options.skipHidden = true;
    options.onFile = [&bytes](const WalkedFile& file) { bytes += extensionsAllocatedBytes(file.status); };
    FileTreeWalker(fs).walk(folder.fd(), options);
    return bytes;
}

SystemExtensionsScanner::SystemExtensionsScanner(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.extensions")))
{
}

SystemExtensionsScanner::~SystemExtensionsScanner() = default;

QFuture<QList<SystemExtensionEntry>> SystemExtensionsScanner::scanExtensions()
{
    return m_executor->submit([this] { return scanNow(); });
}

QFuture<void> SystemExtensionsScanner::removeExtension(const SystemExtensionEntry& entry)
{
    // The entry is copied into the task, so the caller may drop or change its own meanwhile.
    return m_executor->submit([this, entry] { removeNow(entry); });
}

QList<SystemExtensionsScanner::ScanTarget> SystemExtensionsScanner::targets(const CleanerSafetyPolicy& policy) const
{
    return scanTargets(policy.profile().home, CleanerFolders::checkedDataHome(policy, *m_dependencies.fs),
                       m_dependencies.systemShare, m_dependencies.systemLib);
}

// Tells whether a path belongs to the system, first by where it is written to lie and then by
// where its links lead. `targets` must be the full list, not just the item's own folder, because
// the first test looks at every system folder.
bool SystemExtensionsScanner::isSystemPath(const QList<ScanTarget>& targets, const QString& path) const
{
    const QString clean = cleaner::cleanAbsolutePath(path);
    for (const ScanTarget& target : targets) {
        if (target.isSystem && cleaner::isInside(clean, target.rootPath))
            return true;
    }
    // Reached through a link (the item's or a folder's on the way): what it
    // leads to outside the home folder is not the user's to remove.
    const QString real = QFileInfo(clean).canonicalFilePath();
    // An empty result means the path does not exist or its link leads nowhere; an unchanged one
    // means no link lies on the way. Neither makes it a system path.
    if (real.isEmpty() || real == clean)
        return false;
    // The home folder is resolved as well, so a home that is itself reached through a link still
    // contains its own items. "/home/u/.vst3/A.vst3" leading to "/opt/A.vst3" is the system's;
    // leading to "/home/u/plugins/A.vst3" it is the user's. If the home cannot be resolved,
    // whatever was reached through a link counts as the system's.
    const QString home = m_dependencies.profile ? QFileInfo(m_dependencies.profile().home).canonicalFilePath() : QString();
    return home.isEmpty() || !cleaner::isInside(real, home);
}

// Chooses between two checks by the folder the target scans, not by the item. Outside ~/.local the
// policy judges the item's path directly; inside, where that would refuse everything, the folder
// and the item's identity are checked separately.
bool SystemExtensionsScanner::isProtectedItem(const CleanerSafetyPolicy& policy, const ScanTarget& target,
                                              const QString& path) const
{
    const QString home = cleaner::cleanAbsolutePath(policy.profile().home);
    const QString localFolder = home + QStringLiteral("/.local");
    if (!cleaner::isInside(target.rootPath, localFolder))
        return policy.isProtected(path);
    // The user's thumbnailers lie in ~/.local, which the policy keeps whole:
    // they are reached through the check of their own folder instead, and
    // the item must not be one of the protected items itself.
    if (!CleanerFolders::isOwnFolderInHome(policy, *m_dependencies.fs, target.rootPath))
        return true;
    struct stat status{};
    if (m_dependencies.fs->statAt(AT_FDCWD, cleaner::nameBytes(path), status, false) != 0)
        return false;
    // Compares the identity taken from the file's status, so a protected item is recognised even
    // under another path.
    return policy.isProtectedIdentity(FileIdentity::of(status));
}

QList<SystemExtensionEntry> SystemExtensionsScanner::scanNow()
{
    QList<SystemExtensionEntry> entries;
    // Without a profile or file system the scan gives an empty list rather than an error.
    if (!m_dependencies.profile || !m_dependencies.fs)
        return entries;
    const CleanerProfile profile = m_dependencies.profile();
    const CleanerSafetyPolicy policy(profile, *m_dependencies.fs);
    const QList<ScanTarget> all = targets(policy);
    for (const ScanTarget& target : all) {
        const QDir folder(target.rootPath);
        if (!folder.exists())
            continue;
        // QDir::System is needed for links that lead nowhere, which Qt leaves out otherwise.
        // Sorting here would be wasted, as the entries of all folders are sorted together at the
        // end.
        const QStringList names = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Unsorted);
        for (const QString& name : names) {
            if (name.startsWith(QLatin1Char('.')) || !extensionsHasSuffix(name, target.expectedExtension))
                continue;
            const QString path = target.rootPath + QLatin1Char('/') + name;
            // The system's folders are the distribution's: listed as such,
            // and the policy (which guards them whole) is asked only about
            // the user's.
            if (!target.isSystem && isProtectedItem(policy, target, path))
                continue;
            // An item in a user folder is marked as the system's too if a link takes it out of the
            // home folder. removeNow() makes the same test, so the list and the removal agree.
            const bool systemProvided = target.isSystem || isSystemPath(all, path);
            // Entries start unselected, so nothing is picked for removal until the user does so.
            entries.append(SystemExtensionEntry::make(QUrl::fromLocalFile(path), std::nullopt, target.type,
                                                      bundleSize(*m_dependencies.fs, path), systemProvided, false));
        }
    }
    cleaner::sortByNameNaturally(entries);
    return entries;
}

// Works through refusals from the cheapest to the most specific, and reaches the trash only when
// none applies. The error code tells the two kinds of refusal apart: the system's own add-ons, or
// a path that is not to be touched.
void SystemExtensionsScanner::removeNow(const SystemExtensionEntry& entry)
{
    // The flag can only refuse. When it is false the path still goes through the checks below.
    if (entry.isSystemProvided)
        throw SystemExtensionsError(SystemExtensionsError::systemProvidedCode);
    // Unlike a scan, a removal lacking a dependency is reported as an error, so it cannot pass for
    // done.
    if (!m_dependencies.profile || !m_dependencies.fs || !m_dependencies.moveItemToTrash)
        throw SystemExtensionsError(SystemExtensionsError::protectedPathCode);
    const CleanerProfile profile = m_dependencies.profile();
    const CleanerSafetyPolicy policy(profile, *m_dependencies.fs);
    const QList<ScanTarget> all = targets(policy);
    // Decided from the path alone, never from the entry's own flags: an
    // entry read back from elsewhere may say anything.
    const QString path = entry.url.isLocalFile() ? entry.url.toLocalFile() : QString();
    // A URL that is not a local file leaves the path empty, which the search below rejects.
    const QString clean = cleaner::cleanAbsolutePath(path);
    const QFileInfo info(clean);
    const auto target = std::find_if(all.cbegin(), all.cend(), [&](const ScanTarget& candidate) {
        // The path must already be in its clean form and equal the id, so a spelling with ".."
        // matches nothing. The item must also lie directly in a scanned folder:
        // "/home/u/.vst3/A.vst3" matches, while "/home/u/.vst3/A.vst3/Contents" has another parent
        // and does not. The name is held to the same rules as in scanNow(), so only what a scan
        // could list is accepted.
        return !clean.isEmpty() && clean == path && entry.id == path && info.path() == candidate.rootPath
               && !info.fileName().startsWith(QLatin1Char('.'))
               && extensionsHasSuffix(info.fileName(), candidate.expectedExtension);
    });
    if (target == all.cend())
        throw SystemExtensionsError(SystemExtensionsError::protectedPathCode); // no add-on of a scanned folder
    // Asked before the protection check so that a system add-on is reported as such and not as a
    // protected path.
    if (target->isSystem || isSystemPath(all, clean))
        throw SystemExtensionsError(SystemExtensionsError::systemProvidedCode);
    if (isProtectedItem(policy, *target, clean))
        throw SystemExtensionsError(SystemExtensionsError::protectedPathCode);
    // `clean` is the exact path checked above, the same as the entry's id.
    m_dependencies.moveItemToTrash(clean, trashTimeoutSeconds);
}

} // namespace quorvel

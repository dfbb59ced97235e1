/*
 * Lists running desktop applications by joining two views of the machine. runningApplications
 * first takes the window owners and matches them to desktop entries; it then walks the user's
 * processes under the proc root, groups them by the systemd unit in their cgroup file, and adds
 * the root process of a unit whose name leads to a desktop entry. A set of pids shared by both
 * passes keeps a process from being listed twice, and the window pass runs first, so its entry
 * wins. Without an application index the window pass still lists processes, only unnamed, and the
 * second adds nothing.
 */
#include "QuorvelKit/Telemetry/LinuxRunningApplicationSource.h"

#include "QuorvelKit/Platform/DesktopApplicationIndex.h"
#include "QuorvelKit/Telemetry/KernelFiles.h"
#include "QuorvelKit/Telemetry/ProcPidStat.h"
#include "QuorvelKit/Telemetry/XcbWindowOwnerSource.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

// Decodes systemd's \xNN escapes: "foo\x2dbar" becomes "foo-bar". A backslash sequence that does
// not parse as hex is copied as it stands.
QString unescapeUnitName(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 3 < text.size() && text[i + 1] == QLatin1Char('x')) {
            bool ok = false;
            const int code = text.sliced(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out += QChar(code);
                // With the loop's own increment this passes all four characters of the escape.
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

struct ProcessFacts {
    qint32 pid = 0;
    qint32 ppid = 0;
    quint64 startTime = 0;
};

// Returns nothing when the stat file cannot be read or parsed, as when the process has exited
// since its pid was found; callers then skip the pid.
std::optional<ProcessFacts> readStat(const QString& procRoot, qint32 pid)
{
    const auto text = kernelfs::read(kernelfs::path(procRoot, QStringLiteral("/%1/stat").arg(pid)), 4096);
    const auto stat = text ? ProcPidStat::parse(*text) : std::nullopt;
    if (!stat)
        return std::nullopt;
    return ProcessFacts{pid, stat->ppid, stat->startTimeTicks};
}

std::optional<QString> readExecutable(const QString& procRoot, qint32 pid)
{
    auto path = kernelfs::linkTarget(kernelfs::path(procRoot, QStringLiteral("/%1/exe").arg(pid)));
    // The kernel adds this ten-character suffix once the running executable was removed or
    // replaced, as in a package update. Left on, it would keep the path from matching an index
    // entry.
    if (path && path->endsWith(QLatin1String(" (deleted)")))
        path->chop(10);
    return path;
}

} // namespace

// The index is given as a callback rather than a value, so it is asked for anew at each listing.
LinuxRunningApplicationSource::LinuxRunningApplicationSource()
    : LinuxRunningApplicationSource(QStringLiteral("/proc"), ::getuid(), std::make_shared<XcbWindowOwnerSource>(),
                                    [] { return DesktopApplicationIndex::shared(); })
{
}

LinuxRunningApplicationSource::LinuxRunningApplicationSource(QString procRoot, uid_t user,
                                                             std::shared_ptr<WindowOwnerSource> windows,
                                                             ApplicationIndexSource applicationIndex)
    : m_procRoot(std::move(procRoot)), m_user(user), m_windows(std::move(windows)),
      m_applicationIndex(std::move(applicationIndex))
{
}

// Returns the last path component of the first line that yields one; the example below gives
// "app-gnome-org.gnome.Nautilus-4242.scope". A process in the root group has the path "/", whose
// empty last component sends the search on to the next line.
std::optional<QString> LinuxRunningApplicationSource::unitOfCgroup(QByteArrayView cgroup)
{
    for (qsizetype start = 0; start < cgroup.size();) {
        qsizetype end = cgroup.indexOf('\n', start);
        if (end < 0)
            end = cgroup.size();
        const QByteArrayView line = cgroup.sliced(start, end - start);
        start = end + 1;
        // "0::/user.slice/.../app-gnome-org.gnome.Nautilus-4242.scope" (unified),
        // or the systemd controller of a hybrid hierarchy.
        QByteArrayView path;
        if (line.startsWith("0::"))
            path = line.sliced(3);
        else if (const qsizetype at = line.indexOf(":name=systemd:"); at >= 0)
            path = line.sliced(at + 14);
        else
            continue;
        path = path.trimmed();
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArrayView unit = slash >= 0 ? path.sliced(slash + 1) : path;
        if (!unit.isEmpty())
            return QString::fromUtf8(unit);
    }
    return std::nullopt;
}

// Works back from a unit name to possible desktop ids. "app-gnome-org.gnome.Nautilus-4242.scope"
// loses its suffix, "app-" and 4242, then yields "gnome-org.gnome.Nautilus" and
// "org.gnome.Nautilus". A service has no random part to drop, but loses everything from '@' on.
// Units of other types, or without "app-", yield no candidates.
QStringList LinuxRunningApplicationSource::desktopIdCandidates(QStringView unit)
{
    QStringView base;
    bool hasRandomPart = false;
    if (unit.endsWith(QLatin1String(".scope"))) {
        base = unit.chopped(6);
        hasRandomPart = true; // "-<random>" closes every application scope
    } else if (unit.endsWith(QLatin1String(".service"))) {
        base = unit.chopped(8);
        if (const qsizetype at = base.indexOf(QLatin1Char('@')); at >= 0)
            base = base.first(at);
    } else {
        return {};
    }
    if (!base.startsWith(QLatin1String("app-")))
        return {};
    QList<QStringView> parts = base.sliced(4).split(QLatin1Char('-'));
    if (hasRandomPart) {
        // A scope needs a part besides the random one: "app-4242.scope" would leave nothing for an
        // id.
        if (parts.size() < 2)
            return {};
        parts.removeLast();
    }
    // The id itself never holds a bare '-' (it is escaped), but launchers that
    // do not escape exist: try "<launcher>-" prefixes of every length, longest id first.
    QStringList candidates;
    for (qsizetype first = 0; first < parts.size(); ++first) {
        QString joined;
        for (qsizetype i = first; i < parts.size(); ++i) {
            if (i > first)
                joined += QLatin1Char('-');
            joined += parts[i];
        }
        // Unescaping must come after the split, or an escaped dash inside an id would be taken for
        // a separator.
        const QString id = unescapeUnitName(joined);
        if (!id.isEmpty() && !candidates.contains(id))
            candidates.append(id);
    }
    return candidates;
}

QList<RunningApplication> LinuxRunningApplicationSource::runningApplications()
{
    QList<RunningApplication> apps;
    // Held until the method returns: the DesktopApplication pointers below, scopeApps included,
    // point into this index.
    const std::shared_ptr<const DesktopApplicationIndex> index = m_applicationIndex ? m_applicationIndex() : nullptr;
    const DesktopApplicationIndex empty;
    const DesktopApplicationIndex& applications = index ? *index : empty;
    QSet<qint32> listed;

    // Window owners, in the window manager's order.
    if (m_windows) {
        for (const WindowOwner& owner : m_windows->windowOwners()) {
            // An application with several windows is listed once, at its first window that could
            // be resolved.
            if (owner.pid <= 0 || listed.contains(owner.pid))
                continue;
            const auto facts = readStat(m_procRoot, owner.pid);
            if (!facts)
                continue; // not a process of this machine (a remote X client) or already gone
            const auto executable = readExecutable(m_procRoot, owner.pid);
            // Tries the window class, then the instance, then the executable. When none matches,
            // the process is still listed, without a name or id.
            const DesktopApplication* app = applications.byWindowClass(owner.windowClass);
            if (!app)
                app = applications.byWindowClass(owner.windowInstance);
            if (!app && executable)
                app = applications.byExecutable(*executable);
            RunningApplication running;
            running.pid = owner.pid;
            running.startTime = facts->startTime;
            if (app) {
                running.localizedName = app->name;
                running.bundleIdentifier = app->id;
            }
            running.executablePath = executable;
            // Owning a window is enough here; the entry's noDisplay flag counts only in the scope
            // pass.
            running.isRegular = true;
            running.isFinishedLaunching = true;
            apps.append(running);
            listed.insert(owner.pid);
        }
    }

    // Launch scopes of the user's own processes.
    const QByteArray root = QFile::encodeName(m_procRoot.isEmpty() ? QStringLiteral("/") : m_procRoot);
    QHash<QString, QList<ProcessFacts>> scopes; // unit -> its processes, in pid order
    QHash<QString, const DesktopApplication*> scopeApps;
    QStringList scopeOrder;
    for (const QString& name : kernelfs::entries(m_procRoot.isEmpty() ? QStringLiteral("/") : m_procRoot)) {
        bool ok = false;
        const qint32 pid = name.toInt(&ok);
        if (!ok || pid <= 0)
            continue;
        struct stat info {};
        // The owner of a /proc/<pid> directory is normally the process's user. A failing stat
        // usually means that the process has just exited.
        if (::stat((root + '/' + name.toUtf8()).constData(), &info) != 0 || info.st_uid != m_user)
            continue;
        const auto cgroup = kernelfs::read(kernelfs::path(m_procRoot, QStringLiteral("/%1/cgroup").arg(pid)), 4096);
        const auto unit = cgroup ? unitOfCgroup(*cgroup) : std::nullopt;
        if (!unit)
            continue;
        // The lookup runs once per unit. A null result is stored too, so further processes of an
        // unknown unit are dropped without trying the candidates again.
        if (!scopeApps.contains(*unit)) {
            const DesktopApplication* app = nullptr;
            for (const QString& id : desktopIdCandidates(*unit))
                if ((app = applications.byId(id)))
                    break;
            scopeApps.insert(*unit, app);
            if (app)
                scopeOrder.append(*unit);
        }
        // Units without a desktop entry stop here, before the stat file of their process is read.
        if (!scopeApps.value(*unit))
            continue;
        if (const auto facts = readStat(m_procRoot, pid))
            scopes[*unit].append(*facts);
    }
    for (const QString& unit : scopeOrder) {
        // Empty when each process of the unit exited before its stat could be read; the unit then
        // adds nothing.
        const QList<ProcessFacts>& members = scopes.value(unit);
        QSet<qint32> inScope;
        for (const ProcessFacts& member : members)
            inScope.insert(member.pid);
        // The application is the scope's first process: the one whose parent is outside it.
        for (const ProcessFacts& member : members) {
            // With members 4242 (parent 1800) and 4250 (parent 4242), 4250 is passed over and 4242
            // taken.
            if (inScope.contains(member.ppid))
                continue;
            if (!listed.contains(member.pid)) {
                // Not null: scopeOrder holds only units with a matching entry.
                const DesktopApplication* app = scopeApps.value(unit);
                RunningApplication running;
                running.pid = member.pid;
                running.startTime = member.startTime;
                running.localizedName = app->name;
                running.bundleIdentifier = app->id;
                running.executablePath = readExecutable(m_procRoot, member.pid);
                running.isRegular = !app->noDisplay;
                running.isFinishedLaunching = true;
                apps.append(running);
                listed.insert(member.pid);
            }
            // Ends the search even if that process was already listed by the window pass, so a
            // unit adds at most one entry.
            break;
        }
    }
    return apps;
}

} // namespace quorvel

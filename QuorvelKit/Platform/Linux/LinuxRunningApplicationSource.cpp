/*
 * Decides which of the given processes count as applications, in two passes. Window owners come
 * first; then the user's processes are grouped by systemd unit, the unit name is matched to a
 * desktop entry, and the group's top process stands for it. The listed set joins the passes, so no
 * pid appears twice. The unit of each process is cached in m_units between calls, since finding it
 * means reading a file per process.
 */
#include "QuorvelKit/Platform/Linux/LinuxRunningApplicationSource.h"

#include "QuorvelKit/Platform/Linux/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/KernelFiles.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <unistd.h>

namespace quorvel {

namespace {

// How long a cached unit is believed: a process can be moved to another cgroup while it runs, so
// an entry can't be kept for its whole life.
constexpr qint64 unitLifetimeMs = 60 * 1000;

// Turns systemd's \xNN escapes back into characters: a\x2db becomes a-b. A sequence that is cut
// short or not hexadecimal is copied as it stands.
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
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::optional<QString> readExecutable(const QString& procRoot, qint32 pid)
{
    auto path = kernelfs::linkTarget(kernelfs::path(procRoot, QStringLiteral("/%1/exe").arg(pid)));
    // Linux appends this ten-character mark when the file was removed or replaced, as after a
    // package update; without it the path can still match a desktop entry.
    if (path && path->endsWith(QLatin1String(" (deleted)")))
        path->chop(10);
    return path;
}

} // namespace

LinuxRunningApplicationSource::LinuxRunningApplicationSource(QString procRoot, uid_t user,
                                                             std::shared_ptr<WindowOwnerSource> windows,
                                                             ApplicationIndexSource applicationIndex)
    : m_procRoot(std::move(procRoot)), m_user(user), m_windows(std::move(windows)),
      m_applicationIndex(std::move(applicationIndex))
{
    m_clock.start();
}

// Takes the last path element of the first line that belongs to systemd's hierarchy. A process in
// the root cgroup has the path "/", whose last element is empty, so that line gives no unit.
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
        if (parts.size() < 2)
            return {};
        parts.removeLast();
    }
    // The id itself never holds a bare '-' (it is escaped), but launchers that
    // do not escape exist: try "<launcher>-" prefixes of every length, longest id first.
    QStringList candidates;
    // Each round drops one more leading part, which may belong to the launcher's name rather than
    // to the id.
    for (qsizetype first = 0; first < parts.size(); ++first) {
        QString joined;
        for (qsizetype i = first; i < parts.size(); ++i) {
            if (i > first)
                joined += QLatin1Char('-');
            joined += parts[i];
        }
        // Unescaping waits until the name has been split, or an escaped hyphen inside an id would
        // be taken for a separator.
        const QString id = unescapeUnitName(joined);
        if (!id.isEmpty() && !candidates.contains(id))
            candidates.append(id);
    }
    return candidates;
}

std::optional<QString> LinuxRunningApplicationSource::unitOf(const ProcessIdentity& process, qint64 nowMs)
{
    auto it = m_units.find(process.pid);
    // The start time must match as well as the pid, since the kernel gives freed pids to new
    // processes.
    if (it != m_units.end() && it->startTime == process.startTime && nowMs - it->readAtMs < unitLifetimeMs)
        return it->unit;
    const auto cgroup =
        kernelfs::read(kernelfs::path(m_procRoot, QStringLiteral("/%1/cgroup").arg(process.pid)), 4096);
    CachedUnit cached{process.startTime, cgroup ? unitOfCgroup(*cgroup) : std::nullopt, nowMs};
    m_units.insert(process.pid, cached);
    return cached.unit;
}

QList<RunningApplication> LinuxRunningApplicationSource::runningApplications(const QList<ProcessIdentity>& processes)
{
    QList<RunningApplication> apps;
    // Holding index for the whole call keeps the desktop entries alive while pointers to them are
    // in use.
    const std::shared_ptr<const DesktopApplicationIndex> index = m_applicationIndex ? m_applicationIndex() : nullptr;
    const DesktopApplicationIndex empty;
    const DesktopApplicationIndex& applications = index ? *index : empty;
    QHash<qint32, const ProcessIdentity*> byPid;
    byPid.reserve(processes.size());
    for (const ProcessIdentity& process : processes)
        byPid.insert(process.pid, &process);
    QSet<qint32> listed;

    // Window owners, in the window manager's order.
    if (m_windows) {
        for (const WindowOwner& owner : m_windows->windowOwners()) {
            const ProcessIdentity* process = byPid.value(owner.pid);
            if (!process || listed.contains(owner.pid))
                continue; // not a process of this machine (a remote X client), gone, or seen
            const auto executable = readExecutable(m_procRoot, owner.pid);
            // Tried from window class to instance to executable path; the first match wins. With
            // no match the process is still listed, but without name and identifier.
            const DesktopApplication* app = applications.byWindowClass(owner.windowClass);
            if (!app)
                app = applications.byWindowClass(owner.windowInstance);
            if (!app && executable)
                app = applications.byExecutable(*executable);
            RunningApplication running;
            running.pid = owner.pid;
            running.startTime = process->startTime;
            if (app) {
                running.localizedName = app->name;
                running.bundleIdentifier = app->id;
            }
            running.executablePath = executable;
            running.isRegular = true;
            running.isFinishedLaunching = true;
            apps.append(running);
            listed.insert(owner.pid);
        }
    }

    // Launch scopes of the user's own processes.
    const qint64 nowMs = m_clock.elapsed();
    QHash<QString, QList<const ProcessIdentity*>> scopes; // unit -> its processes, in walk order
    QHash<QString, const DesktopApplication*> scopeApps;
    QStringList scopeOrder;
    QSet<qint32> live;
    for (const ProcessIdentity& process : processes) {
        // Recorded before the user check; a pid missing from the given list loses its entry in
        // m_units below.
        live.insert(process.pid);
        if (process.uid != m_user)
            continue;
        const auto unit = unitOf(process, nowMs);
        if (!unit)
            continue;
        auto known = scopeApps.constFind(*unit);
        if (known == scopeApps.constEnd()) {
            const DesktopApplication* app = nullptr;
            for (const QString& id : desktopIdCandidates(*unit))
                if ((app = applications.byId(id)))
                    break;
            // A null is stored for a unit that matches nothing, so its candidates are looked up
            // once rather than for each member.
            known = scopeApps.insert(*unit, app);
            if (app)
                scopeOrder.append(*unit);
        }
        if (*known)
            scopes[*unit].append(&process);
    }
    for (auto it = m_units.begin(); it != m_units.end();)
        it = live.contains(it.key()) ? std::next(it) : m_units.erase(it);

    for (const QString& unit : scopeOrder) {
        const QList<const ProcessIdentity*>& members = scopes.value(unit);
        QSet<qint32> inScope;
        for (const ProcessIdentity* member : members)
            inScope.insert(member->pid);
        // The application is the scope's first process: the one whose parent is outside it.
        for (const ProcessIdentity* member : members) {
            // A child of another member is passed over. With pids 10 and 11, where 11 has parent
            // 10, only 10 has its parent outside and is chosen.
            if (inScope.contains(member->ppid))
                continue;
            // When a window already put this process in the list, the break below still ends the
            // search, so the unit adds nothing more.
            if (!listed.contains(member->pid)) {
                const DesktopApplication* app = scopeApps.value(unit);
                RunningApplication running;
                running.pid = member->pid;
                running.startTime = member->startTime;
                running.localizedName = app->name;
                running.bundleIdentifier = app->id;
                running.executablePath = readExecutable(m_procRoot, member->pid);
                running.isRegular = !app->noDisplay;
                running.isFinishedLaunching = true;
                apps.append(running);
                listed.insert(member->pid);
            }
            break;
        }
    }
    return apps;
}

} // namespace quorvel

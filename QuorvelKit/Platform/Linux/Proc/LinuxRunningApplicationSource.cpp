/*
 * Turns a process snapshot into a list of applications with their helper processes.
 * runningApplications() first lists window owners, then groups the user's processes by systemd
 * unit, adds the first process of each unit that matches a desktop entry, and shares out that
 * unit's members as helpers. Applications that lead no unit get theirs last, from their child
 * processes. apps, entries and appAt move together: entries[i] belongs to apps[i], and appAt maps
 * a pid to that index. m_units and m_clock carry over between calls without a lock, so calls must
 * not overlap.
 */
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"

#include "QuorvelKit/Platform/ApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <unistd.h>

namespace quorvel {

namespace {

constexpr qint64 unitLifetimeMs = 60 * 1000;

// Undoes the \x escapes of systemd unit names, two hex digits each: "Text\x2dEditor" becomes
// "Text-Editor". A backslash that does not begin a complete, valid escape is copied as it stands.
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
                // Moves to the last hex digit; the loop's own increment then passes it.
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
    // The kernel adds this suffix of 10 characters once the program's file has been unlinked, as
    // when an update replaces it under a running process. Left in place, "/usr/bin/foo (deleted)"
    // would match neither a desktop entry nor a shell name.
    if (path && path->endsWith(QLatin1String(" (deleted)")))
        path->chop(10);
    return path;
}

// Programs that run what a person types: what they start is that person's
// own work, never a helper of the application the shell runs in.
bool isShellProgram(const std::optional<QString>& executable)
{
    static const QSet<QString> shells = {
        QStringLiteral("sh"),   QStringLiteral("bash"), QStringLiteral("rbash"),  QStringLiteral("dash"),
        QStringLiteral("zsh"),  QStringLiteral("fish"), QStringLiteral("ksh"),    QStringLiteral("ksh93"),
        QStringLiteral("mksh"), QStringLiteral("pdksh"), QStringLiteral("tcsh"),  QStringLiteral("csh"),
        QStringLiteral("ash"),  QStringLiteral("busybox"), QStringLiteral("nu"),  QStringLiteral("elvish"),
        QStringLiteral("xonsh"), QStringLiteral("pwsh"), QStringLiteral("yash"),  QStringLiteral("oksh"),
    };
    // A program that cannot be read counts as no shell, so in a scope the process can still become
    // a helper.
    if (!executable)
        return false;
    return shells.contains(executable->section(QLatin1Char('/'), -1));
}

// Gives "/opt/app" for "/opt/app/run". A path with no slash, or with only the leading one, gives
// an empty string.
QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.first(slash) : QString();
}

} // namespace

LinuxRunningApplicationSource::LinuxRunningApplicationSource(QString procRoot, uid_t user,
                                                             std::shared_ptr<WindowOwnerSource> windows,
                                                             ApplicationIndexSource applicationIndex)
    : m_procRoot(std::move(procRoot)), m_user(user), m_windows(std::move(windows)),
      m_applicationIndex(std::move(applicationIndex))
{
    // unitOf() measures the age of its cached entries on this clock, so it has to run before the
    // first call.
    m_clock.start();
}

std::optional<QString> LinuxRunningApplicationSource::unitOfCgroup(QByteArrayView cgroup)
{
    // Lines are tried in order and the first one with a non-empty last component wins:
    // "0::/user.slice/app-foo-12.scope" gives "app-foo-12.scope". A process at the root ("0::/")
    // falls through to the next line, and has no unit when none is left.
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
    // For "app-gnome-org.gnome.Nautilus-4242.scope" the parts are gnome, org.gnome.Nautilus and
    // 4242. The last is dropped, and the candidates become "gnome-org.gnome.Nautilus", then
    // "org.gnome.Nautilus".
    QList<QStringView> parts = base.sliced(4).split(QLatin1Char('-'));
    if (hasRandomPart) {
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
        // Unescaping has to wait until after the split, or an escaped '-' inside an id would be
        // taken for a separator.
        const QString id = unescapeUnitName(joined);
        if (!id.isEmpty() && !candidates.contains(id))
            candidates.append(id);
    }
    return candidates;
}

std::optional<QString> LinuxRunningApplicationSource::unitOf(const ProcessIdentity& process, qint64 nowMs)
{
    // An entry counts only while the start time matches, so a reused pid does not inherit the unit
    // of the process before it. A failed read is cached as well and leaves the process without a
    // unit until the entry expires.
    auto it = m_units.find(process.pid);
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
    // The raw DesktopApplication pointers used below come from this index, so the shared pointer
    // is held for the whole call.
    const std::shared_ptr<const ApplicationIndex> index = m_applicationIndex ? m_applicationIndex() : nullptr;
    const ApplicationIndex& applications = index ? *index : *ApplicationIndex::none();
    // Holds pointers into the caller's list, as do the scope and child tables below; none of them
    // may outlive this call.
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
            // The window class is tried first, then the instance name, then the program path. An
            // owner that matches nothing is still listed, without a name or id.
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
    // Keeps the units in walk order, since iterating a QHash would give the applications in no
    // stable order.
    QStringList scopeOrder;
    QSet<qint32> live;
    for (const ProcessIdentity& process : processes) {
        live.insert(process.pid);
        if (process.uid != m_user)
            continue;
        const auto unit = unitOf(process, nowMs);
        if (!unit)
            continue;
        auto known = scopeApps.constFind(*unit);
        // A unit that matches no desktop entry is stored as null, so its candidates are looked up
        // once per call however many processes it has, and those processes are left out of scopes.
        if (known == scopeApps.constEnd()) {
            const DesktopApplication* app = nullptr;
            for (const QString& id : desktopIdCandidates(*unit))
                if ((app = applications.byId(id)))
                    break;
            known = scopeApps.insert(*unit, app);
            if (app)
                scopeOrder.append(*unit);
        }
        if (*known)
            scopes[*unit].append(&process);
    }
    // Drops the cached units of processes that have ended; the cache would otherwise grow with the
    // pids ever seen.
    for (auto it = m_units.begin(); it != m_units.end();)
        it = live.contains(it.key()) ? std::next(it) : m_units.erase(it);

    // Which listed application stands for each scope, and its desktop entry.
    QHash<qint32, qsizetype> appAt;
    for (qsizetype i = 0; i < apps.size(); ++i)
        appAt.insert(apps[i].pid, i);
    // Has to stay as long as apps: whatever is appended to one below is appended to the other. A
    // null entry means that no desktop entry is known.
    QList<const DesktopApplication*> entries(apps.size(), nullptr);
    for (qsizetype i = 0; i < apps.size(); ++i)
        if (apps[i].bundleIdentifier)
            entries[i] = applications.byId(*apps[i].bundleIdentifier);

    QSet<qint32> scoped; // applications whose helpers come from their scope
    for (const QString& unit : scopeOrder) {
        const QList<const ProcessIdentity*>& members = scopes.value(unit);
        QSet<qint32> inScope;
        for (const ProcessIdentity* member : members)
            inScope.insert(member->pid);
        // The application is the scope's first process: the one whose parent is outside it.
        const ProcessIdentity* leader = nullptr;
        // With members 100 (parent 1) and 101 (parent 100), 100 leads because 1 is outside the
        // scope. If several members have outside parents, the first in walk order is taken.
        for (const ProcessIdentity* member : members) {
            if (!inScope.contains(member->ppid)) {
                leader = member;
                break;
            }
        }
        if (!leader)
            continue;
        // A leader that also owns a window is already listed and keeps that entry, so it does not
        // appear twice.
        if (!listed.contains(leader->pid)) {
            const DesktopApplication* app = scopeApps.value(unit);
            RunningApplication running;
            running.pid = leader->pid;
            running.startTime = leader->startTime;
            running.localizedName = app->name;
            running.bundleIdentifier = app->id;
            running.executablePath = readExecutable(m_procRoot, leader->pid);
            running.isRegular = !app->noDisplay;
            running.isFinishedLaunching = true;
            // The size before the append is the index the new application is about to get, so this
            // line has to come first.
            appAt.insert(leader->pid, apps.size());
            apps.append(running);
            entries.append(app);
            listed.insert(leader->pid);
        }
        collectScopeHelpers(apps, entries, appAt, leader->pid, members, inScope);
        scoped.insert(leader->pid);
    }

    // Applications outside a launch scope (started from a terminal, or by a
    // launcher that makes none) keep the processes below them that run their
    // own program or one from their install folder.
    QHash<qint32, QList<const ProcessIdentity*>> children;
    // Children of pid 1 are left out because init adopts orphans, so that parent does not tell who
    // started them; parent 0 means there is none.
    for (const ProcessIdentity& process : processes)
        if (process.ppid > 1)
            children[process.ppid].append(&process);
    for (qsizetype i = 0; i < apps.size(); ++i) {
        if (scoped.contains(apps[i].pid) || (entries[i] && entries[i]->isTerminal))
            continue;
        collectFamilyHelpers(apps[i], entries[i], appAt, children);
    }
    return apps;
}

void LinuxRunningApplicationSource::collectScopeHelpers(QList<RunningApplication>& apps,
                                                        const QList<const DesktopApplication*>& entries,
                                                        const QHash<qint32, qsizetype>& appAt, qint32 leader,
                                                        const QList<const ProcessIdentity*>& members,
                                                        const QSet<qint32>& inScope)
{
    QHash<qint32, const ProcessIdentity*> byPid;
    for (const ProcessIdentity* member : members)
        byPid.insert(member->pid, member);
    // Each member belongs to its nearest application above it in the scope
    // (the leader when none), unless a shell lies on the way: then it is work
    // someone started by hand (a shell in an editor's terminal, a terminal's tab).
    QHash<qint32, bool> isShell;
    // Remembers the answer per process, since members with common ancestors would otherwise read
    // the same exe links again.
    const auto shell = [&](const ProcessIdentity* process) {
        auto it = isShell.find(process->pid);
        if (it == isShell.end())
            it = isShell.insert(process->pid, isShellProgram(readExecutable(m_procRoot, process->pid)));
        return *it;
    };
    // With leader 100, a child 101 of it, a shell 102 under 100 and a process 103 under 102, 101
    // becomes a helper of 100, while 102 and 103 are left out.
    for (const ProcessIdentity* member : members) {
        if (member->pid == leader || appAt.contains(member->pid) || shell(member))
            continue;
        qint32 owner = leader;
        bool byHand = false;
        const ProcessIdentity* above = byPid.value(member->ppid);
        // A chain inside the scope cannot be longer than its member count, so the bound only
        // matters if the parent links form a loop.
        for (int depth = 0; above && depth < members.size(); ++depth) {
            // Tested before the shell check, so an application whose own program is a shell still
            // receives the processes below it.
            if (appAt.contains(above->pid)) {
                owner = above->pid;
                break;
            }
            if (shell(above)) {
                byHand = true;
                break;
            }
            // A parent outside the scope ends the climb with owner still set to the leader.
            above = inScope.contains(above->ppid) ? byPid.value(above->ppid) : nullptr;
        }
        const qsizetype at = appAt.value(owner, -1);
        if (byHand || at < 0 || (entries[at] && entries[at]->isTerminal))
            continue;
        apps[at].helpers.append(*member);
    }
}

void LinuxRunningApplicationSource::collectFamilyHelpers(RunningApplication& app, const DesktopApplication* entry,
                                                         const QHash<qint32, qsizetype>& appAt,
                                                         const QHash<qint32, QList<const ProcessIdentity*>>& children)
{
    // Helpers are recognised by comparing program paths, so an application whose own path is
    // unknown gets none.
    if (!app.executablePath)
        return;
    const QString program = *app.executablePath;
    const std::optional<QString> folder = entry && entry->installFolder ? entry->installFolder : std::nullopt;
    // The list grows while it is read, which makes the walk breadth-first. Children are added only
    // for a process that was kept, so a rejected one cuts off everything below it. The limit of
    // 4096 bounds the walk.
    QList<const ProcessIdentity*> pending = children.value(app.pid);
    for (qsizetype i = 0; i < pending.size() && i < 4096; ++i) {
        const ProcessIdentity* process = pending[i];
        if (appAt.contains(process->pid) || process->uid != m_user)
            continue; // an application of its own, or another user's program
        const auto executable = readExecutable(m_procRoot, process->pid);
        if (!executable || isShellProgram(executable))
            continue;
        // For "/opt/app/run" with install folder "/opt/app", a child "/opt/app/gpu" is kept and
        // "/usr/bin/tool" is not. Without an install folder only the same program counts.
        if (*executable != program && (!folder || folderOf(*executable) != *folder))
            continue; // a program of its own (an opened file's viewer, a tool): not a helper, nor what it starts
        app.helpers.append(*process);
        pending.append(children.value(process->pid));
    }
}

} // namespace quorvel

#pragma once

#include "QuorvelKit/Platform/RunningApplicationSource.h"
#include "QuorvelKit/Platform/WindowOwnerSource.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace quorvel {

class ApplicationIndex;
struct DesktopApplication;

// The user's running applications on this desktop, joined from two places:
// processes that own a managed top-level window (X11 and XWayland clients),
// named after the desktop entry their window class or program matches; and
// the first process of each desktop application's launch scope, the systemd
// unit a desktop starts every application in ("app-gnome-org.gnome.Nautilus-
// 4242.scope"), which also finds Wayland-only applications. Processes in
// neither stay on their own. Each application names its helpers: the rest of
// its scope, else the processes below it running its own program.
class LinuxRunningApplicationSource final : public RunningApplicationSource {
public:
    using ApplicationIndexSource = std::function<std::shared_ptr<const ApplicationIndex>()>;

    LinuxRunningApplicationSource(QString procRoot, uid_t user, std::shared_ptr<WindowOwnerSource> windows,
                                  ApplicationIndexSource applicationIndex);

    QList<RunningApplication> runningApplications(const QList<ProcessIdentity>& processes) override;

    // The systemd unit a /proc/[pid]/cgroup text places the process in (the
    // last component of its unified-hierarchy path); absent when unreadable.
    static std::optional<QString> unitOfCgroup(QByteArrayView cgroup);
    // Desktop-file ids an application unit may stand for, most likely first:
    // "app[-<launcher>]-<id>-<random>.scope" and "app[-<launcher>]-<id>[@<random>].service",
    // with the unit escaping (\x2d for '-') undone. Empty for other units.
    static QStringList desktopIdCandidates(QStringView unit);

private:
    struct CachedUnit {
        quint64 startTime = 0;
        std::optional<QString> unit;
        qint64 readAtMs = 0;
    };
    // The launch unit of a process, read again after a minute: a launcher may
    // move a process into its application's scope just after starting it.
    std::optional<QString> unitOf(const ProcessIdentity& process, qint64 nowMs);
    void collectScopeHelpers(QList<RunningApplication>& apps, const QList<const DesktopApplication*>& entries,
                             const QHash<qint32, qsizetype>& appAt, qint32 leader,
                             const QList<const ProcessIdentity*>& members, const QSet<qint32>& inScope);
    void collectFamilyHelpers(RunningApplication& app, const DesktopApplication* entry,
                              const QHash<qint32, qsizetype>& appAt,
                              const QHash<qint32, QList<const ProcessIdentity*>>& children);

    QString m_procRoot;
    uid_t m_user;
    std::shared_ptr<WindowOwnerSource> m_windows;
    ApplicationIndexSource m_applicationIndex;
    QHash<qint32, CachedUnit> m_units;
    QElapsedTimer m_clock;
};

} // namespace quorvel

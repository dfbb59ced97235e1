#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationMonitor.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxExternalVolumeSource.h"
#include "tests/support/TestSupport.h"

#include <QMutex>

#include <gtest/gtest.h>

#include <unistd.h>

namespace quorvel {
namespace {

QString telemetryMachine(const char* name)
{
    return test::dataPath(QStringLiteral("Telemetry/") + QString::fromLatin1(name));
}

TEST(LinuxExternalVolumeSource, ListsLocalVolumesOfExternalDrivesOnly)
{
    // A USB stick and an SD card; not the encrypted root, the boot partition or a snap image.
    EXPECT_EQ(LinuxExternalVolumeSource(telemetryMachine("laptop-charge")).writableExternalVolumes(),
              (QStringList{"/media/alice/KINGSTON", "/run/media/alice/CAMERA CARD"}));
    // The NTFS drive on USB; not the internal data disk, the NFS share, the
    // sshfs folder, tmpfs or a bind mount of the data disk under /media.
    EXPECT_EQ(LinuxExternalVolumeSource(telemetryMachine("desktop")).writableExternalVolumes(),
              QStringList{"/media/bob/Backup"});
    EXPECT_TRUE(LinuxExternalVolumeSource(QStringLiteral("/nonexistent")).writableExternalVolumes().isEmpty());
}

// Application lists the test scripts, one per walk.
class ScriptedApplications final : public RunningApplicationSource {
public:
    QList<RunningApplication> runningApplications(const QList<ProcessIdentity>& processes) override
    {
        QMutexLocker lock(&mutex);
        lastWalk = processes;
        ++walks;
        return next;
    }
    void setNext(QList<RunningApplication> apps)
    {
        QMutexLocker lock(&mutex);
        next = std::move(apps);
    }
    int walkCount()
    {
        QMutexLocker lock(&mutex);
        return walks;
    }

    QMutex mutex;
    QList<RunningApplication> next;
    QList<ProcessIdentity> lastWalk;
    int walks = 0;
};

RunningApplication runningApp(qint32 pid, quint64 start, const char* id)
{
    RunningApplication app;
    app.pid = pid;
    app.startTime = start;
    app.bundleIdentifier = QString::fromLatin1(id);
    return app;
}

TEST(LinuxRunningApplicationMonitor, SignalsLaunchesAndQuitsBetweenWalks)
{
    auto source = std::make_shared<ScriptedApplications>();
    source->setNext({runningApp(10, 100, "org.example.A"), runningApp(11, 110, "org.example.B")});
    LinuxRunningApplicationMonitor monitor(QStringLiteral("/proc"), source, std::chrono::hours(1));
    QStringList seen;
    QObject::connect(&monitor, &RunningApplicationMonitor::applicationLaunched, &monitor,
                     [&](const RunningApplication& app) { seen << "+" + *app.bundleIdentifier; });
    QObject::connect(&monitor, &RunningApplicationMonitor::applicationTerminated, &monitor,
                     [&](const RunningApplication& app) { seen << "-" + *app.bundleIdentifier; });
    ASSERT_TRUE(test::waitUntil([&] { return monitor.hasReading(); }));
    EXPECT_EQ(monitor.runningApplications().size(), 2);
    EXPECT_TRUE(seen.isEmpty()) << "what ran before the first look did not just launch";

    // B quits, A's pid is taken by a new process, C starts.
    source->setNext({runningApp(10, 200, "org.example.A2"), runningApp(12, 120, "org.example.C")});
    monitor.refresh();
    ASSERT_TRUE(test::waitUntil([&] { return seen.size() == 4; }));
    EXPECT_EQ(seen, (QStringList{"-org.example.A", "-org.example.B", "+org.example.A2", "+org.example.C"}));

    // The walk handed to the source holds this very process with its owner.
    const auto self = std::find_if(source->lastWalk.cbegin(), source->lastWalk.cend(),
                                   [](const ProcessIdentity& p) { return p.pid == ::getpid(); });
    ASSERT_NE(self, source->lastWalk.cend());
    EXPECT_EQ(self->uid, ::getuid());
    EXPECT_EQ(self->ppid, ::getppid());
}

// With nobody keeping the list current the monitor walks once, at the start,
// and then not again; a handle starts the interval walks with one at once,
// and the last handle to go stops them.
TEST(LinuxRunningApplicationMonitor, WalksOnItsIntervalOnlyWhileKeptCurrent)
{
    auto source = std::make_shared<ScriptedApplications>();
    auto monitor = std::make_unique<LinuxRunningApplicationMonitor>(QStringLiteral("/proc"), source,
                                                                    std::chrono::milliseconds(10));
    ASSERT_TRUE(test::waitUntil([&] { return monitor->hasReading(); }));
    EXPECT_FALSE(monitor->isPolling());
    EXPECT_EQ(source->walkCount(), 1);

    source->setNext({runningApp(12, 120, "org.example.C")});
    QStringList launched;
    QObject::connect(monitor.get(), &RunningApplicationMonitor::applicationLaunched, monitor.get(),
                     [&](const RunningApplication& app) { launched << *app.bundleIdentifier; });
    std::shared_ptr<void> first = monitor->keepCurrent();
    std::shared_ptr<void> second = monitor->keepCurrent();
    EXPECT_TRUE(monitor->isPolling());
    ASSERT_TRUE(test::waitUntil([&] { return launched == QStringList{"org.example.C"}; }));
    ASSERT_TRUE(test::waitUntil([&] { return source->walkCount() >= 4; })) << "walks repeat while kept current";

    first.reset();
    EXPECT_TRUE(monitor->isPolling()) << "another handle still lives";
    second.reset();
    EXPECT_FALSE(monitor->isPolling());

    // A handle may outlive its monitor.
    std::shared_ptr<void> late = monitor->keepCurrent();
    monitor.reset();
    late.reset();
}

} // namespace
} // namespace quorvel

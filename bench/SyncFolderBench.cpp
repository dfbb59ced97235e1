// What the sealed sync folder costs as the user's machines grow in number.
// A folder is filled with what 1, 10 and 50 machines leave there, each
// through the real writers under its own device and writer ids (the sync
// manager's summary and acknowledgement, the battery-milestone relay's
// event, over the folder's key-value store), and one machine's sync pass is
// measured: the store's look at the folder, then the manager's and the
// relay's reading of it. Three passes: the first one of a program that
// starts (every file new), one after a single other machine published again,
// and one with nothing new. Each prints its wall time, the files it opened in
// the folder (as the kernel reports each open) and their bytes. Then one machine's day at the default
// settings (summaries every hour, and whenever the battery moves two points
// or starts or stops charging, over a day of discharging and charging;
// milestones as the battery crosses them): files and bytes it writes.
//
// Goals: at 50 machines a pass under 100 ms on one core, and a pass with
// nothing new opens no sealed file. Run a Release build on one core:
//   taskset -c 2 build/release/bench/quorvel_bench --benchmark_filter=SyncFolder
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/CloudKeyStorage.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Sync/BatteryMilestoneRelay.h"
#include "QuorvelKit/Sync/BatteryMilestoneTransport.h"
#include "QuorvelKit/Sync/CrossDeviceSyncManager.h"
#include "QuorvelKit/Sync/RemoteCommandAck.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

using namespace quorvel;

namespace {

constexpr double passBudgetMs = 100.0;

class KeyFileOnly final : public CloudKeyStorage {
public:
    explicit KeyFileOnly(const QString& path) : m_file(path) {}
    ReadResult read() override { return m_file.read(); }
    bool write(const QByteArray& key) override { return m_file.write(key); }
    void erase() override { m_file.erase(); }
    QString changeToken() const override { return m_file.changeToken(); }

private:
    FileCloudKeyStorage m_file;
};

// Counts the files opened and written in one folder (the kernel reports each
// open of a file there, and each file closed after writing or moved in).
class FolderActivity {
public:
    explicit FolderActivity(const QString& folder)
        : m_folder(folder), m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FolderActivity()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    struct Counts {
        int opened = 0;
        qint64 bytesOpened = 0; // the sizes of the files opened: what reading them whole takes
        QStringList written; // names of the files written (moved into place)
    };
    // What happened since the last call.
    Counts take()
    {
        Counts counts;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->mask & IN_ISDIR)
                    continue;
                // A temporary file of an atomic write is not one of the folder's files.
                const QByteArray name(event->len ? event->name : "");
                if ((event->mask & IN_OPEN) && name.endsWith(".qkv")) {
                    ++counts.opened;
                    counts.bytesOpened += QFileInfo(m_folder + QLatin1Char('/') + QFile::decodeName(name)).size();
                }
                if ((event->mask & IN_MOVED_TO) && name.endsWith(".qkv"))
                    counts.written.append(QFile::decodeName(name));
            }
        }
        return counts;
    }

private:
    QString m_folder;
    int m_fd;
};

TelemetrySnapshot snapshotAt(Date now, int percent, bool charging)
{
    TelemetrySnapshot snapshot;
    snapshot.timestamp = now;
    CPUSample cpu;
    cpu.user = 12;
    cpu.system = 4;
    cpu.idle = 84;
    snapshot.cpu = cpu;
    MemorySample memory;
    memory.total = 16ull << 30;
    memory.active = 6ull << 30;
    memory.wired = 2ull << 30;
    memory.free = 4ull << 30;
    snapshot.memory = memory;
    DiskSample disk;
    disk.total = 512ull << 30;
    disk.free = 200ull << 30;
    snapshot.disk = disk;
    BatterySample battery;
    battery.isPresent = true;
    battery.level = percent / 100.0;
    battery.state = charging ? PowerState::charging : PowerState::discharging;
    snapshot.battery = battery;
    return snapshot;
}

// One machine of the user's: its settings, its store in the folder under its
// own writer id, and the real writers over it.
struct Machine {
    QTemporaryDir home;
    Settings settings{home.filePath(QStringLiteral("quorvel.conf"))};
    Date now = Date::now();
    std::unique_ptr<FolderCloudKeyValueStore> store;
    std::unique_ptr<UbiquitousMilestoneTransport> transport;
    std::unique_ptr<BatteryMilestoneRelay> milestones;
    std::unique_ptr<CrossDeviceSyncManager> manager;
    QString id;

    // `sameID`: the machine again, as a new start of its program finds it.
    Machine(CloudAccount& account, const QString& folder, int index, const QString& sameID = {})
        : id(!sameID.isEmpty() ? sameID : QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
    {
        CloudStoreOptions options;
        options.watchFolder = false; // passes are run by hand
        options.clock = [this] { return now; };
        store = std::make_unique<FolderCloudKeyValueStore>(account, folder,
                                                           QStringLiteral("W%1-").arg(index) + id.left(8), options);
        transport = std::make_unique<UbiquitousMilestoneTransport>(*store);
        BatteryMilestoneRelay::Dependencies relay{*transport, settings, id, QStringLiteral("Machine %1").arg(index)};
        relay.clock = [this] { return now; };
        relay.chargeTarget = [] { return 80; };
        relay.lowThreshold = [] { return 20; };
        milestones = std::make_unique<BatteryMilestoneRelay>(std::move(relay));
        CrossDeviceSyncManager::Dependencies sync;
        sync.kvs = store.get();
        sync.settings = &settings;
        sync.localDeviceID = id;
        sync.localDeviceName = [index] { return QStringLiteral("Machine %1").arg(index); };
        sync.clock = [this] { return now; };
        sync.scheduler = [](int, std::function<void()>) {};
        manager = std::make_unique<CrossDeviceSyncManager>(std::move(sync));
    }

    // What a machine leaves in the folder: its summary, a battery milestone
    // and the answer to a command.
    void publishEverything()
    {
        manager->publishLocalTelemetry(snapshotAt(now, 40, false), SystemInfo{}, std::nullopt, true);
        milestones->recordLocalReading(40, false, std::nullopt, std::nullopt, now);
        milestones->recordLocalReading(15, false, std::nullopt, std::nullopt, now);
        RemoteCommandAck ack;
        ack.commandID = QUuid::createUuid();
        ack.action = RemoteCommandAction::toggleKeepAwake;
        ack.executedAt = now;
        ack.resultMessage = QStringLiteral("Keep Awake on");
        ack.isKeepAwakeActive = true;
        manager->recordAndPublishAck(ack);
        store->synchronize();
    }

    // One sync pass as the program runs it: the store's look at the folder,
    // then, when it brought a change, the manager's and the relays' reading
    // of the store (the program's store observer; a first load always reads).
    void syncPass(bool first = false)
    {
        bool changed = first;
        const QMetaObject::Connection observer =
            QObject::connect(store.get(), &CloudKeyValueStore::externalChange, [&changed] { changed = true; });
        store->synchronize();
        QObject::disconnect(observer);
        if (!changed)
            return;
        manager->loadFromKVS();
        milestones->ingestRemoteEvents();
        manager->processRemoteCommandEntries();
    }
};

struct Account {
    QTemporaryDir dir;
    KeyFileOnly storage{dir.filePath(QStringLiteral("cloud-account.key"))};
    CloudAccount account{storage, dir.filePath(QStringLiteral("cloud-account.lock"))};
};

void quiet()
{
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.*.debug=false\nquorvel.*.info=false"));
}

enum class Pass { first, oneChanged, nothingNew };

void measurePass(benchmark::State& state, Pass pass)
{
    quiet();
    const int machines = static_cast<int>(state.range(0));
    Account account;
    QTemporaryDir folder;
    std::vector<std::unique_ptr<Machine>> others;
    for (int i = 1; i < machines; ++i) {
        others.push_back(std::make_unique<Machine>(account.account, folder.path(), i));
        others.back()->publishEverything();
    }
    auto reader = std::make_unique<Machine>(account.account, folder.path(), 0);
    const QString identity = reader->id;
    reader->publishEverything();
    reader->syncPass();
    FolderActivity activity(SyncFolder(folder.path()).keyValueFolder());

    double totalMs = 0;
    qint64 opened = 0;
    qint64 bytes = 0;
    qint64 passes = 0;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Machine> restarted;
        if (pass == Pass::first)
            reader.swap(restarted); // the old run ends outside the measure
        restarted.reset();
        if (pass == Pass::oneChanged && !others.empty()) {
            Machine& changed = *others[static_cast<size_t>(step++) % others.size()];
            changed.now = changed.now.addingSeconds(3600);
            changed.manager->publishLocalTelemetry(snapshotAt(changed.now, 38 + step % 2, false), SystemInfo{}, std::nullopt,
                                                   true);
            changed.store->synchronize();
        }
        activity.take();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        const bool starts = !reader;
        if (starts) // a program that starts: its store's first load is the pass
            reader = std::make_unique<Machine>(account.account, folder.path(), 0, identity);
        reader->syncPass(starts);
        totalMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;

        state.PauseTiming();
        const FolderActivity::Counts counts = activity.take();
        opened += counts.opened;
        bytes += counts.bytesOpened;
        ++passes;
        state.ResumeTiming();
    }
    const double meanMs = totalMs / static_cast<double>(passes);
    state.counters["machines"] = machines;
    state.counters["pass_ms"] = meanMs;
    state.counters["files_opened"] = static_cast<double>(opened) / static_cast<double>(passes);
    state.counters["bytes_read"] = static_cast<double>(bytes) / static_cast<double>(passes);
    state.counters["files_in_folder"] = static_cast<double>(QDir(SyncFolder(folder.path()).keyValueFolder())
                                                                .entryList({QStringLiteral("*.qkv")}, QDir::Files)
                                                                .size());
    if (machines >= 50 && meanMs > passBudgetMs)
        state.SkipWithError("a sync pass at 50 machines took longer than 100 ms");
    if (pass == Pass::nothingNew && opened > 0)
        state.SkipWithError("a pass with nothing new opened a sealed file");
}

void BM_SyncFolderFirstPass(benchmark::State& state) { measurePass(state, Pass::first); }
void BM_SyncFolderPassOneChanged(benchmark::State& state) { measurePass(state, Pass::oneChanged); }
void BM_SyncFolderPassNothingNew(benchmark::State& state) { measurePass(state, Pass::nothingNew); }
BENCHMARK(BM_SyncFolderFirstPass)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SyncFolderPassOneChanged)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_SyncFolderPassNothingNew)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(30);

// One machine's day at the default settings, every 5 s of it (the engine's
// background cadence): from 100 % down to 15 % over 14 hours, charging back
// to 100 % over 2 hours, then on mains. What it writes does not depend on how
// many machines share the folder (each writes only its own files).
void BM_SyncFolderOneMachinesDay(benchmark::State& state)
{
    quiet();
    for (auto _ : state) {
        Account account;
        QTemporaryDir folder;
        Machine machine(account.account, folder.path(), 0);
        machine.store->synchronize();
        FolderActivity activity(SyncFolder(folder.path()).keyValueFolder());
        const QString kv = SyncFolder(folder.path()).keyValueFolder();
        qint64 bytesWritten = 0;
        int filesWritten = 0;
        const Date start = machine.now;
        for (int second = 0; second < 86400; second += 5) {
            machine.now = start.addingSeconds(second);
            const double hours = second / 3600.0;
            int percent = 100;
            bool charging = false;
            if (hours < 14) {
                percent = static_cast<int>(100 - hours * (85.0 / 14.0));
            } else if (hours < 16) {
                percent = static_cast<int>(15 + (hours - 14) * (85.0 / 2.0));
                charging = true;
            } else {
                charging = true;
            }
            machine.manager->publishLocalTelemetry(snapshotAt(machine.now, percent, charging), SystemInfo{}, std::nullopt,
                                                   false);
            if (second % 60 == 0) // the milestone watchdog's minute
                machine.milestones->recordLocalReading(percent, charging, std::nullopt, std::nullopt, machine.now);
            machine.store->synchronize();
            for (const QString& name : activity.take().written) {
                ++filesWritten;
                bytesWritten += QFileInfo(kv + QLatin1Char('/') + name).size();
            }
        }
        state.counters["files_written"] = filesWritten;
        state.counters["bytes_written"] = static_cast<double>(bytesWritten);
    }
}
BENCHMARK(BM_SyncFolderOneMachinesDay)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

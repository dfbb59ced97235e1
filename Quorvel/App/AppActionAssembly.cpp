// The composition of a command-line action run (`quorvel --action NAME`):
// the program's own engines over this machine, without the tray, the
// sampling engine or any window but the junk clean's confirmation.
#include "Quorvel/App/ActionCommandLine.h"
#include "Quorvel/App/ActionTermination.h"
#include "Quorvel/App/AppAssembly.h"
#include "Quorvel/Shell/AppLanguageStore.h"
#include "Quorvel/Shell/JunkCleanConfirmation.h"
#include "Quorvel/App/QtPlatformChoice.h"
#include "Quorvel/Shell/ShortcutActions.h"

#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/TrashHelper.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopUserNotifier.h"
#include "QuorvelKit/Platform/Linux/DBus/HostnameSource.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxCleanerProfile.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxDiskSource.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxICMPPing.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxInterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkCounterSource.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkPathSource.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationMonitor.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"
#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"
#include "QuorvelKit/Platform/Linux/LinuxTelemetrySources.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxWiFiSource.h"
#include "QuorvelKit/Platform/Linux/Sysfs/MachineFactsReader.h"
#include "QuorvelKit/Platform/Linux/Network/Nl80211Client.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyRegistry.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcOpenFileSource.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcStatTickSource.h"
#include "QuorvelKit/Platform/Linux/Network/RtnetlinkChangeWatch.h"
#include "QuorvelKit/Platform/Linux/X11/WindowSystemProbe.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowOwnerSource.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/LocalDeviceIdentity.h"
#include "QuorvelKit/Stores/NetworkSessionStore.h"
#include "QuorvelKit/Stores/NetworkUsageStore.h"
#include "QuorvelKit/Telemetry/ActiveNetworkIdentifier.h"
#include "QuorvelKit/Telemetry/ActivePathTracker.h"
#include "QuorvelKit/Telemetry/BatteryProvider.h"
#include "QuorvelKit/Telemetry/CPUProvider.h"
#include "QuorvelKit/Telemetry/DiskProvider.h"
#include "QuorvelKit/Telemetry/WiFiInfoTracker.h"
#include "QuorvelKit/Telemetry/MemoryProvider.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"
#include "QuorvelKit/Telemetry/SystemInfoProvider.h"
#include "QuorvelKit/Telemetry/WiFiNameFallback.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"

#include <QApplication>
#include <QThread>
#include <QTimeZone>

#include <cstdio>

#include <unistd.h>

namespace quorvel {
namespace {

// The processor's load is measured over this interval.
constexpr int cpuSampleIntervalMs = 500;
// How long the X server has to answer before the confirmation is given up.
constexpr int actionDisplayAnswerDeadlineMs = 5000;

// Whether a window can be shown, so the junk clean can ask before it deletes.
bool windowsCanBeShown()
{
    if (!ScreenDisplaySource::isDisplayAvailable())
        return false;
    return !WindowSystemProbe::problemHere(actionDisplayAnswerDeadlineMs);
}

} // namespace

int AppAssembly::runAction(const ActionCommandLine& command, int& argc, char** argv)
{
    const QtPlatformChoice platform = QtPlatformChoice::forThisSession();
    if (!platform.platformToSet.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.platformToSet.toUtf8());
    const bool canAsk = windowsCanBeShown();
    // Without a display the action still answers; only the clean cannot ask.
    if (!canAsk)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setQuitOnLastWindowClosed(false);

    Settings settings(Settings::defaultFilePath());
    // Answers speak the user's chosen language.
    AppLanguageStore language(settings, AppLanguageStore::Options{});
    LinuxDBusClient dbus;
    // Where this machine's kernel files are: "/" on a live machine; a fixture
    // machine (a folder holding proc/ and sys/) stands in through QUORVEL_SYSTEM_ROOT.
    const LinuxMachineReaders readers = LinuxMachineReaders::configured();
    const QString root = readers.root();
    const AppGroupContainer container(AppGroupContainer::defaultFolder());

    // This computer as the running program names it, so today's usage row is found.
    const SystemInfo facts = SystemInfoProvider::gather(readers.machineFacts(), nullptr, true);
    HostnameSource hostname(dbus);
    const ThisMachine machine = ThisMachine::of(LocalDeviceIdentity::deviceID(settings), hostname.displayName(), facts);

    // The network in use, for the speed test and the name of its result.
    NetworkInterfaceTypeMonitor interfaceTypes(std::make_shared<LinuxNetworkPathSource>(dbus), &RtnetlinkChangeWatch::start);
    ActivePathTracker path(interfaceTypes);
    auto wifiSource = std::make_shared<LinuxWiFiSource>(dbus, std::make_shared<Nl80211Client>(), readers.sys());
    const std::shared_ptr<WiFiInfoTracker> wifi = WiFiInfoTracker::create(
        wifiSource, [wifiSource](double timeout) { return systemProfilerSSID(*wifiSource, timeout); }, &Date::now,
        WiFiInfoTracker::Options{});
    const auto networkName = [&path, &wifi] { return ActiveNetworkIdentifier::currentConnection(path, *wifi).displayName; };

    // The running program keeps the speed tests in memory and rewrites their
    // file: only when it does not run may this run add to it.
    const std::shared_ptr<const AppGroupWriter> writer = AppGroupWriter::acquire(container);
    std::unique_ptr<NetworkSessionStore> sessions;
    if (writer && writer->holdsLock())
        sessions = std::make_unique<NetworkSessionStore>(
            container.fileURL(QString::fromLatin1(NetworkSessionStore::fileName)),
            NetworkSessionStore::Dependencies{&Date::now, networkName});

    NetworkUsageStore::Dependencies usageDependencies;
    usageDependencies.identity = [identity = NetworkUsageStore::identityOf(machine)] { return identity; };
    usageDependencies.currentNetworkName = networkName;
    NetworkUsageStore usage(container.fileURL(QString::fromLatin1(NetworkUsageStore::fileName)),
                            std::move(usageDependencies));

    SystemCleanerEngine::Dependencies cleanerDependencies;
    cleanerDependencies.fs = std::make_shared<PosixFsOps>();
    cleanerDependencies.profile = [] { return LinuxCleanerProfile::read(); };
    cleanerDependencies.runningApplications =
        [proc = readers.proc(), source = std::make_shared<LinuxRunningApplicationSource>(
             readers.proc(), ::getuid(), std::make_shared<XcbWindowOwnerSource>(),
             [] { return DesktopApplicationIndex::shared(); })] {
            return source->runningApplications(LinuxRunningApplicationMonitor::walkProcesses(proc));
        };
    cleanerDependencies.moveItemToTrash = [](const QString& item, double timeout) { trashItemSafely(item, timeout); };
    cleanerDependencies.now = &Date::now;
    cleanerDependencies.openFiles = std::make_shared<ProcOpenFileSource>(readers.proc());
    SystemCleanerEngine cleaner(std::move(cleanerDependencies));

    BatteryProvider battery(readers.powerSupplies(&dbus));
    MemoryProvider memory(readers.memory());
    auto cpuTicks = std::make_shared<ProcStatTickSource>(root);
    auto disk = std::make_shared<DiskProvider>(QStringLiteral("/"), std::make_shared<LinuxDiskSource>(root, &dbus));

    std::unique_ptr<NetworkSpeedTester> tester;
    auto ping = std::make_shared<LinuxICMPPing>();

    ShortcutActionRunner::Dependencies actions;
    actions.runSpeedTest = [&] {
        // A tester of its own for this run.
        NetworkSpeedTester::Dependencies dependencies;
        dependencies.connection = [&path, &wifi] { return ActiveNetworkIdentifier::resolvedConnection(path, *wifi); };
        dependencies.mediumPresent = [&interfaceTypes](ActiveConnectionMedium medium) {
            return NetworkSpeedTester::isMediumPresent(interfaceTypes.currentPath(), medium);
        };
        dependencies.ping = ping;
        tester = std::make_unique<NetworkSpeedTester>(settings, std::move(dependencies));
        return tester->run(NetworkSpeedTester::Parameters{});
    };
    actions.recordSpeedTest = [&sessions](const NetworkSpeedTestResult& result) {
        if (!sessions) {
            std::fprintf(stderr, "quorvel: the result is not kept in the history while Quorvel runs\n");
            return QtFuture::makeReadyFuture();
        }
        return sessions->recordSpeedTest(result);
    };
    actions.readBattery = [&battery] { return battery.read(); };
    actions.todayUsage = [&usage] { return usage.todayTotal(Date::now(), QTimeZone::systemTimeZone()); };
    LinuxInterfaceAddressSource addresses;
    LinuxNetworkCounterSource counters(root, addresses,
                                       [&interfaceTypes](const QString& name) { return interfaceTypes.isCellular(name); });
    actions.readLinkKinds = [&counters, &interfaceTypes] {
        NetworkLinkKinds links;
        // A modem (or a phone sharing its data) the network manager knows of.
        links.mobile = !interfaceTypes.cellularNames().isEmpty();
        const std::optional<NetworkCounterReading> reading = counters.read();
        for (const NetworkInterfaceCounters& link : reading ? reading->interfaces : QList<NetworkInterfaceCounters>{}) {
            if (link.isCellular)
                links.mobile = true;
            else if (link.isWireless)
                links.wifi = true;
            else
                links.wired = true;
        }
        return links;
    };
    actions.scanJunk = [&cleaner] { return cleaner.scanJunk(); };
    // A termination signal while the clean removes files stops it after the
    // file it is removing; the run then says what it cleaned.
    ActionTermination termination(app);
    actions.cleanCategories = [&cleaner, &termination](const QSet<QString>& ids) {
        return termination.clean([&cleaner, &ids](ActionTermination::Stop stop) { return cleaner.cleanCategories(ids, std::move(stop)); });
    };
    actions.cleanRefusal = []() -> std::optional<QString> {
        // The cleaner refuses root's clean itself; said here before the question.
        if (LinuxCleanerProfile::read().privileged)
            return CleanerError(CleanerError::Reason::runningAsRoot).description();
        return std::nullopt;
    };
    actions.confirmClean = [canAsk](const QList<JunkCategory>& toClean) {
        if (!canAsk) {
            std::fprintf(stderr, "quorvel: cleaning asks first, in a window; no display was found\n");
            return false;
        }
        return JunkCleanConfirmation::ask(toClean);
    };
    actions.readCPU = [cpuTicks] {
        // Called off the main thread: the provider is this call's own.
        CPUProvider cpu(cpuTicks);
        cpu.read();
        QThread::msleep(cpuSampleIntervalMs);
        return cpu.read();
    };
    actions.readMemory = [&memory] { return memory.read(); };
    actions.readDisk = [disk] { return disk->read(Date::now()); };

    ShortcutActionRunner runner(std::move(actions));
    QString answer;
    bool succeeded = false;
    runner.perform(command.action, [&answer, &succeeded](const ShortcutActionAnswer& given) {
        answer = given.text;
        succeeded = given.succeeded;
        QCoreApplication::quit();
    });
    app.exec();

    answer = termination.answer(answer);
    std::printf("%s\n", answer.toUtf8().constData());
    std::fflush(stdout);
    if (command.notify) {
        // Destroying the notifier waits for the notification it queued.
        FreedesktopUserNotifier notifier(dbus, FreedesktopNotifierOptions{});
        notifier.add(UserNotificationRequest{QStringLiteral("quorvel.action.") + QLatin1String(shortcutActionInfo(command.action).name),
                                             kit::tr(shortcutActionInfo(command.action).title), answer, {}, false});
    }
    // A script sees a failed test or a clean that did not happen by the status.
    return succeeded ? 0 : 1;
}

} // namespace quorvel

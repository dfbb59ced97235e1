// Entry point of the application. This is the composition root: the only place
// that picks the real backends.
#include "QuorvelKit/Care/AlertRulesController.h"
#include "QuorvelKit/Care/InsightsEngine.h"
#include "QuorvelKit/Foundation/LocalDeviceIdentity.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/TerminationSignals.h"
#include "QuorvelKit/Platform/Linux/FreedesktopUserNotifier.h"
#include "QuorvelKit/Platform/Linux/LinuxDBusClient.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/PassRecorder.h"
#include "QuorvelKit/Stores/StoreServices.h"
#include "QuorvelKit/Telemetry/SystemInfoProvider.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelWidgets/Views/ScreenDisplaySource.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char* argv[])
{
    using namespace quorvel;

    const bool hasDisplay = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!hasDisplay) {
        std::fprintf(stderr, "quorvel: no display found; start it under a virtual display with: xvfb-run -a %s\n", argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setQuitOnLastWindowClosed(false);

    // The screen facts must be there before anything gathers the system information.
    ScreenDisplaySource::install();

    // Only the application notifies: the alerts its engine feeds reach the
    // desktop's notification server through this notifier.
    FreedesktopNotifierOptions notifierOptions;
    notifierOptions.beep = [] { QApplication::beep(); };
    UserNotifier::installShared(
        std::make_shared<FreedesktopUserNotifier>(LinuxDBusClient::shared(), std::move(notifierOptions)));

    // The application is the one program that writes the shared container:
    // this is its only writer. Its engine runs every pass's recording work.
    auto writer = std::make_shared<const AppGroupWriter>(AppGroupContainer::shared());
    const ThisMachine machine = ThisMachine::of(LocalDeviceIdentity::deviceID(), LocalDeviceIdentity::displayName(),
                                                SystemInfoProvider::current());
    auto recorder = std::make_shared<PassRecorder>(makeStoreServices(writer->container()), MetricHistoryStore::shared(),
                                                   writer, machine, [] { return Date::now(); });
    TelemetryEngine::installShared(TelemetryEngine::makeLive(std::make_shared<InsightsEngine>(), recorder));

    // The alert rules judge every snapshot while any of them is switched on,
    // so sampling goes on for them with the windows hidden; with every rule
    // off they hold no subscription and cost nothing.
    AlertRulesController::shared().startFeeding();

    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &app, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            NotificationCenter::shared().post(
                QString::fromLatin1(BatteryChargeSessionStore::applicationDidBecomeActive));
    });

    // Quitting suspends sampling, which writes the day's network usage, the
    // device cache and the open network session; a stuck store cannot hold
    // the quit up for more than a few seconds.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        QFuture<void> flushed = TelemetryEngine::shared().setCadence(Cadence::suspended);
        const QDeadlineTimer deadline(3000);
        while (!flushed.isFinished() && !deadline.hasExpired())
            QThread::msleep(10);
    });

    QLabel window(QStringLiteral("Quorvel — system companion"));
    window.setWindowTitle(QStringLiteral("Quorvel"));
    window.setMinimumSize(360, 120);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    // A logout or a service stop quits like the menu does, so the shutdown
    // writes run. Taken over only now: a quit asked for in a wait during
    // start-up would end that wait, not the program.
    quitOnTerminationSignals(app);
    return app.exec();
}

/*
 * Builds the real store, notifier, usage model and speed test around plain members that a test can
 * change, and hands them to the screen through model(), section() and tab(). Most of the functions
 * passed on read those members when called, so a new clock time, zone, connection or usage list
 * takes effect without rebuilding anything. Usage reads are answered at once, or kept back until
 * answerUsage() when holdUsage is set. The speed test runs only when a service was given; its
 * results gather in sessionTests, which the section reads back. Views made here use the fixture's
 * objects and must be gone before it.
 */
#pragma once

// Everything the data-plan screen draws on, in memory and temporary folders:
// the plan's store over usage the test hands out, the notifier over a fake
// notification server, the program's speed test (over a loopback service when
// one is given), the sheets over a dismissal guard, and the connection the
// test says is in use.
#include "tests/Care/SpeedTestServer.h"
#include "tests/DataPlan/DataPlanTestSupport.h"
#include "tests/support/FakeUserNotifier.h"

#include "Quorvel/Parts/InstantSpeedTest.h"
#include "Quorvel/Dashboard/OverlaySheetPresenter.h"
#include "Quorvel/DataPlan/DataPlanNotifier.h"
#include "Quorvel/DataPlan/DataPlanPreferencesStore.h"
#include "Quorvel/DataPlan/DataPlanTabView.h"
#include "Quorvel/DataPlan/SpeedTestSection.h"
#include "Quorvel/Parts/NetworkUsageViewModel.h"

#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/ICMPPing.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include <QDateTime>
#include <QPromise>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

namespace quorvel::test {

inline Date dataPlanLocal(const QTimeZone& zone, int y, int m, int d, int h = 0)
{
    return Date::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, 0), zone));
}

// One day's cellular (and Wi-Fi) use, dated at the start of the day.
inline DailyNetworkUsagePoint dataPlanDay(const QTimeZone& zone, int y, int m, int d, qint64 cellular, qint64 wifi = 0)
{
    DailyNetworkUsagePoint point;
    point.id = QUuid::createUuid();
    // Starting from noon puts the point in the right day even where midnight does not exist.
    point.day = NetworkUsageSummary::startOfDay(dataPlanLocal(zone, y, m, d, 12), zone);
    point.cellularDownloaded = cellular;
    point.wifiDownloaded = wifi;
    return point;
}

// The same unit as a plan's GB, so 20 * gib is exactly the size of a 20 GB plan.
constexpr qint64 gib = 1024LL * 1024 * 1024;

// An echo that always answers at once.
class DataPlanEcho final : public ICMPPing {
public:
    double ping(const QString&, double) override { return 21.0; }
};

// Members are destroyed in reverse order, so the settings outlast the store, notifier and speed
// tests built on them, and speedTests outlasts the speedTest that uses it.
struct DataPlanScreenFixture {
    TempSettings settings;
    QTemporaryDir folder;
    AppGroupContainer container{folder.path() + QStringLiteral("/group.com.quorvel.shared")};
    std::shared_ptr<const AppGroupWriter> writer = std::make_shared<AppGroupWriter>(container);
    std::shared_ptr<RecordingWidgetReloads> widgets = std::make_shared<RecordingWidgetReloads>();
    std::shared_ptr<FakeUserNotifier> notices = std::make_shared<FakeUserNotifier>();
    QTimeZone zone{"Europe/Berlin"};
    Date now = dataPlanLocal(zone, 2024, 3, 20, 15);

    // The usage every read answers with; held reads wait for answerUsage().
    QList<DailyNetworkUsagePoint> usage;
    bool holdUsage = false;
    QList<std::shared_ptr<QPromise<QList<DailyNetworkUsagePoint>>>> heldUsage;
    // Counts reads by the store and by the usage model together, as both are given the same
    // function.
    int usageReads = 0;

    std::unique_ptr<DataPlanPreferencesStore> store;
    std::unique_ptr<DataPlanNotifier> notifier;
    std::unique_ptr<NetworkUsageViewModel> usageModel;

    // The connection in use and what the system says of it.
    ActiveConnectionInfo connection{ActiveConnectionMedium::wifi, QStringLiteral("Wi-Fi: Home"), QStringLiteral("Home"),
                                    QStringLiteral("wifi")};
    bool metered = false;
    // Whether the starting medium is still there, asked by the tester's watchdog.
    std::function<bool(ActiveConnectionMedium)> mediumPresent = [](ActiveConnectionMedium) { return true; };

    std::unique_ptr<SpeedTestServer> server;
    std::unique_ptr<NetworkSpeedTestStore> speedTests;
    std::unique_ptr<InstantSpeedTest> speedTest;
    // What the runs kept in the session store, newest first.
    QList<SpeedTestHistoryRecord> sessionTests;
    int detailsMade = 0;

    PopoverDismissGuard guard;
    OverlaySheetPresenter sheets{guard};

    // `phaseSeconds`: how long each phase of a test lasts. `modem`: what is
    // known of this computer's mobile broadband hardware (by default, a modem).
    explicit DataPlanScreenFixture(std::optional<SpeedTestServer::Options> service = std::nullopt,
                                   double phaseSeconds = 0.3, std::optional<bool> modem = true)
    {
        DataPlanPreferencesStore::Dependencies plan;
        plan.dailyTotals = [this](int) {
            // Counted before the choice between answering and holding, so a held read shows up
            // here at once.
            ++usageReads;
            auto promise = std::make_shared<QPromise<QList<DailyNetworkUsagePoint>>>();
            promise->start();
            if (holdUsage) {
                // The list keeps the promise alive. Letting go of it unfinished would cancel the
                // read instead of holding it.
                heldUsage.append(promise);
            } else {
                promise->addResult(usage);
                promise->finish();
            }
            return promise->future();
        };
        plan.writer = writer;
        plan.widgets = widgets;
        plan.clock = [this] { return now; };
        plan.calendar = [this] { return zone; };
        plan.mobileBroadband = modem;
        store = std::make_unique<DataPlanPreferencesStore>(*settings.settings, plan);
        notifier = std::make_unique<DataPlanNotifier>(*settings.settings,
                                                      DataPlanNotifier::Dependencies{notices, [this] { return zone; }});
        // Sharing the store's function means that usage and holdUsage steer both, and one call to
        // answerUsage() releases the waiting reads of both.
        usageModel = std::make_unique<NetworkUsageViewModel>(plan.dailyTotals);

        if (service) {
            server = std::make_unique<SpeedTestServer>(*service);
            // The loopback address goes into the settings, where the section's service() looks it
            // up too. With no service given the key stays unset.
            settings.settings->setValue(QString::fromLatin1(NetworkSpeedTester::serviceURLKey), server->url().toString());
        }
        speedTests = std::make_unique<NetworkSpeedTestStore>(*settings.settings, [this] { return now; });
        InstantSpeedTest::Dependencies run;
        NetworkSpeedTester::Parameters quick;
        // Short phases keep tests quick: at the default 0.3 seconds, download and upload together
        // take about 0.6.
        quick.downloadDuration = phaseSeconds;
        quick.uploadDuration = phaseSeconds;
        quick.pingCount = 2;
        run.parameters = quick;
        run.recordSession = [this](const NetworkSpeedTestResult& result) {
            SpeedTestHistoryRecord record;
            record.id = QUuid::createUuid();
            // The stamp comes from the fixture's clock, so records carry a time the test controls.
            record.timestamp = now;
            record.downloadMbps = result.downloadMbps;
            record.uploadMbps = result.uploadMbps;
            record.latencyMs = result.pingMillis;
            record.serverName = QString::fromLatin1(SpeedTestHistoryRecord::defaultServerName);
            record.interfaceType = result.connectionType;
            record.connectionName = result.connectionName;
            // Prepending keeps the newest run first, the order in which the section receives the
            // list.
            sessionTests.prepend(record);
            return QtFuture::makeReadyFuture();
        };
        run.makeTester = [this]() -> std::unique_ptr<NetworkSpeedTester> {
            // A null tester stands for a program with no speed-test service set up.
            if (!server)
                return nullptr;
            NetworkSpeedTester::Dependencies d;
            // The connection is copied when the tester is made, so changing it during a run does
            // not alter what that run reports. mediumPresent below is looked up at each call,
            // which lets a test take the medium away in the middle of a run.
            d.connection = [info = connection] { return QtFuture::makeReadyFuture(info); };
            d.mediumPresent = [this](ActiveConnectionMedium medium) { return mediumPresent(medium); };
            d.ping = std::make_shared<DataPlanEcho>();
            return std::make_unique<NetworkSpeedTester>(*settings.settings, std::move(d));
        };
        speedTest = std::make_unique<InstantSpeedTest>(*speedTests, std::move(run));
    }

    ~DataPlanScreenFixture()
    {
        // Ends the reads still waiting, without a result. The destructor's body runs before any
        // member is destroyed, so whatever waits on them finishes while the store and the model
        // still exist.
        for (auto& promise : heldUsage)
            promise->finish();
    }

    void answerUsage()
    {
        // The list is emptied first because finishing a promise may start another read. That read
        // joins the new list and stays held, and the loop is not disturbed. Set usage before
        // calling, as each waiting read gets its value as of now.
        const auto held = std::exchange(heldUsage, {});
        for (auto& promise : held) {
            promise->addResult(usage);
            promise->finish();
        }
    }

    DataPlanTabModel::Dependencies model(bool recordsHere = true)
    {
        return {*store, *notifier, *usageModel, [this] { return now; }, [this] { return zone; }, recordsHere};
    }

    SpeedTestSection::Dependencies section()
    {
        SpeedTestSection::Dependencies d{*speedTest, *store, *settings.settings, sheets, {}, {}, {}, {}, {}, {}, zone};
        // Reads the member at each call, so a test can switch networks while the section is on
        // show. The resolved connection below gives the same answer through a finished future.
        d.currentConnection = [this] { return connection; };
        d.resolvedConnection = [this] { return QtFuture::makeReadyFuture(connection); };
        d.isMetered = [this] { return metered; };
        d.speedTests = [this] { return QtFuture::makeReadyFuture(sessionTests); };
        d.service = [this] { return NetworkSpeedTester::serviceURL(*settings.settings); };
        d.makeDetail = [this](const SpeedTestHistoryRecord& record, std::function<void()> close) -> QWidget* {
            ++detailsMade;
            auto* detail = new QWidget;
            // The record's id in the object name lets a test find the detail and tell which run it
            // shows. The widget has no parent, so whoever receives it has to take it over.
            detail->setObjectName(QStringLiteral("detail-") + record.id.toString(QUuid::WithoutBraces));
            detail->setFixedSize(200, 100);
            Q_UNUSED(close);
            return detail;
        };
        return d;
    }

    std::unique_ptr<DataPlanTabView> tab(bool recordsHere = true)
    {
        return std::make_unique<DataPlanTabView>(model(recordsHere), section());
    }

    void setPlan(double sizeGB, bool warn80 = false, bool warn100 = false, qint64 startDay = 1,
                 std::optional<QString> carrier = std::nullopt)
    {
        // update() saves and also publishes, so setting a plan causes a usage read: it raises
        // usageReads and is held when holdUsage is set.
        store->update(DataPlanPreferences(sizeGB, startDay, warn80, warn100, std::move(carrier)));
    }
};

} // namespace quorvel::test

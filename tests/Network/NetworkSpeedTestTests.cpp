// The speed test of the network screen: the figures of the card, the window
// and the result sheet as tables; the card, the window and the overview's
// chip over one loopback speed-test service, one test at a time, a result
// kept once in each history, a failed upload kept nowhere, "Clear" while a
// test runs; and a contact sheet of the card, the window and the sheet.
#include "tests/Care/SpeedTestServer.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Parts/InstantSpeedTest.h"
#include "Quorvel/Dashboard/InstantSpeedTestChip.h"
#include "Quorvel/Network/NetworkSpeedTestPanel.h"
#include "Quorvel/Network/SpeedTestDetailView.h"
#include "Quorvel/Network/SpeedTestFigures.h"
#include "Quorvel/Network/SpeedTestWindow.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/ICMPPing.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/NetworkSessionStore.h"

#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;
namespace speed = quorvel::speedTestFigures;

namespace {

// Answers with a fixed 18 ms, so the latency phase sends nothing and needs no right to open ICMP
// sockets.
class Echo final : public ICMPPing {
public:
    double ping(const QString&, double) override { return 18.0; }
};

// The program's speed test over a loopback service, with a real session
// store and speed-test history in a temporary folder.
struct SpeedRig {
    // The order of the members matters. The folder comes first because the settings and the
    // session store take their paths from it, and the test comes after the server, the clock and
    // both histories because its callbacks reach into them; destruction runs the other way round,
    // so the test goes before what it uses.
    QTemporaryDir folder;
    Settings settings{folder.filePath(QStringLiteral("quorvel.conf"))};
    std::unique_ptr<SpeedTestServer> server;
    // A clock that stands still, read through the lambdas of both stores, so the time they are
    // given does not depend on when the test runs.
    Date now = Date(800'000'000);
    NetworkSpeedTestStore history{settings, [this] { return now; }};
    NetworkSessionStore sessions{folder.filePath(QStringLiteral("NetworkSessionStore.json")),
                                 NetworkSessionStore::Dependencies{[this] { return now; }, {}}};
    std::unique_ptr<InstantSpeedTest> test;
    QStringList questions;
    bool answer = true;
    QList<SpeedTestRecord> opened;

    // `phaseSeconds`: long enough for a refusal to be seen however busy the machine.
    explicit SpeedRig(SpeedTestServer::Options options = {.bytesPerSecond = 4'000'000}, double phaseSeconds = 0.3)
        : server(std::make_unique<SpeedTestServer>(options))
    {
        // The tester is built from these settings, so the loopback address has to be stored before
        // a run starts; the server already exists because the initializer list made it.
        settings.setValue(QString::fromLatin1(NetworkSpeedTester::serviceURLKey), server->url().toString());
        InstantSpeedTest::Dependencies d;
        d.parameters.downloadDuration = phaseSeconds;
        d.parameters.uploadDuration = phaseSeconds;
        d.parameters.pingCount = 2;
        d.connectionName = [] { return QStringLiteral("Wi-Fi: Home"); };
        // The second of the two histories. The store's own return value is passed on, so the
        // caller can follow the write.
        d.recordSession = [this](const NetworkSpeedTestResult& result) { return sessions.recordSpeedTest(result); };
        // Called later, when the constructor's parameter is gone, hence the copy of the options;
        // the server is reached through the rig, which has to outlive the run.
        d.makeTester = [this, options] {
            NetworkSpeedTester::Dependencies t;
            t.connection = [] {
                return QtFuture::makeReadyFuture(ActiveConnectionInfo{ActiveConnectionMedium::wifi, QStringLiteral("Wi-Fi: Home"),
                                                                      QStringLiteral("Wi-Fi 6 · 5 GHz"), QStringLiteral("wifi")});
            };
            // Says yes for whatever medium is asked about, so the result does not hang on the
            // network hardware of the machine running the tests.
            t.mediumPresent = [](ActiveConnectionMedium) { return true; };
            t.ping = std::make_shared<Echo>();
            // A throttled service times the phases by the data it moved, so
            // each phase moves the same amount however busy the machine is.
            if (const double rate = double(options.bytesPerSecond); rate > 0)
                t.monotonicNanoseconds = [server = server.get(), rate] { return qint64(double(server->movedBytes()) * 1e9 / rate); };
            return std::make_unique<NetworkSpeedTester>(settings, std::move(t));
        };
        // Comes last because the dependencies are moved in here and have to be filled by then.
        test = std::make_unique<InstantSpeedTest>(history, std::move(d));
    }

    // Returns a bare pointer that each caller hands to a ViewShot. The panel's callbacks capture
    // the rig, so the rig has to be declared before the shot and outlive the panel.
    NetworkSpeedTestPanel* panel(WiFiRadioDetails radio = {})
    {
        return new NetworkSpeedTestPanel(NetworkSpeedTestPanel::Dependencies{
            *test, [radio] { return radio; },
            [this](QWidget*, const QString& question) {
                // The question is noted before the answer is given, and the answer is read at that
                // moment, so a test can change its mind between two clicks.
                questions.append(question);
                return answer;
            },
            [this] { return sessions.clearSpeedTests(); },
            [this](const SpeedTestRecord& record) { opened.append(record); }, [this] { return now; }, {}});
    }

    // Tells only that the history has no run in progress, which is also true before one starts, so
    // start the run first. Gives up after 30 seconds and returns false.
    bool settled() { return waitUntil([&] { return !history.isRunning(); }, 30000); }
    // Blocks until the store has answered, so it counts what the store holds at that point and not
    // an earlier copy.
    qsizetype sessionResults() { return sessions.getSpeedTests().result().size(); }
};

// The views rebuild their parts and drop the old ones later: only what
// would show counts.
template <typename T = QAbstractButton>
QList<T*> shownChildren(QWidget* in, const char* name)
{
    // Drops what was replaced and shows what replaced it.
    QCoreApplication::processEvents();
    // Widgets dropped with deleteLater may survive processEvents, which does not deliver every
    // deferred deletion, so these are sent by hand. Without this, replaced parts could still be
    // found by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Visibility is judged relative to the given widget, so a part counts as shown even when that
    // widget itself is not on screen.
    QList<T*> shown;
    for (T* w : in->findChildren<T*>(QLatin1String(name)))
        if (w->isVisibleTo(in))
            shown.append(w);
    return shown;
}

// Gives the first match, or null when nothing by that name is shown. Look the widget up again for
// every use: a later pass of events may rebuild the view and delete it.
template <typename T = QAbstractButton>
T* child(QWidget* in, const char* name)
{
    const QList<T*> shown = shownChildren<T>(in, name);
    return shown.isEmpty() ? nullptr : shown.first();
}

// An absent label and an empty one both give an empty string, so this cannot prove that a label
// exists. It also runs pending events through child, so a running test may advance during the
// call.
QString labelText(QWidget* in, const char* name)
{
    auto* label = child<QLabel>(in, name);
    return label ? label->text() : QString();
}

// Download, ping and loss vary, while the other figures stay fixed. Ping and loss may be absent,
// which stands for "not measured" and is different from zero.
SpeedTestRecord sampleRecord(double down, std::optional<double> ping, std::optional<double> loss)
{
    return SpeedTestRecord{QUuid::createUuid(), Date(800'000'000), down, 21.4, ping, 3.4, loss,
                           QStringLiteral("Wi-Fi: Home"), QStringLiteral("Wi-Fi"), std::nullopt};
}

} // namespace

TEST(SpeedTestFigures, ResultSheetRatingsAndSymbols)
{
    struct Rating {
        std::optional<double> latency;
        double download;
        const char* grade;
    };
    // Pairs on either side of each limit: 29.9 ms is still "Excellent" and 30.0 is "Good", 59.9 is
    // "Good" and 60.0 is "Fair". A download of 9.99 is "Poor" even at 5 ms, and a latency that is
    // absent or not a number holds 900 Mbps down to "Fair".
    const Rating ratings[] = {
        {29.9, 50.0, "Excellent"}, {30.0, 80.0, "Good"}, {59.9, 20.0, "Good"},   {60.0, 500.0, "Fair"},
        {5.0, 9.99, "Poor"},       {std::nan(""), 900.0, "Fair"}, {std::nullopt, 900.0, "Fair"}, {std::nullopt, 2.0, "Poor"},
    };
    for (const Rating& r : ratings)
        EXPECT_EQ(speed::ratingText(r.latency, r.download), QString::fromLatin1(r.grade)) << r.grade << r.download;

    struct Symbol {
        const char* name;
        const char* symbol;
    };
    // Two names are traps for a plain search inside the text: "Optimum" contains "tim" and
    // "Planet" contains "lan", yet both have to get the ordinary wifi symbol and not that of "TIM
    // 4G" or "Ethernet (LAN)".
    const Symbol symbols[] = {
        {"Optimum", "wifi"},                        {"Ethernet (LAN)", "cable.connector"},
        {"Wi-Fi: Home", "wifi"},                    {"Cellular", "antenna.radiowaves.left.and.right"},
        {"TIM 4G", "antenna.radiowaves.left.and.right"}, {"Planet", "wifi"},
    };
    for (const Symbol& s : symbols)
        EXPECT_EQ(speed::connectionSymbolName(QString::fromUtf8(s.name)), QString::fromLatin1(s.symbol)) << s.name;

    // The last field, the connection's name, is absent here, so the display name comes from the
    // type, "Ethernet".
    SpeedTestHistoryRecord unnamed{QUuid::createUuid(), Date(0), 0, 1, 23.6, QStringLiteral("Cloudflare CDN"),
                                   QStringLiteral("Ethernet"), std::nullopt};
    EXPECT_EQ(speed::connectionDisplayName(unnamed), QStringLiteral("Ethernet"));
    unnamed.connectionName = QString();
    EXPECT_EQ(speed::connectionDisplayName(unnamed), QString()); // only an absent name falls back
    EXPECT_EQ(speed::latencyLine(23.6), QStringLiteral("24 ms Ping Latency"));
    EXPECT_EQ(speed::latencyLine(std::nullopt), QStringLiteral("— ms Ping Latency"));
}

TEST(SpeedTestFigures, ShareTextKeepsItsPointsAndFollowsTheInterfaceLanguageForTheDate)
{
    // The zone is passed in so the expected hour holds on any machine: 1718370000 is 13:00 UTC,
    // which is 15:00 in Berlin's summer time.
    const QTimeZone zone("Europe/Berlin");
    const SpeedTestHistoryRecord record{QUuid::createUuid(), Date::fromUnixSeconds(1718370000), 93.456, 12.04, 23.6,
                                        QStringLiteral("Cloudflare CDN"), QStringLiteral("Wi-Fi"), std::nullopt};
    const QString english = speed::shareText(record, zone);
    // Compares the first five lines, 0 to 4, and leaves out the date, whose form follows the
    // language. The two checks below fix the total: five breaks and none at the end make six
    // lines.
    EXPECT_EQ(english.section(QLatin1Char('\n'), 0, 4),
              QStringLiteral("Quorvel Speed Test:\n↓ Download: 93.5 Mbps\n↑ Upload: 12.0 Mbps\nPing: 24 ms\nNetwork: Wi-Fi"));
    EXPECT_FALSE(english.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(english.count(QLatin1Char('\n')), 5);

    // The locale is shared by the whole process, so it is saved here and put back straight after
    // the German text is made, before anything is compared; later tests would otherwise run in
    // German.
    const QLocale saved = kit::locale();
    kit::setQuorvelLocalized(nullptr, QLocale(QLocale::German, QLocale::Germany));
    const QString german = speed::shareText(record, zone);
    kit::setQuorvelLocalized(nullptr, saved);
    EXPECT_TRUE(german.contains(QStringLiteral("93.5 Mbps"))) << german.toStdString(); // never "93,5"
    EXPECT_TRUE(german.contains(QStringLiteral("Date: 14.06.24 15:00"))) << german.toStdString();
}

TEST(SpeedTestFigures, CardFiguresRoundCutAndMarkWhatWasNotMeasured)
{
    // A running test takes precedence over the last result: the same record gives "87.3 Mbps" once
    // nothing runs.
    EXPECT_EQ(speed::cardStatus(true, sampleRecord(87.34, 12, 0)), QStringLiteral("Testing…"));
    EXPECT_EQ(speed::cardStatus(false, std::nullopt), QStringLiteral("One-Click Test"));
    EXPECT_EQ(speed::cardStatus(false, sampleRecord(87.34, 12, 0)), QStringLiteral("87.3 Mbps"));
    EXPECT_EQ(speed::runningText({}), QStringLiteral("Testing bandwidth & latency…"));

    // The same 12.9 % is rendered in two ways: the metric column rounds it to 13 %, while the
    // history row cuts it to 12 %.
    const SpeedTestRecord lossy = sampleRecord(50, 12.4, 12.9);
    EXPECT_EQ(speed::metricColumns(lossy).last().value, QStringLiteral("13%"));
    EXPECT_EQ(speed::rowLossText(lossy), QStringLiteral("· Loss: 12%"));
    // A measured loss of zero gives no text at all, not "Loss: 0%".
    EXPECT_EQ(speed::rowLossText(sampleRecord(50, 12, 0)), std::nullopt);

    // Absent figures become a dash and not a zero, and the unit stays where there is one: "— ms"
    // with a space in the column, "—ms" without it in the row.
    const SpeedTestRecord unmeasured = sampleRecord(50, std::nullopt, std::nullopt);
    const QList<speed::MetricColumn> columns = speed::metricColumns(unmeasured);
    EXPECT_EQ(columns[2].value, QStringLiteral("— ms"));
    EXPECT_EQ(columns[4].value, QStringLiteral("—"));
    EXPECT_EQ(speed::rowPing(unmeasured), QStringLiteral("—ms"));

    // The line grows with what is known: nothing at all gives no line, and the signal strength is
    // appended only once it is set.
    WiFiRadioDetails radio;
    EXPECT_EQ(speed::radioLine(radio), std::nullopt);
    radio.channel = 36;
    radio.band = QStringLiteral("5 GHz");
    EXPECT_EQ(speed::radioLine(radio), QStringLiteral("Ch 36 (5 GHz)"));
    radio.rssi = -52;
    EXPECT_EQ(speed::radioLine(radio), QStringLiteral("Ch 36 (5 GHz) · -52 dBm"));

    // The service is named as the user knows it: the default by its operator, another by its host.
    EXPECT_EQ(speed::serverName(QUrl(QStringLiteral("https://speed.cloudflare.com"))), QStringLiteral("Cloudflare Edge CDN"));
    // Scheme, port and path are dropped, which leaves the bare host.
    EXPECT_EQ(speed::serverName(QUrl(QStringLiteral("http://127.0.0.1:8080/"))), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(speed::windowIntro(QUrl(QStringLiteral("https://speed.cloudflare.com"))).endsWith(QStringLiteral("Cloudflare's public test servers.")));
    EXPECT_TRUE(speed::windowIntro(QUrl(QStringLiteral("http://speed.example.net"))).endsWith(QStringLiteral("to speed.example.net.")));

    // Chosen for rounding: 93.456 becomes 93.5, 20.04 becomes 20.0, and a loss of 0.3 % shows as
    // "0%".
    NetworkSpeedTestResult result{93.456, 10, 20.04, 1.25, 0.3, QStringLiteral("Ethernet (LAN)"), QStringLiteral("Ethernet"), {}};
    const auto rows = speed::windowRows(result);
    EXPECT_EQ(rows[1].second, QStringLiteral("93.5 Mbps"));
    EXPECT_EQ(rows[3].second, QStringLiteral("20.0 ms"));
    EXPECT_EQ(rows[5].second, QStringLiteral("0%"));
    result.packetLossPercent = 12.0;
    EXPECT_EQ(speed::windowRows(result)[5].second, QStringLiteral("12%"));
}

TEST(NetworkSpeedTestPanel, ARunIsKeptOnceInEachHistory)
{
    SpeedRig rig;
    NetworkSpeedTestPanel* panel = rig.panel();
    ViewShot shot(panel, {460, 420}, ColorScheme::dark);
    EXPECT_EQ(panel->card()->subtitle(), QStringLiteral("One-Click Test"));
    EXPECT_EQ(labelText(panel, "speedTestEmpty"), QStringLiteral("No speed tests yet"));
    // Guards the click on the next line, since child returns null when the button is not shown.
    ASSERT_TRUE(child(panel, "startSpeedTest"));
    child(panel, "startSpeedTest")->click();
    // Checked before any event is processed, so the click itself has to mark the history as
    // running.
    EXPECT_TRUE(rig.history.isRunning());
    EXPECT_EQ(rig.history.currentStatusText(), QStringLiteral("Testing on Wi-Fi: Home…"));
    EXPECT_EQ(panel->card()->subtitle(), QStringLiteral("Testing…"));
    const QString shownStatus = labelText(panel, "speedTestStatus"); // the phase may have moved on meanwhile
    EXPECT_EQ(shownStatus, rig.history.currentStatusText());
    // The start button is gone while the test runs, which keeps a second click from being possible
    // on the card.
    EXPECT_FALSE(child(panel, "startSpeedTest"));
    // Waits for a live figure in the status line. The label is looked up afresh on every try,
    // because the card may have been rebuilt since the last one.
    ASSERT_TRUE(waitUntil([&] { return labelText(panel, "speedTestStatus").contains(QStringLiteral("Mbps")); }, 60000));

    ASSERT_TRUE(rig.settled());
    // Stops the test here if the count is wrong, since the record is read by first() below.
    ASSERT_EQ(rig.history.records().size(), 1);
    EXPECT_EQ(rig.sessionResults(), 1);
    const SpeedTestRecord record = rig.history.records().first();
    EXPECT_EQ(record.connectionName, QStringLiteral("Wi-Fi: Home"));
    // Once the run is over the subtitle changes from "Testing…" to the download of the record just
    // kept.
    EXPECT_EQ(panel->card()->subtitle(), speed::mbpsText(record.downloadMbps));
    EXPECT_EQ(shownChildren(panel, "recentSpeedTest").size(), 1);
    // The row has to hand over the very record it shows, compared as a whole with the one in the
    // history.
    child(panel, "recentSpeedTest")->click();
    ASSERT_EQ(rig.opened.size(), 1);
    EXPECT_EQ(rig.opened.first(), record);
}

TEST(NetworkSpeedTestPanel, CardWindowAndChipRunOneTestTogether)
{
    SpeedRig rig;
    NetworkSpeedTestPanel* panel = rig.panel();
    ViewShot shot(panel, {460, 420}, ColorScheme::dark);
    ColorSchemeSource scheme(ColorScheme::dark);
    // The window and the chip are given the same InstantSpeedTest that the panel uses. That shared
    // object is what lets a run begun in one of them block the others.
    SpeedTestWindow window(*rig.test, scheme);
    InstantSpeedTestChip chip(*rig.test);

    window.startTest();
    EXPECT_EQ(window.phase(), SpeedTestWindow::Phase::running);
    EXPECT_FALSE(chip.isEnabled());
    // A second start during the window's run is refused with a notice, which is both held by the
    // panel and shown in its warning label.
    panel->start();
    EXPECT_EQ(panel->notice(), QStringLiteral("A speed test is already running."));
    EXPECT_EQ(labelText(panel, "speedTestWarning"), QStringLiteral("A speed test is already running."));
    // The shared test itself refuses too, by returning false, so the rule does not rest on the
    // buttons alone.
    EXPECT_FALSE(rig.test->run());
    ASSERT_TRUE(waitUntil([&] { return window.phase() == SpeedTestWindow::Phase::finished; }, 60000));
    EXPECT_TRUE(rig.history.records().isEmpty()) << "the window keeps nothing";
    EXPECT_EQ(rig.sessionResults(), 0);

    // Now the roles change: the card's run is under way when the window and the chip ask for
    // theirs, so the single record counted below can only be the card's.
    child(panel, "startSpeedTest")->click();
    window.startTest();
    EXPECT_EQ(window.phase(), SpeedTestWindow::Phase::finished) << "its result stays while refused";
    EXPECT_EQ(window.notice(), QStringLiteral("A speed test is already running."));
    chip.click();
    ASSERT_TRUE(rig.settled());
    EXPECT_EQ(rig.history.records().size(), 1);
    EXPECT_EQ(rig.sessionResults(), 1);
    // The refusal noted earlier is gone after a run of the card's own.
    EXPECT_TRUE(panel->notice().isEmpty());
}

TEST(NetworkSpeedTestPanel, ClearAsksOnceThenEmptiesBothHistoriesEvenDuringARun)
{
    SpeedRig rig;
    rig.history.recordResult(NetworkSpeedTestResult{40, 9, 20, 2, 0, QStringLiteral("Cafe"), QStringLiteral("Wi-Fi"), {}});
    // Each history gets one old result by its own way in. The session store writes asynchronously,
    // so the write is awaited; otherwise it could still be pending when "Clear" is pressed.
    rig.sessions.recordSpeedTest(1, 2, 3, QStringLiteral("Wi-Fi"), QStringLiteral("Cafe")).waitForFinished();
    NetworkSpeedTestPanel* panel = rig.panel();
    ViewShot shot(panel, {460, 420}, ColorScheme::dark);

    // First the refusal: the question is asked once, and the record has to survive the answer
    // "no".
    rig.answer = false;
    child(panel, "clearSpeedTests")->click();
    EXPECT_EQ(rig.questions, QStringList{QStringLiteral("Delete 1 speed test result?")});
    EXPECT_EQ(rig.history.records().size(), 1);

    rig.answer = true;
    // "Clear" is pressed right after the start, with no wait between, so the new run is still
    // going when both histories are emptied.
    child(panel, "startSpeedTest")->click();
    child(panel, "clearSpeedTests")->click();
    EXPECT_EQ(rig.questions.size(), 2);
    EXPECT_TRUE(rig.history.records().isEmpty());
    // The speed-test history is empty at once, but the session store clears asynchronously and has
    // to be polled.
    ASSERT_TRUE(waitUntil([&] { return rig.sessionResults() == 0; }));
    // Clearing must leave the run alone. Its result arrives later and is kept, so the histories
    // end with one entry each.
    EXPECT_TRUE(rig.history.isRunning());
    ASSERT_TRUE(rig.settled());
    ASSERT_EQ(rig.history.records().size(), 1);
    // Tells the new result from the cleared one, which was named "Cafe"; the count of 1 alone
    // would not.
    EXPECT_EQ(rig.history.records().first().connectionName, QStringLiteral("Wi-Fi: Home"));
    EXPECT_EQ(rig.sessionResults(), 1);
}

TEST(NetworkSpeedTestPanel, AFailedUploadKeepsNothingAndSaysWhyInOrange)
{
    // Only the upload is made to fail, so the run gets as far as the upload phase before it ends
    // without a usable result.
    SpeedRig rig({.uploadStatus = 503}, 1.5);
    // An earlier result of 40 Mbps, so that the checks below can tell "nothing added" from
    // "everything lost": the count stays at 1 and the subtitle falls back to it. It goes into this
    // history alone, which is why the session store is expected to hold 0.
    rig.history.recordResult(NetworkSpeedTestResult{40, 9, 20, 2, 0, QStringLiteral("Cafe"), QStringLiteral("Wi-Fi"), {}});
    NetworkSpeedTestPanel* panel = rig.panel();
    ViewShot shot(panel, {460, 420}, ColorScheme::dark);
    child(panel, "startSpeedTest")->click();
    ASSERT_TRUE(rig.settled());
    EXPECT_EQ(rig.history.records().size(), 1);
    EXPECT_EQ(rig.sessionResults(), 0);
    // Fetched as StorageText and not through labelText, because the colour is checked as well as
    // the words.
    auto* warning = child<StorageText>(panel, "speedTestWarning");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->text(), QStringLiteral("Test failed: The speed-test server accepted no upload."));
    EXPECT_EQ(warning->hue(), StorageHue::orange);
    EXPECT_EQ(panel->card()->subtitle(), QStringLiteral("40.0 Mbps"));
}

TEST(SpeedTestWindow, PhasesSurviveClosingAndNothingIsKept)
{
    SpeedRig rig;
    ColorSchemeSource scheme(ColorScheme::dark);
    SpeedTestWindow window(*rig.test, scheme);
    window.bringForward();
    EXPECT_EQ(window.phase(), SpeedTestWindow::Phase::idle);
    child(&window, "startTest")->click();
    EXPECT_EQ(window.phase(), SpeedTestWindow::Phase::running);
    EXPECT_FALSE(child(&window, "startTest"));
    // The window lives on the stack, so closing only hides it; the run goes on and the phase has
    // to reach finished while nothing is shown.
    window.close();
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(waitUntil([&] { return window.phase() == SpeedTestWindow::Phase::finished; }, 60000));
    window.bringForward();
    EXPECT_TRUE(window.isVisible());
    const QList<QLabel*> values = shownChildren<QLabel>(&window, "resultValue");
    // The list is indexed next, so a wrong number of rows has to end the test here.
    ASSERT_EQ(values.size(), 6);
    EXPECT_EQ(values[0]->text(), QStringLiteral("Wi-Fi: Home"));
    EXPECT_TRUE(rig.history.records().isEmpty());
    EXPECT_EQ(rig.sessionResults(), 0);
}

TEST(SpeedTestDetailView, CopiesAndMailsTheSummaryAndChangesNothing)
{
    QStringList copied;
    QList<QStringList> drafts;
    bool mailWorks = true;
    // The callbacks capture the locals above by reference, so these have to outlive the view. They
    // do, because the shot that takes the view is declared after them and is destroyed first.
    SpeedTestDetailView::Dependencies d;
    d.copyText = [&](const QString& text) { copied.append(text); };
    d.emailDraft = [&](const QString& subject, const QString& body) {
        drafts.append({subject, body});
        return mailWorks;
    };
    d.zone = QTimeZone("Europe/Berlin");
    // 23.6 ms and 80 Mbps lie within the best rating. The name "Home" differs from the type
    // "Wi-Fi", so the texts show which of the two they use.
    const SpeedTestHistoryRecord record{QUuid::createUuid(), Date::fromUnixSeconds(1718370000), 80, 20, 23.6,
                                        QStringLiteral("Cloudflare CDN"), QStringLiteral("Wi-Fi"), QStringLiteral("Home")};
    auto* view = new SpeedTestDetailView(record, d);
    ViewShot shot(view, {440, 560}, ColorScheme::dark);
    EXPECT_EQ(labelText(view, "rating"), QStringLiteral("Excellent"));
    child<QPushButton>(view, "copyResult")->click();
    ASSERT_EQ(copied.size(), 1);
    // The button has to copy exactly what shareText gives for the same zone, so the format is
    // tested in one place.
    EXPECT_EQ(copied.first(), speed::shareText(record, d.zone));
    EXPECT_EQ(view->feedback(), QStringLiteral("Copied"));
    child<QPushButton>(view, "emailResult")->click();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts.first()[0], QStringLiteral("Speed Test Result"));
    // The mail puts a sentence with the connection's name, "Home", before the shared text, while
    // the shared text itself names the type.
    EXPECT_TRUE(drafts.first()[1].startsWith(QStringLiteral("Tested on Home with Quorvel\n\nQuorvel Speed Test:")));
    // The draft callback reads this by reference, so the second click meets a failure, and the
    // feedback has to change from success to the reason.
    mailWorks = false;
    child<QPushButton>(view, "emailResult")->click();
    EXPECT_TRUE(view->feedback().startsWith(QStringLiteral("No mail program")));
    EXPECT_EQ(view->record(), record);
}

TEST(NetworkSpeedTestContactSheet, CardWindowAndDetails)
{
    // Collects pictures for a person to look at. Apart from the waits, the only check is that the
    // sheet was written, so a change in appearance does not fail here.
    ContactSheet contact;
    WiFiRadioDetails radio;
    radio.channel = 36;
    radio.band = QStringLiteral("5 GHz");
    radio.rssi = -54;
    {
        // Every picture block builds its own rig, so no history or running test carries over from
        // one state to the next.
        SpeedRig rig;
        ViewShot shot(rig.panel(), {460, 160}, ColorScheme::dark);
        contact.add(QStringLiteral("card, no history"), shot);
    }
    {
        SpeedRig rig;
        // Three kinds of row: a full result without loss, one whose latency figures and loss were
        // not measured, and one with loss to show.
        rig.history.recordResult(NetworkSpeedTestResult{412.6, 48.2, 11.4, 2.1, 0, QStringLiteral("Ethernet"), QStringLiteral("Ethernet"), {}});
        rig.history.recordResult(NetworkSpeedTestResult{87.3, 21.4, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("Wi-Fi: Home"), QStringLiteral("Wi-Fi"), {}});
        rig.history.recordResult(NetworkSpeedTestResult{93.5, 22.0, 18.2, 3.4, 12.9, QStringLiteral("Wi-Fi: Home"), QStringLiteral("Wi-Fi"), QStringLiteral("Wi-Fi 6 · 5 GHz")});
        NetworkSpeedTestPanel* panel = rig.panel(radio);
        ViewShot shot(panel, {460, 420}, ColorScheme::dark);
        contact.add(QStringLiteral("card, three results"), shot);
        child(panel, "startSpeedTest")->click();
        // Waiting for "Mbps" makes the picture show a live figure and not the opening status.
        ASSERT_TRUE(waitUntil([&] { return labelText(panel, "speedTestStatus").contains(QStringLiteral("Mbps")); }, 60000));
        contact.add(QStringLiteral("card, running"), shot);
        // The run has to end before the block does, because the panel and the rig it reports to
        // are destroyed there.
        ASSERT_TRUE(rig.settled());
    }
    {
        SpeedRig rig({.uploadStatus = 503}, 1.5);
        NetworkSpeedTestPanel* panel = rig.panel();
        ViewShot shot(panel, {460, 160}, ColorScheme::dark);
        child(panel, "startSpeedTest")->click();
        ASSERT_TRUE(rig.settled());
        contact.add(QStringLiteral("card, failed"), shot);
    }
    contact.newRow();
    {
        SpeedRig rig;
        ColorSchemeSource scheme(ColorScheme::dark);
        SpeedTestWindow window(*rig.test, scheme);
        window.show();
        // The window is drawn directly and not through a ViewShot, so pending events are processed
        // first to let it lay itself out.
        QCoreApplication::processEvents();
        contact.add(QStringLiteral("window, idle"), &window);
        window.startTest();
        QCoreApplication::processEvents();
        contact.add(QStringLiteral("window, running"), &window);
        ASSERT_TRUE(waitUntil([&] { return window.phase() == SpeedTestWindow::Phase::finished; }, 60000));
        contact.add(QStringLiteral("window, finished"), &window);
    }
    {
        // Here status is set and not uploadStatus, and the window is expected to end in its failed
        // phase.
        SpeedRig rig({.status = 503});
        ColorSchemeSource scheme(ColorScheme::dark);
        SpeedTestWindow window(*rig.test, scheme);
        window.show();
        window.startTest();
        ASSERT_TRUE(waitUntil([&] { return window.phase() == SpeedTestWindow::Phase::failed; }, 60000));
        contact.add(QStringLiteral("window, failed"), &window);
    }
    {
        const SpeedTestHistoryRecord record{QUuid::createUuid(), Date::fromUnixSeconds(1718370000), 93.5, 22.0, 18.2,
                                            QStringLiteral("Cloudflare CDN"), QStringLiteral("Wi-Fi"),
                                            QStringLiteral("Wi-Fi: Home")};
        // Empty dependencies are enough, since the sheet is only drawn and no button is pressed.
        auto* view = new SpeedTestDetailView(record, {});
        ViewShot shot(view, {440, 560}, ColorScheme::dark);
        contact.add(QStringLiteral("result sheet"), shot);
    }
    const QString path = contact.save(QStringLiteral("speed-test-contact.png"));
    EXPECT_TRUE(QFileInfo::exists(path));
}

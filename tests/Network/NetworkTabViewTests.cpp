// The network screen over a scripted socket table, process control and
// shield: what it shows before, during and after a scan and when the table
// cannot be read, the stop question and its answers, the "Copied" marks on an
// injected clock, the shield's tiles when the firewall fails, both sheets,
// texts from the machine kept as plain text, and a contact sheet of it all.
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/ScriptedSocketTable.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Parts/ApplicationIcons.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/Network/NetworkInterfacesSheet.h"
#include "Quorvel/Network/NetworkListPanels.h"
#include "Quorvel/Network/NetworkShieldPanel.h"
#include "Quorvel/Network/NetworkTabView.h"
#include "Quorvel/Network/StealthSecurityShieldSheet.h"

#include "QuorvelKit/Platform/FirewallControl.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"
#include "QuorvelKit/Privacy/StealthSecurityShieldEngine.h"

#include "QuorvelWidgets/Views/QuorvelBentoCard.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <csignal>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A label left on Qt's automatic format would take this for rich text, show a bold x and try to
// load the image. It is used as a host, program and network name.
const QString hostile = QStringLiteral("<b>x</b><img src=\"file:///etc/passwd\">");

// Stands in for the presenter without opening a window: sheets are kept in the order they were
// presented, and the parent and the callback are ignored.
class RecordingSheets : public SheetPresenter {
public:
    QList<QWidget*> shown;
    void present(QWidget*, QWidget* sheet, std::function<void()>) override { shown.append(sheet); }
    void dismiss(QWidget* sheet) override
    {
        // Taken off the list before it is deleted, so `shown` holds no pointer to a dead sheet. A
        // test must not use its own pointer to the sheet after this.
        shown.removeAll(sheet);
        delete sheet;
    }
};

// Engaging gives whatever `answer` holds at that moment, while restoring succeeds regardless. A
// refusal set by a test therefore affects engaging alone. The time limits are ignored and nothing
// waits.
class ScriptedFirewall final : public FirewallControl {
public:
    FirewallChange answer{true, {}};
    FirewallChange engageStealth(std::chrono::milliseconds) override { return answer; }
    FirewallChange restore(std::chrono::milliseconds) override { return {true, {}}; }
};

// A real shield engine over scripted surroundings. The order of the members matters: the settings
// file needs the folder, and the engine refers to the settings, the firewall and the network, so
// it is declared after them and destroyed before them.
struct ShieldRig {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    ScriptedFirewall firewall;
    ShieldNetworkReading network{ActiveConnectionMedium::wifi, QStringLiteral("Cafe")};
    std::unique_ptr<StealthSecurityShieldEngine> engine;

    ShieldRig()
    {
        // Auto-Guard off: the tests engage and release the shield themselves.
        settings.setValue(QString::fromLatin1(StealthSecurityShieldEngine::autoGuardKey), false);
        // The network is read through `this` at each check, so a test may change it after
        // construction and call checkNetwork(). The callback given to the last function is
        // dropped, so no change of network is ever announced by itself.
        engine = std::make_unique<StealthSecurityShieldEngine>(StealthSecurityShieldEngine::Dependencies{
            settings, firewall, [this] { return QtFuture::makeReadyFuture(network); },
            [](QObject*, std::function<void()>) { return QMetaObject::Connection(); }});
    }
    void checkNetwork()
    {
        // Counting instead of setting a flag lets the method be called again: the wait ends when
        // the count passes the value it had on entry.
        const int checks = checked;
        // Connected before the check starts, so an answer that comes at once is not missed. The
        // connection ends after one signal; otherwise a second call would count twice.
        QObject::connect(engine.get(), &StealthSecurityShieldEngine::networkChecked, engine.get(), [this] { ++checked; },
                         Qt::SingleShotConnection);
        engine->evaluateCurrentNetwork();
        // A failed ASSERT leaves just this method, not the test that called it. It also needs the
        // method to return void.
        ASSERT_TRUE(waitUntil([&] { return checked > checks; }));
    }
    void settle()
    {
        // To be called after enableShield(): before it nothing is being applied and the wait ends
        // at once. The events run afterwards deliver updates still queued for panels and sheets.
        ASSERT_TRUE(waitUntil([&] { return !engine->isApplyingProtections(); }));
        QCoreApplication::processEvents();
    }
    int checked = 0;
};

// Everything a NetworkTabView needs, with what it did recorded in plain lists. The services point
// into this object, so it must outlive the view; tests declare it before Shown.
struct Rig {
    // Shared with the engine, so a test can rewrite the table while scans are running.
    std::shared_ptr<TableScript> table = std::make_shared<TableScript>();
    std::shared_ptr<NamingResolver> resolver = std::make_shared<NamingResolver>();
    ScriptedControl control;
    std::unique_ptr<ProcessNetworkRadarEngine> engine;
    ShieldRig shield;
    RecordingSheets sheets;
    QStringList copied;
    QList<QUrl> opened;
    QStringList questions;
    // Stopping is refused unless a test says otherwise.
    bool answer = false;
    // The clock stands still until a test moves it, so marks that expire do so at an exact moment
    // and no test has to sleep.
    Date now{800000000};
    // An empty value plays a lookup that found no address.
    std::optional<QString> publicAddress = QStringLiteral("203.0.113.7");

    Rig()
    {
        ProcessNetworkRadarEngine::Dependencies d;
        d.sockets = table;
        d.resolver = resolver;
        // No scripted socket in these tests has this pid, so none of them is taken for the app's
        // own.
        d.ownPid = 7777;
        engine = std::make_unique<ProcessNetworkRadarEngine>(std::move(d));
    }

    NetworkTabServices services()
    {
        NetworkTabServices s;
        // Takes the engine's address as it is now. A test that replaces `engine` must do so before
        // calling services(), or the view keeps a pointer to the deleted one.
        s.radar = engine.get();
        s.processControl = &control;
        s.shield = shield.engine.get();
        // The future is finished already, yet its result may reach the view in a later event,
        // which is why tests wait for the address rows.
        s.publicAddress = [this] { return QtFuture::makeReadyFuture(publicAddress); };
        s.copyText = [this](const QString& text) { copied.append(text); };
        s.openUrl = [this](const QUrl& url) { opened.append(url); };
        s.confirmStop = [this](QWidget*, const QString& question) {
            questions.append(question);
            return answer;
        };
        s.sheets = &sheets;
        // The view supplies `close`, and the sheet gets it as its Done action. That is how a click
        // on Done comes back to RecordingSheets::dismiss().
        s.makeInterfacesSheet = [this](std::function<void()> close) -> QWidget* {
            NetworkInterfacesSheet::Dependencies d;
            d.read = [] { return interfaces(); };
            d.copyText = [this](const QString& text) { copied.append(text); };
            d.done = std::move(close);
            d.clock = [this] { return now; };
            return new NetworkInterfacesSheet(std::move(d));
        };
        s.makeShieldSheet = [this](std::function<void()> close) -> QWidget* {
            return new StealthSecurityShieldSheet(*shield.engine, std::move(close));
        };
        s.clock = [this] { return now; };
        s.homeFolder = QStringLiteral("/home/ada");
        return s;
    }

    // Three addresses on two interfaces: the first has an IPv4 and an IPv6 address, the latter
    // without a netmask, and the second is loopback. Static, so grouping can be tested without a
    // rig.
    static QList<NetworkInterfaceEntry> interfaces()
    {
        return {
            {QStringLiteral("wlp2s0"), QStringLiteral("Wi-Fi"), QStringLiteral("192.168.1.20"), QStringLiteral("255.255.255.0"),
             NetworkAddressFamily::ipv4, false, true, true, true},
            {QStringLiteral("wlp2s0"), QStringLiteral("Wi-Fi"), QStringLiteral("fe80::1"), std::nullopt,
             NetworkAddressFamily::ipv6, false, true, true, true},
            {QStringLiteral("lo"), QStringLiteral("Loopback: this computer talking to itself"), QStringLiteral("127.0.0.1"),
             QStringLiteral("255.0.0.0"), NetworkAddressFamily::ipv4, true, false, true, true},
        };
    }
};

// Passing std::nullopt gives a machine without a local address. The default is the address the
// tests expect in the first address row.
NetworkSample sample(std::optional<QString> address = QStringLiteral("192.168.1.20"))
{
    NetworkSample s;
    s.downloadBytesPerSecond = 1.25e6;
    s.uploadBytesPerSecond = 48e3;
    s.totalReceived = 3'400'000'000ULL;
    s.totalSent = 210'000'000ULL;
    s.localIPv4Address = std::move(address);
    return s;
}

QList<HistoryPoint> history()
{
    QList<HistoryPoint> points;
    // One point a second, the last a second before the rig's clock. (i * 7) % 10 runs 0, 7, 4, 1,
    // 8 and so on, giving 200000, 900000, 600000: an uneven curve between 200000 and 1100000 that
    // is the same on every run.
    for (int i = 0; i < 30; ++i)
        points.append(HistoryPoint{Date(800000000 - 30 + i), 2e5 + 1e5 * ((i * 7) % 10)});
    return points;
}

// The screen shown in a host, its radar started by the show.
struct Shown {
    // Declared before `shot`, because members are initialised in this order and the shot is built
    // from the view.
    NetworkTabView* view;
    std::unique_ptr<ViewShot> shot;

    Shown(Rig& rig, std::optional<NetworkSample> s = sample(), ColorScheme scheme = ColorScheme::dark)
        : view(new NetworkTabView(rig.services(), std::move(s), history())),
          shot(std::make_unique<ViewShot>(view, QSize(460, 1900), scheme))
    {
    }
    ProcessNetworkRadarStore& radar() { return view->model().radar(); }
    void waitForScan()
    {
        // hasSampled() tells that the first scan has arrived. The rig must have its table and
        // names set before Shown is built, since that scan starts with the show.
        ASSERT_TRUE(waitUntil([&] { return radar().hasSampled(); }));
        // One more scan is asked for and waited for. waitForFinished() runs no events, so results
        // still queued for the store are delivered by the two rounds below; the second takes what
        // the first one posted.
        QFuture<ProcessNetworkRadarEngine::Scan> marker = view->model().services().radar->scan();
        marker.waitForFinished();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

// Collects the labels at every depth, hidden ones too, so a match proves that a text was set, not
// that it can be seen.
QStringList labelTexts(const QWidget* root)
{
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

TEST(NetworkTabView, ShowsEachRadarStateAndStopsTheStreamWhenHidden)
{
    Rig rig;
    // The same empty list is given twice in this test, first as unreadable and then as readable.
    // The screen has to tell "could not look" from "looked and found nothing".
    rig.table->set({}, false);
    Shown shown(rig);
    shown.waitForScan();
    EXPECT_EQ(shown.view->radarPanel()->emptyText(), QStringLiteral("Connections cannot be read on this computer"));
    // A failure is no all-clear: no green check beside it.
    EXPECT_EQ(shown.view->radarPanel()->emptySymbol(), QStringLiteral("exclamationmark.triangle.fill"));
    EXPECT_EQ(shown.view->portsPanel()->emptyText(), QStringLiteral("Listening ports cannot be read on this computer"));

    rig.table->set({});
    // Asks for the ports at once instead of waiting for the next scan. A single good read clears
    // the failure in both panels.
    shown.radar().refreshListeningPorts();
    ASSERT_TRUE(waitUntil([&] { return shown.radar().isTableReadable(); }));
    EXPECT_EQ(shown.view->radarPanel()->emptyText(), QStringLiteral("No program is using the network"));
    EXPECT_EQ(shown.view->radarPanel()->emptySymbol(), QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(shown.view->portsPanel()->emptyText(), QStringLiteral("Nothing is listening"));
    EXPECT_EQ(shown.view->portsCard()->subtitle(), QStringLiteral("No open ports"));

    EXPECT_TRUE(shown.radar().isRunning());
    // No events run between hiding and the check, so the stream has to stop within hide() itself,
    // and start again within show().
    shown.view->hide();
    EXPECT_FALSE(shown.radar().isRunning());
    shown.view->show();
    EXPECT_TRUE(shown.radar().isRunning());
}

TEST(NetworkTabView, RatesAddressesAndSinceBoot)
{
    Rig rig;
    Shown shown(rig);
    const network::ThroughputFigures& f = shown.view->throughputFigures();
    EXPECT_TRUE(f.hasSample);
    EXPECT_TRUE(labelTexts(shown.view).contains(QStringLiteral("Since boot")));
    // The public address comes through a future, so the second row may be added after the view is
    // built. The local address stands first.
    ASSERT_TRUE(waitUntil([&] { return shown.view->addressRows().size() == 2; }));
    EXPECT_EQ(shown.view->addressRows()[0].value, QStringLiteral("192.168.1.20"));
    EXPECT_EQ(shown.view->addressRows()[1].value, QStringLiteral("203.0.113.7"));

    // Without a sample: "Measuring…", no local address row.
    Rig bare;
    // The public address is taken away too; otherwise its row could still arrive and the list
    // would not stay empty.
    bare.publicAddress.reset();
    Shown empty(bare, std::nullopt);
    EXPECT_EQ(empty.view->throughputFigures().subtitle, QStringLiteral("Measuring…"));
    EXPECT_TRUE(empty.view->addressRows().isEmpty());
}

TEST(NetworkTabView, CopiedMarkMovesWithTheNewestCopyAndLeavesAfterTwoSeconds)
{
    Rig rig;
    Shown shown(rig);
    ASSERT_TRUE(waitUntil([&] { return shown.view->addressRows().size() == 2; }));
    NetworkTabModel& model = shown.view->model();
    model.copyAddress(QStringLiteral("192.168.1.20"), QStringLiteral("Local IP"));
    // The second of delay lets the first copy's two seconds run out while the second copy's mark
    // must still stand. A timer left over from the first copy would take the mark away too early.
    rig.now = rig.now.addingSeconds(1);
    model.copyAddress(QStringLiteral("203.0.113.7"), QStringLiteral("Public IP"));
    EXPECT_EQ(rig.copied, QStringList({"192.168.1.20", "203.0.113.7"}));
    EXPECT_EQ(model.copiedLabel(), QStringLiteral("Public IP"));
    // The mark moves from one row to the other at once, so two rows are not marked together.
    EXPECT_TRUE(shown.view->addressRows()[1].copied);
    EXPECT_FALSE(shown.view->addressRows()[0].copied);
    rig.now = rig.now.addingSeconds(1.5); // 2.5 s after the first copy, 1.5 s after the second
    EXPECT_EQ(model.copiedLabel(), QStringLiteral("Public IP"));
    // Exactly two seconds after the second copy: the mark is gone at the limit, not just past it.
    rig.now = rig.now.addingSeconds(0.5);
    EXPECT_EQ(model.copiedLabel(), std::nullopt);
}

TEST(NetworkTabView, KillAsksFirstAndStopsOnlyAfterYes)
{
    Rig rig;
    // A socket without a remote address is a listening one. Pid 40 holds two ports, so ending that
    // one process must clear two of the three rows.
    rig.table->set({{40, 3000, nullptr, 0}, {40, 3001, nullptr, 0}, {41, 5432, nullptr, 0}});
    rig.table->setName(40, QStringLiteral("node"));
    // Just pid 40 is entered in the scripted control, as nothing here tries to stop pid 41.
    rig.control.processes.insert(40, {400});
    Shown shown(rig);
    shown.waitForScan();
    ASSERT_TRUE(waitUntil([&] { return shown.view->portsPanel()->shown().size() == 3; }));
    EXPECT_EQ(shown.view->portsCard()->subtitle(), QStringLiteral("3 Active Ports"));
    NetworkRowList* list = shown.view->portsPanel()->list();
    // Row 0 is port 3000, the lowest of the three, as the question below confirms.
    auto* kill = list->rowWidget(0)->findChild<QAbstractButton*>(QStringLiteral("killPort"));
    ASSERT_NE(kill, nullptr);

    rig.answer = false;
    kill->click();
    ASSERT_EQ(rig.questions.size(), 1);
    EXPECT_EQ(rig.questions[0], QStringLiteral("Stop “node” (pid 40), which listens on port 3000?"));
    // After a refusal no signal was sent and the rows are untouched.
    EXPECT_TRUE(rig.control.sent.isEmpty());
    EXPECT_EQ(shown.view->portsPanel()->shown().size(), 3);

    rig.answer = true;
    // Changed before the click, because the checks after it wait for nothing: any read of the
    // table from here on finds both ports of pid 40 gone.
    rig.table->set({{41, 5432, nullptr, 0}}); // it ends on the signal
    // The button is looked up again instead of reusing `kill`, whose row may have been rebuilt.
    list->rowWidget(0)->findChild<QAbstractButton*>(QStringLiteral("killPort"))->click();
    // One signal, although the process listens on two ports.
    EXPECT_EQ(rig.control.sent, (QList<QPair<qint32, int>>{{40, SIGTERM}}));
    EXPECT_EQ(shown.view->portsPanel()->feedbackText(), QStringLiteral("Stopped node on :3000"));
    EXPECT_EQ(shown.view->portsPanel()->shown().size(), 1);

    // A row follows the list's width, however wide the list was when the row was made.
    list->resize(list->width() + 60, list->height());
    QCoreApplication::processEvents();
    // The spacing is left free on both sides: a viewport of 420 with a spacing of 4 would give a
    // row of 412.
    EXPECT_EQ(list->rowWidget(0)->width(), list->viewport()->width() - 2 * list->spacing());
    // The row widget must also lie within its item's rectangle, or it would overlap its
    // neighbours.
    EXPECT_TRUE(list->visualRect(list->model()->index(0, 0)).contains(list->rowWidget(0)->geometry()));

    // Copy and open act on the remaining row.
    QWidget* row = list->rowWidget(0);
    row->findChild<QAbstractButton*>(QStringLiteral("copyPort"))->click();
    row->findChild<QAbstractButton*>(QStringLiteral("openPort"))->click();
    EXPECT_EQ(rig.copied.last(), QStringLiteral("http://localhost:5432"));
    EXPECT_EQ(rig.opened, QList<QUrl>{QUrl(QStringLiteral("http://localhost:5432"))});
    // Opening came after copying, yet the line still tells of the copy: opening the address leaves
    // no message of its own.
    EXPECT_EQ(shown.view->portsPanel()->feedbackText(), QStringLiteral("Copied http://localhost:5432"));
}

TEST(NetworkTabView, RadarGroupsProgramsAndNamesHostsWhenTheyAnswer)
{
    Rig rig;
    // One of the two hosts has a name. The other keeps its number, which is checked at the end.
    rig.resolver->names.insert(QStringLiteral("93.184.216.34"), QStringLiteral("example.org"));
    // Pid 50 has two connections and pid 51 one, which makes "2 processes · 3 connections". Both
    // use the same named host on different ports.
    rig.table->set({{50, 40000, "93.184.216.34", 443}, {50, 40001, "10.0.0.9", 22}, {51, 40002, "93.184.216.34", 80}});
    rig.table->setName(50, QStringLiteral("firefox"));
    rig.table->setName(51, QStringLiteral("curl"));
    Shown shown(rig);
    shown.waitForScan();
    // Names are looked up apart from the scan, so rows show numbers first and change when the
    // answer comes.
    ASSERT_TRUE(waitUntil([&] {
        return labelTexts(shown.view->radarPanel()).contains(QStringLiteral("example.org:443"));
    }));
    EXPECT_EQ(shown.view->radarCard()->subtitle(), QStringLiteral("2 processes · 3 connections"));
    ASSERT_EQ(shown.view->radarPanel()->groups().size(), 2);
    // curl comes before firefox although it has the higher pid and fewer connections, so neither
    // of those sets the order.
    EXPECT_EQ(shown.view->radarPanel()->groups()[0].processName, QStringLiteral("curl"));
    EXPECT_TRUE(labelTexts(shown.view->radarPanel()).contains(QStringLiteral("10.0.0.9:22")));
}

TEST(NetworkTabView, RowsShowTheIconOfTheirProgramsApplication)
{
    // Program 50 belongs to an application whose desktop entry names an icon;
    // program 51 belongs to none and shows the generic symbol.
    ApplicationIcons icons(
        [](const std::optional<QString>& id, const std::optional<QString>&) -> std::optional<QString> {
            // Comparing an empty optional with a string gives false, so a program without an
            // application id falls through to no icon.
            if (id == QStringLiteral("org.example.Browser"))
                return QStringLiteral("example-browser");
            return std::nullopt;
        },
        [](const QString& name) {
            QPixmap pixmap(16, 16);
            pixmap.fill(Qt::red);
            // An unknown name gives a null icon, as a theme without that icon would.
            return name == QStringLiteral("example-browser") ? QIcon(pixmap) : QIcon();
        });
    Rig rig;
    // The rig's own engine knows of no running applications, so it is replaced here, before
    // rig.services() takes its address.
    ProcessNetworkRadarEngine::Dependencies d;
    d.sockets = rig.table;
    d.resolver = rig.resolver;
    d.ownPid = 7777;
    d.runningApplications = [] {
        RunningApplication browser;
        browser.pid = 50;
        browser.localizedName = QStringLiteral("Browser");
        browser.bundleIdentifier = QStringLiteral("org.example.Browser");
        return QList<RunningApplication>{browser};
    };
    rig.engine = std::make_unique<ProcessNetworkRadarEngine>(std::move(d));
    // Both programs have one connection and one listening port, so each of the two lists has one
    // row with an icon and one without.
    rig.table->set({{50, 40000, "10.0.0.9", 443}, {50, 8080, nullptr, 0}, {51, 40001, "10.0.0.9", 22}, {51, 3000, nullptr, 0}});
    rig.table->setName(51, QStringLiteral("ssh"));
    NetworkTabServices services = rig.services();
    services.icons = &icons;
    // Built by hand because Shown calls rig.services() itself and leaves no place to add the
    // icons.
    auto* view = new NetworkTabView(std::move(services), sample(), history());
    ViewShot shot(view, QSize(460, 1900), ColorScheme::dark);
    ASSERT_TRUE(waitUntil([&] {
        return view->radarPanel()->groups().size() == 2 && view->portsPanel()->shown().size() == 2;
    }));
    const auto iconOf = [](QWidget* row) { return row->findChild<QLabel*>(QStringLiteral("appIcon")); };
    for (NetworkRowList* list : {view->radarPanel()->list(), view->portsPanel()->list()}) {
        ASSERT_EQ(list->rowCount(), 2);
        QLabel* browserIcon = nullptr;
        int generic = 0;
        // The order of the rows is not assumed: a row with an "appIcon" label is the browser's,
        // and one without it shows the generic symbol. Exactly one must be generic.
        for (qsizetype i = 0; i < list->rowCount(); ++i) {
            if (QLabel* icon = iconOf(list->rowWidget(i)))
                browserIcon = icon;
            else
                ++generic;
        }
        ASSERT_NE(browserIcon, nullptr);
        // A pixel within the red square proves that it is the picture from the lookup and not just
        // any icon.
        EXPECT_EQ(browserIcon->pixmap().toImage().pixelColor(7, 7), QColor(Qt::red));
        EXPECT_EQ(generic, 1);
    }
}

TEST(NetworkTabView, TextsFromTheMachineStayPlainText)
{
    Rig rig;
    rig.resolver->names.insert(QStringLiteral("198.51.100.1"), hostile);
    rig.table->set({{60, 40000, "198.51.100.1", 443}, {60, 3000, nullptr, 0}});
    rig.table->setName(60, hostile);
    rig.shield.network = {ActiveConnectionMedium::wifi, hostile};
    // The network is checked before the view is built, so the shield card already has the name
    // when it is first filled.
    rig.shield.checkNetwork();
    Shown shown(rig);
    shown.waitForScan();
    ASSERT_TRUE(waitUntil([&] { return labelTexts(shown.view).contains(hostile + QStringLiteral(":443")); }));
    const QStringList texts = labelTexts(shown.view);
    EXPECT_TRUE(texts.contains(hostile)); // the program, in the radar and the ports
    EXPECT_TRUE(texts.contains(QStringLiteral("Untrusted Public Wi-Fi (%1)").arg(hostile)));
    // Goes through every label instead of a known few, so a new label that shows such a name
    // without setting plain text fails here as well. The label's text is printed with the failure.
    for (const QLabel* label : shown.view->findChildren<QLabel*>())
        if (label->text().contains(QLatin1String("<img")))
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
}

TEST(NetworkShieldPanel, TilesFollowTheFirewallAndAFailureShowsItsLine)
{
    // What the shield is given and what its panel should then show. `lit` follows the order of the
    // tiles from left to right.
    struct Case {
        const char* name;
        ActiveConnectionMedium medium;
        bool firewallWorks;
        bool engage;
        QList<bool> lit; // firewall, (not on Linux), file sharing, screen sharing
        bool failure;
        bool trustButton;
    };
    // The second tile stays dark even when engaged. A refusing firewall leaves the sharing tiles
    // dark too, so a failed shield never looks half on. The trust button depends on the medium
    // alone: both Wi-Fi failures and successes have it, a wired network does not.
    const QList<Case> cases = {
        {"off on Wi-Fi", ActiveConnectionMedium::wifi, true, false, {false, false, false, false}, false, true},
        {"engaged", ActiveConnectionMedium::wifi, true, true, {true, false, true, true}, false, true},
        {"firewall refuses", ActiveConnectionMedium::wifi, false, true, {false, false, false, false}, true, true},
        {"wired", ActiveConnectionMedium::ethernet, true, false, {false, false, false, false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShieldRig rig;
        rig.network = {c.medium, QStringLiteral("Office")};
        if (!c.firewallWorks)
            rig.firewall.answer = {false, QStringLiteral("firewalld is not running")};
        rig.checkNetwork();
        // Made before the shield is engaged, so it has to follow the engine's changes and not just
        // read its state once.
        NetworkShieldPanel panel(*rig.engine, {});
        if (c.engage) {
            rig.engine->enableShield();
            // Read before any event runs: the panel must show that work has begun at once. The
            // outcome is known after settle().
            EXPECT_EQ(panel.figures().statusTitle, QStringLiteral("Engaging…"));
            rig.settle();
        }
        QList<bool> lit;
        for (const ShieldFigures::Tile& tile : panel.figures().tiles)
            lit << tile.lit;
        EXPECT_EQ(lit, c.lit);
        EXPECT_EQ(panel.figures().tiles[1].title, QStringLiteral("Not on Linux"));
        EXPECT_EQ(panel.figures().failure.has_value(), c.failure);
        if (c.failure) {
            EXPECT_TRUE(panel.figures().failure->contains(QStringLiteral("firewalld is not running")));
            EXPECT_NE(panel.findChild<QLabel*>(QStringLiteral("shieldFailure")), nullptr);
            // After a failure the card still warns of the network and does not claim protection.
            EXPECT_EQ(panel.figures().subtitle, QStringLiteral("Untrusted Wi-Fi Detected"));
        }
        EXPECT_EQ(panel.figures().trustCandidate.has_value(), c.trustButton);
        EXPECT_EQ(panel.findChild<QWidget*>(QStringLiteral("trustButton")) != nullptr, c.trustButton);
    }
}

TEST(StealthSecurityShieldSheet, AddTrimsRefusesLongNamesAndSortsByCodePoint)
{
    struct Case {
        QString typed;
        std::optional<QString> added;
    };
    // The limit is 32 bytes of UTF-8 after trimming, not 32 characters. An é takes two bytes, so
    // 11 of them make 22 and pass, while 17 make 34 and are refused although they are fewer
    // characters than the 32 plain letters allowed above.
    const QList<Case> cases = {
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("  Home  "), QStringLiteral("Home")},
        {QString(32, QLatin1Char('a')), QString(32, QLatin1Char('a'))},
        {QString(33, QLatin1Char('a')), std::nullopt},
        {QString(11, QChar(0x00E9)), QString(11, QChar(0x00E9))}, // 22 bytes
        {QString(17, QChar(0x00E9)), std::nullopt},               // 34 bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(StealthSecurityShieldSheet::nameToAdd(c.typed), c.added) << c.typed.toStdString();
    // Compared by code point, capital A (65) comes before small a (97), so "Alpha" and "alpha"
    // have a fixed order whatever the locale.
    EXPECT_EQ(StealthSecurityShieldSheet::sortedNames({"beta", "alpha", "Alpha"}), QStringList({"Alpha", "alpha", "beta"}));

    ShieldRig rig;
    rig.checkNetwork();
    StealthSecurityShieldSheet sheet(*rig.engine);
    sheet.nameField()->setText(QString(33, QLatin1Char('x')));
    EXPECT_FALSE(sheet.addButton()->isEnabled());
    // Trimmed, this is the name of the network the rig is on, so adding it also has to bring up
    // the "Connected" badge awaited below.
    sheet.nameField()->setText(QStringLiteral(" Cafe "));
    ASSERT_TRUE(sheet.addButton()->isEnabled());
    sheet.addButton()->click();
    EXPECT_TRUE(rig.engine->isTrusted(QStringLiteral("Cafe")));
    // The field is emptied after a name is taken, ready for the next one.
    EXPECT_TRUE(sheet.nameField()->text().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return sheet.findChild<QLabel*>(QStringLiteral("connectedBadge")) != nullptr; }));

    // On a wired network nothing is trusted by name and nothing is "Connected".
    ShieldRig wired;
    // The same name that earned the badge above, now on a cable and already trusted. Only the
    // medium differs, so a missing badge is due to it.
    wired.network = {ActiveConnectionMedium::ethernet, QStringLiteral("Cafe")};
    wired.engine->addTrustedSSID(QStringLiteral("Cafe"));
    wired.checkNetwork();
    StealthSecurityShieldSheet wiredSheet(*wired.engine);
    EXPECT_EQ(wiredSheet.findChild<QLabel*>(QStringLiteral("connectedBadge")), nullptr);
    EXPECT_EQ(wiredSheet.findChild<QWidget*>(QStringLiteral("trustCurrent")), nullptr);
}

TEST(StealthSecurityShieldSheet, EverythingFitsTheSheetsWidth)
{
    // A long failure, a long network name to trust and a long trusted name,
    // with the guard off and on: nothing reaches past the sheet's right edge.
    for (const bool guard : {false, true}) {
        SCOPED_TRACE(guard ? "guard on" : "guard off");
        ShieldRig rig;
        // 32 wide letters: as long as a name may be, and about as broad as it can get.
        rig.network = {ActiveConnectionMedium::wifi, QString(32, QLatin1Char('W'))};
        rig.firewall.answer = {false, QStringLiteral("firewalld is not running on this computer, nor is any other firewall")};
        rig.checkNetwork();
        rig.engine->setAutoGuardEnabled(guard);
        // A different name from the current network's. Were it the same, the network would be
        // trusted and the button to trust it, which is to be measured here, would not appear.
        rig.engine->addTrustedSSID(QString(32, QLatin1Char('M')));
        rig.engine->enableShield();
        rig.settle();
        auto* sheet = new StealthSecurityShieldSheet(*rig.engine);
        ViewShot shot(sheet, {420, 520}, ColorScheme::dark);
        QCoreApplication::processEvents();
        ASSERT_NE(sheet->findChild<QWidget*>(QStringLiteral("trustCurrent")), nullptr);
        for (const QWidget* child : sheet->findChildren<QWidget*>()) {
            // Hidden widgets take no room, and names starting with "qt_" belong to Qt's own
            // helpers, such as the containers inside a scroll area.
            if (!child->isVisibleTo(sheet) || child->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // A widget's position is relative to its own parent, so it is mapped to the sheet
            // before being compared with the sheet's edge.
            const QRect box(child->mapTo(sheet, QPoint(0, 0)), child->size());
            if (qobject_cast<const QScrollBar*>(child) || box.width() == 0)
                continue;
            // QRect::right() is the last pixel inside, left + width - 1. In a sheet 420 wide that
            // may be 419 at most.
            EXPECT_LE(box.right(), sheet->width() - 1)
                << child->metaObject()->className() << " " << child->objectName().toStdString();
        }
        EXPECT_NE(sheet->findChild<QWidget*>(QStringLiteral("closeSheet")), nullptr);
    }
}

TEST(NetworkInterfacesSheet, GroupsInListOrderAndCopiesOneAddress)
{
    // The two addresses of wlp2s0 fall into one group, and the groups keep the order in which
    // their names first appear. No entries give no groups.
    const QList<NetworkInterfacesSheet::Group> groups = NetworkInterfacesSheet::groups(Rig::interfaces());
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].name, QStringLiteral("wlp2s0"));
    EXPECT_EQ(groups[0].entries.size(), 2);
    EXPECT_TRUE(NetworkInterfacesSheet::groups({}).isEmpty());

    Rig rig;
    Shown shown(rig);
    shown.view->openInterfacesSheet();
    ASSERT_EQ(rig.sheets.shown.size(), 1);
    auto* sheet = qobject_cast<NetworkInterfacesSheet*>(rig.sheets.shown[0]);
    ASSERT_NE(sheet, nullptr);
    // The interfaces may be read after the sheet is presented, so its buttons are looked for once
    // the read is done.
    ASSERT_TRUE(waitUntil([&] { return sheet->hasRead(); }));
    const QList<QAbstractButton*> copies = sheet->findChildren<QAbstractButton*>(QStringLiteral("copyAddress"));
    ASSERT_EQ(copies.size(), 3);
    // The second button belongs to the second entry, the IPv6 address of the first interface.
    copies[1]->click();
    EXPECT_EQ(rig.copied, QStringList({"fe80::1"}));
    // The mark is kept under name and address together, since wlp2s0 has two addresses and its
    // name alone would mark both.
    EXPECT_EQ(sheet->copiedID(), QStringLiteral("wlp2s0#fe80::1"));
    rig.now = rig.now.addingSeconds(2);
    EXPECT_EQ(sheet->copiedID(), std::nullopt);
    // Done runs the `close` function from the view, which has the presenter dismiss the sheet.
    // That deletes it, so `sheet` must not be touched after this line.
    sheet->findChild<QPushButton*>(QStringLiteral("done"))->click();
    EXPECT_TRUE(rig.sheets.shown.isEmpty());
}

TEST(NetworkTabView, FitsThePopoversWidthInEveryLanguage)
{
    // The shield on a long untrusted network's name, busy lists: the longest
    // texts of every card. A text that does not fit is cut or wrapped, and
    // never widens the screen past the popover.
    const QList<TableScript::Socket> busy = {{70, 40000, "93.184.216.34", 443}, {72, 5173, nullptr, 0}};
    for (const QString& code : sheetLanguages()) {
        SCOPED_TRACE(code.toStdString());
        // Set before the rig and the view are built, because their texts are made in the language
        // of that moment, and kept until the end of the pass.
        const InterfaceLanguage language(code);
        Rig rig;
        rig.table->set(busy, true);
        rig.table->setName(70, QStringLiteral("firefox"));
        rig.table->setName(72, QStringLiteral("node"));
        rig.shield.checkNetwork();
        Shown shown(rig);
        shown.waitForScan();
        QCoreApplication::processEvents();
        // The minimum hint catches a layout that asks for more than it was given; the width below
        // catches a view that was really widened.
        EXPECT_LE(shown.view->minimumSizeHint().width(), 460);
        EXPECT_LE(shown.view->width(), 460);
    }
}

TEST(NetworkTabView, ContactSheetOfTheScreenAndItsSheets)
{
    // The conditions for one picture. `scanned` tells whether the first scan is waited for or the
    // view is drawn before it.
    struct Screen {
        const char* name;
        bool readable;
        QList<TableScript::Socket> sockets;
        bool shieldOn;
        bool firewallFails;
        bool scanned;
    };
    // Three connections to three different hosts and three listening ports. The three hosts are
    // the number of lookups waited for below.
    const QList<TableScript::Socket> busy = {
        {70, 40000, "93.184.216.34", 443}, {70, 40001, "151.101.1.69", 443}, {71, 40002, "198.51.100.1", 22},
        {72, 5173, nullptr, 0},            {73, 5432, nullptr, 0},           {74, 631, nullptr, 0},
    };
    const QList<Screen> screens = {
        {"before the first scan", true, {}, false, false, false},
        {"nothing open", true, {}, false, false, true},
        {"busy, shield on", true, busy, true, false, true},
        {"shield failed", true, busy, true, true, true},
        {"table unreadable", false, {}, false, false, true},
    };
    ContactSheet contact;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (const Screen& s : screens) {
            // A new rig for each picture, so no shield state, name or copy mark carries over from
            // the one before.
            Rig rig;
            rig.resolver->names.insert(QStringLiteral("93.184.216.34"), QStringLiteral("example.org"));
            rig.resolver->names.insert(QStringLiteral("198.51.100.1"), hostile);
            rig.table->set(s.sockets, s.readable);
            rig.table->setName(70, QStringLiteral("firefox"));
            rig.table->setName(71, hostile);
            rig.table->setName(72, QStringLiteral("node"));
            rig.table->setName(73, QStringLiteral("postgres"));
            rig.table->setName(74, QStringLiteral("cupsd"));
            // The refusal has to be in place before enableShield() below, which is when the
            // firewall is asked.
            if (s.firewallFails)
                rig.shield.firewall.answer = {false, QStringLiteral("firewalld is not running")};
            rig.shield.checkNetwork();
            if (s.shieldOn) {
                rig.shield.engine->enableShield();
                rig.shield.settle();
            }
            if (!s.scanned) {
                // Drawn before the first sample is delivered (it comes as a queued event).
                auto* view = new NetworkTabView(rig.services(), sample(), history());
                ViewShot shot(view, {460, 1900}, ColorScheme::dark);
                // The view is brought to its natural height before it is drawn, so the picture
                // ends where the content does.
                view->resize(460, view->sizeHint().height());
                contact.add(QString::fromLatin1(s.name), shot.grab().copy(0, 0, 460, view->sizeHint().height()));
                continue;
            }
            Shown shown(rig);
            shown.waitForScan();
            // The result is not checked: if a lookup is slow, the picture is taken after three
            // seconds with numbers in place of names. Without sockets the count needed is 0 and
            // there is no wait.
            waitUntil([&] { return rig.resolver->lookups.load() >= (s.sockets.isEmpty() ? 0 : 3); }, 3000);
            QCoreApplication::processEvents();
            // The host is 1900 high, far more than a quiet screen needs, so the picture is cut to
            // the view's own height.
            const int height = shown.view->sizeHint().height();
            contact.add(QString::fromLatin1(s.name), shown.shot->grab().copy(0, 0, 460, height));
        }
        // Two rows for each language: the screens first, then the sheets.
        contact.newRow();
        {
            Rig rig;
            NetworkInterfacesSheet::Dependencies d;
            d.read = [] { return Rig::interfaces(); };
            auto* sheet = new NetworkInterfacesSheet(std::move(d));
            ViewShot shot(sheet, {420, 560}, ColorScheme::dark);
            ASSERT_TRUE(waitUntil([&] { return sheet->hasRead(); }));
            // Copies an address just before the picture, so the "Copied" mark is seen in it.
            sheet->copyAddress(Rig::interfaces()[0]);
            contact.add(QStringLiteral("interfaces sheet"), shot);
        }
        // The sheets are drawn in both schemes, while the screens above are drawn dark alone.
        for (const ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            const QString look = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
            {
                ShieldRig rig;
                // Puts a name with markup into the sheet, so the picture shows it spelled out
                // beside a failure line.
                rig.network = {ActiveConnectionMedium::wifi, hostile};
                rig.firewall.answer = {false, QStringLiteral("firewalld is not running")};
                rig.checkNetwork();
                rig.engine->addTrustedSSID(QStringLiteral("Home"));
                rig.engine->enableShield();
                rig.settle();
                auto* sheet = new StealthSecurityShieldSheet(*rig.engine);
                ViewShot shot(sheet, {420, 520}, scheme);
                contact.add(QStringLiteral("shield sheet, firewall failed, ") + look, shot);
            }
            {
                ShieldRig rig;
                rig.checkNetwork();
                rig.engine->setAutoGuardEnabled(true);
                // The current network is trusted here and the shield is engaged by hand
                // nonetheless, which shows the badge, the guard switch and the engaged state in
                // one picture.
                rig.engine->addTrustedSSID(QStringLiteral("Cafe"));
                rig.engine->addTrustedSSID(QStringLiteral("Home office on the second floor"));
                rig.engine->enableShield();
                rig.settle();
                auto* sheet = new StealthSecurityShieldSheet(*rig.engine);
                ViewShot shot(sheet, {420, 520}, scheme);
                contact.add(QStringLiteral("shield sheet, guard on, engaged, ") + look, shot);
            }
        }
        contact.newRow();
    }
    // The test checks that the file was written. What is in it is for a person to look at.
    const QString path = contact.save(QStringLiteral("network-tab-contact.png"));
    EXPECT_TRUE(QFileInfo::exists(path));
}

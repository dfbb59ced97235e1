// The real program against real tray hosts on a virtual display of its own:
// an XEmbed tray (trayer) under a window manager (openbox), clicked with
// xdotool, and a StatusNotifierWatcher on a private session bus. Every wait
// polls for a condition until a generous deadline.
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include "QuorvelKit/Platform/Settings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace quorvel {
namespace {

using test::programWindow;
using test::screenshotPath;

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;
// How long one click is given to take effect before it counts as lost.
constexpr int perClickMs = 8000;

// The program's session, with the hub saying what it does with each click
// for a failure's report.
QProcessEnvironment programEnvironment(const QString& home, const QString& display, const QString& busAddress)
{
    QProcessEnvironment env = test::sessionEnvironment(home, display, busAddress);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.*.debug=true"));
    return env;
}

TEST(TrayEndToEnd, XEmbedTrayIconOpensAndClosesThePopover)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop"),
                                                QStringLiteral("import"), QStringLiteral("identify")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "no virtual display could be started";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::withoutClipboardTrayIcon(home.path());
    const QProcessEnvironment env = programEnvironment(home.path(), display.name(), {});

    test::SessionProcess windowManager;
    const QString windowManagerReady = home.filePath(QStringLiteral("window-manager-ready"));
    ASSERT_TRUE(test::startWindowManager(windowManager, env, windowManagerReady));
    // A window manager that starts late would take the focus from an open popover.
    ASSERT_TRUE(test::waitUntil([&] { return test::windowManagerIsReady(windowManagerReady); }, startDeadlineMs)) << "the window manager never came up: " << windowManager.output().toStdString();
    test::SessionProcess tray;
    ASSERT_TRUE(tray.start(QStringLiteral("trayer"), test::trayerArguments(), env));
    ASSERT_TRUE(test::waitUntil([&] { return test::runXTool(display.name(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                                           .contains(QLatin1String("\"panel\"")); },
                          startDeadlineMs))
        << "the tray never came up: " << tray.output().toStdString();

    test::SessionProcess program;
    ASSERT_TRUE(program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {}, env));
    std::optional<test::XWindow> icon;
    ASSERT_TRUE(test::waitUntil([&] { return (icon = programWindow(display.name(), false)).has_value(); }, startDeadlineMs))
        << "the icon was never embedded in the tray: " << program.output().toStdString();

    // Where the icon is now: the tray may still be laying its icons out.
    const auto iconCentre = [&] {
        if (auto found = programWindow(display.name(), false))
            icon = found;
        return icon->frame.center();
    };
    std::optional<test::XWindow> popover;
    ASSERT_TRUE(test::clickUntil(display.name(), iconCentre,
                                 [&] { return (popover = programWindow(display.name(), true)).has_value(); },
                                 perClickMs, startDeadlineMs))
        << "a click on the icon at " << iconCentre().x() << "," << iconCentre().y()
        << " did not open the popover: " << program.output().toStdString();
    // The window manager may map the popover before it moves it to its place:
    // it hangs under the top panel and stays on screen once it has settled.
    const auto settled = [&] {
        if (auto found = programWindow(display.name(), true))
            popover = found;
        if (auto found = programWindow(display.name(), false))
            icon = found;
        return popover->frame.top() >= icon->frame.bottom() && popover->frame.right() <= 1279;
    };
    EXPECT_TRUE(test::waitUntil(settled, actionDeadlineMs))
        << "the popover settled at top " << popover->frame.top() << ", right " << popover->frame.right()
        << " with the icon's bottom at " << icon->frame.bottom() << ": " << program.output().toStdString();

    // Keep a picture of it in the build folder once it has drawn (a window
    // not drawn yet is one flat colour).
    const QString shot = screenshotPath(QStringLiteral("tray-popover.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        QFile::remove(shot);
        test::runXTool(display.name(), QStringLiteral("import"), {QStringLiteral("-window"), popover->id, shot});
        const QString colours = test::runXTool(display.name(), QStringLiteral("identify"),
                                               {QStringLiteral("-format"), QStringLiteral("%k"), shot});
        return colours.trimmed().toInt() > 64;
    }, actionDeadlineMs)) << "the popover never drew";

    const auto shown = [&] { return test::isViewable(display.name(), popover->id); };
    const auto hidden = [&] { return !shown(); };
    ASSERT_TRUE(test::clickUntil(display.name(), iconCentre, hidden, perClickMs, actionDeadlineMs))
        << "a second click on the icon did not close the popover";
    ASSERT_TRUE(test::clickUntil(display.name(), iconCentre, shown, perClickMs, actionDeadlineMs))
        << "the popover did not open again";
    ASSERT_TRUE(test::clickUntil(display.name(), [] { return QPoint(200, 500); }, hidden, perClickMs, actionDeadlineMs))
        << "a click elsewhere did not close the popover";
}

TEST(TrayEndToEnd, TheNetworkCardOpensTheNetworkScreen)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop"),
                                                QStringLiteral("import"), QStringLiteral("identify")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "no virtual display could be started";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::withoutClipboardTrayIcon(home.path());
    const QProcessEnvironment env = programEnvironment(home.path(), display.name(), {});
    test::SessionProcess windowManager;
    const QString windowManagerReady = home.filePath(QStringLiteral("window-manager-ready"));
    ASSERT_TRUE(test::startWindowManager(windowManager, env, windowManagerReady));
    ASSERT_TRUE(test::waitUntil([&] { return test::windowManagerIsReady(windowManagerReady); }, startDeadlineMs));
    test::SessionProcess tray;
    ASSERT_TRUE(tray.start(QStringLiteral("trayer"), test::trayerArguments(), env));
    ASSERT_TRUE(test::waitUntil([&] { return test::runXTool(display.name(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                                           .contains(QLatin1String("\"panel\"")); },
                                startDeadlineMs));
    test::SessionProcess program;
    ASSERT_TRUE(program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {}, env));
    std::optional<test::XWindow> icon;
    ASSERT_TRUE(test::waitUntil([&] { return (icon = programWindow(display.name(), false)).has_value(); }, startDeadlineMs));
    const auto iconCentre = [&] {
        if (auto found = programWindow(display.name(), false))
            icon = found;
        return icon->frame.center();
    };
    std::optional<test::XWindow> popover;
    ASSERT_TRUE(test::clickUntil(display.name(), iconCentre,
                                 [&] { return (popover = programWindow(display.name(), true)).has_value(); },
                                 perClickMs, startDeadlineMs));
    const QString shot = screenshotPath(QStringLiteral("network-tab.png"));
    const auto drawn = [&] {
        QFile::remove(shot);
        test::runXTool(display.name(), QStringLiteral("import"), {QStringLiteral("-window"), popover->id, shot});
        return test::runXTool(display.name(), QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%k"), shot})
                   .trimmed()
                   .toInt()
            > 64;
    };
    ASSERT_TRUE(test::waitUntil(drawn, actionDeadlineMs)) << "the popover never drew";

    // The program says in its log which screen a click opened. The cards'
    // places depend on what the overview shows, so the overview is scrolled to
    // its end and the left column is tried from the bottom up, going back
    // after any other screen. Only the lower half is clicked: the insights at
    // the top carry buttons that act on this machine's programs.
    QString log;
    const auto logCount = [&](const QString& line) {
        log += program.output();
        return log.count(line);
    };
    const QString anyDetail = QStringLiteral("detail opened:");
    const QString network = QStringLiteral("detail opened: \"network\"");
    const QPoint middle = popover->frame.center();
    const auto scrollToEnd = [&] {
        test::runXTool(display.name(), QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y()),
                        QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("15"), QStringLiteral("5")});
    };
    scrollToEnd();
    ASSERT_TRUE(test::waitUntil(drawn, actionDeadlineMs));
    QString overviewSignature;
    bool opened = false;
    // On a loaded machine the popover can lose the focus and close: it is
    // opened again from the icon before each step.
    const auto reopened = [&] {
        return test::clickUntil(display.name(), iconCentre, [&] { return test::isViewable(display.name(), popover->id); },
                                perClickMs, actionDeadlineMs);
    };
    for (int y = popover->frame.bottom() - 20; y > middle.y() && !opened; y -= 24) {
        ASSERT_TRUE(reopened()) << "the popover did not open again: " << log.toStdString();
        const qsizetype before = logCount(anyDetail);
        drawn();
        overviewSignature = test::runXTool(display.name(), QStringLiteral("identify"),
                                           {QStringLiteral("-format"), QStringLiteral("%#"), shot});
        test::clickAt(display.name(), QPoint(popover->frame.left() + 120, y));
        test::waitUntil([&] { return logCount(anyDetail) > before; }, 2000);
        if (logCount(network) > 0) {
            opened = true;
            break;
        }
        if (logCount(anyDetail) > before) {
            // Escape leads back: the popover is given the focus and the key pressed
            // again until the program says it went back.
            const QString back = QStringLiteral("back to the overview");
            const qsizetype backs = logCount(back);
            ASSERT_TRUE(test::waitUntil([&] {
                if (!reopened())
                    return false;
                test::runXTool(display.name(), QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), popover->id});
                test::runXTool(display.name(), QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
                return test::waitUntil([&] { return logCount(back) > backs; }, perClickMs);
            }, actionDeadlineMs))
                << "Escape did not lead back to the overview: " << log.toStdString();
            scrollToEnd();
        }
    }
    ASSERT_TRUE(opened) << "no click in the cards' column opened the network screen: " << log.toStdString();
    // Kept once the window shows something other than the overview it showed
    // before the click (the signature is a hash of the pixels).
    const auto signature = [&] {
        return test::runXTool(display.name(), QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%#"), shot});
    };
    // From its top, once the page has come in: two captures in a row agree.
    test::runXTool(display.name(), QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y()),
                    QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("30"), QStringLiteral("4")});
    QString previous;
    ASSERT_TRUE(test::waitUntil([&] {
        if (!drawn())
            return false;
        const QString now = signature();
        const bool settled = now == previous && now != overviewSignature;
        previous = now;
        return settled;
    }, actionDeadlineMs))
        << "the network screen never drew";
    EXPECT_TRUE(QFileInfo::exists(shot));
    EXPECT_TRUE(test::isViewable(display.name(), popover->id));
}

TEST(TrayEndToEnd, TheIconDocksInATrayThatComesUpLateAndAgainAfterItRestarts)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xwininfo")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "no virtual display could be started";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::withoutClipboardTrayIcon(home.path());
    const QProcessEnvironment env = programEnvironment(home.path(), display.name(), {});
    test::SessionProcess windowManager;
    const QString windowManagerReady = home.filePath(QStringLiteral("window-manager-ready"));
    ASSERT_TRUE(test::startWindowManager(windowManager, env, windowManagerReady));
    ASSERT_TRUE(test::waitUntil([&] { return test::windowManagerIsReady(windowManagerReady); }, startDeadlineMs));

    // No tray yet: the dashboard opens as a window.
    test::SessionProcess program;
    ASSERT_TRUE(program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {}, env));
    const auto dashboardWindow = [&] {
        return test::viewableWindow(display.name(), QStringLiteral("Quorvel"),
                                    [](QSize size) { return size.width() > 300 && size != QSize(520, 680); });
    };
    ASSERT_TRUE(test::waitUntil([&] { return dashboardWindow().has_value(); }, startDeadlineMs))
        << "no window without a tray: " << program.output().toStdString();

    // The tray comes up: the icon docks and the window goes.
    const auto trayIsUp = [&] {
        return test::runXTool(display.name(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
            .contains(QLatin1String("\"panel\""));
    };
    // Docked: the icon shows inside the tray's panel (an icon the old tray
    // left behind is not).
    const auto iconDocked = [&] {
        const auto icon = programWindow(display.name(), false);
        const auto panel = test::viewableWindow(display.name(), QStringLiteral("panel"), [](QSize) { return true; });
        return icon && panel && panel->frame.contains(icon->frame);
    };
    {
        test::SessionProcess tray;
        ASSERT_TRUE(tray.start(QStringLiteral("trayer"), test::trayerArguments(), env));
        ASSERT_TRUE(test::waitUntil(trayIsUp, startDeadlineMs)) << "the tray never came up: " << tray.output().toStdString();
        EXPECT_TRUE(test::waitUntil(iconDocked, startDeadlineMs))
            << "the icon never docked in a tray that came up late: " << program.output().toStdString();
        EXPECT_TRUE(test::waitUntil([&] { return !dashboardWindow().has_value(); }, actionDeadlineMs))
            << "the window opened for want of a tray stayed";
        tray.stop();
        ASSERT_TRUE(test::waitUntil([&] { return !trayIsUp(); }, actionDeadlineMs));
    }

    // The tray restarts: the icon docks again, and the program still runs.
    test::SessionProcess tray;
    ASSERT_TRUE(tray.start(QStringLiteral("trayer"), test::trayerArguments(), env));
    ASSERT_TRUE(test::waitUntil(trayIsUp, startDeadlineMs)) << "the tray never came up again: " << tray.output().toStdString();
    EXPECT_TRUE(test::waitUntil(iconDocked, startDeadlineMs))
        << "the icon never docked in the restarted tray: " << program.output().toStdString();
    EXPECT_TRUE(program.isRunning());
}

// The part of a StatusNotifierWatcher that items talk to: it takes every
// registration and says a host is there.
class FakeStatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
public:
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList registeredItems() const { return items; }

    QStringList items;
    QStringList senders;

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message)
    {
        items.append(service);
        senders.append(message.service());
        emit StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();
};

// The title part of an item's ToolTip property (icon name, icon pixmaps, title, text).
QString toolTipTitle(const QDBusConnection& bus, const QString& service)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("ToolTip");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QDBusArgument tip = reply.arguments().first().value<QDBusVariant>().variant().value<QDBusArgument>();
    QString iconName;
    QString title;
    QString text;
    tip.beginStructure();
    tip >> iconName;
    tip.beginArray();
    while (!tip.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray bytes;
        tip.beginStructure();
        tip >> width >> height >> bytes;
        tip.endStructure();
    }
    tip.endArray();
    tip >> title >> text;
    tip.endStructure();
    return title;
}

TEST(TrayEndToEnd, StatusNotifierItemRegistersWithTheTitleAsToolTip)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("xwininfo"), QStringLiteral("dbus-daemon")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    const QString connectionName = QStringLiteral("status-notifier-watcher");
    QDBusConnection watcherBus = QDBusConnection::connectToBus(bus.address(), connectionName);
    FakeStatusNotifierWatcher watcher;
    ASSERT_TRUE(watcherBus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    ASSERT_TRUE(watcherBus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                                              | QDBusConnection::ExportAllProperties));

    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::withoutClipboardTrayIcon(home.path());
    {
        test::SessionProcess program;
        ASSERT_TRUE(program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {},
                                  programEnvironment(home.path(), display.name(), bus.address())));
        ASSERT_TRUE(test::waitUntil([&] { return !watcher.items.isEmpty(); }, startDeadlineMs))
            << "the program never registered an item: " << program.output().toStdString();
        const QString item = watcher.items.first().startsWith(QLatin1Char(':')) ? watcher.items.first() : watcher.senders.first();

        // The processor alone is shown until the user chooses: its title is the tooltip.
        QString title;
        ASSERT_TRUE(test::waitUntil([&] {
            title = toolTipTitle(watcherBus, item);
            return title.startsWith(QLatin1String("CPU "));
        }, startDeadlineMs)) << "tooltip title: " << title.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^CPU [ \\d]{2}\\d%$")).match(title).hasMatch()) << title.toStdString();

        // The host's activation opens the popover like a click.
        QDBusMessage activate = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                                               QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
        activate << 640 << 10;
        watcherBus.call(activate, QDBus::Block, 5000);
        EXPECT_TRUE(test::waitUntil([&] { return programWindow(display.name(), true).has_value(); }, actionDeadlineMs))
            << "activating the item did not open the popover";
    }
    QDBusConnection::disconnectFromBus(connectionName);
}

TEST(TrayEndToEnd, ItemsRegisterWithAStatusNotifierWatcherThatComesUpAfterLaunch)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("xwininfo"), QStringLiteral("dbus-daemon")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::withoutClipboardTrayIcon(home.path());
    {
        // The Bluetooth batteries icon was left on: with the overflow chevron
        // it is one of the secondary icons that must follow the tray too.
        Settings settings(home.path() + QStringLiteral("/config/quorvel/quorvel.conf"));
        settings.setValue(QStringLiteral("bluetoothHUDEnabled"), true);
    }
    const QString connectionName = QStringLiteral("late-status-notifier-watcher");
    {
        // No tray at all: the dashboard opens as a window.
        test::SessionProcess program;
        ASSERT_TRUE(program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {},
                                  programEnvironment(home.path(), display.name(), bus.address())));
        const auto dashboardWindow = [&] {
            return test::viewableWindow(display.name(), QStringLiteral("Quorvel"),
                                        [](QSize size) { return size.width() > 300 && size != QSize(520, 680); });
        };
        ASSERT_TRUE(test::waitUntil([&] { return dashboardWindow().has_value(); }, startDeadlineMs))
            << "no window without a tray: " << program.output().toStdString();

        // The watcher comes up, its object first and then its name, as a
        // watcher with a host does.
        QDBusConnection watcherBus = QDBusConnection::connectToBus(bus.address(), connectionName);
        FakeStatusNotifierWatcher watcher;
        ASSERT_TRUE(watcherBus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                                                  | QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(watcherBus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));

        // The program's icon, the chevron and the Bluetooth batteries each
        // register an item, and the window opened for want of a tray goes.
        EXPECT_TRUE(test::waitUntil([&] { return QSet<QString>(watcher.items.cbegin(), watcher.items.cend()).size() >= 3; },
                                    startDeadlineMs))
            << "items registered: " << watcher.items.join(u' ').toStdString() << "\n" << program.output().toStdString();
        EXPECT_TRUE(test::waitUntil([&] { return !dashboardWindow().has_value(); }, actionDeadlineMs))
            << "the window opened for want of a tray stayed";
        EXPECT_TRUE(program.isRunning());
    }
    QDBusConnection::disconnectFromBus(connectionName);
}

// The clipboard's own icon, on at a first start: text copied by another
// program shows in its quick view, and a click on the entry pastes it into the
// window the user was typing in.
TEST(TrayEndToEnd, ClipboardQuickViewPastesIntoTheWindowTheUserCameFrom)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xclip"),
                                                QStringLiteral("import"), QStringLiteral("identify")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "no virtual display could be started";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment env = programEnvironment(home.path(), display.name(), {});
    test::SessionProcess windowManager;
    const QString windowManagerReady = home.filePath(QStringLiteral("window-manager-ready"));
    ASSERT_TRUE(test::startWindowManager(windowManager, env, windowManagerReady));
    ASSERT_TRUE(test::waitUntil([&] { return test::windowManagerIsReady(windowManagerReady); }, startDeadlineMs));
    test::SessionProcess tray;
    ASSERT_TRUE(tray.start(QStringLiteral("trayer"), test::trayerArguments(), env));
    ASSERT_TRUE(test::waitUntil([&] { return test::runXTool(display.name(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                                           .contains(QLatin1String("\"panel\"")); },
                          startDeadlineMs));

    // The window the user types in.
    test::SessionProcess probe;
    ASSERT_TRUE(probe.start(QStringLiteral(QUORVEL_PASTE_PROBE), {}, env));
    QString probeOutput;
    const auto probeSays = [&](const QString& text) {
        probeOutput += probe.output();
        return probeOutput.contains(text);
    };
    std::optional<test::XWindow> field;
    ASSERT_TRUE(test::waitUntil([&] {
        return (field = test::viewableWindow(display.name(), QStringLiteral("Paste Probe"), [](QSize) { return true; })).has_value();
    }, startDeadlineMs)) << "the probe window never showed";

    test::SessionProcess program;
    ASSERT_TRUE(program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {}, env));
    QString programOutput;
    const auto smallIcons = [&] {
        QList<test::XWindow> icons;
        for (const test::XWindow& w : test::xWindows(display.name()))
            if (w.name == QLatin1String("Quorvel") && w.frame.width() > 4 && w.frame.width() <= 64
                && w.frame.height() <= 64 && test::isViewable(display.name(), w.id))
                icons.append(w);
        return icons;
    };
    // The program's icon and the clipboard's (with the overflow chevron).
    ASSERT_TRUE(test::waitUntil([&] { return smallIcons().size() >= 2; }, startDeadlineMs))
        << "the icons were never embedded in the tray: " << program.output().toStdString();

    // Another program copies a text; the program keeps it.
    const QString copied = QStringLiteral("copied by xclip %1").arg(QCoreApplication::applicationPid());
    {
        QProcess xclip;
        QProcessEnvironment xclipEnv = QProcessEnvironment::systemEnvironment();
        xclipEnv.insert(QStringLiteral("DISPLAY"), display.name());
        xclip.setProcessEnvironment(xclipEnv);
        // xclip keeps serving the text in the background until another program owns the clipboard.
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
        ASSERT_TRUE(xclip.waitForStarted(10000));
        xclip.write(copied.toUtf8());
        xclip.closeWriteChannel();
        ASSERT_TRUE(xclip.waitForFinished(20000));
    }

    // The tray puts each icon that docks to the left of those before it: the
    // program's own icon (made first) on the right, then the clipboard's,
    // then the overflow chevron (shown once the clipboard's icon registers)
    // on the left. The field is focused before each click, so the window in
    // front when the quick view opens is the probe's.
    ASSERT_TRUE(test::waitUntil([&] { return smallIcons().size() == 3; }, startDeadlineMs))
        << "expected the program's icon, the clipboard's and the chevron: " << program.output().toStdString();
    const auto clipboardIcon = [&] {
        QList<test::XWindow> icons = smallIcons();
        std::sort(icons.begin(), icons.end(),
                  [](const test::XWindow& a, const test::XWindow& b) { return a.frame.x() < b.frame.x(); });
        return icons.size() == 3 ? icons[1].frame.center() : QPoint(-1, -1);
    };
    const auto window = [&](QSize size) {
        return test::viewableWindow(display.name(), QStringLiteral("Quorvel"), [size](QSize s) { return s == size; });
    };
    const QPoint fieldCentre = field->frame.center();
    std::optional<test::XWindow> quickView;
    ASSERT_TRUE(test::clickUntil(display.name(), [&] {
        test::clickAt(display.name(), fieldCentre);
        QThread::msleep(300);
        return clipboardIcon();
    }, [&] { return (quickView = window(QSize(380, 470))).has_value(); }, perClickMs, startDeadlineMs))
        << "a click on the clipboard's icon did not open its quick view: " << program.output().toStdString();

    // The copied text is listed: a picture of it, once drawn.
    const QString shot = screenshotPath(QStringLiteral("clipboard-quick-view.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        QFile::remove(shot);
        test::runXTool(display.name(), QStringLiteral("import"), {QStringLiteral("-window"), quickView->id, shot});
        const QString colours = test::runXTool(display.name(), QStringLiteral("identify"),
                                               {QStringLiteral("-format"), QStringLiteral("%k"), shot});
        return colours.trimmed().toInt() > 64;
    }, actionDeadlineMs)) << "the quick view never drew";

    // A click on the first entry pastes it into the field.
    const QPoint firstRow = quickView->frame.topLeft() + QPoint(150, 98);
    EXPECT_TRUE(test::waitUntil([&] {
        if (probeSays(QStringLiteral("text:") + copied))
            return true;
        if (!test::isViewable(display.name(), quickView->id))
            return false;
        test::clickAt(display.name(), firstRow);
        return test::waitUntil([&] { return probeSays(QStringLiteral("text:") + copied); }, perClickMs);
    }, actionDeadlineMs)) << "the field holds: " << probeOutput.toStdString() << "\n" << program.output().toStdString();
    EXPECT_TRUE(program.isRunning());
}

} // namespace
} // namespace quorvel

#include "TrayEndToEndTests.moc"

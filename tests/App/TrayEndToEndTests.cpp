// The real program against real tray hosts on a virtual display of its own:
// an XEmbed tray (trayer) under a window manager (openbox), clicked with
// xdotool, and a StatusNotifierWatcher on a private session bus. Every wait
// polls for a condition until a generous deadline.
#include "tests/support/FakeStatusNotifierWatcher.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include "QuorvelKit/Platform/Settings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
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
    // The program says how it handled each click on the icon: one click at a
    // time, each read back before the next (test::clickTrayIconUntil).
    QString log;
    const auto logNow = [&]() -> const QString& {
        QCoreApplication::processEvents();
        log += program.output();
        return log;
    };
    std::optional<test::XWindow> popover;
    ASSERT_TRUE(test::clickTrayIconUntil(display.name(), iconCentre,
                                         [&] { return (popover = programWindow(display.name(), true)).has_value(); }, true,
                                         logNow, startDeadlineMs))
        << "a click on the icon at " << iconCentre().x() << "," << iconCentre().y()
        << " did not open the popover: " << logNow().toStdString();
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
        << " with the icon's bottom at " << icon->frame.bottom() << ": " << logNow().toStdString();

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
    ASSERT_TRUE(test::clickTrayIconUntil(display.name(), iconCentre, shown, false, logNow, actionDeadlineMs))
        << "a second click on the icon did not close the popover: " << logNow().toStdString();
    ASSERT_TRUE(test::clickTrayIconUntil(display.name(), iconCentre, shown, true, logNow, actionDeadlineMs))
        << "the popover did not open again: " << logNow().toStdString();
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
    // The program says in its log how it handled each click, and which
    // screen a click opened.
    QString log;
    const auto logNow = [&]() -> const QString& {
        QCoreApplication::processEvents();
        log += program.output();
        return log;
    };
    std::optional<test::XWindow> popover;
    ASSERT_TRUE(test::clickTrayIconUntil(display.name(), iconCentre,
                                         [&] { return (popover = programWindow(display.name(), true)).has_value(); }, true,
                                         logNow, startDeadlineMs))
        << logNow().toStdString();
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

    // The cards' places depend on what the overview shows, so the overview is
    // scrolled to its end and the left column is tried from the bottom up,
    // going back after any other screen. Only the lower half is clicked: the
    // insights at the top carry buttons that act on this machine's programs.
    const auto logCount = [&](const QString& line) { return logNow().count(line); };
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
        return test::clickTrayIconUntil(display.name(), iconCentre, [&] { return test::isViewable(display.name(), popover->id); },
                                        true, logNow, actionDeadlineMs);
    };
    for (int y = popover->frame.bottom() - 20; y > middle.y() && !opened; y -= 24) {
        ASSERT_TRUE(reopened()) << "the popover did not open again: " << log.toStdString();
        const qsizetype before = logCount(anyDetail);
        drawn();
        overviewSignature = test::runXTool(display.name(), QStringLiteral("identify"),
                                           {QStringLiteral("-format"), QStringLiteral("%#"), shot});
        // The program says when it has handled the click: a card it reached
        // has opened its screen by then.
        test::clickAndRead(display.name(), QPoint(popover->frame.left() + 120, y), QStringLiteral("popover"), logNow,
                           actionDeadlineMs);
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
    test::FakeStatusNotifierWatcher watcher;
    ASSERT_TRUE(watcherBus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    ASSERT_TRUE(watcherBus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                          QDBusConnection::ExportAdaptors));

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
        test::FakeStatusNotifierWatcher watcher;
        ASSERT_TRUE(watcherBus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                              QDBusConnection::ExportAdaptors));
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
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop"),
                                                QStringLiteral("xclip"), QStringLiteral("import"), QStringLiteral("identify"),
                                                QStringLiteral("convert"), QStringLiteral("tesseract")}))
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
    ASSERT_TRUE(test::waitUntil([&] { return (field = test::placedWindow(display.name(), QStringLiteral("Paste Probe"))).has_value(); },
                                startDeadlineMs))
        << "the probe window never showed";

    test::SessionProcess program;
    ASSERT_TRUE(program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {}, env));
    QString log;
    const auto logged = [&](const QString& line) {
        // The program's output reaches the test as its events are handled.
        QCoreApplication::processEvents();
        log += program.output();
        return log.count(line);
    };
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
        << "the icons were never embedded in the tray: " << log.toStdString();

    // Another program copies a text; the program keeps it.
    const QString copied = QStringLiteral("copied by xclip %1").arg(QCoreApplication::applicationPid());
    {
        QProcess xclip;
        QProcessEnvironment xclipEnv = QProcessEnvironment::systemEnvironment();
        xclipEnv.insert(QStringLiteral("DISPLAY"), display.name());
        xclip.setProcessEnvironment(xclipEnv);
        // xclip keeps serving the text in the background until another program owns the clipboard.
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
        ASSERT_TRUE(xclip.waitForStarted(60000));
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
        << "expected the program's icon, the clipboard's and the chevron: " << log.toStdString();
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
    // The window in front, as the window manager says.
    const auto probeInFront = [&] {
        const QString active = test::runXTool(display.name(), QStringLiteral("xprop"),
                                              {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
        return active.section(QLatin1Char('#'), 1).trimmed().toULong(nullptr, 16) == field->id.toULong(nullptr, 16);
    };
    std::optional<test::XWindow> quickView;
    const QString opening = QStringLiteral("quick view opened, pastes into");
    const QString intoProbe = QStringLiteral("quick view opened, pastes into window ") + field->id;
    // From the probe's field, once the window manager has it in front, the
    // clipboard's icon: until the program says the quick view opened to paste
    // into the probe (a click on the field closes one that opened with no
    // window to paste into).
    const auto openQuickView = [&](int deadlineMs) {
        qsizetype before = logged(intoProbe);
        return test::clickUntil(display.name(), [&] {
            before = logged(intoProbe);
            test::clickAt(display.name(), fieldCentre);
            test::waitUntil(probeInFront, perClickMs);
            return clipboardIcon();
        }, [&] {
            return logged(intoProbe) > before && (quickView = window(QSize(380, 470))).has_value();
        }, perClickMs, deadlineMs);
    };
    ASSERT_TRUE(openQuickView(startDeadlineMs))
        << "a click on the clipboard's icon did not open its quick view to paste into the probe: " << log.toStdString();

    // The copied text is listed: a picture of it, once its row reads on it
    // (tesseract takes seconds, many more on a loaded machine). A quick view
    // that closed meanwhile is opened again.
    const QString shot = screenshotPath(QStringLiteral("clipboard-quick-view.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        if (!test::isViewable(display.name(), quickView->id) && !openQuickView(actionDeadlineMs))
            return false;
        return test::capture(display.name(), quickView->id, shot)
               && test::findWord(test::readWords(shot), QStringLiteral("xclip")).has_value();
    }, startDeadlineMs * 3)) << "the quick view never listed the copied text: " << log.toStdString();

    // A click on the first entry pastes it into the field. On a loaded
    // machine the quick view can lose the focus and close before the click,
    // or the probe not come back to the front in time for the keystroke (the
    // entry is then only copied): the quick view is opened again from the field.
    const QString ended = QStringLiteral("paste ");
    EXPECT_TRUE(test::waitUntil([&] {
        if (probeSays(QStringLiteral("text:") + copied))
            return true;
        if (!test::isViewable(display.name(), quickView->id)) {
            openQuickView(actionDeadlineMs);
            return false;
        }
        const qsizetype before = logged(ended);
        test::clickAt(display.name(), quickView->frame.topLeft() + QPoint(150, 98));
        test::waitUntil([&] { return logged(ended) > before || !test::isViewable(display.name(), quickView->id); },
                        perClickMs);
        return test::waitUntil([&] { return probeSays(QStringLiteral("text:") + copied); },
                               logged(QStringLiteral("paste typed")) > 0 ? actionDeadlineMs : perClickMs);
    }, startDeadlineMs * 2)) << "the field holds: " << probeOutput.toStdString() << "\n" << log.toStdString();
    EXPECT_TRUE(program.isRunning());
}

// The clipboard history's entry count in the vault the program keeps under `home`.
int vaultEntries(const QString& home)
{
    QDirIterator files(home, {QStringLiteral("clipboard_vault.sqlite")}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext())
        return -1;
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), files.next(),
                                             QStringLiteral("SELECT count(*) FROM clipboard_vault;")});
    if (!sqlite.waitForFinished(30000) || sqlite.exitCode() != 0)
        return -1;
    bool ok = false;
    const int count = QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed().toInt(&ok);
    return ok ? count : -1;
}

// "Clipboard Vault…" from the main icon's menu, driven with the keyboard as a
// user would: one window, on every workspace, however often the entry is
// chosen; on a workspace with no other window an entry chosen is only
// copied, and "Clear All" asks before it clears anything.
TEST(ClipboardVaultEndToEnd, TheMenuEntryShowsOneWindowThatCopiesWithoutAWindowToPasteInto)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop"),
                                                QStringLiteral("xclip"), QStringLiteral("sqlite3"), QStringLiteral("import"),
                                                QStringLiteral("identify")}))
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
    const auto xdotool = [&](const QStringList& arguments) {
        return test::runXTool(display.name(), QStringLiteral("xdotool"), arguments);
    };

    // The window the user typed in, left on the first workspace.
    test::SessionProcess probe;
    ASSERT_TRUE(probe.start(QStringLiteral(QUORVEL_PASTE_PROBE), {}, env));
    QString probeOutput;
    const auto probeText = [&] {
        probeOutput += probe.output();
        const qsizetype last = probeOutput.lastIndexOf(QLatin1String("text:"));
        return last < 0 ? QString() : probeOutput.mid(last + 5).section(QLatin1Char('\n'), 0, 0);
    };
    ASSERT_TRUE(test::waitUntil([&] {
        return test::viewableWindow(display.name(), QStringLiteral("Paste Probe"), [](QSize) { return true; }).has_value();
    }, startDeadlineMs)) << "the probe window never showed";

    test::SessionProcess program;
    ASSERT_TRUE(program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {}, env));
    QString log;
    const auto logNow = [&]() -> const QString& {
        // The program's output reaches the test as its events are handled.
        QCoreApplication::processEvents();
        log += program.output();
        return log;
    };
    const auto logged = [&](const QString& line) { return logNow().count(line); };
    std::optional<test::XWindow> icon;
    ASSERT_TRUE(test::waitUntil([&] { return (icon = programWindow(display.name(), false)).has_value(); }, startDeadlineMs))
        << "the icon was never embedded in the tray: " << program.output().toStdString();

    // Another program copies two texts; the vault keeps both, the newer first.
    const QString older = QStringLiteral("older copy %1").arg(QCoreApplication::applicationPid());
    const QString newer = QStringLiteral("newer copy %1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment xEnv = QProcessEnvironment::systemEnvironment();
    xEnv.insert(QStringLiteral("DISPLAY"), display.name());
    const auto copy = [&](const QString& text) {
        QProcess xclip;
        xclip.setProcessEnvironment(xEnv);
        // xclip keeps serving the text in the background until another program owns the clipboard.
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
        xclip.waitForStarted(10000);
        xclip.write(text.toUtf8());
        xclip.closeWriteChannel();
        return xclip.waitForFinished(20000) && xclip.exitCode() == 0;
    };
    ASSERT_TRUE(copy(older));
    ASSERT_TRUE(test::waitUntil([&] { return vaultEntries(home.path()) == 1; }, actionDeadlineMs))
        << "the first copy was not kept: " << program.output().toStdString();
    ASSERT_TRUE(copy(newer));
    ASSERT_TRUE(test::waitUntil([&] { return vaultEntries(home.path()) == 2; }, actionDeadlineMs))
        << "the second copy was not kept: " << program.output().toStdString();

    // The user is on an empty second workspace: no window to paste back into.
    const auto activeWindow = [&] {
        return test::runXTool(display.name(), QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    };
    xdotool({QStringLiteral("set_desktop"), QStringLiteral("1")});
    ASSERT_TRUE(test::waitUntil([&] {
        return xdotool({QStringLiteral("get_desktop")}).trimmed() == QLatin1String("1")
            && activeWindow().trimmed().endsWith(QLatin1String("# 0x0"));
    }, actionDeadlineMs)) << "no empty workspace: " << activeWindow().toStdString();

    // The menu's entry, reached with the arrow keys: down the main menu to
    // "Quick Tools", into it, down to "Clipboard Vault…". The log names the
    // entry each key reached.
    const auto chooseVaultEntry = [&] {
        if (auto found = programWindow(display.name(), false))
            icon = found;
        return test::chooseFromTrayMenu(display.name(), icon->frame.center(), logNow, QStringLiteral("Down"),
                                        {QStringLiteral("quickTools"), QStringLiteral("clipboardVault")});
    };
    const auto vaultWindows = [&] {
        return xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Clipboard Vault$")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    const auto vaultShown = [&] {
        const QStringList ids = vaultWindows();
        return ids.size() == 1 && test::isViewable(display.name(), QStringLiteral("0x%1").arg(ids.first().toULong(), 0, 16));
    };
    // On every workspace, as the window manager records it: openbox in the
    // window's desktop (all of them), one that knows the sticky state in the
    // window's states as well.
    const bool stickyKnown = test::runXTool(display.name(), QStringLiteral("xprop"),
                                            {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTED")})
                                 .contains(QLatin1String("_NET_WM_STATE_STICKY"));
    QString placement;
    const auto onEveryWorkspace = [&](const QString& windowId) {
        return test::waitUntil([&] {
            placement = test::runXTool(display.name(), QStringLiteral("xprop"),
                                       {QStringLiteral("-id"), windowId, QStringLiteral("_NET_WM_DESKTOP"),
                                        QStringLiteral("_NET_WM_STATE")});
            return placement.contains(QLatin1String("_NET_WM_DESKTOP(CARDINAL) = 4294967295"))
                && (!stickyKnown || placement.contains(QLatin1String("_NET_WM_STATE_STICKY")));
        }, actionDeadlineMs);
    };
    const QString shown = QStringLiteral("vault window shown");

    // An entry chosen is chosen: the window is waited for as long as it takes.
    ASSERT_TRUE(test::waitUntil(chooseVaultEntry, startDeadlineMs)) << "the menu's entry was not reached: " << log.toStdString();
    ASSERT_TRUE(test::waitUntil(vaultShown, actionDeadlineMs)) << "the menu's entry did not show the vault: " << log.toStdString();
    const QStringList first = vaultWindows();
    const QString windowId = QStringLiteral("0x%1").arg(first.first().toULong(), 0, 16);
    EXPECT_TRUE(onEveryWorkspace(windowId)) << placement.toStdString();

    // Chosen again, the entry hides that window; a third time brings the
    // same one back, again on every workspace (the window manager forgets a
    // window's placement when it is hidden).
    const qsizetype shownOnce = logged(shown);
    ASSERT_TRUE(test::waitUntil(chooseVaultEntry, startDeadlineMs)) << "the menu's entry was not reached: " << log.toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return !vaultShown(); }, actionDeadlineMs))
        << "choosing the entry again did not hide the vault: " << log.toStdString();
    EXPECT_EQ(vaultWindows(), first);
    ASSERT_TRUE(test::waitUntil(chooseVaultEntry, startDeadlineMs)) << "the menu's entry was not reached: " << log.toStdString();
    ASSERT_TRUE(test::waitUntil(vaultShown, actionDeadlineMs))
        << "the menu's entry did not show the vault again: " << log.toStdString();
    EXPECT_EQ(vaultWindows(), first);
    EXPECT_TRUE(test::waitUntil([&] { return logged(shown) > shownOnce; }, actionDeadlineMs)) << log.toStdString();
    EXPECT_TRUE(onEveryWorkspace(windowId)) << placement.toStdString();

    const QString shot = screenshotPath(QStringLiteral("clipboard-vault.png"));
    const auto capture = [&](const QString& id, const QString& path) {
        QFile::remove(path);
        test::runXTool(display.name(), QStringLiteral("import"), {QStringLiteral("-window"), id, path});
        return test::runXTool(display.name(), QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%k"), path})
                   .trimmed()
                   .toInt()
            > 64;
    };
    EXPECT_TRUE(test::waitUntil([&] { return capture(windowId, shot); }, actionDeadlineMs)) << "the vault never drew";

    // The older entry, second in the list, chosen with Ctrl+2: with no window
    // to go back to it is only copied.
    const auto clipboard = [&] {
        return test::runXTool(display.name(), QStringLiteral("xclip"),
                              {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    };
    ASSERT_TRUE(test::waitUntil([&] {
        if (clipboard() == older)
            return true;
        if (vaultShown())
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+2")});
        return test::waitUntil([&] { return clipboard() == older; }, perClickMs);
    }, actionDeadlineMs)) << "the clipboard holds: " << clipboard().toStdString() << "\n" << log.toStdString();
    EXPECT_TRUE(vaultShown()) << "the vault went away without a window to paste into";

    // "Clear All" asks first; Cancel (also the Escape key) keeps the entries.
    const auto questions = [&] {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^Clear All$")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    std::optional<test::XWindow> vault;
    ASSERT_TRUE(test::waitUntil([&] {
        return (vault = test::viewableWindow(display.name(), QStringLiteral("Clipboard Vault"), [](QSize) { return true; })).has_value();
    }, actionDeadlineMs));
    const QPoint clearAll = vault->frame.topLeft() + QPoint(vault->frame.width() - 50, vault->frame.height() - 20);
    ASSERT_TRUE(test::clickUntil(display.name(), [&] { return clearAll; }, [&] { return !questions().isEmpty(); }, perClickMs,
                                 actionDeadlineMs))
        << "\"Clear All\" asked nothing: " << log.toStdString();
    const QString questionShot = screenshotPath(QStringLiteral("clipboard-vault-clear-all.png"));
    EXPECT_TRUE(test::waitUntil([&] {
        const QStringList ids = questions();
        return !ids.isEmpty() && capture(QStringLiteral("0x%1").arg(ids.first().toULong(), 0, 16), questionShot);
    }, actionDeadlineMs)) << "the question never drew";
    const int entries = vaultEntries(home.path());
    EXPECT_EQ(entries, 2);
    ASSERT_TRUE(test::waitUntil([&] {
        if (questions().isEmpty())
            return true;
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        return test::waitUntil([&] { return questions().isEmpty(); }, perClickMs);
    }, actionDeadlineMs)) << "the question stayed";
    EXPECT_EQ(vaultEntries(home.path()), entries);

    // Escape puts the vault away: on every workspace and above the other
    // windows, it would cover the field.
    ASSERT_TRUE(test::waitUntil([&] {
        if (!vaultShown())
            return true;
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        return test::waitUntil([&] { return !vaultShown(); }, perClickMs);
    }, actionDeadlineMs)) << "Escape left the vault up";

    // Back on the first workspace nothing was typed into the field: a key
    // typed there now is all it holds.
    xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")});
    std::optional<test::XWindow> field;
    ASSERT_TRUE(test::waitUntil([&] {
        return (field = test::viewableWindow(display.name(), QStringLiteral("Paste Probe"), [](QSize) { return true; })).has_value();
    }, actionDeadlineMs));
    EXPECT_TRUE(test::waitUntil([&] {
        if (!probeText().isEmpty())
            return true;
        test::clickAt(display.name(), field->frame.center());
        xdotool({QStringLiteral("type"), QStringLiteral("z")});
        return test::waitUntil([&] { return !probeText().isEmpty(); }, perClickMs);
    }, actionDeadlineMs));
    EXPECT_EQ(probeText(), QStringLiteral("z")) << probeOutput.toStdString();
    EXPECT_TRUE(program.isRunning());
}

} // namespace
} // namespace quorvel


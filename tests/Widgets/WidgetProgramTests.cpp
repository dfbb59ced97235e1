// The real widget program on a private X server: its windows, how the
// session ends it, and a session without a window system to use.
#include "tests/support/TestSupport.h"
#include "tests/support/UnreachableDisplays.h"
#include "tests/support/XSession.h"

#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/WidgetReloadFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <tuple>

using namespace quorvel::test;

namespace {

const QString program = QStringLiteral(QUORVEL_WIDGETS_PROGRAM);

// Places one battery widget at (40, 40) for the program run in `home`.
void placeBatteryWidget(const QString& home)
{
    const QString config = home + QStringLiteral("/config/Quorvel");
    ASSERT_TRUE(QDir().mkpath(config));
    const QJsonObject battery{{QStringLiteral("instanceID"), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                              {QStringLiteral("kind"), QStringLiteral("BatteryWidget")},
                              {QStringLiteral("family"), QStringLiteral("systemSmall")},
                              {QStringLiteral("screen"), QString()},
                              {QStringLiteral("x"), 40},
                              {QStringLiteral("y"), 40},
                              {QStringLiteral("intent"), QJsonObject()}};
    QFile placements(config + QStringLiteral("/widgets.json"));
    ASSERT_TRUE(placements.open(QIODevice::WriteOnly));
    placements.write(QJsonDocument(QJsonArray{battery}).toJson());
}

// The battery widget's window once it is shown on `display`.
std::optional<XWindow> waitForBatteryWidget(const QString& display)
{
    std::optional<XWindow> window;
    waitUntil(
        [&] {
            window = viewableWindow(display, QStringLiteral("Battery & Health"),
                                    [](QSize size) { return size == QSize(170, 170); });
            return window.has_value();
        },
        60000);
    return window;
}

TEST(WidgetProgram, APlacedWidgetIsKeptBelowOtherWindowsAndWritesNoSharedFile)
{
    if (const auto missing = missingTool({QStringLiteral("Xvfb"), QStringLiteral("xwininfo"), QStringLiteral("xprop")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty());
    QTemporaryDir home;
    placeBatteryWidget(home.path());

    SessionProcess widgets;
    ASSERT_TRUE(widgets.start(program, {}, sessionEnvironment(home.path(), display.name(), QString())));
    const std::optional<XWindow> window = waitForBatteryWidget(display.name());
    ASSERT_TRUE(window.has_value()) << widgets.output().toStdString();
    EXPECT_EQ(window->frame.topLeft(), QPoint(40, 40));
    const QString states = runXTool(display.name(), QStringLiteral("xprop"),
                                    {QStringLiteral("-id"), window->id, QStringLiteral("_NET_WM_STATE")});
    EXPECT_TRUE(states.contains(QLatin1String("_NET_WM_STATE_BELOW"))) << states.toStdString();
    EXPECT_TRUE(states.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"))) << states.toStdString();
    // On every workspace: window managers that drop the sticky state keep this.
    const QString desktop = runXTool(display.name(), QStringLiteral("xprop"),
                                     {QStringLiteral("-id"), window->id, QStringLiteral("_NET_WM_DESKTOP")});
    EXPECT_TRUE(desktop.contains(QLatin1String("= 4294967295"))) << desktop.toStdString();

    // A widget placed: the program starts at login. The entry may be written
    // after the window is shown.
    const QString autostart = home.filePath(QStringLiteral("config/autostart/quorvel-widgets.desktop"));
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(autostart); }, 60000));
    // It samples for display only: no history file, no reload requests.
    const QDir container(home.filePath(QStringLiteral("data/group.com.quorvel.shared")));
    EXPECT_FALSE(container.exists(QStringLiteral("shared_history_snapshot.json")));
    EXPECT_TRUE(container.entryList({QStringLiteral("widget_reload_*")}, QDir::Files).isEmpty());

    // The user picks German in the application, which stores the choice and
    // asks for every widget to reload: the running widget takes its German name.
    quorvel::Settings application(home.filePath(QStringLiteral("config/quorvel/quorvel.conf")));
    application.setValue(QStringLiteral("quorvel.appLanguage"), QStringLiteral("de"));
    const quorvel::AppGroupContainer shared(container.path());
    quorvel::WidgetReloadFiles(std::make_shared<quorvel::AppGroupWriter>(shared)).reloadAllTimelines();
    EXPECT_TRUE(waitUntil(
        [&] {
            return viewableWindow(display.name(), QStringLiteral("Akku & Zustand"),
                                  [](QSize size) { return size == QSize(170, 170); })
                .has_value();
        },
        60000))
        << widgets.output().toStdString();
    widgets.stop();
}

// How the session ends the program: a termination signal, or the end of its X server.
constexpr int xServerEnds = 0;

class WidgetProgramEnd : public ::testing::TestWithParam<int> {};

// A logout, a service stop or the end of the X server ends the program as
// its own quit does.
TEST_P(WidgetProgramEnd, EndsInOrder)
{
    if (const auto missing = missingTool({QStringLiteral("Xvfb"), QStringLiteral("xwininfo")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed";
    std::optional<XvfbServer> server(std::in_place);
    ASSERT_TRUE(server->start(QStringLiteral("1280x800x24")));
    const QString display = QString::fromLatin1(server->display());
    QTemporaryDir home;
    placeBatteryWidget(home.path());

    QProcess widgets;
    widgets.setProcessEnvironment(sessionEnvironment(home.path(), display, QString()));
    widgets.setProcessChannelMode(QProcess::MergedChannels);
    widgets.start(program, {});
    ASSERT_TRUE(widgets.waitForStarted(60000));
    ASSERT_TRUE(waitForBatteryWidget(display).has_value()) << widgets.readAll().constData();

    if (GetParam() == xServerEnds)
        server.reset();
    else
        ::kill(static_cast<pid_t>(widgets.processId()), GetParam());
    ASSERT_TRUE(widgets.waitForFinished(60000)) << widgets.readAll().constData();
    EXPECT_EQ(widgets.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(widgets.exitCode(), 0) << widgets.readAll().constData();
}

INSTANTIATE_TEST_SUITE_P(SessionEnds, WidgetProgramEnd, ::testing::Values(SIGTERM, SIGINT, SIGHUP, xServerEnds));

// A session in which Qt could reach no window system ends the start with a
// clear message and status 2, instead of Qt's abort and its advice to reinstall.
TEST(WidgetProgram, NoWindowSystemToReachEndsTheStartWithStatus2)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment base = sessionEnvironment(home.path(), QString(), QString());
    for (const UnreachableDisplay& session : unreachableDisplays(base, base.value(QStringLiteral("XDG_RUNTIME_DIR")))) {
        SCOPED_TRACE(session.name);
        QProcess widgets;
        widgets.setProcessEnvironment(session.env);
        widgets.setProcessChannelMode(QProcess::MergedChannels);
        widgets.start(program, {});
        ASSERT_TRUE(widgets.waitForFinished(120000));
        const QString said = QString::fromLocal8Bit(widgets.readAll());
        EXPECT_EQ(widgets.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(widgets.exitCode(), 2) << said.toStdString();
        EXPECT_TRUE(said.contains(QLatin1String("cannot use the display"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QLatin1String("einstall"))) << "no advice to reinstall";
    }
}

// Without a home folder the placements and settings would go under /.config:
// the program says so and does not start.
TEST(WidgetProgram, RefusesToStartWithoutAHomeFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = sessionEnvironment(home.path(), QString(), QString());
    env.remove(QStringLiteral("HOME"));
    QProcess widgets;
    widgets.setProcessEnvironment(env);
    widgets.setProcessChannelMode(QProcess::MergedChannels);
    widgets.start(program, {});
    ASSERT_TRUE(widgets.waitForFinished(120000));
    const QString said = QString::fromLocal8Bit(widgets.readAll());
    EXPECT_NE(widgets.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("HOME is not set to a full path"))) << said.toStdString();
}

// Help and the version answer without a display or a home folder, in the
// manual page's words; an option the program does not know is named with
// the usage, and nothing starts.
TEST(WidgetProgram, AnswersHelpAndVersionWithoutADisplayAndRefusesUnknownOptions)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = sessionEnvironment(home.path(), QString(), QString());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("HOME"));
    const auto run = [&](const QStringList& arguments) {
        QProcess widgets;
        widgets.setProcessEnvironment(env);
        widgets.start(program, arguments);
        widgets.waitForFinished(120000);
        return std::tuple{widgets.exitCode(), QString::fromLocal8Bit(widgets.readAllStandardOutput()),
                          QString::fromLocal8Bit(widgets.readAllStandardError())};
    };
    for (const char* help : {"--help", "-h"}) {
        const auto [code, out, err] = run({QLatin1String(help)});
        EXPECT_EQ(code, 0) << help << err.toStdString();
        EXPECT_TRUE(out.startsWith(QLatin1String("Usage: quorvel-widgets"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String("--version"))) << out.toStdString();
    }
    const auto [versionCode, version, versionErrors] = run({QStringLiteral("--version")});
    EXPECT_EQ(versionCode, 0) << versionErrors.toStdString();
    EXPECT_EQ(version.trimmed(), QStringLiteral("quorvel-widgets " QUORVEL_VERSION_TEXT));
    for (const char* wrong : {"-v", "--bogus", "start"}) {
        const auto [code, out, err] = run({QLatin1String(wrong)});
        EXPECT_EQ(code, 64) << wrong << err.toStdString();
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("\"%1\"").arg(QLatin1String(wrong)))) << err.toStdString();
        EXPECT_TRUE(err.contains(QLatin1String("Usage: quorvel-widgets"))) << err.toStdString();
        EXPECT_FALSE(err.contains(QLatin1String("display"))) << err.toStdString();
    }
}

TEST(WidgetProgram, DoesNotLinkTheSyncManager)
{
    if (const auto missing = missingTool({QStringLiteral("nm")}))
        GTEST_SKIP() << "nm is not installed";
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-C"), program});
    ASSERT_TRUE(nm.waitForFinished(120000));
    const QString symbols = QString::fromLocal8Bit(nm.readAllStandardOutput());
    ASSERT_TRUE(symbols.contains(QLatin1String("quorvel::WidgetTimelineScheduler"))); // the symbols are there to look at
    EXPECT_FALSE(symbols.contains(QLatin1String("CrossDeviceSyncManager")));
}

} // namespace

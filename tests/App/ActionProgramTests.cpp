#include "Quorvel/Shell/ShortcutActions.h"
#include "tests/App/ProgramRun.h"
#include "tests/support/UnreachableDisplays.h"

#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"
#include "QuorvelKit/Telemetry/MemoryProvider.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace quorvel;

namespace {

// A machine made of files: what its kernel would show under /proc and /sys.
class FixtureMachine {
public:
    FixtureMachine()
    {
        write(QStringLiteral("proc/meminfo"),
              "MemTotal:       16000000 kB\nMemFree:         4000000 kB\nMemAvailable:    8000000 kB\n"
              "Buffers:          200000 kB\nCached:          3000000 kB\nActive(anon):    5000000 kB\n"
              "Inactive(anon):   500000 kB\nActive(file):    2000000 kB\nInactive(file):  1000000 kB\n"
              "SwapTotal:             0 kB\nSwapFree:              0 kB\n");
        write(QStringLiteral("proc/stat"), "cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 100 0 100 800 0 0 0 0 0 0\n");
        QDir().mkpath(root() + QStringLiteral("/sys/class/power_supply"));
        // One wired network card, and the loopback, which is no link.
        write(QStringLiteral("sys/class/net/enp3s0/ifindex"), "2\n");
        write(QStringLiteral("sys/class/net/enp3s0/statistics/rx_bytes"), "1000\n");
        write(QStringLiteral("sys/class/net/enp3s0/statistics/tx_bytes"), "500\n");
        QDir().mkpath(root() + QStringLiteral("/sys/class/net/enp3s0/device"));
        write(QStringLiteral("sys/class/net/lo/ifindex"), "1\n");
    }

    QString root() const { return m_dir.path(); }

    void write(const QString& relative, const QByteArray& contents) const
    {
        const QString path = root() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

private:
    QTemporaryDir m_dir;
};

using ActionRun = test::ProgramAnswer;

class ActionProgram : public ::testing::Test {
protected:
    QTemporaryDir home;

    ActionRun run(const FixtureMachine& machine, const QStringList& arguments)
    {
        QProcessEnvironment env = test::privateSessionEnvironment(home.path());
        // No display: the answers need none.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return run(machine, arguments, env);
    }

    ActionRun run(const FixtureMachine& machine, const QStringList& arguments, QProcessEnvironment env)
    {
        env.insert(QStringLiteral("QUORVEL_SYSTEM_ROOT"), machine.root());
        // A program that took a relative HOME would write below the folder it runs in.
        return test::runToEnd(QStringLiteral(QUORVEL_APP_PROGRAM), arguments, env, home.path());
    }
};

TEST_F(ActionProgram, BatteryStatusOfTheMachine)
{
    FixtureMachine machine;
    const struct {
        const char* battery;
        bool mainsOnline;
        const char* answer;
    } cases[] = {
        {"POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_STATUS=Full\nPOWER_SUPPLY_CAPACITY=100\n", true,
         "100% battery (On AC power)"},
        {"POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_STATUS=Discharging\nPOWER_SUPPLY_CAPACITY=38\n", false,
         "38% battery (Discharging)"},
        {nullptr, true, "No battery detected on this device."},
    };
    for (const auto& c : cases) {
        QDir(machine.root() + QStringLiteral("/sys/class/power_supply")).removeRecursively();
        machine.write(QStringLiteral("sys/class/power_supply/AC/uevent"),
                      QByteArray("POWER_SUPPLY_TYPE=Mains\nPOWER_SUPPLY_ONLINE=") + (c.mainsOnline ? "1\n" : "0\n"));
        if (c.battery)
            machine.write(QStringLiteral("sys/class/power_supply/BAT0/uevent"), c.battery);
        const ActionRun result = run(machine, {QStringLiteral("--action"), QStringLiteral("battery-status")});
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        EXPECT_EQ(result.output, QLatin1String(c.answer)) << result.errors.toStdString();
    }
}

TEST_F(ActionProgram, SystemStatusAndDataUsageOfTheMachine)
{
    FixtureMachine machine;
    const ActionRun status = run(machine, {QStringLiteral("--action=system-status")});
    EXPECT_EQ(status.exitCode, 0) << status.errors.toStdString();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^System status: CPU (\\d+)%, RAM (\\d+)%, Free Storage: \\S.*\\.$")).match(status.output);
    ASSERT_TRUE(match.hasMatch()) << status.output.toStdString();
    const double ram = ShortcutAnswers::memoryUsePercent(MemoryProvider(std::make_shared<ProcMemorySource>(machine.root())).read());
    EXPECT_EQ(match.captured(2), QString::asprintf("%.0f", ram));
    EXPECT_GT(ram, 0.0);
    // The counters do not move on this machine: nothing is busy.
    EXPECT_EQ(match.captured(1), QStringLiteral("0"));

    // A home that never recorded a day, on a machine with one wired link:
    // neither Wi-Fi nor mobile is named.
    const ActionRun usage = run(machine, {QStringLiteral("--action"), QStringLiteral("data-usage")});
    EXPECT_EQ(usage.exitCode, 0) << usage.errors.toStdString();
    EXPECT_EQ(usage.output, QStringLiteral("Today's network usage: 0 bytes total (0 bytes wired)."));
}

// Where Qt could reach no window system an action still answers: only the
// junk clean, which asks first, needs a window.
TEST_F(ActionProgram, AnswersWhereNoWindowSystemCanBeReached)
{
    FixtureMachine machine;
    const QProcessEnvironment base = test::privateSessionEnvironment(home.path());
    for (const test::UnreachableDisplay& session :
         test::unreachableDisplays(base, base.value(QStringLiteral("XDG_RUNTIME_DIR")))) {
        // Without a session bus, a DISPLAY makes the bus library try to start
        // one through the X server, which leaks inside that library under the
        // leak checker of this build: those sessions are left to the program's
        // own start-up tests.
        if (session.env.contains(QStringLiteral("DISPLAY")))
            continue;
        SCOPED_TRACE(session.name);
        const ActionRun result = run(machine, {QStringLiteral("--action"), QStringLiteral("battery-status")}, session.env);
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        EXPECT_EQ(result.output, QStringLiteral("No battery detected on this device.")) << result.errors.toStdString();
    }
}

// Without a home folder Qt would keep the settings under /.config: the
// program says why it does not start instead, as the cleaners refuse to work,
// whatever the XDG folders say.
TEST_F(ActionProgram, RefusesToStartWithoutAFullHomePath)
{
    FixtureMachine machine;
    const std::optional<QString> homes[] = {std::nullopt, QString(), QStringLiteral("relative/home")};
    for (const QStringList& arguments : {QStringList{QStringLiteral("--action"), QStringLiteral("system-status")}, QStringList{}}) {
        for (const std::optional<QString>& given : homes) {
            SCOPED_TRACE((arguments.join(u' ') + QStringLiteral(" HOME=") + given.value_or(QStringLiteral("(unset)"))).toStdString());
            // The XDG folders stay in the test's home, and the tray run finds
            // no display: a program that failed to refuse writes nothing
            // outside the test's folders.
            QProcessEnvironment env = test::privateSessionEnvironment(home.path());
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.remove(QStringLiteral("HOME"));
            if (given)
                env.insert(QStringLiteral("HOME"), *given);
            const ActionRun result = run(machine, arguments, env);
            EXPECT_NE(result.exitCode, 0) << result.output.toStdString();
            EXPECT_TRUE(result.output.isEmpty()) << result.output.toStdString();
            EXPECT_TRUE(result.errors.contains(QLatin1String("HOME is not set to a full path"))) << result.errors.toStdString();
        }
    }
}

TEST_F(ActionProgram, UnknownActionListsTheNames)
{
    FixtureMachine machine;
    const ActionRun result = run(machine, {QStringLiteral("--action"), QStringLiteral("format-disk")});
    EXPECT_EQ(result.exitCode, 64);
    EXPECT_TRUE(result.output.isEmpty());
    for (const ShortcutActionInfo& info : shortcutActions())
        EXPECT_TRUE(result.errors.contains(QLatin1String(info.name))) << result.errors.toStdString();
}

// `--pairing-code` and `--join-account` over three computers' homes and one
// sync folder: a code whose command is stopped is taken back; the second
// computer joins with the first's one-time code from standard input while the
// first waits for it, after a typo and an empty input were refused and kept
// its key; the code replayed on a third computer is refused.
TEST_F(ActionProgram, ASecondComputerJoinsOnceWithTheFirstsCode)
{
    QTemporaryDir secondHome;
    QTemporaryDir thirdHome;
    QTemporaryDir shared;
    const QString sync = shared.path() + QStringLiteral("/sync");
    const auto environmentOf = [&](const QString& homePath) {
        QProcessEnvironment env = test::privateSessionEnvironment(homePath);
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QUORVEL_CLOUD_DIR"), sync);
        return env;
    };
    const auto account = [&](const QString& homePath, const QStringList& arguments, const QByteArray& input = {}) {
        return test::runToEnd(QStringLiteral(QUORVEL_APP_PROGRAM), arguments, environmentOf(homePath), homePath, input);
    };
    // Without a keyring, the key is kept in a file of the home.
    const auto keyOf = [](const QString& homePath) {
        QFile file(homePath + QStringLiteral("/config/quorvel/cloud-account.key"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto offers = [&] {
        return QDir(sync + QStringLiteral("/pairing")).entryList({QStringLiteral("*.qoffer")}, QDir::Files);
    };
    const QRegularExpression codeForm(QStringLiteral("^[A-Z2-7]{5}-[A-Z2-7]{5}-[A-Z2-7]{5}$"));

    // The second computer's own code, stopped: taken back with its command.
    {
        test::ShownPairingCode seconds(QStringLiteral(QUORVEL_APP_PROGRAM), environmentOf(secondHome.path()), secondHome.path());
        ASSERT_TRUE(codeForm.match(seconds.code()).hasMatch());
        ASSERT_EQ(offers().size(), 1);
        seconds.stop();
        const ActionRun stopped = seconds.waitForEnd();
        EXPECT_EQ(stopped.exitCode, 1);
        EXPECT_TRUE(stopped.errors.contains(QStringLiteral("The pairing code was taken back and works no more.")))
            << stopped.errors.toStdString();
        EXPECT_TRUE(offers().isEmpty());
    }
    const QByteArray secondsKey = keyOf(secondHome.path());
    ASSERT_FALSE(secondsKey.isEmpty());

    test::ShownPairingCode first(QStringLiteral(QUORVEL_APP_PROGRAM), environmentOf(home.path()), home.path());
    const QString code = first.code();
    ASSERT_TRUE(codeForm.match(code).hasMatch()) << code.toStdString();
    const QByteArray firstsKey = keyOf(home.path());
    ASSERT_FALSE(firstsKey.isEmpty());
    ASSERT_NE(firstsKey, secondsKey);

    // A letter left out (always told; a slip in one is told by the check
    // letters, 1023 times in 1024).
    const QString typo = code.left(code.size() - 1);
    const struct {
        QStringList arguments;
        QByteArray input;
        const char* says;
    } refused[] = {
        {{QStringLiteral("--join-account"), typo}, {}, "The pairing code is not valid. Check it and try again."},
        {{QStringLiteral("--join-account"), QStringLiteral("-")}, "\n", "No pairing code was given on standard input."},
    };
    for (const auto& c : refused) {
        const ActionRun result = account(secondHome.path(), c.arguments, c.input);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.errors.contains(QLatin1String(c.says))) << result.errors.toStdString();
        // The code given is never repeated back.
        EXPECT_FALSE(result.errors.contains(typo.left(11)) || result.output.contains(typo.left(11)));
        EXPECT_EQ(keyOf(secondHome.path()), secondsKey);
    }

    // From standard input, so the code stays out of the shell's history; the
    // first sees it joined and ends.
    const ActionRun joined =
        account(secondHome.path(), {QStringLiteral("--join-account"), QStringLiteral("-")}, code.toLower().toLatin1() + "\n");
    EXPECT_EQ(joined.exitCode, 0) << joined.errors.toStdString();
    EXPECT_TRUE(joined.output.startsWith(QStringLiteral("This computer joined the account."))) << joined.output.toStdString();
    EXPECT_FALSE(joined.output.contains(code.left(11)));
    EXPECT_EQ(keyOf(secondHome.path()), firstsKey);
    const ActionRun shown = first.waitForEnd();
    EXPECT_EQ(shown.exitCode, 0) << shown.errors.toStdString();
    EXPECT_EQ(shown.output, QStringLiteral("A computer joined the account through the code. The code works no more."));

    // The same code on a third computer: refused, and it joins nothing.
    const ActionRun replayed = account(thirdHome.path(), {QStringLiteral("--join-account=") + code});
    EXPECT_EQ(replayed.exitCode, 1);
    EXPECT_TRUE(replayed.errors.contains(QStringLiteral("This pairing code has already been used"))) << replayed.errors.toStdString();
    EXPECT_TRUE(keyOf(thirdHome.path()).isEmpty());
}

} // namespace

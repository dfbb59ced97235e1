/*
 * Checks what the volume, media, sleep and brightness commands answer and what reaches the
 * services behind them. MediaRig connects one controller to its four backends. A test first
 * arranges devices, players or backlight files, then issues a command and compares both the answer
 * and the calls recorded on the other side. Media and sleep commands return futures, which the
 * tests wait for. Tests that need the private bus skip themselves when it is not up.
 */
#include "QuorvelKit/Control/MediaAndPowerController.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxPowerCommands.h"
#include "QuorvelKit/Platform/Linux/Desktop/MprisMediaPlayers.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsBacklight.h"

#include "tests/Control/FakeMprisPlayer.h"
#include "tests/support/FakeAudioBackend.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ThreadedLogind.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>

namespace quorvel {
namespace {

using test::FakeAudioBackend;

const QString login1 = QStringLiteral("org.freedesktop.login1");

// The media players on logind's private bus, each under its name on a
// connection of its own, answering from logind's thread.
struct PlayersOnBus {
    explicit PlayersOnBus(test::ThreadedLogind& logind) : m_logind(logind) {}
    // The players live in logind's thread and must be deleted there. The blocking call makes sure
    // a player is gone before its connection is closed. It needs that thread's event loop still
    // running, so this object has to be destroyed before the ThreadedLogind it refers to, and it
    // must not be destroyed from that thread, which would deadlock.
    ~PlayersOnBus()
    {
        for (qsizetype i = 0; i < players.size(); ++i) {
            test::FakeMprisPlayer* player = players.at(i);
            QMetaObject::invokeMethod(player, [player] { delete player; }, Qt::BlockingQueuedConnection);
            // Qt keeps named connections in a global table, so they must be closed by name;
            // letting the local handle go out of scope does not do it.
            QDBusConnection::disconnectFromBus(m_connections.at(i));
        }
    }
    // Null when there is no bus.
    test::FakeMprisPlayer* add(const QString& service, const std::function<void(test::FakeMprisPlayer&)>& set)
    {
        if (!m_logind.isUp())
            return nullptr;
        // connectToBus() hands back the existing connection when a name is already in use. A
        // counter shared by the whole process gives each player a connection of its own, across
        // tests too.
        static std::atomic<int> serial{0};
        const QString connectionName = QStringLiteral("mpris-player-%1").arg(++serial);
        QDBusConnection connection = QDBusConnection::connectToBus(m_logind.bus.address(), connectionName);
        auto* player = new test::FakeMprisPlayer;
        set(*player);
        // An object can only be pushed to another thread from the one it lives in. The properties
        // are filled in before the move, so the other thread does not see a half-configured
        // player.
        player->moveToThread(&m_logind.thread);
        // The object is registered before the service name is taken. A client that finds the name
        // on the bus can then reach the player at once.
        connection.registerObject(QStringLiteral("/org/mpris/MediaPlayer2"), player, QDBusConnection::ExportAdaptors);
        connection.registerService(service);
        // The two lists run in parallel: the destructor finds a player's connection by the
        // player's index, so they must grow together.
        players.append(player);
        m_connections.append(connectionName);
        return player;
    }

    QList<test::FakeMprisPlayer*> players;

private:
    test::ThreadedLogind& m_logind;
    QStringList m_connections;
};

// Media, power and backlight over the real Linux backends: media players
// and logind on a private bus (logind's name is taken only once
// startLogind() is called) and a sysfs tree; the sound server is a fake.
struct MediaRig {
    FakeAudioBackend audio;
    QTemporaryDir sys;
    test::ThreadedLogind logind;
    // Declared after logind, so it is destroyed before it. Its destructor depends on logind's
    // thread.
    PlayersOnBus mpris{logind};
    LinuxDBusClient system{logind.client};
    MprisMediaPlayers players{system};
    LinuxPowerCommands power{system, QByteArray()};
    SysfsBacklight backlight{sys.path(), system};
    // Holds plain pointers to the four backends, so it comes last: built after them and destroyed
    // before them.
    MediaAndPowerController controller{{&audio, &players, &power, &backlight}};

    MediaRig()
    {
        // Tests start from one output at 0.4 that is not muted, and it is the default device the
        // volume commands act on.
        audio.setDevices(AudioDirection::output, {test::audioDevice(1, QStringLiteral("spk"), QStringLiteral("Speakers"), 0.4)});
        audio.setDefault(AudioDirection::output, QStringLiteral("spk"));
        logind.services.unregisterService(login1);
    }
    void startLogind() { logind.services.registerService(login1); }
    test::FakeMprisPlayer* addPlayer(const QString& service, const QString& status, const QString& identity,
                                     bool answers = true, bool canGoNext = true)
    {
        // Capturing by reference is enough here, because add() calls the function before it
        // returns.
        return mpris.add(service, [&](test::FakeMprisPlayer& player) {
            player.playbackStatus = status;
            player.identity = identity;
            player.answers = answers;
            player.canGoNext = canGoNext;
        });
    }
    // Writes the three files a backlight has in sysfs, each value followed by a newline as the
    // kernel does. The level is brightness divided by max, so 5 of 10 reads as 0.5.
    void addBacklight(const QString& name, const QString& type, int brightness, int max)
    {
        const QString dir = sys.path() + QStringLiteral("/class/backlight/") + name;
        QDir().mkpath(dir);
        test::writeFile(dir + QStringLiteral("/type"), type.toUtf8() + "\n");
        test::writeFile(dir + QStringLiteral("/brightness"), QByteArray::number(brightness) + "\n");
        test::writeFile(dir + QStringLiteral("/max_brightness"), QByteArray::number(max) + "\n");
    }
};

TEST(MediaAndPowerCommands, PureClamps)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(MediaAndPowerController::clampedVolume(2), 1.0);
    // A value that is not a number cannot be clamped, so it is replaced by the middle of the
    // range.
    EXPECT_EQ(MediaAndPowerController::clampedVolume(test::nan), 0.5);
    EXPECT_EQ(MediaAndPowerController::clampedVolume(-0.2), 0.0);
    // The sum is clamped, not the step: 0.05 - 0.08 is -0.03, which becomes 0.
    EXPECT_EQ(MediaAndPowerController::steppedVolume(0.05, -0.08), 0.0);
    // Infinity minus infinity has no numeric result and ends at the same middle value.
    EXPECT_EQ(MediaAndPowerController::steppedVolume(inf, -inf), 0.5);
    // Brightness never goes down to zero, since that could leave the panel dark; the lowest level
    // is 0.05.
    EXPECT_EQ(MediaAndPowerController::clampedBrightness(0), 0.05);
    // Infinity is replaced by the fallback 0.75 and not clamped to 1.0, unlike the finite 1.5
    // below.
    EXPECT_EQ(MediaAndPowerController::clampedBrightness(inf), 0.75);
    EXPECT_EQ(MediaAndPowerController::clampedBrightness(1.5), 1.0);
    EXPECT_EQ(MediaAndPowerController::clampedBrightness(0.4), 0.4);
}

TEST(MediaAndPowerCommands, VolumeAndMuteOfTheDefaultOutput)
{
    MediaRig rig;
    EXPECT_EQ(rig.controller.readOutputAudioState(), (OutputAudioState{0.4, false}));
    EXPECT_EQ(rig.controller.setOutputVolume(2).volume, 1.0);
    EXPECT_EQ(rig.controller.setOutputVolume(test::nan).volume, 0.5);

    // A whisper on a muted output stays muted; anything audible unmutes it.
    rig.audio.changeLevel(AudioDirection::output, QStringLiteral("spk"), std::nullopt, true);
    // The limit for unmuting lies between these two values: 0.005 is written but leaves the mute
    // on, 0.02 switches it off.
    EXPECT_EQ(rig.controller.setOutputVolume(0.005), (OutputAudioState{0.005, true}));
    EXPECT_EQ(rig.controller.setOutputVolume(0.02), (OutputAudioState{0.02, false}));

    rig.audio.changeLevel(AudioDirection::output, QStringLiteral("spk"), 0.05, std::nullopt);
    // The default step is 0.08, so stepping down from 0.05 stops at 0 and does not go negative.
    EXPECT_EQ(rig.controller.stepOutputVolume(-MediaAndPowerController::defaultVolumeStep).volume, 0.0);
    EXPECT_EQ(rig.controller.toggleOutputMute().isMuted, true);
    EXPECT_EQ(rig.controller.toggleOutputMute().isMuted, false);
}

TEST(MediaAndPowerCommands, UnreadableLevelsStepFromTheMiddleAndMuteOnToggle)
{
    MediaRig rig;
    AudioDevice blind = test::audioDevice(1, QStringLiteral("spk"), QStringLiteral("Speakers"));
    // The device exists but reports neither level nor mute state, which differs from having no
    // device at all.
    blind.volume.reset();
    blind.muted.reset();
    rig.audio.setDevices(AudioDirection::output, {blind});
    EXPECT_EQ(rig.controller.readOutputAudioState(), OutputAudioState{});
    // With no level to start from, the step is added to 0.5, giving 0.58. The tolerance allows for
    // binary rounding of the sum.
    EXPECT_NEAR(*rig.controller.stepOutputVolume(MediaAndPowerController::defaultVolumeStep).volume, 0.58, 1e-12);
    // An unknown mute state counts as not muted, so the first toggle mutes.
    EXPECT_EQ(rig.controller.toggleOutputMute().isMuted, true);
}

TEST(MediaAndPowerCommands, WithoutASoundServerNothingIsReadOrWritten)
{
    MediaRig rig;
    rig.audio.available = false;
    EXPECT_EQ(rig.controller.setOutputVolume(0.3), OutputAudioState{});
    EXPECT_EQ(rig.controller.toggleOutputMute(), OutputAudioState{});
    // The log stays empty, so the commands did not even attempt a write.
    EXPECT_TRUE(rig.audio.log.isEmpty());
}

// Blocks the test thread without running its event loop. The fake players can still answer because
// they live in another thread.
MediaCommandResult waitFor(QFuture<MediaCommandResult> future)
{
    future.waitForFinished();
    return future.result();
}

TEST(MediaAndPowerCommands, MediaGoesToThePlayingPlayerAndSucceedsOnlyWhenOneAnswers)
{
    MediaRig rig;
    if (!rig.logind.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // With nobody to ask, the future still finishes and carries a sentence for the user.
    EXPECT_EQ(waitFor(rig.controller.triggerMedia(MediaCommand::playPause)),
              (MediaCommandResult{false, QStringLiteral("No media player is running on your computer.")}));

    // Alpha comes first by name but is paused, so sorting by name alone would pick the wrong
    // player.
    test::FakeMprisPlayer* alpha =
        rig.addPlayer(QStringLiteral("org.mpris.MediaPlayer2.alpha"), QStringLiteral("Paused"), QStringLiteral("Alpha"));
    test::FakeMprisPlayer* beta = rig.addPlayer(QStringLiteral("org.mpris.MediaPlayer2.beta"), QStringLiteral("Playing"),
                                                QStringLiteral("Beta Player"));
    test::FakeMprisPlayer* gamma = rig.addPlayer(QStringLiteral("org.mpris.MediaPlayer2.gamma"), QStringLiteral("Playing"),
                                                 QStringLiteral("Gamma"), true, false);
    EXPECT_EQ(waitFor(rig.controller.triggerMedia(MediaCommand::nextTrack)),
              (MediaCommandResult{true, QStringLiteral("Beta Player: Next Track")}));
    // The future finishes only after Beta has answered, so its call is already recorded by now.
    EXPECT_EQ(beta->calls, QStringList{QStringLiteral("Next")});
    EXPECT_TRUE(gamma->calls.isEmpty()) << "it said it cannot go to the next track";
    EXPECT_TRUE(alpha->calls.isEmpty()) << "a playing player comes first";
}

TEST(MediaAndPowerCommands, APlayerThatDoesNotAnswerIsNoSuccess)
{
    MediaRig rig;
    if (!rig.logind.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // This player is on the bus and says it is playing, but gives no answer. Being found is not
    // enough for success.
    rig.addPlayer(QStringLiteral("org.mpris.MediaPlayer2.mute"), QStringLiteral("Playing"), QStringLiteral("Mute"), false);
    EXPECT_EQ(waitFor(rig.controller.triggerMedia(MediaCommand::previousTrack)),
              (MediaCommandResult{false, QStringLiteral("No media player answered on your computer.")}));
    // A second player that answers takes the command after the first failed.
    rig.addPlayer(QStringLiteral("org.mpris.MediaPlayer2.zeta"), QStringLiteral("Stopped"), QStringLiteral("Zeta"));
    // Zeta is stopped and so ranks behind the playing one, yet it is still tried once that one has
    // failed. The result names the player that actually answered.
    EXPECT_EQ(waitFor(rig.controller.triggerMedia(MediaCommand::previousTrack)),
              (MediaCommandResult{true, QStringLiteral("Zeta: Previous Track")}));
}

TEST(MediaAndPowerCommands, SystemSleepAsksLogindAndDisplaySleepNeedsAnXDisplay)
{
    MediaRig rig;
    if (!rig.logind.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    QFuture<bool> refused = rig.controller.sleepSystemNow();
    refused.waitForFinished();
    EXPECT_FALSE(refused.result()); // no logind on the bus
    rig.startLogind();
    QFuture<bool> taken = rig.controller.sleepSystemNow();
    taken.waitForFinished();
    EXPECT_TRUE(taken.result());
    // One entry only: the first request, made while logind's name was free, did not reach the
    // manager.
    EXPECT_EQ(rig.logind.manager->suspendCalls, QList<bool>{false}); // not interactive: polkit decides without asking
    // The request now arrives but is refused. The future must report that as false and not take
    // delivery for success.
    rig.logind.manager->refuseSuspend = true; // polkit said no
    QFuture<bool> denied = rig.controller.sleepSystemNow();
    denied.waitForFinished();
    EXPECT_FALSE(denied.result());
    QFuture<bool> display = rig.controller.sleepDisplayNow();
    display.waitForFinished();
    EXPECT_FALSE(display.result());
}

TEST(MediaAndPowerCommands, BuiltInBrightnessFromSysfsWrittenThroughLogind)
{
    MediaRig rig;
    if (!rig.logind.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // The backlight folder does not exist yet. That is an ordinary case, answered with no value by
    // all three calls.
    EXPECT_EQ(rig.controller.builtInDisplayID(), std::nullopt);
    EXPECT_EQ(rig.controller.readBuiltInBrightness(), std::nullopt);
    EXPECT_EQ(rig.controller.setBuiltInBrightness(0.5), std::nullopt);

    rig.addBacklight(QStringLiteral("acpi_video0"), QStringLiteral("firmware"), 5, 10);
    // This one also stands at half (960 of 1920), so the reading of 0.5 alone would not show which
    // device was chosen; the ID check does.
    rig.addBacklight(QStringLiteral("intel_backlight"), QStringLiteral("raw"), 960, 1920);
    // Also of type firmware, so the name decides: "acpi_video0" sorts before "amdgpu_bl0".
    rig.addBacklight(QStringLiteral("amdgpu_bl0"), QStringLiteral("firmware"), 1, 4);
    EXPECT_EQ(rig.controller.builtInDisplayID(), QStringLiteral("acpi_video0")); // firmware first, then by name
    EXPECT_EQ(rig.controller.readBuiltInBrightness(), 0.5);

    // Without logind the level is not set.
    EXPECT_EQ(rig.controller.setBuiltInBrightness(0.8), std::nullopt);
    // Plays the part of the real logind, which writes the level to sysfs. Without it the file
    // would keep its old value, and the controller would read back 5 of 10.
    rig.logind.session->onBrightness = [&](const QString&, const QString&, uint brightness) {
        test::writeFile(rig.sys.path() + QStringLiteral("/class/backlight/acpi_video0/brightness"),
                        QByteArray::number(brightness));
    };
    rig.startLogind();
    // Zero is raised to the lowest visible level, and what the panel reads back is answered.
    EXPECT_EQ(rig.controller.setBuiltInBrightness(0), 0.1);
    // Zero is first raised to 0.05, which on a scale of 10 steps becomes step 1 and reads back as
    // 0.1. The single entry also shows that the attempt without logind sent nothing.
    EXPECT_EQ(rig.logind.session->brightnessCalls, QStringList{"backlight|acpi_video0|1"});
    // 0.84 of 10 steps is 8.4, written as 8. The answer is therefore the 0.8 the panel has, not
    // the 0.84 asked for.
    EXPECT_EQ(rig.controller.setBuiltInBrightness(0.84), 0.8);
}

} // namespace
} // namespace quorvel

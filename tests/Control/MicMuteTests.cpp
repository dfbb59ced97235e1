/*
 * Checks that MicMuteController treats all inputs as one switch while keeping a separate saved
 * level for each device. The tests change a fake sound server or call setMuted(), whose second
 * argument forces a pass even when the state would not change. They then compare the devices, the
 * combined state and the number of announcements. The levels saved by a mute pass are what the
 * following unmute writes back, so the order of the calls matters throughout.
 */
#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"

#include "tests/support/FakeAudioBackend.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakeAudioBackend;
using test::audioDevice;

constexpr auto in = AudioDirection::input;

// Counts state announcements next to a fake sound server. The observer keeps a pointer to this
// object, so a rig must stay where it was constructed. The inputs are set before a controller
// exists, so it finds them on its first look.
struct MicRig {
    FakeAudioBackend audio;
    NotificationCenter notifications;
    int announced = 0;
    QObject context;

    MicRig(const QList<AudioDevice>& inputs)
    {
        audio.setDevices(in, inputs);
        notifications.observe(MicMuteController::stateChangedNotification, &context,
                              [this](const QVariantMap&) { ++announced; });
    }
};

TEST(MicMute, MutingSilencesEveryInputAndUnmutingRestoresEachOwnLevel)
{
    MicRig rig({audioDevice(1, QStringLiteral("mic"), QStringLiteral("Built-in Microphone"), 0.35),
                audioDevice(2, QStringLiteral("usb"), QStringLiteral("USB Microphone"), 0.9, true)});
    MicMuteController mic(rig.audio, rig.notifications);
    EXPECT_FALSE(mic.isMuted()); // one input is live

    mic.setMuted(true, false);
    EXPECT_TRUE(mic.isMuted());
    EXPECT_TRUE(mic.unmutableDeviceNames().isEmpty());
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("mic")).muted, true);
    // Muting sets the mute flag and also takes the level to zero, which is why the old level has
    // to be saved.
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("mic")).volume, 0.0);
    // One announcement covers the whole pass, however many devices it touched.
    EXPECT_EQ(rig.announced, 1);

    mic.setMuted(false, false);
    EXPECT_FALSE(mic.isMuted());
    // Each device gets its own level back, and the one muted before stays muted.
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("mic")).volume, 0.35);
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("mic")).muted, false);
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("usb")).volume, 0.9);
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("usb")).muted, true);
    EXPECT_EQ(rig.announced, 2);
}

TEST(MicMute, ARepeatActsOnlyWhenForced)
{
    MicRig rig({audioDevice(1, QStringLiteral("mic"), QStringLiteral("Mic"))});
    MicMuteController mic(rig.audio, rig.notifications);
    mic.setMuted(true, false);
    // Clears the writes of the first pass, so anything logged from here on comes from the repeat.
    rig.audio.log.clear();
    mic.setMuted(true, false);
    EXPECT_TRUE(rig.audio.log.isEmpty());
    EXPECT_EQ(rig.announced, 1);
    // Forcing writes to the devices again and announces again, although the state was already
    // muted.
    mic.setMuted(true, true);
    EXPECT_FALSE(rig.audio.log.isEmpty());
    EXPECT_EQ(rig.announced, 2);
    // The forced pass does not overwrite the level saved before the first one.
    mic.setMuted(false, false);
    // The fake device starts at 0.5. Had the forced pass saved levels again, it would have saved
    // the 0 left by the first pass, and the microphone would stay silent.
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("mic")).volume, 0.5);
}

TEST(MicMute, WithoutInputsMutingStillTakesAndAnnounces)
{
    MicRig rig({});
    MicMuteController mic(rig.audio, rig.notifications);
    mic.setMuted(true, false);
    // There is no device to read the state from, so the requested state itself has to count.
    EXPECT_TRUE(mic.isMuted());
    EXPECT_TRUE(mic.unmutableDeviceNames().isEmpty());
    EXPECT_EQ(rig.announced, 1);
}

TEST(MicMute, AnInputThatStaysAudibleIsListedAndKeepsTheStateUnmuted)
{
    // The boundary for "audible": a level stuck at 0.0001 still counts as silent, 0.0002 does not.
    const struct {
        double stuckVolume;
        bool listed;
    } rows[] = {{0.0002, true}, {0.0001, false}};
    for (const auto& row : rows) {
        AudioDevice stubborn = audioDevice(2, QStringLiteral("odd"), QString(), row.stuckVolume);
        // Closes both ways of silencing the device: its level cannot be set, and below the fake is
        // told to ignore its mute flag. The empty description is what leads to the name "Unknown
        // device".
        stubborn.volumeSettable = false;
        MicRig rig({audioDevice(1, QStringLiteral("mic"), QStringLiteral("Mic")), stubborn});
        rig.audio.ignoreMute.insert(QStringLiteral("odd"));
        MicMuteController mic(rig.audio, rig.notifications);
        mic.setMuted(true, false);
        EXPECT_EQ(mic.unmutableDeviceNames(),
                  row.listed ? QStringList{QStringLiteral("Unknown device")} : QStringList{});
        // One audible input is enough to keep the whole state unmuted, although the other
        // microphone was silenced.
        EXPECT_EQ(mic.isMuted(), !row.listed);
        EXPECT_EQ(rig.announced, 1);
        if (!row.listed)
            continue;
        // The list outlives an unmute until the next mute pass.
        mic.setMuted(true, true);
        // Forced, because the state already reads as unmuted and a plain call would do nothing,
        // leaving the first microphone silent.
        mic.setMuted(false, true);
        EXPECT_EQ(mic.unmutableDeviceNames(), QStringList{QStringLiteral("Unknown device")});
        EXPECT_EQ(rig.audio.device(in, QStringLiteral("mic")).volume, 0.5);
    }
}

TEST(MicMute, AMicrophonePluggedInWhileMutedIsSilencedQuietly)
{
    MicRig rig({audioDevice(1, QStringLiteral("mic"), QStringLiteral("Mic"))});
    MicMuteController mic(rig.audio, rig.notifications);
    rig.audio.plug(in, audioDevice(2, QStringLiteral("usb"), QStringLiteral("USB"), 0.7));
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("usb")).muted, false); // unmuted: left alone

    mic.setMuted(true, false);
    rig.audio.plug(in, audioDevice(3, QStringLiteral("headset"), QStringLiteral("Headset"), 0.6));
    // The controller reacts to the plugged-in device itself; no second setMuted() is needed.
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("headset")).muted, true);
    EXPECT_TRUE(mic.isMuted());
    // The combined state did not change, so no further announcement is made.
    EXPECT_EQ(rig.announced, 1);
    mic.setMuted(false, false);
    // The level of the late device was saved when it was silenced, so it gets 0.6 back like the
    // ones present from the start.
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("headset")).volume, 0.6);
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("headset")).muted, false);
}

TEST(MicMute, TheStateFollowsAnInputUnmutedElsewhere)
{
    MicRig rig({audioDevice(1, QStringLiteral("mic"), QStringLiteral("Mic"), 0.4),
                audioDevice(2, QStringLiteral("usb"), QStringLiteral("USB"), 0.8)});
    MicMuteController mic(rig.audio, rig.notifications);
    mic.setMuted(true, false);
    // Another program switches this input back on. The combined state changes without setMuted(),
    // so the change is announced as well.
    rig.audio.changeLevel(in, QStringLiteral("usb"), 0.8, false);
    EXPECT_FALSE(mic.isMuted());
    EXPECT_EQ(rig.announced, 2);
    // Plugging in now does not silence anything: the user took over.
    rig.audio.plug(in, audioDevice(3, QStringLiteral("cam"), QStringLiteral("Camera")));
    EXPECT_EQ(rig.audio.device(in, QStringLiteral("cam")).muted, false);
    // Everything silenced elsewhere reads as muted too.
    for (const char* name : {"mic", "usb", "cam"})
        rig.audio.changeLevel(in, QString::fromLatin1(name), std::nullopt, true);
    // Only the mute flags were set here and the levels left as they were, so a flag alone makes an
    // input count as silent.
    EXPECT_TRUE(mic.isMuted());
}

TEST(MicMute, WithoutASoundServerNothingReadsAsMuted)
{
    MicRig rig({audioDevice(1, QStringLiteral("mic"), QStringLiteral("Mic"))});
    // Set before the controller is built, so it does not see a working server at any point.
    rig.audio.available = false;
    MicMuteController mic(rig.audio, rig.notifications);
    mic.setMuted(true, false);
    // Unlike a server with no inputs, a missing server gives no ground to claim silence, so the
    // request does not take. Observers are still told once.
    EXPECT_FALSE(mic.isMuted());
    EXPECT_EQ(rig.announced, 1);
}

} // namespace
} // namespace quorvel

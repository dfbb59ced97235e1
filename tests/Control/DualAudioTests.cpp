/*
 * Runs the device list functions and the sharing engine against a fake audio backend. The first
 * tests hand the backend directly to DualAudioDevices; the rest give a DualRig's backend and
 * settings to a DualAudioShareEngine and read the effects back from the fake's devices, default
 * output, modules and log. The rig has to be in its starting state before the engine is built,
 * because construction already picks a pair, reads its levels and clears up after an earlier run.
 */
#include "QuorvelKit/Control/DualAudioShareEngine.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/Settings.h"

#include "tests/support/FakeAudioBackend.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakeAudioBackend;
using test::audioDevice;

constexpr auto out = AudioDirection::output;

TEST(DualAudioDevices, IconsAndEarphoneNames)
{
    // Some rows differ in only one clue: "Party Box" gets headphones through the bluetooth flag,
    // "Sony Headset" through its name and "Analog Output" through its form factor. The airPods
    // column is both the expected result of looksLikeAirPods and an input to iconName, so the two
    // functions are checked independently.
    const struct {
        const char* name;
        bool bluetooth;
        const char* formFactor;
        bool airPods;
        const char* icon;
    } rows[] = {
        {"Display Speakers", false, "", false, "speaker.wave.3.fill"},
        {"Living Room TV", false, "", false, "display"},
        {"Line Out", false, "", false, "speaker.wave.2.fill"},
        {"Party Box", true, "", false, "headphones"},
        {"Sony Headset", false, "", false, "headphones"},
        {"Analog Output", false, "headphone", false, "headphones"},
        {"AirPods Max", true, "", true, "airpodsmax"},
        {"Ann's AirPods Pro", true, "", true, "airpodspro"},
        {"Powerbeats", true, "", true, "airpods"},
    };
    for (const auto& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        EXPECT_EQ(DualAudioDevices::looksLikeAirPods(name), row.airPods) << row.name;
        EXPECT_EQ(DualAudioDevices::iconName(name, row.bluetooth, row.airPods, QString::fromUtf8(row.formFactor)),
                  QString::fromUtf8(row.icon))
            << row.name;
    }
}

TEST(DualAudioDevices, RowsOfTheServersOutputs)
{
    FakeAudioBackend audio;
    // An empty description and a volume above 1.0: the row has to be named after its index, "Audio
    // Device 73", and its 1.3 cut to 1.0.
    AudioDevice nameless = audioDevice(73, QStringLiteral("alsa_output.x"), QString(), 1.3);
    AudioDevice noUid = audioDevice(74, QString(), QStringLiteral("Ghost"));
    // The flag is not set here, so only the description gives this one away. The next device is
    // the reverse, with an ordinary description and the flag set; both must be dropped.
    AudioDevice leftover = audioDevice(75, QStringLiteral("other"), QStringLiteral("Quorvel Dual Audio (A + B)"));
    AudioDevice ours = audioDevice(76, QStringLiteral("quorvel_dual_1"), QStringLiteral("Shared"));
    ours.isCombinedOutputOfOurs = true;
    AudioDevice buds = audioDevice(77, QStringLiteral("bluez_output.1"), QStringLiteral("Buds"), 0.3, true,
                                   QStringLiteral("bluetooth"));
    audio.setDevices(out, {nameless, noUid, leftover, ours, buds});
    audio.setDefault(out, QStringLiteral("bluez_output.1"));

    const DualAudioDeviceList list = DualAudioDevices::listOutputDevices(audio);
    EXPECT_EQ(list.state, DualAudioDeviceList::State::ready);
    // Of five devices only 73 and 77 remain. This is an ASSERT because the indexing below would
    // run past a shorter list.
    ASSERT_EQ(list.devices.size(), 2);
    EXPECT_EQ(list.devices[0].name, QStringLiteral("Audio Device 73"));
    EXPECT_EQ(list.devices[0].id, QStringLiteral("73"));
    EXPECT_EQ(list.devices[0].volume, 1.0);
    EXPECT_FALSE(list.devices[0].isDefault);
    const DualAudioDevice expected{QStringLiteral("77"), QStringLiteral("Buds"), QStringLiteral("bluez_output.1"),
                                   true, false, QStringLiteral("headphones"), true, 0.3, true, true};
    EXPECT_EQ(list.devices[1], expected);
    // Stored as it stands, read back unchanged.
    DualAudioDevice loud = expected;
    // 1.3 lies above the listing's cap of 1.0, so a clamp on either side of the JSON conversion
    // would make the comparison below fail.
    loud.volume = 1.3;
    EXPECT_EQ(loud.toJson().value(QStringLiteral("uid")).toString(), QStringLiteral("bluez_output.1"));
    EXPECT_EQ(DualAudioDevice::fromJson(loud.toJson()), loud);
    // The id is a number and the other members are absent; decoding has to throw instead of
    // filling in defaults.
    EXPECT_THROW(DualAudioDevice::fromJson(QJsonObject{{QStringLiteral("id"), 1}}), DecodeError);
}

TEST(DualAudioDevices, NoDevicesAndNoServerAreTheirOwnStates)
{
    FakeAudioBackend audio;
    const DualAudioDeviceList empty = DualAudioDevices::listOutputDevices(audio);
    EXPECT_EQ(empty.state, DualAudioDeviceList::State::noDevices);
    EXPECT_TRUE(empty.devices.isEmpty());
    // The backend has no devices in either half of the test, so only this flag separates
    // "unavailable" from "noDevices".
    audio.available = false;
    const DualAudioDeviceList none = DualAudioDevices::listOutputDevices(audio);
    EXPECT_EQ(none.state, DualAudioDeviceList::State::unavailable);
    EXPECT_TRUE(none.devices.isEmpty());
    EXPECT_EQ(none.unavailableReason, QStringLiteral("No sound server is running."));
}

// Each rig has its own temporary settings file, so an output remembered in one test cannot reach
// another. The directory is declared before the settings because their path is built from it, and
// members are initialised in declaration order.
struct DualRig {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    FakeAudioBackend audio;

    DualRig(bool twoHeadphones = true)
    {
        QList<AudioDevice> outs{audioDevice(1, QStringLiteral("speaker"), QStringLiteral("Speakers"), 0.6)};
        // The two headphones differ in volume and mute state, so a test can tell whose levels the
        // engine took over.
        outs.append(audioDevice(2, QStringLiteral("bt.a"), QStringLiteral("A"), 0.3, false, QStringLiteral("bluetooth")));
        if (twoHeadphones)
            outs.append(audioDevice(3, QStringLiteral("bt.b"), QStringLiteral("B"), 0.7, true, QStringLiteral("bluetooth")));
        audio.setDevices(out, outs);
        // The default lies outside the pair chosen from two headphones, so putting it back cannot
        // be confused with selecting one of the pair.
        audio.setDefault(out, QStringLiteral("speaker"));
    }
};

TEST(DualAudioShare, PicksTwoHeadphonesElseAHeadphoneAndAnotherOutput)
{
    DualRig two;
    DualAudioShareEngine engine(two.audio, two.settings);
    EXPECT_EQ(engine.primaryDeviceUID(), QStringLiteral("bt.a"));
    EXPECT_EQ(engine.secondaryDeviceUID(), QStringLiteral("bt.b"));
    EXPECT_EQ(engine.primaryVolume(), 0.3);
    EXPECT_TRUE(engine.isSecondaryMuted());

    DualRig one(false);
    DualAudioShareEngine single(one.audio, one.settings);
    EXPECT_EQ(single.primaryDeviceUID(), QStringLiteral("bt.a"));
    EXPECT_EQ(single.secondaryDeviceUID(), QStringLiteral("speaker"));

    // The same device twice is refused, and a refresh picks another one.
    single.setSecondaryDeviceUID(QStringLiteral("bt.a"));
    // The setter accepts the duplicate; it is the start that refuses it, and the selection stays
    // wrong until the refresh.
    EXPECT_FALSE(single.startDualAudio());
    EXPECT_EQ(single.lastErrorMessage(), QStringLiteral("Please select two different headphones or audio output devices."));
    single.refreshDevices();
    EXPECT_EQ(single.secondaryDeviceUID(), QStringLiteral("speaker"));
    EXPECT_FALSE(single.startDualAudio(QStringLiteral("bt.a"), QStringLiteral("gone")));
    EXPECT_EQ(single.lastErrorMessage(), QStringLiteral("One or both selected audio devices are no longer available."));
}

TEST(DualAudioShare, SharingMakesTheCombinedOutputTheDefaultAndStopPutsTheOldOneBack)
{
    DualRig rig;
    DualAudioShareEngine engine(rig.audio, rig.settings);
    ASSERT_TRUE(engine.startDualAudio());
    EXPECT_TRUE(engine.isStreaming());
    const QString name = *engine.activeCombinedOutput();
    EXPECT_TRUE(name.startsWith(QStringLiteral("quorvel_dual_")));
    // The prefix has 13 characters, which leaves 36 for the part that follows it.
    EXPECT_EQ(name.size(), 13 + 36);
    EXPECT_EQ(rig.audio.lastCombinedDescription, QStringLiteral("Quorvel Dual Audio (A + B)"));
    EXPECT_TRUE(rig.audio.log.contains(QStringLiteral("load ") + name + QStringLiteral(" bt.a,bt.b")));
    EXPECT_EQ(rig.audio.defaultDeviceName(out), name);
    // The old default is kept in the settings, not just in the engine, so a later engine can still
    // find it after a run that never stopped sharing.
    EXPECT_EQ(rig.settings.string(DualAudioShareEngine::previousOutputKey), QStringLiteral("speaker"));
    // The combined output is never offered as a device.
    EXPECT_EQ(engine.availableDevices().size(), 3);

    // A second start replaces the output and keeps the one found before sharing.
    ASSERT_TRUE(engine.startDualAudio(QStringLiteral("bt.b"), QStringLiteral("bt.a")));
    EXPECT_EQ(rig.audio.loadedModules().size(), 1);
    engine.stopDualAudio();
    EXPECT_FALSE(engine.isStreaming());
    // At the second start the default was already the combined output. Remembering that one would
    // leave stop with a name whose module it unloads.
    EXPECT_EQ(rig.audio.defaultDeviceName(out), QStringLiteral("speaker"));
    EXPECT_TRUE(rig.audio.loadedModules().isEmpty());
    EXPECT_FALSE(rig.settings.hasStoredValue(DualAudioShareEngine::previousOutputKey));
    EXPECT_EQ(engine.lastErrorMessage(), std::nullopt);
}

TEST(DualAudioShare, ADefaultThatCannotBeSetUndoesTheStart)
{
    DualRig rig;
    // Loading still works here, so the start fails halfway, with the module already created; it
    // has to be unloaded again.
    rig.audio.refuseDefault = true;
    DualAudioShareEngine engine(rig.audio, rig.settings);
    EXPECT_FALSE(engine.startDualAudio());
    EXPECT_FALSE(engine.isStreaming());
    EXPECT_TRUE(rig.audio.loadedModules().isEmpty());
    EXPECT_EQ(engine.lastErrorMessage(), QStringLiteral("Failed to set Dual Audio as system default output."));

    rig.audio.refuseDefault = false;
    // The same engine is tried again, now failing one step earlier. The backend's own reason
    // appears in brackets in the message.
    rig.audio.refuseLoad = true;
    EXPECT_FALSE(engine.startDualAudio());
    EXPECT_EQ(engine.lastErrorMessage(), QStringLiteral("Failed to create the combined audio output (module refused)."));
}

TEST(DualAudioShare, WithoutAKnownPreviousOutputStopFallsBackToTheFirstDevice)
{
    DualRig rig;
    rig.audio.setDefault(out, QString());
    DualAudioShareEngine engine(rig.audio, rig.settings);
    ASSERT_TRUE(engine.startDualAudio());
    engine.stopDualAudio();
    // The rig lists the speaker first, yet bt.a is expected, so the fallback does not follow the
    // order given to setDevices.
    EXPECT_EQ(rig.audio.defaultDeviceName(out), QStringLiteral("bt.a"));
}

TEST(DualAudioShare, APairedDeviceThatGoesStopsSharing)
{
    DualRig rig;
    DualAudioShareEngine engine(rig.audio, rig.settings);
    ASSERT_TRUE(engine.startDualAudio());
    // A device outside the pair changes the list but must not end sharing.
    rig.audio.plug(out, audioDevice(9, QStringLiteral("hdmi"), QStringLiteral("HDMI")));
    EXPECT_TRUE(engine.isStreaming());

    // No engine method asks for a refresh or a stop after this; the engine has to react to the
    // backend's change by itself.
    rig.audio.unplug(out, QStringLiteral("bt.b"));
    EXPECT_FALSE(engine.isStreaming());
    EXPECT_EQ(rig.audio.defaultDeviceName(out), QStringLiteral("speaker"));
    EXPECT_TRUE(rig.audio.loadedModules().isEmpty());
    EXPECT_EQ(engine.lastErrorMessage(),
              QStringLiteral("One of the paired headphones disconnected. Audio output has been safely restored."));
}

TEST(DualAudioShare, LevelsAreStoredAlwaysAndWrittenOnlyWhileSharing)
{
    DualRig rig;
    DualAudioShareEngine engine(rig.audio, rig.settings);
    // Drops whatever construction logged, so the empty check below covers the volume setter alone.
    rig.audio.log.clear();
    engine.setPrimaryVolume(1.4);
    EXPECT_EQ(engine.primaryVolume(), 1.0);
    EXPECT_TRUE(rig.audio.log.isEmpty());
    ASSERT_TRUE(engine.startDualAudio());
    // The devices start at 0.3 and 0.7 in the rig; the master volume sets both to the same 0.25
    // and does not scale them.
    engine.setMasterVolume(0.25);
    engine.setSecondaryMuted(false);
    EXPECT_EQ(rig.audio.device(out, QStringLiteral("bt.a")).volume, 0.25);
    EXPECT_EQ(rig.audio.device(out, QStringLiteral("bt.b")).volume, 0.25);
    EXPECT_EQ(rig.audio.device(out, QStringLiteral("bt.b")).muted, false);
}

TEST(DualAudioShare, ALeftoverOfAnEarlierRunIsRemovedAndARealDefaultPutBack)
{
    // The remembered output is still present, was never stored, or has since gone. The last two
    // must both end on the speaker.
    const struct {
        const char* remembered;
        const char* expectedDefault;
    } rows[] = {{"bt.b", "bt.b"}, {nullptr, "speaker"}, {"unplugged", "speaker"}};
    for (const auto& row : rows) {
        DualRig rig;
        AudioDevice leftover = audioDevice(40, QStringLiteral("quorvel_dual_OLD"), QStringLiteral("Quorvel Dual Audio (A + B)"));
        leftover.isCombinedOutputOfOurs = true;
        rig.audio.plug(out, leftover);
        // With its own combined output still the default, the rig looks as if a run had ended
        // while sharing.
        rig.audio.setDefault(out, QStringLiteral("quorvel_dual_OLD"));
        rig.audio.addModule({12, QStringLiteral("module-combine-sink"), QStringLiteral("sink_name=quorvel_dual_OLD slaves=bt.a,bt.b")});
        // Same module type but a foreign sink name: clearing up by type alone would unload someone
        // else's output.
        rig.audio.addModule({13, QStringLiteral("module-combine-sink"), QStringLiteral("sink_name=someone_elses slaves=x,y")});
        if (row.remembered)
            rig.settings.setValue(DualAudioShareEngine::previousOutputKey, QString::fromLatin1(row.remembered));

        // Construction alone does the clearing up, so the modules, the default and the remembered
        // name must all be in place before it.
        DualAudioShareEngine engine(rig.audio, rig.settings);
        EXPECT_TRUE(rig.audio.log.contains(QStringLiteral("unload 12")));
        EXPECT_FALSE(rig.audio.log.contains(QStringLiteral("unload 13")));
        EXPECT_EQ(rig.audio.defaultDeviceName(out), QString::fromLatin1(row.expectedDefault));
        // The remembered name is removed even when its device has gone, so it cannot be used again
        // later.
        EXPECT_FALSE(rig.settings.hasStoredValue(DualAudioShareEngine::previousOutputKey));
    }
}

} // namespace
} // namespace quorvel

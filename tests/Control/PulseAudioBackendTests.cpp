#include "QuorvelKit/Platform/Linux/Media/PulseAudioBackend.h"

#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(PulseAudioBackend, WithoutASoundServerEverythingIsUnavailableAtOnce)
{
    QTemporaryDir dir;
    test::ScopedEnv server("PULSE_SERVER", ("unix:" + dir.filePath(QStringLiteral("no-such-socket"))).toUtf8());
    PulseAudioBackend audio;
    EXPECT_TRUE(audio.unavailableReason().has_value());
    EXPECT_EQ(audio.devices(AudioDirection::output), std::nullopt);
    EXPECT_EQ(audio.devices(AudioDirection::input), std::nullopt);
    EXPECT_EQ(audio.defaultDeviceName(AudioDirection::output), std::nullopt);
    EXPECT_FALSE(audio.setMuted(AudioDirection::input, QStringLiteral("mic"), true));
    EXPECT_FALSE(audio.setVolume(AudioDirection::output, QStringLiteral("spk"), 0.5));
    EXPECT_EQ(audio.modules(), std::nullopt);
    EXPECT_EQ(audio.captureStreams(), std::nullopt);
    QString failure;
    EXPECT_EQ(audio.loadCombinedOutput(QStringLiteral("quorvel_dual_X"), QStringLiteral("A + B"),
                                       {QStringLiteral("a"), QStringLiteral("b")}, &failure),
              std::nullopt);
    EXPECT_FALSE(failure.isEmpty());
}

TEST(PulseAudioBackend, DeviceNamesAndTextCannotChangeTheModuleArgument)
{
    QTemporaryDir dir;
    test::ScopedEnv server("PULSE_SERVER", ("unix:" + dir.filePath(QStringLiteral("no-such-socket"))).toUtf8());
    QString failure;
    PulseAudioBackend audio;
    EXPECT_EQ(audio.loadCombinedOutput(QStringLiteral("quorvel_dual_X"), QStringLiteral("x"),
                                       {QStringLiteral("a"), QStringLiteral("b slaves=evil")}, &failure),
              std::nullopt);
    EXPECT_EQ(failure, QStringLiteral("a device name the sound server cannot take"));

    const struct {
        const char* name;
        bool plain;
    } names[] = {{"alsa_output.pci-0000_00_1f.3.analog-stereo", true}, {"bluez_output.AA:BB:CC.1", true},
                 {"a b", false}, {"a'b", false}, {"", false}, {"a=b", false}};
    for (const auto& row : names)
        EXPECT_EQ(PulseAudioBackend::isPlainDeviceName(QString::fromUtf8(row.name)), row.plain) << row.name;
    EXPECT_EQ(PulseAudioBackend::plainDescription(QStringLiteral("Ann's \"Buds\"\\\n + B")),
              QStringLiteral("Anns Buds + B"));
}

} // namespace
} // namespace quorvel

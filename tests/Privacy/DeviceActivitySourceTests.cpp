#include "QuorvelKit/Platform/Linux/Proc/LinuxDeviceActivitySource.h"

#include "tests/support/FakeAudioBackend.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakeAudioBackend;
using test::audioDevice;

TEST(LinuxDeviceActivity, ACameraHeldByAChildIsSeenThroughInotifyAndProc)
{
    QTemporaryDir dev;
    FakeAudioBackend audio;
    LinuxDeviceActivitySource source(dev.path(), QStringLiteral("/proc"), audio);
    // No video node: no camera to watch.
    EXPECT_EQ(source.holders(CaptureDeviceKind::camera), std::nullopt);

    const QString node = dev.filePath(QStringLiteral("video0"));
    test::writeFile(node, "frames");
    test::writeFile(dev.filePath(QStringLiteral("video0-notes")), "not a node");
    source.start();
    QSignalSpy changed(&source, &DeviceActivitySource::holdersChanged);
    EXPECT_EQ(source.holders(CaptureDeviceKind::camera), QList<qint32>{});

    // The child holds the node as its standard input for as long as it runs.
    QProcess child;
    child.setStandardInputFile(node);
    child.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(child.waitForStarted());
    const auto pid = qint32(child.processId());
    ASSERT_TRUE(test::waitUntil([&] { return !changed.isEmpty(); }));
    EXPECT_EQ(changed.first().first().value<CaptureDeviceKind>(), CaptureDeviceKind::camera);
    ASSERT_TRUE(test::waitUntil([&] { return source.holders(CaptureDeviceKind::camera)->contains(pid); }));

    changed.clear();
    child.kill();
    child.waitForFinished();
    ASSERT_TRUE(test::waitUntil([&] { return !changed.isEmpty(); }));
    EXPECT_FALSE(source.holders(CaptureDeviceKind::camera)->contains(pid));

    // Stopped: opens are no longer reported.
    source.stop();
    changed.clear();
    QFile again(node);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    QCoreApplication::processEvents();
    EXPECT_TRUE(changed.isEmpty());
}

TEST(LinuxDeviceActivity, TheMicrophoneHoldersAreTheLiveStreamsOnTheDefaultInput)
{
    FakeAudioBackend audio;
    AudioDevice monitorless = audioDevice(5, QStringLiteral("builtin"), QStringLiteral("Built-in"));
    audio.setDevices(AudioDirection::input, {monitorless, audioDevice(6, QStringLiteral("usb"), QStringLiteral("USB"))});
    audio.setDefault(AudioDirection::input, QStringLiteral("builtin"));
    LinuxDeviceActivitySource source(QStringLiteral("/nonexistent"), QStringLiteral("/proc"), audio);
    source.start();
    QSignalSpy changed(&source, &DeviceActivitySource::holdersChanged);
    QSignalSpy inputChanged(&source, &DeviceActivitySource::defaultInputChanged);

    audio.setCaptureStreams({
        {1, 5, 300, false},          // records from the default input
        {2, 5, 301, true},           // corked: holds but takes no sound
        {3, 6, 302, false},          // another input
        {4, 5, std::nullopt, false}, // a program that did not say who it is
        {5, 5, 300, false},          // a second stream of the same program
    });
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(source.holders(CaptureDeviceKind::microphone), (QList<qint32>{0, 300}));
    EXPECT_EQ(source.defaultInputName(), QStringLiteral("builtin"));

    audio.switchDefault(AudioDirection::input, QStringLiteral("usb"));
    EXPECT_EQ(inputChanged.size(), 1);
    EXPECT_EQ(source.holders(CaptureDeviceKind::microphone), QList<qint32>{302});

    // A default that is no input (a monitor of an output): nothing to watch.
    audio.setDefault(AudioDirection::input, QStringLiteral("speakers.monitor"));
    EXPECT_EQ(source.defaultInputName(), std::nullopt);
    EXPECT_EQ(source.holders(CaptureDeviceKind::microphone), std::nullopt);
    audio.available = false;
    EXPECT_EQ(source.holders(CaptureDeviceKind::microphone), std::nullopt);
}

} // namespace
} // namespace quorvel

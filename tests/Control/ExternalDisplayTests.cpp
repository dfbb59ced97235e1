/*
 * Drives the external display controller against a fake screen list, a fake DDC bus and a fake
 * gamma control, and checks the packets it builds, the rows it publishes and the values it writes.
 * Hand-built EDID blocks give screens and monitors the identities by which they are paired. Bus
 * work goes through a SerialExecutor, so a test waits for a row value or for ddcSettled before it
 * reads the write log, while changes to the rows are checked straight after the call. The last
 * test runs the real bus class on a temporary folder in place of the device directory.
 */
#include "QuorvelKit/Control/ExternalDisplayDDCController.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/Linux/Sysfs/LibddcutilBus.h"

#include "tests/support/FakeDisplayControl.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace quorvel {
namespace {

using test::FakeDdcBus;
using test::FakeGammaControl;
using test::FakeScreenList;

// A 128-byte EDID base block with the given identity.
QByteArray makeEdid(const char* mfg, quint16 product, quint32 serialNumber, const char* model, const char* serial)
{
    QByteArray e(128, '\0');
    const QByteArray header = QByteArray::fromHex("00ffffffffffff00");
    e.replace(0, 8, header);
    // Three letters at five bits each, A being 1, stored high byte first. DEL is 4, 5 and 12,
    // which packs to 0x10AC and gives the bytes 10 AC.
    const quint16 packed = static_cast<quint16>((mfg[0] - 'A' + 1) << 10 | (mfg[1] - 'A' + 1) << 5 | (mfg[2] - 'A' + 1));
    e[8] = static_cast<char>(packed >> 8);
    e[9] = static_cast<char>(packed & 0xFF);
    // Low byte first, unlike the manufacturer code above: 0x5B7F is stored as 7F 5B.
    e[10] = static_cast<char>(product & 0xFF);
    e[11] = static_cast<char>(product >> 8);
    // Also low byte first: 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        e[12 + i] = static_cast<char>((serialNumber >> (8 * i)) & 0xFF);
    // Text fills exactly 13 bytes: a shorter one is ended by a newline and padded with spaces, a
    // full one has no newline. DELL U2720Q has 11 characters, so it gets the newline and one
    // space.
    const auto descriptor = [&](int offset, quint8 tag, const char* text) {
        e[offset + 3] = static_cast<char>(tag);
        QByteArray t = QByteArray(text).left(13);
        if (t.size() < 13)
            t.append('\n');
        t = t.leftJustified(13, ' ');
        e.replace(offset + 5, 13, t);
    };
    e[54] = 0x01; // a timing descriptor first, as monitors have
    descriptor(72, 0xFC, model);
    // With a null serial the slot at 90 stays zero, which is how a monitor without a serial text
    // is made.
    if (serial)
        descriptor(90, 0xFF, serial);
    return e;
}

// Manufacturer, product and serial number are fixed here, so two identities differ only by the
// texts passed in. The result is dereferenced unchecked, so the block must stay one that fromEdid
// accepts.
EdidIdentity identity(const char* model, const char* serial)
{
    return *EdidIdentity::fromEdid(makeEdid("DEL", 0xA0B1, 7, model, serial));
}

// Passing nullopt for edid makes a screen that cannot be matched to a monitor by identity.
ConnectedScreen screen(const char* id, const char* name, int w, int h, std::optional<EdidIdentity> edid,
                       bool builtIn = false)
{
    return {QString::fromLatin1(id), QString::fromLatin1(name), w, h, builtIn, edid};
}

TEST(ExternalDisplayDDC, WritePacketsCarryTheStandardChecksum)
{
    // The last byte is the XOR of the five before it and of 0x6E and 0x51, the DDC/CI address
    // bytes that are not in the array. For brightness 75: 84 ^ 03 ^ 10 ^ 00 ^ 4B is DC, and DC ^
    // 6E ^ 51 is E3. The 0x1234 row is the one with a nonzero high byte, which shows that the
    // value goes high byte first.
    const struct {
        quint8 code;
        quint16 value;
        std::array<quint8, 6> bytes;
    } rows[] = {
        {0x10, 75, {0x84, 0x03, 0x10, 0x00, 0x4B, 0xE3}},   {0x10, 100, {0x84, 0x03, 0x10, 0x00, 0x64, 0xCC}},
        {0x8D, 1, {0x84, 0x03, 0x8D, 0x00, 0x01, 0x34}},    {0x8D, 2, {0x84, 0x03, 0x8D, 0x00, 0x02, 0x37}},
        {0x62, 50, {0x84, 0x03, 0x62, 0x00, 0x32, 0xE8}},   {0x10, 0x1234, {0x84, 0x03, 0x10, 0x12, 0x34, 0x10 ^ 0x12 ^ 0x34 ^ 0xB8}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ExternalDisplayDDCController::buildDDCWritePacket(row.code, row.value), row.bytes) << int(row.code) << " " << row.value;
}

TEST(ExternalDisplayDDC, GammaNeverDimsBelowATenth)
{
    using T = ExternalDisplayDDCController::GammaTransfer;
    // The middle value is the percentage over 100, held between 0.1 and 1: 5 gives 0.1 and not
    // 0.05, 150 gives 1 and not 1.5. The comparison is exact, so the calculation has to end on the
    // very float that 0.55f is.
    EXPECT_EQ(ExternalDisplayDDCController::gammaTransferValues(0), (T{0, 0.1f, 1}));
    EXPECT_EQ(ExternalDisplayDDCController::gammaTransferValues(5), (T{0, 0.1f, 1}));
    EXPECT_EQ(ExternalDisplayDDCController::gammaTransferValues(55), (T{0, 0.55f, 1}));
    EXPECT_EQ(ExternalDisplayDDCController::gammaTransferValues(100), (T{0, 1, 1}));
    EXPECT_EQ(ExternalDisplayDDCController::gammaTransferValues(150), (T{0, 1, 1}));
}

TEST(ExternalDisplayDDC, EdidIdentityReadsTheDescriptors)
{
    const auto id = EdidIdentity::fromEdid(makeEdid("GSM", 0x5B7F, 0x01020304, "LG ULTRAFINE", "912NTAB3X"));
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, (EdidIdentity{QStringLiteral("GSM"), 0x5B7F, 0x01020304, QStringLiteral("LG ULTRAFINE"),
                                 QStringLiteral("912NTAB3X")}));
    // Two blocks that must be refused: one whose fixed header is damaged in its second byte, and
    // one that is a byte short of 128.
    QByteArray broken = makeEdid("GSM", 1, 1, "X", "Y");
    broken[1] = 0;
    EXPECT_EQ(EdidIdentity::fromEdid(broken), std::nullopt);
    EXPECT_EQ(EdidIdentity::fromEdid(makeEdid("GSM", 1, 1, "X", "Y").left(127)), std::nullopt);
}

TEST(ExternalDisplayDDC, ScreensPairWithMonitorsByIdentityNotPosition)
{
    const QList<ConnectedScreen> screens{screen("DP-1", "U2720Q", 3840, 2160, identity("DELL U2720Q", "AAA")),
                                         screen("DP-2", "U2720Q", 3840, 2160, identity("DELL U2720Q", "BBB")),
                                         screen("HDMI-1", "", 1920, 1080, std::nullopt)};
    // The monitors come in the opposite order to the screens, so pairing by position would give
    // DP-1 the monitor 2. HDMI-1 has no identity and monitor 3 fits no screen, so neither appears
    // in the result.
    const QList<DdcMonitor> monitors{{QStringLiteral("2"), identity("DELL U2720Q", "BBB")},
                                     {QStringLiteral("1"), identity("DELL U2720Q", "AAA")},
                                     {QStringLiteral("3"), identity("OTHER", "CCC")}};
    const QHash<QString, QString> pairs = ExternalDisplayDDCController::pair(screens, monitors);
    EXPECT_EQ(pairs, (QHash<QString, QString>{{QStringLiteral("DP-1"), QStringLiteral("1")},
                                              {QStringLiteral("DP-2"), QStringLiteral("2")}}));
    // Identical monitors without serials pair in order, each once.
    const QList<ConnectedScreen> twins{screen("DP-1", "", 1, 1, identity("TWIN", nullptr)),
                                       screen("DP-2", "", 1, 1, identity("TWIN", nullptr))};
    // Two equal screens compete for one monitor: DP-1 comes first and takes it, and DP-2 is left
    // out instead of sharing it.
    const QList<DdcMonitor> one{{QStringLiteral("7"), identity("TWIN", nullptr)}};
    EXPECT_EQ(ExternalDisplayDDCController::pair(twins, one), (QHash<QString, QString>{{QStringLiteral("DP-1"), QStringLiteral("7")}}));
}

// Declared before the controller in each test, so that it is destroyed after it. Tests go on
// changing these fakes while the controller is running.
struct DdcRig {
    FakeScreenList screens;
    FakeDdcBus ddc;
    FakeGammaControl gamma;
    SerialExecutor queue{QStringLiteral("com.quorvel.test.ddc")};

    DdcRig()
    {
        // The built-in panel gets no row, so externalDisplays()[0] is DP-1 and [1] is HDMI-1
        // throughout these tests. Only DP-1 has a monitor on the bus.
        screens.list = {screen("eDP-1", "Built-in", 2880, 1800, identity("PANEL", "P"), true),
                        screen("DP-1", "DELL U2720Q", 2560, 1440, identity("DELL U2720Q", "AAA")),
                        screen("HDMI-1", "", 1920, 1080, std::nullopt)};
        // Feature codes with their current values: 0x10 is brightness, 0x62 volume and 0x8D mute,
        // where 1 means muted and 2 unmuted.
        ddc.addMonitor(QStringLiteral("1"), identity("DELL U2720Q", "AAA"), {{0x10, 40}, {0x62, 20}, {0x8D, 1}});
    }
};

// Waits for the controller's DDC rounds to end.
void settle(ExternalDisplayDDCController& controller, int rounds = 1)
{
    // The spy counts only rounds that end after this point, so call this right after the change it
    // should wait for. A timeout fails the test but leaves only this helper, and the caller runs
    // on.
    QSignalSpy spy(&controller, &ExternalDisplayDDCController::ddcSettled);
    ASSERT_TRUE(test::waitUntil([&] { return spy.count() >= rounds; }, 60000));
}

TEST(ExternalDisplayDDC, RefreshListsExternalScreensAndReadsTheMonitorsValues)
{
    DdcRig rig;
    ExternalDisplayDDCController controller(rig.screens, rig.ddc, rig.queue, rig.gamma);
    // Published at once, before the bus answers.
    ASSERT_EQ(controller.externalDisplays().size(), 2);
    // Without a monitor the row has default values: brightness 75, volume 50, not muted. The
    // missing name is replaced by a number counted over external screens only: HDMI-1 is third in
    // the list but gets 2.
    EXPECT_EQ(controller.externalDisplays()[1],
              (ExternalDisplayControlItem{QStringLiteral("HDMI-1"), QStringLiteral("External Display 2"),
                                          QStringLiteral("1920×1080"), false, 75, 50, false}));
    // The flag turns true once the monitor has been read, so it serves as the sign that the row
    // holds the monitor's 40, 20 and muted in place of defaults.
    ASSERT_TRUE(test::waitUntil([&] { return controller.externalDisplays()[0].supportsHardwareDDC; }, 60000));
    EXPECT_EQ(controller.externalDisplays()[0],
              (ExternalDisplayControlItem{QStringLiteral("DP-1"), QStringLiteral("DELL U2720Q"),
                                          QStringLiteral("2560×1440"), true, 40, 20, true}));
}

TEST(ExternalDisplayDDC, BrightnessGoesOverDDCAndFallsBackToTheRamp)
{
    DdcRig rig;
    ExternalDisplayDDCController controller(rig.screens, rig.ddc, rig.queue, rig.gamma);
    ASSERT_TRUE(test::waitUntil([&] { return controller.externalDisplays()[0].supportsHardwareDDC; }, 60000));

    // The row takes the value at once, clamped to 100; the write follows on the queue, hence the
    // wait.
    controller.setBrightness(150, QStringLiteral("DP-1"));
    EXPECT_EQ(controller.externalDisplays()[0].brightness, 100);
    settle(controller);
    controller.setBrightness(50.5, QStringLiteral("DP-1"));
    settle(controller);
    // Log entries are the monitor, the feature code in hex and the value in decimal. 150 was
    // clamped to 100 and 50.5 rounded up to 51.
    EXPECT_EQ(rig.ddc.writes(), (QStringList{QStringLiteral("1 10 100"), QStringLiteral("1 10 51")}));
    EXPECT_TRUE(rig.gamma.ramps.isEmpty());

    // A monitor that stops answering is dimmed by its ramp, never to black.
    rig.ddc.failWrites(QStringLiteral("1"));
    // The row clamps -5 to 0. The write then fails, and the ramp gets the floor of 0.1 for that
    // same 0.
    controller.setBrightness(-5, QStringLiteral("DP-1"));
    EXPECT_EQ(controller.externalDisplays()[0].brightness, 0);
    settle(controller);
    EXPECT_FLOAT_EQ(rig.gamma.ramps.value(QStringLiteral("DP-1")), 0.1f);

    // A screen without DDC is dimmed at once; an unknown one is left alone.
    controller.setBrightness(55, QStringLiteral("HDMI-1"));
    EXPECT_FLOAT_EQ(rig.gamma.ramps.value(QStringLiteral("HDMI-1")), 0.55f);
    const QStringList before = rig.gamma.log;
    // DP-9 does not exist and eDP-1 is built in; neither has a row, so no ramp may be touched.
    controller.setBrightness(30, QStringLiteral("DP-9"));
    controller.setBrightness(30, QStringLiteral("eDP-1"));
    EXPECT_EQ(rig.gamma.log, before);
}

TEST(ExternalDisplayDDC, VolumeAndMuteNeedTheMonitorsChannel)
{
    DdcRig rig;
    ExternalDisplayDDCController controller(rig.screens, rig.ddc, rig.queue, rig.gamma);
    ASSERT_TRUE(test::waitUntil([&] { return controller.externalDisplays()[0].supportsHardwareDDC; }, 60000));
    ASSERT_TRUE(controller.externalDisplays()[0].isMuted);

    // Volume 0 is written but leaves the mute state as it was.
    controller.setVolume(0, QStringLiteral("DP-1"));
    settle(controller);
    EXPECT_TRUE(controller.externalDisplays()[0].isMuted);
    // Raising a muted monitor's volume unmutes the monitor too, as the row now shows.
    controller.setVolume(10, QStringLiteral("DP-1"));
    settle(controller);
    EXPECT_FALSE(controller.externalDisplays()[0].isMuted);
    controller.toggleMute(QStringLiteral("DP-1"));
    settle(controller);
    EXPECT_TRUE(controller.externalDisplays()[0].isMuted);
    // Three calls give four writes: raising the volume to 10 sends the volume first and then the
    // unmute (8d 2), and the toggle sends the mute (8d 1).
    EXPECT_EQ(rig.ddc.writes(), (QStringList{QStringLiteral("1 62 0"), QStringLiteral("1 62 10"), QStringLiteral("1 8d 2"),
                                             QStringLiteral("1 8d 1")}));

    // Without DDC/CI there is no monitor to tell: mute changes nothing at all.
    const QSignalSpy changed(&controller, &ExternalDisplayDDCController::changed);
    controller.toggleMute(QStringLiteral("HDMI-1"));
    EXPECT_FALSE(controller.externalDisplays()[1].isMuted);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(rig.ddc.writes().size(), 4);
}

TEST(ExternalDisplayDDC, QuickChangesBecomeFewWritesTheLastOneWinning)
{
    DdcRig rig;
    ExternalDisplayDDCController controller(rig.screens, rig.ddc, rig.queue, rig.gamma);
    ASSERT_TRUE(test::waitUntil([&] { return controller.externalDisplays()[0].supportsHardwareDDC; }, 60000));
    QSignalSpy settled(&controller, &ExternalDisplayDDCController::ddcSettled);
    // A slider dragged across its range while the monitor takes its time.
    rig.ddc.hold();
    // Brightness rises from 0 to 100 while volume falls from 100 to 0, so each feature has its own
    // last value to win.
    for (int value = 0; value <= 100; ++value) {
        controller.setBrightness(value, QStringLiteral("DP-1"));
        controller.setVolume(100 - value, QStringLiteral("DP-1"));
    }
    EXPECT_EQ(controller.externalDisplays()[0].brightness, 100) << "the row shows every move at once";
    // The first write, brightness 0, is now stuck in the bus, and the later moves have to gather
    // behind it.
    ASSERT_TRUE(test::waitUntil([&] { return rig.ddc.waiting() == 1; }, 60000));
    rig.ddc.letGo();
    controller.commitWrites();
    ASSERT_TRUE(test::waitUntil([&] { return rig.ddc.writes().contains(QStringLiteral("1 62 0")); }, 60000));
    // Two rounds at least: the one that was held, then the one with the gathered values.
    ASSERT_TRUE(test::waitUntil([&] { return settled.count() >= 2; }, 60000));
    const QStringList writes = rig.ddc.writes();
    // The first move goes at once; all the others wait and only the latest of
    // each feature is written (the monitor was muted: the volume unmutes it).
    EXPECT_EQ(writes, (QStringList{QStringLiteral("1 10 0"), QStringLiteral("1 10 100"), QStringLiteral("1 62 0"),
                                   QStringLiteral("1 8d 2")}));

    // Moves slower than the monitor answers: each batch at least the interval apart.
    for (int value = 10; value <= 50; value += 10) {
        controller.setBrightness(value, QStringLiteral("DP-1"));
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(test::waitUntil([&] { return rig.ddc.writes().last() == QStringLiteral("1 10 50"); }, 60000));
    // Five moves may cost five writes at most; fewer are fine, since moves that come close
    // together can merge, as long as 50 arrives last.
    EXPECT_LE(rig.ddc.writes().size() - writes.size(), 5);
}

TEST(ExternalDisplayDDC, ARefreshKeepsTheRowsUntilTheMonitorsAnswer)
{
    DdcRig rig;
    ExternalDisplayDDCController controller(rig.screens, rig.ddc, rig.queue, rig.gamma);
    ASSERT_TRUE(test::waitUntil([&] { return !controller.isRefreshing(); }, 60000));
    const ExternalDisplayControlItem before = controller.externalDisplays()[0];
    rig.ddc.hold();
    // This monitor matches no screen, so the refresh has more to find while the rows should stay
    // the same.
    rig.ddc.addMonitor(QStringLiteral("9"), identity("OTHER", "X"));
    controller.refreshDisplays();
    EXPECT_TRUE(controller.isRefreshing());
    // The row still shows the monitor's values and has not gone back to the defaults of an unread
    // screen.
    EXPECT_EQ(controller.externalDisplays()[0], before);
    // The user moves a slider meanwhile: the read-back does not take it back.
    controller.setBrightness(80, QStringLiteral("DP-1"));
    rig.ddc.letGo();
    ASSERT_TRUE(test::waitUntil([&] { return !controller.isRefreshing(); }, 60000));
    // The monitor itself still had 40 when the refresh began; the newer 80 must win in the row and
    // also reach the bus.
    EXPECT_EQ(controller.externalDisplays()[0].brightness, 80);
    ASSERT_TRUE(test::waitUntil([&] { return rig.ddc.writes().contains(QStringLiteral("1 10 80")); }, 60000));
}

TEST(ExternalDisplayDDC, RampsArePutBackWhenTheControllerGoesOrTheScreenDoes)
{
    DdcRig rig;
    {
        ExternalDisplayDDCController controller(rig.screens, rig.ddc, rig.queue, rig.gamma);
        settle(controller);
        controller.setBrightness(20, QStringLiteral("HDMI-1"));
        // HDMI-1 is the last entry of the rig's list, so this unplugs the screen that was just
        // dimmed.
        rig.screens.list.removeLast();
        controller.refreshDisplays();
        EXPECT_TRUE(rig.gamma.log.contains(QStringLiteral("restore HDMI-1")));
        EXPECT_EQ(controller.externalDisplays().size(), 1);
        settle(controller);
    }
    // Read after the inner scope has destroyed the controller; the rig lives outside it so that
    // its log can still be read.
    EXPECT_EQ(rig.gamma.log.constLast(), QStringLiteral("restore all"));
}

TEST(ExternalDisplayDDC, WithoutI2CBusesTheBusSaysWhyAndListsNothing)
{
    QTemporaryDir dev;
    // An empty folder has no device nodes, so the bus must give its reason, list nothing and
    // refuse a write.
    LibddcutilBus none(dev.path());
    EXPECT_EQ(none.unavailableReason(), QStringLiteral("No I2C buses: load the i2c-dev module to reach monitors over DDC/CI."));
    EXPECT_TRUE(none.monitors().isEmpty());
    EXPECT_FALSE(none.write(QStringLiteral("1"), 0x10, 50));

    // A bus the user may not open (a plain file standing for the device node);
    // root may open anything, so the case cannot be made there.
    if (::geteuid() == 0)
        return;
    test::writeFile(dev.filePath(QStringLiteral("i2c-3")), {});
    // Read permission alone is not enough, because DDC/CI both writes requests and reads answers.
    QFile::setPermissions(dev.filePath(QStringLiteral("i2c-3")), QFileDevice::ReadOwner);
    LibddcutilBus locked(dev.path());
    EXPECT_EQ(locked.unavailableReason(), QStringLiteral("No access to the I2C buses: add your user to the i2c group."));
    EXPECT_TRUE(locked.monitors().isEmpty());
}

} // namespace
} // namespace quorvel

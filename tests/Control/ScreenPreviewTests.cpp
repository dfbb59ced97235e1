/*
 * Checks the screen preview from its size arithmetic to a real grab. Most tests work on a fake
 * grabber and a temporary settings file, so the switch, the grab, the scaling and the JPEG
 * encoding run without a display. The encoder is also called directly, to show how a byte budget
 * lowers the quality first and the pixel count afterwards. The last test is built only with
 * QUORVEL_CONTROL_PROBE and runs a helper process against a private X server.
 */
#include "QuorvelKit/Control/ScreenPreviewCapture.h"
#include "QuorvelKit/Platform/Settings.h"

#include "tests/support/FakeScreenGrabber.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XvfbServer.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakeScreenGrabber;

TEST(ScreenPreview, PreviewSizesAreNeverEnlarged)
{
    // The longer side is brought down to m and the other follows in proportion: 3024 x 1964 within
    // 960 gives 1964 * 960 / 3024 = 623.5, cut to 623. A side never drops below one pixel (3000 x
    // 1 gives 0.32, raised to 1). A zero or NaN input has no usable ratio and yields the fixed
    // 1024 x 576.
    const struct {
        double w, h, m;
        QSize expected;
    } rows[] = {
        {3024, 1964, 960, {960, 623}},  {2560, 1600, 1440, {1440, 900}}, {5120, 2880, 960, {960, 540}},
        {800, 600, 960, {800, 600}},    {3000, 1, 960, {960, 1}},        {1000, 1000, 500, {500, 500}},
        {3024, 1964, 0, {1024, 576}},   {0, 100, 960, {1024, 576}},      {100, 100, test::nan, {1024, 576}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ScreenPreviewCapture::scaledPreviewDimensions(row.w, row.h, row.m), row.expected)
            << row.w << "x" << row.h << " within " << row.m;
}

// The order of the members matters: the settings file lies in dir, and capture is built from
// settings and grabber. They are destroyed in reverse, so the folder goes last.
struct PreviewRig {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    FakeScreenGrabber grabber;
    ScreenPreviewCapture capture{settings, grabber};
};

// Decodes the bytes strictly as JPEG. Anything else gives a null image with size 0 x 0, so a size
// comparison also proves the format.
QSize jpegSize(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "JPEG").size();
}

TEST(ScreenPreview, OffUntilTheUserTurnsItOn)
{
    PreviewRig rig;
    EXPECT_FALSE(rig.capture.isRemoteScreenPreviewEnabled());
    const auto refused = rig.capture.captureCompressedScreenPreviewJPEG(960, 0.6, std::nullopt);
    EXPECT_EQ(refused.data, std::nullopt);
    EXPECT_EQ(refused.message, QStringLiteral("Remote screen preview is turned off on this computer."));
    // The count shows that the refusal comes before the grab: with the switch off the screen is
    // not even read.
    EXPECT_EQ(rig.grabber.grabs, 0);

    rig.capture.setRemoteScreenPreviewEnabled(true);
    // A second Settings object on the same path reads the value back, so the switch must have
    // reached the file and not just the memory of the first object.
    EXPECT_TRUE(Settings(rig.settings.filePath()).boolValue(ScreenPreviewCapture::enabledKey));
    const auto taken = rig.capture.captureCompressedScreenPreviewJPEG(960, 0.6, std::nullopt);
    ASSERT_TRUE(taken.data);
    EXPECT_EQ(jpegSize(*taken.data), QSize(960, 623));
    // The size in the message is in whole kilobytes, rounded down but at least 1: 700 bytes read
    // as 1 KB, 2047 bytes as 1 KB too.
    EXPECT_EQ(taken.message, QStringLiteral("Screen preview captured (%1 KB)").arg(std::max<qint64>(1, taken.data->size() / 1024)));
}

TEST(ScreenPreview, AFailedGrabSaysWhy)
{
    PreviewRig rig;
    rig.capture.setRemoteScreenPreviewEnabled(true);
    rig.grabber.failure = QStringLiteral("Screen preview needs an X11 session on this computer.");
    const auto result = rig.capture.captureCompressedScreenPreviewJPEG(960, 0.6, 44000);
    // The grabber's own words reach the caller unchanged, with no data beside them. The budget of
    // 44000 plays no part, as there is no image to encode.
    EXPECT_EQ(result, (ScreenPreviewCapture::Result{std::nullopt, rig.grabber.failure}));
}

TEST(ScreenPreview, TheBudgetWalksTheLadderThenShrinksTheImageOrFails)
{
    // The image already has the preview's size, so any smaller result further down comes from the
    // budget and not from ordinary scaling.
    FakeScreenGrabber grabber({960, 623});
    const QImage image = grabber.grabMainScreen().image;

    // Plenty of room: the caller's quality at once.
    const auto roomy = ScreenPreviewCapture::encode(image, 0.9, 10'000'000);
    ASSERT_TRUE(roomy.data);
    const auto plain = ScreenPreviewCapture::encode(image, 0.9, std::nullopt);
    // Equal bytes mean that a budget which the first attempt meets has no influence on the
    // encoding at all.
    EXPECT_EQ(roomy.data, plain.data);

    // A budget only a lower step of the ladder meets.
    const auto at18 = ScreenPreviewCapture::encode(image, 0.18, std::nullopt);
    ASSERT_TRUE(at18.data);
    // The budget is exactly the size at 0.18, the last step in TheLadder below. The walk from 0.9
    // can therefore stop there at the latest, or earlier if a higher step happens to fit.
    const auto fitted = ScreenPreviewCapture::encode(image, 0.9, at18.data->size());
    ASSERT_TRUE(fitted.data);
    EXPECT_LE(fitted.data->size(), at18.data->size());
    // The full size is kept: pixels are given up only after every quality step has failed.
    EXPECT_EQ(jpegSize(*fitted.data), QSize(960, 623));

    // Below the lowest quality: fewer pixels, still within the budget.
    const qint64 tight = at18.data->size() / 3;
    // A third of the size at 0.18 is out of reach for the ladder at full size, which forces the
    // second stage.
    const auto shrunk = ScreenPreviewCapture::encode(image, 0.9, tight);
    ASSERT_TRUE(shrunk.data);
    EXPECT_LE(shrunk.data->size(), tight);
    EXPECT_LT(jpegSize(*shrunk.data).width(), 960);

    // A budget nothing can meet fails explicitly rather than overrunning it.
    const auto impossible = ScreenPreviewCapture::encode(image, 0.9, 200);
    // The message names the budget in bytes, and no oversized data is handed back with it.
    EXPECT_EQ(impossible, (ScreenPreviewCapture::Result{std::nullopt, QStringLiteral("Could not fit the screen preview into 200 bytes.")}));
}

TEST(ScreenPreview, TheLadder)
{
    // With false there is just the one attempt at the requested quality, even when that lies below
    // the ladder's last step of 0.18.
    EXPECT_EQ(ScreenPreviewCapture::qualityLadder(0.1, false), QList<double>{0.1});
    // With true the requested quality comes first, followed by falling steps down to 0.18. The
    // doubles are compared exactly.
    EXPECT_EQ(ScreenPreviewCapture::qualityLadder(0.6, true), (QList<double>{0.6, 0.42, 0.36, 0.30, 0.24, 0.18}));
}

#ifdef QUORVEL_CONTROL_PROBE
// The real grab on a private X server: the probe shows a red window over the
// whole screen, takes the preview through Qt's grab and prints its size, its
// message and the colour of its middle.
TEST(ScreenPreview, GrabsTheScreenOfAnXServerInMemory)
{
    // Declared before the probe process so that the display outlives its client. Where it can't be
    // started the test is skipped, not failed.
    test::XvfbServer server;
    if (!server.start(QStringLiteral("1280x800x24")))
        GTEST_SKIP() << "Xvfb is not available";
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child must see only the private server: DISPLAY names it, the xcb platform is forced,
    // and WAYLAND_DISPLAY is taken away so that the session running the tests is not picked up.
    // The configuration folder is temporary, which keeps the user's settings out of it.
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The probe is a harness: what is checked is its answer, not its exit's
    // leak scan (which can fail outright on a loaded machine).
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:detect_odr_violation=0"));
    QProcess probe;
    probe.setProcessEnvironment(env);
    // Errors and answers arrive in one stream, so the output printed with a failed check also
    // holds what the probe wrote to stderr.
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(QUORVEL_CONTROL_PROBE), {QStringLiteral("grab"), home.filePath(QStringLiteral("settings.ini"))});
    // False both after a minute without an end and when the program could not be started.
    ASSERT_TRUE(probe.waitForFinished(60000));
    const std::string output = QString::fromLocal8Bit(probe.readAll()).toStdString();
    ASSERT_EQ(probe.exitCode(), 0) << output;
    // Half of the 1280 x 800 screen in each direction, so a real grab is scaled down in proportion
    // as well.
    EXPECT_NE(output.find("size 640x400"), std::string::npos) << output;
    EXPECT_NE(output.find("message Screen preview captured ("), std::string::npos) << output;
    EXPECT_NE(output.find("colour red"), std::string::npos) << output;
    // Nothing was left in the temporary folder.
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("quorvel-preview-*")}).isEmpty());
}
#endif

} // namespace
} // namespace quorvel

// The portal capture layer against a fake desktop portal on a private bus:
// a picture written, a closed dialog, a refusal, and no portal at all; and
// the portal's colour picker the same way.
#include "QuorvelKit/Platform/Linux/Portal/PortalCaptureTool.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalColorSampler.h"

#include "tests/support/FakeScreenshotPortal.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <QDBusConnection>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakeScreenshotPortal;

// Goes through the answers in an order that matters: the missing service has to be tried before
// the fake portal takes its name on the bus, and the empty file after a cancel means something
// only once an earlier capture has filled it.
TEST(PortalCapture, WrittenCancelledRefusedAndMissing)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Two connections to the same private bus, so the tool and the fake portal talk over D-Bus as
    // two programs would.
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("portal-client"));
    QDBusConnection desktop = QDBusConnection::connectToBus(bus.address(), QStringLiteral("portal-desktop"));
    ASSERT_TRUE(client.isConnected() && desktop.isConnected());

    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("shot.png"));
    PortalCaptureTool tool(client);
    auto capture = [&](CaptureMode mode) {
        // Empties the output before each capture, so a picture left by the capture before cannot
        // pass for a new one.
        test::writeFile(output, {});
        std::optional<CaptureOutcome> outcome;
        tool.capture(mode, output, [&](CaptureOutcome o) { outcome = o; });
        EXPECT_TRUE(test::waitUntil([&] { return outcome.has_value(); }, 60000));
        return outcome.value_or(CaptureOutcome{CaptureOutcome::Kind::launchFailed, QStringLiteral("no answer")});
    };

    // No portal on the bus: the capture cannot start.
    const CaptureOutcome missing = capture(CaptureMode::fullScreen);
    EXPECT_EQ(missing.kind, CaptureOutcome::Kind::launchFailed);
    EXPECT_EQ(missing.message, QStringLiteral("This desktop offers no screenshot service."));

    const QString picture = dir.filePath(QStringLiteral("portal.jpg"));
    // The portal hands out a JPEG while the result is read back as PNG below, so the tool has to
    // convert the picture. A copy of the file under the new name would not load.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(picture, "JPEG"));
    FakeScreenshotPortal portal(desktop, picture);
    ASSERT_TRUE(desktop.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                       QDBusConnection::ExportAdaptors));
    // The name is taken after the object is in place, so a client that sees the service also finds
    // the object behind it.
    ASSERT_TRUE(desktop.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

    const CaptureOutcome written = capture(CaptureMode::interactiveSelection);
    EXPECT_EQ(written.kind, CaptureOutcome::Kind::written);
    EXPECT_EQ(portal.lastOptions.value(QStringLiteral("interactive")).toBool(), true);
    const QImage saved(output, "PNG");
    EXPECT_EQ(saved.size(), QSize(30, 20));
    EXPECT_TRUE(QFile::exists(picture)); // the portal's own copy is left alone

    capture(CaptureMode::fullScreen);
    EXPECT_EQ(portal.lastOptions.value(QStringLiteral("interactive")).toBool(), false);

    // The portal answers 1 when the user closes the dialog and 2 when it ends in another way: the
    // first is a cancel, the second a failure.
    portal.code = 1;
    EXPECT_EQ(capture(CaptureMode::window).kind, CaptureOutcome::Kind::cancelled);
    // The capture emptied the file before it began, so a size of 0 means that the cancel wrote
    // nothing.
    EXPECT_EQ(QFileInfo(output).size(), 0);
    portal.code = 2;
    EXPECT_EQ(capture(CaptureMode::window).kind, CaptureOutcome::Kind::launchFailed);

    // Connection names hold for the whole process, so they are given back for whoever uses them
    // next.
    QDBusConnection::disconnectFromBus(QStringLiteral("portal-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("portal-desktop"));
}

// The same four answers for the colour picker, again with the missing service first. A pick
// carries a colour, a failure text, or neither.
TEST(PortalColorPick, PickedClosedRefusedAndMissing)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("picker-client"));
    QDBusConnection desktop = QDBusConnection::connectToBus(bus.address(), QStringLiteral("picker-desktop"));
    ASSERT_TRUE(client.isConnected() && desktop.isConnected());
    PortalColorSampler sampler(client);
    auto pick = [&] {
        std::optional<ColorPick> outcome;
        sampler.pick([&](ColorPick p) { outcome = p; });
        EXPECT_TRUE(test::waitUntil([&] { return outcome.has_value(); }, 60000));
        return outcome.value_or(ColorPick{std::nullopt, QStringLiteral("no answer")});
    };

    const ColorPick missing = pick();
    EXPECT_FALSE(missing.color);
    EXPECT_EQ(missing.failure, QStringLiteral("This desktop offers no way to pick a colour from the screen."));

    // The picker needs no picture, so the fake portal gets an empty path.
    FakeScreenshotPortal portal(desktop, {});
    ASSERT_TRUE(desktop.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                       QDBusConnection::ExportAdaptors));
    ASSERT_TRUE(desktop.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    const ColorPick picked = pick();
    ASSERT_TRUE(picked.color);
    // Red and green are compared with a margin, as a colour stores its parts as integers. Full
    // blue is kept exactly.
    EXPECT_NEAR(picked.color->redF(), 0.2, 0.01);
    EXPECT_NEAR(picked.color->greenF(), 0.4, 0.01);
    EXPECT_EQ(picked.color->blueF(), 1.0f);
    EXPECT_FALSE(picked.failure);

    portal.code = 1;
    // Neither a colour nor a failure is set, which is how the caller tells a cancel from a refusal
    // that has something to report.
    EXPECT_EQ(pick(), ColorPick{}) << "a closed picker is a cancel";
    portal.code = 2;
    EXPECT_TRUE(pick().failure);

    QDBusConnection::disconnectFromBus(QStringLiteral("picker-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("picker-desktop"));
}

} // namespace
} // namespace quorvel

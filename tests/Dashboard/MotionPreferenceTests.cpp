// Whether the desktop asks for reduced motion: the portal's animation switch,
// else the application's own setting.
#include "Quorvel/Dashboard/DesktopMotionPreference.h"

#include "tests/support/TestSupport.h"

#include "tests/support/FakePortalSettings.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalSetting.h"
#include "QuorvelKit/Platform/Settings.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The desktop's animation switch as the application reads it from the portal.
std::unique_ptr<PortalSetting> animationSwitch(LinuxDBusClient& dbus, const QDBusConnection& signalBus)
{
    return std::make_unique<PortalSetting>(dbus, signalBus, QStringLiteral("org.gnome.desktop.interface"),
                                           QStringLiteral("enable-animations"));
}

} // namespace

TEST(DesktopMotionPreference, PortalAnswerFirstThenTheApplicationSetting)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("quorvel.conf")));

    PortalOnPrivateBus desktop;
    if (!desktop.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    LinuxDBusClient dbus(desktop.client);
    desktop.settings.values.insert({QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")}, false);
    DesktopMotionPreference off(animationSwitch(dbus, desktop.client), settings);
    ASSERT_TRUE(waitUntil([&] { return off.hasFinishedReading(); }));
    EXPECT_TRUE(off.desktopHasAnswer());
    EXPECT_TRUE(off.reduceMotion());
    // The desktop switches animations back on. The subscription takes effect a
    // moment after the read was sent: the change is announced until it is seen.
    ASSERT_TRUE(waitUntil([&] {
        desktop.settings.announce(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), true);
        return !off.reduceMotion();
    }));

    desktop.serve(false);
    DesktopMotionPreference fallback(animationSwitch(dbus, QDBusConnection(QString())), settings);
    ASSERT_TRUE(waitUntil([&] { return fallback.hasFinishedReading(); }));
    EXPECT_FALSE(fallback.desktopHasAnswer());
    EXPECT_FALSE(fallback.reduceMotion());
    QSignalSpy changed(&fallback, &MotionPreference::reduceMotionChanged);
    settings.setValue(DesktopMotionPreference::settingKey(), true);
    EXPECT_TRUE(fallback.reduceMotion());
    EXPECT_EQ(changed.count(), 1);

    // The portal's answer comes wrapped in variants; only a Boolean counts.
    EXPECT_EQ(DesktopMotionPreference::animationsEnabledFromValue(
                  PortalSetting::unwrapped(QVariant::fromValue(QDBusVariant(false)))),
              false);
    EXPECT_FALSE(DesktopMotionPreference::animationsEnabledFromValue(QStringLiteral("no")));
}

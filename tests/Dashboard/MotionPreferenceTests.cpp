// Whether the desktop asks for reduced motion: the portal's animation switch,
// else the application's own setting.
#include "Quorvel/Dashboard/DesktopMotionPreference.h"

#include "tests/support/TestSupport.h"

#include "tests/support/FakeDBusClient.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalSetting.h"
#include "QuorvelKit/Platform/Settings.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace quorvel;
using namespace quorvel::test;

namespace {

void answerPortal(FakeDBusClient& dbus, std::optional<QVariant> value)
{
    dbus.setMethod(DBusBus::session, QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
                   QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"),
                   [value](const QVariantList& args) -> std::optional<QVariantList> {
                       if (!value || args.value(0) != QStringLiteral("org.gnome.desktop.interface")
                           || args.value(1) != QStringLiteral("enable-animations"))
                           return std::nullopt;
                       return QVariantList{*value};
                   });
}

// The desktop's animation switch as the application reads it from the portal.
std::unique_ptr<PortalSetting> animationSwitch(FakeDBusClient& dbus)
{
    return std::make_unique<PortalSetting>(dbus, QDBusConnection(QString()), QStringLiteral("org.gnome.desktop.interface"),
                                           QStringLiteral("enable-animations"));
}

} // namespace

TEST(DesktopMotionPreference, PortalAnswerFirstThenTheApplicationSetting)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("quorvel.conf")));

    FakeDBusClient animationsOff;
    answerPortal(animationsOff, false);
    auto offSwitch = animationSwitch(animationsOff);
    PortalSetting& portal = *offSwitch;
    DesktopMotionPreference off(std::move(offSwitch), settings);
    ASSERT_TRUE(waitUntil([&] { return off.hasFinishedReading(); }));
    EXPECT_TRUE(off.desktopHasAnswer());
    EXPECT_TRUE(off.reduceMotion());
    // The desktop switches animations back on.
    portal.portalSettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"),
                                QDBusVariant(true));
    EXPECT_FALSE(off.reduceMotion());

    FakeDBusClient noPortal;
    DesktopMotionPreference fallback(animationSwitch(noPortal), settings);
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

// Whether the desktop asks for reduced motion: the portal's animation switch,
// else the application's own setting.
#include "Quorvel/Dashboard/DesktopMotionPreference.h"

#include "tests/support/TestSupport.h"

#include "tests/support/FakeDBusClient.h"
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

} // namespace

TEST(DesktopMotionPreference, PortalAnswerFirstThenTheApplicationSetting)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("quorvel.conf")));

    FakeDBusClient animationsOff;
    answerPortal(animationsOff, false);
    DesktopMotionPreference off(animationsOff, QDBusConnection(QString()), settings);
    ASSERT_TRUE(waitUntil([&] { return off.hasFinishedReading(); }));
    EXPECT_TRUE(off.portalHasAnswer());
    EXPECT_TRUE(off.reduceMotion());
    // The desktop switches animations back on.
    off.portalSettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"),
                             QDBusVariant(true));
    EXPECT_FALSE(off.reduceMotion());

    FakeDBusClient noPortal;
    DesktopMotionPreference fallback(noPortal, QDBusConnection(QString()), settings);
    ASSERT_TRUE(waitUntil([&] { return fallback.hasFinishedReading(); }));
    EXPECT_FALSE(fallback.portalHasAnswer());
    EXPECT_FALSE(fallback.reduceMotion());
    QSignalSpy changed(&fallback, &MotionPreference::reduceMotionChanged);
    settings.setValue(DesktopMotionPreference::settingKey(), true);
    EXPECT_TRUE(fallback.reduceMotion());
    EXPECT_EQ(changed.count(), 1);

    EXPECT_EQ(DesktopMotionPreference::animationsEnabledFromPortalValue(QVariant::fromValue(QDBusVariant(false))), false);
    EXPECT_FALSE(DesktopMotionPreference::animationsEnabledFromPortalValue(QStringLiteral("no")));
}

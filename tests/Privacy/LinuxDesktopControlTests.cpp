/*
 * Checks that the desktop control reads, changes and restores wallpapers, notification banners and
 * desktop icons by the means that suit the named desktop. Settings go through a shell script in
 * place of gsettings, which keeps each key in a file, so the tests can compare the exact text
 * written. Where banners depend on a notification server, a private bus carries a fake one that
 * lives on the test's own thread. Calls that need its answer therefore run on a worker through
 * offMain.
 */
#include "QuorvelKit/Platform/Linux/Desktop/LinuxDesktopControl.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "tests/Platform/FakeNotificationServer.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// A gsettings stand-in keeping each key as a file "<schema>.<key>" holding
// its GVariant text; unknown keys fail as with the real tool. Every call is logged.
struct SettingsTool {
    // Must stay above tool, whose initializer asks it for the path; members are set up in the
    // order they are declared.
    QTemporaryDir dir;
    QString tool = dir.filePath(QStringLiteral("gsettings"));

    SettingsTool()
    {
        // The folder's path is placed inside the script's quotes, and the rest is fixed text. For
        // "get org.gnome.desktop.background picture-uri" the script reads the file
        // org.gnome.desktop.background.picture-uri. A set needs that file to exist already, and
        // writes its fourth argument without a newline, so values compare byte for byte.
        test::writeFile(tool, QByteArray("#!/bin/sh\ndir=\"") + QFile::encodeName(dir.path()) + QByteArray(R"("
printf '%s\n' "$*" >> "$dir/log"
f="$dir/$2.$3"
case "$1" in
get) [ -f "$f" ] || exit 1; cat "$f" ;;
set) [ -f "$f" ] || exit 1; printf '%s' "$4" > "$f" ;;
*) exit 1 ;;
esac
)"));
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Creates a key by writing its file directly, so nothing appears in the log. The literal is
    // GVariant text, so a string needs its own quotes inside the C++ ones.
    void put(const char* schemaKey, const QByteArray& literal)
    {
        test::writeFile(dir.filePath(QString::fromLatin1(schemaKey)), literal);
    }
    // Returns the stored text as it stands, with quotes and escapes, which shows how a value was
    // written and not just what it means.
    QByteArray value(const char* schemaKey) { return test::readFile(dir.filePath(QString::fromLatin1(schemaKey))); }
};

// The desktop's calls block: each runs on a worker while this thread serves the bus.
template <typename F>
auto offMain(F call)
{
    // Run on this thread, a blocking call would wait for a fake server that can only answer from
    // this same thread.
    QFuture<decltype(call())> future = QtConcurrent::run(call);
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
    // result() waits if the call is still running, so a timeout above is recorded as a failure but
    // the captured references stay valid until the worker is done.
    return future.result();
}

TEST(LinuxDesktopControl, GnomeWallpaperAndBannersGoThroughGSettingsAndComeBack)
{
    SettingsTool gsettings;
    gsettings.put("org.gnome.desktop.background.picture-uri", "'file:///home/me/beach.jpg'");
    // Holds an apostrophe and so stands in double quotes. Reading must accept both kinds of quote,
    // as the other key uses single ones.
    gsettings.put("org.gnome.desktop.background.picture-uri-dark", "\"file:///home/me/it's dark.jpg\"");
    gsettings.put("org.gnome.desktop.notifications.show-banners", "true");
    LinuxDBusClient dbus{QDBusConnection(QString())}; // no bus: GNOME's settings need none
    LinuxDesktopControl::Options options;
    // A list parted by colons: GNOME has to be recognised though it is not the first name.
    options.currentDesktop = QStringLiteral("ubuntu:GNOME");
    options.gsettingsTool = gsettings.tool;
    // Names a file that does not exist, so an xfconf tool installed on the machine cannot affect
    // the outcome.
    options.xfconfTool = gsettings.dir.filePath(QStringLiteral("missing"));
    LinuxDesktopControl desktop(dbus, nullptr, options);

    // GNOME keeps no desktop icon setting, and without X11 windows nothing can be hidden.
    EXPECT_EQ(desktop.desktopIconsVisible(), std::nullopt);
    EXPECT_FALSE(desktop.setDesktopIconsVisible(false));
    EXPECT_EQ(desktop.visibleApplications({QStringLiteral("thunderbird")}), std::nullopt);

    const auto saved = desktop.currentWallpapers();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (QMap<QString, QString>{{QStringLiteral("picture-uri"), QStringLiteral("file:///home/me/beach.jpg")},
                                              {QStringLiteral("picture-uri-dark"),
                                               QStringLiteral("file:///home/me/it's dark.jpg")}}));
    ASSERT_TRUE(desktop.applyWallpaper(QStringLiteral("/home/me/.local/share/Quorvel/Wallpapers/neutral 1.png")));
    // The plain path became a file URI, with the space in "neutral 1.png" written as %20.
    EXPECT_EQ(gsettings.value("org.gnome.desktop.background.picture-uri"),
              "'file:///home/me/.local/share/Quorvel/Wallpapers/neutral%201.png'");
    ASSERT_TRUE(desktop.restoreWallpapers(*saved));
    EXPECT_EQ(desktop.currentWallpapers(), saved);
    // The text is the one saved, but its form has changed: it is now written in single quotes with
    // the apostrophe escaped, where it began in double quotes.
    EXPECT_EQ(gsettings.value("org.gnome.desktop.background.picture-uri-dark"), "'file:///home/me/it\\'s dark.jpg'");

    // Banners: paused and resumed; banners that were off already are left alone.
    const auto token = desktop.pauseNotifications();
    ASSERT_TRUE(token);
    EXPECT_FALSE(token->isEmpty());
    EXPECT_EQ(gsettings.value("org.gnome.desktop.notifications.show-banners"), "false");
    // The first pause has already turned the banners off, so this one has nothing to undo later.
    // Only the first token is used to turn them on again.
    EXPECT_EQ(desktop.pauseNotifications(), QString());
    EXPECT_TRUE(desktop.resumeNotifications(*token));
    EXPECT_EQ(gsettings.value("org.gnome.desktop.notifications.show-banners"), "true");
    // Every value went to the tool as one argument.
    EXPECT_TRUE(QString::fromUtf8(test::readFile(gsettings.dir.filePath(QStringLiteral("log"))))
                    .contains(QStringLiteral("set org.gnome.desktop.background picture-uri-dark 'file:///home/me/it\\'s dark.jpg'")));
}

TEST(LinuxDesktopControl, ADesktopWithoutTheseSettingsSaysSo)
{
    SettingsTool gsettings;
    // Installed schemas hold icon keys that no program on this desktop reads.
    gsettings.put("org.gnome.desktop.background.show-desktop-icons", "false");
    gsettings.put("org.mate.background.show-desktop-icons", "true");
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Server and client get connections of their own, so the bus sees two separate peers and
    // carries the calls between them.
    QDBusConnection serverBus = QDBusConnection::connectToBus(bus.address(), QStringLiteral("desktop-notifications"));
    LinuxDBusClient dbus(QDBusConnection::connectToBus(bus.address(), QStringLiteral("desktop-control")));
    LinuxDesktopControl::Options options;
    options.currentDesktop = QStringLiteral("sway");
    options.gsettingsTool = gsettings.tool;
    options.xfconfTool = gsettings.dir.filePath(QStringLiteral("missing"));
    LinuxDesktopControl desktop(dbus, nullptr, options);
    EXPECT_EQ(desktop.currentWallpapers(), std::nullopt);
    EXPECT_FALSE(desktop.applyWallpaper(QStringLiteral("/tmp/x.png")));
    // Called directly, without offMain: no server is registered yet, so nothing on this thread has
    // to answer.
    EXPECT_EQ(desktop.pauseNotifications(), std::nullopt) << "no notification server either";
    EXPECT_EQ(desktop.desktopIconsVisible(), std::nullopt);
    EXPECT_FALSE(desktop.setDesktopIconsVisible(false));
    EXPECT_EQ(gsettings.value("org.mate.background.show-desktop-icons"), "true");

    // A server that cannot hold banners back gives no token; one that can
    // (Plasma's) is used, and its cookie given back on resuming.
    test::FakeNotificationServer server;
    // The object goes up before the name is taken, so a caller that finds the name also finds the
    // object behind it.
    ASSERT_TRUE(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                         QDBusConnection::ExportAdaptors));
    ASSERT_TRUE(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    EXPECT_EQ(offMain([&] { return desktop.pauseNotifications(); }), std::nullopt);
    // Changed between two offMain calls, when no worker is running that could reach the server.
    server.inhibits = true;
    const auto token = offMain([&] { return desktop.pauseNotifications(); });
    ASSERT_TRUE(token);
    EXPECT_TRUE(offMain([&] { return desktop.resumeNotifications(*token); }));
    // One entry in each list: the refused attempt left none, and the cookie 17 handed out on
    // pausing is the one given back.
    EXPECT_EQ(server.inhibitions, QList<uint>{17});
    EXPECT_EQ(server.uninhibited, QList<uint>{17});
    serverBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    // Qt keeps named connections in a table for the whole process, so they are removed by name and
    // do not outlast the test.
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop-notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop-control"));
}

TEST(LinuxDesktopControl, DesktopIconsAreTheSettingOfTheDesktopThatDrawsThem)
{
    SettingsTool gsettings;
    // The two schemas start with opposite values, so reading true below can only come from MATE's
    // key.
    gsettings.put("org.gnome.desktop.background.show-desktop-icons", "false");
    gsettings.put("org.mate.background.show-desktop-icons", "true");
    LinuxDBusClient dbus{QDBusConnection(QString())};
    LinuxDesktopControl::Options options;
    options.currentDesktop = QStringLiteral("MATE");
    options.gsettingsTool = gsettings.tool;
    options.xfconfTool = gsettings.dir.filePath(QStringLiteral("missing"));
    LinuxDesktopControl desktop(dbus, nullptr, options);
    // Compares an optional with true, so a setting that could not be read fails here as well as
    // one that is off.
    EXPECT_EQ(desktop.desktopIconsVisible(), true);
    ASSERT_TRUE(desktop.setDesktopIconsVisible(false));
    EXPECT_EQ(gsettings.value("org.mate.background.show-desktop-icons"), "false");
    EXPECT_EQ(gsettings.value("org.gnome.desktop.background.show-desktop-icons"), "false");
    EXPECT_EQ(desktop.desktopIconsVisible(), false);
}

TEST(LinuxDesktopControl, GVariantStringsRoundTrip)
{
    for (const QString& text : {QStringLiteral("plain"), QStringLiteral("it's"), QStringLiteral("back\\slash"),
                                QStringLiteral("")}) {
        // The apostrophe and the backslash are the hard cases: left unescaped, one would end the
        // quoted text early and the other would be read as the start of an escape.
        EXPECT_EQ(LinuxDesktopControl::parseGVariantString(LinuxDesktopControl::gvariantString(text)), text);
    }
    // Text without quotes is another kind of value, so it gives nothing and not the word "true".
    // Inside double quotes, a single quote is an ordinary character.
    EXPECT_EQ(LinuxDesktopControl::parseGVariantString(QStringLiteral("true")), std::nullopt);
    EXPECT_EQ(LinuxDesktopControl::parseGVariantString(QStringLiteral("\"a'b\"")), QStringLiteral("a'b"));
}

} // namespace
} // namespace quorvel

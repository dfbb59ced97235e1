/*
 * Checks how a process is traced to the application it belongs to, first by its path alone and
 * then from all that is known about it. Both tests are tables run against one shared index of
 * desktop applications loaded from test data, so the expected names and identifiers depend on
 * those entries. The first table covers the folder search, the second the full decision, where
 * folder, running application, known names and ancestor each have a say.
 */
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using Opt = std::optional<QString>;

// Keeps a null pointer apart from an empty string: null becomes nullopt, while "" becomes a
// present but empty value, which the chrome row of the second table relies on.
Opt text(const char* value)
{
    return value ? Opt(QString::fromUtf8(value)) : std::nullopt;
}

const DesktopApplicationIndex& applications()
{
    // Loaded on first use and then shared by both tests. The C locale keeps the names independent
    // of the language of the machine.
    static const DesktopApplicationIndex index =
        DesktopApplicationIndex::load({test::dataPath(QStringLiteral("Telemetry/engine/share"))}, {}, QLocale::c());
    return index;
}

TEST(ServiceOwnerResolver, FindsTheApplicationFolderThatHoldsAProgram)
{
    struct Case {
        const char* path;
        const char* name; // nullptr: none
        // With a name set, nullptr here means that an application is found but has no identifier,
        // as in the snap row, where the name equals the folder below /snap.
        const char* id;
    };
    const Case cases[] = {
        {"/usr/lib/firefox/firefox", "Firefox", "firefox"},
        {"/usr/lib/firefox/plugins/helper/bin/helper", "Firefox", "firefox"}, // outermost folder
        {"/opt/google/chrome/chrome_crashpad_handler", "Google Chrome", "google-chrome"},
        {"/opt/stuck/stuck-app", "Stuck", "stuck-app"},
        {"/snap/spotify/60/usr/share/spotify/spotify", "spotify", nullptr},
        {"/var/lib/flatpak/app/org.gnome.Calculator/x86_64/stable/active/files/bin/gnome-calculator", "Calculator",
         "org.gnome.Calculator"},
        {"/usr/bin/bash", nullptr, nullptr},
        {"relative/firefox", nullptr, nullptr},
        {"/usr/lib/firefoxes/x", nullptr, nullptr}, // folder boundaries count
    };
    for (const Case& c : cases) {
        const auto found = ServiceOwnerResolver::enclosingAppBundle(QString::fromUtf8(c.path), applications());
        // A row without a name expects no result at all, so there is nothing to compare and the
        // loop moves on.
        if (!c.name) {
            EXPECT_FALSE(found) << c.path;
            continue;
        }
        // Must be an assertion that stops the test, since the next lines dereference the result.
        ASSERT_TRUE(found) << c.path;
        EXPECT_EQ(found->name, QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(found->bundleIdentifier, text(c.id)) << c.path;
    }
}

TEST(ServiceOwnerResolver, AppliesItsRulesInOrder)
{
    // In the inputs nullptr means the fact is unknown. The expected value lists process name,
    // owner and identifier in that order.
    struct Case {
        const char* rawName;
        const char* path;
        // When present, this replaces rawName as the process name: "editor" is reported as "Text
        // Editor".
        const char* runningName;
        const char* runningId;
        const char* ancestorName;
        const char* ancestorId;
        ProcessOwnerResolution expected;
        const char* why;
    };
    // Rows where two sources disagree show which one wins. For chrome the running identifier is
    // "other", yet the folder /opt/google/chrome gives "google-chrome", so the folder goes first.
    // For editor no application folder matches and the running identifier stands. In the code row,
    // "code" and "Code" differ only in case and count as the same name, so the owner is dropped
    // while the identifier "code" stays.
    const Case cases[] = {
        {"firefox", "/usr/lib/firefox/firefox", "Firefox", "firefox", nullptr, nullptr,
         {"Firefox", std::nullopt, "firefox"}, "the application itself has no owner"},
        {"Isolated Web Co", "/usr/lib/firefox/firefox", nullptr, nullptr, nullptr, nullptr,
         {"Isolated Web Co", "Firefox", "firefox"}, "a helper inside the application's folder"},
        {"chrome", "/opt/google/chrome/chrome", "", "other", nullptr, nullptr,
         {"", "Google Chrome", "google-chrome"}, "an empty running name still names the process"},
        {"editor", "/usr/bin/editor", "Text Editor", "org.gnome.TextEditor", nullptr, nullptr,
         {"Text Editor", std::nullopt, "org.gnome.TextEditor"}, "a running application owns itself"},
        {"WebKitWebProcess", "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/WebKitWebProcess", nullptr, nullptr, "Mail",
         "org.gnome.Evolution", {"WebKitWebProcess", "Mail", "org.gnome.Evolution"}, "web content of its application"},
        {"WebKitNetworkProcess", nullptr, nullptr, nullptr, nullptr, nullptr,
         {"WebKitNetworkProcess", "WebKit", std::nullopt}, "web content without an application"},
        {"dockerd", "/usr/sbin/dockerd", nullptr, nullptr, nullptr, nullptr,
         {"dockerd", "Docker", "com.docker.docker"}, "the name table"},
        {"sshd", "/usr/sbin/sshd", nullptr, nullptr, nullptr, nullptr, {"sshd", "Remote Login", std::nullopt},
         "a daemon holding a listening port"},
        {"rootlessport", nullptr, nullptr, nullptr, nullptr, nullptr, {"rootlessport", "Podman", std::nullopt},
         "a container's published port"},
        {"tool", "/home/u/docker/tool", nullptr, nullptr, nullptr, nullptr,
         {"tool", "Docker", "com.docker.docker"}, "path tests are plain substrings"},
        {"  PipeWire \n", nullptr, nullptr, nullptr, nullptr, nullptr, {"  PipeWire \n", "Audio", std::nullopt},
         "the table key is trimmed and lower-cased, the name kept"},
        {"PM2 v5: God Daemon (/home/u/.pm2)", nullptr, nullptr, nullptr, nullptr, nullptr,
         {"PM2 v5: God Daemon (/home/u/.pm2)", "PM2", std::nullopt}, "any case of god daemon"},
        {"node", nullptr, nullptr, nullptr, "Code", "code", {"node", "Code", "code"}, "the ancestor owns the rest"},
        {"code", nullptr, nullptr, nullptr, "Code", "code", {"code", std::nullopt, "code"},
         "an ancestor of the same name is no owner but keeps its id"},
        {"mystery", nullptr, nullptr, "some.id", nullptr, nullptr, {"mystery", std::nullopt, "some.id"},
         "nothing known"},
    };
    for (const Case& c : cases) {
        const ProcessOwnerResolution got =
            ServiceOwnerResolver::resolve(QString::fromUtf8(c.rawName), text(c.path), text(c.runningName),
                                          text(c.runningId), text(c.ancestorName), text(c.ancestorId), applications());
        // Compares all three parts at once and does not stop the test, so each remaining row still
        // runs. The message prints "-" for an absent value, which keeps it distinct from an empty
        // one.
        EXPECT_EQ(got, c.expected) << c.why << ": got " << got.processName.toStdString() << " / "
                                   << got.ownerAppName.value_or(QStringLiteral("-")).toStdString() << " / "
                                   << got.bundleIdentifier.value_or(QStringLiteral("-")).toStdString();
    }
}

} // namespace
} // namespace quorvel

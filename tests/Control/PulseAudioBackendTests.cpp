/*
 * Checks how the PulseAudio backend behaves when no sound server can be reached, how it vets text
 * for module arguments, and how the probe decides whether a server may exist. The probe looks only
 * at environment variables, sockets and client configuration, which lets the backend answer
 * without loading the client library. Tests steer it through variables set before the backend is
 * built, or through a folder that stands in for the file system root. No test here needs a running
 * sound server.
 */
#include "QuorvelKit/Platform/Linux/Media/PulseAudioBackend.h"
#include "QuorvelKit/Platform/Linux/Media/PulseLibrary.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace quorvel {
namespace {

TEST(PulseAudioBackend, WithoutASoundServerEverythingIsUnavailableAtOnce)
{
    QTemporaryDir dir;
    // Names a socket inside a fresh, empty folder, so a connection cannot succeed even on a
    // machine with a running server. It has to be set before the backend is created below.
    test::ScopedEnv server("PULSE_SERVER", ("unix:" + dir.filePath(QStringLiteral("no-such-socket"))).toUtf8());
    PulseAudioBackend audio;
    EXPECT_TRUE(audio.unavailableReason().has_value());
    // Readers answer with no value and not with an empty list, so callers can tell "no server"
    // from "no devices".
    EXPECT_EQ(audio.devices(AudioDirection::output), std::nullopt);
    EXPECT_EQ(audio.devices(AudioDirection::input), std::nullopt);
    EXPECT_EQ(audio.defaultDeviceName(AudioDirection::output), std::nullopt);
    // Commands report failure through their result and do not throw or wait for a server to
    // appear.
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
    // Module arguments are one string of key=value pairs separated by spaces. The space in the
    // second name would end the device list and start another argument.
    EXPECT_EQ(audio.loadCombinedOutput(QStringLiteral("quorvel_dual_X"), QStringLiteral("x"),
                                       {QStringLiteral("a"), QStringLiteral("b slaves=evil")}, &failure),
              std::nullopt);
    // The failure speaks of the name although no server is reachable either, so names are checked
    // before the connection.
    EXPECT_EQ(failure, QStringLiteral("a device name the sound server cannot take"));

    // Dots, dashes, underscores and colons occur in real device names and pass. Spaces, quotes and
    // equals signs have a meaning in the argument string and are refused, and so is an empty name.
    const struct {
        const char* name;
        bool plain;
    } names[] = {{"alsa_output.pci-0000_00_1f.3.analog-stereo", true}, {"bluez_output.AA:BB:CC.1", true},
                 {"a b", false}, {"a'b", false}, {"", false}, {"a=b", false}};
    for (const auto& row : names)
        EXPECT_EQ(PulseAudioBackend::isPlainDeviceName(QString::fromUtf8(row.name)), row.plain) << row.name;
    // A description is only display text, so it is cleaned and not refused: quotes, the backslash
    // and the line break are dropped, while spaces and the plus sign stay.
    EXPECT_EQ(PulseAudioBackend::plainDescription(QStringLiteral("Ann's \"Buds\"\\\n + B")),
              QStringLiteral("Anns Buds + B"));
}

// Where the client library would look for a server, below a fixture root.
TEST(PulseServerProbe, LooksWhereTheClientLibraryLooks)
{
    struct Case {
        const char* name;
        // Prepares the folder tree and the environment for one row. Paths inside env are written
        // as on a real system; files are created below root.
        std::function<void(const QString& root, QProcessEnvironment& env)> arrange;
        bool reachable;
    };
    // Opens a real listening socket and not just a file of that name. The folder is created first,
    // because QLocalServer does not do so. The caller owns the returned server.
    const auto listen = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        auto* server = new QLocalServer;
        server->setSocketOptions(QLocalServer::UserAccessOption);
        EXPECT_TRUE(server->listen(path)) << qPrintable(path);
        return server;
    };
    // Declared before the rows, because their functions capture it by reference and add to it when
    // they run.
    QList<QLocalServer*> servers;
    const Case cases[] = {
        {"nothing anywhere", [](const QString&, QProcessEnvironment&) {}, false},
        {"a server named in the environment",
         [](const QString&, QProcessEnvironment& env) { env.insert("PULSE_SERVER", "tcp:speakers.local"); }, true},
        {"the user's socket in the runtime folder",
         [&](const QString& root, QProcessEnvironment&) { servers.append(listen(root + "/run/user/1000/pulse/native")); },
         true},
        {"a runtime folder without a socket",
         [](const QString& root, QProcessEnvironment&) { QDir().mkpath(root + "/run/user/1000/pulse"); }, false},
        {"the socket $PULSE_RUNTIME_PATH names",
         [&](const QString& root, QProcessEnvironment& env) {
             // The variable holds a path without the root, while the socket is created below it.
             // The probe must put the root in front of paths taken from the environment too.
             env.insert("PULSE_RUNTIME_PATH", "/srv/pulse");
             servers.append(listen(root + "/srv/pulse/native"));
         },
         true},
        {"the system-wide server",
         [&](const QString& root, QProcessEnvironment&) { servers.append(listen(root + "/run/pulse/native")); }, true},
        {"a user's client.conf naming a server",
         [](const QString& root, QProcessEnvironment&) {
             // The comment line comes first, so the probe has to read on past it to find the
             // setting.
             test::writeFile(root + "/home/ann/.config/pulse/client.conf", "; comment\ndefault-server = unix:/x\n");
         },
         true},
        {"a system drop-in letting it try this host",
         [](const QString& root, QProcessEnvironment&) {
             // No server is named here, but the client library may then try this host by itself,
             // so one might be reached.
             test::writeFile(root + "/etc/pulse/client.conf.d/01-local.conf", "auto-connect-localhost = yes\n");
         },
         true},
        {"only commented-out and empty settings",
         [](const QString& root, QProcessEnvironment&) {
             // Both comment signs are covered, and a key with nothing after the equals sign names
             // no server.
             test::writeFile(root + "/etc/pulse/client.conf",
                             "; default-server = unix:/x\n# auto-connect-localhost = yes\ndefault-server =\n");
         },
         false},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        // Starts empty and not as a copy of the process environment, so the variables of the
        // machine running the test cannot change a row's result.
        QProcessEnvironment env;
        env.insert("HOME", "/home/ann");
        env.insert("XDG_RUNTIME_DIR", "/run/user/1000");
        c.arrange(root.path(), env);
        EXPECT_EQ(pulseServerMayBeReachable(env, root.path()), c.reachable) << c.name;
        // The sockets are closed while the row's folder still exists, and the list is emptied so
        // that the next row does not delete them again.
        qDeleteAll(servers);
        servers.clear();
    }
}

// With no server to reach, the backend answers "unavailable" without opening
// the client library (and the sound libraries it brings along).
TEST(PulseServerProbe, WithNoServerToReachTheLibraryStaysUnopened)
{
    QTemporaryDir home;
    test::ScopedEnv server("PULSE_SERVER", "");
    test::ScopedEnv runtimePath("PULSE_RUNTIME_PATH", "");
    test::ScopedEnv config("PULSE_CLIENTCONFIG", "");
    // The personal folders are pointed into a temporary one, which hides the user's own socket and
    // configuration from the probe.
    test::ScopedEnv homeFolder("HOME", home.path().toUtf8());
    test::ScopedEnv configHome("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    test::ScopedEnv runtime("XDG_RUNTIME_DIR", home.filePath("runtime").toUtf8());
    // System-wide sockets and configuration lie at fixed paths that the variables above do not
    // move. If the machine has one, the condition this test needs cannot be met.
    if (pulseServerMayBeReachable(QProcessEnvironment::systemEnvironment()))
        GTEST_SKIP() << "this machine names a sound server for every user";
    // Linux lists the files mapped into the process in /proc/self/maps, so a loaded library shows
    // up there by name. If the list cannot be opened, the answer is false.
    const auto libpulseMapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpulse");
    };
    // A library opened earlier in the process may stay mapped, and the final check could then fail
    // for a reason unrelated to this backend.
    if (libpulseMapped())
        GTEST_SKIP() << "an earlier test of this process opened the library (run this suite on its own)";

    PulseAudioBackend audio;
    EXPECT_EQ(audio.unavailableReason(), QStringLiteral("No sound server is running on this computer."));
    EXPECT_EQ(audio.devices(AudioDirection::input), std::nullopt);
    QString failure;
    EXPECT_EQ(audio.loadCombinedOutput(QStringLiteral("quorvel_dual_X"), QStringLiteral("A + B"),
                                       {QStringLiteral("a"), QStringLiteral("b")}, &failure),
              std::nullopt);
    // The command passes on the same sentence that unavailableReason() gives, so the user reads
    // one explanation wherever it comes up.
    EXPECT_EQ(failure, QStringLiteral("No sound server is running on this computer."));
    // Checked last, after both a read and a command, since either could have opened the library on
    // first use.
    EXPECT_FALSE(libpulseMapped());
}

} // namespace
} // namespace quorvel

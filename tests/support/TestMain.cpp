// Main of every test executable. Before anything else runs, HOME and the XDG
// folders point into a temporary folder, so no test can touch the user's real
// settings, data, Trash, autostart entries or session bus. Widgets draw offscreen.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/PrivateBus.h"

#include "SanitizerDefaults.inc"

// The status of a run in which every test skipped itself; CTest reads it as a skip
// (SKIP_RETURN_CODE in cmake/QuorvelTestSuites.cmake).
constexpr int quorvelAllSkippedStatus = 77;

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/quorvel-test-home-XXXXXX"));
    if (!home.isValid())
        return 3;
    const QString root = home.path();
    for (const char* sub : {"config", "data", "cache", "state", "runtime"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_STATE_HOME", (root + QStringLiteral("/state")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/runtime")).toUtf8());
    // Nor the machine's buses (keyring, notifications, the desktop portal, the
    // system's services): both name a socket nobody made. Left unset, the
    // session bus would be started for the asking by the bus library (X11
    // autolaunch), with every service the machine has installed on it. Tests
    // that need a bus start a private one (support/PrivateBus.h).
    const QByteArray noBus = quorvel::test::noBusAddress(root + QStringLiteral("/runtime")).toUtf8();
    qputenv("DBUS_SESSION_BUS_ADDRESS", noBus);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", noBus);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // A run whose every test skipped itself (a helper program's own suite, or a
    // facility this machine lacks) ends with a status of its own, so that CTest
    // counts it as skipped rather than passed; a failure keeps its status.
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    if (result == 0 && tests.skipped_test_count() > 0 && tests.successful_test_count() == 0
        && tests.failed_test_count() == 0)
        return quorvelAllSkippedStatus;
    return result;
}

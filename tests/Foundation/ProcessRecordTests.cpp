/*
 * Covers the rules behind records about processes, ports and connections: how risky a process is
 * to act on, which values a constructor corrects, and which labels, ids and hashes are derived.
 * Most tests walk a table of inputs with the expected result beside them, so a new rule usually
 * means a new row. Optional fields recur throughout, and several rows exist to show whether an
 * absent value and an empty one are treated alike. The process helper builds the aggregated
 * records, so those tests state just the fields they vary.
 */
#include "tests/support/TestSupport.h"
#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"
#include "QuorvelKit/Foundation/ListeningPortInfo.h"
#include "QuorvelKit/Foundation/ProcessEnergyInfo.h"
#include "QuorvelKit/Foundation/ProcessNetworkConnection.h"
#include "QuorvelKit/Foundation/ProcessSafetyClassifier.h"

#include <QSet>
#include <gtest/gtest.h>

#include <limits>
#include <unistd.h>

using namespace quorvel;

namespace {

using Level = ProcessSafetyLevel;
using quorvel::test::nan;

TEST(ProcessSafetyClassifier, Grades)
{
    // One call to classify and the grade it should give. bundle and parent are optional because a
    // process may have no bundle identifier and its parent may be unknown.
    struct Case {
        qint32 pid;
        const char* name;
        std::optional<QString> bundle;
        bool systemUid;
        std::optional<qint32> parent;
        Level level;
    };
    // The test's own pid has to be graded critical whatever its name, so that the program is not
    // offered as a target for itself.
    const qint32 self = static_cast<qint32>(::getpid());
    // The rows vary one input at a time. Pid 50 with a system uid is critical, but pid 50 without
    // one and pid 100 with one are safe, so a low pid and a system uid count only together. Outer
    // blanks in a name and the case of a bundle identifier do not matter. mdworker_xyz is caught
    // by its beginning, yet gnome-shell-extension-prefs stays safe although it starts with
    // gnome-shell, and com.apple.Notes shows that a com.apple prefix alone is not enough.
    const Case cases[] = {
        {0, "anything", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1, "anything", std::nullopt, false, std::nullopt, Level::systemCritical},
        {-5, "anything", std::nullopt, false, std::nullopt, Level::systemCritical},
        {self, "anything", std::nullopt, false, std::nullopt, Level::systemCritical},
        {500, "  WindowServer\n", std::nullopt, false, std::nullopt, Level::systemCritical},
        {500, "Quorvel", std::nullopt, false, std::nullopt, Level::systemCritical},
        {500, "mdworker_shared", std::nullopt, false, std::nullopt, Level::caution},
        {500, "mdworker_xyz", std::nullopt, false, std::nullopt, Level::caution},
        {500, "Helper", QString("COM.APPLE.WindowServer.agent"), false, std::nullopt, Level::systemCritical},
        {500, "Helper", QString("com.apple.dock.extra"), false, std::nullopt, Level::systemCritical},
        {500, "Notes", QString("com.apple.Notes"), false, std::nullopt, Level::safe},
        {50, "somed", std::nullopt, true, std::nullopt, Level::systemCritical},
        {50, "somed", std::nullopt, false, std::nullopt, Level::safe},
        {100, "somed", std::nullopt, true, std::nullopt, Level::safe},
        // This platform's desktop, session and system processes.
        {2, "kthreadd", std::nullopt, true, 0, Level::systemCritical},
        {812, "kworker/3:1", std::nullopt, true, 2, Level::systemCritical},
        {1500, "Xorg", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1500, "Xwayland", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1500, "gnome-shell", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1500, "kwin_wayland", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1500, "gnome-session-binary", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1500, "gnome-session-b", std::nullopt, false, std::nullopt, Level::systemCritical}, // truncated comm
        {1500, "plasmashell", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1500, "wireplumber", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1500, "pipewire-pulse", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1500, "dbus-broker", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1500, "xdg-desktop-portal-cosmic", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1500, "xdg-desktop-por", std::nullopt, false, std::nullopt, Level::systemCritical},
        {1400, "systemd", std::nullopt, false, 1, Level::systemCritical}, // the user's service manager
        {700, "systemd-logind", std::nullopt, true, 1, Level::systemCritical},
        {1500, "tracker-miner-f", std::nullopt, false, std::nullopt, Level::caution},
        {900, "NetworkManager", std::nullopt, true, 1, Level::caution},
        {1500, "firefox", QString("firefox"), false, 1400, Level::safe},
        {1500, "gnome-shell-extension-prefs", std::nullopt, false, std::nullopt, Level::safe},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProcessSafetyClassifier::classify(c.pid, c.name, c.bundle, c.systemUid, c.parent), c.level)
            << c.pid << " " << c.name;
}

TEST(ProcessSafetyClassifier, NameSetsAreLowerCaseAndActionsRespectLevel)
{
    // An entry with capitals or outer blanks could not match a name that was trimmed and
    // lower-cased before the lookup, so such an entry would silently protect nothing.
    for (const auto* set : {&ProcessSafetyClassifier::criticalProcessNames(),
                            &ProcessSafetyClassifier::cautionProcessNames()})
        for (const QString& name : *set)
            EXPECT_EQ(name, name.toLower().trimmed()) << name.toStdString();
    EXPECT_TRUE(ProcessSafetyClassifier::criticalProcessNames().contains("kernel_task"));
    EXPECT_TRUE(ProcessSafetyClassifier::cautionProcessNames().contains("containermanagerd"));

    // The action's text makes no difference, not even a null string: the level alone decides, and
    // caution still permits the action.
    for (const QString& action : {QString("freeze"), QString("terminate"), QString()}) {
        EXPECT_TRUE(ProcessSafetyClassifier::isActionPermitted(Level::safe, action));
        EXPECT_TRUE(ProcessSafetyClassifier::isActionPermitted(Level::caution, action));
        EXPECT_FALSE(ProcessSafetyClassifier::isActionPermitted(Level::systemCritical, action));
    }
}

// Builds a record with pid 10, child pids 11 and 12 and start time 4242. count is passed on its
// own and need not agree with the two children, which lets the tests give 0 or 3.
AggregatedProcessInfo process(const QString& name, std::optional<QString> owner = std::nullopt,
                              std::optional<QString> bundle = std::nullopt, qint64 count = 1, double cpu = 0)
{
    return {10, name, owner, bundle, std::nullopt, 10, {11, 12}, count, cpu, 0, false, false, Level::safe, 4242};
}

TEST(AggregatedProcessInfo, ConstructorClampsAndCopies)
{
    // A count of 0 is raised to 1, since the process itself counts; more than 1 makes it
    // multi-process.
    EXPECT_EQ(process("a", {}, {}, 0).subProcessCount, 1);
    EXPECT_FALSE(process("a", {}, {}, 0).isMultiProcess());
    EXPECT_TRUE(process("a", {}, {}, 3).isMultiProcess());
    struct Case { double given; double stored; };
    // 140 becomes 100 and -3 becomes 0. NaN needs its own handling, because every ordered
    // comparison with it is false and a plain clamp could let it through. Exact comparison is fine
    // here, as these values have exact doubles.
    for (const Case c : {Case{140, 100}, Case{-3, 0}, Case{nan, 0}, Case{42.5, 42.5}}) {
        EXPECT_EQ(process("a", {}, {}, 1, c.given).totalCpuPercentage, c.stored) << c.given;
        // The energy record has to apply the same limits to its own percentage.
        EXPECT_EQ(ProcessEnergyInfo(1, "a", c.given, 0, std::nullopt, std::nullopt).cpuPercentage, c.stored);
    }
    EXPECT_EQ(process("a").allPids(), (QList<qint32>{10, 11, 12}));

    AggregatedProcessInfo odd = process("a");
    odd.subProcessCount = -4; // set directly, bypassing the constructor
    // The copy corrects the count again, from -4 to 1, so a value set directly does not spread.
    // The start time has to be carried over.
    const AggregatedProcessInfo frozen = odd.withFrozenState(true);
    EXPECT_TRUE(frozen.isFrozen);
    EXPECT_EQ(frozen.subProcessCount, 1);
    EXPECT_EQ(frozen.startTime, 4242u);
}

TEST(AggregatedProcessInfo, DisplayNameAndSymbol)
{
    struct Case { const char* name; std::optional<QString> owner; const char* text; };
    // The owner is put in front only when the name does not already contain it, ignoring case:
    // "Mail Helper" owned by "MAIL" stays alone, while "SourceKitService" gets "Xcode". An empty
    // owner counts as none.
    const Case names[] = {
        {"SourceKitService", QString("Xcode"), "Xcode ('SourceKitService')"},
        {"Mail Helper", QString("Mail"), "'Mail Helper'"},
        {"mail helper", QString("MAIL"), "'mail helper'"},
        {"Safari", QString("safari"), "'Safari'"},
        {"Tool", QString(""), "'Tool'"},
        {"Tool", std::nullopt, "'Tool'"},
    };
    for (const Case& c : names)
        EXPECT_EQ(process(c.name, c.owner).attributedDisplayName(), c.text) << c.text;

    struct SymbolCase { const char* name; std::optional<QString> bundle; const char* symbol; };
    // The bundle wins over the name: "Docker Helper" with Xcode's bundle gets the hammer, not the
    // shipping box. With no match the general app symbol is used.
    const SymbolCase symbols[] = {
        {"Docker Helper", QString("com.apple.dt.Xcode"), "hammer.fill"},
        {"launchd_sim", std::nullopt, "iphone"},
        {"docker", std::nullopt, "shippingbox.fill"},
        {"firefox", QString("org.mozilla.firefox"), "app.fill"},
    };
    for (const SymbolCase& c : symbols)
        EXPECT_EQ(process(c.name, std::nullopt, c.bundle).fallbackSymbolName(), c.symbol) << c.name;
}

TEST(ListeningPortInfo, DeveloperServiceLabels)
{
    struct Case { quint16 port; const char* name; std::optional<QString> label; };
    // Port and name work together. On 8080 java gives a more exact label, on 9000 nginx falls back
    // to the general one, and 5173 is labelled whatever the name. 1234 has no label of its own, so
    // the name decides and nginx gets none. "Python3.12" matches despite its capital and version.
    const Case cases[] = {
        {3000, "ruby", QString("Web :3000")},
        {3001, "node", QString("Next.js")},
        {8080, "java", QString("JVM / Spring")},
        {8000, "Python3.12", QString("Python")},
        {5000, "deno", QString("Node/TS")},
        {9000, "nginx", QString("Dev Server")},
        {5173, "anything", QString("Vite")},
        {27017, "x", QString("MongoDB")},
        {1234, "Docker Desktop", QString("Container")},
        {1234, "node", QString("Node/JS")},
        {1234, "postgres", QString("PostgreSQL")},
        {1234, "nginx", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListeningPortInfo::classifyDevService(c.port, c.name), c.label) << c.port << " " << c.name;
}

TEST(ListeningPortInfo, ProjectNameIdentityAndHash)
{
    const QString home = "/home/ada";
    struct Case { std::optional<QString> dir; std::optional<QString> project; };
    // The project is the last part of the path, with a trailing slash ignored. Folders that are
    // too general to name a project, the home folder among them, give none. home is passed in, so
    // the result does not depend on the account running the test.
    const Case cases[] = {
        {QString("/home/ada/src/shop-api"), QString("shop-api")},
        {QString("/home/ada/src/shop-api/"), QString("shop-api")},
        {home, std::nullopt},
        {QString("/"), std::nullopt},
        {QString("/Users"), std::nullopt},
        {QString("/home"), std::nullopt},
        {QString("/tmp"), std::nullopt},
        {QString(""), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    ListeningPortInfo info{77, "node", std::nullopt, std::nullopt, "TCP", 4321, "*", Level::safe, std::nullopt, 99};
    for (const Case& c : cases) {
        info.workingDirectory = c.dir;
        EXPECT_EQ(info.projectName(home), c.project) << c.dir.value_or("none").toStdString();
    }
    // The id joins pid, port, address and protocol, so one process listening on two ports gets two
    // ids.
    EXPECT_EQ(info.id(), "77-4321-*-TCP");
    EXPECT_EQ(info.localhostURLString(), "http://localhost:4321");
    EXPECT_EQ(info.devServiceLabel(), "Astro");
    EXPECT_TRUE(info.isDeveloperService());

    ListeningPortInfo other = info;
    EXPECT_EQ(qHash(other), qHash(info));
    // The last table row left info's directory as nullopt. Here the optional holds a null string,
    // so it has a value and the records differ. Equal records must have equal hashes; the
    // differing hashes below show that the hash tells these two states apart as well.
    other.workingDirectory = QString();
    EXPECT_NE(other, info); // empty differs from absent
    EXPECT_NE(qHash(other), qHash(info));
}

TEST(ProcessNetworkConnection, IdentityAndHost)
{
    // The last field starts absent, so displayHost falls back to the remote address. The id
    // includes both the local and the remote port, which keeps apart several connections to one
    // server.
    ProcessNetworkConnection c{42, "curl", std::nullopt, "TCP", 50123, "93.184.216.34", 443, "Established", {}};
    EXPECT_EQ(c.id(), "42-50123-93.184.216.34-443-TCP");
    EXPECT_EQ(c.displayHost(), "93.184.216.34");
    c.resolvedHostname = QString();
    EXPECT_EQ(c.displayHost(), ""); // an empty resolved name is shown as is
}

} // namespace

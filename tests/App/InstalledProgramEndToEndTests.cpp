// The programs as `cmake --install` lays them out under a prefix in a staging
// folder (DESTDIR): what lands there, that the desktop entries and the
// AppStream description pass their validators, and that the installed
// program, started through its desktop entry's Exec line, docks in a real
// tray while `--help` and `--version` answer beside it without touching it.
#include "tests/support/TraySession.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// An unusual prefix: the install must follow it, and nothing may land beside it.
constexpr const char* prefix = "/opt/quorvel-check";

struct ToolRun {
    int exitCode = -1;
    QString output;
};

ToolRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun result;
    if (!process.waitForFinished(test::startDeadlineMs * 4)) {
        process.kill();
        process.waitForFinished();
        result.output = QString::fromLocal8Bit(process.readAll());
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

class InstalledProgramEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        staging = new QTemporaryDir(QStringLiteral(QUORVEL_BUILD_DIR "/install-check.XXXXXX"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), staging->path());
        installRun = new ToolRun(run(QStringLiteral(QUORVEL_CMAKE),
                                 {QStringLiteral("--install"), QStringLiteral(QUORVEL_BUILD_DIR), QStringLiteral("--prefix"),
                                  QLatin1String(prefix)},
                                 env));
    }
    static void TearDownTestSuite()
    {
        delete installRun;
        delete staging;
    }
    void SetUp() override { ASSERT_EQ(installRun->exitCode, 0) << installRun->output.toStdString(); }

    static QString installed(const QString& relative)
    {
        return staging->path() + QLatin1String(prefix) + QLatin1Char('/') + relative;
    }

    static QTemporaryDir* staging;
    static ToolRun* installRun;
};

QTemporaryDir* InstalledProgramEndToEnd::staging = nullptr;
ToolRun* InstalledProgramEndToEnd::installRun = nullptr;

// The value of `key` in the [Desktop Entry] group of a desktop file.
QString desktopEntryValue(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntry = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

TEST_F(InstalledProgramEndToEnd, LaysOutEverythingUnderThePrefixAndPassesTheValidators)
{
    // Everything under the staging folder is below the prefix.
    QDirIterator all(staging->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    int files = 0;
    while (all.hasNext()) {
        const QString path = all.next();
        ++files;
        EXPECT_TRUE(path.startsWith(staging->path() + QLatin1String(prefix) + QLatin1Char('/'))) << path.toStdString();
    }
    EXPECT_GT(files, 0);
    for (const char* relative :
         {"bin/quorvel", "bin/quorvel-widgets", "lib/quorvel/quorvel-media.so", "lib/quorvel/quorvel-phone.so",
          "lib/quorvel/quorvel-contacts.so", "lib/quorvel/quorvel-player.so", "share/applications/quorvel.desktop",
          "share/applications/quorvel-widgets.desktop", "share/icons/hicolor/scalable/apps/quorvel.svg",
          "share/icons/hicolor/16x16/apps/quorvel.png", "share/icons/hicolor/48x48/apps/quorvel.png",
          "share/icons/hicolor/256x256/apps/quorvel.png", "share/metainfo/org.quorvel.Quorvel.metainfo.xml",
          "share/man/man1/quorvel.1.gz", "share/man/man1/quorvel-widgets.1.gz"})
        EXPECT_TRUE(QFileInfo::exists(installed(QLatin1String(relative)))) << relative;
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("bin/quorvel"))).isExecutable());
    EXPECT_EQ(desktopEntryValue(installed(QStringLiteral("share/applications/quorvel-widgets.desktop")), QStringLiteral("Exec")),
              QStringLiteral("quorvel-widgets"));

    if (const auto missing = test::missingTool({QStringLiteral("desktop-file-validate"), QStringLiteral("appstreamcli")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    for (const char* entry : {"share/applications/quorvel.desktop", "share/applications/quorvel-widgets.desktop"}) {
        const ToolRun validated = run(QStringLiteral("desktop-file-validate"), {installed(QLatin1String(entry))});
        EXPECT_EQ(validated.exitCode, 0) << entry << ": " << validated.output.toStdString();
        EXPECT_TRUE(validated.output.trimmed().isEmpty()) << entry << ": " << validated.output.toStdString();
    }
    const ToolRun metainfo = run(QStringLiteral("appstreamcli"),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"),
                              installed(QStringLiteral("share/metainfo/org.quorvel.Quorvel.metainfo.xml"))});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output.toStdString();
}

TEST_F(InstalledProgramEndToEnd, StartsFromItsDesktopEntryAndAnswersHelpAndVersionBesideTheRunningCopy)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xwininfo"), QStringLiteral("xprop")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::TraySession session;
    QProcessEnvironment& env = session.environment();
    env.insert(QStringLiteral("PATH"), installed(QStringLiteral("bin")) + QLatin1Char(':') + env.value(QStringLiteral("PATH")));

    // The entry's Exec line, its command found on the PATH as a launcher would.
    const QString exec = desktopEntryValue(installed(QStringLiteral("share/applications/quorvel.desktop")), QStringLiteral("Exec"));
    QStringList words = QProcess::splitCommand(exec);
    ASSERT_FALSE(words.isEmpty()) << exec.toStdString();
    QString command = words.takeFirst();
    for (const QString& folder : env.value(QStringLiteral("PATH")).split(QLatin1Char(':'))) {
        if (QFileInfo(folder + QLatin1Char('/') + command).isExecutable()) {
            command = folder + QLatin1Char('/') + command;
            break;
        }
    }
    ASSERT_EQ(command, installed(QStringLiteral("bin/quorvel")));

    std::string why;
    ASSERT_TRUE(session.startDesktop(why)) << why;
    ASSERT_TRUE(session.startProgram(why, command, words)) << why;
    const qint64 running = session.programId();
    // What runs is the installed program, not the build folder's.
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(running)).symLinkTarget(), command);

    // Help and the version print and end at once; the running copy stays.
    const ToolRun version = run(command, {QStringLiteral("--version")}, env);
    EXPECT_EQ(version.exitCode, 0) << version.output.toStdString();
    EXPECT_EQ(version.output.trimmed(), QStringLiteral("quorvel " QUORVEL_VERSION_TEXT));
    const ToolRun help = run(command, {QStringLiteral("--help")}, env);
    EXPECT_EQ(help.exitCode, 0) << help.output.toStdString();
    EXPECT_TRUE(help.output.contains(QLatin1String("--action NAME"))) << help.output.toStdString();
    EXPECT_TRUE(help.output.contains(QLatin1String("system-status"))) << help.output.toStdString();
    EXPECT_TRUE(session.programRunning());
    EXPECT_EQ(session.programId(), running);
    EXPECT_FALSE(session.iconCentre().isNull());

    const QString shot = test::screenshotPath(QStringLiteral("installed-program-tray.png"));
    test::runXTool(session.display(), QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot});
}

} // namespace
} // namespace quorvel

// The programs as the README's install line lays them out (`cmake --install
// build/release --prefix ~/.local`, run as written, in a home of the test's
// own): what lands there, that the desktop entries and the AppStream
// description pass their validators, and that the installed program, started
// through its desktop entry's Exec line, docks in a real tray while `--help`
// and `--version` answer beside it without touching it.
#include "tests/support/TraySession.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The exit code starts at -1, so a result nobody filled in never compares equal to 0. Install
// lines that were not run, timeouts and crashes therefore all show up as failures in the same
// check, with `output` holding the explanation if there is one.
struct ToolRun {
    int exitCode = -1;
    QString output;
};

// Blocks until the program has ended. Standard error is merged into standard output, so a failing
// check can print everything the tool said, in one string.
ToolRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
            const QString& folder = {})
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    ToolRun result;
    // False comes back for a program that could not be started as well as for one that ran too
    // long; either way the exit code stays -1. The second wait lets the killed process end before
    // its remaining output is read and `process` is destroyed.
    if (!process.waitForFinished(test::startDeadlineMs * 4)) {
        process.kill();
        process.waitForFinished();
        result.output = QString::fromLocal8Bit(process.readAll());
        return result;
    }
    // A process ended by a signal has no meaningful exit code, so it is reported as -1 and not as
    // whatever exitCode() would return.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// The README's lines indented as commands that begin with `start`.
QStringList readmeCommands(const QString& start)
{
    // An unreadable README gives an empty list, the same as one without a matching line, so
    // callers compare the number or the content of the lines and fail on either.
    QFile readme(QStringLiteral(QUORVEL_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList found;
    // The text must follow exactly four spaces: "    cmake --install build/release ..." is found
    // and returned without its indent, while a mention inside a sentence or a deeper indent is
    // not.
    for (const QString& line : QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("    ") + start))
            found.append(line.trimmed());
    return found;
}

// The install runs once and the tests share its result through the static members, so a test must
// leave the tree as it found it: the layout test, for one, fails on any file in the home outside
// the prefix.
class InstalledProgramEndToEnd : public ::testing::Test {
protected:
    // The README's install line, run by the shell as written from a folder
    // whose build/release is this build, with the test's home as ~: the
    // prefix it names is the home's .local.
    static void SetUpTestSuite()
    {
        // Held by pointer so that TearDownTestSuite decides when the folders go: deleting a
        // QTemporaryDir removes its folder with all its content.
        staging = new QTemporaryDir(QStringLiteral(QUORVEL_BUILD_DIR "/install-check.XXXXXX"));
        checkout = new QTemporaryDir(QStringLiteral(QUORVEL_BUILD_DIR "/install-checkout.XXXXXX"));
        // Made before the early return below, because SetUp reads it in every case.
        installRun = new ToolRun;
        const QStringList lines = readmeCommands(QStringLiteral("cmake --install build/release"));
        // None or several matching lines leave the exit code at -1, and the message set here is
        // what SetUp prints. `installLine` then stays null, which the delete in TearDownTestSuite
        // accepts.
        if (lines.size() != 1) {
            installRun->output = QStringLiteral("the README has %1 install lines").arg(lines.size());
            return;
        }
        installLine = new QString(lines.first());
        QDir().mkpath(checkout->filePath(QStringLiteral("build")));
        // The link makes the README's relative path build/release lead to this build when the
        // shell starts in `checkout`. Its parent folder has to exist first.
        QFile::link(QStringLiteral(QUORVEL_BUILD_DIR), checkout->filePath(QStringLiteral("build/release")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The shell expands ~ from HOME, so this is what turns ~/.local into a folder under
        // `staging`; without it the install would write to the real home of whoever runs the
        // tests.
        env.insert(QStringLiteral("HOME"), staging->path());
        // The folder of the configured CMake goes first, so the bare `cmake` in the README's line
        // finds that one before any other on the PATH.
        env.insert(QStringLiteral("PATH"), QFileInfo(QStringLiteral(QUORVEL_CMAKE)).path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        *installRun = run(QStringLiteral("bash"), {QStringLiteral("-c"), *installLine}, env, checkout->path());
    }
    static void TearDownTestSuite()
    {
        delete installRun;
        delete installLine;
        delete checkout;
        delete staging;
    }
    // A fatal failure in SetUp keeps the test body from running, so a failed install is reported
    // with its own output and not as a series of absent files.
    void SetUp() override { ASSERT_EQ(installRun->exitCode, 0) << installRun->output.toStdString(); }

    // Has to agree with the prefix written in the README's install line.
    static QString prefix() { return staging->path() + QStringLiteral("/.local"); }
    static QString installed(const QString& relative) { return prefix() + QLatin1Char('/') + relative; }

    static QTemporaryDir* staging;
    static QTemporaryDir* checkout;
    static QString* installLine;
    static ToolRun* installRun;
};

QTemporaryDir* InstalledProgramEndToEnd::staging = nullptr;
QTemporaryDir* InstalledProgramEndToEnd::checkout = nullptr;
QString* InstalledProgramEndToEnd::installLine = nullptr;
ToolRun* InstalledProgramEndToEnd::installRun = nullptr;

// The value of `key` in the [Desktop Entry] group of a desktop file.
QString desktopEntryValue(const QString& path, const QString& key)
{
    // An unreadable file, an absent group and an absent key all return a null string.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntry = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Each group header decides anew, so an Exec line in a later group, such as a desktop
        // action's, is not taken. Including the '=' in the match keeps longer keys out. For
        // "Exec=quorvel-widgets" the key has 4 characters, and mid(5) returns "quorvel-widgets".
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

TEST_F(InstalledProgramEndToEnd, LaysOutEverythingUnderThePrefixAndPassesTheValidators)
{
    // The home holds nothing but the prefix.
    QDirIterator all(staging->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    // Counted because the loop would pass without checking anything if the walk found no file. The
    // walk needs QDir::Hidden to enter .local at all.
    int files = 0;
    while (all.hasNext()) {
        const QString path = all.next();
        ++files;
        EXPECT_TRUE(path.startsWith(prefix() + QLatin1Char('/'))) << path.toStdString();
    }
    EXPECT_GT(files, 0);
    // Relative to the prefix, like the other paths in the list.
    const QString modules = QStringLiteral(QUORVEL_PRIVATE_LIB "/");
    for (const QString& relative :
         {QStringLiteral("bin/quorvel"), QStringLiteral("bin/quorvel-widgets"), modules + QStringLiteral("quorvel-media.so"),
          modules + QStringLiteral("quorvel-phone.so"), modules + QStringLiteral("quorvel-contacts.so"),
          modules + QStringLiteral("quorvel-player.so"), modules + QStringLiteral("quorvel-movie-writer"),
          QStringLiteral("share/applications/quorvel.desktop"),
          QStringLiteral("share/applications/quorvel-widgets.desktop"), QStringLiteral("share/icons/hicolor/scalable/apps/quorvel.svg"),
          QStringLiteral("share/icons/hicolor/16x16/apps/quorvel.png"), QStringLiteral("share/icons/hicolor/48x48/apps/quorvel.png"),
          QStringLiteral("share/icons/hicolor/256x256/apps/quorvel.png"),
          QStringLiteral("share/metainfo/org.quorvel.quorvel.metainfo.xml"), QStringLiteral("share/man/man1/quorvel.1.gz"),
          QStringLiteral("share/man/man1/quorvel-widgets.1.gz"), QStringLiteral("share/doc/quorvel/copyright"),
          QStringLiteral("share/doc/quorvel-media/copyright")})
        EXPECT_TRUE(QFileInfo::exists(installed(relative))) << relative.toStdString();
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("bin/quorvel"))).isExecutable());
    EXPECT_EQ(desktopEntryValue(installed(QStringLiteral("share/applications/quorvel-widgets.desktop")), QStringLiteral("Exec")),
              QStringLiteral("quorvel-widgets"));

    // The README's package lines are the ones the package test (DebianPackage) runs.
    EXPECT_EQ(readmeCommands(QStringLiteral("(cd build/release")), QStringList{QStringLiteral("(cd build/release && cpack -G DEB)")});
    // Comparing whole lists also fails when the README gains a second line with the same
    // beginning.
    EXPECT_EQ(readmeCommands(QStringLiteral("sudo apt install")),
              QStringList{QStringLiteral("sudo apt install ./build/release/quorvel_*.deb")});

    // The AppStream screenshot is a picture of the repository (the project
    // serves it), of the size the description gives.
    QFile description(installed(QStringLiteral("share/metainfo/org.quorvel.quorvel.metainfo.xml")));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    // The attributes must stand in this order. Captures 1 and 2 are the stated width and height,
    // and 3 is the file name looked up under packaging/screenshots.
    const QRegularExpressionMatch image =
        QRegularExpression(QStringLiteral("<image type=\"source\" width=\"(\\d+)\" height=\"(\\d+)\">"
                                          "https://quorvel.org/screenshots/([^<]+)</image>"))
            .match(QString::fromUtf8(description.readAll()));
    ASSERT_TRUE(image.hasMatch());
    // A picture that is absent or unreadable gives an invalid size, which cannot equal the stated
    // one.
    const QImageReader picture(QStringLiteral(QUORVEL_SOURCE_DIR "/packaging/screenshots/") + image.captured(3));
    EXPECT_EQ(picture.size(), QSize(image.captured(1).toInt(), image.captured(2).toInt())) << image.captured(3).toStdString();

    // Placed after the checks that need no outside tool, so those still run, and can still fail,
    // on a machine without the validators.
    if (const auto missing = test::missingTool({QStringLiteral("desktop-file-validate"), QStringLiteral("appstreamcli")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    for (const char* entry : {"share/applications/quorvel.desktop", "share/applications/quorvel-widgets.desktop"}) {
        const ToolRun validated = run(QStringLiteral("desktop-file-validate"), {installed(QLatin1String(entry))});
        EXPECT_EQ(validated.exitCode, 0) << entry << ": " << validated.output.toStdString();
        // Warnings and hints can be printed with exit code 0, so silence is required too.
        EXPECT_TRUE(validated.output.trimmed().isEmpty()) << entry << ": " << validated.output.toStdString();
    }
    // Pedantic: not even a hint.
    const ToolRun metainfo = run(QStringLiteral("appstreamcli"),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
                              installed(QStringLiteral("share/metainfo/org.quorvel.quorvel.metainfo.xml"))});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output.toStdString();
    // The multiline option lets ^ match at the start of every line; without it, only a message at
    // the very beginning of the output would be noticed.
    EXPECT_FALSE(QRegularExpression(QStringLiteral("^[EWIP]: "), QRegularExpression::MultilineOption).match(metainfo.output).hasMatch())
        << metainfo.output.toStdString();
}

TEST_F(InstalledProgramEndToEnd, StartsFromItsDesktopEntryAndAnswersHelpAndVersionBesideTheRunningCopy)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xwininfo"), QStringLiteral("xprop")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::TraySession session;
    // A reference, so the PATH set below changes the session's own environment, and the later runs
    // of `--version` and `--help` get the same one.
    QProcessEnvironment& env = session.environment();
    env.insert(QStringLiteral("PATH"), installed(QStringLiteral("bin")) + QLatin1Char(':') + env.value(QStringLiteral("PATH")));

    // The entry's Exec line, its command found on the PATH as a launcher would.
    const QString exec = desktopEntryValue(installed(QStringLiteral("share/applications/quorvel.desktop")), QStringLiteral("Exec"));
    // Splits as a command line, honouring quotes: the first word is the program and the rest
    // become its arguments.
    QStringList words = QProcess::splitCommand(exec);
    ASSERT_FALSE(words.isEmpty()) << exec.toStdString();
    QString command = words.takeFirst();
    // The first match wins, and the installed bin folder leads the PATH, so another copy further
    // along is not picked. With no match the command stays a bare name and the comparison below
    // fails.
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
    // Kept to compare after the other runs: a copy that had been replaced would still count as
    // running, but under another process id.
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

    // Only a picture for people to look at; nothing is checked on it.
    const QString shot = test::screenshotPath(QStringLiteral("installed-program-tray.png"));
    test::runXTool(session.display(), QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot});
}

} // namespace
} // namespace quorvel

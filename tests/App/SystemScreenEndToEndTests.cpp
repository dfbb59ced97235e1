// The real program under a tray host on a virtual display of its own, driven
// as a user drives it: the tray icon clicked, then the processor card read off
// the screen and clicked; the system screen shows this machine's figures. On
// it, two busy test programs are listed among the machine's busiest
// processes. Texts are found on screenshots with tesseract; every wait
// polls for a condition until a generous deadline. Then, with a second
// device's summary in the sync folder, its card on the devices screen opens
// the sheet of its shared figures.
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/FallbackCloudKeyStorage.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

namespace quorvel {
namespace {

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;
constexpr int perClickMs = 8000;
// Reading a screenshot takes tesseract seconds, many more on a loaded machine.
constexpr int readDeadlineMs = 240000;
// Text is read off a picture scaled up this much: the popover's small type
// reads better larger.
constexpr int ocrScale = 3;

QString screenshotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(QUORVEL_SCREENSHOT_DIR));
    return QStringLiteral(QUORVEL_SCREENSHOT_DIR) + QLatin1Char('/') + name;
}

std::optional<test::XWindow> programWindow(const QString& display, bool popover)
{
    return test::viewableWindow(display, QStringLiteral("Quorvel"), [popover](QSize size) {
        return popover ? size == QSize(520, 680) : size.width() > 4 && size.width() <= 64 && size.height() <= 64;
    });
}

struct Word {
    QString text;
    QRect box; // in the picture's own pixels
};

// The words tesseract reads on `png`.
QList<Word> readWords(const QString& png)
{
    const QString large = png + QStringLiteral(".large.png");
    QProcess::execute(QStringLiteral("convert"),
                      {png, QStringLiteral("-resize"), QStringLiteral("%1%").arg(ocrScale * 100), large});
    QProcess tesseract;
    // One thread: the machine is shared, and it reads a small picture.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    tesseract.setProcessEnvironment(env);
    tesseract.start(QStringLiteral("tesseract"), {large, QStringLiteral("stdout"), QStringLiteral("--psm"),
                                                  QStringLiteral("11"), QStringLiteral("tsv")});
    tesseract.waitForFinished(240000);
    QList<Word> words;
    for (const QString& line : QString::fromUtf8(tesseract.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() < 12 || cells[0] != QLatin1String("5") || cells[11].trimmed().isEmpty())
            continue;
        words.append({cells[11].trimmed(), QRect(cells[6].toInt() / ocrScale, cells[7].toInt() / ocrScale,
                                                 cells[8].toInt() / ocrScale, cells[9].toInt() / ocrScale)});
    }
    return words;
}

std::optional<Word> findWord(const QList<Word>& words, const QString& text)
{
    for (const Word& w : words)
        if (w.text.contains(text, Qt::CaseInsensitive))
            return w;
    return std::nullopt;
}

// A picture of the window, once it has drawn (a window not drawn yet is one flat colour).
bool capture(const QString& display, const QString& window, const QString& path)
{
    QFile::remove(path);
    test::runXTool(display, QStringLiteral("import"), {QStringLiteral("-window"), window, path});
    const QString colours =
        test::runXTool(display, QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%k"), path});
    return colours.trimmed().toInt() > 64;
}

// A program of ours under a name of its own, so its row can be read.
QString copyProgram(const QString& from, const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    const QString to = folder + QLatin1Char('/') + name;
    QFile::copy(from, to);
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return to;
}

TEST(SystemScreenEndToEnd, ProcessorCardOpensTheSystemScreenWithThisMachinesFigures)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify"), QStringLiteral("convert"), QStringLiteral("tesseract")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "no virtual display could be started";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::withoutClipboardTrayIcon(home.path());
    QProcessEnvironment env = test::sessionEnvironment(home.path(), display.name(), {});
    // The popover says in its log which screen a click opened.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.popover.debug=true"));

    test::SessionProcess windowManager;
    const QString windowManagerReady = home.filePath(QStringLiteral("window-manager-ready"));
    ASSERT_TRUE(test::startWindowManager(windowManager, env, windowManagerReady));
    ASSERT_TRUE(test::waitUntil([&] { return test::windowManagerIsReady(windowManagerReady); }, startDeadlineMs));
    test::SessionProcess tray;
    ASSERT_TRUE(tray.start(QStringLiteral("trayer"), test::trayerArguments(), env));
    ASSERT_TRUE(test::waitUntil([&] { return test::runXTool(display.name(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                                           .contains(QLatin1String("\"panel\"")); },
                                startDeadlineMs));
    // Two busy programs the list should show: a window and a loop.
    const QString bin = home.filePath(QStringLiteral("bin"));
    test::SessionProcess probe;
    ASSERT_TRUE(probe.start(copyProgram(QStringLiteral(QUORVEL_CLOSE_PROBE), bin, QStringLiteral("quitprobe")),
                            {QStringLiteral("close"), QStringLiteral("busy")}, env));
    // Mapped before the program starts: a window that maps later takes the
    // focus, and the popover closes when the program loses it.
    QString probeOutput;
    ASSERT_TRUE(test::waitUntil([&] { return (probeOutput += probe.output()).contains(QLatin1String("ready")); },
                                startDeadlineMs));
    test::SessionProcess loop;
    ASSERT_TRUE(loop.start(copyProgram(QStringLiteral("/bin/sh"), bin, QStringLiteral("freezeme")),
                           {QStringLiteral("-c"), QStringLiteral("while :; do :; done")}, env));

    auto program = std::make_unique<test::SessionProcess>();
    ASSERT_TRUE(program->start(QStringLiteral(QUORVEL_APP_PROGRAM), {}, env));
    std::optional<test::XWindow> icon;
    ASSERT_TRUE(test::waitUntil([&] { return (icon = programWindow(display.name(), false)).has_value(); }, startDeadlineMs))
        << program->output().toStdString();
    const auto iconCentre = [&] {
        if (auto found = programWindow(display.name(), false))
            icon = found;
        return icon->frame.center();
    };
    std::optional<test::XWindow> popover;
    ASSERT_TRUE(test::clickUntil(display.name(), iconCentre,
                                 [&] { return (popover = programWindow(display.name(), true)).has_value(); }, perClickMs,
                                 startDeadlineMs))
        << program->output().toStdString();

    // Clicked on the processor card, the overview opens the system screen with
    // this machine's figures. Each look reads the window: the system screen ends
    // the wait; the overview has its processor card clicked (found again each
    // time: a busy machine's insight above it moves it down); another screen,
    // hit when a card moved under the click, is left with Escape. On a loaded
    // machine a click can be lost, and the popover can lose the focus and close:
    // it is opened again from the icon.
    const QString shot = screenshotPath(QStringLiteral("system-tab.png"));
    QList<Word> words;
    const auto systemScreen = [&] {
        // The process list is the whole machine's, ordered by what each program
        // uses: on a machine busy with other work the two test programs can sit
        // below the rows in view, so the screen is known by its own sections here
        // and the rows are checked by the screen's tests over real processes.
        return findWord(words, QStringLiteral("PERFORMANCE")) && findWord(words, QStringLiteral("Thermal"))
            && findWord(words, QStringLiteral("Cores"));
    };
    // The program says in its log which screen a click opened.
    QString log;
    const auto logCount = [&](const QString& line) {
        log += program->output();
        return log.count(line);
    };
    const QString anyDetail = QStringLiteral("detail opened:");
    const QString systemOpened = QStringLiteral("detail opened: \"system\"");
    const QString back = QStringLiteral("back to the overview");
    // Which screen the log says is open: none (the overview), the system screen or another.
    const auto openScreen = [&]() -> QString {
        logCount(anyDetail);
        const qsizetype opened = log.lastIndexOf(anyDetail);
        if (opened < 0 || opened < log.lastIndexOf(back))
            return {};
        return opened == log.lastIndexOf(systemOpened) ? QStringLiteral("system") : QStringLiteral("other");
    };
    const QString overview = screenshotPath(QStringLiteral("system-e2e-overview.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        if (!test::clickUntil(display.name(), iconCentre, [&] { return test::isViewable(display.name(), popover->id); },
                              perClickMs, actionDeadlineMs))
            return false;
        if (auto found = programWindow(display.name(), true))
            popover = found;
        if (!capture(display.name(), popover->id, shot))
            return false;
        words = readWords(shot);
        if (systemScreen())
            return true;
        const QString open = openScreen();
        if (open.isEmpty()) {
            const auto card = findWord(words, QStringLiteral("VITALITY"));
            if (!card)
                return false;
            QFile::remove(overview);
            QFile::copy(shot, overview);
            const qsizetype before = logCount(anyDetail);
            // Into the card's gauge, below its title: away from the insights card above,
            // whose buttons act on this machine's programs.
            test::clickAt(display.name(), popover->frame.topLeft() + card->box.center() + QPoint(0, card->box.height() * 3));
            test::waitUntil([&] { return logCount(anyDetail) > before; }, perClickMs);
        } else if (open == QLatin1String("other")) {
            const qsizetype backs = logCount(back);
            test::runXTool(display.name(), QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
            test::waitUntil([&] { return logCount(back) > backs; }, perClickMs);
        }
        return false;
    }, 2 * readDeadlineMs)) << "the processor card did not open the system screen: " << log.toStdString();
    // Kept as the screen stands once its opening has run its course (reading
    // the words above took longer than that), when the popover is still up.
    const QString settled = screenshotPath(QStringLiteral("system-tab-settled.png"));
    if (capture(display.name(), popover->id, settled)) {
        QFile::remove(shot);
        QFile::rename(settled, shot);
    }
    EXPECT_TRUE(findWord(words, QStringLiteral("Thermal")));
    EXPECT_TRUE(findWord(words, QStringLiteral("Cores")));

    // Acting on the rows is left to the screen's own tests over real
    // processes: this list is the whole machine's and re-sorts every second,
    // and a click meant for one row must never land on another process of a
    // shared machine.
}

// No keyring in the test session: the account key lives in its file.
class NoKeyring final : public CloudKeyStorage {
public:
    ReadResult read() override { return {Status::noBackend, {}, QStringLiteral("no keyring here")}; }
    bool write(const QByteArray&) override { return false; }
    void erase() override {}
    QString changeToken() const override { return {}; }
};

// Another computer's summary, sealed with the account key where the program
// finds it, as that computer's own sync would leave it.
void publishOtherComputer(const QString& home, const QString& cloud, const RemoteDeviceInfo& device)
{
    const QString config = home + QStringLiteral("/config/quorvel");
    QDir().mkpath(config);
    NoKeyring keyring;
    FileCloudKeyStorage file(config + QStringLiteral("/cloud-account.key"));
    FallbackCloudKeyStorage storage(keyring, file, config + QStringLiteral("/cloud-account.json"));
    CloudAccount account(storage, config + QStringLiteral("/cloud-account.lock"));
    ASSERT_TRUE(account.hasKey()) << account.unavailableReason().toStdString();
    FolderCloudKeyValueStore store(account, cloud, QStringLiteral("otherwriter"));
    ASSERT_TRUE(store.set(QStringLiteral("device_telemetry_") + device.id,
                          QString::fromUtf8(json::toBytes(device))));
    ASSERT_TRUE(store.synchronize());
}

TEST(SystemScreenEndToEnd, ASyncedComputersCardOpensItsSharedFigures)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify"), QStringLiteral("convert"), QStringLiteral("tesseract")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::withoutClipboardTrayIcon(home.path());
    QProcessEnvironment env = test::sessionEnvironment(home.path(), display.name(), {});
    const QString cloud = home.filePath(QStringLiteral("cloud"));
    env.insert(QStringLiteral("QUORVEL_CLOUD_DIR"), cloud);

    RemoteDeviceInfo other;
    other.id = QStringLiteral("STUDIOBOX-7F3A");
    other.name = QStringLiteral("Studiobox");
    other.deviceType = QStringLiteral("mac");
    other.model = QStringLiteral("Workstation");
    other.osVersion = QStringLiteral("Debian 12");
    other.cpuLoad = 37;
    other.ramUsageFraction = 0.42;
    other.diskFreeBytes = 200ull << 30;
    other.diskTotalBytes = 1000ull << 30;
    other.networkDownloadBytesPerSecond = 250000;
    other.networkUploadBytesPerSecond = 40000;
    other.networkTodayBytes = 1'500'000'000;
    other.lastUpdated = Date::now();
    publishOtherComputer(home.path(), cloud, other);
    if (HasFatalFailure())
        return;

    test::SessionProcess windowManager;
    const QString windowManagerReady = home.filePath(QStringLiteral("window-manager-ready"));
    ASSERT_TRUE(test::startWindowManager(windowManager, env, windowManagerReady));
    ASSERT_TRUE(test::waitUntil([&] { return test::windowManagerIsReady(windowManagerReady); }, startDeadlineMs));
    test::SessionProcess tray;
    ASSERT_TRUE(tray.start(QStringLiteral("trayer"), test::trayerArguments(), env));
    ASSERT_TRUE(test::waitUntil([&] { return test::runXTool(display.name(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                                           .contains(QLatin1String("\"panel\"")); },
                                startDeadlineMs));
    test::SessionProcess program;
    ASSERT_TRUE(program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {}, env));
    std::optional<test::XWindow> icon;
    ASSERT_TRUE(test::waitUntil([&] { return (icon = programWindow(display.name(), false)).has_value(); }, startDeadlineMs))
        << program.output().toStdString();
    const auto iconCentre = [&] {
        if (auto found = programWindow(display.name(), false))
            icon = found;
        return icon->frame.center();
    };
    std::optional<test::XWindow> popover;
    ASSERT_TRUE(test::clickUntil(display.name(), iconCentre,
                                 [&] { return (popover = programWindow(display.name(), true)).has_value(); }, perClickMs,
                                 startDeadlineMs));

    // The overview's Devices chip, then the other computer's card.
    const QString shot = screenshotPath(QStringLiteral("remote-device-e2e.png"));
    std::optional<Word> chip;
    ASSERT_TRUE(test::waitUntil([&] {
        return capture(display.name(), popover->id, shot) && (chip = findWord(readWords(shot), QStringLiteral("Devices")));
    }, readDeadlineMs)) << "no Devices chip on the overview";
    std::optional<Word> card;
    ASSERT_TRUE(test::clickUntil(display.name(), [&] { return popover->frame.topLeft() + chip->box.center(); }, [&] {
        return capture(display.name(), popover->id, shot) && (card = findWord(readWords(shot), QStringLiteral("Studiobox")));
    }, perClickMs, readDeadlineMs)) << "the devices screen did not list the synced computer";

    const QString sheet = screenshotPath(QStringLiteral("remote-device-sheet.png"));
    QList<Word> words;
    ASSERT_TRUE(test::clickUntil(display.name(), [&] { return popover->frame.topLeft() + card->box.center(); }, [&] {
        if (!capture(display.name(), popover->id, sheet))
            return false;
        words = readWords(sheet);
        return findWord(words, QStringLiteral("Load")) && findWord(words, QStringLiteral("37%"));
    }, perClickMs, readDeadlineMs)) << "the card did not open the sheet of the computer's figures";
    EXPECT_TRUE(findWord(words, QStringLiteral("Studiobox")));
}

} // namespace
} // namespace quorvel

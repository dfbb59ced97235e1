// The real program under a tray host on a virtual display of its own, driven
// as a user drives it: the tray icon clicked, then the processor card read off
// the screen and clicked; the system screen shows this machine's figures. On
// it, two busy test programs are listed among the machine's busiest
// processes: a window closes on its row's quit button, and a loop frozen from
// its row runs again once the program, killed, has been started again. Texts
// are found on screenshots with tesseract; every wait
// polls for a condition until a generous deadline. Then, with a second
// device's summary in the sync folder, its card on the devices screen opens
// the sheet of its shared figures.
#include "tests/support/NoKeyring.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/FallbackCloudKeyStorage.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>

#include <signal.h>

namespace quorvel {
namespace {

using test::screenshotPath;

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;
constexpr int perClickMs = 8000;
// Reading a screenshot takes tesseract seconds, many more on a loaded machine.
constexpr int readDeadlineMs = 240000;

using test::capture;
using test::findWord;
using test::findWords;
using test::readWords;
using test::Word;

// A program of ours under a name of its own, so its row can be read.
QString copyProgram(const QString& from, const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    const QString to = folder + QLatin1Char('/') + name;
    QFile::copy(from, to);
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return to;
}

// The state letter of a process (R running, S sleeping, T stopped), or a
// space when it is gone.
QChar processState(qint32 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QLatin1Char(' ');
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? QLatin1Char(line[close + 2]) : QLatin1Char(' ');
}

// Presses the buttons of a process row of the system screen. The row is
// found by its program's name on a picture of the popover (scrolled until it
// shows), its buttons by their place at the row's end; a press is released
// over the button only when the program's log says it is the wanted button
// of the wanted pid. The list is the whole machine's: while the picture is
// read, programs above the row can end and the rows move up or down by a
// few places, so the rows next to where the name was read are pressed too.
class RowPresser {
public:
    // `reopen` brings the popover back when it has closed (it closes when the
    // program loses the focus on a busy machine).
    RowPresser(QString display, test::XWindow popover, std::function<QString()> log, std::function<void()> reopen)
        : m_display(std::move(display)), m_window(popover.id), m_popover(popover.frame), m_log(std::move(log)),
          m_reopen(std::move(reopen))
    {
    }

    bool act(const QString& name, const QString& button, qint32 pid)
    {
        const QString shot = screenshotPath(QStringLiteral("system-e2e-rows.png"));
        QDeadlineTimer deadline(readDeadlineMs * 2);
        const QString asked = QStringLiteral("asked to %1 pid %2").arg(button).arg(pid);
        const qsizetype start = m_log().size();
        const auto wasAsked = [&] { return m_log().mid(start).contains(asked); };
        while (!deadline.hasExpired()) {
            if (wasAsked())
                return true;
            if (!capture(m_display, m_window, shot)) {
                m_reopen();
                continue;
            }
            // The names are in the list's left half: only that is read.
            const QList<Word> words = readWords(shot, 3, QRect(0, 0, m_popover.width() / 2, m_popover.height()));
            // Another program of that name (a run of this test beside this
            // one) has a row of its own: each row of the name is tried.
            const QList<Word> rows = findWords(words, name);
            if (rows.isEmpty()) {
                scrollOn();
                continue;
            }
            bool found = false;
            for (const Word& row : rows) {
                const int y = row.box.center().y();
                const std::optional<int> quitX = test::rightmostRed(QImage(shot), row.box.right(), y - 3, y + 3);
                if (!quitX)
                    continue;
                const int pitch = rowPitch(words, row);
                for (const int moved : {0, -1, 1, -2, 2, -3, 3}) {
                    const int rowY = y + moved * pitch;
                    if (rowY < 0 || rowY >= m_popover.height())
                        continue;
                    const Outcome outcome = pressRow(*quitX, rowY, row.box.center().x(), button, pid, wasAsked);
                    if (outcome == Outcome::asked)
                        return true;
                    if (outcome == Outcome::wanted) {
                        found = true; // the release missed (the popover closed meanwhile): look again
                        break;
                    }
                }
                if (found)
                    break;
            }
            // No row near the name was the wanted program: it is further down.
            if (!found)
                scrollOn();
        }
        return false;
    }

private:
    enum class Outcome { asked, wanted, other };

    // Presses the row whose centre is at `y` at its `button` (the quit button
    // at `quitX` ends the row; the freeze button is the symbol before it)
    // until a press names a button of that row; released over it when it is
    // the wanted one (asked: the program was asked; wanted: the release did
    // not act), else over the row's name at `nameX`, where nothing is clicked
    // and the pointer stays over the list, whose rows then keep their places
    // (a press no row's button took is let go outside the list).
    template <typename Asked>
    Outcome pressRow(int quitX, int y, int nameX, const QString& button, qint32 pid, Asked wasAsked)
    {
        for (const int offset : button == QLatin1String("quit") ? QList<int>{0} : QList<int>{14, 11, 17, 8, 20}) {
            const std::optional<std::pair<QString, qint32>> pressed = press(m_popover.topLeft() + QPoint(quitX - offset, y));
            if (pressed && pressed->first == button && pressed->second == pid) {
                test::releaseHere(m_display);
                return test::waitUntil(wasAsked, actionDeadlineMs) ? Outcome::asked : Outcome::wanted;
            }
            if (!pressed) {
                // No row's button took the press: the list's header (which folds the list, taking
                // every row away, when let go on it) or the space between buttons. Let go outside
                // the list, where nothing was pressed.
                test::releaseAway(m_display, m_popover.topLeft() + QPoint(8, 8));
                continue;
            }
            test::releaseAway(m_display, m_popover.topLeft() + QPoint(nameX, y));
            if (pressed->second != pid)
                return Outcome::other;
        }
        return Outcome::other;
    }

    // The distance between two rows: the nearest other word that starts in
    // the column where `row` starts, above or below it.
    static int rowPitch(const QList<Word>& words, const Word& row)
    {
        int pitch = 0;
        for (const Word& w : words) {
            const int distance = std::abs(w.box.center().y() - row.box.center().y());
            if (std::abs(w.box.left() - row.box.left()) <= 3 && distance > 12 && (pitch == 0 || distance < pitch))
                pitch = distance;
        }
        // No other row in view: the list's rows are 26 pixels apart.
        return pitch == 0 ? 26 : pitch;
    }

    // Which button of which pid the program says the press hit, once it has
    // handled the press; none when no row's button was under the pointer.
    std::optional<std::pair<QString, qint32>> press(QPoint at)
    {
        static const QRegularExpression line(QStringLiteral("pressed the (\\w+) button of pid (\\d+)"));
        const std::optional<QString> said = test::pressAndRead(m_display, at, QStringLiteral("popover"), m_log, actionDeadlineMs);
        const QRegularExpressionMatch m = said ? line.match(*said) : QRegularExpressionMatch();
        if (!m.hasMatch())
            return std::nullopt;
        return std::pair(m.captured(1), m.captured(2).toInt());
    }

    // The list is long: the popover is turned down a few notches at a time,
    // and back to its top after its end.
    void scrollOn()
    {
        const QPoint middle = m_popover.center();
        if (m_notches >= 15) {
            test::scrollAt(m_display, middle, -40);
            m_notches = 0;
        } else {
            test::scrollAt(m_display, middle, 3);
            m_notches += 3;
        }
    }

    QString m_display;
    QString m_window;
    QRect m_popover;
    std::function<QString()> m_log;
    std::function<void()> m_reopen;
    int m_notches = 0;
};

TEST(SystemScreenEndToEnd, ProcessorCardOpensTheSystemScreenWithThisMachinesFigures)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify"), QStringLiteral("convert"), QStringLiteral("tesseract")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::TraySession session;
    const QProcessEnvironment& env = session.environment();
    std::string why;
    ASSERT_TRUE(session.startDesktop(why)) << why;
    // Two busy programs the list should show: a window and a loop.
    const QString bin = session.home() + QStringLiteral("/bin");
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

    ASSERT_TRUE(session.startProgram(why)) << why;
    std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    const QString display = session.display();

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
        // below the rows in view, so the screen is known by its own sections
        // here; the rows are looked for below.
        return findWord(words, QStringLiteral("PERFORMANCE")) && findWord(words, QStringLiteral("Thermal"))
            && findWord(words, QStringLiteral("Cores"));
    };
    // The program says in its log which screen a click opened.
    const auto logAfter = [&] { return session.log(); };
    const QString anyDetail = QStringLiteral("detail opened:");
    const QString systemOpened = QStringLiteral("detail opened: \"system\"");
    const QString back = QStringLiteral("back to the overview");
    // Which screen the log says is open: none (the overview), the system screen or another.
    const auto openScreen = [&]() -> QString {
        const QString& log = session.log();
        const qsizetype opened = log.lastIndexOf(anyDetail);
        if (opened < 0 || opened < log.lastIndexOf(back))
            return {};
        return opened == log.lastIndexOf(systemOpened) ? QStringLiteral("system") : QStringLiteral("other");
    };
    const QString overview = screenshotPath(QStringLiteral("system-e2e-overview.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        if (!session.reopen())
            return false;
        popover = session.popover();
        if (!capture(display, popover->id, shot))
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
            // Into the card's gauge, below its title: away from the insights card above,
            // whose buttons act on this machine's programs. The program says when it
            // has handled the click: a screen it opened is named in the log by then,
            // so the next look never takes a late screen for a missed click.
            test::clickAndRead(display, popover->frame.topLeft() + card->box.center() + QPoint(0, card->box.height() * 3),
                               QStringLiteral("popover"), [&]() -> const QString& { return session.log(); }, actionDeadlineMs);
        } else if (open == QLatin1String("other")) {
            session.escapeUntil(popover->id, back, perClickMs);
        }
        return false;
    }, 2 * readDeadlineMs)) << "the processor card did not open the system screen: " << session.log().toStdString();
    // Kept as the screen stands once its opening has run its course (reading
    // the words above took longer than that), when the popover is still up.
    const QString settled = screenshotPath(QStringLiteral("system-tab-settled.png"));
    if (capture(display, popover->id, settled)) {
        QFile::remove(shot);
        QFile::rename(settled, shot);
    }
    EXPECT_TRUE(findWord(words, QStringLiteral("Thermal")));
    EXPECT_TRUE(findWord(words, QStringLiteral("Cores")));

    // Then the rows. The list is the whole machine's and re-sorts with every
    // reading, so a button is only pressed and held: the program says in its
    // log which pid the pressed button acts on, and the press is released over
    // the button (which acts) only when that is the test program's pid, else
    // away from it (which does nothing).
    RowPresser rows(display, *popover, logAfter, [&] { session.reopen(); });
    ASSERT_TRUE(rows.act(QStringLiteral("quitprobe"), QStringLiteral("quit"), qint32(probe.processId())))
        << "the quit button of the window's row was never pressed: " << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return !probe.isRunning(); }, actionDeadlineMs))
        << "the window did not close on its row's quit button: " << probeOutput.toStdString() << probe.output().toStdString()
        << "\nthe program's log: " << logAfter().toStdString();
    probeOutput += probe.output();
    EXPECT_TRUE(probeOutput.contains(QLatin1String("asked"))) << "it was asked to close its window";

    const qint32 loopPid = qint32(loop.processId());
    // The loop runs again whatever happens below.
    const auto resumeLoop = qScopeGuard([loopPid] { ::kill(loopPid, SIGCONT); });
    ASSERT_TRUE(rows.act(QStringLiteral("freezeme"), QStringLiteral("freeze"), loopPid))
        << "the freeze button of the loop's row was never pressed: " << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return processState(loopPid) == QLatin1Char('T'); }, actionDeadlineMs))
        << "the loop was not frozen from its row";

    // The program ends without a chance to resume it; started again, it does.
    ::kill(qint32(session.programId()), SIGKILL);
    ASSERT_TRUE(test::waitUntil([&] { return !session.programRunning(); }, actionDeadlineMs));
    EXPECT_EQ(processState(loopPid), QLatin1Char('T')) << "nothing else resumed the loop";
    // The program keeps what it froze in its runtime folder.
    QFile state(session.home() + QStringLiteral("/runtime/quorvel/frozen-processes.json"));
    EXPECT_TRUE(state.open(QIODevice::ReadOnly)) << "no record of the frozen loop: " << logAfter().toStdString();
    const QByteArray frozenRecord = state.readAll();
    EXPECT_TRUE(frozenRecord.contains(QByteArray::number(loopPid))) << frozenRecord.toStdString();
    ASSERT_TRUE(session.startProgram(why)) << why;
    EXPECT_TRUE(test::waitUntil([&] {
        const QChar state = processState(loopPid);
        return state == QLatin1Char('R') || state == QLatin1Char('S');
    }, startDeadlineMs)) << "the loop frozen in the killed run still stands still: " << session.log().toStdString()
                         << "\nthe record: " << frozenRecord.toStdString() << "\nthe loop's state: "
                         << QString(processState(loopPid)).toStdString();
}

using test::NoKeyring;

// Another computer's summary, sealed with the account key where the program
// finds it, as that computer's own sync would leave it.
// Writes `device`'s figures into the sync folder sealed with the account key
// of `home` (made there when missing); `pairingCode`, when given, gets a
// one-time code of that account, whose offer is put into the folder.
void publishOtherComputer(const QString& home, const QString& cloud, const RemoteDeviceInfo& device,
                          QString* pairingCode = nullptr)
{
    const QString config = home + QStringLiteral("/config/quorvel");
    QDir().mkpath(config);
    NoKeyring keyring;
    FileCloudKeyStorage file(config + QStringLiteral("/cloud-account.key"));
    FallbackCloudKeyStorage storage(keyring, file, config + QStringLiteral("/cloud-account.json"));
    CloudAccount account(storage, config + QStringLiteral("/cloud-account.lock"));
    ASSERT_TRUE(account.hasKey()) << account.unavailableReason().toStdString();
    if (pairingCode) {
        // That computer shows a code: its join offer waits in the folder.
        const std::optional<JoinOffers::Made> made =
            account.joinOfferMaker(JoinOffers(SyncFolder(cloud), QStringLiteral("otherwriter")))(Date::now());
        ASSERT_TRUE(made);
        *pairingCode = made->code;
    }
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
    test::TraySession session;
    const QString cloud = session.home() + QStringLiteral("/cloud");
    session.environment().insert(QStringLiteral("QUORVEL_CLOUD_DIR"), cloud);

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
    publishOtherComputer(session.home(), cloud, other);
    if (HasFatalFailure())
        return;

    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    const QString display = session.display();

    // The overview's Devices chip, then the other computer's card.
    const QString shot = screenshotPath(QStringLiteral("remote-device-e2e.png"));
    std::optional<Word> chip;
    ASSERT_TRUE(test::waitUntil([&] {
        return capture(display, popover->id, shot) && (chip = findWord(readWords(shot), QStringLiteral("Devices")));
    }, readDeadlineMs)) << "no Devices chip on the overview";
    // Each click is read back before the next (a second click on a screen
    // opened late would land on what that screen shows there).
    const qsizetype opened = session.logCount(QStringLiteral("detail opened:"));
    ASSERT_TRUE(session.clickOnPopoverUntil([&] { return popover->frame.topLeft() + chip->box.center(); },
                                            [&] { return session.logCount(QStringLiteral("detail opened:")) > opened; }))
        << "the Devices chip opened no screen: " << session.log().toStdString();
    std::optional<Word> card;
    ASSERT_TRUE(test::waitUntil([&] {
        return capture(display, popover->id, shot) && (card = findWord(readWords(shot), QStringLiteral("Studiobox")));
    }, readDeadlineMs)) << "the devices screen did not list the synced computer";

    const QString sheet = screenshotPath(QStringLiteral("remote-device-sheet.png"));
    QList<Word> words;
    ASSERT_TRUE(session.clickOnPopoverUntil([&] { return popover->frame.topLeft() + card->box.center(); }, [&] {
        if (!capture(display, popover->id, sheet))
            return false;
        words = readWords(sheet);
        return findWord(words, QStringLiteral("Load")) && findWord(words, QStringLiteral("37%"));
    }, readDeadlineMs)) << "the card did not open the sheet of the computer's figures";
    EXPECT_TRUE(findWord(words, QStringLiteral("Studiobox")));
}

// A second computer's figures sit in the shared sync folder sealed with its
// own key: this computer's running program shows nothing of them until
// `quorvel --join-account -` takes that account's code, and then, without a
// restart, lists the computer on its devices screen.
TEST(SystemScreenEndToEnd, JoiningAnotherComputersAccountShowsItWhileTheProgramRuns)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify"), QStringLiteral("convert"), QStringLiteral("tesseract")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::TraySession session;
    const QString cloud = session.home() + QStringLiteral("/cloud");
    session.environment().insert(QStringLiteral("QUORVEL_CLOUD_DIR"), cloud);

    RemoteDeviceInfo other;
    other.id = QStringLiteral("LABHOST-2C9E");
    other.name = QStringLiteral("Labhost");
    other.deviceType = QStringLiteral("mac");
    other.model = QStringLiteral("Workstation");
    other.osVersion = QStringLiteral("Debian 12");
    other.cpuLoad = 64;
    other.ramUsageFraction = 0.3;
    other.diskFreeBytes = 100ull << 30;
    other.diskTotalBytes = 500ull << 30;
    other.lastUpdated = Date::now();
    QTemporaryDir otherHome;
    QString code;
    publishOtherComputer(otherHome.path(), cloud, other, &code);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(code.isEmpty());

    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    // Its own key, another computer's file: nothing of it is taken.
    EXPECT_FALSE(session.log().contains(QStringLiteral("Labhost")));

    QProcess join;
    join.setProcessEnvironment(session.environment());
    join.setWorkingDirectory(session.home());
    join.start(QStringLiteral(QUORVEL_APP_PROGRAM), {QStringLiteral("--join-account"), QStringLiteral("-")});
    join.write(code.toLatin1() + "\n");
    join.closeWriteChannel();
    ASSERT_TRUE(join.waitForFinished(actionDeadlineMs));
    const QString joined = QString::fromUtf8(join.readAllStandardOutput());
    ASSERT_EQ(join.exitCode(), 0) << join.readAllStandardError().toStdString();
    EXPECT_TRUE(joined.startsWith(QStringLiteral("This computer joined the account."))) << joined.toStdString();
    // The running copy takes the key at once, not at its next start.
    ASSERT_TRUE(session.waitForLog(QStringLiteral("took the account key another program stored"), 1, actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_FALSE(session.log().contains(code)) << "the pairing code was logged";

    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    const QString display = session.display();
    const QString shot = screenshotPath(QStringLiteral("joined-device-e2e.png"));
    std::optional<Word> chip;
    ASSERT_TRUE(test::waitUntil([&] {
        return capture(display, popover->id, shot) && (chip = findWord(readWords(shot), QStringLiteral("Devices")));
    }, readDeadlineMs)) << "no Devices chip on the overview";
    const qsizetype opened = session.logCount(QStringLiteral("detail opened:"));
    ASSERT_TRUE(session.clickOnPopoverUntil([&] { return popover->frame.topLeft() + chip->box.center(); },
                                            [&] { return session.logCount(QStringLiteral("detail opened:")) > opened; }))
        << "the Devices chip opened no screen: " << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] {
        return capture(display, popover->id, shot) && findWord(readWords(shot), QStringLiteral("Labhost"));
    }, readDeadlineMs)) << "the devices screen did not list the joined computer";
}

} // namespace
} // namespace quorvel

// The cleaner tab's Developer category in the real program under a tray host
// on a virtual display of its own, with a fixture home, driven by clicks from
// the tray icon. "Clean Dev Caches" asks first, naming the npm and Cargo
// caches with their sizes: after Cancel they are all there, after Clean they
// are empty while the fixture catalogue's victim folder, linked from the npm
// cache, keeps its fingerprint. Homebrew, not installed here, is said to be
// missing and nothing is started for it. A compiler-named child (a copy of sleep called "clang") is
// listed by the guard with its memory; Freeze leaves it stopped (read from
// /proc), Resume runs it again, End asks, naming it, and then ends it.
// Which row a press lands on is read from the program's log before the
// button is released; texts on screen are read with tesseract. Every wait
// polls for a condition until a generous deadline.
#include "tests/Care/ChildProcess.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::capture;
using test::findWholeWord;
using test::findWords;
using test::programWindow;
using test::readWords;
using test::screenshotPath;
using test::Word;

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;
constexpr int perClickMs = 8000;
// Reading a screenshot takes tesseract seconds, many more on a loaded machine.
constexpr int readDeadlineMs = 240000;
// Cleaning refuses to run as root: a test run by root starts the program, and
// the compiler-named child, as this user.
constexpr uid_t sessionUser = 65534;

// A question of the program: a window of its own that is neither the tray
// icon nor the popover.
std::optional<test::XWindow> questionWindow(const QString& display)
{
    for (const test::XWindow& w : test::xWindows(display))
        if (w.frame.width() > 120 && w.frame.height() > 60 && w.frame.size() != QSize(520, 680) && w.frame.width() < 1000
            && w.name == QLatin1String("Quorvel") && test::isViewable(display, w.id))
            return w;
    return std::nullopt;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The program in a tray, its log, and the popover, reopened before each step
// (on a loaded machine it can lose the focus and close).
class DeveloperSession {
public:
    DeveloperSession(const test::VirtualDisplay& display, const test::FakeHome& fake) : m_display(display.name()), m_fake(fake) {}

    bool start(std::string& why)
    {
        const QString home = m_fake.home();
        test::withoutClipboardTrayIcon(home);
        m_env = test::sessionEnvironment(home, m_display, {});
        m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.cleaner.debug=true\nquorvel.app.popover.debug=true"));
        QString program = QStringLiteral(QUORVEL_APP_PROGRAM);
        QStringList arguments;
        if (::geteuid() == 0) {
            test::handOver(home, sessionUser, test::inodesBelow(m_fake.victim()));
            arguments = asSessionUser(program);
            program = QStringLiteral("setpriv");
        }
        const QString ready = m_fake.root() + QStringLiteral("/window-manager-ready");
        if (!test::startWindowManager(m_windowManager, m_env, ready)
            || !test::waitUntil([&] { return test::windowManagerIsReady(ready); }, startDeadlineMs))
            return (why = "the window manager never came up"), false;
        if (!m_tray.start(QStringLiteral("trayer"), test::trayerArguments(), m_env)
            || !test::waitUntil([&] {
                   return test::runXTool(m_display, QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                       .contains(QLatin1String("\"panel\""));
               }, startDeadlineMs))
            return (why = "the tray never came up"), false;
        if (!m_program.start(program, arguments, m_env)
            || !test::waitUntil([&] { return (m_icon = programWindow(m_display, false)).has_value(); }, startDeadlineMs))
            return (why = "the icon was never embedded: " + m_program.output().toStdString()), false;
        if (!test::clickUntil(m_display, [this] { return iconCentre(); },
                              [&] { return (m_popover = programWindow(m_display, true)).has_value(); }, perClickMs,
                              startDeadlineMs))
            return (why = "the popover did not open: " + log().toStdString()), false;
        return true;
    }

    // setpriv's arguments that run `program` as the session's user.
    static QStringList asSessionUser(const QString& program)
    {
        return {QStringLiteral("--reuid=%1").arg(sessionUser), QStringLiteral("--regid=%1").arg(sessionUser),
                QStringLiteral("--clear-groups"), program};
    }

    const QString& display() const { return m_display; }
    qint32 programPid() const { return qint32(m_program.processId()); }
    const test::XWindow& popover() const { return *m_popover; }

    QPoint iconCentre()
    {
        if (auto found = programWindow(m_display, false))
            m_icon = found;
        return m_icon->frame.center();
    }

    void reopen()
    {
        if (!test::isViewable(m_display, m_popover->id))
            test::clickUntil(m_display, [this] { return iconCentre(); }, [&] { return test::isViewable(m_display, m_popover->id); },
                             perClickMs, actionDeadlineMs);
        // It is first mapped at the screen's corner and then placed by the
        // tray icon: where it is now is read each time.
        if (auto found = programWindow(m_display, true); found && found->id == m_popover->id)
            m_popover = found;
    }

    // Everything the program logged so far; its output reaches the pipe only while events are handled.
    const QString& log()
    {
        QCoreApplication::processEvents();
        m_log += m_program.output();
        return m_log;
    }
    qsizetype logCount(const QString& line) { return log().count(line); }
    bool waitForLog(const QString& line, qsizetype atLeast = 1, int deadlineMs = actionDeadlineMs)
    {
        return test::waitUntil([&] { return logCount(line) >= atLeast; }, deadlineMs);
    }

    // Reads the popover until `found` holds for the words it shows.
    bool showing(const std::function<bool(const QList<Word>&)>& found)
    {
        return test::waitUntil([&] {
            reopen();
            if (!capture(m_display, m_popover->id, m_shot))
                return false;
            m_words = readWords(m_shot);
            return found(m_words);
        }, readDeadlineMs);
    }
    const QString& lastShot() const { return m_shot; }

    QPoint at(QPoint inPopover) const { return m_popover->frame.topLeft() + inPopover; }

    // Clicks the topmost word holding `text` (a tile or the category
    // control, above the pane's texts) until the log shows `line` once more.
    bool clickWord(const QString& text, const QString& line)
    {
        std::optional<Word> word;
        if (!showing([&](const QList<Word>& words) {
                const QList<Word> found = findWords(words, text);
                if (!found.isEmpty())
                    word = found.first();
                return word.has_value();
            }))
            return false;
        const qsizetype before = logCount(line);
        if (test::clickUntil(m_display, [&] { reopen(); return at(word->box.center()); },
                             [&] { return logCount(line) > before; }, perClickMs, actionDeadlineMs))
            return true;
        capture(m_display, m_popover->id, screenshotPath(QStringLiteral("cleaner-developer-missed.png")));
        qWarning() << "missed" << text << "at" << word->box << "in" << m_popover->frame;
        return false;
    }

    // Presses at each point in turn until the program says it pressed `expected`,
    // then lets go there (the button acts); a press on anything else is let go away from it.
    bool pressUntil(const QList<QPoint>& points, const QString& expected)
    {
        static const QRegularExpression pressed(QStringLiteral("pressed the \\w+ button of pid \\d+"));
        for (const QPoint& point : points) {
            reopen();
            const qsizetype before = log().size();
            test::pressAt(m_display, at(point));
            QString said;
            test::waitUntil([&] {
                const QRegularExpressionMatch m = pressed.match(log().mid(before));
                if (m.hasMatch())
                    said = m.captured(0);
                return !said.isEmpty();
            }, 1500);
            if (said == expected) {
                test::releaseHere(m_display);
                return true;
            }
            test::releaseAway(m_display, at(QPoint(m_popover->frame.width() / 2, 8)));
        }
        return false;
    }

    // Answers the question shown: Escape for Cancel; for the destructive
    // button, presses along the window's button row until the log names it.
    bool answer(const test::XWindow& window, bool confirm)
    {
        const qsizetype answers = logCount(QStringLiteral("answered:"));
        QDeadlineTimer deadline(actionDeadlineMs);
        while (!deadline.hasExpired()) {
            if (confirm) {
                const QString pressedConfirm = QStringLiteral("pressed the question's confirm button");
                // The window manager may have moved it since it was found.
                const QRect frame = questionWindow(m_display).value_or(window).frame;
                for (int dy : {24, 30, 18}) {
                    for (int x = 16; x < frame.width(); x += 14) {
                        const qsizetype before = logCount(pressedConfirm);
                        test::pressAt(m_display, frame.topLeft() + QPoint(x, frame.height() - dy));
                        if (test::waitUntil([&] { return logCount(pressedConfirm) > before; }, 400)) {
                            test::releaseHere(m_display);
                            return test::waitUntil([&] { return logCount(QStringLiteral("answered:")) > answers; }, actionDeadlineMs)
                                && m_log.lastIndexOf(QLatin1String("answered: confirm")) > m_log.lastIndexOf(QLatin1String("answered: cancel"));
                        }
                        // Let go over the question's own icon, where nothing is clicked.
                        test::releaseAway(m_display, frame.topLeft() + QPoint(8, 8));
                    }
                }
                test::runXTool(m_display, QStringLiteral("import"),
                               {QStringLiteral("-window"), QStringLiteral("root"), screenshotPath(QStringLiteral("cleaner-developer-unanswered.png"))});
            } else {
                test::runXTool(m_display, QStringLiteral("xdotool"),
                               {QStringLiteral("windowactivate"), window.id, QStringLiteral("key"), QStringLiteral("Escape")});
            }
            if (test::waitUntil([&] { return logCount(QStringLiteral("answered:")) > answers; }, perClickMs))
                return m_log.lastIndexOf(QLatin1String("answered: confirm")) > m_log.lastIndexOf(QLatin1String("answered: cancel"));
        }
        return false;
    }

private:
    QString m_display;
    const test::FakeHome& m_fake;
    QProcessEnvironment m_env;
    test::SessionProcess m_windowManager;
    test::SessionProcess m_tray;
    test::SessionProcess m_program;
    std::optional<test::XWindow> m_icon;
    std::optional<test::XWindow> m_popover;
    QString m_log;
    QString m_shot = screenshotPath(QStringLiteral("cleaner-developer-e2e.png"));
    QList<Word> m_words;
};

// The words of the row that shows `pid`: its pid word and the nearest `label` beside it.
std::optional<std::pair<Word, Word>> rowOf(const QList<Word>& words, qint32 pid, const QString& label)
{
    const QList<Word> pids = findWords(words, QString::number(pid));
    for (const Word& p : pids) {
        std::optional<Word> best;
        for (const Word& w : findWords(words, label))
            if (std::abs(w.box.center().y() - p.box.center().y()) < 26 && w.box.center().x() > p.box.center().x()
                && (!best || std::abs(w.box.center().y() - p.box.center().y()) < std::abs(best->box.center().y() - p.box.center().y())))
                best = w;
        if (best)
            return std::pair(p, *best);
    }
    return std::nullopt;
}

TEST(CleanerDeveloperEndToEnd, CachesAreCleanedAfterTheQuestionAndACompilerIsFrozenResumedAndEnded)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("convert"), QStringLiteral("tesseract"), QStringLiteral("setpriv"),
                                                QStringLiteral("sleep")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "no virtual display could be started";
    test::FakeHome fake;
    const auto removeHome = qScopeGuard([&fake] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), fake.home()}); });
    // npm's and Cargo's caches, the catalogue's hard cases among npm's,
    // linked into the victim folder beside the home.
    const QString npm = fake.path(QStringLiteral(".npm/_cacache"));
    const QString cargo = fake.path(QStringLiteral(".cargo/registry/cache"));
    fake.write(QStringLiteral(".npm/_cacache/content-v2/sha512/ab/blob"), QByteArray(300000, 'n'));
    fake.write(QStringLiteral(".npm/_cacache/index-v5/cd/entry"), QByteArray(2000, 'i'));
    fake.write(QStringLiteral(".cargo/registry/cache/index.crates.io-1949cf8c6b5b557f/serde-1.0.0.crate"), QByteArray(200000, 'c'));
    test::buildCatalogue(npm + QStringLiteral("/catalogue"), fake.victim());
    const QByteArray victimBefore = fake.victimFingerprint();
    const QByteArray npmBefore = test::FakeHome::fingerprint(npm);
    const QByteArray cargoBefore = test::FakeHome::fingerprint(cargo);
    const bool asRoot = ::geteuid() == 0;
    if (asRoot)
        ::chmod(QFile::encodeName(fake.root()).constData(), 0755);

    // The compiler: sleep under the name "clang", run by the program's user.
    const QString tools = fake.root() + QStringLiteral("/tools");
    const QString clang = tools + QStringLiteral("/clang");
    ASSERT_TRUE(QDir().mkpath(tools));
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), clang));
    ::chmod(QFile::encodeName(tools).constData(), 0755);
    ::chmod(QFile::encodeName(clang).constData(), 0755);
    const QByteArray launcher = QFile::encodeName(asRoot ? QStandardPaths::findExecutable(QStringLiteral("setpriv")) : clang);
    test::ChildProcess compiler(launcher.constData(),
                                asRoot ? DeveloperSession::asSessionUser(clang) << QStringLiteral("600") : QStringList{QStringLiteral("600")});
    const qint32 pid = compiler.pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(test::waitUntil([&] { return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == clang; }, actionDeadlineMs));

    DeveloperSession session(display, fake);
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    // The Cleaner tab from the tab bar, the Developer category, the Compilers tile.
    std::optional<Word> cleanerTab;
    ASSERT_TRUE(session.showing([&](const QList<Word>& words) {
        for (const Word& w : findWords(words, QStringLiteral("Cleaner")))
            if (w.box.center().y() < 120)
                cleanerTab = w;
        return cleanerTab.has_value();
    })) << "no Cleaner tab in the tab bar";
    ASSERT_TRUE(test::clickUntil(session.display(), [&] { session.reopen(); return session.at(cleanerTab->box.center()); },
                                 [&] { return session.logCount(QStringLiteral("section shown:")) > 0; }, perClickMs, actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.clickWord(QStringLiteral("Developer"), QStringLiteral("section shown: DevClean"))) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("dev scan finished: 6 categories"))) << session.log().toStdString();

    // Clean Dev Caches sits right of Scan, in white on cyan: it is clicked beside the Scan label.
    const auto askClean = [&]() -> std::optional<test::XWindow> {
        std::optional<QPoint> clean;
        if (!session.showing([&](const QList<Word>& words) {
                for (const Word& w : findWords(words, QStringLiteral("Scan")))
                    if (w.box.center().y() > 150 && w.box.center().x() < session.popover().frame.width() / 2)
                        clean = QPoint(session.popover().frame.width() * 3 / 4, w.box.center().y());
                return clean.has_value();
            }))
            return std::nullopt;
        if (!QFile::exists(screenshotPath(QStringLiteral("cleaner-developer-caches.png"))))
            QFile::copy(session.lastShot(), screenshotPath(QStringLiteral("cleaner-developer-caches.png")));
        const qsizetype asked = session.logCount(QStringLiteral("asking: Clean Dev Caches?"));
        if (!test::clickUntil(session.display(), [&] { session.reopen(); return session.at(*clean); },
                              [&] { return session.logCount(QStringLiteral("asking: Clean Dev Caches?")) > asked; }, perClickMs,
                              actionDeadlineMs))
            capture(session.display(), session.popover().id, screenshotPath(QStringLiteral("cleaner-developer-not-asked.png")));
        std::optional<test::XWindow> question;
        test::waitUntil([&] { return (question = questionWindow(session.display())).has_value(); }, actionDeadlineMs);
        return question;
    };
    QFile::remove(screenshotPath(QStringLiteral("cleaner-developer-caches.png")));
    std::optional<test::XWindow> cacheQuestion = askClean();
    ASSERT_TRUE(cacheQuestion.has_value()) << "Clean Dev Caches did not ask: " << session.log().toStdString();
    static const QRegularExpression named(QStringLiteral("npm Cache: \\d[^/]*iB.*Rust Cargo Registry Cache: \\d[^/]*iB"));
    EXPECT_TRUE(session.log().contains(named)) << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QLatin1String("deleted for good"))) << session.log().toStdString();
    const QString cacheQuestionShot = screenshotPath(QStringLiteral("cleaner-developer-caches-question.png"));
    EXPECT_TRUE(test::waitUntil([&] { return capture(session.display(), cacheQuestion->id, cacheQuestionShot); }, actionDeadlineMs));
    EXPECT_FALSE(session.answer(*cacheQuestion, false)) << session.log().toStdString();
    EXPECT_EQ(test::FakeHome::fingerprint(npm), npmBefore) << "Cancel left the npm cache";
    EXPECT_EQ(test::FakeHome::fingerprint(cargo), cargoBefore) << "Cancel left the Cargo cache";
    ASSERT_TRUE(test::waitUntil([&] { return !questionWindow(session.display()).has_value(); }, actionDeadlineMs));
    cacheQuestion = askClean();
    ASSERT_TRUE(cacheQuestion.has_value()) << "Clean Dev Caches did not ask again: " << session.log().toStdString();
    ASSERT_TRUE(session.answer(*cacheQuestion, true)) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("dev caches cleaned:"))) << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QRegularExpression(QStringLiteral("dev caches cleaned: [1-9]\\d* bytes")))) << session.log().toStdString();
    // The catalogue's hard cases may stay (a victim's hard link is not the user's); the caches' own files go.
    EXPECT_FALSE(QFile::exists(npm + QStringLiteral("/content-v2/sha512/ab/blob")));
    EXPECT_FALSE(QFile::exists(npm + QStringLiteral("/index-v5/cd/entry")));
    EXPECT_TRUE(entriesOf(cargo).isEmpty()) << entriesOf(cargo).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(fake.victimFingerprint(), victimBefore) << "the victim folder changed";
    ASSERT_TRUE(test::waitUntil([&] { return !questionWindow(session.display()).has_value(); }, actionDeadlineMs));

    // Homebrew is not on this machine: the pane says so, and no tool is started for it.
    QList<qint32> started;
    // Its tile sits left of Compilers' (its own label beside the mug, and
    // the chosen tile's white on blue, read badly): clicks move left along
    // the row until the program shows it.
    std::optional<Word> compilers;
    ASSERT_TRUE(session.showing([&](const QList<Word>& words) {
        return (compilers = findWholeWord(words, QStringLiteral("Compilers"))).has_value();
    }));
    bool homebrewShown = false;
    for (int x = compilers->box.left() - 25; x > compilers->box.left() - 200 && !homebrewShown; x -= 15) {
        session.reopen();
        test::clickAt(session.display(), session.at(QPoint(x, compilers->box.center().y())));
        // A click on the tile may be answered late on a loaded machine: each
        // waits as long as any click does, so the next one lands only when
        // this one missed (the first ones all fall on the Homebrew tile).
        homebrewShown = session.waitForLog(QStringLiteral("section shown: Homebrew"), 1, perClickMs);
    }
    ASSERT_TRUE(homebrewShown) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] {
        started += test::childrenOf(session.programPid());
        return session.logCount(QStringLiteral("brew scan finished: not installed")) > 0;
    }, actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(started.isEmpty()) << "the program started " << started.size() << " processes";
    ASSERT_TRUE(session.showing([&](const QList<Word>& words) { return findWholeWord(words, QStringLiteral("installed")).has_value(); }))
        << "the pane does not say Homebrew is not installed";
    QFile::remove(screenshotPath(QStringLiteral("cleaner-developer-homebrew.png")));
    QFile::copy(session.lastShot(), screenshotPath(QStringLiteral("cleaner-developer-homebrew.png")));

    ASSERT_TRUE(session.clickWord(QStringLiteral("Compilers"), QStringLiteral("section shown: Xcode"))) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("tool scan finished:"))) << session.log().toStdString();

    // The child's row: its pid, its memory, and Freeze beside them.
    std::optional<std::pair<Word, Word>> row;
    ASSERT_TRUE(session.showing([&](const QList<Word>& words) { return (row = rowOf(words, pid, QStringLiteral("Freeze"))).has_value(); }))
        << "no row for pid " << pid << ": " << session.log().toStdString();
    // Its memory follows the pid on the same line.
    EXPECT_TRUE(session.showing([&](const QList<Word>& words) {
        const QList<Word> pids = findWords(words, QString::number(pid));
        for (const QString& unit : {QStringLiteral("KiB"), QStringLiteral("MiB")})
            for (const Word& w : findWords(words, unit))
                for (const Word& p : pids)
                    if (std::abs(w.box.center().y() - p.box.center().y()) < 5 && w.box.left() > p.box.right())
                        return !findWords(words, QStringLiteral("clang")).isEmpty();
        return false;
    })) << "the row shows no name or memory";

    const QString frozen = QStringLiteral("tool action: Frozen clang");
    ASSERT_TRUE(session.pressUntil({row->second.box.center()}, QStringLiteral("pressed the freeze button of pid %1").arg(pid)))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(frozen)) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return test::isStopped(pid); }, actionDeadlineMs)) << "the child is not stopped";

    // Frozen, it offers Resume; the picture of the category is kept for a person to look at.
    ASSERT_TRUE(session.showing([&](const QList<Word>& words) { return (row = rowOf(words, pid, QStringLiteral("Resume"))).has_value(); }))
        << session.log().toStdString();
    QFile::remove(screenshotPath(QStringLiteral("cleaner-developer.png")));
    QFile::copy(session.lastShot(), screenshotPath(QStringLiteral("cleaner-developer.png")));
    ASSERT_TRUE(session.pressUntil({row->second.box.center()}, QStringLiteral("pressed the resume button of pid %1").arg(pid)))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("tool action: Resumed clang"))) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return test::processState(pid) != 'T'; }, actionDeadlineMs)) << "the child is still stopped";

    // End sits right of Freeze, in white on red: the press is moved along the row until the log names it.
    ASSERT_TRUE(session.showing([&](const QList<Word>& words) { return (row = rowOf(words, pid, QStringLiteral("Freeze"))).has_value(); }))
        << session.log().toStdString();
    QList<QPoint> besideFreeze;
    for (int dx = 16; dx <= 90; dx += 6)
        besideFreeze.append(QPoint(row->second.box.right() + dx, row->second.box.center().y()));
    const QString asking = QStringLiteral("asking: End clang (pid %1)?").arg(pid);
    ASSERT_TRUE(session.pressUntil(besideFreeze, QStringLiteral("pressed the end button of pid %1").arg(pid)))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(asking)) << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QLatin1String("Work it has not saved is lost"))) << session.log().toStdString();
    std::optional<test::XWindow> question;
    ASSERT_TRUE(test::waitUntil([&] { return (question = questionWindow(session.display())).has_value(); }, actionDeadlineMs));
    const QString questionShot = screenshotPath(QStringLiteral("cleaner-developer-question.png"));
    EXPECT_TRUE(test::waitUntil([&] { return capture(session.display(), question->id, questionShot); }, actionDeadlineMs));

    // Cancel leaves it running; End ends it.
    EXPECT_FALSE(session.answer(*question, false)) << session.log().toStdString();
    EXPECT_EQ(compiler.waitForEnd(0), std::nullopt) << "Cancel ended the child";
    ASSERT_TRUE(test::waitUntil([&] { return !questionWindow(session.display()).has_value(); }, actionDeadlineMs));
    ASSERT_TRUE(session.pressUntil(besideFreeze, QStringLiteral("pressed the end button of pid %1").arg(pid)))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(asking, 2)) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return (question = questionWindow(session.display())).has_value(); }, actionDeadlineMs));
    ASSERT_TRUE(session.answer(*question, true)) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("tool action: Terminated clang (pid %1)").arg(pid))) << session.log().toStdString();
    EXPECT_TRUE(compiler.waitForEnd(actionDeadlineMs).has_value()) << "the child still runs";
}

} // namespace
} // namespace quorvel

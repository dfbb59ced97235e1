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
#include "tests/support/CleanerEndToEnd.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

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

using test::actionDeadlineMs;
using test::entriesOf;
using test::questionWindow;
using test::readDeadlineMs;

// The program in a tray (TraySession) with a fixture home, its popover
// reopened before each step (on a loaded machine it can lose the focus and
// close), and the Developer category's clicks and presses.
class DeveloperSession {
public:
    explicit DeveloperSession(const test::FakeHome& fake) : m_fake(fake), m_session(fake.home()) {}

    bool start(std::string& why)
    {
        QString program = QStringLiteral(QUORVEL_APP_PROGRAM);
        QStringList arguments;
        if (::geteuid() == 0) {
            test::handOver(m_fake.home(), test::cleanerSessionUser, test::inodesBelow(m_fake.victim()));
            arguments = test::asCleanerSessionUser(program);
            program = QStringLiteral("setpriv");
        }
        if (!m_session.startDesktop(why) || !m_session.startProgram(why, program, arguments))
            return false;
        if (!m_session.openPopover())
            return (why = "the popover did not open: " + log().toStdString()), false;
        return true;
    }

    QString display() const { return m_session.display(); }
    qint32 programPid() const { return qint32(m_session.programId()); }
    // The popover where it is now: it is first mapped at the screen's corner
    // and then placed by the tray icon.
    const test::XWindow& popover() { return m_session.popover(); }

    void reopen() { m_session.reopen(); }

    const QString& log() { return m_session.log(); }
    qsizetype logCount(const QString& line) { return m_session.logCount(line); }
    bool waitForLog(const QString& line, qsizetype atLeast = 1, int deadlineMs = actionDeadlineMs)
    {
        return m_session.waitForLog(line, atLeast, deadlineMs);
    }

    // Reads the popover until `found` holds for the words it shows. The
    // pointer is moved off the rows first, to where a press is let go: the
    // button or row under it (the last one pressed) is drawn highlighted, and
    // tesseract misreads its words there, picture after picture.
    bool showing(const std::function<bool(const QList<Word>&)>& found)
    {
        return test::waitUntil([&] {
            reopen();
            const QPoint away = at(QPoint(popover().frame.width() / 2, 8));
            test::runXTool(display(), QStringLiteral("xdotool"),
                           {QStringLiteral("mousemove"), QString::number(away.x()), QString::number(away.y())});
            if (!capture(display(), popover().id, m_shot))
                return false;
            m_words = readWords(m_shot);
            return found(m_words);
        }, readDeadlineMs);
    }
    const QString& lastShot() const { return m_shot; }

    QPoint at(QPoint inPopover) { return popover().frame.topLeft() + inPopover; }

    // Clicks at `inPopover()` until `done()`, each click read back before the next.
    template <typename Where, typename Done>
    bool clickUntil(Where inPopover, Done done)
    {
        return m_session.clickOnPopoverUntil([&] { return at(inPopover()); }, done);
    }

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
        if (clickUntil([&] { return word->box.center(); }, [&] { return logCount(line) > before; }))
            return true;
        capture(display(), popover().id, screenshotPath(QStringLiteral("cleaner-developer-missed.png")));
        qWarning() << "missed" << text << "at" << word->box << "in" << popover().frame;
        return false;
    }

    // Clicks once at `inPopover` and says whether the program has handled
    // the click (what it did is in the log by then).
    bool clickOnce(QPoint inPopover)
    {
        reopen();
        return test::clickAndRead(display(), at(inPopover), QStringLiteral("popover"), [this]() -> const QString& { return log(); },
                                  actionDeadlineMs)
            .has_value();
    }

    // Presses at each point in turn until the program says it pressed `expected`,
    // then lets go there (the button acts); a press on anything else is let go
    // away from it. Each press is held until the program has handled it.
    bool pressUntil(const QList<QPoint>& points, const QString& expected)
    {
        static const QRegularExpression pressed(QStringLiteral("pressed the \\w+ button of pid \\d+"));
        for (const QPoint& point : points) {
            reopen();
            const std::optional<QString> said = test::pressAndRead(display(), at(point), QStringLiteral("popover"),
                                                                   [this]() -> const QString& { return log(); }, actionDeadlineMs);
            const QRegularExpressionMatch m = said ? pressed.match(*said) : QRegularExpressionMatch();
            if (m.hasMatch() && m.captured(0) == expected) {
                test::releaseHere(display());
                return true;
            }
            test::releaseAway(display(), at(QPoint(popover().frame.width() / 2, 8)));
        }
        return false;
    }

    // Answers the question shown (test::answerQuestion).
    bool answer(const test::XWindow& window, bool confirm)
    {
        const bool confirmed = test::answerQuestion(display(), window, confirm, [this]() -> const QString& { return log(); });
        if (confirm && !confirmed)
            test::runXTool(display(), QStringLiteral("import"),
                           {QStringLiteral("-window"), QStringLiteral("root"), screenshotPath(QStringLiteral("cleaner-developer-unanswered.png"))});
        return confirmed;
    }

private:
    const test::FakeHome& m_fake;
    test::TraySession m_session;
    QString m_shot = screenshotPath(QStringLiteral("cleaner-developer-e2e.png"));
    QList<Word> m_words;
};

// The words of the row that shows `pid`: its pid word and the nearest `label` beside it.
// The words that read as `pid`: the text reader of the screenshots can take
// one digit of the row's small monospaced figure for another (0 for 6), so a
// number of the same length that differs in one digit counts too.
QList<Word> pidWords(const QList<Word>& words, qint32 pid)
{
    const QString wanted = QString::number(pid);
    QList<Word> found;
    for (const Word& w : words) {
        QString digits = w.text;
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        if (digits.size() != wanted.size())
            continue;
        int differ = 0;
        for (qsizetype i = 0; i < digits.size(); ++i)
            differ += digits[i] != wanted[i];
        if (differ <= 1)
            found.append(w);
    }
    return found;
}

std::optional<std::pair<Word, Word>> rowOf(const QList<Word>& words, qint32 pid, const QString& label)
{
    const QList<Word> pids = pidWords(words, pid);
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
                                asRoot ? test::asCleanerSessionUser(clang) << QStringLiteral("600") : QStringList{QStringLiteral("600")});
    const qint32 pid = compiler.pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(test::waitUntil([&] { return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == clang; }, actionDeadlineMs));

    DeveloperSession session(fake);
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
    ASSERT_TRUE(session.clickUntil([&] { return cleanerTab->box.center(); },
                                   [&] { return session.logCount(QStringLiteral("section shown:")) > 0; }))
        << session.log().toStdString();
    ASSERT_TRUE(session.clickWord(QStringLiteral("Developer"), QStringLiteral("section shown: DevClean"))) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("dev scan finished: 6 categories"))) << session.log().toStdString();

    // Clean Dev Caches sits right of Scan, in white on cyan: it is clicked beside the Scan label.
    // The pane may still be laying out its rows when it is first read (on a
    // loaded machine the button moves down a little once they have grown):
    // the button is looked for again before each click.
    const auto cleanButton = [&]() -> std::optional<QPoint> {
        std::optional<QPoint> clean;
        if (!session.showing([&](const QList<Word>& words) {
                for (const Word& w : findWords(words, QStringLiteral("Scan")))
                    if (w.box.center().y() > 150 && w.box.center().x() < session.popover().frame.width() / 2)
                        clean = QPoint(session.popover().frame.width() * 3 / 4, w.box.center().y());
                return clean.has_value();
            }))
            return std::nullopt;
        return clean;
    };
    const auto askClean = [&]() -> std::optional<test::XWindow> {
        std::optional<QPoint> clean = cleanButton();
        if (!clean)
            return std::nullopt;
        if (!QFile::exists(screenshotPath(QStringLiteral("cleaner-developer-caches.png"))))
            QFile::copy(session.lastShot(), screenshotPath(QStringLiteral("cleaner-developer-caches.png")));
        const qsizetype asked = session.logCount(QStringLiteral("asking: Clean Dev Caches?"));
        // The pane can still be growing: after the first click the button is
        // looked for again where it is now.
        bool first = true;
        if (!session.clickUntil([&] {
                if (!std::exchange(first, false))
                    if (const std::optional<QPoint> now = cleanButton())
                        clean = now;
                return *clean;
            },
                                [&] { return session.logCount(QStringLiteral("asking: Clean Dev Caches?")) > asked; }))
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
        // Each click is read back before the next: the next one lands only
        // when this one missed, however late a loaded machine answers.
        homebrewShown = session.clickOnce(QPoint(x, compilers->box.center().y()))
            && session.logCount(QStringLiteral("section shown: Homebrew")) > 0;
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
        const QList<Word> pids = pidWords(words, pid);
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

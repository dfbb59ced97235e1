// The real program under a tray host on a virtual display of its own, in a
// network of loopback only, driven as a user drives it: the tray icon
// clicked, then the network card; on the network screen a test program that
// listens on 127.0.0.1 shows in the radar with this test's connection to it
// as `ss -tnp` lists that connection, and in the ports list, narrowed to it
// by its name typed into the filter, with the pid `ss -ltnp` gives it. Its
// Kill button asks first: after Cancel it still runs, after Kill it has
// ended. Texts are found on screenshots with tesseract; every wait polls for
// a condition until a generous deadline.
#include "tests/App/NetworkTraySession.h"
#include "tests/support/LoopbackOnly.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include <unistd.h>

namespace quorvel {
namespace {

using test::screenshotPath;

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;
constexpr int perClickMs = 8000;
// Reading a screenshot takes tesseract seconds, many more on a loaded machine.
constexpr int readDeadlineMs = 240000;

using test::capture;
using test::findWholeWord;
using test::findWord;
using test::readWords;
using test::readWordsEveryWay;
using test::Word;

// The program's question: a window of its own, titled by the question, that is
// neither the tray icon nor the popover.
std::optional<test::XWindow> questionWindow(const QString& display)
{
    for (const test::XWindow& w : test::xWindows(display))
        if (w.frame.width() > 120 && w.frame.height() > 60 && w.frame.size() != QSize(520, 680) && w.frame.width() < 1000
            && w.name.startsWith(QStringLiteral("Stop “")) && test::isViewable(display, w.id))
            return w;
    return std::nullopt;
}

// A program of ours under a name of its own, so its rows can be told apart.
QString copyProgram(const QString& from, const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    const QString to = folder + QLatin1Char('/') + name;
    QFile::copy(from, to);
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return to;
}

// The pid and program `ss` shows for the line that holds every needle.
std::optional<std::pair<qint32, QString>> ssOwner(const QStringList& arguments, const QStringList& needles)
{
    QProcess ss;
    ss.start(QStringLiteral("ss"), arguments);
    if (!ss.waitForFinished(60000))
        return std::nullopt;
    static const QRegularExpression owner(QStringLiteral("\\(\\(\"([^\"]*)\",pid=(\\d+)"));
    for (const QString& line : QString::fromLocal8Bit(ss.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString padded = line.simplified() + QLatin1Char(' ');
        if (!std::all_of(needles.begin(), needles.end(), [&](const QString& n) { return padded.contains(n); }))
            continue;
        const QRegularExpressionMatch m = owner.match(line);
        if (m.hasMatch())
            return std::pair(m.captured(2).toInt(), m.captured(1));
    }
    return std::nullopt;
}

TEST(NetworkScreenEndToEnd, APortsProgramStopsOnlyAfterKillAndTheRadarShowsOurConnection)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify"), QStringLiteral("convert"), QStringLiteral("tesseract"),
                                                QStringLiteral("ss")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    // The screen asks a service on the internet for the public address when it
    // opens: here that request reaches nothing.
    if (!test::enterLoopbackOnlyNetwork())
        GTEST_SKIP() << "this system gives the test no network namespace of its own";
    test::NetworkSession session;
    const QProcessEnvironment& env = session.environment();

    // The listener, and this test's connection to it, as ss sees them.
    const QString name = QStringLiteral("qvportprobe");
    test::SessionProcess listener;
    ASSERT_TRUE(listener.start(copyProgram(QStringLiteral(QUORVEL_PORT_PROBE), session.home() + QStringLiteral("/bin"), name), {}, env));
    QString listenerOutput;
    ASSERT_TRUE(test::waitUntil([&] { return (listenerOutput += listener.output()).contains(QLatin1Char('\n')); },
                                startDeadlineMs));
    const quint16 port = quint16(listenerOutput.trimmed().toUInt());
    ASSERT_NE(port, 0) << listenerOutput.toStdString();
    const qint32 listenerPid = qint32(listener.processId());
    QTcpSocket client;
    client.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), port);
    ASSERT_TRUE(client.waitForConnected(60000));
    const QString listening = QStringLiteral("127.0.0.1:%1 ").arg(port);
    const QString ours = QStringLiteral("127.0.0.1:%1 127.0.0.1:%2 ").arg(client.localPort()).arg(port);
    const QString theirs = QStringLiteral("127.0.0.1:%1 127.0.0.1:%2 ").arg(port).arg(client.localPort());
    const auto listed = ssOwner({QStringLiteral("-ltnp")}, {listening});
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->first, listenerPid);
    EXPECT_EQ(listed->second, name);
    const auto ourSide = ssOwner({QStringLiteral("-tnp")}, {QStringLiteral("ESTAB"), ours});
    const auto theirSide = ssOwner({QStringLiteral("-tnp")}, {QStringLiteral("ESTAB"), theirs});
    ASSERT_TRUE(ourSide.has_value() && theirSide.has_value());
    EXPECT_EQ(ourSide->first, qint32(::getpid()));
    EXPECT_EQ(theirSide->first, listenerPid);
    EXPECT_EQ(theirSide->second, name);

    // The network card opens the network screen (the program says in its log
    // which screen a click opened).
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    const std::optional<test::XWindow> popover = session.openNetworkScreen(why);
    ASSERT_TRUE(popover) << why;
    const QString display = session.display();
    const QPoint middle = popover->frame.center();
    const QString shot = screenshotPath(QStringLiteral("network-e2e.png"));
    const auto reopen = [&] { session.reopen(); };
    test::scrollAt(display, middle, -40);

    // Turns the screen down until `found` holds for what it shows, bringing
    // the popover back when it has closed (it closes when the program loses
    // the focus on a busy machine).
    QList<Word> words;
    const auto showing = [&](const std::function<bool()>& found) {
        int notches = 0;
        return test::waitUntil([&] {
            if (!capture(display, popover->id, shot)) {
                reopen();
                return false;
            }
            words = readWords(shot);
            if (found())
                return true;
            test::scrollAt(display, middle, notches >= 30 ? -40 : 3);
            notches = notches >= 30 ? 0 : notches + 3;
            return false;
        }, readDeadlineMs * 2);
    };

    // The radar: the listener's card with its end of our connection, and our
    // end of it, as ss listed them.
    const QString ourPeer = QStringLiteral(":%1").arg(port);
    const QString theirPeer = QStringLiteral(":%1").arg(client.localPort());
    ASSERT_TRUE(showing([&] {
        return findWord(words, name) && findWord(words, theirPeer) && findWord(words, ourPeer);
    })) << "the radar did not show the listener's connection and ours";
    QFile::remove(screenshotPath(QStringLiteral("network-e2e-radar.png")));
    QFile::copy(shot, screenshotPath(QStringLiteral("network-e2e-radar.png")));

    // The ports list, narrowed by the listener's name typed into its filter.
    std::optional<Word> filter;
    ASSERT_TRUE(showing([&] { return (filter = findWholeWord(words, QStringLiteral("Filter"))).has_value(); }))
        << "no ports filter on the screen";
    // The field shows what was typed before the list is read. A click lost on
    // a busy display leaves the field empty: the name is typed again over
    // whatever the field holds, so typing twice never doubles it.
    const auto typeName = [&] {
        test::clickAt(display, popover->frame.topLeft() + filter->box.center());
        test::runXTool(display, QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+a")});
        test::runXTool(display, QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), name});
    };
    const auto fieldShowsName = [&] {
        if (!capture(display, popover->id, shot))
            return false;
        for (const Word& w : test::findWords(readWords(shot), name))
            if (std::abs(w.box.center().y() - filter->box.center().y()) <= 8)
                return true;
        return false;
    };
    bool typed = false;
    for (QDeadlineTimer deadline(readDeadlineMs); !typed && !deadline.hasExpired();) {
        typeName();
        typed = test::waitUntil(fieldShowsName, actionDeadlineMs / 2);
    }
    ASSERT_TRUE(typed) << "the filter did not take the typed name";
    // Its row: the lowest of the name's places (the radar's card and the
    // filter show it above), with its pid, and the red Kill button at its end.
    std::optional<QPoint> kill;
    const auto portRow = [&] {
        const QList<Word> names = test::findWords(words, name);
        if (names.size() < 2 || !findWord(words, QStringLiteral("pid")) || !findWord(words, QString::number(listenerPid)))
            return false;
        const QRect row = names.last().box;
        const std::optional<int> x = test::rightmostRed(QImage(shot), row.right(), row.top(), row.bottom() + 16);
        if (x)
            kill = popover->frame.topLeft() + QPoint(*x, row.bottom() + 4);
        return x.has_value();
    };
    ASSERT_TRUE(showing(portRow)) << "the ports list did not show the listener with its pid " << listenerPid;
    QFile::remove(screenshotPath(QStringLiteral("network-e2e-ports.png")));
    QFile::copy(shot, screenshotPath(QStringLiteral("network-e2e-ports.png")));

    // Kill asks first, naming the pid it is about; nothing is sent before the answer.
    const auto ask = [&]() -> std::optional<test::XWindow> {
        const QString asking = QStringLiteral("asking before stopping pid %1 on port %2").arg(listenerPid).arg(port);
        const qsizetype asked = session.log().count(QStringLiteral("asking before stopping"));
        test::clickAt(display, *kill);
        if (!test::waitUntil([&] { return session.log().count(QStringLiteral("asking before stopping")) > asked; }, actionDeadlineMs))
            return std::nullopt;
        EXPECT_TRUE(session.log().contains(asking)) << session.log().toStdString();
        std::optional<test::XWindow> question;
        test::waitUntil([&] { return (question = questionWindow(display)).has_value(); }, actionDeadlineMs);
        return question;
    };
    // Kill is read off the question; Cancel, the question's escape answer,
    // is given with Escape (its label beside its icon does not read well).
    const auto answerKill = [&](const test::XWindow& question) {
        const QString picture = screenshotPath(QStringLiteral("network-e2e-question.png"));
        std::optional<Word> found;
        EXPECT_TRUE(test::waitUntil([&] {
            if (!capture(display, question.id, picture))
                return false;
            // The red "Kill" sits on a tinted plate, which the scattered reading alone can miss.
            found = findWholeWord(readWordsEveryWay(picture), QStringLiteral("Kill"));
            return found.has_value();
        }, readDeadlineMs)) << "no Kill on the question";
        if (found)
            test::clickAt(display, question.frame.topLeft() + found->box.center());
    };
    const auto answerCancel = [&](const test::XWindow& question) {
        const QString cancelled = QStringLiteral("cancelled stopping pid %1").arg(listenerPid);
        QDeadlineTimer deadline(actionDeadlineMs);
        while (!deadline.hasExpired()) {
            test::runXTool(display, QStringLiteral("xdotool"),
                           {QStringLiteral("windowactivate"), question.id, QStringLiteral("key"), QStringLiteral("Escape")});
            if (test::waitUntil([&] { return session.log().contains(cancelled); }, perClickMs))
                return true;
        }
        return false;
    };

    std::optional<test::XWindow> question = ask();
    ASSERT_TRUE(question.has_value()) << "Kill did not ask: " << session.log().toStdString();
    ASSERT_TRUE(answerCancel(*question)) << session.log().toStdString();
    EXPECT_TRUE(listener.isRunning()) << "Cancel left it running";
    EXPECT_TRUE(ssOwner({QStringLiteral("-ltnp")}, {listening}).has_value());

    ASSERT_TRUE(showing(portRow)) << "the listener's row went after Cancel";
    question = ask();
    ASSERT_TRUE(question.has_value()) << "Kill did not ask again: " << session.log().toStdString();
    answerKill(*question);
    ASSERT_TRUE(test::waitUntil([&] { return session.log().contains(QStringLiteral("confirmed stopping pid %1").arg(listenerPid)); },
                                actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return !listener.isRunning(); }, actionDeadlineMs)) << "Kill did not end it";
    EXPECT_FALSE(ssOwner({QStringLiteral("-ltnp")}, {listening}).has_value());
}

} // namespace
} // namespace quorvel

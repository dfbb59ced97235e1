// What the program keeps after a user has been through its screens and
// tools: the real program starts in a tray host on a virtual display of its
// own (only a window manager beside it, a private bus for the session and the
// system) with a fixture home (documents with copies of each other, photos,
// a large download, package caches). When the bench runs as root the program
// runs as nobody, as the cleaners refuse root. Once it has sat idle, it is
// driven as a user would, each window closed again from the window manager:
//   - the popover opened from the icon, its panels shown with their shortcuts
//     (quick toggles, the cleaner with its junk scan, the overview), the
//     settings window opened from the popover;
//   - from the cleaner: the duplicate finder (until its scan finished), the
//     largest files window (likewise) and the photo scan;
//   - from the overview's disks screen: the disk map and the System Data
//     X-Ray (until their scans finished);
//   - the popover closed from the icon; from the tray menu a capture of an
//     area, edited in the Studio (an arrow drawn), and the Studio closed.
// Words are found on the popover's pictures with tesseract only to know where
// to click; what a click did is read from the program's log. Printed, from
// /proc/PID/smaps_rollup and /proc/PID/status: resident, private dirty memory
// and threads at idle (once start-up's threads have gone), after each step
// (QUORVEL_BENCH_STEP_SECONDS after it, with the threads beyond idle),
// the peak, and 30 s (QUORVEL_BENCH_AFTER_SECONDS) after the last window
// closed, with each goal and whether this run met it: private dirty within
// 10 MiB of the idle figure, threads back to the idle count. Threads at idle
// and after are those the program keeps: the fewest seen over ten seconds.
// QUORVEL_BENCH_LIST_MAPPINGS lists the files and anonymous mappings whose
// private dirty memory grew most from idle to after.
// Not part of the test suite. Run it on a release build: bench/tour.
#include "bench/BenchWaits.h"
#include "bench/ProcessMemory.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TraySession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include <unistd.h>

namespace {

using namespace quorvel::test;

constexpr double goalDirtyAboveIdleMiB = 10;
// The user the program runs as when the bench runs as root.
constexpr int programUser = 65534;

struct Figures {
    qint64 rssKiB = 0;
    qint64 dirtyKiB = 0;
    qint64 threads = -1;
};

Figures figuresOf(qint64 pid)
{
    const auto rollup = memoryRollup(pid);
    return {rollupKiB(rollup, "Rss"), rollupKiB(rollup, "Private_Dirty"), threadCount(pid)};
}

double mib(qint64 kib)
{
    return static_cast<double>(kib) / 1024.0;
}

void printFigures(const QString& name, const Figures& f)
{
    std::printf("%-22s rss %6.1f MiB  private dirty %6.1f MiB  threads %lld\n", qPrintable(name), mib(f.rssKiB),
                mib(f.dirtyKiB), static_cast<long long>(f.threads));
    std::fflush(stdout);
}

// The names of the process's threads (/proc/PID/task/*/comm), sorted.
QStringList threadNames(qint64 pid)
{
    QStringList names;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll().trimmed()));
    }
    names.sort();
    return names;
}

// The threads the process keeps: the fewest seen over ten seconds, read
// every quarter of a second. Queues that end their thread after two idle
// seconds, and the shared pool's threads after three, come and go with the
// program's periodic work (a network or device snapshot, a sync folder
// rescan) at idle as after the tour; a single reading would count them by
// chance.
QStringList keptThreads(qint64 pid)
{
    QStringList fewest = threadNames(pid);
    for (QDeadlineTimer window(10000); !window.hasExpired();) {
        QThread::msleep(250);
        const QStringList now = threadNames(pid);
        if (!now.isEmpty() && now.size() < fewest.size())
            fewest = now;
    }
    return fewest;
}

// What `after` holds beyond `before`, name by name.
QStringList beyond(QStringList after, const QStringList& before)
{
    for (const QString& name : before)
        after.removeOne(name);
    return after;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A photo-like picture: a gradient sky, a sea and a few shapes, varied by `seed`.
QImage scene(int seed, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((seed * 37 + 120) % 360, 200, 90));
    painter.fillRect(picture.rect(), sky);
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(QColor::fromHsv((seed * 53 + i * 29) % 360, 180, 200));
        painter.drawEllipse(QPoint((seed * 71 + i * 97) % size.width(), (seed * 13 + i * 61) % size.height()), 30 + i * 4, 20 + i * 3);
    }
    return picture;
}

// Documents with copies of each other, photos (one of them twice), a large
// download that takes no room, and the caches of two package tools.
bool makeFixtureHome(const QString& home)
{
    bool ok = true;
    for (int i = 0; i < 40; ++i) {
        const QByteArray text = QByteArray("report ").append(QByteArray::number(i % 10)).repeated(4000);
        ok = ok && writeFile(QStringLiteral("%1/Documents/report-%2.txt").arg(home).arg(i), text);
    }
    QDir().mkpath(home + QStringLiteral("/Pictures"));
    for (int i = 0; i < 12; ++i)
        ok = ok && scene(i, {1600, 1200}).save(QStringLiteral("%1/Pictures/holiday-%2.jpg").arg(home).arg(i), "JPG", 90);
    ok = ok && QFile::copy(home + QStringLiteral("/Pictures/holiday-0.jpg"), home + QStringLiteral("/Pictures/holiday-0 copy.jpg"));
    ok = ok && scene(99, {1280, 800}).save(home + QStringLiteral("/Pictures/Screenshot from 2026-12-01.png"));
    QDir().mkpath(home + QStringLiteral("/Downloads"));
    QFile download(home + QStringLiteral("/Downloads/installer.iso"));
    ok = ok && download.open(QIODevice::WriteOnly) && download.resize(80LL * 1024 * 1024);
    for (int i = 0; i < 30; ++i) {
        ok = ok && writeFile(QStringLiteral("%1/.npm/_cacache/content-v2/sha512/%2/blob").arg(home).arg(i), QByteArray(64 * 1024, char('a' + i % 26)));
        ok = ok && writeFile(QStringLiteral("%1/.cargo/registry/cache/index/crate-%2.crate").arg(home).arg(i), QByteArray(32 * 1024, char('k' + i % 10)));
    }
    return ok;
}

class Tour {
public:
    Tour()
    {
        const QString bus = m_session.environment().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_session.environment().insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus);
        m_session.environment().insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.*.debug=true"));
    }

    TraySession& session() { return m_session; }
    const QString& display() const { return m_session.display(); }
    qsizetype count(const QString& line) { return m_session.logCount(line); }
    bool logs(const QString& line, qsizetype before) { return m_session.waitForLog(line, before + 1, 4 * actionDeadlineMs); }

    bool start(const QString& program, std::string& why)
    {
        if (!makeFixtureHome(m_session.home()))
            return (why = "no fixture home"), false;
        if (!m_session.startDesktop(why))
            return false;
        if (::geteuid() != 0)
            return m_session.startProgram(why, program);
        ::chmod(QFile::encodeName(m_session.home()).constData(), 0755);
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("-h"),
                                                    QStringLiteral("%1:%1").arg(programUser), m_session.home()});
        return m_session.startProgram(why, QStringLiteral("setpriv"),
                                      {QStringLiteral("--reuid=%1").arg(programUser), QStringLiteral("--regid=%1").arg(programUser),
                                       QStringLiteral("--clear-groups"), program});
    }

    // The popover's shortcut `key`, pressed in it (opened first).
    void popoverKey(const QString& key)
    {
        if (!m_session.reopen())
            return;
        const QString id = m_session.popover().id;
        m_session.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
        m_session.xdotool({QStringLiteral("key"), QStringLiteral("--window"), id, key});
    }

    // Reads the popover until `found` holds for its words.
    bool showing(const std::function<bool()>& found)
    {
        return waitUntil([&] {
            if (!m_session.reopen() || !capture(display(), m_session.popover().id, m_shot))
                return false;
            m_words = readWords(m_shot);
            return found();
        }, readDeadlineMs);
    }

    // Clicks the word `text` on the popover (turned `scroll` notches, down
    // or up when negative, until it shows) until the log holds `line` once more.
    bool clickWord(const QString& text, const QString& line, int scroll = 0)
    {
        const qsizetype before = count(line);
        return showing([&] {
            if (count(line) > before)
                return true;
            const std::optional<Word> word = findWord(m_words, text);
            const XWindow& popover = m_session.popover();
            if (!word) {
                scrollAt(display(), popover.frame.topLeft() + QPoint(popover.frame.width() - 6, 400), scroll);
                return false;
            }
            clickAt(display(), popover.frame.topLeft() + word->box.center());
            return waitUntil([&] { return count(line) > before; }, perClickMs);
        });
    }

    // The only viewable window whose name is `name` exactly.
    std::optional<QString> window(const QString& name)
    {
        const QStringList ids = m_session.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                   QStringLiteral("^%1$").arg(QRegularExpression::escape(name))})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return ids.isEmpty() ? std::nullopt : std::optional<QString>(ids.last());
    }

    // Closes the window named `name` as its title bar's close button does (the
    // window manager asks it to close), until it is gone.
    bool close(const QString& name)
    {
        return waitUntil([&] {
            const std::optional<QString> shown = window(name);
            if (!shown)
                return true;
            runXTool(display(), QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), *shown});
            return waitUntil([&] { return !window(name); }, perClickMs);
        }, actionDeadlineMs);
    }

    // A drag with the left button, in small steps as a hand moves.
    void drag(QPoint from, QPoint to)
    {
        const auto move = [&](QPoint p) {
            m_session.xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        };
        move(from);
        m_session.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 4; ++step)
            move(from + (to - from) * step / 4);
        m_session.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    // The tray menu's "Capture Area and Edit…", a drag over most of the
    // screen, until the Studio shows the capture.
    bool captureAndEdit()
    {
        const QString shown = QStringLiteral("studio shown: ");
        const qsizetype before = count(shown);
        const auto overlay = [&] {
            for (const XWindow& w : xWindows(display()))
                if (w.frame == QRect(0, 0, 1280, 800) && isViewable(display(), w.id))
                    return true;
            return false;
        };
        return waitUntil([&] {
            if (!m_session.chooseFromMenu(QStringLiteral("Down"), {QStringLiteral("takeScreenshot"), QStringLiteral("captureAreaAndEdit")})
                || !waitUntil(overlay, perClickMs))
                return false;
            drag({200, 150}, {1000, 650});
            return m_session.waitForLog(shown, before + 1, perClickMs);
        }, startDeadlineMs);
    }

private:
    TraySession m_session;
    // Beside the bench, where a missed step's last picture can be looked at.
    QString m_shot = QCoreApplication::applicationDirPath() + QStringLiteral("/tour-popover.png");
    QList<Word> m_words;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int idleSeconds = settingSeconds("QUORVEL_BENCH_SETTLE_SECONDS", 20);
    const int afterSeconds = settingSeconds("QUORVEL_BENCH_AFTER_SECONDS", 30);
    const int stepSeconds = settingSeconds("QUORVEL_BENCH_STEP_SECONDS", 4);
    const QString program = qEnvironmentVariableIsSet("QUORVEL_PROGRAM") ? qEnvironmentVariable("QUORVEL_PROGRAM")
                                                                         : QStringLiteral(QUORVEL_APP_PROGRAM);
    if (const auto missing = missingTool({QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("trayer"),
                                          QStringLiteral("xwininfo"), QStringLiteral("xdotool"), QStringLiteral("dbus-daemon"),
                                          QStringLiteral("import"), QStringLiteral("identify"), QStringLiteral("tesseract"),
                                          QStringLiteral("convert"), QStringLiteral("wmctrl"), QStringLiteral("setpriv")})) {
        std::fprintf(stderr, "%s is not installed (scripts/install-deps.sh)\n", qPrintable(*missing));
        return 2;
    }
    Tour tour;
    TraySession& session = tour.session();
    std::string why;
    ::sync();
    if (!tour.start(program, why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    const qint64 pid = session.programId();
    // Idle once start-up's own threads have gone: the count has held for ten
    // seconds (two minutes at most).
    QThread::msleep(static_cast<unsigned long>(idleSeconds) * 1000);
    QDeadlineTimer settled(120000);
    for (qint64 count = threadCount(pid), held = 0; held < 10 && !settled.hasExpired(); ++held) {
        QThread::msleep(1000);
        session.log();
        if (const qint64 now = threadCount(pid); now != count)
            count = now, held = -1;
    }
    Figures idle = figuresOf(pid);
    const auto idleMappings = mappingFigures(pid);
    const QStringList idleThreads = keptThreads(pid);
    idle.threads = idleThreads.size();
    std::printf("program                %s\n", qPrintable(program));
    printFigures(QStringLiteral("idle"), idle);

    qint64 peakKiB = idle.rssKiB;
    QStringList missed;
    // Each step's figures once it has settled for a moment.
    const auto step = [&](const QString& name, bool done) {
        QThread::msleep(static_cast<unsigned long>(stepSeconds) * 1000);
        session.log();
        const Figures now = figuresOf(pid);
        peakKiB = std::max(peakKiB, now.rssKiB);
        printFigures(name + (done ? QString() : QStringLiteral(" (MISSED)")), now);
        if (const QStringList more = beyond(threadNames(pid), idleThreads); !more.isEmpty())
            std::printf("%-22s threads beyond idle: %s\n", "", qPrintable(more.join(QStringLiteral(", "))));
        if (!done) {
            missed.append(name);
            std::fprintf(stderr, "%s was not reached; the program's log ends:\n%s\n", qPrintable(name),
                         qPrintable(session.log().right(3000)));
        }
    };
    const auto logged = [&](const QString& line, qsizetype before) { return tour.logs(line, before); };

    step(QStringLiteral("popover"), session.openPopover().has_value());
    session.log();
    tour.popoverKey(QStringLiteral("ctrl+2"));
    step(QStringLiteral("quick toggles"), true);
    const qsizetype junk = tour.count(QStringLiteral("junk scan finished:"));
    tour.popoverKey(QStringLiteral("ctrl+3"));
    step(QStringLiteral("cleaner junk scan"), logged(QStringLiteral("junk scan finished:"), junk));
    tour.popoverKey(QStringLiteral("ctrl+1"));
    step(QStringLiteral("overview"), true);
    tour.popoverKey(QStringLiteral("ctrl+comma"));
    const QString settingsTitle = QStringLiteral("Settings");
    bool settingsShown = waitFor([&] { return tour.window(settingsTitle).has_value(); }, actionDeadlineMs);
    step(QStringLiteral("settings"), settingsShown && tour.close(settingsTitle));

    // The cleaner's tools.
    tour.popoverKey(QStringLiteral("ctrl+3"));
    qsizetype before = tour.count(QStringLiteral("duplicate scan finished:"));
    bool done = tour.clickWord(QStringLiteral("Duplicate"), QStringLiteral("duplicate finder shown"), 15)
        && logged(QStringLiteral("duplicate scan finished:"), before);
    step(QStringLiteral("duplicates"), tour.close(QStringLiteral("Duplicate File Finder")) && done);
    tour.popoverKey(QStringLiteral("ctrl+3"));
    before = tour.count(QStringLiteral("largest files scan finished:"));
    done = tour.clickWord(QStringLiteral("Largest"), QStringLiteral("storage window shown: largeFilesWindow"), 15)
        && logged(QStringLiteral("largest files scan finished:"), before);
    step(QStringLiteral("largest files"), tour.close(QStringLiteral("Largest Files on Disk")) && done);
    tour.popoverKey(QStringLiteral("ctrl+3"));
    before = tour.count(QStringLiteral("photo scan finished:"));
    done = tour.clickWord(QStringLiteral("Photos"), QStringLiteral("section shown: Photos"), -15)
        && logged(QStringLiteral("photo scan finished:"), before);
    step(QStringLiteral("photos"), done);

    // The disks screen's tools, from the overview.
    tour.popoverKey(QStringLiteral("ctrl+1"));
    const bool disks = tour.clickWord(QStringLiteral("Storage"), QStringLiteral("detail opened: \"disk\""));
    done = disks && tour.clickWord(QStringLiteral("Visual"), QStringLiteral("storage window shown: diskMapWindow"), 15)
        && waitFor([&] { return tour.window(QStringLiteral("Disk Map")).has_value(); }, actionDeadlineMs);
    QThread::msleep(static_cast<unsigned long>(stepSeconds) * 1000);
    step(QStringLiteral("disk map"), tour.close(QStringLiteral("Disk Map")) && done);
    // The disks screen may have scanned already; the window shows that scan.
    done = disks && tour.clickWord(QStringLiteral("X-Ray"), QStringLiteral("storage window shown: systemDataWindow"), 15)
        && logged(QStringLiteral("system data scan finished:"), 0);
    step(QStringLiteral("system data x-ray"),
         tour.close(QStringLiteral("System Data (Other Storage) X-Ray & Deep Reclaimer")) && done);
    tour.popoverKey(QStringLiteral("ctrl+1"));
    if (session.popoverShown())
        clickTrayIconUntil(tour.display(), [&] { return session.iconCentre(); }, [&] { return session.popoverShown(); }, false,
                           [&]() -> const QString& { return session.log(); }, actionDeadlineMs);
    step(QStringLiteral("popover closed"), !session.popoverShown());

    // The Studio, from the tray menu, with an arrow drawn on the capture and taken back.
    const QString studioTitle = QStringLiteral("Quorvel — Screenshot Studio");
    done = tour.captureAndEdit();
    if (const std::optional<QString> studio = tour.window(studioTitle); done && studio) {
        // The toolbar's arrow (the fifth tool, 12 points in, 34 apart), then a drag on the canvas.
        const QRect area = session.clientArea(*studio);
        const qsizetype notes = tour.count(QStringLiteral("studio notes: 1"));
        waitUntil([&] {
            session.focus(*studio);
            clickAt(tour.display(), area.topLeft() + QPoint(12 + 4 * 34 + 14, 22));
            tour.drag(area.center() + QPoint(-150, -80), area.center() + QPoint(60, 40));
            return session.waitForLog(QStringLiteral("studio notes: 1"), notes + 1, perClickMs);
        }, actionDeadlineMs);
        // Taken back again, so the Studio closes without asking about edits.
        const qsizetype none = tour.count(QStringLiteral("studio notes: 0"));
        waitUntil([&] {
            session.focus(*studio);
            session.key(QStringLiteral("ctrl+z"));
            return session.waitForLog(QStringLiteral("studio notes: 0"), none + 1, perClickMs);
        }, actionDeadlineMs);
    }
    step(QStringLiteral("studio"), tour.close(studioTitle) && done);

    QThread::msleep(static_cast<unsigned long>(afterSeconds) * 1000);
    if (!session.programRunning() || threadCount(pid) < 0) {
        std::fprintf(stderr, "the program ended\n%s\n", qPrintable(session.log()));
        return 1;
    }
    Figures after = figuresOf(pid);
    const auto afterMappings = mappingFigures(pid);
    const QStringList afterThreads = keptThreads(pid);
    after.threads = afterThreads.size();
    const QStringList kept = beyond(afterThreads, idleThreads);
    const QStringList gone = beyond(idleThreads, afterThreads);
    std::printf("%-22s rss %6.1f MiB\n", "peak", mib(peakKiB));
    printFigures(QStringLiteral("after"), after);
    std::printf("tour                   %s\n", missed.isEmpty() ? "every step reached, every window closed"
                                                                : qPrintable(QStringLiteral("NOT reached: ") + missed.join(QStringLiteral(", "))));
    std::printf("                       %d s after the last window closed; threads beyond idle: %s\n", afterSeconds,
                kept.isEmpty() ? "none" : qPrintable(kept.join(QStringLiteral(", "))));
    std::printf("                       idle's threads since gone: %s\n", gone.isEmpty() ? "none" : qPrintable(gone.join(QStringLiteral(", "))));
    const double dirtyAbove = mib(after.dirtyKiB - idle.dirtyKiB);
    std::printf("goals                  private dirty at most %.0f MiB above idle: %+.1f MiB, %s\n", goalDirtyAboveIdleMiB,
                dirtyAbove, dirtyAbove <= goalDirtyAboveIdleMiB ? "met" : "NOT met");
    std::printf("                       threads back to the idle count (%lld): %lld, %s\n", static_cast<long long>(idle.threads),
                static_cast<long long>(after.threads), after.threads <= idle.threads ? "met" : "NOT met");
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_LIST_MAPPINGS"))
        printMappingsGrown(idleMappings, afterMappings, "dirty grown", &MappingFigures::privateDirty, 25);
    return 0;
}

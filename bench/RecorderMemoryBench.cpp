// What a screen recording leaves behind in the program: the real program in a
// tray host (trayer under openbox) on a 1920 × 1080 virtual display records
// the display at 1080p, 60 frames a second, from its tray menu's "Record
// Screen" for a stretch, stops it from the same entry, and once the movie is
// saved the editor that opens on it is closed. Measured (/proc/PID/status):
//   - before: the idle tray, a settling time after its launch;
//   - while recording: the most resident memory seen;
//   - saved: a few seconds after the save, the editor open on the movie;
//   - after: the same settling time after the editor was closed, so both
//     figures hold the code the idle tray runs meanwhile, and the threads the
//     recording or its editor started had their time to end.
// Then a second recording the same way, and its figures after. Printed too:
// what the first recording left mapped that was not before (the libraries
// it and its editor loaded, whose written data stays while they are
// loaded) and the heap before and after.
// The goal: after a recording, resident memory back within 15 MiB of what it
// was before, and as many threads as before; each printed beside its figure.
//
// Run it on a release build (the test build carries the sanitizers):
//   bench/recorder-memory                    builds build/release, then runs this
//   build/release/bench/quorvel_recorder_memory_bench
// QUORVEL_BENCH_SECONDS sets how long it records (default 20),
// QUORVEL_BENCH_SETTLE_SECONDS the settling time (default 60).
#include "bench/BenchWaits.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TraySession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

using namespace quorvel::test;

constexpr double goalRssGrowthMiB = 15;

struct Figures {
    double rssMiB = 0;
    double anonymousMiB = 0;
    int threads = 0;
};

Figures figuresOf(qint64 pid)
{
    Figures f;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return f;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed().split(' ').first();
        if (line.startsWith("VmRSS:"))
            f.rssMiB = value.toDouble() / 1024.0;
        else if (line.startsWith("RssAnon:"))
            f.anonymousMiB = value.toDouble() / 1024.0;
        else if (line.startsWith("Threads:"))
            f.threads = value.toInt();
    }
    return f;
}

// The names of the process's threads with how many carry each, most first.
QString threadNames(qint64 pid)
{
    QMap<QString, int> names;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            ++names[QString::fromLocal8Bit(comm.readAll()).trimmed()];
    }
    QList<std::pair<int, QString>> sorted;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList out;
    for (const auto& [count, name] : sorted)
        out.append(QStringLiteral("%1 %2").arg(count).arg(name));
    return out.join(QStringLiteral(", "));
}

void print(const char* what, const Figures& f)
{
    std::printf("%-16s rss %7.1f MiB  anonymous %7.1f MiB  threads %3d\n", what, f.rssMiB, f.anonymousMiB, f.threads);
}

// One mapping's figures by its name (a file's path, "[heap]"), from /proc/PID/smaps.
struct Mapping {
    double rssMiB = 0;
    double privateDirtyMiB = 0;
};

QMap<QString, Mapping> mappingsOf(qint64 pid)
{
    QMap<QString, Mapping> out;
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return out;
    QString name;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (!line.contains(':') || (fields.size() >= 5 && fields[0].contains('-'))) {
            name = fields.size() >= 6 ? QString::fromLocal8Bit(fields.mid(5).join(' ')) : QString();
            continue;
        }
        const double mib = fields.size() >= 2 ? fields[1].toDouble() / 1024.0 : 0;
        if (line.startsWith("Rss:"))
            out[name].rssMiB += mib;
        else if (line.startsWith("Private_Dirty:"))
            out[name].privateDirtyMiB += mib;
    }
    return out;
}

class RecorderSession : public TraySession {
public:
    // `busAddress`: a session bus of the run's own, on which no keyring starts
    // (its password prompt would hold the keyboard and the pointer).
    explicit RecorderSession(const QString& busAddress) : TraySession({}, QStringLiteral("1920x1080x24"))
    {
        environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        // The application's own lines too: it says when start-up has settled.
        environment().insert(QStringLiteral("QT_LOGGING_RULES"),
                             QStringLiteral("quorvel.app.*.debug=true;quorvel.app.debug=true"));
    }

    // The tray menu's recording entry, until the log shows `line` once more.
    bool chooseRecordEntry(const QString& line)
    {
        const qsizetype before = logCount(line);
        return waitUntil([&] {
            return chooseFromMenu(QStringLiteral("Down"), {QStringLiteral("recordScreen")})
                && waitForLog(line, before + 1, perClickMs);
        }, actionDeadlineMs);
    }
};

// One recording of `seconds` from the tray, stopped there, and its editor
// closed once it shows the movie; the figures along the way.
struct Round {
    QString movie;
    Figures peak;
    Figures saved;
    Figures after;
    QString threadsSaved;
    QString threadsAfter;
};

std::optional<Round> recordAndClose(RecorderSession& session, qint64 pid, int seconds,
                                    const std::function<void()>& settle)
{
    Round round;
    if (!session.chooseRecordEntry(QStringLiteral("recorder state: recording"))) {
        std::fprintf(stderr, "the recording never started\n%s\n", qPrintable(session.log()));
        return std::nullopt;
    }
    QDeadlineTimer stretch(qint64(seconds) * 1000);
    while (!stretch.hasExpired()) {
        const Figures now = figuresOf(pid);
        if (now.rssMiB > round.peak.rssMiB)
            round.peak = now;
        session.log();
        QThread::msleep(250);
    }
    const qsizetype loaded = session.logCount(QStringLiteral("recording editor loaded: "));
    if (!session.chooseRecordEntry(QStringLiteral("recording saved: "))) {
        std::fprintf(stderr, "the recording was never saved\n%s\n", qPrintable(session.log()));
        return std::nullopt;
    }
    static const QRegularExpression savedLine(QStringLiteral("recording saved: \"([^\"]+)\""));
    for (const QRegularExpressionMatch& m : savedLine.globalMatch(session.log()))
        round.movie = m.captured(1);
    session.waitForLog(QStringLiteral("recording editor loaded: "), loaded + 1, actionDeadlineMs);
    QThread::sleep(5);
    session.log();
    round.saved = figuresOf(pid);
    round.threadsSaved = threadNames(pid);

    const QString editorTitle = QStringLiteral("Quorvel — Screen & Audio Recording Editor");
    const auto editorShown = [&] {
        return !session.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral("^%1$").arg(QRegularExpression::escape(editorTitle))})
                    .trimmed()
                    .isEmpty();
    };
    waitUntil([&] {
        runXTool(session.display(), QStringLiteral("wmctrl"), {QStringLiteral("-c"), editorTitle});
        return waitUntil([&] { return !editorShown(); }, perClickMs);
    }, actionDeadlineMs);
    settle();
    round.after = figuresOf(pid);
    round.threadsAfter = threadNames(pid);
    return round;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = settingSeconds("QUORVEL_BENCH_SECONDS", 20);
    const int settleSeconds = settingSeconds("QUORVEL_BENCH_SETTLE_SECONDS", 60);
    if (const auto missing = missingTool({QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("trayer"),
                                          QStringLiteral("xdotool"), QStringLiteral("xwininfo"),
                                          QStringLiteral("wmctrl")})) {
        std::fprintf(stderr, "%s is not installed (scripts/install-deps.sh)\n", qPrintable(*missing));
        return 2;
    }
    PrivateBus bus;
    if (bus.address().isEmpty()) {
        std::fprintf(stderr, "no session bus could be started\n");
        return 2;
    }
    RecorderSession session(bus.address());
    // High quality of a display of scale 1: 1920 × 1080 at 60 frames a second.
    std::string why;
    if (!session.start(why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    const qint64 pid = session.programId();
    if (!session.waitForLog(QStringLiteral("launched"), 1, startDeadlineMs)) {
        std::fprintf(stderr, "the program never finished launching\n%s\n", qPrintable(session.log()));
        return 1;
    }
    const auto settle = [&] {
        QDeadlineTimer settled(qint64(settleSeconds) * 1000);
        while (!settled.hasExpired()) {
            session.log();
            QThread::msleep(250);
        }
    };
    settle();
    const Figures before = figuresOf(pid);
    const QString threadsBefore = threadNames(pid);

    const QMap<QString, Mapping> mappedBefore = mappingsOf(pid);

    const auto first = recordAndClose(session, pid, seconds, settle);
    if (!first)
        return 1;
    const QMap<QString, Mapping> mappedAfter = mappingsOf(pid);
    const auto second = recordAndClose(session, pid, seconds, settle);
    if (!second)
        return 1;
    const QMap<QString, Mapping> mappedSecond = mappingsOf(pid);

    std::printf("movies           %s\n                 %s\n", qPrintable(first->movie), qPrintable(second->movie));
    std::printf("recorded         %d s of the 1920 x 1080 display at 60 frames a second, twice; settled %d s\n", seconds,
                settleSeconds);
    print("before", before);
    print("recording (peak)", first->peak);
    print("saved, editor", first->saved);
    print("after", first->after);
    print("second (peak)", second->peak);
    print("after second", second->after);
    std::printf("threads before   %s\n", qPrintable(threadsBefore));
    std::printf("threads saved    %s\n", qPrintable(first->threadsSaved));
    std::printf("threads after    %s\n", qPrintable(first->threadsAfter));
    std::printf("threads second   %s\n", qPrintable(second->threadsAfter));
    // What the first recording left mapped that was not before: the
    // libraries it and its editor loaded (their written data stays with them).
    qint64 newLibraries = 0;
    double newLibrariesDirtyMiB = 0;
    for (auto it = mappedAfter.cbegin(); it != mappedAfter.cend(); ++it) {
        if (it.key().startsWith(QLatin1Char('/')) && !mappedBefore.contains(it.key())) {
            ++newLibraries;
            newLibrariesDirtyMiB += it->privateDirtyMiB;
        }
    }
    const auto heap = [](const QMap<QString, Mapping>& m) { return m.value(QStringLiteral("[heap]")).rssMiB; };
    std::printf("left by the first  %lld files mapped anew, their written data %.1f MiB; heap %.1f -> %.1f MiB\n",
                static_cast<long long>(newLibraries), newLibrariesDirtyMiB, heap(mappedBefore), heap(mappedAfter));
    // Memory mapped without a name: the heaps of threads other than the main one, and large blocks.
    const auto unnamed = [](const QMap<QString, Mapping>& m) { return m.value(QString()).rssMiB; };
    std::printf("                   unnamed mappings %.1f -> %.1f MiB; after the second heap %.1f MiB, unnamed %.1f MiB\n",
                unnamed(mappedBefore), unnamed(mappedAfter), heap(mappedSecond), unnamed(mappedSecond));
    // The files mapped anew that hold the most, so what loaded them shows.
    QList<std::pair<double, QString>> heaviest;
    for (auto it = mappedAfter.cbegin(); it != mappedAfter.cend(); ++it) {
        if (it.key().startsWith(QLatin1Char('/')) && !mappedBefore.contains(it.key()))
            heaviest.append({it->rssMiB, it.key()});
    }
    std::sort(heaviest.begin(), heaviest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    double newLibrariesRssMiB = 0;
    for (const auto& [rss, path] : heaviest)
        newLibrariesRssMiB += rss;
    std::printf("                   resident %.1f MiB; the most:\n", newLibrariesRssMiB);
    for (const auto& [rss, path] : heaviest.mid(0, 10))
        std::printf("                   %6.1f MiB  %s\n", rss, qPrintable(path));
    const auto verdict = [](bool met) { return met ? "met" : "NOT met"; };
    const double growth = first->after.rssMiB - before.rssMiB;
    const double secondGrowth = second->after.rssMiB - first->after.rssMiB;
    std::printf("goals            rss after at most %.0f MiB above before: %+.1f MiB, %s\n", goalRssGrowthMiB, growth,
                verdict(growth <= goalRssGrowthMiB));
    std::printf("                 threads after as many as before (%d): %d, %s\n", before.threads, first->after.threads,
                verdict(first->after.threads <= before.threads));
    std::printf("second           after it %+.1f MiB and %+d threads beside after the first\n", secondGrowth,
                second->after.threads - first->after.threads);
    return 0;
}

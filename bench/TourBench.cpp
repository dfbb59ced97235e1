// What the program keeps after a user has been through its screens: the real
// program starts in a tray host on a virtual display of its own (only a window
// manager beside it, a private session bus) with a fixture home (documents
// with duplicates, pictures, a large download). Once it has sat idle, it is
// driven as a user would: the popover opened from the icon, each of its
// panels shown in turn with its shortcut (quick toggles, the cleaner, the
// overview), the settings window opened from the popover and closed again,
// and the popover closed from the icon. Printed, from /proc/PID/smaps_rollup
// and /proc/PID/status:
//   - resident, private dirty memory and threads at idle before the tour;
//   - the most resident memory seen after any step of the tour;
//   - the same figures 30 s (QUORVEL_BENCH_AFTER_SECONDS) after the last window
//     closed, and each goal with whether this run met it: private dirty within
//     10 MiB of the idle figure, threads back to the idle count.
// Not part of the test suite. Run it on a release build: bench/tour.
#include "bench/BenchWaits.h"
#include "bench/ProcessMemory.h"
#include "bench/TrayDesktop.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

using namespace quorvel::test;

constexpr double goalDirtyAboveIdleMiB = 10;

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

void printFigures(const char* name, const Figures& f)
{
    std::printf("%-12s rss %.1f MiB  private dirty %.1f MiB  threads %lld\n", name, mib(f.rssKiB), mib(f.dirtyKiB),
                static_cast<long long>(f.threads));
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

// Documents with copies of each other, a few pictures and a large download.
bool makeFixtureHome(const QString& home)
{
    bool ok = true;
    for (int i = 0; i < 40; ++i) {
        const QByteArray text = QByteArray("report ").append(QByteArray::number(i % 10)).repeated(400);
        ok = ok && writeFile(QStringLiteral("%1/Documents/report-%2.txt").arg(home).arg(i), text);
    }
    for (int i = 0; i < 6; ++i) {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 50, 160, 200));
        QDir().mkpath(home + QStringLiteral("/Pictures"));
        ok = ok && picture.save(QStringLiteral("%1/Pictures/holiday-%2.png").arg(home).arg(i));
    }
    ok = ok && writeFile(home + QStringLiteral("/Downloads/installer.iso"), QByteArray(24 * 1024 * 1024, 'x'));
    return ok;
}

// The program's viewable windows other than its icons and the popover.
QSet<QString> otherWindows(const QString& display, const QSet<QString>& known)
{
    QSet<QString> found;
    for (const XWindow& w : xWindows(display))
        if (!known.contains(w.id) && w.frame.width() > 64 && w.frame.height() > 64 && isViewable(display, w.id)
            && w.name != QLatin1String("panel"))
            found.insert(w.id);
    return found;
}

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
                                          QStringLiteral("xwininfo"), QStringLiteral("xdotool"),
                                          QStringLiteral("dbus-daemon")})) {
        std::fprintf(stderr, "%s is not installed (scripts/install-deps.sh)\n", qPrintable(*missing));
        return 2;
    }
    ::sync();
    VirtualDisplay display;
    PrivateBus bus;
    QTemporaryDir home;
    if (display.name().isEmpty() || bus.address().isEmpty() || !home.isValid() || !makeFixtureHome(home.path())) {
        std::fprintf(stderr, "no virtual display, session bus or fixture home\n");
        return 2;
    }
    ::sync();
    const QProcessEnvironment env = sessionEnvironment(home.path(), display.name(), bus.address());
    SessionProcess windowManager;
    SessionProcess tray;
    SessionProcess quorvel;
    if (!startTrayDesktop(windowManager, tray, env, home.path(), display.name()))
        return 1;
    if (!quorvel.start(program, {}, env)) {
        std::fprintf(stderr, "%s did not start\n", qPrintable(program));
        return 1;
    }
    const auto iconFits = [](QSize s) { return s.width() > 4 && s.width() <= 64 && s.height() <= 64; };
    if (!waitFor([&] { return viewableWindow(display.name(), QStringLiteral("Quorvel"), iconFits).has_value(); }, 120000)) {
        std::fprintf(stderr, "the tray icon was never embedded\n%s\n", qPrintable(quorvel.output()));
        return 1;
    }
    const qint64 pid = quorvel.processId();
    QSet<QString> known;
    for (const XWindow& w : xWindows(display.name()))
        known.insert(w.id);
    QThread::msleep(static_cast<unsigned long>(idleSeconds) * 1000);
    const Figures idle = figuresOf(pid);
    const QStringList idleThreads = threadNames(pid);

    // The program's own icon is the oldest of its small windows.
    const auto icon = [&]() -> QPoint {
        std::optional<XWindow> oldest;
        for (const XWindow& w : xWindows(display.name()))
            if (w.name == QLatin1String("Quorvel") && iconFits(w.frame.size()) && isViewable(display.name(), w.id)
                && (!oldest || w.id.toULongLong(nullptr, 16) < oldest->id.toULongLong(nullptr, 16)))
                oldest = w;
        return oldest ? oldest->frame.center() : QPoint();
    };
    const auto popover = [&] { return programWindow(display.name(), true); };
    qint64 peakKiB = idle.rssKiB;
    QStringList steps;
    const auto step = [&](const QString& name, bool done) {
        QThread::msleep(static_cast<unsigned long>(stepSeconds) * 1000);
        peakKiB = std::max(peakKiB, figuresOf(pid).rssKiB);
        steps.append(name + (done ? QString() : QStringLiteral(" (not reached)")));
    };
    const auto keys = [&](const QString& window, const QString& key) {
        runXTool(display.name(), QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        runXTool(display.name(), QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"), window, key});
    };

    const bool opened = clickUntil(display.name(), icon, [&] { return popover().has_value(); }, 20000, 120000);
    step(QStringLiteral("popover"), opened);
    if (opened) {
        known.insert(popover()->id);
        for (const auto& [key, name] : {std::pair{"ctrl+2", "quick toggles"}, std::pair{"ctrl+3", "cleaner"},
                                        std::pair{"ctrl+1", "overview"}}) {
            if (const auto shown = popover())
                keys(shown->id, QString::fromLatin1(key));
            step(QString::fromLatin1(name), popover().has_value());
        }
        // The settings window, from the popover's shortcut, and closed again.
        if (const auto shown = popover())
            keys(shown->id, QStringLiteral("ctrl+comma"));
        QSet<QString> settings;
        const bool settingsShown = waitFor([&] { return !(settings = otherWindows(display.name(), known)).isEmpty(); }, 30000);
        step(QStringLiteral("settings"), settingsShown);
        // Closed as from its title bar: the window manager's close key.
        waitFor([&] {
            for (const QString& window : otherWindows(display.name(), known))
                keys(window, QStringLiteral("alt+F4"));
            return otherWindows(display.name(), known).isEmpty();
        }, 30000, 2000);
        if (popover())
            clickUntil(display.name(), icon, [&] { return !popover().has_value(); }, 20000, 120000);
    }
    const bool closed = !popover().has_value() && otherWindows(display.name(), known).isEmpty();
    QStringList left;
    for (const XWindow& w : xWindows(display.name()))
        if (otherWindows(display.name(), known).contains(w.id) || (popover() && popover()->id == w.id))
            left.append(QStringLiteral("%1 \"%2\"").arg(w.id, w.name));
    QThread::msleep(static_cast<unsigned long>(afterSeconds) * 1000);
    if (quorvel.processId() != pid || threadCount(pid) < 0) {
        std::fprintf(stderr, "the program ended\n%s\n", qPrintable(quorvel.output()));
        return 1;
    }
    const Figures after = figuresOf(pid);
    const QStringList kept = beyond(threadNames(pid), idleThreads);

    std::printf("program      %s\n", qPrintable(program));
    std::printf("tour         %s; every window closed: %s\n", qPrintable(steps.join(QStringLiteral(", "))),
                closed ? "yes" : qPrintable(QStringLiteral("NO: ") + left.join(QStringLiteral(", "))));
    printFigures("idle", idle);
    std::printf("%-12s rss %.1f MiB\n", "peak", mib(peakKiB));
    printFigures("after", after);
    std::printf("             %d s after the last window closed; threads beyond idle: %s\n", afterSeconds,
                kept.isEmpty() ? "none" : qPrintable(kept.join(QStringLiteral(", "))));
    const double dirtyAbove = mib(after.dirtyKiB - idle.dirtyKiB);
    std::printf("goals        private dirty at most %.0f MiB above idle: %+.1f MiB, %s\n", goalDirtyAboveIdleMiB, dirtyAbove,
                dirtyAbove <= goalDirtyAboveIdleMiB ? "met" : "NOT met");
    std::printf("             threads back to the idle count (%lld): %lld, %s\n", static_cast<long long>(idle.threads),
                static_cast<long long>(after.threads), after.threads <= idle.threads ? "met" : "NOT met");
    return 0;
}

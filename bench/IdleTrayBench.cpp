// What the program costs sitting in the tray, beside a terminal monitor: the
// real program starts in a tray host (trayer, XEmbed) on a virtual display of
// its own, with only a window manager beside it, a private session bus and no
// window open; once its icon is embedded, and after a short settling time,
// both it and btop (one-second update, in a pseudo-terminal of `script`) are
// measured over the same stretch, on the same processors (taskset). Then the
// popover is opened on the overview and both are measured again over a second
// stretch of the same length. Not part of the test suite. Printed:
//   - processor: clock ticks (utime + stime, all threads) of the program and of
//     btop over each stretch, and their ratio;
//   - memory at the end of the idle stretch, the popover never opened
//     (/proc/PID/smaps_rollup): resident, proportional, private dirty (the
//     heap, thread stacks, the libraries' written data: the program's own
//     whatever runs beside it) and private clean (pages of files no other
//     process maps at that moment, so it moves with what else runs), and the
//     threads the program holds (/proc/PID/status);
//   - the shared libraries mapped (/proc/PID/maps), and which of them belong to
//     the media, recognition and image-codec families;
//   - the time from starting the program to its icon being embedded;
//   - each goal with whether this run met it.
//
// Run it on a release build (the test build carries the sanitizers):
//   bench/idle-tray                        builds build/release, then runs this
//   build/release/bench/quorvel_idle_tray_bench
// QUORVEL_BENCH_SECONDS sets each stretch (default 60), QUORVEL_BENCH_SETTLE_SECONDS
// the wait after the icon is embedded (default 5), QUORVEL_BENCH_CORES the
// processors both run on (a taskset list, default 0,1), QUORVEL_PROGRAM another
// build of the program to measure; QUORVEL_BENCH_LIST_LIBRARIES lists the
// libraries mapped, QUORVEL_BENCH_LIST_MAPPINGS the files and anonymous
// mappings holding the most resident and private dirty memory at the end of
// the idle stretch.
#include "bench/BenchWaits.h"
#include "bench/ProcessMemory.h"
#include "bench/TrayDesktop.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/XSession.h"
#include "bench/ProcessTicks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

using namespace quorvel::test;

// What the tray should cost at most.
constexpr double goalIdleTicksRatio = 0.1; // of btop's processor ticks over the same stretch
constexpr double goalPopoverTicksRatio = 0.4; // the popover open on the overview
constexpr double goalRssMB = 45; // millions of bytes
constexpr double goalPrivateDirtyMiB = 6;
constexpr qint64 goalThreads = 16;

// Whether the process still runs (an ended child stays a zombie until waited for).
bool isAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

// The shared objects mapped into the process, by path.
QStringList mappedLibraries(qint64 pid)
{
    QSet<QString> paths;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression sharedObject(QStringLiteral("\\.so(\\.[0-9.]+)?$"));
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash)).trimmed();
        if (sharedObject.match(path).hasMatch())
            paths.insert(path);
    }
    QStringList sorted(paths.begin(), paths.end());
    sorted.sort();
    return sorted;
}

// The libraries that only taking, recording, reading or re-encoding pictures
// and movies needs (and the network radar's resolver and phone bridge, which
// pull in as much): the tray at rest should map none of them.
QStringList heavyLibraries(const QStringList& libraries)
{
    static const QRegularExpression family(QStringLiteral(
        "^lib(av(codec|format|util|filter|device)|swscale|swresample|postproc|x26[45]|dav1d|rav1e|aom|SvtAv1|vpx|"
        "heif|de265|tesseract|lept|rsvg|pipewire|spa|webp|sharpyuv|exif|exiv2|cares|imobiledevice|usbmuxd|plist|"
        "ZXing|jxl|openjp2|openh264|theora|vorbis|opus|mp3lame|speex|gsm|zvbi|bluray|gme|openmpt|chromaprint|"
        "ssh|srt|rist|zmq|va|vdpau|OpenCL|gdk_pixbuf|cairo|pango)[-._0-9]"));
    QStringList heavy;
    for (const QString& path : libraries) {
        const QString name = QFileInfo(path).fileName();
        if (family.match(name).hasMatch())
            heavy.append(name);
    }
    return heavy;
}

// The resident kB of the mappings of each library whose file name is in `names` (/proc/PID/smaps).
qint64 residentOf(qint64 pid, const QStringList& names)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return 0;
    qint64 total = 0;
    bool counted = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        if (std::isxdigit(static_cast<unsigned char>(line.at(0))) && !std::isupper(static_cast<unsigned char>(line.at(0)))) {
            const qsizetype slash = line.indexOf('/');
            counted = slash >= 0 && names.contains(QFileInfo(QString::fromLocal8Bit(line.mid(slash)).trimmed()).fileName());
        } else if (counted && line.startsWith("Rss:")) {
            total += line.mid(4).trimmed().split(' ').first().toLongLong();
        }
    }
    return total;
}

// btop at a one-second update in a pseudo-terminal of `script`, with its own
// configuration folder; processId() is btop's own (script's only child).
class Btop {
public:
    bool start(const QString& configHome, const QString& cores)
    {
        QDir().mkpath(configHome + QStringLiteral("/btop"));
        QFile config(configHome + QStringLiteral("/btop/btop.conf"));
        if (!config.open(QIODevice::WriteOnly) || config.write("update_ms = 1000\n") < 0)
            return false;
        config.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        env.insert(QStringLiteral("TERM"), QStringLiteral("xterm-256color"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        m_script.setProcessEnvironment(env);
        m_script.setStandardInputFile(QProcess::nullDevice());
        m_script.setStandardOutputFile(QProcess::nullDevice());
        m_script.setStandardErrorFile(QProcess::nullDevice());
        m_script.start(QStringLiteral("script"), {QStringLiteral("-qfec"),
                                                  QStringLiteral("stty cols 160 rows 50; exec taskset -c %1 btop --utf-force").arg(cores),
                                                  QStringLiteral("/dev/null")});
        if (!m_script.waitForStarted(10000))
            return false;
        return waitFor([this] { return (m_pid = childOf(m_script.processId())) > 0 && comm(m_pid) == "btop"; }, 10000);
    }
    ~Btop()
    {
        if (m_pid > 0)
            ::kill(static_cast<pid_t>(m_pid), SIGTERM);
        if (!m_script.waitForFinished(5000)) {
            m_script.kill();
            m_script.waitForFinished(2000);
        }
    }
    qint64 processId() const { return m_pid; }

private:
    static qint64 childOf(qint64 pid)
    {
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (!children.open(QIODevice::ReadOnly))
            return -1;
        return children.readAll().trimmed().split(' ').first().toLongLong();
    }
    static QByteArray comm(qint64 pid)
    {
        QFile name(QStringLiteral("/proc/%1/comm").arg(pid));
        return name.open(QIODevice::ReadOnly) ? name.readAll().trimmed() : QByteArray();
    }

    QProcess m_script;
    qint64 m_pid = -1;
};

// Ticks of the program and of btop over one stretch of `seconds`.
struct Stretch {
    qint64 ticks = -1;
    qint64 btopTicks = -1;
    double elapsed = 0;
    double ratio() const { return btopTicks > 0 ? static_cast<double>(ticks) / static_cast<double>(btopTicks) : 0.0; }
};

Stretch measureStretch(qint64 pid, qint64 btopPid, int seconds)
{
    Stretch stretch;
    const qint64 ticks0 = processorTicks(pid);
    const qint64 btopTicks0 = processorTicks(btopPid);
    QElapsedTimer clock;
    clock.start();
    QThread::msleep(static_cast<unsigned long>(seconds) * 1000);
    const qint64 ticks1 = processorTicks(pid);
    const qint64 btopTicks1 = processorTicks(btopPid);
    stretch.elapsed = static_cast<double>(clock.elapsed()) / 1000.0;
    if (ticks0 >= 0 && ticks1 >= 0 && btopTicks0 >= 0 && btopTicks1 >= 0) {
        stretch.ticks = ticks1 - ticks0;
        stretch.btopTicks = btopTicks1 - btopTicks0;
    }
    return stretch;
}

void printStretch(const char* name, const Stretch& stretch)
{
    const double perSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    std::printf("%-12s %lld ticks (%.2f %%)  btop %lld ticks (%.2f %%)  ratio %.2f  over %.1f s\n", name,
                static_cast<long long>(stretch.ticks),
                100.0 * static_cast<double>(stretch.ticks) / perSecond / stretch.elapsed,
                static_cast<long long>(stretch.btopTicks),
                100.0 * static_cast<double>(stretch.btopTicks) / perSecond / stretch.elapsed, stretch.ratio(),
                stretch.elapsed);
}

const char* verdict(bool met)
{
    return met ? "met" : "NOT met";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = settingSeconds("QUORVEL_BENCH_SECONDS", 60);
    const int settleSeconds = settingSeconds("QUORVEL_BENCH_SETTLE_SECONDS", 5);
    const QString cores = qEnvironmentVariableIsSet("QUORVEL_BENCH_CORES") ? qEnvironmentVariable("QUORVEL_BENCH_CORES")
                                                                           : QStringLiteral("0,1");
    const QString program = qEnvironmentVariableIsSet("QUORVEL_PROGRAM") ? qEnvironmentVariable("QUORVEL_PROGRAM")
                                                                         : QStringLiteral(QUORVEL_APP_PROGRAM);
    if (const auto missing = missingTool({QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("trayer"),
                                          QStringLiteral("xwininfo"), QStringLiteral("xdotool"),
                                          QStringLiteral("dbus-daemon"), QStringLiteral("btop"),
                                          QStringLiteral("script"), QStringLiteral("taskset")})) {
        std::fprintf(stderr, "%s is not installed (scripts/install-deps.sh)\n", qPrintable(*missing));
        return 2;
    }
    // The program's file, just written by the linker, would count as dirty
    // memory of the program until the kernel writes it back.
    ::sync();
    VirtualDisplay display;
    PrivateBus bus;
    QTemporaryDir home;
    if (display.name().isEmpty() || bus.address().isEmpty() || !home.isValid()) {
        std::fprintf(stderr, "no virtual display, session bus or home folder\n");
        return 2;
    }
    const QProcessEnvironment env = sessionEnvironment(home.path(), display.name(), bus.address());
    SessionProcess windowManager;
    SessionProcess tray;
    SessionProcess quorvel;
    if (!startTrayDesktop(windowManager, tray, env, home.path(), display.name()))
        return 1;

    QElapsedTimer sinceStart;
    sinceStart.start();
    // taskset runs the program in its own place, on the processors btop gets too.
    if (!quorvel.start(QStringLiteral("taskset"), {QStringLiteral("-c"), cores, program}, env)) {
        std::fprintf(stderr, "%s did not start\n", qPrintable(program));
        return 1;
    }
    const auto iconFits = [](QSize s) { return s.width() > 4 && s.width() <= 64 && s.height() <= 64; };
    if (!waitFor([&] { return viewableWindow(display.name(), QStringLiteral("Quorvel"), iconFits).has_value(); }, 120000,
                 10)) {
        std::fprintf(stderr, "the tray icon was never embedded\n%s\n", qPrintable(quorvel.output()));
        return 1;
    }
    const qint64 embeddedMs = sinceStart.elapsed();

    Btop btop;
    if (!btop.start(home.filePath(QStringLiteral("btop-config")), cores)) {
        std::fprintf(stderr, "btop did not start\n");
        return 1;
    }
    QThread::msleep(static_cast<unsigned long>(settleSeconds) * 1000);

    const qint64 pid = quorvel.processId();
    const Stretch idle = measureStretch(pid, btop.processId(), seconds);
    if (idle.ticks < 0 || !isAlive(pid)) {
        std::fprintf(stderr, "a measured process ended\n%s\n", qPrintable(quorvel.output()));
        return 1;
    }
    const auto memory = memoryRollup(pid);
    const auto btopMemory = memoryRollup(btop.processId());
    const qint64 threads = threadCount(pid);
    const auto kib = [](const std::map<QByteArray, qint64>& m, const char* key) {
        const auto it = m.find(key);
        return it == m.end() ? 0 : it->second;
    };
    const auto mib = [](qint64 k) { return static_cast<double>(k) / 1024.0; };
    const auto mappings = mappingFigures(pid);
    const QStringList libraries = mappedLibraries(pid);
    const QStringList heavy = heavyLibraries(libraries);

    // The popover opened on the overview, as a click on the icon opens it.
    // The program's own icon is made before the clipboard's and the overflow
    // chevron, so its window is the oldest of its small windows.
    const auto icon = [&]() -> std::optional<XWindow> {
        std::optional<XWindow> oldest;
        for (const XWindow& w : xWindows(display.name()))
            if (w.name == QLatin1String("Quorvel") && iconFits(w.frame.size()) && isViewable(display.name(), w.id)
                && (!oldest || w.id.toULongLong(nullptr, 16) < oldest->id.toULongLong(nullptr, 16)))
                oldest = w;
        return oldest;
    };
    const auto popoverOpen = [&] { return programWindow(display.name(), true).has_value(); };
    Stretch popover;
    if (clickUntil(display.name(), [&] { const auto i = icon(); return i ? i->frame.center() : QPoint(); }, popoverOpen,
                   20000, 120000)) {
        QThread::msleep(static_cast<unsigned long>(settleSeconds) * 1000);
        popover = measureStretch(pid, btop.processId(), seconds);
    }
    if (!isAlive(pid)) {
        std::fprintf(stderr, "the program ended\n%s\n", qPrintable(quorvel.output()));
        return 1;
    }

    std::printf("program      %s, on processors %s beside btop\n", qPrintable(program), qPrintable(cores));
    std::printf("stretches    %d s each, %d s after the icon was embedded (and after the popover opened)\n", seconds,
                settleSeconds);
    std::printf("embedded     %lld ms from start to the tray icon being embedded\n", static_cast<long long>(embeddedMs));
    printStretch("idle", idle);
    if (popover.ticks >= 0)
        printStretch("popover", popover);
    else
        std::printf("popover      did not open (windows: %s)\n",
                    qPrintable(runXTool(display.name(), QStringLiteral("xwininfo"),
                                        {QStringLiteral("-root"), QStringLiteral("-tree")})
                                   .simplified()));
    const double rssMB = static_cast<double>(kib(memory, "Rss")) * 1024.0 / 1e6;
    const double dirty = mib(kib(memory, "Private_Dirty"));
    std::printf("memory       rss %.1f MiB (%.1f MB)  pss %.1f MiB  private dirty %.1f MiB  private clean %.1f MiB  "
                "anonymous %.1f MiB  (btop rss %.1f MiB)\n",
                mib(kib(memory, "Rss")), rssMB, mib(kib(memory, "Pss")), dirty, mib(kib(memory, "Private_Clean")),
                mib(kib(memory, "Anonymous")), mib(kib(btopMemory, "Rss")));
    std::printf("threads      %lld (btop %lld)\n", static_cast<long long>(threads),
                static_cast<long long>(threadCount(btop.processId())));
    std::printf("libraries    %lld mapped, %lld of the media, recognition and image-codec families (%.1f MiB resident)%s\n",
                static_cast<long long>(libraries.size()), static_cast<long long>(heavy.size()),
                mib(residentOf(pid, heavy)), heavy.isEmpty() ? "" : ":");
    for (qsizetype i = 0; i < heavy.size(); i += 6)
        std::printf("             %s\n", qPrintable(heavy.mid(i, 6).join(QLatin1Char(' '))));
    // The goals, each with whether this run met it.
    std::printf("goals        idle processor at most %.2fx btop's: %.2fx, %s\n", goalIdleTicksRatio, idle.ratio(),
                verdict(idle.btopTicks > 0 && idle.ratio() <= goalIdleTicksRatio));
    std::printf("             popover open on the overview at most %.2fx btop's: %.2fx, %s\n", goalPopoverTicksRatio,
                popover.ratio(), verdict(popover.btopTicks > 0 && popover.ratio() <= goalPopoverTicksRatio));
    std::printf("             rss at most %.0f MB: %.1f MB, %s\n", goalRssMB, rssMB, verdict(rssMB <= goalRssMB));
    std::printf("             private dirty at most %.0f MiB: %.1f MiB, %s\n", goalPrivateDirtyMiB, dirty,
                verdict(dirty <= goalPrivateDirtyMiB));
    std::printf("             threads at most %lld: %lld, %s\n", static_cast<long long>(goalThreads),
                static_cast<long long>(threads), verdict(threads > 0 && threads <= goalThreads));
    std::printf("             no media, recognition or image-codec library mapped: %lld, %s\n",
                static_cast<long long>(heavy.size()), verdict(heavy.isEmpty()));
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_LIST_LIBRARIES"))
        for (const QString& path : libraries)
            std::printf("             %s\n", qPrintable(path));
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_LIST_MAPPINGS")) {
        printLargestMappings(mappings, "resident", &MappingFigures::rss, 25);
        printLargestMappings(mappings, "dirty", &MappingFigures::privateDirty, 25);
    }
    return 0;
}

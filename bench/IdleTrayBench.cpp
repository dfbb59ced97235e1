// What the program costs sitting idle in the tray, beside a terminal monitor:
// the real program starts in a tray host (trayer, XEmbed) on a virtual display
// of its own with a private session bus and no window open; once its icon is
// embedded, and after a short settling time, both it and btop (one-second
// update, in a pseudo-terminal of `script`) are measured over the same stretch.
// Not part of the test suite. Printed:
//   - processor: clock ticks (utime + stime, all threads) of the program and of
//     btop over the stretch, and their ratio;
//   - memory at the end (/proc/PID/smaps_rollup): resident, private
//     (clean + dirty), proportional and anonymous. Private clean pages are
//     those of files no other process maps at that moment: the pages of Qt
//     and the other shared libraries count there when no other program on
//     the machine uses them, so the private figure moves with what else
//     runs. Private dirty (the heap, thread stacks, the libraries' written
//     data) is the program's own whatever runs beside it;
//   - the shared libraries mapped (/proc/PID/maps), and which of them belong to
//     the media, recognition and image-codec families;
//   - the time from starting the program to its icon being embedded;
//   - each goal of a light tray (processor, resident and private memory, no
//     heavy library mapped) with whether this run met it.
//
// Run it on a release build (the test build carries the sanitizers):
//   bench/idle-tray                        builds build/release, then runs this
//   build/release/bench/quorvel_idle_tray_bench
// QUORVEL_BENCH_SECONDS sets the stretch (default 60), QUORVEL_BENCH_SETTLE_SECONDS
// the wait after the icon is embedded (default 5), QUORVEL_PROGRAM another build
// of the program to measure.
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

namespace {

using namespace quorvel::test;

// What the idle tray should cost at most.
constexpr double goalTicksRatio = 0.25; // of btop's processor ticks over the same stretch
constexpr double goalRssMiB = 45;
constexpr double goalPrivateMiB = 20;

// The kB figures of /proc/PID/smaps_rollup by name ("Rss", "Pss", ...).
std::map<QByteArray, qint64> memoryRollup(qint64 pid)
{
    std::map<QByteArray, qint64> figures;
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return figures;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !line.endsWith(" kB"))
            continue;
        figures[line.left(colon)] = line.mid(colon + 1).trimmed().split(' ').first().toLongLong();
    }
    return figures;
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

template <typename Condition>
bool waitFor(Condition done, int deadlineMs, int stepMs = 100)
{
    QDeadlineTimer deadline(deadlineMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(stepMs);
    }
    return true;
}

int settingSeconds(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// btop at a one-second update in a pseudo-terminal of `script`, with its own
// configuration folder; processId() is btop's own (script's only child).
class Btop {
public:
    bool start(const QString& configHome)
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
                                                  QStringLiteral("stty cols 160 rows 50; exec btop --utf-force"),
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = settingSeconds("QUORVEL_BENCH_SECONDS", 60);
    const int settleSeconds = settingSeconds("QUORVEL_BENCH_SETTLE_SECONDS", 5);
    const QString program = qEnvironmentVariableIsSet("QUORVEL_PROGRAM") ? qEnvironmentVariable("QUORVEL_PROGRAM")
                                                                         : QStringLiteral(QUORVEL_APP_PROGRAM);
    if (const auto missing = missingTool({QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("trayer"),
                                          QStringLiteral("xwininfo"), QStringLiteral("dbus-daemon"),
                                          QStringLiteral("btop"), QStringLiteral("script")})) {
        std::fprintf(stderr, "%s is not installed (scripts/install-deps.sh)\n", qPrintable(*missing));
        return 2;
    }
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
    const QString windowManagerReady = home.filePath(QStringLiteral("window-manager-ready"));
    startWindowManager(windowManager, env, windowManagerReady);
    if (!waitFor([&] { return windowManagerIsReady(windowManagerReady); }, 60000)
        || !tray.start(QStringLiteral("trayer"), trayerArguments(), env)) {
        std::fprintf(stderr, "the tray host did not start\n");
        return 1;
    }
    // The tray host is up once its panel is viewable; an icon can then be embedded at once.
    if (!waitFor([&] { return viewableWindow(display.name(), QStringLiteral("panel"), [](QSize) { return true; }).has_value(); },
                 30000))
        QThread::msleep(1000); // trayer names its panel differently on some versions

    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!quorvel.start(program, {}, env)) {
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
    if (!btop.start(home.filePath(QStringLiteral("btop-config")))) {
        std::fprintf(stderr, "btop did not start\n");
        return 1;
    }
    QThread::msleep(static_cast<unsigned long>(settleSeconds) * 1000);

    const qint64 pid = quorvel.processId();
    const qint64 ticks0 = processorTicks(pid);
    const qint64 btopTicks0 = processorTicks(btop.processId());
    QElapsedTimer stretch;
    stretch.start();
    QThread::msleep(static_cast<unsigned long>(seconds) * 1000);
    const qint64 ticks = processorTicks(pid) - ticks0;
    const qint64 btopTicks = processorTicks(btop.processId()) - btopTicks0;
    const double elapsed = static_cast<double>(stretch.elapsed()) / 1000.0;
    if (ticks0 < 0 || btopTicks0 < 0 || !quorvel.isRunning()) {
        std::fprintf(stderr, "a measured process ended\n%s\n", qPrintable(quorvel.output()));
        return 1;
    }

    const auto memory = memoryRollup(pid);
    const auto btopMemory = memoryRollup(btop.processId());
    const auto kib = [](const std::map<QByteArray, qint64>& m, const char* key) {
        const auto it = m.find(key);
        return it == m.end() ? 0 : it->second;
    };
    const auto mib = [](qint64 k) { return static_cast<double>(k) / 1024.0; };
    const QStringList libraries = mappedLibraries(pid);
    const QStringList heavy = heavyLibraries(libraries);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);

    std::printf("program      %s\n", qPrintable(program));
    std::printf("stretch      %.1f s idle in the tray, %d s after the icon was embedded\n", elapsed, settleSeconds);
    std::printf("embedded     %lld ms from start to the tray icon being embedded\n", static_cast<long long>(embeddedMs));
    std::printf("processor    %lld ticks (%.2f %%)  btop %lld ticks (%.2f %%)  ratio %.2f\n",
                static_cast<long long>(ticks), 100.0 * static_cast<double>(ticks) / static_cast<double>(ticksPerSecond) / elapsed,
                static_cast<long long>(btopTicks),
                100.0 * static_cast<double>(btopTicks) / static_cast<double>(ticksPerSecond) / elapsed,
                btopTicks > 0 ? static_cast<double>(ticks) / static_cast<double>(btopTicks) : 0.0);
    std::printf("memory       rss %.1f MiB  private %.1f MiB (dirty %.1f MiB)  pss %.1f MiB  anonymous %.1f MiB  "
                "(btop rss %.1f MiB)\n",
                mib(kib(memory, "Rss")), mib(kib(memory, "Private_Clean") + kib(memory, "Private_Dirty")),
                mib(kib(memory, "Private_Dirty")), mib(kib(memory, "Pss")), mib(kib(memory, "Anonymous")),
                mib(kib(btopMemory, "Rss")));
    std::printf("libraries    %lld mapped, %lld of the media, recognition and image-codec families (%.1f MiB resident)%s\n",
                static_cast<long long>(libraries.size()), static_cast<long long>(heavy.size()),
                mib(residentOf(pid, heavy)), heavy.isEmpty() ? "" : ":");
    for (qsizetype i = 0; i < heavy.size(); i += 6)
        std::printf("             %s\n", qPrintable(heavy.mid(i, 6).join(QLatin1Char(' '))));
    // The goals of a light tray, each with whether this run met it.
    const double ratio = btopTicks > 0 ? static_cast<double>(ticks) / static_cast<double>(btopTicks) : 0.0;
    const double rss = mib(kib(memory, "Rss"));
    const double privateMemory = mib(kib(memory, "Private_Clean") + kib(memory, "Private_Dirty"));
    const auto verdict = [](bool met) { return met ? "met" : "NOT met"; };
    std::printf("goals        processor at most %.2fx btop's: %.2fx, %s\n", goalTicksRatio, ratio,
                verdict(btopTicks > 0 && ratio <= goalTicksRatio));
    std::printf("             rss at most %.0f MiB: %.1f MiB, %s\n", goalRssMiB, rss, verdict(rss <= goalRssMiB));
    std::printf("             private at most %.0f MiB: %.1f MiB, %s\n", goalPrivateMiB, privateMemory,
                verdict(privateMemory <= goalPrivateMiB));
    std::printf("             no media, recognition or image-codec library mapped: %lld, %s\n",
                static_cast<long long>(heavy.size()), verdict(heavy.isEmpty()));
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_LIST_LIBRARIES"))
        for (const QString& path : libraries)
            std::printf("             %s\n", qPrintable(path));
    return 0;
}

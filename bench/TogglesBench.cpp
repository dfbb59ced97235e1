// What opening the quick toggles costs, and what the Quick Mirror's preview
// costs per camera picture (a 1280 x 720 frame masked, mirrored, zoomed and
// turned into its 288 x 216 mask, under 3 ms): the keep-awake menu with 500
// installed applications (their desktop files read once, as the program's
// index does), filled as it opens together with its installed-applications
// submenu, and the whole panel made and shown over answering services.
// Budgets: the menu under 50 ms, the panel under 100 ms (an optimised build;
// sanitizer builds are several times slower and report without failing).
#include "bench/ProcessTicks.h"
#include "Quorvel/Mirror/CameraMirrorPreviewView.h"
#include "Quorvel/Toggles/KeepAwakeMenu.h"
#include "Quorvel/Toggles/MenuItems.h"
#include "Quorvel/Toggles/QuickTogglesTabView.h"

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "tests/Control/KeepAwakeFakes.h"
#include "tests/support/RecordingCaptureFlows.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

#include <ctime>

using namespace quorvel;

namespace {

// Files are numbered 0 to 499. The benchmark's name spells out 500, so a new count here needs a
// new name there.
constexpr int desktopFiles = 500;
// Each budget is held against the mean of a run's passes, not its slowest one. The error texts
// repeat these numbers as plain words, so change both together.
constexpr double menuBudgetMs = 50;
constexpr double panelBudgetMs = 100;
constexpr double mirrorFrameBudgetMs = 3;

// 500 desktop files below a data folder of their own, read as the index reads them.
QList<DesktopApplication> installedApplications(const QTemporaryDir& folder)
{
    // QFile::open makes the file but not a missing folder, so the folder has to exist before the
    // loop.
    QDir().mkpath(folder.filePath(QStringLiteral("applications")));
    for (int i = 0; i < desktopFiles; ++i) {
        QFile file(folder.filePath(QStringLiteral("applications/org.example.App%1.desktop").arg(i)));
        file.open(QIODevice::WriteOnly);
        // One arg() fills every %1, while %U stays because only digits mark a place: for 7 the
        // lines read Name=Application 7, Exec=/usr/bin/app7 %U and Icon=app7. The file is flushed
        // and closed as it leaves scope, before the index reads it.
        file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Application %1\nExec=/usr/bin/app%1 %U\n"
                                  "Icon=app%1\nCategories=Utility;\n")
                       .arg(i)
                       .toUtf8());
    }
    return DesktopApplicationIndex::load({folder.path()}, {}, QLocale::c()).applications();
}

// Answered at compile time: GCC defines the macro, Clang answers through __has_feature. That test
// sits in a nested #if because a preprocessor without __has_feature could not parse it in the same
// condition.
bool slowBuild()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

} // namespace

static void BM_KeepAwakeMenuWith500Applications(benchmark::State& state)
{
    QTemporaryDir folder;
    test::KeepAwakeRig rig;
    // Writing and reading the desktop files happens here, outside the timed loop, so the figure
    // holds none of that work.
    rig.installed = installedApplications(folder);
    KeepAwakeController& keepAwake = rig.make();
    QMenu menu;
    const KeepAwakeMenu::Dependencies deps{[] { return std::optional<QString>(QStringLiteral("Office")); }, {}, nullptr};
    double total = 0;
    for (auto _ : state) {
        const double start = threadCpuMs();
        // The same menu is filled on every pass, so from the second pass on fill() is handed the
        // menu as the last pass left it.
        KeepAwakeMenu::fill(menu, keepAwake, deps);
        // The submenu with every installed application, as the user opens it.
        benchmark::DoNotOptimize(toggles::describeMenu(menu).size());
        total += threadCpuMs() - start;
    }
    // With 20 passes, a total of 600 ms gives 30 ms an opening, within the budget of 50.
    const double perOpenMs = total / double(state.iterations());
    state.counters["open_ms"] = perOpenMs;
    if (perOpenMs > menuBudgetMs && !slowBuild())
        state.SkipWithError("the keep-awake menu took longer than 50 ms to open");
}
BENCHMARK(BM_KeepAwakeMenuWith500Applications)->Iterations(20)->Unit(benchmark::kMillisecond);

static void BM_QuickTogglesPanelShown(benchmark::State& state)
{
    // The settings file lives in a folder of its own that goes with this function, so the run
    // leaves the user's settings alone.
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("quorvel.conf")));
    FeatureVisibilityStore visibility(settings);
    NotificationCenter center;
    test::KeepAwakeRig rig;
    // Has to run before rig.controller is read for the services below.
    rig.make();
    QuickTogglesServices services;
    services.settings = &settings;
    services.visibility = &visibility;
    services.notifications = &center;
    services.keepAwake = rig.controller.get();
    // Builds a switch whose futures are already finished, so no pass waits for a desktop to
    // answer. A write reports success but leaves the value read unchanged, which keeps every pass
    // alike.
    const auto answered = [](std::optional<bool> value) {
        QuickToggleSwitch s;
        s.read = [value] { return QtFuture::makeReadyFuture(value); };
        s.write = [](bool) { return QtFuture::makeReadyFuture(DesktopActionOutcome::done()); };
        return s;
    };
    services.darkMode = answered(true);
    services.hiddenFiles = answered(false);
    // The third case beside on and off: a read that finishes without a value.
    services.desktopIcons = answered(std::nullopt);
    JunkCategory trash;
    trash.itemCount = 3;
    services.measureTrash = [trash] { return QtFuture::makeReadyFuture(trash); };
    services.emptyTrash = [] { return QtFuture::makeReadyFuture(quint64(0)); };
    services.lockScreen = [] { return QtFuture::makeReadyFuture(DesktopActionOutcome::done()); };
    services.freeMemory = [] { return QtFuture::makeReadyFuture(RAMPurgeController::Result::succeeded); };
    services.availableMemoryNow = [] { return QtFuture::makeReadyFuture(std::optional<quint64>()); };
    static test::RecordingCaptureFlows capture;
    services.capture = &capture;
    services.pinFromClipboard = [] { return false; };
    services.toggleCameraMirror = [] {};
    services.toggleClipboardVault = [] {};
    services.activateKeyboardLock = [] { return std::optional<QString>(); };
    double total = 0;
    for (auto _ : state) {
        const double start = threadCpuMs();
        // A new view each pass, so construction is counted. It is destroyed at the closing brace,
        // after the total was taken, so tearing it down is not. The services' raw pointers refer
        // to objects declared outside the loop, which outlive it.
        QuickTogglesTabView view(services);
        view.resize(500, 900);
        view.show();
        QCoreApplication::processEvents();
        // grab() renders the whole widget into a pixmap, so a full paint is counted even if the
        // window system has not asked for one.
        benchmark::DoNotOptimize(view.grab().size());
        total += threadCpuMs() - start;
    }
    const double perPanelMs = total / double(state.iterations());
    state.counters["panel_ms"] = perPanelMs;
    if (perPanelMs > panelBudgetMs && !slowBuild())
        state.SkipWithError("the panel took longer than 100 ms to show");
}
BENCHMARK(BM_QuickTogglesPanelShown)->Iterations(20)->Unit(benchmark::kMillisecond);

static void BM_MirrorPreviewPaints720pFrame(benchmark::State& state)
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(120, 160, 200));
    // The temporary painter ends with this statement, so the frame is no longer being painted on
    // when the loop reads it.
    QPainter(&frame).fillRect(0, 0, 200, 200, Qt::red);
    QImage target(320, 220, QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (auto _ : state) {
        const double start = threadCpuMs();
        QPainter p(&target);
        CameraMirrorPreviewView::paintFrame(p, QRectF(0, 0, 320, 220), frame, CameraMaskShape::rectangle, 1.5, 90, true,
                                            QColor(128, 128, 128, 64));
        // Ends the painting before the pixels are looked at and the clock is read, so the
        // painter's whole life falls within the measured time.
        p.end();
        benchmark::DoNotOptimize(target.constBits());
        total += threadCpuMs() - start;
    }
    const double perFrameMs = total / double(state.iterations());
    state.counters["frame_ms"] = perFrameMs;
    if (perFrameMs > mirrorFrameBudgetMs && !slowBuild())
        state.SkipWithError("a mirror frame took longer than 3 ms to paint");
}
// The pass count is fixed rather than chosen by the library. The unit applies to the library's own
// time columns; frame_ms is in milliseconds by its own sum.
BENCHMARK(BM_MirrorPreviewPaints720pFrame)->Iterations(60)->Unit(benchmark::kMillisecond);

// What binding the nineteen shortcut actions costs on an X server: all their
// grabs (four lock variants each) sent in one batch and answered in one round
// trip, as the program does at launch and after a reset. Budget: under 20 ms
// at the median, against a private Xvfb.
#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"
#include "Quorvel/Shortcuts/HotKeyAction.h"

#include "QuorvelKit/Platform/Linux/X11/XcbHotKeyBackend.h"

#include "tests/support/XvfbServer.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <string>

using namespace quorvel;

namespace {

constexpr double batchBudgetMs = 20.0;

void BM_ShortcutsGrabNineteenInOneBatch(benchmark::State& state)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.app.hotkeys.debug=false"));
    test::XvfbServer server;
    if (!server.start()) {
        state.SkipWithError("Xvfb is not available");
        return;
    }
    const QByteArray previous = qgetenv("DISPLAY");
    qputenv("DISPLAY", server.display());
    {
        XcbHotKeyBackend backend(false);
        GlobalHotKeyManager manager(backend);
        backend.unavailableReason(); // connects and reads the keyboard once, as the program does before binding
        QList<GlobalHotKeyManager::Request> requests;
        for (HotKeyAction action : hotkey_actions::all())
            requests.append({hotkey_actions::hotKeyID(action), hotkey_actions::defaultCombo(action), [] {}});
        QList<double> times;
        for (auto _ : state) {
            QElapsedTimer timer;
            timer.start();
            const auto answers = manager.registerHotKeys(requests);
            times.append(timer.nsecsElapsed() / 1e6);
            state.PauseTiming();
            if (std::any_of(answers.cbegin(), answers.cend(), [](const auto& a) { return !a.isBound(); }))
                state.SkipWithError("a default combination was not bound");
            manager.unregisterAll();
            state.ResumeTiming();
        }
        std::sort(times.begin(), times.end());
        const double typical = times.isEmpty() ? 0 : times[times.size() / 2];
        state.counters["batch_median_ms"] = typical;
        if (typical > batchBudgetMs)
            state.SkipWithError(("binding the nineteen took longer than 20 ms: " + std::to_string(typical) + " ms").c_str());
    }
    qputenv("DISPLAY", previous);
}
BENCHMARK(BM_ShortcutsGrabNineteenInOneBatch)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

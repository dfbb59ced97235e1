// What the settings window costs: one keystroke in its search field (the
// catalogue searched and the hits listed again) and its first opening (the
// window made, its first tab built over the engines the program gives it and
// shown). Budgets: a keystroke under 1 ms and a first opening under 200 ms at
// the median (an optimised build; sanitizer builds are several times slower).
#include "Quorvel/Shell/AppLanguageStore.h"
#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Settings/PreferencesSearch.h"
#include "Quorvel/Settings/PreferencesWindow.h"
#include "Quorvel/Shell/MenuBarOverflowController.h"
#include "Quorvel/Shell/MenuBarPreferences.h"
#include "Quorvel/Shell/StatusItem.h"
#include "bench/SignedOutCloud.h"

#include "QuorvelWidgets/Views/ColorSchemeSource.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Linux/Desktop/XdgAutostartLoginItem.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelKit/Stores/LaunchAtLoginPreference.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

using namespace quorvel;

namespace {

constexpr double keystrokeBudgetMs = 1.0;
constexpr double firstOpenBudgetMs = 200.0;

// What a user types, one keystroke at a time, and then takes back.
QStringList keystrokes()
{
    QStringList typed;
    for (const QString& word : {QStringLiteral("güncelleme"), QStringLiteral("battery low"), QStringLiteral("icloud")}) {
        for (qsizetype n = 1; n <= word.size(); ++n)
            typed.append(word.left(n));
        for (qsizetype n = word.size() - 1; n >= 0; --n)
            typed.append(word.left(n));
    }
    return typed;
}

// The window's debug lines (one per keystroke) are not what is measured.
void quietWindow()
{
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.app.settings.debug=false"));
}

// The engines of the General tab, the tab a first opening shows, over a
// temporary settings file and autostart folder.
struct GeneralEngines {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    XdgAutostartLoginItem loginItem{dir.filePath(QStringLiteral("autostart")), QStringLiteral("/usr/bin/quorvel")};
    LaunchAtLoginPreference launch{loginItem, settings};
    AppLanguageStore language{settings, AppLanguageStore::Options{}};
    NotificationCenter notifications;
    MenuBarPreferences menuBar{settings, notifications};
    MenuBarOverflowController overflow{settings, nullptr};
    FeatureVisibilityStore visibility{settings};
    bench::SignedOutCloud cloud;
    CardPreferencesStore cards{settings, cloud};
    ColorSchemeSource scheme;

    PreferencesServices services()
    {
        PreferencesServices s;
        s.settings = &settings;
        s.colorScheme = &scheme;
        s.launchAtLogin = &launch;
        s.language = &language;
        s.menuBar = &menuBar;
        s.overflow = &overflow;
        s.visibility = &visibility;
        s.cards = &cards;
        return s;
    }
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

void BM_SettingsSearchKeystroke(benchmark::State& state)
{
    quietWindow();
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("quorvel.conf")));
    ColorSchemeSource scheme;
    PreferencesServices services;
    services.settings = &settings;
    services.colorScheme = &scheme;
    PreferencesWindow window(services);
    window.show();
    QCoreApplication::processEvents();
    const QStringList typed = keystrokes();
    QList<double> times;
    for (auto _ : state) {
        for (const QString& text : typed) {
            QElapsedTimer timer;
            timer.start();
            window.setSearchText(text);
            times.append(timer.nsecsElapsed() / 1e6);
        }
    }
    const double typical = median(times);
    state.counters["keystroke_median_ms"] = typical;
    if (typical > keystrokeBudgetMs)
        state.SkipWithError(("a keystroke took longer than 1 ms: " + std::to_string(typical) + " ms").c_str());
}
BENCHMARK(BM_SettingsSearchKeystroke)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_SettingsSearchIndexOnly(benchmark::State& state)
{
    const PreferencesSearchIndex index;
    const QStringList typed = keystrokes();
    for (auto _ : state)
        for (const QString& text : typed)
            benchmark::DoNotOptimize(index.results(text));
    state.counters["per_query_us"] =
        benchmark::Counter(double(typed.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SettingsSearchIndexOnly)->Unit(benchmark::kMicrosecond);

void BM_SettingsFirstOpen(benchmark::State& state)
{
    quietWindow();
    GeneralEngines engines;
    const PreferencesServices services = engines.services();
    QList<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        {
            PreferencesWindow window(services);
            window.show();
            QCoreApplication::processEvents();
            times.append(timer.nsecsElapsed() / 1e6);
            state.PauseTiming();
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const double typical = median(times);
    state.counters["first_open_median_ms"] = typical;
    if (typical > firstOpenBudgetMs)
        state.SkipWithError(("the first opening took longer than 200 ms: " + std::to_string(typical) + " ms").c_str());
}
BENCHMARK(BM_SettingsFirstOpen)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Turns the facts of the main screen into a display record. One process-wide source, guarded by a
 * mutex, is installed and handed out as a shared pointer. mainDisplay asks it for the screen and
 * passes the answer on to describe, which uses no shared state.
 */
#include "QuorvelKit/Telemetry/DisplayInfoProvider.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Telemetry/DeviceModelLookup.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace quorvel {

namespace {

QMutex sourceLock;
std::shared_ptr<MainDisplaySource>& installedSource()
{
    // Allocated once and never deleted, so the source is not destroyed with the statics at exit.
    // Callers must hold sourceLock.
    static auto* source = new std::shared_ptr<MainDisplaySource>;
    return *source;
}

} // namespace

void DisplayInfoProvider::setMainDisplaySource(std::shared_ptr<MainDisplaySource> source)
{
    QMutexLocker lock(&sourceLock);
    installedSource() = std::move(source);
}

std::shared_ptr<MainDisplaySource> DisplayInfoProvider::mainDisplaySource()
{
    QMutexLocker lock(&sourceLock);
    return installedSource();
}

DisplayInfo DisplayInfoProvider::mainDisplay(const std::optional<QString>& rawModel)
{
    // A local copy, so the lock is free again before mainScreen() runs and a source replaced
    // meanwhile lives until this call ends.
    const auto source = mainDisplaySource();
    return describe(source ? source->mainScreen() : std::nullopt, rawModel, isMainThread());
}

DisplayInfo DisplayInfoProvider::describe(const std::optional<ScreenFacts>& screen,
                                          const std::optional<QString>& rawModel, bool onMainThread)
{
    DisplayInfo info;
    const ScreenFacts facts = screen.value_or(ScreenFacts{});
    info.isBuiltIn = facts.isBuiltIn;
    if (facts.widthMillimetres > 0 && facts.heightMillimetres > 0) {
        const double inches = std::hypot(facts.widthMillimetres, facts.heightMillimetres) / 25.4;
        // Rounded to tenths: 300 mm by 400 mm is 500 mm, or 19.685 inches, which gives 19.7.
        info.diagonalInches = double(saturatingRound<qint64>(inches * 10.0)) / 10.0;
    }
    if (rawModel)
        if (const auto known = DeviceModelLookup::knownScreenSizeInches(*rawModel))
            info.diagonalInches = known;
    info.resolution = QString::number(facts.pixelWidth) + QStringLiteral(" × ") + QString::number(facts.pixelHeight);
    info.name = kit::tr(facts.isBuiltIn ? QT_TRANSLATE_NOOP("Quorvel", "Built-in Display") : QT_TRANSLATE_NOOP("Quorvel", "Display"));
    if (onMainThread && screen && !facts.name.isEmpty())
        info.name = facts.name;
    return info;
}

} // namespace quorvel

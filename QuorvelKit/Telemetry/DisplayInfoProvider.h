#pragma once

#include "QuorvelKit/Platform/MainDisplaySource.h"
#include "QuorvelKit/Telemetry/DisplayInfo.h"

#include <memory>
#include <optional>

namespace quorvel {

// Describes the main display for the system facts.
class DisplayInfoProvider {
public:
    DisplayInfoProvider() = delete;

    // Installed once by each program's main, before anything reads the system facts.
    static void setMainDisplaySource(std::shared_ptr<MainDisplaySource> source);
    static std::shared_ptr<MainDisplaySource> mainDisplaySource();

    // The installed source's main screen; may be called from any thread.
    static DisplayInfo mainDisplay(const std::optional<QString>& rawModel);

    // The display record from a screen's facts: the diagonal from the physical
    // size (or the model table's size for a known model), the pixel size, and
    // the screen's own name only when asked on the main thread (elsewhere the
    // plain "Built-in Display" or "Display").
    static DisplayInfo describe(const std::optional<ScreenFacts>& screen, const std::optional<QString>& rawModel,
                                bool onMainThread);
};

} // namespace quorvel

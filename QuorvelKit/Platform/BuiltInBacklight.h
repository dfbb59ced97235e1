#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// The brightness of the built-in panel. Writes block for at most a short
// deadline: never call from the main thread.
class BuiltInBacklight {
public:
    virtual ~BuiltInBacklight() = default;
    // The backlight of the built-in panel; absent when there is none.
    virtual std::optional<QString> device() = 0;
    // 0...1; absent without a panel or when it cannot be read.
    virtual std::optional<double> brightness() = 0;
    // True when the system took the level (0...1).
    virtual bool setBrightness(double level) = 0;
};

} // namespace quorvel

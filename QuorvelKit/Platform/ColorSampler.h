#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// How one colour pick ended: the colour under the pointer (sRGB, as the
// screen shows it), nothing when the user gave up (Esc, a right click), or a
// reason a user can read when the pick could not start at all.
struct ColorPick {
    std::optional<QColor> color;
    std::optional<QString> failure;

    bool operator==(const ColorPick&) const = default;
};

// Lets the user pick a colour anywhere on the screen. pick() returns at once;
// `done` runs once, later, on the main thread. One pick at a time: a second
// one asked for while the first runs fails at once. Main thread only.
class ColorSampler {
public:
    virtual ~ColorSampler() = default;
    virtual void pick(std::function<void(ColorPick)> done) = 0;
};

} // namespace quorvel

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace quorvel {

// Where the heads-up card goes: centred near the bottom of the screen under
// the pointer, its lower edge `bottomMargin` above the bottom of that screen's
// usable area (without panels and docks).
struct ScreenshotHUDPlacement {
    struct Screen {
        QRect frame;
        QRect visibleFrame;
    };
    static constexpr int bottomMargin = 48;

    // The card's top-left corner: on the first screen whose frame holds the
    // pointer, else on `primary` (an index into `screens`); none without screens.
    static std::optional<QPoint> origin(const QList<Screen>& screens, int primary, QPoint pointer, QSize card);
};

} // namespace quorvel

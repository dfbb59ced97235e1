/*
 * Works out the card's position from plain rectangles, without touching a window or a real screen.
 */
#include "QuorvelWidgets/Views/ScreenshotHUDPlacement.h"

namespace quorvel {

std::optional<QPoint> ScreenshotHUDPlacement::origin(const QList<Screen>& screens, int primary, QPoint pointer, QSize card)
{
    if (screens.isEmpty())
        return std::nullopt;
    const Screen* chosen = nullptr;
    for (const Screen& screen : screens) {
        if (screen.frame.contains(pointer)) {
            chosen = &screen;
            break;
        }
    }
    // A pointer between screens lands here; a bad index, such as -1, means the first screen.
    if (!chosen)
        chosen = &screens.at(primary >= 0 && primary < screens.size() ? primary : 0);
    const QRect area = chosen->visibleFrame;
    // Halves round toward the left, like the frame's own centre.
    const int x = area.x() + (area.width() - card.width()) / 2;
    // A 1040-high area at y 0 and a card 56 high give 1040 - 48 - 56 = 936.
    const int y = area.y() + area.height() - bottomMargin - card.height();
    return QPoint(x, y);
}

} // namespace quorvel

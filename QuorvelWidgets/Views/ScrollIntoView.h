#pragma once

class QWidget;

namespace quorvel {

// Scrolls the nearest scroll area around `widget` so that all of it is in
// view, after laying out what changed just now (a note that was hidden until
// this moment has no place yet). Nothing happens outside a scroll area.
void scrollIntoView(QWidget* widget);

} // namespace quorvel

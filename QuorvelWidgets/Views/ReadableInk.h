#pragma once

#include <QColor>
#include <QList>

namespace quorvel {

// `color` with its alpha laid over the opaque `background`.
QColor laidOver(const QColor& color, const QColor& background);

// `preferred` when it reads (4.5:1, with a margin) on each of `plates`, the opaque colours
// lying under one text (a gauge's fill and its stops, the track beside it),
// else whichever of white and black reads best on all of them.
QColor inkOverPlates(const QColor& preferred, const QList<QColor>& plates);
// Whether `ink` reads (4.5:1, with a margin) on each of `plates`.
bool readsOnPlates(const QColor& ink, const QList<QColor>& plates);

} // namespace quorvel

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
// The colour of the soft halo (a blurred copy of a text) that sets `ink` off
// from its plate: black behind a light ink, white behind a dark one. A dark
// shadow behind a dark ink would darken the plate next to its glyphs and take
// from the contrast the ink was chosen for.
QColor haloBehind(const QColor& ink);

} // namespace quorvel

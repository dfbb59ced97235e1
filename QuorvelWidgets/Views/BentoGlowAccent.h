#pragma once

#include <QColor>

namespace quorvel {

// The accent a bento card glows in: its icon, the last stop of its border, the
// corner glow and the hover shadow.
enum class BentoGlowAccent : quint8 { none, emerald, cyan, amber, crimson, violet, blue };

// The accent's colour: fully transparent for `none`, otherwise opaque sRGB.
QColor color(BentoGlowAccent accent);

} // namespace quorvel

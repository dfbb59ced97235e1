#pragma once

namespace quorvel {

// The tools of the screenshot editor, in the order of its palette.
enum class AnnotationTool {
    select,
    rectangle,
    roundedRectangle,
    ellipse,
    arrow,
    line,
    pen,
    highlighter,
    stepBadge,
    text,
    blur,
    pixelate,
    magnifier,
    ruler,
};

} // namespace quorvel

#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace quorvel {

// The tools of the screenshot editor, in the order of its palette. The stored
// value is the tool's English title ("Rounded Rect"), which is also its JSON form.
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

template <>
struct EnumTraits<AnnotationTool> {
    static constexpr bool localizedTitles = false;
    static constexpr std::array<EnumCase<AnnotationTool>, 14> cases{{
        {AnnotationTool::select, "Select"},
        {AnnotationTool::rectangle, "Rectangle"},
        {AnnotationTool::roundedRectangle, "Rounded Rect"},
        {AnnotationTool::ellipse, "Ellipse"},
        {AnnotationTool::arrow, "Arrow"},
        {AnnotationTool::line, "Line"},
        {AnnotationTool::pen, "Pen"},
        {AnnotationTool::highlighter, "Highlighter"},
        {AnnotationTool::stepBadge, "Step Badge"},
        {AnnotationTool::text, "Text"},
        {AnnotationTool::blur, "Blur"},
        {AnnotationTool::pixelate, "Pixelate"},
        {AnnotationTool::magnifier, "Magnifier"},
        {AnnotationTool::ruler, "Ruler"},
    }};
};

// The symbol name that shows the tool ("square", "pencil.tip", ...).
QString iconName(AnnotationTool tool);

// The four line widths the editor offers. An item stores the bare number.
enum class AnnotationStrokeWidth { thin, medium, thick, heavy };

QList<AnnotationStrokeWidth> allAnnotationStrokeWidths();
// The width in pixels: 2, 4, 8 or 14.
double rawValue(AnnotationStrokeWidth width);
// The width of exactly that many pixels, else absent (3 names none).
std::optional<AnnotationStrokeWidth> annotationStrokeWidthFromRaw(double pixels);
// "Thin (2px)", looked up in the kit catalogue on each call.
QString label(AnnotationStrokeWidth width);

} // namespace quorvel

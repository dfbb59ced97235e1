/*
 * Maps tools to symbol names and stroke widths to pixel counts and translated labels through plain
 * switches, while the way back from pixels to a width searches the list of widths, so the list,
 * the pixel counts and the labels must stay in step.
 */
#include "QuorvelKit/Capture/AnnotationTool.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

QString iconName(AnnotationTool tool)
{
    switch (tool) {
    case AnnotationTool::select: return QStringLiteral("arrow.up.left.and.arrow.down.right");
    case AnnotationTool::rectangle: return QStringLiteral("square");
    case AnnotationTool::roundedRectangle: return QStringLiteral("app");
    case AnnotationTool::ellipse: return QStringLiteral("circle");
    case AnnotationTool::arrow: return QStringLiteral("arrow.up.right");
    case AnnotationTool::line: return QStringLiteral("line.diagonal");
    case AnnotationTool::pen: return QStringLiteral("pencil.tip");
    case AnnotationTool::highlighter: return QStringLiteral("highlighter");
    case AnnotationTool::stepBadge: return QStringLiteral("1.circle.fill");
    case AnnotationTool::text: return QStringLiteral("textformat");
    case AnnotationTool::blur: return QStringLiteral("drop.fill");
    case AnnotationTool::pixelate: return QStringLiteral("checkerboard.rectangle");
    case AnnotationTool::magnifier: return QStringLiteral("plus.magnifyingglass");
    case AnnotationTool::ruler: return QStringLiteral("ruler");
    }
    // Reached only by a value outside the enum, which yields a null string. Leaving out a default
    // lets compilers that check enum switches point at a tool added without a symbol.
    return {};
}

QList<AnnotationStrokeWidth> allAnnotationStrokeWidths()
{
    using W = AnnotationStrokeWidth;
    // annotationStrokeWidthFromRaw() searches this list, so a width left out here could not be
    // found from its pixels.
    return {W::thin, W::medium, W::thick, W::heavy};
}

double rawValue(AnnotationStrokeWidth width)
{
    switch (width) {
    case AnnotationStrokeWidth::thin: return 2;
    case AnnotationStrokeWidth::medium: return 4;
    case AnnotationStrokeWidth::thick: return 8;
    case AnnotationStrokeWidth::heavy: return 14;
    }
    return 0;
}

std::optional<AnnotationStrokeWidth> annotationStrokeWidthFromRaw(double pixels)
{
    // Compares without rounding: 8.0 gives thick, while 8.5 matches none of the list and falls
    // through to absent.
    for (const AnnotationStrokeWidth width : allAnnotationStrokeWidths())
        if (rawValue(width) == pixels)
            return width;
    return std::nullopt;
}

// The pixel figure is part of the text, so a change in rawValue() needs the same change here and
// in the translations.
QString label(AnnotationStrokeWidth width)
{
    switch (width) {
    case AnnotationStrokeWidth::thin: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Thin (2px)"));
    case AnnotationStrokeWidth::medium: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Medium (4px)"));
    case AnnotationStrokeWidth::thick: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Thick (8px)"));
    case AnnotationStrokeWidth::heavy: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Heavy (14px)"));
    }
    return {};
}

} // namespace quorvel

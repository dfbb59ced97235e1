/*
 * Turns a drag into an annotation and draws its live preview, with one subclass per kind of tool.
 * CanvasTool::of hands out shared const instances that hold nothing but their tool, so whatever a
 * drag needs arrives in ToolDrag or ToolPreview. While the drag lasts paintPreview works in view
 * space; when it ends finish works in image space, so the size limits in finish count picture
 * pixels. The flags recordsPoints, opensTextEntry and usesStepNumber tell the caller how to treat
 * a tool beyond these two calls.
 */
#include "Quorvel/Capture/CanvasTool.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <array>
#include <cmath>
#include <memory>

namespace quorvel {
namespace {

constexpr double previewCornerRadius = 8;
constexpr double badgeDiameter = 28;
constexpr double loupePreviewDiameter = 70;
constexpr double highlighterPreviewOpacity = 0.35;
// These three limits have to be exceeded, not just reached: a 4 × 50 region is dropped, a 4.1 × 50
// one is kept.
constexpr double regionMinimumSide = 4;
constexpr double shapeMinimumSide = 3;
constexpr double segmentMinimumLength = 4;
constexpr double stampStrokeWidth = 4;
constexpr double loupeMagnification = 2.5;

QPen previewPen(const QColor& color, double width)
{
    // Flat caps end a line exactly at its point, where QPen's default square caps would run half a
    // width past it; mitred joins keep a box's corners sharp.
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Counted in pen widths. Qt's default of 2 would cut off sharper corners sooner.
    pen.setMiterLimit(10);
    return pen;
}

QRectF spanned(QPointF a, QPointF b)
{
    // The direction of the drag drops out: (10, 30) to (4, 20) gives the corner (4, 20) and the
    // size 6 × 10.
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QSizeF(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
}

// Rectangle, rounded rectangle, ellipse: drawn in the active style, filled on request.
class ShapeTool final : public CanvasTool {
public:
    explicit ShapeTool(AnnotationTool tool) : CanvasTool(tool) {}

    std::optional<AnnotationItem> finish(const ToolDrag& drag) const override
    {
        const QRectF rect = spanned(drag.start, drag.end);
        // Both sides have to pass, so a 200 × 3 box makes nothing. The negated form also turns
        // away a side that is not a number.
        if (!(rect.width() > shapeMinimumSide && rect.height() > shapeMinimumSide))
            return std::nullopt;
        AnnotationItem item = blankItem(tool());
        item.rect = rect;
        item.isFilled = drag.filled;
        item.color = drag.color;
        item.strokeWidth = drag.strokeWidth;
        return item;
    }

    void paintPreview(QPainter& painter, const ToolPreview& preview) const override
    {
        QPainterPath path;
        const QRectF r = preview.rect();
        if (tool() == AnnotationTool::ellipse)
            path.addEllipse(r);
        else if (tool() == AnnotationTool::roundedRectangle)
            path.addRoundedRect(r, previewCornerRadius, previewCornerRadius);
        else
            path.addRect(r);
        // Only the outline is stroked, even for a shape that will be filled, since ToolPreview
        // carries no fill flag.
        painter.strokePath(path, previewPen(preview.color, preview.strokeWidth));
    }
};

// Blur and pixellation boxes: regions of the picture, outlined with a dashed frame while drawn.
class RegionTool final : public CanvasTool {
public:
    explicit RegionTool(AnnotationTool tool) : CanvasTool(tool) {}

    std::optional<AnnotationItem> finish(const ToolDrag& drag) const override
    {
        const QRectF rect = spanned(drag.start, drag.end);
        if (!(rect.width() > regionMinimumSide && rect.height() > regionMinimumSide))
            return std::nullopt;
        AnnotationItem item = blankItem(tool());
        item.rect = rect;
        // The drag's colour and width are not used here: every region carries this fixed pair.
        item.color = AnnotationColor::Named::red;
        item.strokeWidth = stampStrokeWidth;
        return item;
    }

    void paintPreview(QPainter& painter, const ToolPreview& preview) const override
    {
        const QRectF r = preview.rect();
        // Dash lengths are counted in line widths: both lines dash 4 points on, 4 off.
        QPen white = previewPen(Qt::white, 2);
        white.setDashPattern({2, 2});
        QPen black = previewPen(Qt::black, 1);
        black.setDashPattern({4, 4});
        // Skips one whole dash, so black begins with a gap where white begins with a dash. The two
        // alternate along the frame, which keeps it visible on light and dark pictures.
        black.setDashOffset(4);
        QPainterPath path;
        path.addRect(r);
        painter.strokePath(path, white);
        painter.strokePath(path, black);
    }
};

// Arrow and straight line: from the press to the release.
class SegmentTool final : public CanvasTool {
public:
    explicit SegmentTool(AnnotationTool tool) : CanvasTool(tool) {}

    std::optional<AnnotationItem> finish(const ToolDrag& drag) const override
    {
        // Tests the length and not the two sides, so a perfectly level or upright line still
        // passes.
        if (!(QLineF(drag.start, drag.end).length() > segmentMinimumLength))
            return std::nullopt;
        AnnotationItem item = blankItem(tool());
        item.startPoint = drag.start;
        item.endPoint = drag.end;
        item.color = drag.color;
        item.strokeWidth = drag.strokeWidth;
        return item;
    }

    void paintPreview(QPainter& painter, const ToolPreview& preview) const override
    {
        QPainterPath path(preview.start);
        path.lineTo(preview.current);
        if (tool() == AnnotationTool::arrow) {
            // The head joins the shaft's path as a subpath of its own and is stroked, not filled.
            // For a segment too short for a head, the shaft is drawn alone.
            if (const auto head = previewArrowHead(preview.start, preview.current, preview.strokeWidth)) {
                path.moveTo(head->at(0));
                path.lineTo(head->at(1));
                path.lineTo(head->at(2));
                path.closeSubpath();
            }
        }
        painter.strokePath(path, previewPen(preview.color, preview.strokeWidth));
    }
};

// Pen and highlighter: every point of the drag, in order.
class StrokeTool final : public CanvasTool {
public:
    explicit StrokeTool(AnnotationTool tool) : CanvasTool(tool) {}

    // finish and paintPreview read only the recorded points, never the drag's start and end, so
    // the list has to be filled while the drag lasts.
    bool recordsPoints() const override { return true; }

    std::optional<AnnotationItem> finish(const ToolDrag& drag) const override
    {
        if (drag.points.size() < 2)
            return std::nullopt;
        AnnotationItem item = blankItem(tool());
        item.points = drag.points;
        item.color = drag.color;
        item.strokeWidth = drag.strokeWidth;
        return item;
    }

    void paintPreview(QPainter& painter, const ToolPreview& preview) const override
    {
        // Also protects first() below, which must not be called on an empty list.
        if (preview.points.size() < 2)
            return;
        QPainterPath path(preview.points.first());
        for (qsizetype i = 1; i < preview.points.size(); ++i)
            path.lineTo(preview.points.at(i));
        QColor color = preview.color;
        double width = preview.strokeWidth;
        if (tool() == AnnotationTool::highlighter) {
            // Scales the colour's own alpha instead of replacing it: a half-opaque colour is
            // previewed at 0.5 × 0.35 = 0.175.
            color.setAlphaF(float(color.alphaF() * highlighterPreviewOpacity));
            width = highlighterPreviewWidth(preview.strokeWidth);
        }
        // The whole stroke is one path, so its translucent colour is laid down once and does not
        // darken where the line crosses itself, as separate segments would.
        painter.strokePath(path, previewPen(color, width));
    }
};

// Step badge and loupe: placed where the drag ends, whatever its length.
class StampTool final : public CanvasTool {
public:
    explicit StampTool(AnnotationTool tool) : CanvasTool(tool) {}

    // Both stamps share this class, so the answer depends on the instance: a loupe leaves the step
    // count alone.
    bool usesStepNumber() const override { return tool() == AnnotationTool::stepBadge; }

    std::optional<AnnotationItem> finish(const ToolDrag& drag) const override
    {
        AnnotationItem item = blankItem(tool());
        // The position is the only geometry a stamp has; endPoint and rect stay at blankItem's
        // zeros.
        item.startPoint = drag.end;
        item.strokeWidth = stampStrokeWidth;
        if (tool() == AnnotationTool::stepBadge) {
            item.color = drag.color;
            item.stepNumber = drag.stepNumber;
        } else {
            item.color = AnnotationColor::Named::red;
            // Overrides blankItem's 2, which a badge keeps.
            item.magnification = loupeMagnification;
        }
        return item;
    }

    // The pen, brush and font set here are not put back; the canvas's paintEvent saves and
    // restores the painter around the call.
    void paintPreview(QPainter& painter, const ToolPreview& preview) const override
    {
        if (tool() == AnnotationTool::stepBadge) {
            const QRectF disc(preview.current - QPointF(badgeDiameter / 2, badgeDiameter / 2),
                              QSizeF(badgeDiameter, badgeDiameter));
            painter.setPen(Qt::NoPen);
            painter.setBrush(preview.color);
            painter.drawEllipse(disc);
            painter.setPen(Qt::white);
            painter.setFont(QuorvelFont::system(14, QFont::Bold));
            painter.drawText(disc, Qt::AlignCenter, QString::number(preview.stepNumber));
            return;
        }
        const QRectF disc(preview.current - QPointF(loupePreviewDiameter / 2, loupePreviewDiameter / 2),
                          QSizeF(loupePreviewDiameter, loupePreviewDiameter));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 51));
        painter.drawEllipse(disc);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawEllipse(disc);
    }
};

// The text tool: a release opens the note's entry card at that place.
class TextTool final : public CanvasTool {
public:
    explicit TextTool(AnnotationTool tool) : CanvasTool(tool) {}

    bool opensTextEntry() const override { return true; }
    // Empty here does not mean that the drag was too small: opensTextEntry is what sends the
    // caller on to the text entry.
    std::optional<AnnotationItem> finish(const ToolDrag&) const override { return std::nullopt; }
    void paintPreview(QPainter&, const ToolPreview&) const override {}
};

// Select and ruler: a drag on empty space adds nothing and shows no preview.
class PassiveTool final : public CanvasTool {
public:
    explicit PassiveTool(AnnotationTool tool) : CanvasTool(tool) {}

    std::optional<AnnotationItem> finish(const ToolDrag&) const override { return std::nullopt; }
    void paintPreview(QPainter&, const ToolPreview&) const override {}
};

// Picks the class for a tool. The switch has no default, so a compiler that checks enum switches
// can point out a tool without a case; at run time such a tool becomes a PassiveTool and draws
// nothing.
std::unique_ptr<CanvasTool> make(AnnotationTool tool)
{
    switch (tool) {
    case AnnotationTool::rectangle:
    case AnnotationTool::roundedRectangle:
    case AnnotationTool::ellipse:
        return std::make_unique<ShapeTool>(tool);
    case AnnotationTool::blur:
    case AnnotationTool::pixelate:
        return std::make_unique<RegionTool>(tool);
    case AnnotationTool::arrow:
    case AnnotationTool::line:
        return std::make_unique<SegmentTool>(tool);
    case AnnotationTool::pen:
    case AnnotationTool::highlighter:
        return std::make_unique<StrokeTool>(tool);
    case AnnotationTool::stepBadge:
    case AnnotationTool::magnifier:
        return std::make_unique<StampTool>(tool);
    case AnnotationTool::text:
        return std::make_unique<TextTool>(tool);
    case AnnotationTool::select:
    case AnnotationTool::ruler:
        break;
    }
    return std::make_unique<PassiveTool>(tool);
}

} // namespace

QRectF ToolPreview::rect() const
{
    // The floor of 1 applies to the size alone: a press at (50, 50) without movement still gives a
    // 1 × 1 box there, where spanned() would give an empty one.
    return QRectF(std::min(start.x(), current.x()), std::min(start.y(), current.y()),
                  std::max(std::abs(current.x() - start.x()), 1.0), std::max(std::abs(current.y() - start.y()), 1.0));
}

const CanvasTool& CanvasTool::of(AnnotationTool tool)
{
    // Filled on the first call and kept until the program ends, so the references handed out stay
    // valid. Entry i belongs to the tool in cases[i], and the search below relies on that shared
    // order.
    static const auto tools = [] {
        std::array<std::unique_ptr<CanvasTool>, EnumTraits<AnnotationTool>::cases.size()> all;
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = make(EnumTraits<AnnotationTool>::cases[i].value);
        return all;
    }();
    for (size_t i = 0; i < tools.size(); ++i)
        if (EnumTraits<AnnotationTool>::cases[i].value == tool)
            return *tools[i];
    // Reached only for a value that is not among the listed cases; the first tool then answers for
    // it.
    return *tools.front();
}

// Gives finish a known starting point, so each tool overwrites only the fields it uses. Colour and
// stroke width are not set here, which is why every finish that returns an item sets both.
AnnotationItem CanvasTool::blankItem(AnnotationTool tool)
{
    AnnotationItem item;
    item.tool = tool;
    item.rect = QRectF(0, 0, 0, 0);
    item.startPoint = QPointF(0, 0);
    item.endPoint = QPointF(0, 0);
    item.points.clear();
    item.isFilled = false;
    item.text.clear();
    item.fontSize = 16;
    item.stepNumber = 1;
    item.blurRadius = 10;
    item.magnification = 2;
    return item;
}

double CanvasTool::highlighterPreviewWidth(double strokeWidth)
{
    // Widths up to 5.6 stay at 14; a width of 8 gives 20.
    return std::max(14.0, 2.5 * strokeWidth);
}

std::optional<QPolygonF> CanvasTool::previewArrowHead(QPointF start, QPointF tip, double strokeWidth)
{
    // Counts view points when called for the preview, whereas SegmentTool::finish applies the same
    // limit to picture pixels.
    if (!(QLineF(start, tip).length() > segmentMinimumLength))
        return std::nullopt;
    // A width of 4 gives 14 and a width of 8 gives 28; from about 9.2 on the cap of 32 holds.
    const double length = std::min(32.0, std::max(14.0, 3.5 * strokeWidth));
    const double angle = std::atan2(tip.y() - start.y(), tip.x() - start.x());
    const double spread = qDegreesToRadians(30.0);
    // The barbs lie 30° to either side of the line, measured back from the tip. From (0, 0) to
    // (100, 0) with length 14 they fall at about (87.9, 7) and (87.9, -7).
    return QPolygonF{tip, tip - length * QPointF(std::cos(angle - spread), std::sin(angle - spread)),
                     tip - length * QPointF(std::cos(angle + spread), std::sin(angle + spread))};
}

} // namespace quorvel

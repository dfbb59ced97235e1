#pragma once

#include "QuorvelKit/Capture/AnnotationItem.h"
#include "QuorvelKit/Capture/AnnotationTool.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

class QPainter;

namespace quorvel {

// What a drawing drag hands its tool when it ends, in image space.
struct ToolDrag {
    QPointF start;          // where the press was, clamped to the picture
    QPointF end;            // where the release was, clamped to the picture
    QList<QPointF> points;  // a stroke's points (pen, highlighter), in order
    AnnotationColor color;  // the active colour
    double strokeWidth = 4; // the active width in pixels
    bool filled = false;    // new closed shapes are filled
    qint64 stepNumber = 1;  // the number the next step badge carries
};

// What the live preview of a drawing drag is drawn from, in view space.
struct ToolPreview {
    QPointF start;
    QPointF current;
    QList<QPointF> points;
    QColor color;
    double strokeWidth = 4;
    qint64 stepNumber = 1;

    // The rectangle the two points span, at least 1 × 1.
    QRectF rect() const;
};

// What one annotation tool does on the canvas: the annotation a finished drag
// makes (or none: too small, or a tool that adds nothing) and the preview
// drawn while the drag lasts. One small class per kind of tool (shapes,
// regions, segments, strokes, stamps, text, the passive ones), one instance
// per tool, handed out by of().
class CanvasTool {
public:
    virtual ~CanvasTool() = default;
    CanvasTool(const CanvasTool&) = delete;
    CanvasTool& operator=(const CanvasTool&) = delete;

    // The tool's behaviour, made once and kept.
    static const CanvasTool& of(AnnotationTool tool);

    AnnotationTool tool() const { return m_tool; }
    // Every drag event adds its point (freehand strokes).
    virtual bool recordsPoints() const { return false; }
    // A release opens the text entry there instead of adding anything.
    virtual bool opensTextEntry() const { return false; }
    // A new annotation of this tool uses up the step number.
    virtual bool usesStepNumber() const { return false; }

    virtual std::optional<AnnotationItem> finish(const ToolDrag& drag) const = 0;
    virtual void paintPreview(QPainter& painter, const ToolPreview& preview) const = 0;

    // A new annotation of `tool` with every field at the canvas's defaults:
    // no geometry, not filled, no text, font size 16, step 1, blur radius 10,
    // magnification 2, a fresh id.
    static AnnotationItem blankItem(AnnotationTool tool);
    // The highlighter's preview width for a stroke width: 14, 14, 20, 35 for
    // thin, medium, thick and heavy.
    static double highlighterPreviewWidth(double strokeWidth);
    // The arrow preview's head: the tip and the two barbs, none for a
    // segment of 4 points or less; its length is 3.5 × width within 14 … 32.
    static std::optional<QPolygonF> previewArrowHead(QPointF start, QPointF tip, double strokeWidth);

protected:
    explicit CanvasTool(AnnotationTool tool) : m_tool(tool) {}

private:
    AnnotationTool m_tool;
};

} // namespace quorvel

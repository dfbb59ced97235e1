#pragma once

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelTheme.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

namespace quorvel {

// How high an instrument surface floats: selects its corner radius, fill and shadow.
enum class InstrumentElevation : quint8 { flat, card, floating };

// The look of one elevation.
struct InstrumentSurfaceStyle {
    double cornerRadius = 0;
    bool raisedFill = false;  // surfaceRaised instead of surface
    QColor shadowColor;
    double shadowRadius = 0;
    QPointF shadowOffset;

    bool operator==(const InstrumentSurfaceStyle&) const = default;

    static InstrumentSurfaceStyle forElevation(InstrumentElevation elevation);
    QColor fill(const QuorvelTheme& theme) const { return raisedFill ? theme.surfaceRaised : theme.surface; }
    // Room around the plate where the shadow is drawn (none for a flat surface).
    QMargins shadowMargins() const;
};

// A rounded, themed plate behind one content widget: the plate is exactly the
// content's size (no padding), with a white highlight along its upper rim
// fading out by mid-height, a hairline inner border and a shadow by elevation.
// The widget is larger than the plate by the shadow's margins. The theme is
// read from the view environment at each paint, so a theme switch re-colours
// the plate without touching the content. (There is no translucent glass
// material here: the plate is a plain fill.)
class InstrumentSurface : public QWidget {
    Q_OBJECT
public:
    InstrumentSurface(QWidget* content, InstrumentElevation elevation, QWidget* parent = nullptr);

    InstrumentElevation elevation() const { return m_elevation; }
    QWidget* content() const { return m_content; }
    // The plate's rectangle in this widget's coordinates.
    QRectF plateRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InstrumentElevation m_elevation;
    InstrumentSurfaceStyle m_style;
    QPointer<QWidget> m_content;
    paint::ShadowImage m_shadow;
    QSizeF m_shadowSize;
    double m_shadowScale = 0;
};

// Wraps `content` in an instrument surface of `elevation`.
InstrumentSurface* instrumentSurface(QWidget* content, InstrumentElevation elevation);

} // namespace quorvel

#pragma once

#include "QuorvelWidgets/Views/GaugeGradient.h"

#include <QColor>
#include <QWidget>

namespace quorvel {

// A caption row (a localized label on the left, the value verbatim on the
// right) over a 22-high strip of 22 equaliser bars; lit bars run from the
// gradient's first colour through its last to red.
class TelemetryEQMeter : public QWidget {
    Q_OBJECT
public:
    static constexpr double stripHeight = 22;
    static constexpr double rowSpacing = 5;

    // An empty gradient becomes [green, orange]; `fraction` is kept within 0...1 (NaN counts as 0).
    TelemetryEQMeter(double fraction, QList<QColor> gradient, QString label, QString valueText, QWidget* parent = nullptr);

    double fraction() const { return m_fraction; }
    const QList<QColor>& gradient() const { return m_gradient.colors(); }
    void setValue(double fraction, QString valueText);
    // The bar strip's rectangle in this widget.
    QRectF stripRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double captionHeight() const;

    double m_fraction;
    GaugeGradient m_gradient;
    QString m_label;
    QString m_valueText;
};

} // namespace quorvel

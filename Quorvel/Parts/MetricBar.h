#pragma once

#include "Quorvel/Parts/CardTint.h"

#include <QString>
#include <QWidget>

namespace quorvel {

// A labelled value over a progress bar. The label is a localization key, the
// value is shown verbatim. The fraction is kept within 0...1 (below 0 and NaN
// become 0). Compact cards draw a thin progress bar in the tint; instrument
// cards a 6-point capsule on the theme's well with a tint gradient that never
// shrinks below a 4-point stub, so an empty bar still shows where it starts.
class MetricBar : public QWidget {
    Q_OBJECT
public:
    static constexpr double instrumentBarHeight = 6;
    static constexpr double compactBarHeight = 5;
    static constexpr double minimumFillWidth = 4;
    static constexpr double spacing = 4;

    MetricBar(QString label, QString value, double fraction, CardTint tint, QWidget* parent = nullptr);

    const QString& label() const { return m_label; }
    const QString& value() const { return m_value; }
    double fraction() const { return m_fraction; }
    const CardTint& tint() const { return m_tint; }

    void setValues(const QString& label, const QString& value, double fraction, CardTint tint);

    // The bar's track and fill in this widget, for the presentation in force.
    QRectF trackRect() const;
    QRectF fillRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool isInstrument() const;
    double captionHeight() const;

    QString m_label;
    QString m_value;
    double m_fraction;
    CardTint m_tint;
};

} // namespace quorvel

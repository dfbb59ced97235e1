#pragma once

#include "Quorvel/Power/PowerTabFigures.h"

#include <QWidget>

namespace quorvel {

// The charge and health bars: a rounded track, a fill in the band's colour
// (never narrower than 16 points, even at 0 %) and the label in white across
// the middle.
class PowerBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr double minimumFill = 16;

    explicit PowerBar(QWidget* parent = nullptr);

    void setValue(double percent, PowerBand band, const QString& label);
    double percent() const { return m_percent; }
    PowerBand band() const { return m_band; }
    const QString& label() const { return m_label; }

    // The fill's width for a bar `width` points wide.
    static double fillWidth(double width, double percent);
    static QColor bandColor(PowerBand band, const QWidget* widget);

    QSize sizeHint() const override { return QSize(200, 18); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_percent = 0;
    PowerBand m_band = PowerBand::red;
    QString m_label;
};

} // namespace quorvel

#pragma once

#include <QList>
#include <QWidget>

namespace quorvel {

// The per-core loads of a processor card: a "Cores" caption over a 22-point
// row of bars, one per core in order, sharing the width with 2 points between
// them. A bar is as high as its load (at least 3 points) and filled with the
// accent colour at 0.25 + 0.75 × load opacity. Loads are percents; NaN counts
// as 0 and values are kept within 0...100.
class CoreStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr double barAreaHeight = 22;
    static constexpr double minimumBarHeight = 3;
    static constexpr double barSpacing = 2;

    explicit CoreStrip(QList<double> values, QWidget* parent = nullptr);

    const QList<double>& values() const { return m_values; }
    void setValues(const QList<double>& values);

    struct Bar {
        QRectF rect;
        double opacity = 0;
    };
    // The bars in a strip of `width`, in the bar row's coordinates (0 at its top).
    static QList<Bar> bars(const QList<double>& values, double width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double captionHeight() const;

    QList<double> m_values;
};

} // namespace quorvel

#pragma once

#include "QuorvelWidgets/Views/SystemColors.h"

#include <QString>
#include <QWidget>

#include <optional>

class QSlider;

namespace quorvel {

class CardLabel;
class SymbolView;

// The small pieces of the display brightness sheet.

// "75%": a percent taken to the nearest whole number, halves away from zero.
QString percentText(double percent);

// The figures of the extra-brightness (overdrive) slider, for a display with
// headroom above standard white. None here has any (the views say so instead),
// but a presenter that had one would show these.
namespace overdrive {
// 0...1; a value that is not a number is 0 (no boost), never full.
double clampedBoost(double boost);
// "Overdrive Level: 37%": the boost × 100 truncated toward zero.
QString levelText(double boost);
// By the boost, with strict bounds: above 0.8 the peak, above 0.4 sustained,
// above 0 active, else the factory default.
QString statusText(double boost);
} // namespace overdrive

// A small capsule with a word on it, in one hue over the same hue at 15 %.
class BrightnessBadge : public QWidget {
    Q_OBJECT
public:
    explicit BrightnessBadge(QWidget* parent = nullptr);

    // `hue` is one of the scheme's colours (&SystemColors::green).
    void setBadge(const QString& text, QColor SystemColors::*hue);
    const QString& text() const { return m_text; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor SystemColors::*m_hue = &SystemColors::secondary;
};

// A slider from 0 to 100 with a symbol or button before it and its value
// text after it. It reports every move while dragged (valueMoved) and the
// release (let go); setShown() moves it without reporting, and leaves it
// alone while the user holds it.
class PercentSliderRow : public QWidget {
    Q_OBJECT
public:
    // `leading` sits before the slider (14 points wide); the row takes it over.
    explicit PercentSliderRow(QWidget* leading, QWidget* parent = nullptr);

    QSlider* slider() const { return m_slider; }
    QString valueText() const;
    // Shows `percent` with `text` beside it (the value's own text when empty).
    void setShown(double percent, const QString& text = {});
    void setSliderEnabled(bool enabled);

signals:
    void valueMoved(double percent);
    void letGo();

private:
    QSlider* m_slider = nullptr;
    CardLabel* m_value = nullptr;
};

} // namespace quorvel

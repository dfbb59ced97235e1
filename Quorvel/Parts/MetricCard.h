#pragma once

#include "QuorvelKit/Foundation/MetricKind.h"

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace quorvel {

class InstrumentSurface;

// The gear of a card's title line: runs the card's configure action.
class CardGearButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CardGearButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

// The shell every dashboard metric card is drawn in: a title line (the
// metric's symbol and name, an optional headline figure and an optional gear
// that runs the configure action) above the card's own content.
//
// Compact presentation (the default): a rounded plate of the faint fill with
// 12 points of padding, the title in the subheadline font. Instrument
// presentation: the plate of an instrument surface (card elevation), 14 points
// of padding, the title as a small spaced caption with the headline below it
// in the large metric font, the gear inside a 26-point circle. The
// presentation is read from the view environment and followed when it
// changes; the content widget stays the same.
class MetricCard : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of `content` (which may be null). An empty `onConfigure`
    // leaves the gear out.
    MetricCard(MetricKind kind, std::optional<QString> headline, std::function<void()> onConfigure, QWidget* content,
               QWidget* parent = nullptr);

    MetricKind kind() const { return m_kind; }
    const std::optional<QString>& headline() const { return m_headline; }
    void setHeadline(const std::optional<QString>& headline);
    QWidget* content() const { return m_content; }
    // Null when the card has no configure action.
    CardGearButton* gearButton() const { return m_gear; }
    bool isInstrument() const { return m_instrument; }

    // Where the title line draws its parts, in the coordinates of the widget
    // that paints them (the card in compact presentation, the surface's plate
    // content in instrument presentation).
    struct TitleGeometry {
        QRectF symbol;
        QRectF title;
        QRectF headline;  // empty without a headline
        QRectF gear;      // empty without a gear
        double contentTop = 0;
        double padding = 0;
    };
    TitleGeometry titleGeometry(double width) const;

protected:
    bool event(QEvent* event) override;

private:
    class Body;
    void applyPresentation();

    MetricKind m_kind;
    std::optional<QString> m_headline;
    std::function<void()> m_onConfigure;
    QPointer<QWidget> m_content;
    Body* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    CardGearButton* m_gear = nullptr;
    InstrumentSurface* m_surface = nullptr;
    bool m_instrument = false;
};

} // namespace quorvel

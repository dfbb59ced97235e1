#pragma once

#include "Quorvel/Showcase/ShowcaseFigures.h"

#include <QAbstractButton>

namespace quorvel {

// One preview of the showcase page: the widget of its kind drawn with this
// machine's figures, with the widget program's figures and painting helpers
// (a preview and its widget compute and draw one way). The whole card is a
// button: a click opens the guide to placing that widget.
class WidgetPreviewCard : public QAbstractButton {
    Q_OBJECT
public:
    // Home cards are this tall; the wide card takes its own height.
    static constexpr int homeCardHeight = 140;
    static constexpr int lockCardHeight = 108;

    explicit WidgetPreviewCard(ShowcaseWidgetKind kind, QWidget* parent = nullptr);

    ShowcaseWidgetKind kind() const { return m_kind; }
    const showcase::Figures& figures() const { return m_figures; }
    void setFigures(const showcase::Figures& figures);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Draws the card of `kind` in `rect` (the guide sheet draws the same card).
    static void paintCard(QPainter& painter, const QRectF& rect, ShowcaseWidgetKind kind, const showcase::Figures& figures);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShowcaseWidgetKind m_kind;
    showcase::Figures m_figures;
};

} // namespace quorvel

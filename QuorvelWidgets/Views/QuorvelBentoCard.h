#pragma once

#include "QuorvelWidgets/Views/BentoCardLook.h"
#include "QuorvelWidgets/Views/ShapeFill.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/SpringAnimator.h"

#include <QPointer>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

namespace quorvel {

class HeaderTextWidget;
class HeaderTitlesWidget;

// What a bento card shows around its content. Title and subtitle are English
// localization keys; icon is a symbol name (see SymbolIcons).
struct BentoCardOptions {
    std::optional<QString> title = {};
    std::optional<QString> icon = {};
    std::optional<QString> subtitle = {};
    BentoGlowAccent glow = BentoGlowAccent::none;
    QWidget* trailingAction = nullptr;  // the card takes ownership
    std::function<void()> action = {};  // empty: the card is not clickable
};

// The rounded tile that frames a block of content: an optional header row
// (symbol, upper-case title, subtitle, then a trailing view or a chevron) above
// the content, 12 points in from a filled rounded plate with a gradient border,
// an accent glow in the top-trailing corner and a soft shadow.
//
// A card with an action behaves as a plain button: a click (or Space/Return
// when focused) runs the action; while hovered it brightens, its glow and
// shadow grow, the chevron moves, and the pointer becomes a pointing hand;
// while pressed the plate dims. Hover changes follow a spring. The widget keeps
// BentoCardLook::frameMargins() around the plate for the shadow.
class QuorvelBentoCard : public QWidget {
    Q_OBJECT
public:
    QuorvelBentoCard(BentoCardOptions options, QWidget* content, QWidget* parent = nullptr);
    ~QuorvelBentoCard() override;

    bool isClickable() const { return static_cast<bool>(m_options.action); }
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    bool hasPushedCursor() const { return m_pushedCursor; }
    bool hasHeader() const { return m_header != nullptr; }
    QWidget* header() const { return m_header; }
    QWidget* content() const { return m_content; }
    // The plate's rectangle in this widget's coordinates.
    QRectF plateRect() const;
    // The look being painted now (mid-animation values while the spring runs).
    BentoCardLook currentLook() const;
    // Ends running hover animations at their targets (for callers that snapshot).
    void settleAnimations();
    const std::optional<QString>& subtitle() const { return m_options.subtitle; }
    // Shows a new subtitle in the header already on screen (a live figure in
    // it changes every tick); the rest of the card stays as it is.
    void setSubtitle(std::optional<QString> subtitle);
    BentoGlowAccent glow() const { return m_options.glow; }
    // Glows in another accent (a state the card shows changed): the header's
    // symbol, the border, the corner glow and the shadows follow.
    void setGlow(BentoGlowAccent glow);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Shadow, plate, glow, border and focus ring.
    void paintFace(QPainter& p);
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void setHovered(bool hovered);
    void popCursor();
    void buildHeader();
    void nameForScreenReaders();
    void rebuildHeader();

    BentoCardOptions m_options;
    // The header's text widgets, to rewrite a subtitle in place.
    HeaderTitlesWidget* m_titles = nullptr;
    HeaderTextWidget* m_subtitleOnly = nullptr;
    QPointer<QWidget> m_content;
    QWidget* m_header = nullptr;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_pushedCursor = false;
    bool m_keyboardFocus = false;  // focus ring only when reached from the keyboard
    SpringAnimator m_hover;    // 0 away, 1 over the card
    SpringAnimator m_chevron;  // the chevron's own, quicker spring
    // Shadows at rest and fully hovered, cross-faded while the spring runs.
    paint::ShadowImage m_restShadow;
    paint::ShadowImage m_hoverShadow;
    QSizeF m_shadowSize;
    double m_shadowScale = 0;
    int m_shadowScheme = -1;
    ShapeFill m_glowFill;
    ShapeFill m_borderFill;
    // The face at rest as last drawn, and what it was drawn for.
    QImage m_face;
    QString m_faceKey;
};

} // namespace quorvel

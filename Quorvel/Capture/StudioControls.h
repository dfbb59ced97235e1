#pragma once

#include "QuorvelKit/Capture/AnnotationColor.h"
#include "QuorvelWidgets/Views/ViewInk.h"

#include <QAbstractButton>
#include <QFont>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

namespace quorvel {

// Gives `root` and the standard widgets below it (labels, fields, check
// boxes, sliders) the colours of the theme and scheme in force at `root`.
void applyStudioPalette(QWidget* root);

// How a Studio button is drawn: a symbol (and optionally a short text beside
// it) over an optional rounded fill and outline, in colours of the scheme in
// force. A disabled button draws its foreground at 40 %.
struct StudioButtonLook {
    QString symbol;
    double symbolSize = 12;
    ViewInk foreground;
    ViewInk fill;    // empty: no fill
    ViewInk border;  // empty: no outline
    double radius = 6;
    QString text;
    double textSize = 11;
    QFont::Weight textWeight = QFont::DemiBold;
};

// A button of the Studio's rows: a fixed square (or the width its text
// needs), the whole of it clickable, with an optional second look while the
// pointer is over it and a small spinner in place of the symbol while busy.
class StudioButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit StudioButton(QWidget* parent = nullptr);

    void setLook(const StudioButtonLook& look);
    void setHoverLook(const StudioButtonLook& look);
    void setBusy(bool busy);
    bool isBusy() const { return m_spin.state() == QAbstractAnimation::Running; }
    bool isHovered() const { return m_hovered; }
    const StudioButtonLook& look() const { return m_look; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    StudioButtonLook m_look;
    std::optional<StudioButtonLook> m_hoverLook;
    QVariantAnimation m_spin;
    double m_angle = 0;
    bool m_hovered = false;
};

// A round colour swatch; a ring around it shows the chosen one.
class ColorSwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    // `diameter` of the filled circle; the ring lies `ringGap` outside it, `ringWidth` wide.
    ColorSwatchButton(const AnnotationColor& color, double diameter, double ringGap, double ringWidth,
                      QWidget* parent = nullptr);

    const AnnotationColor& color() const { return m_color; }
    void setRinged(bool ringed);
    bool isRinged() const { return m_ringed; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AnnotationColor m_color;
    double m_diameter;
    double m_ringGap;
    double m_ringWidth;
    bool m_ringed = false;
};

// A short text on a rounded chip (the stroke widths, the font-size steps);
// the chosen one is bold on a faint fill.
class TextChipButton : public QAbstractButton {
    Q_OBJECT
public:
    TextChipButton(const QString& text, double textSize, QMargins padding, double radius, QWidget* parent = nullptr);

    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }
    // The fill behind an unchosen chip (none by default) and a chosen one.
    void setFills(double idleOpacity, double chosenOpacity);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font() const;

    double m_textSize;
    QMargins m_padding;
    double m_radius;
    bool m_chosen = false;
    double m_idleOpacity = 0;
    double m_chosenOpacity = 0.12;
};

// A vertical line `height` points tall with `padding` on either side.
class StudioDivider : public QWidget {
public:
    StudioDivider(int height, int padding, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A symbol drawn in the secondary colour, for hints that do nothing when clicked.
class SymbolLabel : public QWidget {
public:
    SymbolLabel(const QString& symbol, double size, ViewInk ink, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    double m_size;
    ViewInk m_ink;
};

} // namespace quorvel

#pragma once

#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewInk.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace quorvel {

struct SystemColors;

// The small widgets the battery history window is built from, drawn in the
// colours of the scheme in force and following it when it changes.

// A colour of the history window. `plain` is the primary text colour: the
// window's faint surfaces are that colour at a low opacity, so they show on
// dark and light schemes alike. `shade` is black in both schemes: at a low
// opacity it deepens a solid hue, so white text on it still reads.
enum class HistoryTint { plain, secondary, tertiary, onAccent, shade, green, blue, orange, red };
QColor historyColor(const SystemColors& colors, HistoryTint tint);

// A plain-text label in one tint.
class TintLabel final : public QLabel {
    Q_OBJECT
public:
    TintLabel(const QString& text, const QFont& font, HistoryTint tint, QWidget* parent = nullptr);
    void setTint(HistoryTint tint);
    HistoryTint tint() const { return m_tint; }

protected:
    bool event(QEvent* event) override;

private:
    void apply();
    HistoryTint m_tint;
};

// A colour of the history window, resolved when a view paints.
ViewInk historyInk(HistoryTint tint);

// A symbol in one tint, `size` points square, centred in `width` when given.
class TintSymbol final : public SymbolView {
    Q_OBJECT
public:
    TintSymbol(QString symbol, double size, HistoryTint tint, int width = 0, QWidget* parent = nullptr);
    void setTint(HistoryTint tint);
};

// A rounded surface holding a layout: a fill at an opacity, an optional
// outline. A radius of -1 draws a capsule.
class HistoryPlate final : public GroupPlate {
    Q_OBJECT
public:
    HistoryPlate(HistoryTint fill, double opacity, double radius, QWidget* parent = nullptr);
    void setFill(HistoryTint fill, double opacity);
    void setOutline(HistoryTint tint, double opacity, double width);
};

// A text on a capsule.
HistoryPlate* capsuleBadge(const QString& text, const QFont& font, HistoryTint text_, HistoryTint fill, double opacity,
                           int padX, int padY);

// A label over a value on a small plate, sharing a row's width with its siblings.
QWidget* statTile(const QString& label, const QString& value);

// A section title: upper-case caption, bold, secondary, spaced 0.8.
TintLabel* sectionTitle(const QString& text);

// Boxes without margins.
QVBoxLayout* column(QWidget* owner, int spacing, int margin = 0);
QHBoxLayout* row(QWidget* owner, int spacing, int margin = 0);
// A clickable area that draws nothing of its own: its children are its face.
class PlainButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit PlainButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorvel

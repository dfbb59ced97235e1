#pragma once

#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class QMargins;

namespace quorvel {

// The colours the disks and cleaner screens paint with, resolved for the colour scheme in
// force where they are drawn.
// `veil` is white on a dark canvas and black on a light one (faint plates and
// tracks); `white` is white on both (text on a coloured chip).
enum class StorageHue {
    primary, secondary, tertiary, blue, green, orange, cyan, red, purple, white, veil, yellow, indigo, mint, teal, pink, brown
};
QColor storageColor(StorageHue hue, const SystemColors& colors);

// A horizontal row with `spacing` between its items and `margins` around them.
QHBoxLayout* storageRow(int spacing, const QMargins& margins = {});
// A vertical column with `spacing` between its items and `margins` around them.
QVBoxLayout* storageColumn(int spacing, const QMargins& margins = {});

// A plain-text label in one hue (and opacity) of the scheme in force.
class StorageText : public QLabel {
    Q_OBJECT
public:
    StorageText(const QString& text, const QFont& font, StorageHue hue, QWidget* parent = nullptr);

    StorageHue hue() const { return m_hue; }
    void setHue(StorageHue hue);

protected:
    bool event(QEvent* event) override;

private:
    void applyHue();

    StorageHue m_hue;
};

// A frameless search line over the plate behind it: its text and placeholder
// follow the scheme in force, and a disabled one still shows its placeholder
// legibly (the desktop's disabled colours are meant for a light canvas).
class StorageSearchField : public QLineEdit {
    Q_OBJECT
public:
    explicit StorageSearchField(const QString& placeholder, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    void applyColors();
};

// A one-line label that shortens its text in the middle to the width it is
// given (a path keeps its start and its file name); the whole text is its tooltip.
class StorageElidedText : public StorageText {
    Q_OBJECT
public:
    StorageElidedText(const QString& text, const QFont& font, StorageHue hue, QWidget* parent = nullptr);

    const QString& fullText() const { return m_full; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_full;
};

// A symbol drawn `size` points square in one hue.
class StorageSymbol : public SymbolView {
    Q_OBJECT
public:
    StorageSymbol(QString symbol, double size, StorageHue hue, QWidget* parent = nullptr);

    StorageHue hue() const { return m_hue; }

private:
    StorageHue m_hue;
};

// How a plate behind content looks: a rounded rectangle (or a capsule) filled
// with a hue at some opacity, with an optional 1-point border.
struct StoragePlateLook {
    StorageHue fill = StorageHue::veil;
    double fillOpacity = 0.05;
    std::optional<StorageHue> border;
    double borderOpacity = 0;
    double radius = 8; // negative: a capsule
};

void paintStoragePlate(QPainter& painter, const QRectF& rect, const StoragePlateLook& look, const SystemColors& colors);

class StoragePlate;
// A band across a window: a plate of `fill` at `opacity` without corners, as
// high as what it holds.
StoragePlate* storageBand(StorageHue fill, double opacity);

// A container that paints a plate behind its layout.
class StoragePlate : public QWidget {
    Q_OBJECT
public:
    explicit StoragePlate(StoragePlateLook look, QWidget* parent = nullptr);

    const StoragePlateLook& look() const { return m_look; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StoragePlateLook m_look;
};

// A plain button whose label is a layout of child widgets on a plate: it
// brightens under the pointer, dims while pressed and fades while disabled.
class StoragePlateButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit StoragePlateButton(StoragePlateLook look, QWidget* parent = nullptr);

    // A new look (a toggle's on and off states).
    void setLook(const StoragePlateLook& look);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    StoragePlateLook m_look;
};

// A link to a tool, as the disks and cleaner screens list them: a plate
// button with the tool's symbol, its title and a chevron, tinted when `tint`
// is given. `title` is the untranslated text.
struct StorageToolLink {
    const char* objectName;
    const char* title;
    const char* symbol;
    std::optional<StorageHue> tint;
    std::function<void()> open;
};
StoragePlateButton* storageToolLinkButton(const StorageToolLink& link, const QMargins& padding, QWidget* parent);

// A small spinning ring: work that takes a while.
class StorageSpinner : public QWidget {
    Q_OBJECT
public:
    explicit StorageSpinner(double size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_timer;
    int m_step = 0;
};

// A dot of `size` points in one hue.
class StorageDot : public QWidget {
    Q_OBJECT
public:
    StorageDot(double size, StorageHue hue, QWidget* parent = nullptr);

    StorageHue hue() const { return m_hue; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StorageHue m_hue;
};

// The volume's usage bar: a faint track with a blue-to-cyan fill as wide as
// the share, but never narrower than 4 points.
class StorageUsageBar : public QWidget {
    Q_OBJECT
public:
    explicit StorageUsageBar(double fill, QWidget* parent = nullptr);

    double fill() const { return m_fill; }
    // The fill's width in a bar `width` points wide.
    static double fillWidth(double width, double fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fill;
};

} // namespace quorvel

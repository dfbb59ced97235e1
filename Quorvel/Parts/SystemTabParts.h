#pragma once

#include "Quorvel/Parts/StorageParts.h"

#include <QAbstractButton>
#include <QWidget>

namespace quorvel {

// A linear bar: a faint track and a fill as wide as `fraction` (0...1) in one hue.
class SystemUsageBar : public QWidget {
    Q_OBJECT
public:
    SystemUsageBar(double fraction, StorageHue tint, QWidget* parent = nullptr);

    double fraction() const { return m_fraction; }
    StorageHue tint() const { return m_tint; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fraction;
    StorageHue m_tint;
};

// One core's load: a 14 x 28 point track with a fill from the bottom.
class SystemCoreBar : public QWidget {
    Q_OBJECT
public:
    SystemCoreBar(double fillHeight, StorageHue hue, QWidget* parent = nullptr);

    double fillHeight() const { return m_fillHeight; }
    StorageHue hue() const { return m_hue; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fillHeight;
    StorageHue m_hue;
};

// A borderless button that shows only a symbol in one hue (and opacity); it
// brightens under the pointer and shows a focus ring when reached by keyboard.
class SystemSymbolButton : public QAbstractButton {
    Q_OBJECT
public:
    SystemSymbolButton(QString symbol, double size, StorageHue hue, double opacity = 1, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString m_symbol;
    double m_size;
    StorageHue m_hue;
    double m_opacity;
};

// A small capsule badge: `text` in `hue` on the hue (or the veil) at low opacity.
QWidget* systemBadge(const QString& text, const QFont& font, StorageHue hue, StorageHue fill, double fillOpacity,
                     const QString& toolTip = {});

} // namespace quorvel

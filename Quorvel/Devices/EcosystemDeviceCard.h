#pragma once

#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"

#include <QAbstractButton>

namespace quorvel {

enum class StorageHue;

// A text on a capsule of its colour at 12 %: the devices screen's badges and pills.
QWidget* deviceCapsule(const QString& text, StorageHue hue, int pointSize);

// One device of the devices tab: its symbol, name, connection badge and model,
// its battery figure, the batteries of its parts and its details line, on a
// faint rounded plate. A synced device whose summary can be opened is a
// button with a chevron; any other device is a plain card that ignores clicks.
class EcosystemDeviceCard : public QAbstractButton {
    Q_OBJECT
public:
    EcosystemDeviceCard(const EcosystemDeviceItem& item, bool opensDetail, QWidget* parent = nullptr);

    const EcosystemDeviceItem& item() const { return m_item; }
    bool opensDetail() const { return m_opensDetail; }
    // What the card shows, for tests: the battery figure, whether the bolt,
    // chevron and clock show, the number of dividers and part chips.
    QString batteryText() const;
    bool showsBolt() const { return m_bolt != nullptr; }
    bool showsChevron() const { return m_opensDetail; }
    bool showsClock() const { return m_clock != nullptr; }
    bool showsModel() const { return m_model != nullptr; }
    int dividerCount() const { return m_dividers; }
    int partChipCount() const { return m_partChips; }
    QColor batteryColor() const;
    QColor badgeColor() const;
    QColor iconColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    EcosystemDeviceItem m_item;
    bool m_opensDetail;
    QWidget* m_bolt = nullptr;
    QWidget* m_clock = nullptr;
    QWidget* m_model = nullptr;
    QWidget* m_battery = nullptr;
    QWidget* m_badge = nullptr;
    QWidget* m_icon = nullptr;
    int m_dividers = 0;
    int m_partChips = 0;
};

} // namespace quorvel

#pragma once

#include "QuorvelKit/Control/ExternalDisplayDDCController.h"

#include <QWidget>

namespace quorvel {

class BrightnessBadge;
class CapsuleButton;
class CardLabel;
class PercentSliderRow;

// One external monitor in the brightness sheet: its name, resolution and how
// it is dimmed (over DDC/CI, or by the screen's gamma ramp: "Software
// dimming"), a brightness slider and, over DDC/CI only, its speaker's volume
// and mute. Every move goes to the controller at once (it coalesces the
// writes); letting a slider go sends what waits. Redrawn by render() from the
// controller's rows; a slider the user holds keeps its place. Main thread.
class ExternalDisplayRow final : public QWidget {
    Q_OBJECT
public:
    ExternalDisplayRow(ExternalDisplayDDCController& controller, const ExternalDisplayControlItem& item,
                       QWidget* parent = nullptr);

    const QString& displayId() const { return m_id; }
    void render(const ExternalDisplayControlItem& item);

    // What the row shows (for tests and screenshots).
    QString shownName() const;
    BrightnessBadge* badge() const { return m_badge; }
    PercentSliderRow* brightnessRow() const { return m_brightness; }
    PercentSliderRow* volumeRow() const { return m_volume; }
    CapsuleButton* muteButton() const { return m_mute; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void elideName();

    ExternalDisplayDDCController& m_controller;
    QString m_id;
    QString m_name;
    CardLabel* m_nameLabel = nullptr;
    CardLabel* m_resolution = nullptr;
    BrightnessBadge* m_badge = nullptr;
    PercentSliderRow* m_brightness = nullptr;
    PercentSliderRow* m_volume = nullptr;
    CapsuleButton* m_mute = nullptr;
};

} // namespace quorvel

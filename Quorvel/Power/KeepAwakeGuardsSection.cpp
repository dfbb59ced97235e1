/*
 * Shows the keep-awake guards as rows of switches and passes each change straight to the
 * controller. The controller holds the settings; this widget keeps no copy of them. Data flows one
 * way in each direction: a switch or stepper signal calls a setter, and render() reads the values
 * back into the rows. Call render() after construction and after a setting changes, since the
 * handlers here do not refresh the rows themselves.
 */
#include "Quorvel/Power/KeepAwakeGuardsSection.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Power/KeepAwakeCardCommon.h"
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

using namespace keepawake;

KeepAwakeGuardsSection::KeepAwakeGuardsSection(KeepAwakeController& keepAwake, QWidget* parent)
    : QWidget(parent), m_keepAwake(keepAwake)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Safety Guards")),
                                    CardStyle::caption2(QFont::DemiBold), CardLabel::Tone::secondary));
    // The text stays empty until render() fills in the current threshold.
    m_battery = new ToggleRow(QString());
    m_batteryStepper = new MiniStepper;
    m_battery->addAccessory(m_batteryStepper);
    column->addWidget(m_battery);
    connect(m_battery, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setBatterySafeguardEnabled(on); });
    connect(m_batteryStepper, &MiniStepper::stepped, this, [this](int direction) {
        // Steps from the controller's value, not from a number kept here, then clamps: 48 plus one
        // step of 5 is 53 and becomes 50. A stored value above the range is pulled in too, so one
        // step down from 70 gives 50, not 65.
        const int next = std::clamp(m_keepAwake.batterySafeguardThreshold() + direction * batteryStep, batteryMin, batteryMax);
        m_keepAwake.setBatterySafeguardThreshold(next);
    });

    m_unplug = new ToggleRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto-stop when charger is unplugged")));
    m_screenLock = new ToggleRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto-stop when screen locks")));
    m_presence = new ToggleRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Presence Guard (prevent idle/away)")));
    m_driveAlive = new ToggleRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Drive Alive (prevent external HDD/SSD sleep)")));
    for (ToggleRow* row : {m_unplug, m_screenLock, m_presence, m_driveAlive})
        column->addWidget(row);
    connect(m_unplug, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setDisableOnPowerUnplug(on); });
    connect(m_screenLock, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setDisableOnScreenLock(on); });
    connect(m_presence, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setPresenceGuardEnabled(on); });
    connect(m_driveAlive, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setDriveAliveEnabled(on); });
}

void KeepAwakeGuardsSection::render()
{
    m_battery->setOn(m_keepAwake.batterySafeguardEnabled());
    m_battery->setText(thresholdText(QT_TRANSLATE_NOOP("Quorvel", "Auto-stop below %@% battery"),
                                     QString::number(m_keepAwake.batterySafeguardThreshold())));
    m_batteryStepper->setVisible(m_keepAwake.batterySafeguardEnabled());
    // Each button goes grey at its end of the range: at 5 the minus button is disabled, at 50 the
    // plus button.
    m_batteryStepper->minusButton()->setEnabled(m_keepAwake.batterySafeguardThreshold() > batteryMin);
    m_batteryStepper->plusButton()->setEnabled(m_keepAwake.batterySafeguardThreshold() < batteryMax);
    m_unplug->setOn(m_keepAwake.disableOnPowerUnplug());
    m_screenLock->setOn(m_keepAwake.disableOnScreenLock());
    m_presence->setOn(m_keepAwake.presenceGuardEnabled());
    m_driveAlive->setOn(m_keepAwake.driveAliveEnabled());
}

} // namespace quorvel

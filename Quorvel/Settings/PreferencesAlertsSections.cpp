/*
 * Builds two sections of alert settings that act as views over controllers and keep no copy of the
 * settings themselves. A switch writes to its controller, the controller's change signal runs
 * refresh(), and refresh() reads everything back into the widgets with their signals blocked, so
 * the round trip ends there. Changes made elsewhere reach the page by the same signals. The first
 * section also shows a notice about blocked notifications while some alert is on; the second
 * covers battery alerts between devices. Each refresh ends by announcing to the window what was
 * painted.
 */
#include "Quorvel/Settings/PreferencesAlertsSections.h"

#include "Quorvel/Parts/ChargeAlertPermissionNotice.h"
#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Settings/PreferencesWindow.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Care/AlertRulesController.h"
#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Care/DiskAlertController.h"
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"
#include "QuorvelKit/Sync/BatteryMilestoneRelay.h"

#include "QuorvelWidgets/Views/SwitchToggle.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QToolButton>

#include <cmath>
#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace quorvel {

namespace {

// Where a row's title starts: the row's margin, its tile and the gap after it.
constexpr int alertsTitleInset = 12 + PreferencesRow::tileSize + 12;

// A switch labelled by a row; the row takes it.
SwitchToggle* alertSwitchRow(PreferencesSection& section, PreferencesRow* row, const QString& name)
{
    // Returns the switch and not the row. A caller that needs the row later finds it by its name.
    auto* box = new SwitchToggle;
    box->setObjectName(name);
    // The suffix is a contract with refresh(): "diskAlert" names the switch and "diskAlertRow" the
    // row that is looked up there.
    row->setObjectName(name + QStringLiteral("Row"));
    row->setControl(box);
    section.addRow(row);
    return box;
}

// Shows `on` without writing it back.
void showAlertChecked(SwitchToggle* box, bool on)
{
    // setChecked() emits toggled() on a change, and the handlers would then write the value to the
    // controller again and, for an alert that is on, ask about notification permission. The
    // blocker restores the earlier state when the function ends.
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

// A row without a tile: a plain text, then the control at its end.
QWidget* alertPlainRow(const QString& text, QWidget* control, QLabel** label = nullptr, int inset = alertsTitleInset)
{
    // The row has no parent until it is added to a section. `label` receives the title for callers
    // that change the text later, and `control` may be null.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(inset, 6, 12, 6);
    layout->setSpacing(8);
    auto* title = new QLabel(text);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title, 1);
    if (control)
        layout->addWidget(control, 0, Qt::AlignVCenter);
    if (label)
        *label = title;
    return row;
}

// Infinity and NaN both give "∞" and never reach the conversion. A plain cast of a double outside
// the integer's range would be undefined behaviour, hence saturatingCast().
QString wholeNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("∞");
    return QString::number(saturatingCast<qint64>(value));
}

} // namespace

// --- Notifications and smart alerts ---

const QList<int>& NotificationsSection::diskThresholds()
{
    // Built on the first call and then shared, so the returned reference stays valid. The
    // constructor fills the picker from this list, and its order decides the indexes.
    static const QList<int> options{80, 85, 90, 95};
    return options;
}

NotificationsSection::NotificationsSection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::notifications,
                         kit::tr(preferencesSectionTitle(PreferencesSectionID::notifications)), Look::plate, parent),
      m_services(services)
{
    // Checked before anything is dereferenced, since the lines below and refresh() use all four.
    // The milestone relay is not in the test because this section works without one.
    if (!m_services.diskAlert || !m_services.chargeLimit || !m_services.alertRules || !m_services.trashSentinel)
        throw std::logic_error("NotificationsSection: the alert controllers and the Trash sentinel are required");
    DiskAlertController& disk = *m_services.diskAlert;
    ChargeLimitController& charge = *m_services.chargeLimit;
    AlertRulesController& rules = *m_services.alertRules;
    // Inside the constructor this name hides QObject::tr(), so the texts go through the same
    // lookup as everywhere else in the file.
    const auto tr = [](const char* key) { return kit::tr(key); };

    // Switching an alert on asks its controller for permission; the notice
    // then reads the answer again.
    const auto switched = [this](const char* what, bool on) {
        // The charge limit controller is asked whichever alert was switched, because the notice
        // below is built on it. Each handler calls this after its setter, so that the request
        // comes before the reading. Switching an alert off reads nothing again.
        qCDebug(lcSettings).nospace() << "alert " << what << ": " << on;
        if (on)
            m_services.chargeLimit->refreshNotificationAuthorization();
    };

    m_disk = alertSwitchRow(*this, new PreferencesRow(tr(QT_TRANSLATE_NOOP("Quorvel", "Low Disk Space Alerts")), {},
                                                      "internaldrive.fill", PreferencesTint::orange),
                            QStringLiteral("diskAlert"));
    // `switched` is a local of the constructor, so the handlers capture it by value; a reference
    // would dangle as soon as the constructor returned. The other switches follow the same
    // pattern: setter first, then `switched`.
    connect(m_disk, &SwitchToggle::toggled, this, [this, switched](bool on) {
        m_services.diskAlert->setEnabled(on);
        switched("diskAlert", on);
    });

    m_diskThreshold = new QComboBox;
    m_diskThreshold->setObjectName(QStringLiteral("diskAlertThreshold"));
    // Each option shows a text such as "85%" and carries the bare number 85 as its data, so no
    // text has to be parsed back.
    for (int percent : diskThresholds())
        m_diskThreshold->addItem(QString::number(percent) + QLatin1Char('%'), percent);
    m_diskThresholdRow = alertPlainRow(tr(QT_TRANSLATE_NOOP("Quorvel", "Alert Threshold")), m_diskThreshold);
    m_diskThresholdRow->setObjectName(QStringLiteral("diskAlertThresholdRow"));
    addRow(m_diskThresholdRow);
    // activated() is emitted only when the user picks an entry, not when refresh() sets the index,
    // so showing a value does not store it.
    connect(m_diskThreshold, &QComboBox::activated, this, [this](int index) {
        const int percent = m_diskThreshold->itemData(index).toInt();
        qCDebug(lcSettings) << "disk alert threshold:" << percent;
        m_services.diskAlert->setThresholdPercent(percent);
    });

    m_chargeTarget = alertSwitchRow(*this, new PreferencesRow(tr(QT_TRANSLATE_NOOP("Quorvel", "Battery Charge Limit Protection")),
                                                              {}, "bolt.shield.fill", PreferencesTint::green),
                                    QStringLiteral("chargeLimitAlert"));
    // This switch turns the whole charge limit controller on or off, while the low battery switch
    // below sets a separate option of that same controller.
    connect(m_chargeTarget, &SwitchToggle::toggled, this, [this, switched](bool on) {
        m_services.chargeLimit->setEnabled(on);
        switched("chargeLimitAlert", on);
    });

    m_lowBattery = alertSwitchRow(*this, new PreferencesRow(tr(QT_TRANSLATE_NOOP("Quorvel", "Low Battery Warnings")), {},
                                                            "battery.25", PreferencesTint::red),
                                  QStringLiteral("lowBatteryAlert"));
    connect(m_lowBattery, &SwitchToggle::toggled, this, [this, switched](bool on) {
        m_services.chargeLimit->setLowBatteryAlertEnabled(on);
        switched("lowBatteryAlert", on);
    });

    m_thermal = alertSwitchRow(*this, new PreferencesRow(tr(QT_TRANSLATE_NOOP("Quorvel", "Thermal Throttling Alert")), {},
                                                         "thermometer.high", PreferencesTint::orange),
                               QStringLiteral("thermalAlert"));
    connect(m_thermal, &SwitchToggle::toggled, this, [this, switched](bool on) {
        m_services.alertRules->setCpuTempAlertEnabled(on);
        switched("thermalAlert", on);
    });

    m_sustainedCPU = alertSwitchRow(*this, new PreferencesRow(tr(QT_TRANSLATE_NOOP("Quorvel", "Sustained High CPU Process Alert")),
                                                              {}, "flame.fill", PreferencesTint::red),
                                    QStringLiteral("sustainedCPUAlert"));
    connect(m_sustainedCPU, &SwitchToggle::toggled, this, [this, switched](bool on) {
        m_services.alertRules->setSustainedHighCPUEnabled(on);
        switched("sustainedCPUAlert", on);
    });

    m_swap = alertSwitchRow(*this, new PreferencesRow(tr(QT_TRANSLATE_NOOP("Quorvel", "High Swap Usage Alert")), {},
                                                      "memorychip.fill", PreferencesTint::purple),
                            QStringLiteral("swapAlert"));
    connect(m_swap, &SwitchToggle::toggled, this, [this, switched](bool on) {
        m_services.alertRules->setSwapAlertEnabled(on);
        switched("swapAlert", on);
    });

    // The swap threshold: a stepper of whole gigabytes, kept within 1...32 by the controller.
    auto* stepper = new QWidget;
    auto* stepperLayout = new QHBoxLayout(stepper);
    stepperLayout->setContentsMargins(0, 0, 0, 0);
    stepperLayout->setSpacing(2);
    // Buttons join the layout in the order of the calls, so minus stands to the left of plus.
    const auto stepButton = [stepperLayout](const QString& text, const QString& name) {
        auto* button = new QToolButton;
        button->setObjectName(name);
        button->setText(text);
        button->setFixedSize(26, 22);
        stepperLayout->addWidget(button);
        return button;
    };
    m_swapDown = stepButton(QStringLiteral("−"), QStringLiteral("swapThresholdDown"));
    m_swapUp = stepButton(QStringLiteral("+"), QStringLiteral("swapThresholdUp"));
    // The title starts empty because it contains the current value; refresh() writes it through
    // the label returned here.
    m_swapThresholdRow = alertPlainRow({}, stepper, &m_swapThresholdLabel);
    m_swapThresholdRow->setObjectName(QStringLiteral("swapThresholdRow"));
    m_swapThresholdLabel->setFont(QuorvelFont::system(11, QFont::Normal));
    addRow(m_swapThresholdRow);
    // Steps from the controller's value and not from the rounded label, so a fraction is kept: 4.5
    // becomes 5.5. At 31.5 a step up asks for 32.5 and the controller keeps 32. The value is read
    // again for the log, which therefore shows what was accepted.
    const auto step = [this](double by) {
        AlertRulesController& alertRules = *m_services.alertRules;
        alertRules.setSwapThresholdGB(alertRules.swapThresholdGB() + by);
        qCDebug(lcSettings) << "swap alert threshold:" << alertRules.swapThresholdGB();
    };
    connect(m_swapDown, &QToolButton::clicked, this, [step] { step(-1); });
    connect(m_swapUp, &QToolButton::clicked, this, [step] { step(1); });

    // The subtitle contains no setting, so it is given once here and refresh() leaves it alone.
    m_vpn = alertSwitchRow(*this, new PreferencesRow(tr(QT_TRANSLATE_NOOP("Quorvel", "VPN Drop & Public IP Change Alert")),
                                                     tr(QT_TRANSLATE_NOOP("Quorvel", "Notify immediately if VPN tunnel drops "
                                                                                     "or your public IPv4 changes.")),
                                                     "network.badge.shield.half.filled", PreferencesTint::cyan),
                           QStringLiteral("vpnAlert"));
    connect(m_vpn, &SwitchToggle::toggled, this, [this, switched](bool on) {
        m_services.alertRules->setVpnAndIPAlertEnabled(on);
        switched("vpnAlert", on);
    });

    auto* sentinelRow = new PreferencesRow(tr(QT_TRANSLATE_NOOP("Quorvel", "App Trash Sentinel")), {},
                                           "eye.trianglebadge.exclamationmark", PreferencesTint::indigo);
    sentinelRow->setSubtitle(tr(QT_TRANSLATE_NOOP("Quorvel", "Watch the Trash for removed applications and alert "
                                                             "when their leftovers remain in your home folder.")));
    m_trashSentinel = alertSwitchRow(*this, sentinelRow, QStringLiteral("trashSentinel"));
    connect(m_trashSentinel, &SwitchToggle::toggled, this, [this, switched](bool on) {
        m_services.trashSentinel->setEnabled(on);
        switched("trashSentinel", on);
    });
    // The sentinel has its own controller and signal, so this row follows it separately from the
    // alert rules.
    connect(m_services.trashSentinel, &TrashSentinelMonitor::enabledChanged, this, &NotificationsSection::refresh);

    std::function<bool()> openSettings = m_services.openNotificationSettings;
    m_notice = new ChargeAlertPermissionNotice(charge, std::move(openSettings));
    m_notice->setObjectName(QStringLiteral("notificationsBlockedNotice"));
    m_notice->setContentsMargins(12, 8, 12, 8);
    // The notice gets a condition to ask and not a fixed answer, so it can follow the switches as
    // they change.
    m_notice->speakFor([this] { return anyAlertOn(); });
    addRow(m_notice);

    // The connections come after the widgets are built because refresh() touches nearly all of
    // them. One settingsChanged signal serves the thermal, processor, swap and VPN rows together.
    connect(&disk, &DiskAlertController::isEnabledChanged, this, &NotificationsSection::refresh);
    connect(&disk, &DiskAlertController::thresholdPercentChanged, this, &NotificationsSection::refresh);
    connect(&charge, &ChargeLimitController::isEnabledChanged, this, &NotificationsSection::refresh);
    connect(&charge, &ChargeLimitController::targetLimitChanged, this, &NotificationsSection::refresh);
    connect(&charge, &ChargeLimitController::isLowBatteryAlertEnabledChanged, this, &NotificationsSection::refresh);
    connect(&charge, &ChargeLimitController::lowBatteryThresholdChanged, this, &NotificationsSection::refresh);
    connect(&rules, &AlertRulesController::settingsChanged, this, &NotificationsSection::refresh);
    connect(&charge, &ChargeLimitController::notificationsBlockedChanged, this, &NotificationsSection::refresh);
    // The relay has no row in this section, but its switch counts in anyAlertOn(), so a change
    // there can show or hide the notice.
    if (BatteryMilestoneRelay* relay = m_services.milestoneRelay)
        connect(relay, &BatteryMilestoneRelay::settingsChanged, this, &NotificationsSection::refresh);
    // Fills in the texts, switch states and row visibility that the constructor left open.
    refresh();
}

// The search covers all descendants and matches both type and name; plain rows are simple widgets
// and are not found. It returns null for an unknown name, and refresh() uses the result directly,
// so the names there and in the constructor have to change together.
PreferencesRow* NotificationsSection::row(const char* objectName) const
{
    return findChild<PreferencesRow*>(QLatin1String(objectName));
}

// A new alert has to be added here too, or the notice will not count it when it is the only one
// on. The relay may be absent and then counts as off.
bool NotificationsSection::anyAlertOn() const
{
    const AlertRulesController& rules = *m_services.alertRules;
    return m_services.diskAlert->isEnabled() || m_services.chargeLimit->isEnabled()
           || m_services.chargeLimit->isLowBatteryAlertEnabled() || rules.cpuTempAlertEnabled()
           || rules.sustainedHighCPUEnabled() || rules.swapAlertEnabled() || rules.vpnAndIPAlertEnabled()
           || m_services.trashSentinel->isEnabled()
           || (m_services.milestoneRelay && m_services.milestoneRelay->isEnabled());
}

void NotificationsSection::showEvent(QShowEvent* event)
{
    PreferencesSection::showEvent(event);
    // The desktop may have started or stopped delivering while the window was closed.
    m_services.chargeLimit->refreshNotificationAuthorization();
}

// Repaints everything whichever signal called it, so running it twice does no harm and no handler
// needs to know which value changed.
void NotificationsSection::refresh()
{
    const DiskAlertController& disk = *m_services.diskAlert;
    const ChargeLimitController& charge = *m_services.chargeLimit;
    const AlertRulesController& rules = *m_services.alertRules;

    showAlertChecked(m_disk, disk.isEnabled());
    // Only "%@" is replaced and the "%" after it is literal, so a threshold of 90 reads "reaches
    // 90%."
    row("diskAlertRow")->setSubtitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Alert when drive space reaches %@%."),
                                             {QString::number(disk.thresholdPercent())}));
    m_diskThresholdRow->setVisible(disk.isEnabled());
    {
        // A threshold stored by other means matches none of the options; the picker then names it.
        const QSignalBlocker quiet(m_diskThreshold);
        // With the options 80, 85, 90 and 95, a threshold of 90 selects index 2. A stored 87 gives
        // -1, which selects nothing, and the picker shows its placeholder "87%". The placeholder
        // is set in both cases but appears only without a selection.
        m_diskThreshold->setCurrentIndex(m_diskThreshold->findData(disk.thresholdPercent()));
        m_diskThreshold->setPlaceholderText(QString::number(disk.thresholdPercent()) + QLatin1Char('%'));
    }

    // The switch shows whether the alert is on; the limit itself appears only in the subtitle and
    // cannot be changed from this row.
    showAlertChecked(m_chargeTarget, charge.isEnabled());
    row("chargeLimitAlertRow")
        ->setSubtitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Notify when device reaches %@% while charging."),
                              {QString::number(charge.targetLimit())}));
    showAlertChecked(m_lowBattery, charge.isLowBatteryAlertEnabled());
    row("lowBatteryAlertRow")
        ->setSubtitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Alert when battery level drops to %@% or below."),
                              {QString::number(charge.lowBatteryThreshold())}));

    // What this computer reads: the processor's sensor (hwmon) where there is
    // one, else the kernel's thermal zones against their trip points.
    showAlertChecked(m_thermal, rules.cpuTempAlertEnabled());
    // The threshold is a double and goes through wholeNumber(), so it appears without decimals.
    row("thermalAlertRow")
        ->setSubtitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Notify when the processor reaches %@ °C or, without a "
                                                           "processor sensor, a thermal zone passes its trip point."),
                              {wholeNumber(rules.cpuTempThresholdC())}));
    showAlertChecked(m_sustainedCPU, rules.sustainedHighCPUEnabled());
    // The placeholders are filled in order, the percentage first and the minutes second: 80 and 5
    // read "≥80% CPU for 5 min."
    row("sustainedCPUAlertRow")
        ->setSubtitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Alert if an app uses ≥%@% CPU for %@ min."),
                              {wholeNumber(rules.sustainedHighCPUThresholdPercent()),
                               QString::number(rules.sustainedHighCPUMinutes())}));

    // Read once, so that the subtitle, the label and both buttons agree. A threshold of 4 appears
    // as "4.0" in the subtitle and "4" in the stepper's label.
    const double swap = rules.swapThresholdGB();
    showAlertChecked(m_swap, rules.swapAlertEnabled());
    row("swapAlertRow")
        ->setSubtitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Alert when swap in use (from /proc/meminfo) reaches %@ GB."),
                              {QString::number(swap, 'f', 1)}));
    m_swapThresholdRow->setVisible(rules.swapAlertEnabled());
    m_swapThresholdLabel->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Swap Alert Threshold: %@ GB"),
                                          {QString::number(swap, 'f', 0)}));
    // Strict comparisons switch a button off exactly at its bound: minus at 1, plus at 32. At 1.5
    // minus still works, and the controller turns the requested 0.5 into 1.
    m_swapDown->setEnabled(swap > AlertRulesController::minSwapThresholdGB);
    m_swapUp->setEnabled(swap < AlertRulesController::maxSwapThresholdGB);

    showAlertChecked(m_vpn, rules.vpnAndIPAlertEnabled());
    showAlertChecked(m_trashSentinel, m_services.trashSentinel->isEnabled());
    // The notice is updated after the switches and before its visibility is read, or the
    // comparison below would use the old state.
    m_notice->follow();
    // isVisibleTo() tells whether the notice would show once this section does, so the answer is
    // right even while the window is closed; isVisible() would be false then.
    const bool noticeShown = m_notice->isVisibleTo(this);
    // The notice is logged only when it comes or goes. Its arrival is announced under its own
    // name, its departure as "alerts", and the return keeps one refresh from announcing twice.
    if (noticeShown != m_noticeShown) {
        m_noticeShown = noticeShown;
        qCDebug(lcSettings) << "notifications blocked notice shown:" << noticeShown;
        PreferencesWindow::announcePainted(this, noticeShown ? QStringLiteral("blocked notice") : QStringLiteral("alerts"));
        return;
    }
    PreferencesWindow::announcePainted(this, QStringLiteral("alerts"));
}

// --- Cross-device battery alerts ---

const char* CrossEcosystemSection::symbolFor(BatteryMilestoneKind kind)
{
    // There is no default label, so a compiler that warns about switches can point out a kind
    // added later. The return after the switch covers a value outside the listed kinds.
    switch (kind) {
    case BatteryMilestoneKind::targetReached:
        return "bolt.badge.checkmark";
    case BatteryMilestoneKind::fullyCharged:
        return "battery.100.bolt";
    case BatteryMilestoneKind::lowBattery:
        return "battery.25";
    case BatteryMilestoneKind::criticallyLow:
        return "exclamationmark.triangle.fill";
    }
    return "battery.25";
}

CrossEcosystemSection::CrossEcosystemSection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::crossEcosystem,
                         kit::tr(preferencesSectionTitle(PreferencesSectionID::crossEcosystem)), Look::plate, parent),
      m_services(services)
{
    // A relay is a precondition of this section, here and in refresh(), whereas the push bridge
    // further down is optional.
    BatteryMilestoneRelay& relay = *m_services.milestoneRelay;
    m_relay = alertSwitchRow(
        *this,
        new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cross-Ecosystem Alerts")),
                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer reaching its charge target alerts your "
                                                                "other devices, and the other way round.")),
                           "app.connected.to.app.below.fill", PreferencesTint::blue),
        QStringLiteral("milestoneRelay"));
    // This is the main switch: refresh() hides the three rows below it while it is off. Their
    // settings are left as they are and appear again when it is switched on.
    connect(m_relay, &SwitchToggle::toggled, this, [this](bool on) {
        qCDebug(lcSettings) << "milestone relay:" << on;
        m_services.milestoneRelay->setEnabled(on);
    });

    // Hands out the row as well as the switch, because refresh() has to hide the whole row with
    // its text and not just the control.
    const auto plainSwitch = [this](const QString& text, const QString& name, QWidget** rowOut) {
        auto* box = new SwitchToggle;
        box->setObjectName(name);
        QWidget* row = alertPlainRow(text, box);
        row->setObjectName(name + QStringLiteral("Row"));
        addRow(row);
        *rowOut = row;
        return box;
    };
    m_publish = plainSwitch(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Announce this device's battery")),
                            QStringLiteral("milestonePublishes"), &m_publishRow);
    // The three secondary switches write only their own option. The relay's settingsChanged signal
    // then leads back to refresh().
    connect(m_publish, &SwitchToggle::toggled, this, [this](bool on) { m_services.milestoneRelay->setPublishesLocalMilestones(on); });
    m_charge = plainSwitch(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Charge target & fully charged")),
                           QStringLiteral("milestoneCharge"), &m_chargeRow);
    connect(m_charge, &SwitchToggle::toggled, this, [this](bool on) { m_services.milestoneRelay->setNotifiesChargeMilestones(on); });
    m_low = plainSwitch(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Low & critical battery")), QStringLiteral("milestoneLow"),
                        &m_lowRow);
    connect(m_low, &SwitchToggle::toggled, this, [this](bool on) { m_services.milestoneRelay->setNotifiesLowBattery(on); });

    // The last alert another device sent: its summary (a name from outside, shown as plain text) and its kind's symbol.
    auto* lastValue = new QWidget;
    auto* lastLayout = new QHBoxLayout(lastValue);
    lastLayout->setContentsMargins(0, 0, 0, 0);
    lastLayout->setSpacing(5);
    m_lastAlertIcon = new QLabel;
    // A fixed box slightly larger than the 12-point symbol keeps the start of the summary in place
    // whichever symbol is shown.
    m_lastAlertIcon->setFixedSize(14, 14);
    m_lastAlert = new QLabel;
    m_lastAlert->setObjectName(QStringLiteral("lastAlertReceived"));
    m_lastAlert->setTextFormat(Qt::PlainText);
    m_lastAlert->setFont(QuorvelFont::system(11, QFont::Normal));
    m_lastAlert->setForegroundRole(QPalette::PlaceholderText);
    lastLayout->addWidget(m_lastAlertIcon);
    lastLayout->addWidget(m_lastAlert);
    m_lastAlertRow = alertPlainRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Last alert received")), lastValue);
    m_lastAlertRow->setObjectName(QStringLiteral("lastAlertRow"));
    addRow(m_lastAlertRow);

    // Given its own row and not a subtitle, so that it can wrap over several lines and be hidden
    // as a whole. The left inset lines it up with the titles above.
    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("instantDeliveryError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setFont(QuorvelFont::system(10, QFont::Normal));
    m_error->setForegroundRole(QPalette::PlaceholderText);
    m_errorRow = new QWidget;
    m_errorRow->setObjectName(QStringLiteral("instantDeliveryErrorRow"));
    auto* errorLayout = new QHBoxLayout(m_errorRow);
    errorLayout->setContentsMargins(alertsTitleInset, 4, 12, 8);
    errorLayout->addWidget(m_error, 1);
    addRow(m_errorRow);

    setFooter(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Milestones travel through your own sync folder. No servers, no "
                                                   "accounts, and only the battery percentage and device name are "
                                                   "shared.")));

    connect(&relay, &BatteryMilestoneRelay::settingsChanged, this, &CrossEcosystemSection::refresh);
    connect(&relay, &BatteryMilestoneRelay::lastReceivedEventChanged, this, &CrossEcosystemSection::refresh);
    // Without a bridge there is no error to follow, and refresh() treats that case like a bridge
    // that reports none.
    if (BatteryMilestonePushBridge* bridge = m_services.pushBridge)
        connect(bridge, &BatteryMilestonePushBridge::lastErrorDescriptionChanged, this, &CrossEcosystemSection::refresh);
    refresh();
}

void CrossEcosystemSection::refresh()
{
    const BatteryMilestoneRelay& relay = *m_services.milestoneRelay;
    const bool on = relay.isEnabled();
    // The four switches are set even while the relay is off, so the hidden rows already hold the
    // right state when they appear.
    showAlertChecked(m_relay, on);
    showAlertChecked(m_publish, relay.publishesLocalMilestones());
    showAlertChecked(m_charge, relay.notifiesChargeMilestones());
    showAlertChecked(m_low, relay.notifiesLowBattery());
    for (QWidget* row : {m_publishRow, m_chargeRow, m_lowRow})
        row->setVisible(on);

    // A reference to the relay's own value, used only within this call; what has to last is copied
    // into the widgets.
    const std::optional<BatteryMilestoneEvent>& last = relay.lastReceivedEvent();
    // Both conditions are needed: an alert received earlier stays out of sight while the relay is
    // off.
    m_lastAlertRow->setVisible(on && last.has_value());
    if (last) {
        // symbolFor() returns string literals, so the pointer stays valid and nothing has to be
        // freed.
        m_lastAlertSymbol = symbolFor(last->kind);
        m_lastAlert->setText(last->shortSummary());
        // Drawn again on each refresh with the palette and pixel ratio of that moment, so the icon
        // follows a change of either at the next refresh.
        m_lastAlertIcon->setPixmap(SymbolIcons::pixmap(QString::fromLatin1(m_lastAlertSymbol), 12,
                                                       palette().color(QPalette::PlaceholderText), devicePixelRatioF()));
    } else {
        // The icon keeps its last pixmap, which is not seen because the row is hidden whenever
        // there is no alert.
        m_lastAlertSymbol = nullptr;
        m_lastAlert->clear();
    }

    const BatteryMilestonePushBridge* bridge = m_services.pushBridge;
    // A missing bridge and a bridge without an error both give an empty optional, so the lines
    // below need one test only.
    const std::optional<QString> error = bridge ? bridge->lastErrorDescription() : std::nullopt;
    // The error text is cleared when there is none, so no old message is left in the hidden row.
    m_errorRow->setVisible(on && error.has_value());
    // The channel's own words, spliced in unchanged.
    m_error->setText(error ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Instant delivery is unavailable (%@). Alerts will "
                                                                  "still arrive the next time this device opens "
                                                                  "Quorvel."),
                                     {*error})
                           : QString());
    PreferencesWindow::announcePainted(this, QStringLiteral("cross-device alerts"));
}

} // namespace quorvel

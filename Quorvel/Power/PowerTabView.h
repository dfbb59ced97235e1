#pragma once

#include "Quorvel/Power/PowerTabFigures.h"
#include "Quorvel/Power/QuorvelEnergyReportSection.h"
#include "Quorvel/Power/SleepBlockersCard.h"

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/SystemInfo.h"

#include <QFuture>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace quorvel {

class CapsuleButton;
class CardLabel;
class KeepAwakeController;
class MetricRow;
class PowerBar;
class QuorvelBentoCard;
class SheetPresenter;

// What the power screen draws on, handed in by whoever builds it (the
// application's assembly, a test). Everything must outlive the screen.
struct PowerTabServices {
    SheetPresenter& sheets;
    KeepAwakeController& keepAwake;
    SleepBlockersCard::Dependencies keepAwakeCard;
    // Keeps the reading as this computer's last-seen battery state.
    std::function<QFuture<void>(const std::optional<BatterySample>&, const std::optional<BatteryDiagnostics>&)> recordSample;
    // The system's power-saver flag, read when there is no battery reading;
    // none when it cannot be read.
    std::function<std::optional<bool>()> systemLowPowerMode;
    // Measures this program; none: the energy section is left out.
    QuorvelEnergyReportSection::Measure measureEnergy;
    // The battery history sheet; none: "History Log" is left out.
    std::function<QWidget*()> makeHistorySheet;
    // The system's name from os-release, for the computer's info sheet.
    QString osName;
    std::function<Date()> clock;
    int savedFeedbackMs = 2000;
    // Opens the battery history in a window of its own; when given, "History
    // Log" opens it instead of a sheet.
    std::function<void()> openHistory;
};

// The power detail screen: a header with the battery's cycle badge, the
// battery card (this computer's identity, the charge and health bars, the
// battery's facts, the info sheets and the record action), the keep-awake
// card and this program's own energy use. It samples nothing itself: the
// router hands it each new reading through setInputs().
//
// A reading that says no battery is installed counts as none; without a
// battery the card says so and draws no charge level or bar. Numbers follow
// the interface language's locale.
class PowerTabView final : public QWidget {
    Q_OBJECT
public:
    PowerTabView(const PowerTabServices& services, std::optional<BatterySample> sample,
                 std::optional<BatteryDiagnostics> diagnostics, SystemInfo info, QWidget* parent = nullptr);

    void setInputs(const std::optional<BatterySample>& sample, const std::optional<BatteryDiagnostics>& diagnostics);

    // --- What the screen shows now (for tests and screenshots) -----------
    QString cycleBadgeText() const;
    QuorvelBentoCard* batteryCard() const { return m_card; }
    QString subtitleKey() const { return m_subtitleKey; }
    QString headline() const;
    QString deviceIdentifier() const;
    QString modelText() const;
    QString chargeMahText() const;
    // The charge bar, or null while no level is known (no battery, or one
    // that reports no charge).
    PowerBar* chargeBar() const;
    // "No battery" while the card says there is none, else empty.
    QString noBatteryMessage() const;
    // The health bar, or null while "Not reported by this device" shows.
    PowerBar* healthBar() const;
    QString healthSourceTag() const;
    // The facts rows shown, labels as keys.
    QList<PowerFact> shownFacts() const;
    CapsuleButton* computerInfoButton() const { return m_computerInfoButton; }
    CapsuleButton* batteryInfoButton() const { return m_batteryInfoButton; }
    CapsuleButton* historyButton() const { return m_historyButton; }
    CapsuleButton* recordButton() const { return m_recordButton; }
    bool isShowingSaved() const { return m_showingSaved; }
    SleepBlockersCard* keepAwakeCard() const { return m_keepAwakeCard; }
    QuorvelEnergyReportSection* energySection() const { return m_energy; }
    // The sheet shown now from this screen, if any.
    QWidget* shownSheet() const { return m_sheet; }

    void recordCurrentSample();

signals:
    // "Saved!" came up (true) or went (false).
    void savedFeedbackChanged(bool showing);

private:
    void render();
    void buildFrame();
    void presentSheet(QWidget* sheet);
    void setSaved(bool saved);

    const PowerTabServices& m_services;
    std::optional<BatterySample> m_sample;
    std::optional<BatteryDiagnostics> m_diagnostics;
    SystemInfo m_info;
    std::optional<bool> m_systemLowPower;
    bool m_systemLowPowerRead = false;
    QString m_subtitleKey;
    bool m_showingSaved = false;
    int m_recordGeneration = 0;

    CardLabel* m_badge = nullptr;
    QuorvelBentoCard* m_card = nullptr;
    QWidget* m_cardBody = nullptr;
    QVBoxLayout* m_cardHolder = nullptr;
    CardLabel* m_headline = nullptr;
    CardLabel* m_deviceIdentifier = nullptr;
    CardLabel* m_model = nullptr;
    CapsuleButton* m_computerInfoButton = nullptr;
    CapsuleButton* m_batteryInfoButton = nullptr;
    QWidget* m_charge = nullptr;
    CardLabel* m_chargeMah = nullptr;
    PowerBar* m_chargeBar = nullptr;
    QWidget* m_healthReported = nullptr;
    CardLabel* m_sourceTag = nullptr;
    PowerBar* m_healthBar = nullptr;
    QWidget* m_healthMissing = nullptr;
    QWidget* m_noBattery = nullptr;
    CardLabel* m_noBatteryLabel = nullptr;
    QVBoxLayout* m_factsLayout = nullptr;
    QList<MetricRow*> m_factRows;
    CapsuleButton* m_historyButton = nullptr;
    CapsuleButton* m_recordButton = nullptr;
    SleepBlockersCard* m_keepAwakeCard = nullptr;
    QuorvelEnergyReportSection* m_energy = nullptr;
    QPointer<QWidget> m_sheet;
};

} // namespace quorvel

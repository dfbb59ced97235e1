#pragma once

#include "Quorvel/DataPlan/DataPlanTabModel.h"
#include "Quorvel/DataPlan/SpeedTestSection.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;

namespace quorvel {

class CardLabel;
class DataPlanSettingsView;
class NetworkUsageChart;
class RingGauge;

// The popover's data-plan screen, top to bottom: the title with the gear that
// opens the plan's settings; with no plan in force (none set, no modem), a
// word that this computer has no mobile broadband and a button to set a plan
// by hand, in place of the ring and the chart; else the ring of the cycle's cellular use against the
// plan (green, orange from 80 %, red from 100 %) with the use in bytes and the
// days left; when the recent use says so, when the plan runs out; a notice
// when plan-limit notices cannot be shown, and one in a copy of the program
// that does not record network use; the chart of the cycle's cellular use per
// day; and the speed test with its history.
//
// Created each time the screen is opened; showing it loads the usage. Its
// figures are worked out by DataPlanTabFigures; the view only lays them out.
// Main thread only.
class DataPlanTabView : public QWidget {
    Q_OBJECT
public:
    static constexpr int ringSide = 140;

    DataPlanTabView(DataPlanTabModel::Dependencies model, SpeedTestSection::Dependencies speedTest,
                    QWidget* parent = nullptr);
    ~DataPlanTabView() override;

    DataPlanTabModel& model() const { return *m_model; }
    SpeedTestSection* speedTest() const { return m_speedTest; }
    // The figures on screen now.
    const DataPlanTabFigures& figures() const { return m_figures; }
    RingGauge* ring() const { return m_ring; }
    NetworkUsageChart* chart() const { return m_chart; }
    QAbstractButton* settingsButton() const { return m_gear; }
    // The texts of the summary's lines (empty for a line that is not shown).
    QString projectionText() const;
    // The headline shown in place of the figures when no plan is in force.
    QString noPlanText() const;
    QAbstractButton* setUpButton() const { return m_setUpButton; }
    QString permissionNoticeText() const;
    QString notRecordedText() const;
    QString chartPlaceholderText() const;
    // The settings sheet while it is up.
    DataPlanSettingsView* settingsSheet() const;

    // The gear: the plan's settings over the popover.
    void openSettings();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refresh();

    DataPlanTabModel* m_model = nullptr;
    SpeedTestSection::Dependencies m_speedDeps;
    DataPlanTabFigures m_figures;
    QAbstractButton* m_gear = nullptr;
    QWidget* m_noPlanArea = nullptr;
    CardLabel* m_noPlanTitle = nullptr;
    CardLabel* m_noPlanText = nullptr;
    QAbstractButton* m_setUpButton = nullptr;
    QWidget* m_summaryArea = nullptr;
    QWidget* m_cycleArea = nullptr;
    RingGauge* m_ring = nullptr;
    CardLabel* m_usage = nullptr;
    CardLabel* m_daysLeft = nullptr;
    CardLabel* m_projection = nullptr;
    CardLabel* m_permission = nullptr;
    CardLabel* m_notRecorded = nullptr;
    NetworkUsageChart* m_chart = nullptr;
    CardLabel* m_chartPlaceholder = nullptr;
    SpeedTestSection* m_speedTest = nullptr;
    QPointer<DataPlanSettingsView> m_settings;
};

} // namespace quorvel

#pragma once

#include "Quorvel/System/SystemInfoSheet.h"

#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/SystemInfo.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace quorvel {

class SheetPresenter;
class StorageText;
class SystemFactBadge;

// A summary of this computer on an instrument plate: its model with the
// battery's state (or a chevron without a battery), the uptime ticking every
// second while shown, the boot date, and its system, cores, memory and the
// battery's remaining time. A click opens the system information sheet.
class SystemStatusCard : public QAbstractButton {
    Q_OBJECT
public:
    SystemStatusCard(SystemInfo info, std::optional<BatterySample> battery, SheetPresenter& sheets,
                     SystemInfoSheet::Dependencies sheet, QWidget* parent = nullptr);
    ~SystemStatusCard() override;

    QString uptimeText() const;
    // The facts of the bottom row, in order.
    QList<SystemFactBadge*> facts() const { return m_facts; }
    bool showsBatteryPill() const { return m_showsPill; }
    SystemInfoSheet* sheet() const { return m_sheet; }
    bool isTicking() const { return m_ticker.isActive(); }
    void refreshUptime();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void openSheet();

    SystemInfo m_info;
    SheetPresenter& m_sheets;
    SystemInfoSheet::Dependencies m_sheetDeps;
    StorageText* m_uptime = nullptr;
    QList<SystemFactBadge*> m_facts;
    bool m_showsPill = false;
    QPointer<SystemInfoSheet> m_sheet;
    QTimer m_ticker;
};

} // namespace quorvel

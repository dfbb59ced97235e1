#pragma once

#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"
#include "QuorvelKit/Stores/SpeedTestHistoryRecord.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace quorvel {

class PassRecorder;

// Small pieces every area's screens share: the questions before an action
// that cannot be undone, the clipboard, where the save dialogs start and the
// stored histories as the screens read them.

// Asks before an action that cannot be taken back; Cancel is the default and what
// Escape answers. The texts stay plain: the names in them come from the machine.
bool askBeforeActing(QWidget* parent, const QString& title, const QString& text, const QString& action,
                     const QString& detail = {});

// After a window or the popover closed: drops the pictures kept for drawing
// (symbols, themed icons) and hands the heap's freed pages back to the system.
void giveBackAfterClosing();

// Puts one plain text on the desktop's clipboard.
void copyToClipboard(const QString& text);

// Where the save dialogs start: the Documents folder, or the home folder when
// there is none (Qt would otherwise open the program's working folder).
QString documentsFolder();

// The stored daily network usage as the screens read it; without a recorder
// (no shared container) nothing is counted.
std::function<QFuture<QList<DailyNetworkUsagePoint>>(int days)> dailyNetworkTotalsOf(std::shared_ptr<PassRecorder> recorder);

// The stored battery history; without a recorder there is none.
std::function<QFuture<QList<BatteryHistoryPoint>>()> batteryHistoryOf(std::shared_ptr<PassRecorder> recorder);

// One stored speed test's details; `close` dismisses them.
QWidget* makeSpeedTestDetail(const SpeedTestHistoryRecord& record, std::function<void()> close);

} // namespace quorvel

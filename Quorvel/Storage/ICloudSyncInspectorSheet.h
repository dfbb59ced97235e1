#pragma once

#include "Quorvel/DiskParts/ICloudSyncFigures.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QVBoxLayout;

namespace quorvel {

class ICloudSyncResuscitatorEngine;
class SegmentedPicker;
class StoragePlateButton;

// "iCloud Sync Resuscitator & Queue Inspector", shown as a sheet: the queue
// badge, the two sync daemons with the queue's counters, the last restart's
// outcome and the action line, the filter and search over the queued files
// with a row per file (reveal, evict, download), and the summary with the
// restart button. On a system without the drive (the engine's status says
// so) it shows the engine's unavailableText() card in place of the daemons,
// the list and the summary, with every button but Close disabled.
// Presentation state only; every fact and action is the engine's. Main thread.
class ICloudSyncInspectorSheet : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        std::function<void()> close;         // dismisses the sheet
        std::function<qint64()> monotonicMs; // the toast's clock; default: a steady clock
        QString home;                        // paths are shown relative to it
    };

    ICloudSyncInspectorSheet(ICloudSyncResuscitatorEngine& engine, Dependencies dependencies, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {640, 520}; }

    SyncFilter filter() const { return m_filter; }
    void setFilter(SyncFilter filter);
    QString searchQuery() const;
    const SyncActionToast& toast() const { return m_toast; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void fillItems();
    void evict(const ICloudSyncItem& item, bool download);
    void showToast(SyncActionToast::Line line);
    void scheduleToastClearing();
    qint64 nowMs() const;
    QWidget* makeDaemonStrip();
    QWidget* makeBanner();
    QWidget* makeRow(const ICloudSyncItem& item);

    ICloudSyncResuscitatorEngine& m_engine;
    Dependencies m_deps;
    SyncFilter m_filter = SyncFilter::all;
    SyncActionToast m_toast;
    QTimer m_toastTimer;
    bool m_scannedOnOpen = false;

    QVBoxLayout* m_badgeSlot = nullptr;
    QVBoxLayout* m_stripSlot = nullptr;
    QVBoxLayout* m_bannerSlot = nullptr;
    QVBoxLayout* m_itemsSlot = nullptr;
    QVBoxLayout* m_footerSlot = nullptr;
    SegmentedPicker* m_picker = nullptr;
    QLineEdit* m_search = nullptr;
    StoragePlateButton* m_clearSearch = nullptr;
    StoragePlateButton* m_scan = nullptr;
    StoragePlateButton* m_resuscitate = nullptr;
};

} // namespace quorvel

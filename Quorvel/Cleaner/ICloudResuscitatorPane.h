#pragma once

#include "Quorvel/DiskParts/ICloudSyncFigures.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace quorvel {

class ICloudSyncResuscitatorEngine;

// The cleaner's cloud-sync section: the header card with the queue's ring,
// title and summary and the Scan Queue and Force Resuscitate buttons; the
// two daemons' chips and the link to the inspector sheet; and the first
// eight items the engine tracks. It shows the engine's state alone and
// redraws on each change. On a system without the drive the header shows the
// engine's unavailableText() with both buttons disabled, and no chips.
// Main thread.
class ICloudResuscitatorPane : public QWidget {
    Q_OBJECT
public:
    // `openInspector` empty: no link to the sheet.
    ICloudResuscitatorPane(ICloudSyncResuscitatorEngine& engine, std::function<void()> openInspector, QString home,
                           QWidget* parent = nullptr);

private:
    void refresh();
    QWidget* makeHeader();
    QWidget* makeDaemonRow();
    QWidget* makeList();

    ICloudSyncResuscitatorEngine& m_engine;
    std::function<void()> m_openInspector;
    QString m_home;
    QVBoxLayout* m_slot = nullptr;
};

} // namespace quorvel

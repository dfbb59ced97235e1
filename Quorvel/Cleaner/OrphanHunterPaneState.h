#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

struct CleanerOrphanData {
    QList<OrphanLeftoverGroup> orphanGroups;
    bool isScanningOrphans = false;
    bool isCleaningOrphans = false;
    std::optional<quint64> cleanedOrphanBytes;
    bool hasScannedOrphans = false;
    // The last scan could not read the installed applications, so it offers nothing.
    bool catalogueUnreadable = false;
    // True while the browser-session warning is up, and whether a clean waits for it.
    bool showsBrowserDataWarning = false;
    bool hasPendingOrphanClean = false;

    bool operator==(const CleanerOrphanData&) const = default;
};

// The leftovers section: the leftovers of removed applications with their
// scan and clean (a browser's or secret store's warned about first), and the
// leftovers the Trash sentinel found.
//
// Kept by the cleaner tab, which picks the section; main thread. Every
// engine answer is taken back on this object, so one that comes after the
// tab is gone is dropped; per list the newest request's answer is shown,
// and a busy flag clears when the newest action of its kind ends, failure
// included.
class OrphanHunterPaneState : public QObject {
    Q_OBJECT
public:
    OrphanHunterPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                          QObject* parent = nullptr);

    const CleanerOrphanData& data() const { return m_data; }

    // Leftovers of removed applications.
    void scanOrphans();
    // Ticking a browser's or secret store's leftovers warns first.
    void toggleOrphanGroup(const QString& id);
    // Warns first when a ticked group is a browser's or secret store's.
    void cleanSelectedOrphans();
    // Asks, naming each ticked group, then moves them to the Trash and scans again.
    void performOrphanClean();
    quint64 selectedOrphanBytes() const;
    // The leftovers of an application moved to the Trash (the sentinel's
    // finding): asks, naming each item, then moves them to the Trash.
    void cleanDetectedLeftover();
    void dismissDetectedLeftover();

signals:
    void changed();

private:
    void set(const CleanerOrphanData& value);

    const CleanerTabServices& m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    CleanerOrphanData m_data;
    // The clean that waits for the browser-session warning.
    std::function<void()> m_pendingOrphanClean;
    // Request numbers: per list (the newest writes it) and per busy flag
    // (the newest of its kind clears it).
    quint64 m_serial = 0;
    quint64 m_orphanList = 0, m_orphanScan = 0, m_orphanClean = 0;
};

} // namespace quorvel

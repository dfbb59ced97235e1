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

struct CleanerDevData {
    QList<DeveloperCleanCategory> devCategories;
    bool isScanningDev = false;
    bool isCleaningDev = false;
    std::optional<quint64> cleanedDevBytes;
    bool hasScannedDev = false;
    // Why the last scan or clean did not finish; cleared by the next success.
    std::optional<QString> devError;

    bool operator==(const CleanerDevData&) const = default;
};

// The developer caches section: the cache categories with their scan and clean.
//
// Kept by the cleaner tab, which picks the section; main thread. Every
// engine answer is taken back on this object, so one that comes after the
// tab is gone is dropped; per list the newest request's answer is shown,
// and a busy flag clears when the newest action of its kind ends, failure
// included.
class DevCleanPaneState : public QObject {
    Q_OBJECT
public:
    DevCleanPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                      QObject* parent = nullptr);

    const CleanerDevData& data() const { return m_data; }

    // Developer caches.
    void scanDeveloperCaches();
    void toggleDevCategory(const QString& id);
    // Asks first, naming the ticked categories with their sizes and that
    // they are deleted for good; then cleans them and scans again.
    void requestDevClean();
    void cleanSelectedDevCaches();
    quint64 selectedDevBytes() const;

signals:
    void changed();

private:
    void set(const CleanerDevData& value);

    const CleanerTabServices& m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    CleanerDevData m_data;
    // Request numbers: per list (the newest writes it) and per busy flag
    // (the newest of its kind clears it).
    quint64 m_serial = 0;
    quint64 m_devList = 0, m_devScan = 0, m_devClean = 0;
};

} // namespace quorvel

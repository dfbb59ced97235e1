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

struct CleanerJunkData {
    QList<JunkCategory> categories;
    bool isScanningJunk = false;
    bool isCleaningJunk = false;
    std::optional<quint64> cleanedJunkBytes;
    bool hasScannedJunk = false;
    // Why the last scan or clean was refused; cleared by the next success.
    std::optional<QString> junkError;

    bool operator==(const CleanerJunkData&) const = default;
};

struct CleanerBrowserData {
    QList<InstalledBrowserInfo> detectedBrowsers;
    bool hasDetected = false;
    // A settings page that did not open says so here.
    std::optional<QString> openFailure;

    bool operator==(const CleanerBrowserData&) const = default;
};

// The system junk section: the junk categories with their scan and clean,
// and the browser tuner beside them.
//
// Kept by the cleaner tab, which picks the section; main thread. Every
// engine answer is taken back on this object, so one that comes after the
// tab is gone is dropped; per list the newest request's answer is shown,
// and a busy flag clears when the newest action of its kind ends, failure
// included.
class SystemJunkPaneState : public QObject {
    Q_OBJECT
public:
    SystemJunkPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                        QObject* parent = nullptr);

    const CleanerJunkData& data() const { return m_data; }
    const CleanerBrowserData& browsers() const { return m_browsers; }

    // System junk.
    void scanJunk();
    void toggleJunkCategory(const QString& id);
    // Asks first, naming the ticked categories, their folders and sizes;
    // then cleans them and scans again.
    void requestJunkClean();
    void cleanSelectedJunk();
    quint64 selectedJunkBytes() const;
    // The browser tuner.
    void detectBrowsers();
    void openBrowserSettings(BrowserTargetApp browser);

signals:
    void changed();
    void browsersChanged();

private:
    void set(const CleanerJunkData& value);
    void setBrowsers(const CleanerBrowserData& value);

    const CleanerTabServices& m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    CleanerJunkData m_data;
    CleanerBrowserData m_browsers;
    // Request numbers: per list (the newest writes it) and per busy flag
    // (the newest of its kind clears it).
    quint64 m_serial = 0;
    quint64 m_junkList = 0, m_junkScan = 0, m_junkClean = 0, m_browserList = 0;
};

} // namespace quorvel

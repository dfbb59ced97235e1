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

struct CleanerExtensionsData {
    QList<SystemExtensionEntry> extensionsList;
    bool isScanningExtensions = false;
    bool hasScannedExtensions = false;
    // Why the last removal was refused (the scanner's or the Trash's own
    // words); cleared by the next removal that went through.
    std::optional<QString> removalFailure;

    bool operator==(const CleanerExtensionsData&) const = default;
};

// The plug-ins section: the plug-ins found, and moving one to the Trash after asking.
//
// Kept by the cleaner tab, which picks the section; main thread. Every
// engine answer is taken back on this object, so one that comes after the
// tab is gone is dropped; per list the newest request's answer is shown,
// and a busy flag clears when the newest action of its kind ends, failure
// included.
class ExtensionsPaneState : public QObject {
    Q_OBJECT
public:
    ExtensionsPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                        QObject* parent = nullptr);

    const CleanerExtensionsData& data() const { return m_data; }

    // Plug-ins.
    void scanExtensions();
    // Asks first, naming the plug-in, its size and that it goes to the
    // Trash; a plug-in of the system is never offered.
    void requestExtensionRemoval(const SystemExtensionEntry& entry);
    // Moves it to the Trash, then scans again whatever the outcome.
    void removeExtension(const SystemExtensionEntry& entry);

signals:
    void changed();

private:
    void set(const CleanerExtensionsData& value);

    const CleanerTabServices& m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    CleanerExtensionsData m_data;
    // Request numbers: per list (the newest writes it) and per busy flag
    // (the newest of its kind clears it).
    quint64 m_serial = 0;
    quint64 m_extensionList = 0, m_extensionScan = 0;
};

} // namespace quorvel

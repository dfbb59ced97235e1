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

// How a Homebrew action's feedback reads: done, not done (orange, with the
// warning symbol), or still going on its own.
enum class BrewFeedbackTone { success, warning, pending };

struct CleanerBrewData {
    // No value before the first look.
    std::optional<HomebrewAuditSnapshot> brewSnapshot;
    bool isScanningBrew = false;
    bool isRunningBrewAction = false;
    std::optional<QString> upgradingBrewPackageID;
    std::optional<QString> brewFeedbackMessage;
    BrewFeedbackTone brewFeedbackTone = BrewFeedbackTone::success;

    bool operator==(const CleanerBrewData&) const = default;
};

// The Homebrew section: the packages, their upgrades and the orphan formulae's removal.
//
// Kept by the cleaner tab, which picks the section; main thread. Every
// engine answer is taken back on this object, so one that comes after the
// tab is gone is dropped; per list the newest request's answer is shown,
// and a busy flag clears when the newest action of its kind ends, failure
// included.
class HomebrewPaneState : public QObject {
    Q_OBJECT
public:
    HomebrewPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                      QObject* parent = nullptr);

    const CleanerBrewData& data() const { return m_data; }

    // Homebrew. Each action reads the list again when it ends, whatever it did.
    void scanHomebrew();
    void upgradeBrewPackage(const HomebrewOutdatedPackage& package);
    void upgradeAllBrewPackages();
    // Asks first, naming the orphan formulae shown; then removes exactly those.
    void requestAutoremoveBrewOrphans();
    void autoremoveBrewOrphans(const QStringList& orphansShown);

signals:
    void changed();

private:
    void set(const CleanerBrewData& value);
    // Takes an action's outcome, reads the list again and says how it went.
    void finishBrewAction(const QFuture<HomebrewActionOutcome>& outcome, const QString& successText, const QString& failureText);

    const CleanerTabServices& m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    CleanerBrewData m_data;
    // Request numbers: per list (the newest writes it) and per busy flag
    // (the newest of its kind clears it).
    quint64 m_serial = 0;
    quint64 m_brewList = 0, m_brewScan = 0, m_brewAction = 0;
};

} // namespace quorvel

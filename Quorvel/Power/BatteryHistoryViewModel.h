#pragma once

#include "QuorvelKit/Foundation/BatteryChargeSessionPoint.h"
#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"
#include "QuorvelKit/Stores/PendingChargeSession.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace quorvel {

class BatteryChargeSessionStore;
struct ThisMachine;

// Which history the battery history window shows.
enum class BatteryHistoryViewMode { chargeSessions, healthDegradation };

namespace batteryHistoryViewMode {
QList<BatteryHistoryViewMode> allCases();
QString rawValue(BatteryHistoryViewMode mode); // "Charge Sessions", "Battery Health & Cycles"
QString systemImage(BatteryHistoryViewMode mode);
QString title(BatteryHistoryViewMode mode); // the raw value, translated
} // namespace batteryHistoryViewMode

// One entry of the device filter: this computer ("current"), a synced device
// (its display name) or every device ("all").
struct BatteryDeviceFilterItem {
    QString id;
    QString name;
    QString model;
    QString icon;
    qint64 count = 0; // records or sessions of the entry in the current view mode
    bool isCurrent = false;

    bool operator==(const BatteryDeviceFilterItem&) const = default;
};

// What this computer is known by in the records and sessions it wrote.
struct LocalBatteryDevice {
    QString deviceID;             // the persistent device identifier sessions carry
    QString name;                 // the name records carry: the host name, else the model
    QString model;                // the marketing model
    std::optional<QString> serial; // the firmware serial, when it can be read

    static LocalBatteryDevice of(const ThisMachine& machine);
};

// The model behind the battery history window: the battery-health records of
// this computer and of the user's other devices, a mirror of the charge
// sessions of the session store, and everything derived from them (the device
// filter, the selected device's records and sessions, its newest record).
//
// A record is this computer's by its device serial when it carries one, else
// by the name this computer writes; a record with neither name nor model is
// too (older records carry no device). A model alone never makes a record
// this computer's: two machines of one model are two devices. A session is
// this computer's by its device identifier when it carries one, else by the
// same name rule.
//
// Main thread only. Each property signal fires only when the value changed.
class BatteryHistoryViewModel : public QObject {
    Q_OBJECT
public:
    static constexpr const char* currentFilter = "current";
    static constexpr const char* allFilter = "all";

    // Where the health records come from; each future may finish on any thread.
    struct Source {
        std::function<QFuture<QList<BatteryHistoryPoint>>()> fetch; // fails by an exception
        std::function<QFuture<void>(const QUuid&)> remove;          // fails by an exception
        // Fails by an exception (a quorvel::Error saying why) when nothing
        // could be recorded.
        std::function<QFuture<void>()> recordNow;
    };

    BatteryHistoryViewModel(Source source, BatteryChargeSessionStore& chargeStore, LocalBatteryDevice local,
                            QObject* parent = nullptr);

    const QList<BatteryHistoryPoint>& points() const { return m_points; }
    const QString& selectedFilter() const { return m_selectedFilter; }
    void setSelectedFilter(const QString& filter);
    BatteryHistoryViewMode viewMode() const { return m_viewMode; }
    void setViewMode(BatteryHistoryViewMode mode);
    bool isLoading() const { return m_loadsRunning > 0; }
    bool isRecording() const { return m_isRecording; }
    // Why the newest recording added nothing ("Could not record the battery:
    // this computer reports no battery."); empty once a recording succeeds or
    // while one runs.
    const QString& recordFailure() const { return m_recordFailure; }
    // The newest finished load failed (its points were emptied).
    bool lastLoadFailed() const { return m_lastLoadFailed; }
    const QList<BatteryChargeSessionPoint>& chargeSessions() const { return m_chargeSessions; }
    const std::optional<PendingChargeSession>& activePendingSession() const { return m_pending; }

    // Syncs the charge sessions, then reloads the records; the future gives
    // whether the records could be read (a failed read empties them). A load
    // that finishes after a newer one started leaves the newer one's points.
    QFuture<bool> load();
    // Records the battery now, then reloads; a failure is kept in
    // recordFailure(). While one recording runs another does nothing: the
    // future finishes at once.
    QFuture<void> recordNow();
    // Deletes a record (a failure is dropped), then reloads.
    QFuture<void> deleteRecord(const QUuid& id);
    // Deletes a session; the store keeps it deleted across merges.
    void deleteSession(const QUuid& id);

    // --- Derived, computed afresh on each call -----------------------------
    QList<BatteryHistoryPoint> filteredPoints() const;
    QList<BatteryChargeSessionPoint> filteredSessions() const;
    QList<BatteryChargeSessionPoint> sessionsWithGain() const;
    std::optional<BatteryHistoryPoint> latestPoint() const;
    QList<BatteryDeviceFilterItem> deviceFilters() const;
    std::optional<BatteryDeviceFilterItem> selectedFilterItem() const;
    bool isLocalOrAllFilter() const;
    bool isRemoteDeviceFilter() const { return !isLocalOrAllFilter(); }
    QString localDeviceName() const { return m_local.name; }
    QString localDeviceModel() const { return m_local.model; }
    QString localDeviceIcon() const;

    bool isThisDevice(const BatteryHistoryPoint& point) const;
    bool isThisDevice(const BatteryChargeSessionPoint& session) const;

signals:
    void pointsChanged();
    void selectedFilterChanged();
    void viewModeChanged();
    void isLoadingChanged();
    void isRecordingChanged();
    void recordFailureChanged();
    void chargeSessionsChanged();
    void activePendingSessionChanged();
    // Any of the above.
    void changed();

private:
    bool matchesName(const std::optional<QString>& name, const std::optional<QString>& model) const;
    void setPoints(QList<BatteryHistoryPoint> points);
    void setChargeSessions(const QList<BatteryChargeSessionPoint>& sessions);
    void setPending(const std::optional<PendingChargeSession>& pending);
    void setRecording(bool recording);
    void setRecordFailure(const QString& failure);
    // Runs `after` with the failure of `first` (none when it succeeded) once
    // `first` has finished and the records were reloaded.
    template <typename F>
    QFuture<void> thenLoad(QFuture<void> first, F&& after);

    Source m_source;
    BatteryChargeSessionStore& m_chargeStore;
    LocalBatteryDevice m_local;
    QList<BatteryHistoryPoint> m_points;
    QString m_selectedFilter = QString::fromLatin1(currentFilter);
    BatteryHistoryViewMode m_viewMode = BatteryHistoryViewMode::chargeSessions;
    int m_loadsRunning = 0;
    quint64 m_loadGeneration = 0;
    bool m_lastLoadFailed = false;
    bool m_isRecording = false;
    QString m_recordFailure;
    QList<BatteryChargeSessionPoint> m_chargeSessions;
    std::optional<PendingChargeSession> m_pending;
};

} // namespace quorvel

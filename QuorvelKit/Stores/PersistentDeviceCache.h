#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Stores/JsonStoreFile.h"
#include "QuorvelKit/Stores/PersistentDeviceSnapshot.h"

#include <QFuture>

#include <functional>
#include <optional>

namespace quorvel {

// One record about this computer in "PersistentDeviceCache.json" in the shared
// container: hardware facts, the last battery readings, the time spent on
// external power and the closed charging sessions. The file is loaded once;
// every change updates memory and then rewrites the whole file atomically.
// The open charging session joins the sessions when it is closed; until then
// every save writes it as of its last reading beside the snapshot
// ("openChargingSession"), so a program that ends without closing it loses
// only the readings since that save: the next load closes it at its last
// reading.
//
// A file that exists but cannot be read or decoded is not replaced blindly:
// before the first save it is moved aside ("<file>.damaged-<time>"). A failed
// write leaves the old file and the next save writes the state again; a
// state holding a non-finite figure is never written. All work runs on the
// cache's own executor; nothing is reported to callers.
//
// Only the application records into the cache (the widget program never
// writes shared files), so no two programs' saves compete for the file.
class PersistentDeviceCache {
public:
    static constexpr const char* fileName = "PersistentDeviceCache.json";
    // Closed sessions kept when a reading closes one; a flush may go past it.
    static constexpr qsizetype sessionLimit = 100;

    struct Dependencies {
        std::function<Date()> clock; // default: Date::now
    };

    PersistentDeviceCache(const QString& filePath, Dependencies dependencies);
    ~PersistentDeviceCache();
    PersistentDeviceCache(const PersistentDeviceCache&) = delete;
    PersistentDeviceCache& operator=(const PersistentDeviceCache&) = delete;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static PersistentDeviceCache& shared();

    QFuture<PersistentDeviceSnapshot> getSnapshot();
    QFuture<std::optional<ChargingSessionRecord>> currentChargingSession();

    // Copies the machine's facts and the time since boot, then saves.
    QFuture<void> updateHardwareInfo(const SystemInfo& systemInfo);
    // The last-seen battery values and the charging bookkeeping, then saves.
    // Does nothing without a battery sample.
    QFuture<void> updateBatteryState(const std::optional<BatterySample>& battery,
                                     const std::optional<BatteryDiagnostics>& diagnostics);
    // Closes the open charging session (no limit applied) and saves.
    QFuture<void> flush();

    // Whole percent of a charge fraction, halves away from zero; saturates,
    // and a level that is not a number gives 0.
    static qint64 percentageOf(double level);

private:
    void load();
    void save();

    SerialExecutor m_executor{QStringLiteral("com.quorvel.persistentDeviceCache"), "device-cache"};
    Dependencies m_deps;
    JsonStoreFile m_file;
    PersistentDeviceSnapshot m_snapshot;
    std::optional<ChargingSessionRecord> m_current;
    std::optional<Date> m_lastChargingUpdate;
};

} // namespace quorvel

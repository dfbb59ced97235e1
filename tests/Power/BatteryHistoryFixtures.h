/*
 * Builds battery records, charge sessions and a device description from fixed values, and offers
 * an in-memory list as the source of a BatteryHistoryViewModel. A test fills the rig's history,
 * sets its switches and calls make(); the model's fetch, remove and record calls then come back to
 * the rig, which counts fetches and records. The rig has to outlive its models, because the
 * source's functions point back into it.
 */
#pragma once

// Battery history fixtures: this computer ("Workstation", a ThinkPad without a
// readable serial), a synced laptop of the same model and two phones, with a
// source whose answers the test controls.
#include "Quorvel/Power/BatteryHistoryViewModel.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"

#include <QPromise>

#include <memory>
#include <stdexcept>

namespace quorvel::test {

// This computer's name and model as its records carry them.
inline const QString local = QStringLiteral("Workstation");
// localDevice() spells out the same name and model, so change both places together or these
// records stop matching it.
inline const QString localModel = QStringLiteral("ThinkPad X1 Carbon Gen 9");

// With no serial, a record that names a device is matched by name.
inline LocalBatteryDevice localDevice()
{
    return LocalBatteryDevice{QStringLiteral("LOCAL-ID"), QStringLiteral("Workstation"),
                              QStringLiteral("ThinkPad X1 Carbon Gen 9"), std::nullopt};
}

// Counts whole days from a fixed instant, so dates don't depend on the clock; a larger n is newer.
inline Date day(int n)
{
    return Date::fromUnixSeconds(1'760'000'000.0 + n * 86400.0);
}

// Each record gets a new random id, so two with equal values remain distinct.
inline BatteryHistoryPoint record(int n, double health, qint64 cycles, std::optional<QString> name,
                                  std::optional<QString> model, std::optional<QString> serial = std::nullopt)
{
    BatteryHistoryPoint p;
    p.id = QUuid::createUuid();
    p.date = day(n);
    p.health = health;
    p.cycleCount = cycles;
    p.designCapacity = 5000;
    // Health in percent of the 5000 design capacity: 90 gives 90 * 50 = 4500.
    p.fullChargeCapacity = qRound64(health * 50);
    p.deviceName = std::move(name);
    p.deviceModel = std::move(model);
    p.deviceSerial = std::move(serial);
    p.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    return p;
}

// Lasts 90 minutes (5400 s) whatever the percentages; equal ones, such as 50 to 50, make a session
// without gain.
inline BatteryChargeSessionPoint session(int n, qint64 from, qint64 to, std::optional<QString> deviceID,
                                         std::optional<QString> name = std::nullopt,
                                         std::optional<QString> model = std::nullopt)
{
    BatteryChargeSessionPoint s;
    s.id = QUuid::createUuid();
    s.startDate = day(n);
    s.endDate = day(n).addingSeconds(5400);
    s.startPercentage = from;
    s.endPercentage = to;
    s.deviceID = std::move(deviceID);
    s.deviceName = std::move(name);
    s.deviceModel = std::move(model);
    return s;
}

// The model's source, answered by the test: every call waits on a promise of
// its own unless the rig answers at once.
struct HistoryRig {
    // The identifier is the one in localDevice(), so store and model mean the same computer.
    BatteryChargeSessionStore store{ChargeDeviceFacts{QStringLiteral("LOCAL-ID"), QStringLiteral("Workstation"),
                                                      QStringLiteral("20XW0055GE"), QStringLiteral("6.1.0")}};
    // Fetches return it in this order, newest first by convention: recording puts its entry at the
    // front.
    QList<BatteryHistoryPoint> history;
    // Read when a call is made, so a test can flip the switches between two calls.
    bool failFetch = false;
    bool failRemove = false;
    bool holdRecords = false;
    // Each record fails with this reason and adds nothing.
    std::optional<QString> recordFails;
    int fetches = 0;
    int records = 0;
    // Keeps held promises alive until the test finishes them.
    QList<std::shared_ptr<QPromise<void>>> heldRecords;
    // Added by each record.
    std::optional<BatteryHistoryPoint> nextRecord;

    BatteryHistoryViewModel::Source source()
    {
        BatteryHistoryViewModel::Source s;
        s.fetch = [this] {
            ++fetches;
            if (failFetch) {
                QPromise<QList<BatteryHistoryPoint>> p;
                // The promise is finished before it goes out of scope; destroyed unfinished, it
                // would cancel its future instead of carrying the exception.
                p.start();
                p.setException(std::make_exception_ptr(std::runtime_error("database is locked")));
                p.finish();
                return p.future();
            }
            return QtFuture::makeReadyFuture(history);
        };
        // Removes by id from the rig's list, so the next fetch no longer returns the record. An id
        // not in the list removes nothing and still succeeds.
        s.remove = [this](const QUuid& id) {
            QPromise<void> p;
            p.start();
            if (failRemove)
                p.setException(std::make_exception_ptr(std::runtime_error("read-only")));
            else
                history.removeIf([&](const BatteryHistoryPoint& h) { return h.id == id; });
            p.finish();
            return p.future();
        };
        s.recordNow = [this] {
            ++records;
            if (recordFails) {
                QPromise<void> p;
                p.start();
                p.setException(std::make_exception_ptr(Error(*recordFails)));
                p.finish();
                return p.future();
            }
            // Added before the promise finishes, so even a held record is already there for the
            // reload that follows.
            if (nextRecord) {
                BatteryHistoryPoint r = *nextRecord;
                r.id = QUuid::createUuid();
                history.prepend(r);
            }
            auto p = std::make_shared<QPromise<void>>();
            p->start();
            if (holdRecords)
                heldRecords.append(p);
            else
                p->finish();
            return p->future();
        };
        return s;
    }

    std::unique_ptr<BatteryHistoryViewModel> make() { return std::make_unique<BatteryHistoryViewModel>(source(), store, localDevice()); }
};

} // namespace quorvel::test

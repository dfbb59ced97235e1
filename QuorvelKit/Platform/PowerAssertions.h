#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace quorvel {

// What a keep-awake hold blocks and how other tools see it.
struct PowerAssertionRequest {
    bool preventsDisplaySleep = false; // also keep the screen from blanking
    QString name;                      // shown by tools that list sleep blockers

    bool operator==(const PowerAssertionRequest&) const = default;
};

// A hold that keeps this computer awake while it exists; destroying it
// releases it. A hold the system ties to the process also ends when the
// process does.
class PowerAssertion {
public:
    virtual ~PowerAssertion() = default;
};

// A hold or its failure: exactly one of the two is set.
struct PowerAssertionResult {
    std::unique_ptr<PowerAssertion> assertion;
    QString failure; // a short reason the user can read
};

// One sleep blocker of any process, as the system lists it.
struct SleepInhibitor {
    QString what; // colon-separated: "sleep", "idle", "shutdown", "handle-lid-switch", ...
    QString who;  // the program's own name for itself (outside text)
    QString why;  // its reason (outside text)
    QString mode; // "block" or "delay"
    quint32 uid = 0;
    quint32 pid = 0;
    QString processName; // the process's own short name, when it could be read

    bool operator==(const SleepInhibitor&) const = default;
};

// Keep-awake holds and the list of every process's sleep blockers. Calls are
// synchronous and bounded by a short deadline; main thread.
class PowerAssertions {
public:
    virtual ~PowerAssertions() = default;

    virtual PowerAssertionResult create(const PowerAssertionRequest& request) = 0;
    // Absent when the list cannot be read.
    virtual std::optional<QList<SleepInhibitor>> inhibitors() = 0;
};

} // namespace quorvel

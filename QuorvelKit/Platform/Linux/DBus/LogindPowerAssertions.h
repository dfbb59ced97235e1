#pragma once

#include "QuorvelKit/Platform/PowerAssertions.h"

#include <QString>

namespace quorvel {

class LinuxDBusClient;

// Keep-awake holds from the session's own services:
// - the system: a logind inhibitor of "sleep:idle" in "block" mode, a file
//   descriptor kept open while the hold lasts; the kernel closes it when the
//   process ends, so a crash never leaves the computer awake;
// - the display, when asked: the screen saver's Inhibit cookie, handed back
//   with UnInhibit. A desktop without that service has no screen saver of its
//   own to hold back, so its absence does not fail the hold.
// The list of sleep blockers is logind's ListInhibitors, each process named by
// /proc/<pid>/comm under `procRoot`.
class LogindPowerAssertions final : public PowerAssertions {
public:
    static constexpr int callTimeoutMs = 1000;

    // `dbus` must outlive this object; the holds it hands out keep the
    // connection they need themselves.
    LogindPowerAssertions(LinuxDBusClient& dbus, QString procRoot);

    PowerAssertionResult create(const PowerAssertionRequest& request) override;
    std::optional<QList<SleepInhibitor>> inhibitors() override;

private:
    LinuxDBusClient& m_dbus;
    QString m_procRoot;
};

} // namespace quorvel

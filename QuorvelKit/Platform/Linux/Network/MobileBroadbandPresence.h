#pragma once

namespace quorvel {

class LinuxDBusClient;

// Whether this computer has mobile broadband hardware: ModemManager lists a
// modem, or NetworkManager has a modem device (the kind that carries its GSM
// and CDMA connections), whether or not it is connected. Neither service
// running counts as no modem. Each D-Bus call is bounded by `timeoutMs`.
// Blocks: call off the main thread.
class MobileBroadbandPresence {
public:
    MobileBroadbandPresence() = delete;

    static bool hasModem(LinuxDBusClient& dbus, int timeoutMs);
};

} // namespace quorvel

#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace quorvel {

// Traffic over the interval between two reads, rates in bytes per second.
struct NetworkSample {
    double downloadBytesPerSecond = 0.0;
    double uploadBytesPerSecond = 0.0;
    // Sums of the counted interfaces' counters at the read (not deltas).
    quint64 totalReceived = 0;
    quint64 totalSent = 0;
    double cellularDownloadBytesPerSecond = 0.0;
    double cellularUploadBytesPerSecond = 0.0;
    std::optional<QString> localIPv4Address; // first IPv4 address, dotted
    // The bytes the interval moved, as the counters tell them (the rates are
    // these over the interval's length). The stores add these up.
    quint64 receivedBytes = 0;
    quint64 sentBytes = 0;
    quint64 cellularReceivedBytes = 0;
    quint64 cellularSentBytes = 0;
    // The interface holding localIPv4Address is wired (neither Wi-Fi nor cellular).
    bool isWiredConnection = false;

    bool operator==(const NetworkSample&) const = default;

    // Every non-cellular interface (wired included) counts as the Wi-Fi share,
    // which screens call "Wi-Fi and wired"; never below 0.
    double wifiDownloadBytesPerSecond() const;
    double wifiUploadBytesPerSecond() const;
};

} // namespace quorvel

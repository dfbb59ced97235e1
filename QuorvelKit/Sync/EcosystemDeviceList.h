#pragma once

#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"
#include "QuorvelKit/Telemetry/AirPodsBattery.h"
#include "QuorvelKit/Telemetry/AirPodsBatteryProvider.h"
#include "QuorvelKit/Telemetry/BluetoothBatteryProvider.h"
#include "QuorvelKit/Telemetry/BluetoothHIDBattery.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace quorvel {

// The user's devices as one list of EcosystemDeviceItem: this computer, its
// Bluetooth accessories and the devices that publish their summaries (or are
// attached by USB). Pure functions over readings; the sync manager feeds them.
namespace EcosystemDeviceList {

inline constexpr const char* localDeviceID = "host_local";
inline constexpr const char* localConnectionType = "This Device";
inline constexpr const char* syncedConnectionType = "iCloud Live Sync";
inline constexpr const char* usbConnectionType = "USB Tethered";

// One item per earphone reading: the first known level of left, right and
// single (100 without any), a sub-battery per known part.
EcosystemDeviceItem earphoneItem(const AirPodsBattery& battery, Date now, const QTimeZone& zone);
// One item per input accessory or other Bluetooth device, its icon chosen by
// the words of its name.
EcosystemDeviceItem accessoryItem(const BluetoothHIDBattery& battery, Date now, const QTimeZone& zone);

// The accessories of one Bluetooth read: earphones first, then input
// accessories and other devices, merged as readings of one device (same id,
// same name ignoring case, or names of earphones that contain one another),
// ordered by id.
QList<EcosystemDeviceItem> bluetoothAccessoryItems(const QList<AirPodsBattery>& earphones,
                                                   const QList<BluetoothHIDBattery>& accessories,
                                                   const QList<BluetoothHIDBattery>& audioDevices, Date now,
                                                   const QTimeZone& zone);

// One read of the accessories: the earphones, then the input accessories,
// then the other Bluetooth devices (the calls block for at most their
// sources' deadlines: never on the main thread).
QList<EcosystemDeviceItem> readBluetoothAccessoryItems(const AirPodsBatteryProvider& earphones,
                                                       const BluetoothBatteryProvider& accessories, Date now,
                                                       const QTimeZone& zone);

// This computer's entry. Without an installed battery (no reading, or one that
// says none is installed) it has no level (-1) and runs on mains power.
EcosystemDeviceItem localItem(const QString& name, const QString& model, const std::optional<BatterySample>& battery,
                              Date now);
// A device that publishes its summary (or a phone attached by USB).
EcosystemDeviceItem syncedItem(const RemoteDeviceInfo& device, Date now, const QTimeZone& zone);

// The duplicate test of the merge: the same id, or, between two Bluetooth
// accessories only, names equal ignoring case or earphone names ("airpod",
// "beats") of one category that contain one another. `candidateKey` is the
// candidate's trimmed, lower-cased name.
bool isSameEcosystemDevice(const EcosystemDeviceItem& entry, bool entryIsAccessory, const EcosystemDeviceItem& candidate,
                  bool candidateIsAccessory, const QString& candidateKey);

// The merged list: this computer, then the accessories, then the synced
// devices, duplicates folded into the first position they took. Of two
// readings of one device the one kept is this computer's own, else the one
// with part batteries, else the one with the longer name.
QList<EcosystemDeviceItem> merge(const EcosystemDeviceItem& local, const QList<EcosystemDeviceItem>& accessories,
                                 const QList<EcosystemDeviceItem>& synced);

// The trimmed, lower-cased name the duplicate test compares.
QString nameKey(const QString& name);

} // namespace EcosystemDeviceList
} // namespace quorvel

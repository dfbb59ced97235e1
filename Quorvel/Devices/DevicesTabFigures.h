#pragma once

#include "QuorvelKit/Foundation/EcosystemDeviceCategory.h"
#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"

#include "Quorvel/Parts/StorageParts.h"

#include <QList>

#include <optional>

namespace quorvel {

// The devices tab's rules as pure functions of a device item.
namespace DevicesTabFigures {

inline constexpr const char* thisDeviceConnection = "This Device";

// The items of `category`, in the given order; every item for `all`.
QList<EcosystemDeviceItem> filtered(const QList<EcosystemDeviceItem>& devices, EcosystemDeviceCategory category);
// Blue for this computer, else by category: accessories orange, audio cyan, others indigo.
StorageHue iconHue(const EcosystemDeviceItem& item);
// The badge text of a connection type. The type is a stored English word the
// devices share with each other; the badge reads it in the interface language
// (a type no catalogue knows shows as it came).
QString connectionTitle(const QString& connectionType);
// Green when the connection type names a live link ("This", "Live", "Connected", "USB"), else blue.
StorageHue badgeHue(const QString& connectionType);
// Green while charging; else primary from 50 %, yellow from 20 %, red below.
StorageHue batteryHue(qint64 percentage, bool isCharging);
// "85%", or "—" when no level is known (a negative percentage).
QString batteryText(qint64 percentage);
// The item's figure: as above, except that this computer without a level has
// no battery, and says so ("No battery") instead of showing a level.
QString batteryText(const EcosystemDeviceItem& item);
// This computer's entry without a battery.
bool isBatteryless(const EcosystemDeviceItem& item);
// The clock precedes the details when the item has an update time, or its
// details speak of one ("Updated", "seen").
bool showsClock(const EcosystemDeviceItem& item);
// The model line, only when it says more than the name.
bool showsModel(const EcosystemDeviceItem& item);

} // namespace DevicesTabFigures

} // namespace quorvel

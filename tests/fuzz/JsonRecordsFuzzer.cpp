// Every record the JSON codec reads from a file another program (or an older
// or newer version of this one) may have written: the first byte picks the
// record and whether the document is one record or a list of them, the rest is
// the document.
#include "FuzzSupport.h"

#include "QuorvelKit/Care/NVMeDriveHealthSnapshot.h"
#include "QuorvelKit/Cleaner/OrphanLeftovers.h"
#include "QuorvelKit/Control/KeepAwakeAppTarget.h"
#include "QuorvelKit/Control/KeepAwakeSchedule.h"
#include "QuorvelKit/Foundation/BatteryChargeSessionPoint.h"
#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"
#include "QuorvelKit/Foundation/CardPreferences.h"
#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertEvent.h"
#include "QuorvelKit/Foundation/EcosystemSubBattery.h"
#include "QuorvelKit/Foundation/FanInfo.h"
#include "QuorvelKit/Foundation/FanSample.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/SharedDeviceBattery.h"
#include "QuorvelKit/Foundation/SpeedTestRecords.h"
#include "QuorvelKit/Platform/AssociatedFileEntry.h"
#include "QuorvelKit/Stores/BatteryMilestoneEvent.h"
#include "QuorvelKit/Stores/ChargingSessionRecord.h"
#include "QuorvelKit/Stores/DataPlanPreferences.h"
#include "QuorvelKit/Stores/DeletionTombstones.h"
#include "QuorvelKit/Stores/NetworkSessionRecord.h"
#include "QuorvelKit/Stores/PendingComputerCommand.h"
#include "QuorvelKit/Stores/PendingChargeSession.h"
#include "QuorvelKit/Stores/PersistentDeviceSnapshot.h"
#include "QuorvelKit/Stores/PersistentNetworkPayload.h"
#include "QuorvelKit/Stores/SharedDataPlanSnapshot.h"
#include "QuorvelKit/Stores/SharedDevicesSnapshot.h"
#include "QuorvelKit/Stores/SharedComputerTarget.h"
#include "QuorvelKit/Stores/SpeedTestHistoryRecord.h"
#include "QuorvelKit/Sync/RemoteClipboardEntry.h"
#include "QuorvelKit/Sync/RemoteCommandAck.h"
#include "QuorvelKit/Sync/RemoteCommandEnvelope.h"
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"
#include "QuorvelKit/Sync/RemoteDisplayInfo.h"

using namespace quorvel;

namespace {

// Decode, encode, decode again: the second value encodes to the same bytes as
// the first (the encodings are compared because NaN never equals itself).
template <typename T>
void roundTrip(const QByteArray& document)
{
    std::optional<T> value;
    try {
        value = json::fromBytes<T>(document);
    } catch (const DecodeError&) {
        return;
    }
    const QByteArray encoded = json::toBytes(*value);
    std::optional<T> again;
    try {
        again = json::fromBytes<T>(encoded);
    } catch (const DecodeError& error) {
        std::fprintf(stderr, "%s\nre-encoded: %s\n", qPrintable(error.description()), encoded.constData());
        QUORVEL_FUZZ_CHECK(!"a decoded record decodes again");
    }
    const QByteArray reencoded = json::toBytes(*again);
    if (reencoded != encoded)
        std::fprintf(stderr, "first: %s\nagain: %s\n", encoded.constData(), reencoded.constData());
    QUORVEL_FUZZ_CHECK(reencoded == encoded);
}

template <typename T>
void recordOrList(bool list, const QByteArray& document)
{
    if (list)
        roundTrip<QList<T>>(document);
    else
        roundTrip<T>(document);
}

void tombstones(const QByteArray& document)
{
    const auto value = DeletionTombstones::fromBytes(document);
    if (!value)
        return;
    const QByteArray encoded = value->toBytes();
    const auto again = DeletionTombstones::fromBytes(encoded);
    QUORVEL_FUZZ_CHECK(again.has_value());
    QUORVEL_FUZZ_CHECK(again->toBytes() == encoded);
}

using Decoder = void (*)(bool list, const QByteArray& document);

constexpr Decoder decoders[] = {
    &recordOrList<NVMeDriveHealthSnapshot>,
    &recordOrList<SpeedTestRecord>,
    &recordOrList<AssociatedFileEntry>,
    &recordOrList<OrphanItemEntry>,
    &recordOrList<KeepAwakeAppTarget>,
    &recordOrList<KeepAwakeSchedule>,
    &recordOrList<CardPreferences>,
    &recordOrList<EcosystemDeviceItem>,
    &recordOrList<EcosystemSecurityAlertEvent>,
    &recordOrList<EcosystemSubBattery>,
    &recordOrList<FanInfo>,
    &recordOrList<FanSample>,
    &recordOrList<HistoryPoint>,
    &recordOrList<BatteryChargeSessionPoint>,
    &recordOrList<BatteryHistoryPoint>,
    &recordOrList<BatteryMilestoneEvent>,
    &recordOrList<ChargingSessionRecord>,
    &recordOrList<DataPlanPreferences>,
    &recordOrList<NetworkSessionRecord>,
    &recordOrList<PendingComputerCommand>,
    &recordOrList<PendingChargeSession>,
    &recordOrList<PersistentDeviceSnapshot>,
    &recordOrList<PersistentNetworkPayload>,
    &recordOrList<SharedDataPlanSnapshot>,
    &recordOrList<SharedDeviceBattery>,
    &recordOrList<SharedDevicesSnapshot::Payload>,
    &recordOrList<SharedComputerTarget>,
    &recordOrList<SpeedTestHistoryRecord>,
    [](bool, const QByteArray& document) { tombstones(document); },
    &recordOrList<RemoteDeviceInfo>,
    &recordOrList<RemoteCommandEnvelope>,
    &recordOrList<RemoteCommandAck>,
    // Newer entries go last: a seed's first byte names its record by position.
    &recordOrList<RemoteClipboardEntry>,
    &recordOrList<RemoteDisplayInfo>,
    // The widgets' metric history file: each metric's name to its points.
    [](bool, const QByteArray& document) { roundTrip<QMap<QString, QList<HistoryPoint>>>(document); },
};
constexpr size_t decoderCount = sizeof decoders / sizeof decoders[0];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // Selector: bits 0-6 the record (modulo the count), bit 7 a list of them.
    const uint8_t selector = data[0];
    decoders[(selector & 0x7f) % decoderCount](selector & 0x80, fuzz::bytesOf(data + 1, size - 1));
    return 0;
}

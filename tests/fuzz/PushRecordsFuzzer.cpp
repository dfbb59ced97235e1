// The fields of a record in the sync folder's record store (a CBOR map of
// field names to values), as the push bridge reads the battery milestones,
// security alerts and remote commands the user's other machines saved.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/CloudRecord.h"
#include "QuorvelKit/Platform/CloudValueCodec.h"
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"

#include <cstdlib>

using namespace quorvel;

namespace {

// The same event, its time read to the millisecond: a record holds the time
// in milliseconds and an event in seconds as a double, which hundreds of
// thousands of years away holds less than a millisecond.
template <typename Event>
bool sameEvent(Event read, const Event& written)
{
    const qint64 apart = read.timestamp.toDateTime().toMSecsSinceEpoch() - written.timestamp.toDateTime().toMSecsSinceEpoch();
    if (std::llabs(apart) <= 1)
        read.timestamp = written.timestamp;
    return read == written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<QVariant> value = CloudValueCodec::decode(fuzz::bytesOf(data, size));
    if (!value || value->metaType().id() != QMetaType::QVariantMap)
        return 0;
    CloudRecord record;
    record.fields = value->toMap();

    using Bridge = BatteryMilestonePushBridge;
    // An event read from a record is written to a record that reads back as
    // the same event.
    if (const auto milestone = Bridge::milestoneFromRecord(record)) {
        const auto again = Bridge::milestoneFromRecord(Bridge::milestoneRecord(*milestone));
        QUORVEL_FUZZ_CHECK(again && sameEvent(*again, *milestone));
    }
    if (const auto alert = Bridge::securityAlertFromRecord(record)) {
        const auto again = Bridge::securityAlertFromRecord(Bridge::securityAlertRecord(*alert));
        QUORVEL_FUZZ_CHECK(again && sameEvent(*again, *alert));
    }
    (void)Bridge::remoteCommandFromRecord(record);
    return 0;
}

// Battery analytics logs the user imports: gzip or plain text, of any origin.
#include "FuzzSupport.h"

#include "QuorvelKit/Care/BatteryAnalyticsImporter.h"

#include <algorithm>

using namespace quorvel;

namespace {

// Far below the importer's own cap, so a small input that inflates a lot
// shows the cap at work without taking the fuzzer's memory.
constexpr qint64 fuzzOutputCap = 1 << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    QByteArray text;
    try {
        text = BatteryAnalyticsImporter::gunzipIfNeeded(bytes, fuzzOutputCap);
        QUORVEL_FUZZ_CHECK(text.size() <= std::max<qsizetype>(fuzzOutputCap, bytes.size()));
        (void)BatteryAnalyticsImporter::inflateRawDeflate(bytes, fuzzOutputCap);
    } catch (const BatteryAnalyticsImporter::ImportError&) {
        return 0;
    }
    (void)BatteryAnalyticsImporter::parse(QString::fromUtf8(text));
    return 0;
}

// One reply message of the kernel's nl80211 family, as the generic-netlink
// socket delivers it (netlink header, generic-netlink header, attributes),
// read the way each request reads its replies.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/Linux/Network/Nl80211Client.h"

#include <QRegularExpression>

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A view of libFuzzer's own copy of the input, which ends where the bytes
    // end, so a read past the message is caught.
    const QByteArrayView message(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QByteArray> reply = nl80211::replyAttributes(message);
    if (!reply)
        return 0;
    // The attributes are the message's own last bytes.
    const QByteArray& attributes = *reply;
    QUORVEL_FUZZ_CHECK(message.endsWith(attributes) && message.size() - attributes.size() == 20);

    if (const auto interface = nl80211::parseInterface(attributes)) {
        // The network name is the SSID attribute's bytes, never empty.
        if (interface->ssid)
            QUORVEL_FUZZ_CHECK(!interface->ssid->isEmpty() && attributes.contains(*interface->ssid));
    }
    if (const auto station = nl80211::parseStation(attributes)) {
        static const QRegularExpression mac(QStringLiteral("^[0-9A-F]{2}(:[0-9A-F]{2}){5}$"));
        if (station->bssid)
            QUORVEL_FUZZ_CHECK(mac.match(*station->bssid).hasMatch());
        if (station->signalDbm)
            QUORVEL_FUZZ_CHECK(*station->signalDbm >= -128 && *station->signalDbm <= 127);
        // A rate is read only when the radio gives one.
        if (station->txBitrateMbps)
            QUORVEL_FUZZ_CHECK(*station->txBitrateMbps > 0);
        QUORVEL_FUZZ_CHECK(station->generation == 0 || (station->generation >= 4 && station->generation <= 7));
    }
    if (const auto noise = nl80211::parseSurveyNoise(attributes))
        QUORVEL_FUZZ_CHECK(*noise >= -128 && *noise <= 127);
    return 0;
}

// Pairing codes are typed or pasted by a person on another machine.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/CloudSeal.h"
#include "QuorvelKit/Platform/PairingCode.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    QByteArray key;
    try {
        key = PairingCode::decode(text);
    } catch (const PairingCodeError&) {
        return 0;
    }
    // A code that reads is a whole account key, and the code made from that key reads as the same key.
    QUORVEL_FUZZ_CHECK(key.size() == CloudSeal::accountKeyBytes);
    QUORVEL_FUZZ_CHECK(PairingCode::decode(PairingCode::encode(key)) == key);
    return 0;
}

// Pairing codes are typed or pasted by a person on another machine.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/PairingCode.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    QString code;
    try {
        code = PairingCode::normalized(text);
    } catch (const PairingCodeError&) {
        return 0;
    }
    // A text that reads is a code in its written form, which reads as itself.
    QUORVEL_FUZZ_CHECK(code.size() == PairingCode::letters + 2);
    QUORVEL_FUZZ_CHECK(PairingCode::normalized(code) == code);
    return 0;
}

#include "QuorvelKit/Platform/Linux/Desktop/EdsContactStore.h"

// The address books of Evolution Data Server over libebook, which the tray
// opens the first time the contacts section is shown
// (Quorvel/Media/OnDemandContactStore.h). The entry point's name carries the
// address-book interface's version.
extern "C" __attribute__((visibility("default"))) quorvel::ContactStore* quorvelContactsModuleV1()
{
    // One per process, kept until the process ends: its calls are made one at
    // a time, from the contact cleaner's executor.
    static quorvel::EdsContactStore store;
    return &store;
}

#include "QuorvelKit/Platform/Linux/Media/LinuxMobileDeviceBridge.h"

// The phone bridge over libimobiledevice, which the tray opens once usbmuxd's
// socket exists (Quorvel/Media/OnDemandMobileDeviceBridge.h). The entry
// point's name carries the bridge interface's version.
extern "C" __attribute__((visibility("default"))) quorvel::MobileDeviceBridge* quorvelPhoneModuleV1()
{
    // One per process (the library's event subscription is process-wide),
    // kept until the process ends.
    static quorvel::LinuxMobileDeviceBridge bridge;
    return &bridge;
}

/*
 * Reduces one read of peripherals and earphones to its lowest reported battery level, passing each
 * value through one shared helper.
 */
#include "Quorvel/Bluetooth/BluetoothBatteries.h"

#include <algorithm>

namespace quorvel {

std::optional<int> BluetoothBatteries::lowestPercentage() const
{
    std::optional<int> lowest;
    const auto take = [&lowest](std::optional<int> value) {
        // The first level is taken as it is: 80, none, 35 gives 35.
        if (value)
            lowest = lowest ? std::min(*lowest, *value) : *value;
    };
    for (const BluetoothHIDBattery& device : devices)
        take(device.percentage);
    for (const AirPodsBattery& pair : airPodsDevices) {
        take(pair.leftPercentage);
        take(pair.rightPercentage);
        take(pair.casePercentage);
        take(pair.singlePercentage);
    }
    return lowest;
}

} // namespace quorvel

/*
 * Picks the download and upload rates of a network sample that match the chosen filter.
 */
#include "QuorvelKit/Foundation/InterfaceFilter.h"

namespace quorvel {

std::pair<double, double> rate(const NetworkSample& sample, InterfaceFilter filter)
{
    switch (filter) {
    case InterfaceFilter::all: return {sample.downloadBytesPerSecond, sample.uploadBytesPerSecond};
    case InterfaceFilter::wifi: return {sample.wifiDownloadBytesPerSecond(), sample.wifiUploadBytesPerSecond()};
    case InterfaceFilter::cellular:
        return {sample.cellularDownloadBytesPerSecond, sample.cellularUploadBytesPerSecond};
    }
    // Reached only by a value outside the enumeration, which then counts no traffic.
    return {0.0, 0.0};
}

} // namespace quorvel

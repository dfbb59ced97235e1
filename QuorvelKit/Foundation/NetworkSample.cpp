/*
 * Derives the non-cellular rates from the totals.
 */
#include "QuorvelKit/Foundation/NetworkSample.h"

#include <algorithm>

namespace quorvel {

double NetworkSample::wifiDownloadBytesPerSecond() const
{
    // 500 in total with 120 cellular gives 380; 100 with 120 gives 0.
    return std::max(downloadBytesPerSecond - cellularDownloadBytesPerSecond, 0.0);
}

double NetworkSample::wifiUploadBytesPerSecond() const
{
    return std::max(uploadBytesPerSecond - cellularUploadBytesPerSecond, 0.0);
}

} // namespace quorvel

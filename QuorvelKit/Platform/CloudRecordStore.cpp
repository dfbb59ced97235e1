/*
 * Reaches the installed record store through SharedInstance, so callers need not know its concrete
 * class.
 */
#include "QuorvelKit/Platform/CloudRecordStore.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QStandardPaths>

namespace quorvel {

CloudRecordStore& CloudRecordStore::shared()
{
    return SharedInstance<CloudRecordStore>::get("CloudRecordStore::shared()");
}

} // namespace quorvel

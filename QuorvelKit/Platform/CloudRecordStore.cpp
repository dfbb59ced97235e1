#include "QuorvelKit/Platform/CloudRecordStore.h"

#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/FolderCloudRecordStore.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/SyncFolder.h"

#include <QStandardPaths>

namespace quorvel {

CloudRecordStore& CloudRecordStore::shared()
{
    static CloudRecordStore* store = [] {
        Settings& settings = Settings::shared();
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (runtime.isEmpty())
            runtime = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        return new FolderCloudRecordStore(CloudAccount::shared(), SyncFolder::configuredRoot(settings),
                                          SyncFolder::writerIDForThisProgram(settings),
                                          runtime + QStringLiteral("/quorvel/cloud-assets"));
    }();
    return *store;
}

} // namespace quorvel

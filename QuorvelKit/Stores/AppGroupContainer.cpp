#include "QuorvelKit/Stores/AppGroupContainer.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QDir>
#include <QMutexLocker>
#include <QStandardPaths>

namespace quorvel {

AppGroupContainer::AppGroupContainer(QString folder) : m_folder(QDir::cleanPath(std::move(folder)))
{
}

AppGroupContainer& AppGroupContainer::shared()
{
    return SharedInstance<AppGroupContainer>::get("AppGroupContainer::shared()");
}

QString AppGroupContainer::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
        + QLatin1String(groupIdentifier);
}

QString AppGroupContainer::fileURL(const QString& fileName) const
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_folderReady)
            m_folderReady = files::ensurePrivateFolder(m_folder);
    }
    return m_folder + QLatin1Char('/') + fileName;
}

std::optional<QByteArray> AppGroupContainer::read(const QString& fileName) const
{
    return files::readAll(m_folder + QLatin1Char('/') + fileName);
}

QString appGroupFileURL(const QString& fileName)
{
    return AppGroupContainer::shared().fileURL(fileName);
}

} // namespace quorvel

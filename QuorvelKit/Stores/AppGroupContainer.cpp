/*
 * Turns file names into paths inside one shared folder and reads whole files from it. Both ways in
 * go through openFolder: a read opens the folder anew each time, while fileURL remembers under a
 * mutex that an opening for writing has succeeded.
 */
#include "QuorvelKit/Stores/AppGroupContainer.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QDir>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QStandardPaths>

namespace quorvel {

namespace {

Q_LOGGING_CATEGORY(lcContainer, "quorvel.stores.container")

// Far more than any shared file holds; a larger one is not read whole.
constexpr qint64 largestFileBytes = 64 * 1024 * 1024;

} // namespace

// Cleaning the path drops a trailing slash, so "/tmp/x/" becomes "/tmp/x" and joining a file name
// adds just one separator.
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
        // Only a successful opening sets the flag, so after a failure the next call tries again;
        // the path is returned in both cases.
        if (!m_folderReady)
            m_folderReady = openFolder(files::PrivateFolder::Use::writing).isOpen();
    }
    return m_folder + QLatin1Char('/') + fileName;
}

files::PrivateFolder AppGroupContainer::openFolder(files::PrivateFolder::Use use) const
{
    return files::PrivateFolder::open(m_folder, use, lcContainer());
}

std::optional<QByteArray> AppGroupContainer::read(const QString& fileName) const
{
    files::PrivateFolder folder = openFolder(files::PrivateFolder::Use::reading);
    return folder.read(fileName, largestFileBytes);
}

QString appGroupFileURL(const QString& fileName)
{
    return AppGroupContainer::shared().fileURL(fileName);
}

} // namespace quorvel

#include "QuorvelKit/Stores/AppGroupWriter.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/FiniteJson.h"

#include <QFile>
#include <QFileInfo>

namespace quorvel {

bool AppGroupWriter::writeJson(const QString& fileName, const QJsonValue& value) const
{
    const auto bytes = encodeFiniteJson(value);
    if (!bytes)
        return false;
    return writeBytes(fileName, *bytes);
}

bool AppGroupWriter::writeBytes(const QString& fileName, const QByteArray& bytes) const
{
    // The folder may have been removed since it was first made; recreate it private.
    if (!files::ensurePrivateFolder(m_container->folder()))
        return false;
    return files::writeAtomically(m_container->fileURL(fileName), bytes);
}

bool AppGroupWriter::remove(const QString& fileName) const
{
    const QString path = m_container->fileURL(fileName);
    QFile::remove(path);
    return !QFileInfo(path).exists() && !QFileInfo(path).isSymLink();
}

} // namespace quorvel

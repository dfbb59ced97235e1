/*
 * Copies a machine's fixture folder into a temporary one and lets a test write, remove or link
 * paths in that copy. The constructor fills the copy, and the later calls change it on disk while
 * the object itself stays const. Relative paths are joined to the root without a separator, so
 * they must begin with a slash.
 */
#include "tests/Telemetry/FixtureTree.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <unistd.h>

namespace quorvel::test {

namespace {

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(info.filePath());
        // Links are tested first because isDir follows them: a link to a folder would otherwise
        // become a real, empty folder.
        if (info.isSymLink()) {
            // Copied as written, so relative links stay relative as sysfs has them.
            QDir().mkpath(QFileInfo(target).absolutePath());
            const QByteArray raw = QFile::encodeName(info.filePath());
            char buffer[4096];
            const ssize_t n = ::readlink(raw.constData(), buffer, sizeof buffer - 1);
            if (n <= 0 || ::symlink(QByteArray(buffer, n).constData(), QFile::encodeName(target).constData()) != 0)
                throw std::runtime_error("cannot copy link " + target.toStdString());
        } else if (info.isDir()) {
            QDir().mkpath(target);
        } else {
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!QFile::copy(info.filePath(), target))
                throw std::runtime_error("cannot copy " + target.toStdString());
            // The copy takes over the fixture's permissions, so a read-only original would leave a
            // file that write could not change.
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        }
    }
}

} // namespace

QString machineRoot(const QString& machine)
{
    return dataPath(QStringLiteral("Telemetry/") + machine);
}

FixtureTree::FixtureTree(const QString& machine)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    m_root = m_dir.path() + QStringLiteral("/root");
    copyTree(machineRoot(machine), m_root);
}

void FixtureTree::write(const QString& relative, const QByteArray& bytes) const
{
    writeFile(m_root + relative, bytes);
}

void FixtureTree::remove(const QString& relative) const
{
    const QString target = m_root + relative;
    // isDir is also true for a link to a folder; the second test keeps the folder it points at
    // from being emptied.
    if (QFileInfo(target).isDir() && !QFileInfo(target).isSymLink())
        QDir(target).removeRecursively();
    else
        QFile::remove(target);
}

void FixtureTree::link(const QString& relative, const QString& target) const
{
    const QString path = m_root + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // symlink fails if the path exists, so an earlier file or link goes first; a real folder stays
    // and leads to the throw.
    QFile::remove(path);
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) != 0)
        throw std::runtime_error("cannot link " + path.toStdString());
}

} // namespace quorvel::test

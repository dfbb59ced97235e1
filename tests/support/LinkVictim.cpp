/*
 * Records the state of a file, folder or empty path before a test and compares it afterwards, to
 * show that nothing was written through a symbolic link. The constructor builds the target in a
 * temporary folder and fingerprints it last; plantAt() points links at it and remembers them.
 * untouched() fingerprints the target again and then checks each remembered link, so plant links
 * before the code under test runs.
 */
#include "tests/support/LinkVictim.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace quorvel::test {

FileFingerprint FileFingerprint::of(const QString& path)
{
    FileFingerprint f;
    struct stat st {};
    // When lstat fails for whatever reason, the result equals that of a missing path.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return f;
    f.exists = true;
    f.mode = st.st_mode;
    f.inode = st.st_ino;
    // Seconds and nanoseconds join into one number: 2 s and 5 ns give 2000000005.
    f.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    // Folder names are sorted, so the same entries always compare equal. For other kinds, such as
    // a link, content stays empty.
    if (S_ISREG(st.st_mode))
        f.content = readFile(path);
    else if (S_ISDIR(st.st_mode))
        f.content = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
                        .join(u'\n')
                        .toUtf8();
    return f;
}

QString FileFingerprint::describe() const
{
    if (!exists)
        return QStringLiteral("(nothing)");
    // The mode is octal with the file type bits, so a regular 0644 file shows as 100644. The
    // content goes in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("mode %1, inode %2, mtime %3 ns, content \"%4\"")
        .arg(QString::number(mode, 8))
        .arg(inode)
        .arg(modifiedNs)
        .arg(QString::fromUtf8(content.left(200)));
}

LinkVictim::LinkVictim(Kind kind)
{
    switch (kind) {
    case Kind::file:
        m_path = m_dir.filePath(QStringLiteral("victim.txt"));
        writeFile(m_path, "the victim's own bytes\n");
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther);
        break;
    case Kind::folder:
        m_path = m_dir.filePath(QStringLiteral("victim"));
        writeFile(m_path + QStringLiteral("/keep.txt"), "kept\n");
        ::chmod(QFile::encodeName(m_path).constData(), 0755);
        break;
    case Kind::nothing:
        m_path = m_dir.filePath(QStringLiteral("never-made"));
        break;
    }
    // Must come after the permissions are set, since the mode is part of the comparison.
    m_before = FileFingerprint::of(m_path);
}

void LinkVictim::plantAt(const QString& linkPath)
{
    QDir().mkpath(QFileInfo(linkPath).absolutePath());
    // Fails also when something already exists at linkPath, so plant before the program creates
    // its own file there.
    if (!QFile::link(m_path, linkPath))
        throw std::runtime_error("cannot plant a link at " + linkPath.toStdString());
    m_links.append(linkPath);
}

::testing::AssertionResult LinkVictim::untouched() const
{
    const FileFingerprint now = FileFingerprint::of(m_path);
    if (!(now == m_before))
        return ::testing::AssertionFailure() << "the victim " << m_path.toStdString() << " changed from "
                                             << m_before.describe().toStdString() << " to "
                                             << now.describe().toStdString();
    for (const QString& link : m_links) {
        const QFileInfo info(link);
        // A link replaced by a regular file, or pointing elsewhere, fails here too.
        if (!info.isSymLink() || info.symLinkTarget() != m_path)
            return ::testing::AssertionFailure() << "the planted link " << link.toStdString() << " is gone";
    }
    return ::testing::AssertionSuccess();
}

} // namespace quorvel::test

#include "QuorvelKit/Foundation/FileUtil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

using namespace quorvel;

namespace {
// Owner, group and other bits only (Qt also reports the current user's bits).
QFileDevice::Permissions modeBits(const QString& path)
{
    constexpr auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    return QFileInfo(path).permissions() & all;
}
// The warnings of the files category while it lives.
class FileWarnings {
public:
    FileWarnings()
    {
        s_seen.clear();
        m_previous = qInstallMessageHandler(&FileWarnings::handle);
    }
    ~FileWarnings() { qInstallMessageHandler(m_previous); }
    FileWarnings(const FileWarnings&) = delete;
    FileWarnings& operator=(const FileWarnings&) = delete;
    const QStringList& seen() const { return s_seen; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("quorvel.files"))
            s_seen.append(message);
    }
    static inline QStringList s_seen;
    QtMessageHandler m_previous = nullptr;
};
} // namespace

TEST(FileUtil, WritesAtomicallyWithPrivatePermissions)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("a/b"));
    ASSERT_TRUE(files::ensurePrivateFolder(folder));
    EXPECT_EQ(modeBits(folder), files::privateFolder);
    const QString path = folder + QStringLiteral("/f.json");
    ASSERT_TRUE(files::writeAtomically(path, "one"));
    ASSERT_TRUE(files::writeAtomically(path, "two"));
    EXPECT_EQ(files::readAll(path), QByteArray("two"));
    EXPECT_EQ(modeBits(path), files::privateFile);
    EXPECT_FALSE(files::readAll(folder + QStringLiteral("/missing")));
    EXPECT_FALSE(files::writeAtomically(QStringLiteral("/proc/quorvel-cannot/f"), "x"));

    // A folder that is there keeps the mode its owner gave it, looser or read-only.
    for (const QFileDevice::Permissions mode :
         {files::privateFolder | QFileDevice::ReadGroup | QFileDevice::ExeGroup, QFileDevice::ReadOwner | QFileDevice::ExeOwner}) {
        ASSERT_TRUE(QFile::setPermissions(folder, mode));
        EXPECT_TRUE(files::ensurePrivateFolder(folder));
        EXPECT_EQ(modeBits(folder), mode);
    }
    QFile::setPermissions(folder, files::privateFolder);
}

TEST(FileUtil, LockIsExclusiveUntilReleased)
{
    QTemporaryDir dir;
    const QString lockPath = dir.filePath(QStringLiteral("q.lock"));
    {
        files::FileLock first(lockPath);
        ASSERT_TRUE(first.isLocked());
        files::FileLock second(lockPath, 50); // flock locks are per open file: a second open waits
        EXPECT_FALSE(second.isLocked());
    }
    files::FileLock third(lockPath, 50);
    EXPECT_TRUE(third.isLocked());
}

// A write that fails (here a file stands where the folder should be, which
// stops even the superuser) is reported once with its path and reason; a
// success forgets it, so the next failure is reported again.
TEST(FileUtil, AFailedWriteIsReportedOnceWithPathAndReason)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("state"));
    const QString path = blocker + QStringLiteral("/session.json");
    FileWarnings warnings;

    ASSERT_TRUE(files::writeAtomically(blocker, "not a folder"));
    EXPECT_FALSE(files::writeAtomically(path, "one"));
    EXPECT_FALSE(files::writeAtomically(path, "two"));
    ASSERT_EQ(warnings.seen().size(), 1);
    EXPECT_TRUE(warnings.seen()[0].contains(path)) << warnings.seen()[0].toStdString();
    EXPECT_TRUE(warnings.seen()[0].contains(QStringLiteral("cannot be created"))) << warnings.seen()[0].toStdString();

    ASSERT_TRUE(QFile::remove(blocker));
    EXPECT_TRUE(files::writeAtomically(path, "three"));
    EXPECT_EQ(warnings.seen().size(), 1);

    // A folder where the file should be: the save cannot open it.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(files::writeAtomically(path, "four"));
    EXPECT_EQ(warnings.seen().size(), 2);
}

#include "QuorvelKit/Foundation/FileUtil.h"

#include <gtest/gtest.h>

#include <QFileInfo>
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

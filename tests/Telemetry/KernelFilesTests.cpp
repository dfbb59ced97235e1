// Folder listings of the kernel's file systems.
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace quorvel;

// Every kind of entry a /sys folder holds, sorted by name; hidden names, "."
// and ".." left out; nothing for a folder that is missing or no folder.
TEST(KernelFiles, EntriesListsEveryKindSortedWithoutHiddenNames)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("wlan0")));
    for (const char* name : {"eth0", "BAT0", ".hidden", "ümlaut"}) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::symlink("../nowhere", QFile::encodeName(dir.filePath(QStringLiteral("docker0"))).constData()), 0);
    ASSERT_EQ(::symlink("eth0", QFile::encodeName(dir.filePath(QStringLiteral("AC"))).constData()), 0);

    const QStringList expected{QStringLiteral("AC"), QStringLiteral("BAT0"), QStringLiteral("docker0"),
                               QStringLiteral("eth0"), QStringLiteral("wlan0"), QString::fromUtf8("ümlaut")};
    EXPECT_EQ(kernelfs::entries(root.path()), expected);
    EXPECT_TRUE(kernelfs::entries(dir.filePath(QStringLiteral("wlan0"))).isEmpty());
    EXPECT_TRUE(kernelfs::entries(dir.filePath(QStringLiteral("missing"))).isEmpty());
    EXPECT_TRUE(kernelfs::entries(dir.filePath(QStringLiteral("eth0"))).isEmpty());
}

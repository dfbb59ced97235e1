#include "QuorvelKit/Platform/DeviceExportFolders.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace quorvel;
using quorvel::test::readFile;
using quorvel::test::writeFile;

namespace {

// A runtime folder of its own and the exports root under it.
struct ExportsFixture {
    QTemporaryDir runtime;
    QString root() const { return QDir(runtime.path()).filePath("quorvel/exports"); }
};

QFileDevice::Permissions ownerOnly() { return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner; }

// The owner's, group's and others' bits (Qt adds the current user's copy of the owner's).
QFileDevice::Permissions modeOf(const QString& path)
{
    return QFileInfo(path).permissions() & QFileDevice::Permissions(0x7077);
}

} // namespace

TEST(DeviceExportFolders, EachRunGetsAPrivateFolderOfItsOwn)
{
    ExportsFixture f;
    ASSERT_TRUE(f.runtime.isValid());
    const std::optional<QString> first = DeviceExportFolders::makeRunFolder(f.root(), "Quorvel Device Report");
    const std::optional<QString> second = DeviceExportFolders::makeRunFolder(f.root(), "Quorvel Device Report");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(QFileInfo(*first).fileName().startsWith("Quorvel Device Report-"));
    for (const QString& folder : {QDir(f.runtime.path()).filePath("quorvel"), f.root(), *first})
        EXPECT_EQ(modeOf(folder), ownerOnly()) << folder.toStdString();

    // A folder in the way of a file's name makes that one write fail.
    ASSERT_TRUE(QDir(*first).mkdir("b.csv"));
    ASSERT_TRUE(QDir(*second).mkdir("x.md"));
    const QStringList written = DeviceExportFolders::writeFiles(
        *first, {{"a.csv", "1"}, {"b.csv", "2"}, {"c.csv", "3"}}, false);
    ASSERT_EQ(written.size(), 2); // the file that cannot be written is left out, the rest still are
    EXPECT_EQ(readFile(written.at(1)), QByteArray("3"));
    EXPECT_EQ(modeOf(written.at(0)), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(DeviceExportFolders::writeFiles(*second, {{"x.md", "1"}, {"b.json", "2"}}, true).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(*second).filePath("b.json"))); // nothing after the failed file

    // A folder left too open by someone is closed again.
    QFile::setPermissions(f.root(), ownerOnly() | QFileDevice::ReadOther | QFileDevice::ExeOther);
    ASSERT_TRUE(DeviceExportFolders::makeRunFolder(f.root(), "Quorvel History Export"));
    EXPECT_EQ(modeOf(f.root()), ownerOnly());

    // Saving a copy where the user chose gives ordinary documents.
    QTemporaryDir chosen;
    const QStringList copies = DeviceExportFolders::copyFiles(written, chosen.path());
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(QFileInfo(copies.at(0)).fileName(), "a.csv");
    EXPECT_TRUE(QFileInfo(copies.at(0)).permissions() & QFileDevice::ReadOther);
}

TEST(DeviceExportFolders, LinksPlantedOnTheWayLeaveTheirTargetsUntouched)
{
    for (const QString& planted : {QStringLiteral("quorvel"), QStringLiteral("quorvel/exports")}) {
        SCOPED_TRACE(planted.toStdString());
        ExportsFixture f;
        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath("keep.txt"), "mine");
        const QDir runtime(f.runtime.path());
        ASSERT_TRUE(runtime.mkpath(QFileInfo(planted).path()));
        ASSERT_TRUE(QFile::link(elsewhere.path(), runtime.filePath(planted)));

        EXPECT_FALSE(DeviceExportFolders::makeRunFolder(f.root(), "Quorvel Device Report"));
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"keep.txt"});
        EXPECT_EQ(readFile(elsewhere.filePath("keep.txt")), QByteArray("mine"));
    }
}

TEST(DeviceExportFolders, RemovingARunUnlinksLinksWithoutFollowingThem)
{
    ExportsFixture f;
    QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath("keep.txt"), "mine");
    const std::optional<QString> run = DeviceExportFolders::makeRunFolder(f.root(), "Quorvel History Export");
    ASSERT_TRUE(run);
    writeFile(QDir(*run).filePath("Battery Health.csv"), "x");
    ASSERT_TRUE(QFile::link(elsewhere.filePath("keep.txt"), QDir(*run).filePath("Charge Sessions.csv")));
    ASSERT_TRUE(QFile::link(elsewhere.path(), QDir(*run).filePath("folder")));

    DeviceExportFolders::removeRunFolder(f.root(), *run);
    EXPECT_FALSE(QFileInfo::exists(*run));
    EXPECT_EQ(readFile(elsewhere.filePath("keep.txt")), QByteArray("mine"));

    // Only folders directly under the exports root are removed.
    DeviceExportFolders::removeRunFolder(f.root(), elsewhere.path());
    DeviceExportFolders::removeRunFolder(f.root(), QDir(f.root()).filePath(".."));
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(f.root()));
}

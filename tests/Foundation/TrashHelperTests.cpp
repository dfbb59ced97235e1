/*
 * Moves real files, folders and links into a Trash under a temporary data home and looks at what
 * arrives there. The fixture points XDG_DATA_HOME at a directory of its own before each test, so
 * the user's Trash stays untouched. Each successful move must leave nothing at the old path, while
 * a missing item must surface as a TrashError. The wording of the timeout error is checked without
 * a move.
 */
#include "QuorvelKit/Foundation/TrashError.h"
#include "QuorvelKit/Foundation/TrashHelper.h"
#include "QuorvelKit/Foundation/TrashTimedOutError.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace quorvel;

namespace {

// A private data home (so the Trash is a temporary one) with the items beside
// it on the same file system.
class TrashFixture : public ::testing::Test {
protected:
    // The order of these members matters: dataHome is computed from root, and env from dataHome,
    // and members are initialized in the order they are declared. On the way out env goes first
    // and the directory last.
    QTemporaryDir root;
    QString dataHome = root.filePath(QStringLiteral("data"));
    test::ScopedEnv env{"XDG_DATA_HOME", dataHome.toUtf8()};

    void SetUp() override { QDir().mkpath(dataHome); }
    QString item(const QString& name) const { return root.filePath(QStringLiteral("items/") + name); }
    QString trashed(const QString& name) const { return dataHome + QStringLiteral("/Trash/files/") + name; }
    // Beside each trashed item the Trash keeps a record of the same name plus ".trashinfo",
    // holding the original path.
    QString info(const QString& name) const { return dataHome + QStringLiteral("/Trash/info/") + name + QStringLiteral(".trashinfo"); }
};

TEST_F(TrashFixture, MovesFilesFoldersAndLinksThemselves)
{
    test::writeFile(item(QStringLiteral("report.txt")), "text");
    test::writeFile(item(QStringLiteral("folder/inner.txt")), "inner");
    test::writeFile(item(QStringLiteral("target.txt")), "target");
    ASSERT_TRUE(QFile::link(item(QStringLiteral("target.txt")), item(QStringLiteral("link"))));

    for (const QString& name : {QStringLiteral("report.txt"), QStringLiteral("folder"), QStringLiteral("link")}) {
        trashItemSafely(item(name), 10);
        // exists() follows a link and is false for a dangling one, so isSymLink() is asked as
        // well; otherwise a link left behind could pass for gone.
        EXPECT_FALSE(QFileInfo(item(name)).exists() || QFileInfo(item(name)).isSymLink()) << name.toStdString();
        EXPECT_TRUE(QFileInfo(trashed(name)).exists() || QFileInfo(trashed(name)).isSymLink()) << name.toStdString();
        EXPECT_TRUE(test::readFile(info(name)).contains("Path=")) << name.toStdString();
    }
    // The folder moves as a whole, with its contents under the folder's own name.
    EXPECT_EQ(test::readFile(trashed(QStringLiteral("folder/inner.txt"))), QByteArray("inner"));
    // The link went to the Trash as a link; what it pointed at stayed.
    EXPECT_TRUE(QFileInfo(trashed(QStringLiteral("link"))).isSymLink());
    EXPECT_EQ(test::readFile(item(QStringLiteral("target.txt"))), QByteArray("target"));
}

TEST_F(TrashFixture, MissingDataHomeIsMadeFirst)
{
    const QString missing = root.filePath(QStringLiteral("fresh/share"));
    // Overrides the fixture's value for this test with a directory that does not exist yet, two
    // levels deep.
    const test::ScopedEnv fresh("XDG_DATA_HOME", missing.toUtf8());
    test::writeFile(item(QStringLiteral("setup.iso")), "iso");
    trashItemSafely(item(QStringLiteral("setup.iso")), 10);
    EXPECT_EQ(test::readFile(missing + QStringLiteral("/Trash/files/setup.iso")), QByteArray("iso"));
    // If the Trash path came out empty, the destination would be relative and the file would land
    // under the working directory.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("files/setup.iso"))));
}

TEST_F(TrashFixture, MissingItemIsTheTrashsOwnError)
{
    try {
        trashItemSafely(item(QStringLiteral("ghost.txt")), 10);
        // Without this a call that returns normally would pass the test, since the checks sit in
        // the handler.
        ADD_FAILURE() << "no error";
    } catch (const TrashError& error) {
        EXPECT_EQ(error.path(), item(QStringLiteral("ghost.txt")));
        EXPECT_TRUE(error.description().contains(QStringLiteral("ghost.txt"))) << error.what();
    }
}

TEST(TrashTimedOutError, NamesTheItem)
{
    const TrashTimedOutError error(QStringLiteral("/home/u/Big Folder"));
    // Only the last part of the path is quoted to the user, not the folders above it.
    EXPECT_EQ(error.description(), QStringLiteral("Moving \"Big Folder\" to the Trash did not respond in time."));
}

} // namespace

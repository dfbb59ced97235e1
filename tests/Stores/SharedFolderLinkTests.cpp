// Links and strangers' folders where the shared container or one of its files
// belongs: the writer never follows them, never removes them, and never
// touches what they point at.
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Stores/JsonStoreFile.h"
#include "QuorvelKit/Stores/SharedComputerTargetsStore.h"
#include "QuorvelKit/Stores/SharedPendingComputerCommandQueue.h"
#include "QuorvelKit/Stores/WidgetReloadFiles.h"
#include "tests/Stores/StoresTestSupport.h"
#include "tests/support/LinkVictim.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace quorvel;
using quorvel::test::LinkVictim;
using quorvel::test::LogCapture;

namespace {

const QList<SharedComputerTarget> linkTargets{SharedComputerTarget{QStringLiteral("A1"), QStringLiteral("Studio"), true, Date(1.0)}};

PendingComputerCommand linkCommand()
{
    return PendingComputerCommand{QUuid::createUuid(), RemoteCommandAction::mediaNext, QStringLiteral("MAC-1"),
                                     QStringLiteral("Mac"), Date(1000.0)};
}

unsigned sharedModeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Each way the application writes into the container; true when it reports
// success (a widget reload answers nothing, so it counts as success).
struct SharedWrite {
    const char* name;
    const char* fileName;
    std::function<bool(const AppGroupWriter&)> write;
};

const SharedWrite sharedWrites[] = {
    {"Mac targets", SharedComputerTargetsStore::fileName,
     [](const AppGroupWriter& w) { return SharedComputerTargetsStore::write(w, linkTargets); }},
    {"pending commands", SharedPendingComputerCommandQueue::fileName,
     [](const AppGroupWriter& w) { return SharedPendingComputerCommandQueue::enqueue(w, linkCommand()); }},
    {"widget reload", "widget_reload_all",
     [](const AppGroupWriter& w) {
         WidgetReloadFiles(std::shared_ptr<const AppGroupWriter>(&w, [](const AppGroupWriter*) {})).reloadAllTimelines();
         return true;
     }},
};

} // namespace

TEST(SharedFolderLinks, ALinkWhereASharedFileGoesIsLeftAloneAndTheWriteFails)
{
    for (const LinkVictim::Kind kind : {LinkVictim::Kind::file, LinkVictim::Kind::nothing}) {
        for (const SharedWrite& w : sharedWrites) {
            SCOPED_TRACE(std::string(w.name) + (kind == LinkVictim::Kind::file ? " -> a file" : " -> nothing"));
            test::TempContainer c;
            c.container.fileURL(QStringLiteral("x")); // the container exists, as after the first start
            LinkVictim victim(kind);
            victim.plantAt(c.path(w.fileName));
            LogCapture log(QStringLiteral("quorvel.stores"));

            if (std::string(w.name) != "widget reload")
                EXPECT_FALSE(w.write(c.writer));
            else
                w.write(c.writer);
            EXPECT_FALSE(c.writer.remove(QLatin1String(w.fileName)));
            EXPECT_FALSE(c.container.read(QLatin1String(w.fileName)));
            EXPECT_TRUE(victim.untouched());
            EXPECT_FALSE(log.matching(QtWarningMsg, {c.path(w.fileName), QStringLiteral("symbolic link")}).isEmpty())
                << log.dump();
        }
    }
}

TEST(SharedFolderLinks, ALinkedContainerIsNeitherWrittenIntoNorMadePrivate)
{
    test::TempContainer c;
    LinkVictim victim(LinkVictim::Kind::folder);
    victim.plantAt(c.container.folder());
    LogCapture log(QStringLiteral("quorvel.stores"));

    // The application's start: it takes the writer and opens its databases there.
    const auto writer = AppGroupWriter::acquire(c.container);
    ASSERT_TRUE(writer);
    EXPECT_FALSE(writer->holdsLock());
    c.container.fileURL(QStringLiteral("NetworkUsage.store"));
    for (const SharedWrite& w : sharedWrites) {
        SCOPED_TRACE(w.name);
        if (std::string(w.name) != "widget reload")
            EXPECT_FALSE(w.write(*writer));
        else
            w.write(*writer);
    }
    EXPECT_FALSE(c.container.read(QStringLiteral("keep.txt")));
    EXPECT_TRUE(victim.untouched());
    EXPECT_FALSE(log.matching(QtWarningMsg, {c.container.folder(), QStringLiteral("symbolic link")}).isEmpty())
        << log.dump();
}

TEST(SharedFolderLinks, AContainerOwnedBySomeoneElseIsLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a folder to another user";
    test::TempContainer c;
    const QString folder = c.container.folder();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    LogCapture log(QStringLiteral("quorvel.stores"));

    for (const SharedWrite& w : sharedWrites) {
        SCOPED_TRACE(w.name);
        if (std::string(w.name) != "widget reload")
            EXPECT_FALSE(w.write(c.writer));
        else
            w.write(c.writer);
    }
    EXPECT_EQ(sharedModeOf(folder), 0755u);
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_FALSE(log.matching(QtWarningMsg, {folder, QStringLiteral("owned by")}).isEmpty()) << log.dump();
}

// The container is made private (0700), but the mode its owner gives it
// later is never undone: a looser one stays, and so does a read-only one,
// whose writes then fail and are reported like any folder that cannot be
// written (for root, whom a mode does not stop, they go through and the mode
// still stays).
TEST(SharedFolderLinks, TheModeTheUserGaveTheContainerStays)
{
    test::TempContainer c;
    const QString folder = c.container.folder();
    {
        LogCapture quiet(QStringLiteral("quorvel."));
        ASSERT_TRUE(AppGroupWriter::acquire(c.container));
        ASSERT_TRUE(SharedComputerTargetsStore::write(c.writer, linkTargets));
        EXPECT_EQ(sharedModeOf(folder), 0700u);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        ASSERT_TRUE(SharedComputerTargetsStore::write(c.writer, linkTargets));
        EXPECT_EQ(sharedModeOf(folder), 0755u);
        EXPECT_TRUE(quiet.messages().isEmpty()) << quiet.dump();
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
    const bool modesHold = ::geteuid() != 0;
    LogCapture log(QStringLiteral("quorvel."));
    EXPECT_EQ(SharedComputerTargetsStore::write(c.writer, linkTargets), !modesHold);
    EXPECT_EQ(sharedModeOf(folder), 0500u);
    if (modesHold)
        EXPECT_FALSE(log.matching(QtWarningMsg, {folder, QStringLiteral("cannot be written")}).isEmpty()) << log.dump();
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
}

// The stores that keep one JSON document in the container (network sessions,
// the device cache): a link at their file is not read, not written through,
// and not moved aside as a damaged file.
TEST(SharedFolderLinks, AStoreFileThatIsALinkIsLeftAlone)
{
    test::TempContainer c;
    c.container.fileURL(QStringLiteral("x"));
    LinkVictim victim(LinkVictim::Kind::file);
    victim.plantAt(c.path("NetworkSessionStore.json"));
    LogCapture log(QStringLiteral("quorvel.stores"));

    JsonStoreFile file(c.path("NetworkSessionStore.json"), QStringLiteral("network session file"));
    EXPECT_FALSE(file.load<QList<SharedComputerTarget>>());
    file.save(json::encode(linkTargets), [] { return Date(700000000.0); });
    file.save(json::encode(linkTargets), [] { return Date(700000000.0); });
    EXPECT_TRUE(victim.untouched());
    EXPECT_EQ(QDir(c.container.folder()).entryList(QDir::Files | QDir::System).size(), 1) << "nothing beside the link";
    EXPECT_FALSE(log.matching(QtWarningMsg, {c.path("NetworkSessionStore.json"), QStringLiteral("symbolic link")}).isEmpty())
        << log.dump();
}

// Links and strangers' folders planted in the sync folder, where anyone whose
// machine replicates into it can put them: our writes and reads never follow
// them, never remove them, and never touch what they point at.
#include "CloudTestSupport.h"

#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/FolderCloudRecordStore.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "tests/support/LinkVictim.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace quorvel;
using quorvel::test::CloudMachine;
using quorvel::test::LinkVictim;
using quorvel::test::LogCapture;
using quorvel::test::ManualClock;

namespace {

const QString linkWriter = QStringLiteral("AAAA-app");
const QString linkOtherWriter = QStringLiteral("BBBB-widgets");
const QString linkType = QStringLiteral("QuorvelDeviceSignal");
const QString linkRecordName = QStringLiteral("signal-chargingCheck");

CloudRecord linkSignal(const QString& source)
{
    return {linkType, linkRecordName, QVariantMap{{QStringLiteral("sourceDeviceName"), source}}, {}, {}};
}

// The error a request failed with, or absent when it succeeded.
template <typename T>
std::optional<CloudRecordError> linkFailureOf(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const CloudRecordError& e) {
        return e;
    }
    return std::nullopt;
}

unsigned modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

// A sync folder in a temporary folder and one machine's account; the stores
// are made by each check, after the folder has been prepared as it needs.
struct SyncFolderLinks : ::testing::Test {
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    QTemporaryDir runtime;
    CloudMachine machine;
    ManualClock clock;
    QString root = dir->filePath(QStringLiteral("sync"));
    SyncFolder folder{root};

    // A new place for the sync folder, so each case of a table starts afresh.
    void freshFolder()
    {
        dir = std::make_unique<QTemporaryDir>();
        root = dir->filePath(QStringLiteral("sync"));
        folder = SyncFolder(root);
    }

    std::unique_ptr<FolderCloudKeyValueStore> keyValueStore(const QString& writer = linkWriter)
    {
        return std::make_unique<FolderCloudKeyValueStore>(machine.account(), root, writer, machine.options(clock));
    }
    std::unique_ptr<FolderCloudRecordStore> recordStore(const QString& writer = linkWriter)
    {
        return std::make_unique<FolderCloudRecordStore>(machine.account(), root, writer, runtime.filePath(writer),
                                                        machine.options(clock));
    }
    // One key-value write as a program makes it; true when it was stored.
    bool writeKeyValue()
    {
        auto store = keyValueStore();
        return store->set(QStringLiteral("k"), QStringLiteral("value")) && store->synchronize();
    }
    // One record save; the error it failed with, if any.
    std::optional<CloudRecordError> saveRecord()
    {
        auto store = recordStore();
        return linkFailureOf(store->saveRecord(linkSignal(QStringLiteral("A"))));
    }
    // The folders a first start makes, as a program would leave them.
    void prepareFolders()
    {
        ASSERT_TRUE(folder.prepare());
        ASSERT_TRUE(QDir().mkpath(folder.recordTypeFolder(linkType)));
        ASSERT_EQ(::chmod(QFile::encodeName(folder.recordTypeFolder(linkType)).constData(), 0700), 0);
    }
};

TEST_F(SyncFolderLinks, ALinkWhereOneOfOurFilesGoesIsLeftAloneAndTheWriteFails)
{
    enum class Write { keyValue, record, ignoreFile };
    struct Case {
        const char* name;
        LinkVictim::Kind victim;
        Write write;
        std::function<QString(const SyncFolder&)> linkAt;
    };
    const Case cases[] = {
        {"this writer's key-value file", LinkVictim::Kind::file, Write::keyValue,
         [](const SyncFolder& f) { return f.keyValuePath(QStringLiteral("k"), linkWriter); }},
        {"this writer's key-value file, dangling", LinkVictim::Kind::nothing, Write::keyValue,
         [](const SyncFolder& f) { return f.keyValuePath(QStringLiteral("k"), linkWriter); }},
        {"this writer's record file", LinkVictim::Kind::file, Write::record,
         [](const SyncFolder& f) { return f.recordPath(linkType, linkRecordName, linkWriter); }},
        // Made by the first start when missing; a dangling link is not "there".
        {"the sync engine's ignore file, dangling", LinkVictim::Kind::nothing, Write::ignoreFile,
         [](const SyncFolder& f) { return f.root() + QStringLiteral("/.stignore"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshFolder();
        prepareFolders();
        QFile::remove(root + QStringLiteral("/.stignore"));
        LinkVictim victim(c.victim);
        const QString linkPath = c.linkAt(folder);
        victim.plantAt(linkPath);
        LogCapture log(QStringLiteral("quorvel.cloud"));

        switch (c.write) {
        case Write::keyValue:
            EXPECT_FALSE(writeKeyValue());
            break;
        case Write::record: {
            const auto error = saveRecord();
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code(), CloudRecordError::Code::internalError);
            EXPECT_TRUE(error->description().contains(QStringLiteral("symbolic link"))) << error->description().toStdString();
            break;
        }
        case Write::ignoreFile:
            // The folder is still usable; only the ignore file is not made.
            EXPECT_TRUE(folder.prepare());
            break;
        }
        EXPECT_TRUE(victim.untouched());
        EXPECT_FALSE(log.matching(QtWarningMsg, {linkPath, QStringLiteral("symbolic link")}).isEmpty()) << log.dump();
    }
}

TEST_F(SyncFolderLinks, ALinkedFolderOfOursIsNeitherWrittenIntoNorMadePrivate)
{
    struct Case {
        const char* name;
        std::function<QString(const SyncFolder&)> linkAt;
    };
    const Case cases[] = {
        {"the sync folder itself", [](const SyncFolder& f) { return f.root(); }},
        {"the key-value folder", [](const SyncFolder& f) { return f.keyValueFolder(); }},
        {"the records folder", [](const SyncFolder& f) { return f.recordsFolder(); }},
        {"a record type's folder", [](const SyncFolder& f) { return f.recordTypeFolder(linkType); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshFolder();
        prepareFolders();
        const QString linkPath = c.linkAt(folder);
        QDir(linkPath).removeRecursively();
        LinkVictim victim(LinkVictim::Kind::folder);
        victim.plantAt(linkPath);
        LogCapture log(QStringLiteral("quorvel.cloud"));

        const bool keyValueStored = writeKeyValue();
        const auto recordError = saveRecord();
        EXPECT_TRUE(victim.untouched());
        // Both stores need the sync folder, its key-value and its records
        // folder; only a linked record type leaves the key-value store working.
        EXPECT_EQ(keyValueStored, linkPath == folder.recordTypeFolder(linkType));
        EXPECT_TRUE(recordError.has_value());
        EXPECT_FALSE(log.matching(QtWarningMsg, {linkPath, QStringLiteral("symbolic link")}).isEmpty()) << log.dump();
    }
}

// Another writer's genuine files, placed outside the sync folder and linked in
// where one of our folders belongs, are not read.
TEST_F(SyncFolderLinks, ReadsDoNotFollowALinkedFolder)
{
    QTemporaryDir elsewhere;
    {
        FolderCloudKeyValueStore other(machine.account(), elsewhere.path(), linkOtherWriter, machine.options(clock));
        ASSERT_TRUE(other.set(QStringLiteral("planted"), 1));
        ASSERT_TRUE(other.synchronize());
        FolderCloudRecordStore otherRecords(machine.account(), elsewhere.path(), linkOtherWriter,
                                            runtime.filePath(QStringLiteral("o")), machine.options(clock));
        ASSERT_FALSE(linkFailureOf(otherRecords.saveRecord(linkSignal(QStringLiteral("planted")))));
    }
    const SyncFolder outside(elsewhere.path());
    prepareFolders();
    auto keyValues = keyValueStore();
    auto records = recordStore();
    ASSERT_FALSE(linkFailureOf(records->saveSubscription({QStringLiteral("sub"), linkType})));
    ASSERT_TRUE(records->rescan());
    QSignalSpy changed(records.get(), &CloudRecordStore::recordChanged);

    clock.advance(10);
    ASSERT_TRUE(QDir(folder.keyValueFolder()).removeRecursively());
    ASSERT_TRUE(QFile::link(outside.keyValueFolder(), folder.keyValueFolder()));
    ASSERT_TRUE(QDir(folder.recordTypeFolder(linkType)).removeRecursively());
    ASSERT_TRUE(QFile::link(outside.recordTypeFolder(linkType), folder.recordTypeFolder(linkType)));

    keyValues->synchronize();
    EXPECT_FALSE(keyValues->object(QStringLiteral("planted")).isValid());
    records->rescan();
    EXPECT_EQ(changed.size(), 0);
    const auto fetched = linkFailureOf(records->fetchRecord(linkRecordName));
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->code(), CloudRecordError::Code::unknownItem);
}

// A folder of ours that someone else owns (the superuser can make one here;
// others skip): nothing is written into it and its mode stays.
TEST_F(SyncFolderLinks, AFolderOfOursOwnedBySomeoneElseIsLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a folder to another user";
    constexpr uid_t stranger = 65534;
    struct Case {
        const char* name;
        std::function<QString(const SyncFolder&)> folderOf;
    };
    const Case cases[] = {
        {"the key-value folder", [](const SyncFolder& f) { return f.keyValueFolder(); }},
        {"a record type's folder", [](const SyncFolder& f) { return f.recordTypeFolder(linkType); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshFolder();
        prepareFolders();
        const QString foreign = c.folderOf(folder);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), stranger, stranger), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(foreign).constData(), 0755), 0);
        LogCapture log(QStringLiteral("quorvel.cloud"));

        if (foreign == folder.keyValueFolder()) {
            EXPECT_FALSE(writeKeyValue());
        } else {
            const auto error = saveRecord();
            ASSERT_TRUE(error);
            EXPECT_TRUE(error->description().contains(QStringLiteral("owned by"))) << error->description().toStdString();
        }
        EXPECT_EQ(modeOf(foreign), 0755u);
        EXPECT_TRUE(QDir(foreign).isEmpty());
        EXPECT_FALSE(log.matching(QtWarningMsg, {foreign, QStringLiteral("owned by")}).isEmpty()) << log.dump();
    }
}

// The mode its owner gave a folder of the sync folder is never undone: a
// looser one stays, and so does a read-only one, whose writes then fail and
// are reported like any folder that cannot be written (for root, whom a mode
// does not stop, they go through and the mode still stays).
TEST_F(SyncFolderLinks, TheModesTheUserGaveItsFoldersStay)
{
    prepareFolders();
    const QString keyValues = folder.keyValueFolder();
    const QString records = folder.recordTypeFolder(linkType);
    ASSERT_EQ(::chmod(QFile::encodeName(root).constData(), 0750), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(records).constData(), 0755), 0);
    {
        LogCapture quiet(QStringLiteral("quorvel."));
        ASSERT_TRUE(writeKeyValue());
        ASSERT_FALSE(saveRecord());
        EXPECT_EQ(modeOf(root), 0750u);
        EXPECT_EQ(modeOf(records), 0755u);
        EXPECT_TRUE(quiet.messages().isEmpty()) << quiet.dump();
    }

    ASSERT_EQ(::chmod(QFile::encodeName(keyValues).constData(), 0500), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(records).constData(), 0500), 0);
    const bool modesHold = ::geteuid() != 0;
    LogCapture log(QStringLiteral("quorvel.cloud"));
    EXPECT_EQ(writeKeyValue(), !modesHold);
    EXPECT_EQ(saveRecord().has_value(), modesHold);
    EXPECT_EQ(modeOf(keyValues), 0500u);
    EXPECT_EQ(modeOf(records), 0500u);
    EXPECT_EQ(modeOf(root), 0750u);
    if (modesHold)
        EXPECT_FALSE(log.matching(QtWarningMsg, {root}).isEmpty()) << log.dump();
    ASSERT_EQ(::chmod(QFile::encodeName(keyValues).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(records).constData(), 0700), 0);
}

// The account key's file (where the machine has no Secret Service).
TEST(FileCloudKeyStorageLinks, TheKeyIsNeverWrittenThroughALink)
{
    struct Case {
        const char* name;
        LinkVictim::Kind victim;
        QString linkAt; // relative to the key's folder
    };
    const Case cases[] = {
        {"the key file", LinkVictim::Kind::file, QStringLiteral("quorvel/account.key")},
        {"the key file, dangling", LinkVictim::Kind::nothing, QStringLiteral("quorvel/account.key")},
        {"the key's folder", LinkVictim::Kind::folder, QStringLiteral("quorvel")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        LinkVictim victim(c.victim);
        victim.plantAt(dir.filePath(c.linkAt));
        FileCloudKeyStorage storage(dir.filePath(QStringLiteral("quorvel/account.key")));
        LogCapture log(QStringLiteral("quorvel.cloud"));

        EXPECT_FALSE(storage.write(CloudSeal::randomBytes(CloudSeal::accountKeyBytes)));
        EXPECT_NE(storage.read().status, CloudKeyStorage::Status::found);
        storage.erase();
        EXPECT_TRUE(victim.untouched());
        EXPECT_FALSE(log.matching(QtWarningMsg, {dir.filePath(c.linkAt), QStringLiteral("symbolic link")}).isEmpty())
            << log.dump();
    }
}

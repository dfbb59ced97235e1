// Sync's state in words, over the real account and the two stores of a
// temporary sync folder: working, working in part (a link where one of this
// computer's records belongs), off (a linked folder, no account key, a
// damaged one), each change told once and undone once mended.
#include "tests/Platform/CloudTestSupport.h"
#include "tests/support/TestSupport.h"

#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/FolderCloudRecordStore.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Sync/SyncStatus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace quorvel;

namespace {

const QString statusWriter = QStringLiteral("AAAA-app");

// The two stores of one program over the folder, and the status over them.
struct SyncedProgram {
    SyncedProgram(CloudAccount& account, const QString& root, test::ManualClock& clock, const test::CloudMachine& options)
        : values(account, root, statusWriter, options.options(clock)),
          records(account, root, statusWriter, assets.filePath(QStringLiteral("a")), options.options(clock)),
          status(account, values, records)
    {
    }
    // One look of each store, with what their writes reported on the way.
    void look()
    {
        values.synchronize();
        records.rescan();
        QCoreApplication::processEvents();
    }

    QTemporaryDir assets;
    FolderCloudKeyValueStore values;
    FolderCloudRecordStore records;
    SyncStatus status;
};

} // namespace

TEST(SyncStatus, SaysWhetherSyncWorksAndWhyNotAsTheStoresFindTheFolder)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    test::CloudMachine machine;
    test::ManualClock clock;
    const SyncFolder folder(dir.filePath(QStringLiteral("sync")));
    SyncedProgram program(machine.account(), folder.root(), clock, machine);
    QSignalSpy changes(&program.status, &SyncStatus::changed);
    EXPECT_EQ(program.status.state().level, SyncState::Level::working);
    EXPECT_EQ(program.status.state().title(), QStringLiteral("Working"));
    EXPECT_EQ(program.status.state().sentence(), QStringLiteral("Sync is working."));

    // A link planted where this computer's record belongs: the rest still syncs.
    const QString record = folder.recordPath(QStringLiteral("QuorvelDeviceSignal"), QStringLiteral("signal-a"), statusWriter);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(record).path()));
    ASSERT_TRUE(QFile::link(elsewhere.path(), record));
    program.look();
    EXPECT_EQ(program.status.state().level, SyncState::Level::partial);
    EXPECT_EQ(program.status.state().title(), QStringLiteral("Partly working"));
    EXPECT_EQ(program.status.state().sentence(),
              QStringLiteral("Sync works in part. A symbolic link or a folder stands where Quorvel's file %1 belongs; "
                             "what that file holds is not shared.")
                  .arg(record));

    // The key-value folder a link as well: off, and the folder is named.
    ASSERT_TRUE(QDir(folder.keyValueFolder()).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder.keyValueFolder()));
    program.look();
    EXPECT_EQ(program.status.state().level, SyncState::Level::off);
    EXPECT_EQ(program.status.state().title(), QStringLiteral("Off"));
    EXPECT_EQ(program.status.state().sentence(),
              QStringLiteral("Sync is off. %1 is a symbolic link, which Quorvel does not follow in the sync folder.")
                  .arg(folder.keyValueFolder()));

    // The record mended: still off while the folder is a link; then working
    // again at the next look after it is mended too. Each change told once.
    ASSERT_TRUE(QFile::remove(record));
    program.look();
    EXPECT_EQ(program.status.state().level, SyncState::Level::off);
    ASSERT_TRUE(QFile::remove(folder.keyValueFolder()));
    program.look();
    EXPECT_EQ(program.status.state(), SyncState{});
    EXPECT_EQ(changes.size(), 3);
}

TEST(SyncStatus, WithoutAUsableAccountKeySyncIsOffAndSaysWhy)
{
    struct Case {
        const char* name;
        QByteArray keyFile; // empty: none
        QString says;
    };
    const Case cases[] = {
        {"no key yet", {}, QStringLiteral("Sync is off. This computer has not joined a cloud account yet.")},
        {"a damaged key", "not a key\n",
         QStringLiteral("Sync is off. The account key kept on this computer is damaged. Join your account again from "
                        "another computer, or make a new key.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        test::CloudMachine options(false);
        test::ManualClock clock;
        const QString keyPath = dir.filePath(QStringLiteral("account.key"));
        if (!c.keyFile.isEmpty())
            test::writeFile(keyPath, c.keyFile);
        FileCloudKeyStorage storage(keyPath);
        CloudAccount account(storage, dir.filePath(QStringLiteral("account.lock")), false);
        SyncedProgram program(account, dir.filePath(QStringLiteral("sync")), clock, options);
        EXPECT_EQ(program.status.state().level, SyncState::Level::off);
        EXPECT_EQ(program.status.state().sentence(), c.says);

        // A key made here: sync works from then on.
        QSignalSpy changes(&program.status, &SyncStatus::changed);
        account.createNewKey();
        EXPECT_EQ(program.status.state(), SyncState{});
        EXPECT_EQ(changes.size(), 1);
    }
}

// What the stores over the sync folder meet there, as sync's state shows it:
// a folder that is a symbolic link, a read-only folder, a link planted at one
// of this computer's file names, the folder removed while the program runs.
// Each is found by the stores' next look, and gone at the first look after it
// is mended; what could not be written meanwhile is written then.
#include "CloudTestSupport.h"

#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/FolderCloudRecordStore.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "tests/support/LinkVictim.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

using namespace quorvel;
using quorvel::test::CloudMachine;
using quorvel::test::LinkVictim;
using quorvel::test::ManualClock;
using Kind = SyncFolderTrouble::Kind;

namespace {

const QString troubleWriter = QStringLiteral("AAAA-app");
const QString troubleType = QStringLiteral("QuorvelDeviceSignal");
const QString troubleRecord = QStringLiteral("signal-chargingCheck");

bool saves(FolderCloudRecordStore& store, const QString& source)
{
    try {
        store.saveRecord({troubleType, troubleRecord, QVariantMap{{QStringLiteral("source"), source}}, {}, {}})
            .waitForFinished();
    } catch (const CloudRecordError&) {
        return false;
    }
    return true;
}

void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

} // namespace

struct SyncFolderTroubles : ::testing::Test {
    std::unique_ptr<QTemporaryDir> dir;
    QTemporaryDir runtime;
    CloudMachine machine;
    ManualClock clock;
    QString root;
    SyncFolder folder{QString()};
    std::unique_ptr<FolderCloudKeyValueStore> keyValues;
    std::unique_ptr<FolderCloudRecordStore> records;

    void freshFolder()
    {
        records.reset();
        keyValues.reset();
        dir = std::make_unique<QTemporaryDir>();
        root = dir->filePath(QStringLiteral("home/sync"));
        folder = SyncFolder(root);
    }
    void startStores()
    {
        keyValues = std::make_unique<FolderCloudKeyValueStore>(machine.account(), root, troubleWriter, machine.options(clock));
        records = std::make_unique<FolderCloudRecordStore>(machine.account(), root, troubleWriter,
                                                           runtime.filePath(QStringLiteral("assets")), machine.options(clock));
    }
    // One look of each store, as the watcher's rescans make them, with what
    // their writes reported on the way.
    void look()
    {
        keyValues->synchronize();
        QCoreApplication::processEvents();
        records->rescan();
        QCoreApplication::processEvents();
    }
};

TEST_F(SyncFolderTroubles, EachIsFoundByTheNextLookAndGoneOnceMended)
{
    struct Case {
        const char* name;
        bool beforeStart; // there when the program starts, else made while it runs
        std::function<QString(const SyncFolder&)> at;
        std::function<void(const QString& at, LinkVictim& victim)> spoil;
        std::function<void(const QString& at)> mend;
        std::optional<SyncFolderTrouble::Kind> keyValueTrouble;
        std::optional<SyncFolderTrouble::Kind> recordTrouble;
        // Where each is said to be; none: at `at`.
        std::function<QString(const SyncFolder&)> keyValueAt = {};
        std::function<QString(const SyncFolder&)> recordAt = {};
    };
    const auto plantLink = [](const QString& at, LinkVictim& victim) {
        QFile::remove(at);
        QDir(at).removeRecursively();
        victim.plantAt(at);
    };
    const auto removeLink = [](const QString& at) { ASSERT_TRUE(QFile::remove(at)); };
    std::vector<Case> cases = {
        {"the sync folder is a symbolic link", true, [](const SyncFolder& f) { return f.root(); }, plantLink,
         removeLink, Kind::link, Kind::link},
        {"its key-value folder is a symbolic link", false, [](const SyncFolder& f) { return f.keyValueFolder(); },
         plantLink, removeLink, Kind::link, std::nullopt},
        {"its records folder is a symbolic link", false, [](const SyncFolder& f) { return f.recordsFolder(); },
         plantLink, removeLink, std::nullopt, Kind::link},
        {"a link at this computer's record", false,
         [](const SyncFolder& f) { return f.recordPath(troubleType, troubleRecord, troubleWriter); }, plantLink,
         removeLink, std::nullopt, Kind::blockedFile},
        {"a folder at this computer's key-value file", false,
         [](const SyncFolder& f) { return f.keyValuePath(QStringLiteral("k"), troubleWriter); },
         [](const QString& at, LinkVictim&) {
             QFile::remove(at);
             ASSERT_TRUE(QDir().mkpath(at));
         },
         [](const QString& at) { ASSERT_TRUE(QDir(at).removeRecursively()); }, Kind::blockedFile, std::nullopt},
    };
    // Whoever runs as root writes into any folder whatever its mode.
    if (::geteuid() != 0) {
        // Everything in it, as a read-only mount would make it.
        const auto readOnly = [](mode_t mode) {
            return [mode](const QString& at) {
                const SyncFolder f(at);
                for (const QString& path : {f.keyValueFolder(), f.recordTypeFolder(troubleType), f.recordsFolder()})
                    setMode(path, mode);
            };
        };
        cases.push_back({"the sync folder is read-only", false, [](const SyncFolder& f) { return f.root(); },
                         [readOnly](const QString& at, LinkVictim&) { readOnly(0500)(at); }, readOnly(0700),
                         Kind::unwritable, Kind::unwritable, [](const SyncFolder& f) { return f.keyValueFolder(); },
                         [](const SyncFolder& f) { return f.recordsFolder(); }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshFolder();
        LinkVictim victim(LinkVictim::Kind::folder);
        const QString at = c.at(folder);
        if (c.beforeStart) {
            ASSERT_TRUE(QDir().mkpath(dir->path()));
            c.spoil(at, victim);
            startStores();
        } else {
            startStores();
            ASSERT_TRUE(keyValues->set(QStringLiteral("k"), 1) && keyValues->synchronize());
            ASSERT_TRUE(saves(*records, QStringLiteral("before")));
            look();
            ASSERT_FALSE(keyValues->folderTrouble());
            ASSERT_FALSE(records->folderTrouble());
            c.spoil(at, victim);
        }
        QSignalSpy keyValueChanges(keyValues.get(), &CloudKeyValueStore::folderTroubleChanged);
        QSignalSpy recordChanges(records.get(), &CloudRecordStore::folderTroubleChanged);
        look();
        // The part in trouble names it; the other part is not troubled by it.
        const auto expected = [&](std::optional<Kind> kind, const std::function<QString(const SyncFolder&)>& where) {
            return kind ? std::optional(SyncFolderTrouble{*kind, where ? where(folder) : at}) : std::nullopt;
        };
        EXPECT_EQ(keyValues->folderTrouble(), expected(c.keyValueTrouble, c.keyValueAt));
        EXPECT_EQ(records->folderTrouble(), expected(c.recordTrouble, c.recordAt));
        if (!c.beforeStart) {
            EXPECT_EQ(keyValueChanges.size(), c.keyValueTrouble ? 1 : 0);
            EXPECT_EQ(recordChanges.size(), c.recordTrouble ? 1 : 0);
            // Written meanwhile: what the folder refuses waits for it.
            keyValues->set(QStringLiteral("meanwhile"), 2);
            saves(*records, QStringLiteral("meanwhile"));
            look(); // the failed writes seen and the look made again: still the same trouble
            EXPECT_EQ(keyValues->folderTrouble().has_value(), c.keyValueTrouble.has_value());
            EXPECT_EQ(records->folderTrouble().has_value(), c.recordTrouble.has_value());
        }
        EXPECT_TRUE(victim.untouched());

        c.mend(at);
        look();
        EXPECT_FALSE(keyValues->folderTrouble()) << keyValues->folderTrouble()->description().toStdString();
        EXPECT_FALSE(records->folderTrouble()) << records->folderTrouble()->description().toStdString();
        EXPECT_TRUE(keyValues->isSignedIn() && records->isSignedIn());
        look(); // the writes made again are through
        if (!c.beforeStart)
            EXPECT_TRUE(QFileInfo(folder.keyValuePath(QStringLiteral("meanwhile"), troubleWriter)).isFile());
        EXPECT_TRUE(keyValues->set(QStringLiteral("after"), 3) && keyValues->synchronize());
        EXPECT_TRUE(saves(*records, QStringLiteral("after")));
        EXPECT_FALSE(keyValues->folderTrouble());
        EXPECT_FALSE(records->folderTrouble());
    }
}

TEST_F(SyncFolderTroubles, AFolderRemovedWhileRunningIsMadeAgainAtTheNextLook)
{
    freshFolder();
    startStores();
    ASSERT_TRUE(keyValues->set(QStringLiteral("device_telemetry_A"), QStringLiteral("summary")));
    ASSERT_TRUE(keyValues->synchronize());
    ASSERT_TRUE(saves(*records, QStringLiteral("before")));
    look();

    ASSERT_TRUE(QDir(root).removeRecursively());
    look();
    look(); // this computer's values written again
    EXPECT_FALSE(keyValues->folderTrouble());
    EXPECT_FALSE(records->folderTrouble());
    EXPECT_TRUE(QFileInfo(folder.keyValuePath(QStringLiteral("device_telemetry_A"), troubleWriter)).isFile());
    EXPECT_TRUE(QFileInfo(folder.recordsFolder()).isDir());
    EXPECT_EQ(keyValues->object(QStringLiteral("device_telemetry_A")), QStringLiteral("summary"));

    // One that cannot be made again (a file stands where its parent belongs)
    // turns sync off, and says where.
    const QString parent = QFileInfo(root).path();
    ASSERT_TRUE(QDir(parent).removeRecursively());
    test::writeFile(parent, "not a folder");
    look();
    const SyncFolderTrouble refused{Kind::refused, root};
    EXPECT_EQ(keyValues->folderTrouble(), refused);
    EXPECT_EQ(records->folderTrouble(), refused);
    EXPECT_TRUE(refused.stopsSync());
    EXPECT_TRUE(refused.description().contains(root)) << refused.description().toStdString();
}

#include "CloudTestSupport.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace quorvel;
using quorvel::test::CloudMachine;
using quorvel::test::LaggingCopier;
using quorvel::test::ManualClock;

namespace {

const QString writerA = QStringLiteral("AAAA-app");
const QString writerB = QStringLiteral("BBBB-widgets");

using Reason = CloudKeyValueStore::ChangeReason;

// The keys of each externalChange the spy saw.
QList<QStringList> changes(const QSignalSpy& spy)
{
    QList<QStringList> out;
    for (const auto& args : spy)
        out.append(args.at(1).toStringList());
    return out;
}

// Each store flushes its own writes when it synchronizes, so both flush before
// both read.
void settle(CloudKeyValueStore& x, CloudKeyValueStore& y)
{
    x.synchronize();
    y.synchronize();
    x.synchronize();
}

QString kvFile(const QString& root, const QString& key, const QString& writer)
{
    return SyncFolder(root).keyValuePath(key, writer);
}

// Two programs of one machine on one folder, as the application and the widget
// program are: same account key, different writers.
struct OneFolder : ::testing::Test {
    QTemporaryDir dir;
    CloudMachine machine;
    ManualClock clock;
    FolderCloudKeyValueStore a{machine.account(), dir.path(), writerA, machine.options(clock)};
    FolderCloudKeyValueStore b{machine.account(), dir.path(), writerB, machine.options(clock)};
};

TEST_F(OneFolder, OtherWritersChangesArriveWithTheirKeysAndOwnWritesNeverDo)
{
    QSignalSpy spyA(&a, &CloudKeyValueStore::externalChange);
    QSignalSpy spyB(&b, &CloudKeyValueStore::externalChange);
    ASSERT_TRUE(a.isSignedIn());

    ASSERT_TRUE(a.set(QStringLiteral("device_telemetry_A"), QStringLiteral("{\"id\":\"A\"}")));
    ASSERT_TRUE(a.set(QStringLiteral("count"), 5));
    EXPECT_EQ(a.string(QStringLiteral("device_telemetry_A")), QStringLiteral("{\"id\":\"A\"}")); // read back at once
    EXPECT_TRUE(a.synchronize());
    EXPECT_TRUE(b.synchronize());

    EXPECT_EQ(changes(spyA), QList<QStringList>{});
    ASSERT_EQ(changes(spyB), (QList<QStringList>{{QStringLiteral("count"), QStringLiteral("device_telemetry_A")}}));
    EXPECT_EQ(spyB.at(0).at(0).value<Reason>(), Reason::serverChange);
    EXPECT_EQ(b.object(QStringLiteral("count")), QVariant(qlonglong(5)));
    EXPECT_EQ(b.dictionaryRepresentation(), a.dictionaryRepresentation());

    // A rewrite with the same value changes nothing for the reader; a removal does.
    a.set(QStringLiteral("count"), 5);
    a.synchronize();
    b.synchronize();
    EXPECT_EQ(spyB.size(), 1);
    ASSERT_TRUE(b.remove(QStringLiteral("count")));
    b.synchronize();
    a.synchronize();
    EXPECT_EQ(changes(spyA), (QList<QStringList>{{QStringLiteral("count")}}));
    EXPECT_FALSE(a.object(QStringLiteral("count")).isValid());
    EXPECT_EQ(spyB.size(), 1);
}

TEST_F(OneFolder, TheLatestWriteWinsWhicheverWriterMadeIt)
{
    a.set(QStringLiteral("remote_cmd_T"), QStringLiteral("from A"));
    clock.advance(1);
    b.set(QStringLiteral("remote_cmd_T"), QStringLiteral("from B"));
    settle(a, b);
    EXPECT_EQ(a.string(QStringLiteral("remote_cmd_T")), QStringLiteral("from B"));
    EXPECT_EQ(b.string(QStringLiteral("remote_cmd_T")), QStringLiteral("from B"));

    // A writes again with its clock behind B's stamp: a new write still replaces
    // the value it saw, for both readers.
    clock.advance(-30);
    a.set(QStringLiteral("remote_cmd_T"), QStringLiteral("A again"));
    settle(a, b);
    EXPECT_EQ(a.string(QStringLiteral("remote_cmd_T")), QStringLiteral("A again"));
    EXPECT_EQ(b.string(QStringLiteral("remote_cmd_T")), QStringLiteral("A again"));
}

TEST_F(OneFolder, AWriterFindsItsOwnValuesAfterARestart)
{
    a.set(QStringLiteral("kept"), QVariantMap{{QStringLiteral("n"), 1}});
    a.remove(QStringLiteral("gone"));
    a.synchronize();
    ManualClock later{clock.seconds + 100};
    FolderCloudKeyValueStore again(machine.account(), dir.path(), writerA, machine.options(later));
    QSignalSpy spy(&again, &CloudKeyValueStore::externalChange);
    EXPECT_EQ(again.dictionary(QStringLiteral("kept")), (QVariantMap{{QStringLiteral("n"), qlonglong(1)}}));
    EXPECT_FALSE(again.object(QStringLiteral("gone")).isValid());

    again.set(QStringLiteral("kept"), QStringLiteral("newer"));
    again.synchronize();
    b.synchronize();
    EXPECT_EQ(b.string(QStringLiteral("kept")), QStringLiteral("newer"));
    EXPECT_EQ(spy.size(), 0);
}

// Each write is sealed under a fresh nonce: a file written again never keeps its bytes.
TEST_F(OneFolder, WritingTheValueItsOwnFileHoldsLeavesTheFileAlone)
{
    const QString kept = QStringLiteral("kept");
    const QString gone = QStringLiteral("gone");
    const auto bytesOf = [this](const QString& key) { return files::readAll(kvFile(dir.path(), key, writerA)); };
    a.set(kept, 5);
    a.remove(gone);
    a.synchronize();
    const auto keptBytes = bytesOf(kept);
    const auto goneBytes = bytesOf(gone);
    ASSERT_TRUE(keptBytes && goneBytes);

    clock.advance(10);
    EXPECT_TRUE(a.set(kept, 5));
    EXPECT_TRUE(a.remove(gone));
    a.synchronize();
    EXPECT_EQ(bytesOf(kept), keptBytes);
    EXPECT_EQ(bytesOf(gone), goneBytes);

    // The next run finds its own file holding the value.
    ManualClock later{clock.seconds + 100};
    {
        FolderCloudKeyValueStore again(machine.account(), dir.path(), writerA, machine.options(later));
        EXPECT_TRUE(again.set(kept, 5));
        again.synchronize();
        EXPECT_EQ(bytesOf(kept), keptBytes);
    }

    // Another writer's newer value stands in the way: the same value is written again and wins.
    clock.advance(20);
    b.set(kept, 6);
    settle(a, b);
    clock.advance(1);
    a.set(kept, 5);
    settle(a, b);
    EXPECT_NE(bytesOf(kept), keptBytes);
    EXPECT_EQ(b.object(kept), QVariant(qlonglong(5)));
    // And a changed value is written.
    const auto rewritten = bytesOf(kept);
    a.set(kept, 7);
    a.synchronize();
    EXPECT_NE(bytesOf(kept), rewritten);
}

TEST_F(OneFolder, KeysNeverBecomePaths)
{
    const QString hostile = QStringLiteral("remote_cmd_../../x");
    ASSERT_TRUE(a.set(hostile, QStringLiteral("v")));
    a.synchronize();
    b.synchronize();
    EXPECT_EQ(b.string(hostile), QStringLiteral("v"));
    // Everything stays inside kv/, under the escaped name.
    for (const QString& rel : quorvel::test::filesUnder(dir.path())) {
        if (rel != QLatin1String(".stignore")) {
            EXPECT_TRUE(rel.startsWith(QLatin1String("kv/")) && !rel.mid(3).contains(QLatin1Char('/'))) << rel.toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("kv/remote_cmd_..%2F..%2Fx~") + writerA + QStringLiteral(".qkv"))));
}

TEST(CloudKeyEscaping, GivesPlainDistinctBoundedNames)
{
    const QString longA = QString(300, QLatin1Char('a')) + QStringLiteral("1");
    const QString longB = QString(300, QLatin1Char('a')) + QStringLiteral("2");
    struct Case { QString key; QString escaped; };
    const Case cases[] = {
        {QStringLiteral("device_telemetry_ABC-1.2"), QStringLiteral("device_telemetry_ABC-1.2")},
        {QStringLiteral("../../x"), QStringLiteral("%2E.%2F..%2Fx")},
        {QStringLiteral(".hidden"), QStringLiteral("%2Ehidden")},
        {QStringLiteral("a~b c/d"), QStringLiteral("a%7Eb%20c%2Fd")},
        {QStringLiteral("é"), QStringLiteral("%C3%A9")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SyncFolder::escape(c.key), c.escaped) << c.key.toStdString();
    EXPECT_LE(SyncFolder::escape(longA).size(), SyncFolder::maxEscapedLength);
    EXPECT_NE(SyncFolder::escape(longA), SyncFolder::escape(longB));
}

TEST_F(OneFolder, ValuesTheStoreCannotCarryAreRefused)
{
    EXPECT_FALSE(a.set(QStringLiteral("big"), QByteArray(FolderCloudKeyValueStore::maxValueBytes + 1, 'x')));
    EXPECT_TRUE(a.set(QStringLiteral("fits"), QByteArray(FolderCloudKeyValueStore::maxValueBytes - 16, 'x')));
    EXPECT_FALSE(a.set(QStringLiteral("point"), QVariant::fromValue(QPoint(1, 2))));
    EXPECT_FALSE(a.set(QString(), QStringLiteral("no key")));
    EXPECT_FALSE(a.object(QStringLiteral("big")).isValid());
    EXPECT_TRUE(a.synchronize());
    b.synchronize();
    EXPECT_EQ(b.data(QStringLiteral("fits"))->size(), FolderCloudKeyValueStore::maxValueBytes - 16);
}

TEST(FolderCloudKeyValueStore, WithoutAnAccountKeyItHoldsNothingAndRefusesWrites)
{
    QTemporaryDir dir;
    CloudMachine machine(/*createKey=*/false);
    ManualClock clock;
    FolderCloudKeyValueStore store(machine.account(), dir.path(), writerA, machine.options(clock));
    EXPECT_FALSE(store.isSignedIn());
    EXPECT_FALSE(store.unavailableReason().isEmpty());
    EXPECT_FALSE(store.set(QStringLiteral("k"), 1));
    EXPECT_FALSE(store.synchronize());
    EXPECT_TRUE(store.dictionaryRepresentation().isEmpty());
}

// Files that must not be believed, dropped next to a genuine one. Each would
// win if it were believed: it is newer.
TEST_F(OneFolder, FilesThatDoNotOpenOrLieAboutTheirNameAreIgnored)
{
    a.set(QStringLiteral("k"), QStringLiteral("genuine"));
    a.synchronize();
    ManualClock later{clock.seconds + 50};
    // A file of this account, sealed by `writer` in a folder of its own.
    auto sealedBy = [&](const QString& writer, const QString& key) {
        QTemporaryDir elsewhere;
        FolderCloudKeyValueStore store(machine.account(), elsewhere.path(), writer, machine.options(later));
        store.set(key, QStringLiteral("newer"));
        store.synchronize();
        return quorvel::test::readFile(kvFile(elsewhere.path(), key, writer));
    };
    auto edited = [](QByteArray bytes, const char* from, const char* to) { return bytes.replace(from, to); };
    QByteArray tampered = sealedBy(QStringLiteral("EEEE"), QStringLiteral("k"));
    tampered[tampered.indexOf("\"box\":\"") + 10] ^= 0x01;
    const QByteArray half = sealedBy(QStringLiteral("JJJJ"), QStringLiteral("k"));

    struct Drop { const char* name; QByteArray bytes; };
    const Drop drops[] = {
        {"k~EEEE.qkv", tampered},                                                            // changed in transit
        {"k~FFFF.qkv", edited(sealedBy(QStringLiteral("FFFF"), QStringLiteral("k")), "\"seq\":", "\"seq\":9")}, // clear member edited
        {"k~HHHH.qkv", sealedBy(QStringLiteral("GGGG"), QStringLiteral("k"))},               // posing as another writer
        {"k~IIII.qkv", sealedBy(QStringLiteral("IIII"), QStringLiteral("other"))},           // posing as another key
        {"k~KKKK.sync-conflict-20240101-ABC.qkv", sealedBy(QStringLiteral("KKKK"), QStringLiteral("k"))}, // engine conflict copy
        {"k~JJJJ.qkv", half.left(half.size() / 2)},                                          // half written
    };
    const QString kv = dir.filePath(QStringLiteral("kv/"));
    for (const Drop& d : drops)
        quorvel::test::writeFile(kv + QLatin1String(d.name), d.bytes);
    QTemporaryDir outside;
    quorvel::test::writeFile(outside.filePath(QStringLiteral("k~LLLL.qkv")), sealedBy(QStringLiteral("LLLL"), QStringLiteral("k")));
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("k~LLLL.qkv")), kv + QStringLiteral("k~LLLL.qkv"))); // a link

    CloudMachine stranger; // another account in the same folder
    FolderCloudKeyValueStore other(stranger.account(), dir.path(), QStringLiteral("CCCC"), stranger.options(later));
    other.set(QStringLiteral("k"), QStringLiteral("stranger"));
    other.set(QStringLiteral("only_stranger"), 1);
    other.synchronize();

    QSignalSpy spy(&b, &CloudKeyValueStore::externalChange);
    b.synchronize();
    EXPECT_EQ(b.dictionaryRepresentation(), (QVariantMap{{QStringLiteral("k"), QStringLiteral("genuine")}}));
    EXPECT_EQ(changes(spy), (QList<QStringList>{{QStringLiteral("k")}}));
    // And the stranger sees nothing of this account.
    other.synchronize();
    EXPECT_EQ(other.dictionaryRepresentation(),
              (QVariantMap{{QStringLiteral("k"), QStringLiteral("stranger")}, {QStringLiteral("only_stranger"), qlonglong(1)}}));
}

// A sync engine can deliver one writer's writes out of order, or bring an
// older copy of a file back (a machine that was away, a restored backup):
// readers keep the newer write, and the writer puts its latest back over an
// older or missing copy of its own file at its next look at the folder.
TEST_F(OneFolder, AnOlderCopyBroughtBackNeverReplacesANewerOne)
{
    const QString key = QStringLiteral("device_telemetry_A");
    const QString file = kvFile(dir.path(), key, writerA);
    a.set(key, QStringLiteral("first"));
    settle(a, b);
    const QByteArray older = quorvel::test::readFile(file);
    clock.advance(5);
    a.set(key, QStringLiteral("second"));
    settle(a, b);
    ASSERT_EQ(b.string(key), QStringLiteral("second"));

    // The old copy lands over the new one: the reader keeps the newer write,
    // the writer rewrites its file, and the reader then reads that again.
    quorvel::test::writeFile(file + QStringLiteral(".tmp"), older);
    ASSERT_TRUE(QFile::remove(file) && QFile::rename(file + QStringLiteral(".tmp"), file));
    b.synchronize();
    EXPECT_EQ(b.string(key), QStringLiteral("second"));
    a.synchronize();
    a.synchronize();
    EXPECT_NE(quorvel::test::readFile(file), older);
    FolderCloudKeyValueStore fresh(machine.account(), dir.path(), QStringLiteral("DDDD"), machine.options(clock));
    EXPECT_EQ(fresh.string(key), QStringLiteral("second"));

    // The file gone (the folder emptied under the program): written again.
    ASSERT_TRUE(QFile::remove(file));
    a.synchronize();
    a.synchronize();
    FolderCloudKeyValueStore later(machine.account(), dir.path(), QStringLiteral("EEEE"), machine.options(clock));
    EXPECT_EQ(later.string(key), QStringLiteral("second"));
    EXPECT_EQ(a.string(key), QStringLiteral("second"));
}

TEST_F(OneFolder, AHalfWrittenFileIsReadOnceItIsComplete)
{
    a.set(QStringLiteral("k"), QStringLiteral("v1"));
    a.synchronize();
    b.synchronize();
    // A sync engine that writes in place: first most of the new file, then the rest.
    QTemporaryDir elsewhere;
    FolderCloudKeyValueStore writer(machine.account(), elsewhere.path(), QStringLiteral("ZZZZ"), machine.options(clock));
    clock.advance(5);
    writer.set(QStringLiteral("k"), QStringLiteral("v2"));
    writer.synchronize();
    const QByteArray full = quorvel::test::readFile(kvFile(elsewhere.path(), QStringLiteral("k"), QStringLiteral("ZZZZ")));
    const QString target = kvFile(dir.path(), QStringLiteral("k"), QStringLiteral("ZZZZ"));

    QSignalSpy spy(&b, &CloudKeyValueStore::externalChange);
    QFile partial(target);
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    partial.write(full.left(full.size() - 20));
    partial.flush();
    b.synchronize();
    EXPECT_EQ(b.string(QStringLiteral("k")), QStringLiteral("v1"));
    EXPECT_EQ(spy.size(), 0);
    partial.write(full.mid(full.size() - 20));
    partial.close();
    b.synchronize();
    EXPECT_EQ(b.string(QStringLiteral("k")), QStringLiteral("v2"));
    EXPECT_EQ(changes(spy), (QList<QStringList>{{QStringLiteral("k")}}));

    // The same writer's file rewritten in place: while it is incomplete the key
    // keeps the value that file held, and nobody hears of a change.
    clock.advance(5);
    writer.set(QStringLiteral("k"), QStringLiteral("v3"));
    writer.synchronize();
    const QByteArray next = quorvel::test::readFile(kvFile(elsewhere.path(), QStringLiteral("k"), QStringLiteral("ZZZZ")));
    QFile rewrite(target);
    ASSERT_TRUE(rewrite.open(QIODevice::WriteOnly));
    rewrite.write(next.left(next.size() / 2));
    rewrite.flush();
    b.synchronize();
    EXPECT_EQ(b.string(QStringLiteral("k")), QStringLiteral("v2"));
    EXPECT_EQ(spy.size(), 1);
    rewrite.write(next.mid(next.size() / 2));
    rewrite.close();
    b.synchronize();
    EXPECT_EQ(b.string(QStringLiteral("k")), QStringLiteral("v3"));
    EXPECT_EQ(changes(spy), (QList<QStringList>{{QStringLiteral("k")}, {QStringLiteral("k")}}));

    // A deleted file takes its value with it.
    QFile::remove(target);
    b.synchronize();
    EXPECT_EQ(b.string(QStringLiteral("k")), QStringLiteral("v1"));
}

// Two machines whose folders a sync engine replicates with a delay.
TEST(FolderCloudKeyValueStoreReplicated, NewestWriterWinsPerKeyWithoutConflicts)
{
    QTemporaryDir folderA, folderB;
    CloudMachine machineA;
    CloudMachine machineB(false);
    machineB.joinAccountOf(machineA);
    ManualClock clockA, clockB;
    FolderCloudKeyValueStore a(machineA.account(), folderA.path(), writerA, machineA.options(clockA));
    FolderCloudKeyValueStore b(machineB.account(), folderB.path(), writerB, machineB.options(clockB));
    LaggingCopier engine(folderA.path(), folderB.path());
    QSignalSpy spyA(&a, &CloudKeyValueStore::externalChange);
    QSignalSpy spyB(&b, &CloudKeyValueStore::externalChange);

    // Both write the same keys before the engine runs; stamps decide per key.
    a.set(QStringLiteral("k1"), QStringLiteral("A1"));
    a.set(QStringLiteral("k2"), QStringLiteral("A2"));
    clockB.advance(10);
    b.set(QStringLiteral("k1"), QStringLiteral("B1"));
    clockA.advance(20);
    a.set(QStringLiteral("k2"), QStringLiteral("A2 later"));
    b.set(QStringLiteral("only_b"), true);
    a.synchronize();
    b.synchronize();
    EXPECT_EQ(spyA.size() + spyB.size(), 0); // nothing replicated yet

    engine.copyBoth();
    a.synchronize();
    b.synchronize();
    const QVariantMap expected{{QStringLiteral("k1"), QStringLiteral("B1")},
                               {QStringLiteral("k2"), QStringLiteral("A2 later")},
                               {QStringLiteral("only_b"), true}};
    EXPECT_EQ(a.dictionaryRepresentation(), expected);
    EXPECT_EQ(b.dictionaryRepresentation(), expected);
    EXPECT_EQ(changes(spyA), (QList<QStringList>{{QStringLiteral("k1"), QStringLiteral("only_b")}}));
    EXPECT_EQ(changes(spyB), (QList<QStringList>{{QStringLiteral("k2")}}));

    // One file per key and writer; the engine never had to merge a file.
    EXPECT_EQ(quorvel::test::filesUnder(folderA.path()), quorvel::test::filesUnder(folderB.path()));
    EXPECT_EQ(quorvel::test::filesUnder(folderA.path()).size(), 1 + 4); // the ignore file and four entries

    // A removal travels like a write.
    clockB.advance(100);
    b.remove(QStringLiteral("k2"));
    b.synchronize();
    engine.copyBToA();
    a.synchronize();
    EXPECT_FALSE(a.object(QStringLiteral("k2")).isValid());
    EXPECT_EQ(changes(spyA).last(), QStringList{QStringLiteral("k2")});
}

TEST(FolderCloudKeyValueStoreAccount, JoiningAnotherAccountRereadsTheFolderAndResealsOwnValues)
{
    QTemporaryDir dir;
    CloudMachine first, second;
    ManualClock clock;
    FolderCloudKeyValueStore a(first.account(), dir.path(), writerA, first.options(clock));
    FolderCloudKeyValueStore b(second.account(), dir.path(), writerB, second.options(clock));
    a.set(QStringLiteral("from_a"), 1);
    b.set(QStringLiteral("from_b"), 2);
    a.synchronize();
    b.synchronize();
    EXPECT_FALSE(b.object(QStringLiteral("from_a")).isValid());

    QSignalSpy spyB(&b, &CloudKeyValueStore::externalChange);
    second.joinAccountOf(first);
    EXPECT_EQ(second.account().fingerprint(), first.account().fingerprint());
    ASSERT_EQ(spyB.size(), 1);
    EXPECT_EQ(spyB.at(0).at(0).value<Reason>(), Reason::accountChange);
    EXPECT_EQ(spyB.at(0).at(1).toStringList(), QStringList{QStringLiteral("from_a")});
    b.synchronize();
    a.synchronize();
    EXPECT_EQ(a.object(QStringLiteral("from_b")), QVariant(qlonglong(2)));
}

TEST(FolderCloudKeyValueStoreWatcher, AnotherProgramsWriteArrivesWithoutAnExplicitRescan)
{
    QTemporaryDir dir;
    CloudMachine machine;
    CloudStoreOptions options;
    options.debounceMs = 20;
    FolderCloudKeyValueStore a(machine.account(), dir.path(), writerA, options);
    FolderCloudKeyValueStore b(machine.account(), dir.path(), writerB, options);
    QSignalSpy spy(&b, &CloudKeyValueStore::externalChange);
    a.set(QStringLiteral("device_telemetry_A"), QStringLiteral("x"));
    ASSERT_TRUE(spy.wait(60000));
    EXPECT_EQ(changes(spy).first(), QStringList{QStringLiteral("device_telemetry_A")});
}

} // namespace

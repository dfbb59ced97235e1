// Thumbnailers and audio plug-ins of a fake home and a fake system folder:
// what a scan lists and how it is sized and sorted, and which removals are
// refused, entries read back from JSON included.
#include "QuorvelKit/Cleaner/SystemExtensionsScanner.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMutex>

#include <sys/stat.h>

using namespace quorvel;

namespace {

// Builds both trees on disk in its constructor. The callbacks handed out by dependencies() keep a
// pointer to this object, so a test declares the fixture before its scanner and thereby lets it
// outlive the scanner.
class ExtensionsFixture {
public:
    ExtensionsFixture()
    {
        for (const char* folder : {"share/thumbnailers", "lib/lv2/Reverb.lv2", "lib/vst3/Real.vst3"})
            QDir().mkpath(system(QLatin1String(folder)));
        test::writeFile(system("share/thumbnailers/images.thumbnailer"), "[Thumbnailer Entry]\n");
        // Reverb exists in the system's folder and in the home, so the tests have two entries of
        // one name that only their paths tell apart.
        test::writeFile(system("lib/lv2/Reverb.lv2/manifest.ttl"), QByteArray(5000, 't'));
        test::writeFile(system("lib/vst3/Real.vst3/plugin.so"), QByteArray(100, 'p'));
        home.write(".local/share/thumbnailers/Mine.THUMBNAILER", "[Thumbnailer Entry]\n");
        home.write(".local/share/thumbnailers/notes.txt", "not one");
        home.write(".lv2/Reverb.lv2/manifest.ttl", QByteArray(9000, 'm'));
        // At 50000 bytes this hidden file outweighs the 12000 visible ones beside it, so counting
        // it by mistake would show clearly in the size.
        home.write(".lv2/Reverb.lv2/.cache", QByteArray(50000, 'c'));
        home.write(".lv2/Reverb.lv2/presets/warm.ttl", QByteArray(3000, 'w'));
        // Compared as plain text, Synth10 would come before Synth2 because '1' is less than '2';
        // the pair shows whether numbers are compared by value.
        home.write(".vst/Synth10.so", QByteArray(10, 's'));
        home.write(".vst/Synth2.SO", QByteArray(10, 's'));
        home.write(".vst/.Hidden.so", "x");
        home.write(".clap/Plain.clap", QByteArray(20000, 'c'));
        home.write(".ssh/id_ed25519", "secret");
        home.makeFolder(".vst3");
        // This link leads to a real add-on of the system and is listed. The next one has a fitting
        // suffix too, but leads to the folder with the keys and must stay out of the list.
        home.link(".vst3/Linked.vst3", system("lib/vst3/Real.vst3"));
        home.link(".clap/Keys.clap", home.path(".ssh"));
    }

    QString system(const QString& relative) const { return m_system.path() + QLatin1Char('/') + relative; }

    SystemExtensionsScanner::Dependencies dependencies()
    {
        SystemExtensionsScanner::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        dependencies.profile = [this] { return home.profile(); };
        dependencies.systemShare = system(QStringLiteral("share"));
        dependencies.systemLib = system(QStringLiteral("lib"));
        // This only records the path and leaves the item on disk, so entries of an earlier scan
        // still name existing files. The lock is there because a removal answers through a future
        // and may call this from another thread.
        dependencies.moveItemToTrash = [this](const QString& path, double timeout) {
            const QMutexLocker lock(&trashLock);
            EXPECT_EQ(timeout, 8.0);
            trashed.append(path);
        };
        return dependencies;
    }

    test::FakeHome home;
    QMutex trashLock;
    QStringList trashed;

private:
    QTemporaryDir m_system;
};

// Gives the space a file takes on disk rather than its length. Linux counts st_blocks in units of
// 512 bytes whatever the block size: a 9000-byte file in three 4096-byte blocks has 24 units, so
// 12288 bytes. lstat measures a link itself, not its target. If it fails, the zeroed status makes
// the result 0.
quint64 allocated(const QString& path)
{
    struct stat status{};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return static_cast<quint64>(status.st_blocks) * 512u;
}

// A future that takes longer than 60 seconds is recorded as a failure, but the test goes on:
// result() then still blocks until the future ends. An exception stored in the future is thrown
// again here.
template <typename T>
T awaitResult(QFuture<T> future)
{
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
    return future.result();
}

// The code a removal fails with; 0 when it succeeded.
int removalCode(SystemExtensionsScanner& scanner, const SystemExtensionEntry& entry)
{
    QFuture<void> future = scanner.removeExtension(entry);
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
    // waitForFinished() throws again what the removal stored in its future, which is the one way a
    // future without a value can report a refusal. An exception of another type is not caught and
    // fails the test.
    try {
        future.waitForFinished();
    } catch (const SystemExtensionsError& error) {
        return error.code();
    }
    return 0;
}

TEST(SystemExtensions, AScanListsTheSystemsAndTheUsersAddOnsSortedByName)
{
    ExtensionsFixture fixture;
    SystemExtensionsScanner scanner(fixture.dependencies());
    const QList<SystemExtensionEntry> entries = awaitResult(scanner.scanExtensions());

    QStringList listed;
    for (const SystemExtensionEntry& entry : entries)
        listed.append(entry.displayPath(fixture.home.home()));
    // Mixed-case extensions count; other files, hidden ones and the link to
    // the secret keys do not; numbers sort by value, the system's copy of a
    // name comes first.
    EXPECT_EQ(listed, (QStringList{fixture.system("share/thumbnailers/images.thumbnailer"),
                                   QStringLiteral("~/.vst3/Linked.vst3"), QStringLiteral("~/.local/share/thumbnailers/Mine.THUMBNAILER"),
                                   QStringLiteral("~/.clap/Plain.clap"), fixture.system("lib/vst3/Real.vst3"),
                                   fixture.system("lib/lv2/Reverb.lv2"),
                                   QStringLiteral("~/.lv2/Reverb.lv2"), QStringLiteral("~/.vst/Synth2.SO"),
                                   QStringLiteral("~/.vst/Synth10.so")}))
        << listed.join(QLatin1Char('\n')).toStdString();

    // listed was filled in the order of entries, so an index found in one is valid in the other.
    // The path asked for must be in the list.
    const auto entry = [&](const QString& displayPath) {
        return entries.at(listed.indexOf(displayPath));
    };
    const SystemExtensionEntry userReverb = entry(QStringLiteral("~/.lv2/Reverb.lv2"));
    EXPECT_EQ(userReverb.name, QStringLiteral("Reverb"));
    EXPECT_EQ(userReverb.type, SystemExtensionType::audioPlugin);
    EXPECT_FALSE(userReverb.isSystemProvided);
    EXPECT_FALSE(userReverb.isSelected);
    // The sum is taken from the disk instead of being written as 9000 + 3000, so it holds for
    // whatever block size the temporary folder has. It also shows that the size of a folder
    // includes its subfolders.
    EXPECT_EQ(userReverb.sizeBytes, allocated(fixture.home.path(".lv2/Reverb.lv2/manifest.ttl"))
                                        + allocated(fixture.home.path(".lv2/Reverb.lv2/presets/warm.ttl")))
        << "hidden items add nothing";
    EXPECT_TRUE(entry(fixture.system("lib/lv2/Reverb.lv2")).isSystemProvided);
    EXPECT_TRUE(entry(QStringLiteral("~/.vst3/Linked.vst3")).isSystemProvided) << "a link into the system's folder";
    EXPECT_EQ(entry(QStringLiteral("~/.vst3/Linked.vst3")).sizeBytes, 0u) << "removing a link frees nothing";
    EXPECT_EQ(entry(QStringLiteral("~/.clap/Plain.clap")).sizeBytes, allocated(fixture.home.path(".clap/Plain.clap")))
        << "a plain file is sized too";
    // The comparison above would also hold if both sides were 0, so this makes sure that something
    // was measured.
    EXPECT_GT(entry(QStringLiteral("~/.clap/Plain.clap")).sizeBytes, 0u);
    EXPECT_EQ(entry(QStringLiteral("~/.local/share/thumbnailers/Mine.THUMBNAILER")).type, SystemExtensionType::quickLook);
}

// The share and lib paths are named but not created. A missing folder therefore counts as one
// without add-ons and is no error. The trash callback can stay unset because nothing is removed.
TEST(SystemExtensions, WithNoneOfTheFoldersTheListIsEmpty)
{
    test::FakeHome home;
    QTemporaryDir system;
    SystemExtensionsScanner::Dependencies dependencies;
    dependencies.fs = std::make_shared<PosixFsOps>();
    dependencies.profile = [&home] { return home.profile(); };
    dependencies.systemShare = system.filePath(QStringLiteral("share"));
    dependencies.systemLib = system.filePath(QStringLiteral("lib"));
    SystemExtensionsScanner scanner(std::move(dependencies));
    EXPECT_TRUE(awaitResult(scanner.scanExtensions()).isEmpty());
}

// Two removals that must succeed come first, then a table of entries that must be refused. Code 1
// stands for an add-on the system provides, code 2 for a path that is no add-on directly inside a
// scanned folder, or an entry that contradicts itself.
TEST(SystemExtensions, OnlyTheUsersOwnAddOnsOfAScannedFolderGoToTheTrash)
{
    ExtensionsFixture fixture;
    SystemExtensionsScanner scanner(fixture.dependencies());
    const QList<SystemExtensionEntry> entries = awaitResult(scanner.scanExtensions());
    // The id of an entry is its absolute path. The iterator is dereferenced without a check, so
    // the path must be one the scan returned.
    const auto byPath = [&](const QString& path) {
        return *std::find_if(entries.cbegin(), entries.cend(), [&](const SystemExtensionEntry& e) { return e.id == path; });
    };

    EXPECT_EQ(removalCode(scanner, byPath(fixture.home.path(".lv2/Reverb.lv2"))), 0);
    EXPECT_EQ(removalCode(scanner, byPath(fixture.home.path(".local/share/thumbnailers/Mine.THUMBNAILER"))), 0);
    // removalCode waits for each removal before the next begins, so the order of the recorded
    // paths is fixed.
    EXPECT_EQ(fixture.trashed, (QStringList{fixture.home.path(".lv2/Reverb.lv2"),
                                            fixture.home.path(".local/share/thumbnailers/Mine.THUMBNAILER")}));
    // Emptied so that the last check of this test sees only what the refused entries might have
    // sent to the trash.
    fixture.trashed.clear();

    // Entries as a screen or a file might hand them back, flags and all.
    const auto forged = [](const QString& path, bool systemProvided, SystemExtensionType type) {
        // All the members that fromJson demands are present, and id and url name the same path. A
        // refusal therefore comes from where the path lies or leads, not from a malformed entry.
        QJsonObject object{{"id", path},
                           {"name", QFileInfo(path).completeBaseName()},
                           {"url", QUrl::fromLocalFile(path).toString()},
                           {"type", rawValue(type)},
                           {"sizeBytes", 1},
                           {"isSystemProvided", systemProvided},
                           {"isSelected", true}};
        return SystemExtensionEntry::fromJson(object);
    };
    // Both paths belong to add-ons of the user that the scan lists. The entry is refused because
    // its id names Synth2 while its url still names Synth10, which leaves open which one is meant.
    SystemExtensionEntry mismatched = byPath(fixture.home.path(".vst/Synth10.so"));
    mismatched.id = fixture.home.path(".vst/Synth2.SO");
    // The second row repeats the first with the system flag cleared and still gets code 1, so the
    // flag in an entry does not decide. In the third a link in the home counts by its target.
    // Among the rows with code 2, Deep.so lies one level too deep, and the last forged path starts
    // in .vst but climbs out of it through "..".
    const QList<std::pair<SystemExtensionEntry, int>> refusals{
        {byPath(fixture.system("lib/lv2/Reverb.lv2")), 1},
        {forged(fixture.system("lib/lv2/Reverb.lv2"), false, SystemExtensionType::audioPlugin), 1},
        {forged(fixture.home.path(".vst3/Linked.vst3"), false, SystemExtensionType::audioPlugin), 1},
        {forged(fixture.home.path(".ssh/id_ed25519"), false, SystemExtensionType::audioPlugin), 2},
        {forged(fixture.home.path(".clap/Keys.clap"), false, SystemExtensionType::audioPlugin), 2},
        {forged(fixture.home.path(".vst/notes.txt"), false, SystemExtensionType::audioPlugin), 2},
        {forged(fixture.home.path(".vst/sub/Deep.so"), false, SystemExtensionType::audioPlugin), 2},
        {forged(fixture.home.path(".vst/../.ssh/x.so"), false, SystemExtensionType::audioPlugin), 2},
        {mismatched, 2},
    };
    for (const auto& [entry, code] : refusals)
        EXPECT_EQ(removalCode(scanner, entry), code) << entry.id.toStdString();
    // An error code alone would not show that the refusal came first; the empty list shows that no
    // item was moved before it.
    EXPECT_TRUE(fixture.trashed.isEmpty());
}

TEST(SystemExtensions, EntriesRoundTripThroughJsonWithEveryMemberRequired)
{
    // Without a given name, make() takes the file name less its suffix, "Echo Box" here, and the
    // id is the local path of the url. Nothing has to exist at that path.
    const SystemExtensionEntry entry = SystemExtensionEntry::make(QUrl::fromLocalFile(QStringLiteral("/h/.lv2/Echo Box.lv2")),
                                                                  std::nullopt, SystemExtensionType::audioPlugin, 4096,
                                                                  false, true);
    EXPECT_EQ(entry.id, QStringLiteral("/h/.lv2/Echo Box.lv2"));
    EXPECT_EQ(entry.name, QStringLiteral("Echo Box"));
    const QJsonObject object = entry.toJson();
    // QJsonObject returns its keys sorted, so this list is alphabetical and not in the order of
    // writing.
    EXPECT_EQ(object.keys(), (QStringList{"id", "isSelected", "isSystemProvided", "name", "sizeBytes", "type", "url"}));
    EXPECT_EQ(object.value("type").toString(), QStringLiteral("Audio Plug-In"));
    EXPECT_EQ(SystemExtensionEntry::fromJson(object), entry);
    // Each round drops one key from a fresh copy, so every member is shown to be required on its
    // own and none falls back to a default.
    for (const QString& key : object.keys()) {
        QJsonObject missing = object;
        missing.remove(key);
        EXPECT_THROW(SystemExtensionEntry::fromJson(missing), DecodeError) << key.toStdString();
    }
    // A url that is well formed but names no local file is refused on reading, before a removal
    // could ever see it.
    QJsonObject remote = object;
    remote.insert("url", QStringLiteral("https://example.com/x.lv2"));
    EXPECT_THROW(SystemExtensionEntry::fromJson(remote), DecodeError);
    // Raw values must match exactly, case included; an unknown one gives no value instead of
    // falling back to other.
    EXPECT_EQ(fromRaw<SystemExtensionType>(u"Screen Saver"), SystemExtensionType::screenSaver);
    EXPECT_EQ(fromRaw<SystemExtensionType>(u"screen saver"), std::nullopt);
    EXPECT_EQ(localizedTitle(SystemExtensionType::quickLook), QStringLiteral("Thumbnailer"));
    EXPECT_EQ(icon(SystemExtensionType::other), QStringLiteral("puzzlepiece.extension.fill"));
}

} // namespace

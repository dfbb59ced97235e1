/*
 * Drives the clipboard vault through its public calls and checks what it merges, prunes, finds,
 * reads back and erases. Each test builds a VaultFixture, makes an engine on the fixture's
 * database path, and takes result() of a call before making the next, so the steps run in a fixed
 * order. Rows are told apart by the creation times the helpers give them and by the fixture's
 * clock, which the tests set by hand. Two tests look past the engine: one adds rows over a second
 * SQLite connection, the other searches the raw bytes of the database and its write-ahead log.
 */
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The engine's clock is a lambda that holds this fixture's address, so the fixture must stay in
// place and outlive the engine. The tests declare it first, and locals are destroyed in reverse
// order.
struct VaultFixture {
    QTemporaryDir dir;
    // Read anew on each call of the clock, so a test moves the engine's time by assigning to this
    // field, even after make().
    Date clock = Date::fromUnixSeconds(1'700'000'000);

    QString path() const { return dir.filePath(QStringLiteral("clipboard_vault.sqlite")); }
    std::unique_ptr<ClipboardVaultEngine> make()
    {
        return std::make_unique<ClipboardVaultEngine>(path(), [this] { return clock; });
    }
};

// Gives a fresh id on each call, so two items with the same text are two separate copies that only
// their content can link. Without an app, both source fields stay unset.
ClipboardItem vaultText(const QString& text, const char* app = nullptr, double unixSeconds = 1'600'000'000)
{
    ClipboardItem item;
    item.id = QUuid::createUuid();
    item.type = ClipboardItemType::text;
    item.plainText = text;
    item.previewText = text;
    item.charCount = text.size();
    if (app) {
        item.sourceAppName = QString::fromUtf8(app);
        item.sourceAppBundleID = QStringLiteral("org.example.") + QString::fromUtf8(app);
    }
    item.createdAt = Date::fromUnixSeconds(unixSeconds);
    return item;
}

// The paths must not be empty, since the first is taken as the text. Only that first path becomes
// plainText, so a copy of a, b and c has the same text as a copy of a alone; the merge test
// depends on that clash.
ClipboardItem vaultFiles(const QStringList& paths, double unixSeconds)
{
    ClipboardItem item;
    item.id = QUuid::createUuid();
    item.type = ClipboardItemType::file;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    item.fileURLs = urls;
    item.plainText = paths.first();
    item.previewText = QStringLiteral("files");
    item.charCount = paths.size();
    item.createdAt = Date::fromUnixSeconds(unixSeconds);
    return item;
}

// Waits for the rows and returns them in the engine's order. The default limit of 1000 is above
// the 302 rows of the largest test, so a missing row there was pruned and not cut off by the
// query.
QList<ClipboardItem> vaultAll(ClipboardVaultEngine& vault, const std::optional<QString>& query = std::nullopt,
                              std::optional<ClipboardItemType> type = std::nullopt, bool pinned = false,
                              int limit = 1000)
{
    return vault.fetchItems(query, type, pinned, limit).result();
}

// Works on a connection of its own while the engine may still have the file open. A failed open
// leaves only this helper, because ASSERT_EQ returns from the function it stands in; the calling
// test goes on.
void vaultExec(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// A repeat is known by its text, not by its id or source program: the second copy has a new id and
// comes from another program, yet the first row's id and program stay.
TEST(ClipboardVaultEngine, RepeatedCopyMovesItsRowWithoutReplacingIt)
{
    VaultFixture f;
    auto vault = f.make();
    ASSERT_EQ(vault->storage(), ClipboardVaultEngine::Storage::file);
    const ClipboardItem first = vaultText(QStringLiteral("hello world"), "Editor", 100);
    const ClipboardItem other = vaultText(QStringLiteral("other"), nullptr, 200);
    ASSERT_TRUE(vault->saveItem(first).result());
    ASSERT_TRUE(vault->saveItem(other).result());

    ClipboardItem again = vaultText(QStringLiteral("hello world"), "Terminal", 300);
    again.type = ClipboardItemType::text;
    // The copy itself says 300 and the clock says 5000. The row is expected at 5000, so a repeat
    // is dated by the engine's clock and not by the item's own createdAt.
    f.clock = Date::fromUnixSeconds(5000);
    ASSERT_TRUE(vault->saveItem(again).result());

    const auto items = vaultAll(*vault);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].id, first.id); // the first copy's row, moved to the top
    EXPECT_EQ(items[0].sourceAppName, QStringLiteral("Editor"));
    EXPECT_EQ(items[0].createdAt.unixSeconds(), 5000);
    EXPECT_EQ(items[1].id, other.id);
}

TEST(ClipboardVaultEngine, MergesOnlyTheSameTextKindAndFiles)
{
    VaultFixture f;
    auto vault = f.make();
    // Three files, then the first of them alone: two rows, so pasting the
    // single copy never pastes three files.
    ASSERT_TRUE(vault->saveItem(vaultFiles({"/tmp/a.txt", "/tmp/b.txt", "/tmp/c.txt"}, 1)).result());
    ASSERT_TRUE(vault->saveItem(vaultFiles({"/tmp/a.txt"}, 2)).result());
    // The same path copied as text is a row of its own too.
    ASSERT_TRUE(vault->saveItem(vaultText(QStringLiteral("/tmp/a.txt"), nullptr, 3)).result());
    EXPECT_EQ(vaultAll(*vault).size(), 3);
    // Each again: no new rows.
    ASSERT_TRUE(vault->saveItem(vaultFiles({"/tmp/a.txt", "/tmp/b.txt", "/tmp/c.txt"}, 4)).result());
    ASSERT_TRUE(vault->saveItem(vaultFiles({"/tmp/a.txt"}, 5)).result());
    ASSERT_TRUE(vault->saveItem(vaultText(QStringLiteral("/tmp/a.txt"), nullptr, 6)).result());
    // The clock has not moved, so the three repeats all carry the same time. The text must still
    // come first and the three files last, the reverse of the order in which they were saved.
    const auto items = vaultAll(*vault);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].type, ClipboardItemType::text);
    ASSERT_TRUE(items[2].fileURLs);
    // The three-file row must still hold its own list: a merge by plainText alone would have mixed
    // it with the single file, as both have the text /tmp/a.txt.
    EXPECT_EQ(items[2].fileURLs->size(), 3);
    EXPECT_EQ(items[2].fileURLs->at(2), QUrl::fromLocalFile(QStringLiteral("/tmp/c.txt")));

    // Items without text (images) are never merged.
    ClipboardItem image;
    image.type = ClipboardItemType::image;
    image.imageData = QByteArray("png");
    for (int i = 0; i < 2; ++i) {
        // The picture bytes are the same both times and only the id is new, so two rows show that
        // equal image data is not taken as a repeat.
        image.id = QUuid::createUuid();
        ASSERT_TRUE(vault->saveItem(image).result());
    }
    EXPECT_EQ(vaultAll(*vault, std::nullopt, ClipboardItemType::image).size(), 2);
}

// Of 303 saves 302 rows remain: 2 pinned and 300 of the 301 unpinned. The pinned ones have the
// times 0 and 1, older than all the others, so they would be the first to go if pins did not
// count.
TEST(ClipboardVaultEngine, KeepsTheNewestUnpinnedRowsAndEveryPinnedOne)
{
    VaultFixture f;
    auto vault = f.make();
    for (int i = 0; i < 2; ++i) {
        ClipboardItem pinned = vaultText(QStringLiteral("pinned %1").arg(i), nullptr, i);
        pinned.isPinned = true;
        ASSERT_TRUE(vault->saveItem(pinned).result());
    }
    for (int i = 0; i < 301; ++i)
        ASSERT_TRUE(vault->saveItem(vaultText(QStringLiteral("copy %1").arg(i), nullptr, 1000 + i)).result());
    auto items = vaultAll(*vault);
    ASSERT_EQ(items.size(), 302);
    EXPECT_TRUE(items[0].isPinned && items[1].isPinned); // pinned first
    EXPECT_EQ(items.last().plainText, QStringLiteral("copy 1")); // "copy 0" was pruned
    // A repeat moves a row without pruning.
    f.clock = Date::fromUnixSeconds(9999);
    // The repeat is dated 9999 by the clock, above the newest copy at 1300, so it lands at index
    // 2, right behind the two pinned rows. It adds no row, so the 300 unpinned ones stay within
    // the bound.
    ASSERT_TRUE(vault->saveItem(vaultText(QStringLiteral("copy 1"))).result());
    items = vaultAll(*vault);
    EXPECT_EQ(items.size(), 302);
    EXPECT_EQ(items[2].plainText, QStringLiteral("copy 1"));

    ASSERT_TRUE(vault->clearAll(false).result());
    items = vaultAll(*vault);
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0].isPinned && items[1].isPinned);
}

TEST(ClipboardVaultEngine, SearchesFiltersAndLimits)
{
    VaultFixture f;
    auto vault = f.make();
    ASSERT_TRUE(vault->saveItem(vaultText(QStringLiteral("Quarterly REPORT 50% done"), "Mail", 1)).result());
    ASSERT_TRUE(vault->saveItem(vaultText(QStringLiteral("report_final"), "Files", 2)).result());
    ASSERT_TRUE(vault->saveItem(vaultText(QStringLiteral("reportXfinal"), nullptr, 3)).result());
    ClipboardItem pinnedImage;
    pinnedImage.id = QUuid::createUuid();
    pinnedImage.type = ClipboardItemType::image;
    pinnedImage.imageData = QByteArray("png");
    pinnedImage.isPinned = true;
    pinnedImage.createdAt = Date::fromUnixSeconds(4);
    ASSERT_TRUE(vault->saveItem(pinnedImage).result());
    // Shares the time and bytes of the pinned image, so of these two only the pin can decide which
    // one the pinned filter returns.
    ClipboardItem looseImage = pinnedImage;
    looseImage.id = QUuid::createUuid();
    looseImage.isPinned = false;
    ASSERT_TRUE(vault->saveItem(looseImage).result());

    struct Case {
        std::optional<QString> query;
        std::optional<ClipboardItemType> type;
        bool pinned;
        // Values below one count as one: limits 0 and -5 each return a single row of the five.
        int limit;
        int count;
    };
    // As wildcards, _ lets report_final find reportXfinal too, while the quarterly text has no
    // "final" and stays out. In 50%done the % spans the percent sign and the space of "50% done".
    const Case cases[] = {
        {QStringLiteral("REPORT"), std::nullopt, false, 100, 3},       // capitals find lower case
        {QStringLiteral(" \n\t "), std::nullopt, false, 100, 5},       // blank query: no condition
        {QStringLiteral("mail"), std::nullopt, false, 100, 1},         // the source program's name
        {QStringLiteral("report_final"), std::nullopt, false, 100, 2}, // _ is a wildcard
        {QStringLiteral("50%done"), std::nullopt, false, 100, 1},      // % is a wildcard
        {std::nullopt, ClipboardItemType::image, true, 100, 1},
        {std::nullopt, ClipboardItemType::image, false, 100, 2},
        {std::nullopt, std::nullopt, false, 0, 1},
        {std::nullopt, std::nullopt, false, -5, 1},
        {std::nullopt, std::nullopt, false, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vaultAll(*vault, c.query, c.type, c.pinned, c.limit).size(), c.count)
            << c.query.value_or(QStringLiteral("-")).toStdString() << " " << c.limit;
    }
    // Pin toggles: an unknown id completes and changes nothing; twice restores.
    EXPECT_TRUE(vault->togglePin(QUuid::createUuid()).result());
    // Taking element 0 is sound because the table above found exactly one row for this query. The
    // search ignores the pin, so the same query finds the row before and after each toggle.
    const QUuid id = vaultAll(*vault, QStringLiteral("mail"))[0].id;
    EXPECT_TRUE(vault->togglePin(id).result());
    EXPECT_TRUE(vaultAll(*vault, QStringLiteral("mail"))[0].isPinned);
    EXPECT_TRUE(vault->togglePin(id).result());
    EXPECT_FALSE(vaultAll(*vault, QStringLiteral("mail"))[0].isPinned);
}

TEST(ClipboardVaultEngine, ReadsBackWhatItStoredAndSkipsForeignRows)
{
    VaultFixture f;
    auto vault = f.make();
    ClipboardItem item = vaultText(QStringLiteral("#a1b2c3"), "Paint", 42.5);
    item.type = ClipboardItemType::color;
    item.colorHex = QStringLiteral("#a1b2c3");
    item.rtfData = QByteArray(); // empty payloads read back as none
    item.imageData = QByteArray();
    item.charCount = qint64(1) << 40; // saturates at the column's 32-bit maximum
    ASSERT_TRUE(vault->saveItem(item).result());

    // Each row breaks one thing: an id that is no UUID, an unknown type, and a missing id. The
    // table accepts them, so it is the reading side that must pass over them and still return the
    // good row.
    vaultExec(f.path(), "INSERT INTO clipboard_vault (id, item_type, created_at) VALUES "
                        "('not-a-uuid', 'text', 1), ('0F6C1B7E-3C4A-4E55-9B8B-6B1A2C3D4E5F', 'sticker', 2), "
                        "(NULL, 'text', 3);");

    const auto items = vaultAll(*vault);
    ASSERT_EQ(items.size(), 1);
    // Only three fields may differ from what was saved: both empty payloads become unset, and 2^40
    // characters become 2147483647, which is 2^31 - 1. The rest must match exactly, including the
    // half second in 42.5.
    ClipboardItem expected = item;
    expected.rtfData.reset();
    expected.imageData.reset();
    expected.charCount = 2147483647;
    EXPECT_EQ(items[0], expected);
}

TEST(ClipboardVaultEngine, FileURLsAreAJsonArrayWithEscapedSlashes)
{
    const QList<QUrl> urls{QUrl::fromLocalFile(QStringLiteral("/home/me/a b.txt")),
                           QUrl(QStringLiteral("https://example.com/x"))};
    const QString text = ClipboardVaultEngine::encodeFileURLs(urls);
    EXPECT_EQ(text, QStringLiteral(R"(["file:\/\/\/home\/me\/a%20b.txt","https:\/\/example.com\/x"])"));
    EXPECT_EQ(ClipboardVaultEngine::decodeFileURLs(text), urls);
    // One bad element spoils the whole list: ["a", 3] gives no value and not a list holding just
    // "a".
    EXPECT_EQ(ClipboardVaultEngine::decodeFileURLs(QStringLiteral("not json")), std::nullopt);
    EXPECT_EQ(ClipboardVaultEngine::decodeFileURLs(QStringLiteral(R"(["a", 3])")), std::nullopt);
}

// Every byte of the vault's file and of the write-ahead log beside it.
QByteArray vaultBytes(const QString& path)
{
    // A file that cannot be opened adds no bytes, so a caller must first show that the text it
    // looks for can be found at all.
    QByteArray bytes;
    for (const QString& name : {path, path + QStringLiteral("-wal")}) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}

TEST(ClipboardVaultEngine, RemovedItemsLeaveNoReadableBytes)
{
    VaultFixture f;
    auto vault = f.make();
    const QString secret = QStringLiteral("zebra-credential-8842");
    const QString deleted = QStringLiteral("walrus-credential-1177");
    ClipboardItem credential = vaultText(secret, "Terminal", 1);
    credential.type = ClipboardItemType::credential;
    ASSERT_TRUE(vault->saveItem(credential).result());
    const ClipboardItem single = vaultText(deleted, nullptr, 2);
    ASSERT_TRUE(vault->saveItem(single).result());
    ClipboardItem pinned = vaultText(QStringLiteral("kept-pinned-note"), nullptr, 3);
    pinned.isPinned = true;
    ASSERT_TRUE(vault->saveItem(pinned).result());
    // Shows that stored text is visible to this scan. Without it the later checks for absence
    // could pass on files that were never read.
    ASSERT_TRUE(vaultBytes(f.path()).contains(secret.toUtf8()));

    // Only the user may read the file and its companions.
    for (const QString& name : {f.path(), f.path() + QStringLiteral("-wal"), f.path() + QStringLiteral("-shm")}) {
        // The write-ahead log and shared-memory files are there because the engine still holds the
        // database open. The mask drops the file type, leaving read and write for the owner alone.
        struct stat info {};
        ASSERT_EQ(::stat(name.toLocal8Bit().constData(), &info), 0) << name.toStdString();
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name.toStdString();
    }

    // Checked before clearAll, so that wiping the rest cannot hide text a single deletion left
    // behind.
    ASSERT_TRUE(vault->deleteItem(single.id).result());
    EXPECT_FALSE(vaultBytes(f.path()).contains(deleted.toUtf8()));
    ASSERT_TRUE(vault->clearAll(false).result());
    const QByteArray after = vaultBytes(f.path());
    EXPECT_FALSE(after.contains(secret.toUtf8()));
    EXPECT_FALSE(after.contains(secret.toLower().toUtf8())); // nor its search key
    // The pinned note must still be in the bytes, which rules out that the checks above passed
    // because the files were emptied.
    EXPECT_TRUE(after.contains("kept-pinned-note"));
    EXPECT_EQ(vaultAll(*vault).size(), 1);
}

TEST(ClipboardVaultEngine, AFileThatCannotBeOpenedIsKeptAndTheVaultRunsInMemory)
{
    VaultFixture f;
    // A folder where the file should be: nothing may remove it.
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("clipboard_vault.sqlite")));
    auto vault = f.make();
    // The fallback is reported and not thrown: the engine is still built, names memory as its
    // storage and gives a reason. The calls below then work just as they do on a file.
    EXPECT_EQ(vault->storage(), ClipboardVaultEngine::Storage::memory);
    EXPECT_FALSE(vault->storageProblem().isEmpty());
    EXPECT_TRUE(QFileInfo(f.path()).isDir());
    ASSERT_TRUE(vault->saveItem(vaultText(QStringLiteral("in memory"))).result());
    EXPECT_EQ(vaultAll(*vault).size(), 1);
    EXPECT_TRUE(vault->deleteItem(vaultAll(*vault)[0].id).result());
    EXPECT_TRUE(vaultAll(*vault).isEmpty());
}

} // namespace
} // namespace quorvel

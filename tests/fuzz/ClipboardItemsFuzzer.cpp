// The rows of the clipboard history, as the vault reads, searches and updates
// them: copies of anything any program put on the clipboard, kept in a file
// that outlives versions of the program.
#include "FuzzSupport.h"
#include "SqliteCells.h"

#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"

#include <QTemporaryDir>
#include <QUrl>

using namespace quorvel;

namespace {

// Must match the placeholders ?1 to ?14 in the INSERT below; a column added there needs this count
// raised too.
constexpr int columnCount = 14;

// Takes at most `most` bytes from the input, fewer or none once it runs out. fromStdString reads
// them as UTF-8, so malformed bytes become replacement characters.
QString someText(FuzzedDataProvider& input, size_t most)
{
    return QString::fromStdString(input.ConsumeRandomLengthString(most));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder(fuzz::scratchFolderTemplate());
    const QString path = folder.filePath(QString::fromLatin1(ClipboardVaultEngine::fileName));
    // The folder is static and shared by all runs in the process, so rows left by an earlier input
    // must go first or a result would depend on more than this input.
    fuzz::removeDatabaseFiles(path);

    FuzzedDataProvider input(data, size);
    {
        // This block ends before the vault is built, so the handle that filled the table is gone
        // when the same path is opened again.
        SqliteDatabase::OpenOptions options;
        options.path = path;
        options.schema = ClipboardVaultEngine::schema;
        auto opened = SqliteDatabase::open(options);
        if (!opened.database)
            return 0;
        // Columns count from 1 like the placeholders: 1 is id, 2 is item_type. Row 3 gets an id
        // ending in 000000000003, so ids built here are well formed and differ by row.
        fuzz::insertAnyRows(
            *opened.database,
            "INSERT INTO clipboard_vault (id, item_type, plain_text, preview_text, rtf_data, image_data,"
            " color_hex, file_urls, char_count, source_app_name, source_app_bundle_id, is_pinned, created_at,"
            " search_index) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14);",
            columnCount, input, [&input](SqliteStatement& insert, int row, int column) {
                // Mostly a real id and kind, so the rest of the row is read.
                if (column == 1 && input.ConsumeBool())
                    insert.bindText(column, QStringLiteral("6F0C3D1E-2B4A-4C5D-8E9F-%1").arg(row, 12, 10, QLatin1Char('0')));
                else if (column == 2 && input.ConsumeBool())
                    insert.bindText(column, rawValue(input.PickValueInArray({ClipboardItemType::text, ClipboardItemType::link,
                                                                             ClipboardItemType::file, ClipboardItemType::image,
                                                                             ClipboardItemType::color})));
                else
                    return false;
                return true;
            });
    }

    // The callback returns one fixed Date, so that value is the same whenever an input is
    // replayed.
    ClipboardVaultEngine vault(path, [] { return Date(819'115'200.0); });
    const QList<ClipboardItem> items = vault.fetchItems(std::nullopt, std::nullopt, false, 400).result();
    for (const ClipboardItem& item : items)
        QUORVEL_FUZZ_CHECK(!item.id.isNull());
    (void)vault.fetchItems(someText(input, 16), ClipboardItemType::text, input.ConsumeBool(), 10).result();

    // A copy that may repeat a stored one moves that row instead of adding one.
    ClipboardItem copy;
    // A fresh id means that a match with a stored row has to come from the content.
    copy.id = QUuid::createUuid();
    copy.type = input.ConsumeBool() ? ClipboardItemType::text : ClipboardItemType::file;
    copy.plainText = someText(input, 64);
    copy.previewText = *copy.plainText;
    if (copy.type == ClipboardItemType::file)
        copy.fileURLs = QList<QUrl>{QUrl::fromLocalFile(someText(input, 64))};
    copy.createdAt = Date(819'115'200.0);
    (void)vault.saveItem(copy).result();
    // The list was read before the save. With a single item, first and last are the same row,
    // which is pinned or unpinned and then deleted.
    if (!items.isEmpty()) {
        (void)vault.togglePin(items.first().id).result();
        (void)vault.deleteItem(items.last().id).result();
    }
    (void)ClipboardVaultEngine::decodeFileURLs(someText(input, 256));
    return 0;
}

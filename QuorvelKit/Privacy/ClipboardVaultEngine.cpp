/*
 * Keeps clipboard items as rows of one SQLite table, finding repeats, trimming old rows and
 * turning rows back into items. The public calls that touch the table copy their arguments into a
 * task on m_executor and hand back its future; the private methods that use m_db run only inside
 * those tasks, so the connection needs no lock. The constructor waits for the database to be
 * opened and the destructor waits for it to be closed, both on that same executor. Without a
 * database, saves, changes and clears answer false and a fetch answers an empty list.
 */
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace quorvel {
namespace {

constexpr mode_t vaultFileMode = 0600;

// Creates the file (and tightens it and its companions when they exist) as
// readable by the user alone before SQLite opens it; SQLite gives the
// write-ahead log and its index the database file's mode.
void restrictVaultFiles(const QString& path)
{
    const QByteArray native = path.toLocal8Bit();
    // No O_TRUNC, so an existing vault keeps its content. O_NOFOLLOW makes the open fail when the
    // path itself is a symbolic link, and the mode change is then skipped. The mode given here
    // counts only for a file being created, so fchmod sets it on one that already exists.
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, vaultFileMode);
    if (fd >= 0) {
        ::fchmod(fd, vaultFileMode);
        ::close(fd);
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const QByteArray companion = native + suffix;
        ::chmod(companion.constData(), vaultFileMode); // missing companions are fine
    }
}

// The form ids have in the table. QUuid writes lower case and SQLite compares text by exact case,
// so inserting and looking up must both go through this function or no row would match.
QString vaultIdText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// The search key: the lower-cased text and source program name, one space between.
QString vaultSearchKey(const ClipboardItem& item)
{
    // fetch() lower-cases its query the same way. SQLite's own LIKE ignores case for ASCII letters
    // only, so without this "É" would not be found by "é".
    return item.plainText.value_or(QString()).toLower() + QLatin1Char(' ')
        + item.sourceAppName.value_or(QString()).toLower();
}

std::optional<QByteArray> nonEmptyBlob(std::optional<QByteArray> bytes)
{
    if (bytes && bytes->isEmpty())
        return std::nullopt;
    return bytes;
}

} // namespace

const char* const ClipboardVaultEngine::schema =
    "PRAGMA synchronous=NORMAL;\n"
    "PRAGMA secure_delete=ON;\n"
    "CREATE TABLE IF NOT EXISTS clipboard_vault (\n"
    "id TEXT PRIMARY KEY,\n"
    "item_type TEXT NOT NULL,\n"
    "plain_text TEXT,\n"
    "preview_text TEXT,\n"
    "rtf_data BLOB,\n"
    "image_data BLOB,\n"
    "color_hex TEXT,\n"
    "file_urls TEXT,\n"
    "char_count INTEGER DEFAULT 0,\n"
    "source_app_name TEXT,\n"
    "source_app_bundle_id TEXT,\n"
    "is_pinned INTEGER DEFAULT 0,\n"
    "created_at REAL NOT NULL,\n"
    "search_index TEXT\n"
    ");\n"
    "CREATE INDEX IF NOT EXISTS idx_clipboard_created ON clipboard_vault(created_at DESC);\n"
    "CREATE INDEX IF NOT EXISTS idx_clipboard_pinned ON clipboard_vault(is_pinned, created_at DESC);\n"
    "CREATE INDEX IF NOT EXISTS idx_clipboard_type ON clipboard_vault(item_type);\n";

ClipboardVaultEngine::ClipboardVaultEngine(const QString& databasePath, std::function<Date()> clock)
    : m_path(databasePath), m_clock(clock ? std::move(clock) : std::function<Date()>(&Date::now))
{
    // The database connection is not tied to a thread: the queue's may end between copies.
    m_executor.endThreadWhenIdle();
    // Waiting here means m_db and m_state are set before anyone can call the object. Nothing
    // writes m_state afterwards, which is why storage() and storageProblem() can read it outside
    // the executor.
    m_executor.submit([this] { openDatabase(); }).waitForFinished();
}

ClipboardVaultEngine::~ClipboardVaultEngine()
{
    // Members are destroyed in reverse order, m_db and m_state before m_executor. Closing in a
    // last task and waiting for it keeps queued work from reaching members that are already gone.
    m_executor.submit([this] { m_db.reset(); }).waitForFinished();
}

void ClipboardVaultEngine::openDatabase()
{
    if (!m_path.isEmpty())
        restrictVaultFiles(m_path);
    SqliteDatabase::OpenOptions options;
    options.path = m_path;
    options.schema = schema;
    options.busyTimeoutMs = 3000;
    SqliteDatabase::Opened opened = SqliteDatabase::open(options);
    m_db = std::move(opened.database);
    m_state = opened.storageState(QStringLiteral("clipboard history"));
    // The mode set above went away with the file that was moved aside, so the new one at the same
    // path gets it again.
    if (m_state.kind == Storage::recoveredFile && !m_path.isEmpty())
        restrictVaultFiles(m_path);
}

QFuture<bool> ClipboardVaultEngine::saveItem(const ClipboardItem& item)
{
    return m_executor.submit([this, item] { return save(item); });
}

QFuture<QList<ClipboardItem>> ClipboardVaultEngine::fetchItems(const std::optional<QString>& query,
                                                               std::optional<ClipboardItemType> typeFilter,
                                                               bool onlyPinned, int limit)
{
    // Everything is captured by value, since the caller's query may be gone by the time the task
    // runs.
    return m_executor.submit([this, query, typeFilter, onlyPinned, limit] {
        return fetch(query, typeFilter, onlyPinned, limit);
    });
}

QFuture<bool> ClipboardVaultEngine::togglePin(const QUuid& id)
{
    // Flips 0 to 1 and 1 to 0 in one statement, with no read beforehand. Unpinning does not prune;
    // the row counts among the unpinned ones at the next insert.
    return m_executor.submit(
        [this, id] { return runStatement("UPDATE clipboard_vault SET is_pinned = 1 - is_pinned WHERE id = ?;", id); });
}

QFuture<bool> ClipboardVaultEngine::deleteItem(const QUuid& id)
{
    return m_executor.submit([this, id] {
        const bool completed = runStatement("DELETE FROM clipboard_vault WHERE id = ?;", id);
        // The answer tells only whether the delete completed; the checkpoint's outcome is not
        // reported.
        if (completed)
            checkpoint();
        return completed;
    });
}

QFuture<bool> ClipboardVaultEngine::clearAll(bool includingPinned)
{
    return m_executor.submit([this, includingPinned] {
        if (!m_db)
            return false;
        const bool done = m_db->exec(includingPinned ? "DELETE FROM clipboard_vault;"
                                                     : "DELETE FROM clipboard_vault WHERE is_pinned = 0;");
        if (done)
            checkpoint();
        return done;
    });
}

QString ClipboardVaultEngine::encodeFileURLs(const QList<QUrl>& urls)
{
    // save() compares this text to find repeats, so equal lists must encode equally and the order
    // of the URLs matters. A file "/tmp/a b" becomes ["file:\/\/\/tmp\/a%20b"], and an empty list
    // becomes [], which differs from the NULL of an item without files.
    QJsonArray array;
    for (const QUrl& url : urls)
        array.append(url.toString(QUrl::FullyEncoded));
    // Slashes are escaped as the usual JSON writers of other systems write
    // them; a reader takes both forms.
    QString text = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    text.replace(QLatin1Char('/'), QLatin1String("\\/"));
    return text;
}

std::optional<QList<QUrl>> ClipboardVaultEngine::decodeFileURLs(const QString& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<QUrl> urls;
    for (const QJsonValue& value : document.array()) {
        // One element that is not a string rejects the whole text, while a string that is no valid
        // URL is only left out below. The list can therefore be shorter than the stored array, or
        // empty.
        if (!value.isString())
            return std::nullopt;
        const QUrl url(value.toString(), QUrl::StrictMode);
        if (url.isValid() && !url.isEmpty())
            urls.append(url);
    }
    return urls;
}

bool ClipboardVaultEngine::save(const ClipboardItem& item)
{
    if (!m_db)
        return false;
    const std::optional<QString> fileURLs =
        item.fileURLs ? std::optional<QString>(encodeFileURLs(*item.fileURLs)) : std::nullopt;
    const QString kind = rawValue(item.type);
    // Items without text, such as plain images, are not compared: copying the same image twice
    // gives two rows.
    if (item.plainText && !item.plainText->isEmpty()) {
        // A repeat is the same text of the same kind with the same files: a
        // copy of one file never stands for an earlier copy of several.
        SqliteStatement find = m_db->prepare(
            "SELECT id FROM clipboard_vault WHERE plain_text = ? AND item_type = ? AND file_urls IS ? LIMIT 1;");
        // The SQL uses IS for file_urls because "= NULL" matches nothing, and text copied without
        // files has NULL there. If the lookup cannot be prepared, the item is inserted as new.
        if (find.isValid()) {
            find.bindText(1, *item.plainText);
            find.bindText(2, kind);
            find.bindText(3, fileURLs);
            if (find.next() && !find.isNull(0)) {
                const QString existing = find.text(0);
                // Only the time changes, taken from m_clock and not from the item. The row keeps
                // its id, pin, rich text and source from the first copy.
                SqliteStatement touch = m_db->prepare("UPDATE clipboard_vault SET created_at = ? WHERE id = ?;");
                if (!touch.isValid())
                    return false;
                touch.bindDouble(1, m_clock().unixSeconds());
                touch.bindText(2, existing);
                return touch.run();
            }
        }
    }

    SqliteStatement insert = m_db->prepare(
        "INSERT INTO clipboard_vault (id, item_type, plain_text, preview_text, rtf_data, image_data, color_hex, "
        "file_urls, char_count, source_app_name, source_app_bundle_id, is_pinned, created_at, search_index) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    if (!insert.isValid())
        return false;
    // The id is the primary key, so inserting one that is already in the table fails and save()
    // answers false.
    insert.bindText(1, vaultIdText(item.id));
    insert.bindText(2, kind);
    insert.bindText(3, item.plainText);
    insert.bindText(4, item.previewText);
    insert.bindBlob(5, item.rtfData);
    insert.bindBlob(6, item.imageData);
    insert.bindText(7, item.colorHex);
    insert.bindText(8, fileURLs);
    // The column holds a 32-bit count; a larger one is stored as the largest.
    insert.bindInt64(9, std::clamp<qint64>(item.charCount, std::numeric_limits<qint32>::min(),
                                           std::numeric_limits<qint32>::max()));
    insert.bindText(10, item.sourceAppName);
    insert.bindText(11, item.sourceAppBundleID);
    insert.bindInt64(12, item.isPinned ? 1 : 0);
    insert.bindDouble(13, item.createdAt.unixSeconds());
    insert.bindText(14, vaultSearchKey(item));
    if (!insert.run())
        return false;
    // Runs after the insert so that the new row is counted; a failure to prune does not change the
    // answer, since the item is already stored.
    pruneUnpinned(unpinnedRowsKept);
    return true;
}

void ClipboardVaultEngine::pruneUnpinned(int keeping)
{
    // With 305 unpinned rows and 300 to keep, the five oldest go. The outer is_pinned = 0 is
    // essential: the inner list holds unpinned ids only, so without it every pinned row would be
    // deleted.
    SqliteStatement prune = m_db->prepare(
        "DELETE FROM clipboard_vault WHERE is_pinned = 0 AND id NOT IN "
        "(SELECT id FROM clipboard_vault WHERE is_pinned = 0 ORDER BY created_at DESC LIMIT ?);");
    if (!prune.isValid())
        return;
    prune.bindInt64(1, keeping);
    prune.run();
}

QList<ClipboardItem> ClipboardVaultEngine::fetch(const std::optional<QString>& query,
                                                 std::optional<ClipboardItemType> typeFilter, bool onlyPinned,
                                                 int limit) const
{
    if (!m_db)
        return {};
    QByteArray sql = QByteArrayLiteral("SELECT id, item_type, plain_text, preview_text, rtf_data, image_data, color_hex, file_urls, "
                     "char_count, source_app_name, source_app_bundle_id, is_pinned, created_at "
                     "FROM clipboard_vault");
    QList<QByteArray> conditions;
    if (onlyPinned)
        conditions.append(QByteArrayLiteral("is_pinned = 1"));
    if (typeFilter)
        conditions.append(QByteArrayLiteral("item_type = ?"));
    // A query of nothing but spaces trims to empty and adds no condition, so it lists everything
    // the other filters allow.
    const QString needle = query.value_or(QString()).trimmed().toLower();
    if (!needle.isEmpty())
        conditions.append(QByteArrayLiteral("search_index LIKE ?"));
    if (!conditions.isEmpty())
        sql += QByteArrayLiteral(" WHERE ") + conditions.join(QByteArrayLiteral(" AND "));
    sql += QByteArrayLiteral(" ORDER BY is_pinned DESC, created_at DESC LIMIT ?;");

    SqliteStatement select = m_db->prepare(sql.constData());
    if (!select.isValid())
        return {};
    // Values are bound in the order the conditions were appended. With a type and the query " Foo
    // ", parameter 1 is the type, 2 is "%foo%" and 3 is the limit; a new condition with a
    // placeholder needs its bind at the matching place.
    int parameter = 1;
    if (typeFilter)
        select.bindText(parameter++, rawValue(*typeFilter));
    if (!needle.isEmpty())
        select.bindText(parameter++, QLatin1Char('%') + needle + QLatin1Char('%'));
    // SQLite takes a negative LIMIT as no limit at all, so 0 and below become 1.
    select.bindInt64(parameter, std::max(limit, 1));

    QList<ClipboardItem> items;
    while (select.next()) {
        if (select.isNull(0) || select.isNull(1))
            continue;
        const QUuid id = QUuid::fromString(select.text(0));
        const auto kind = fromRaw<ClipboardItemType>(select.text(1));
        // Rows with an unreadable id or an unknown kind are passed over after LIMIT has counted
        // them, so fewer items than the limit can come back even when more rows exist.
        if (id.isNull() || !kind)
            continue;
        ClipboardItem item;
        item.id = id;
        item.type = *kind;
        item.plainText = select.optionalText(2);
        item.previewText = select.text(3);
        item.rtfData = nonEmptyBlob(select.blob(4));
        item.imageData = nonEmptyBlob(select.blob(5));
        item.colorHex = select.optionalText(6);
        // File text that cannot be decoded leaves fileURLs absent, and the item is still returned.
        if (const auto urls = select.optionalText(7))
            item.fileURLs = decodeFileURLs(*urls);
        // Clamped again on reading because SQLite does not hold an INTEGER column to 32 bits.
        item.charCount = std::clamp<qint64>(select.int64(8), std::numeric_limits<qint32>::min(),
                                            std::numeric_limits<qint32>::max());
        item.sourceAppName = select.optionalText(9);
        item.sourceAppBundleID = select.optionalText(10);
        item.isPinned = !select.isNull(11) && select.int64(11) == 1;
        item.createdAt = Date::fromUnixSeconds(select.real(12));
        items.append(std::move(item));
    }
    return items;
}

// The statement must have exactly one placeholder, for the id. Completing without touching a row
// also counts as true.
bool ClipboardVaultEngine::runStatement(const char* sql, const QUuid& id)
{
    if (!m_db)
        return false;
    SqliteStatement statement = m_db->prepare(sql);
    if (!statement.isValid())
        return false;
    statement.bindText(1, vaultIdText(id));
    return statement.run();
}

void ClipboardVaultEngine::checkpoint()
{
    // A vault in memory has no log file to fold back. m_db is not checked here: callers get this
    // far only after a statement has run on it.
    if (m_state.kind != Storage::memory)
        m_db->exec("PRAGMA wal_checkpoint(TRUNCATE);");
}

} // namespace quorvel

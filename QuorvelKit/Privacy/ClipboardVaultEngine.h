#pragma once

#include "QuorvelKit/Foundation/ClipboardItem.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/SqliteDatabase.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// The clipboard history ("the vault") in the SQLite file
// "clipboard_vault.sqlite" of the shared container. Every operation runs on
// the engine's own executor, one at a time; results come back as futures.
//
// What was copied stays on this computer and stays private: the file (and the
// write-ahead log and index SQLite keeps beside it) is readable by the user
// alone, freed pages are overwritten (secure_delete), and deleting or clearing
// folds the log back into the file and empties it, so removed items leave no
// readable bytes behind.
//
// Saving the same copy again moves its row to the top instead of adding one: a
// copy is the same when its plain text, its kind and its file list all match.
// Every insert keeps the newest 300 unpinned rows; pinned rows are never
// pruned.
//
// A file that cannot be opened is never deleted: one SQLite proves damaged is
// moved aside and a new one started; any other failure leaves it alone and the
// vault is kept in memory for this process (storage() and storageProblem()).
class ClipboardVaultEngine {
public:
    static constexpr const char* fileName = "clipboard_vault.sqlite";
    static constexpr int unpinnedRowsKept = 300;
    // The table and its three indexes, made when missing.
    static const char* const schema;

    using Storage = StorageState::Kind;

    // `databasePath` empty: in memory only. `clock` gives the time a repeated
    // copy moves to (default: now).
    explicit ClipboardVaultEngine(const QString& databasePath, std::function<Date()> clock = {});
    ~ClipboardVaultEngine();
    ClipboardVaultEngine(const ClipboardVaultEngine&) = delete;
    ClipboardVaultEngine& operator=(const ClipboardVaultEngine&) = delete;

    Storage storage() const { return m_state.kind; }
    // Why the vault is not on its file (or why the file was replaced); empty when all is well.
    const QString& storageProblem() const { return m_state.problem; }
    const QString& databasePath() const { return m_path; }

    // True when the copy was moved to the top or inserted.
    QFuture<bool> saveItem(const ClipboardItem& item);
    // Pinned first, then newest first; at most max(limit, 1) items. A query
    // (trimmed, lower-cased, its % and _ acting as wildcards) matches the text
    // and the source program's name.
    QFuture<QList<ClipboardItem>> fetchItems(const std::optional<QString>& query,
                                             std::optional<ClipboardItemType> typeFilter, bool onlyPinned,
                                             int limit);
    // True when the statement completed (also when no row matched).
    QFuture<bool> togglePin(const QUuid& id);
    QFuture<bool> deleteItem(const QUuid& id);
    QFuture<bool> clearAll(bool includingPinned);

    // The file_urls text: the URLs as a JSON array of strings, slashes escaped.
    static QString encodeFileURLs(const QList<QUrl>& urls);
    // Absent when the text is no JSON array of strings.
    static std::optional<QList<QUrl>> decodeFileURLs(const QString& text);

private:
    void openDatabase();
    bool save(const ClipboardItem& item);
    QList<ClipboardItem> fetch(const std::optional<QString>& query, std::optional<ClipboardItemType> typeFilter,
                               bool onlyPinned, int limit) const;
    bool runStatement(const char* sql, const QUuid& id);
    void pruneUnpinned(int keeping);
    // Folds the write-ahead log into the file and empties it, so the
    // overwritten pages of removed rows are all that is left.
    void checkpoint();

    QString m_path;
    std::function<Date()> m_clock;
    SerialExecutor m_executor{QStringLiteral("com.quorvel.clipboardVault"), "clip-vault"};
    std::unique_ptr<SqliteDatabase> m_db;
    StorageState m_state;
};

} // namespace quorvel

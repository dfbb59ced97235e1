#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include "QuorvelKit/Cleaner/LargeFileEntry.h"
#include "QuorvelKit/Cleaner/LargeFileScan.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QTimer;

namespace quorvel {

// What the largest-files window calls.
struct LargeFilesServices {
    // The cleaner's scan of the user's folders: files of 50 MiB and more,
    // largest first, 60 at most. Fails with the cleaner's error.
    // Each folder's walk stops after `itemCap` items.
    std::function<QFuture<LargeFileScan>(quint64 itemCap)> scan;
    // The cap of a scan until the user asks to go on.
    quint64 itemCap = 30000;
    // Moves one listed file to the Trash. Fails with the cleaner's error, the
    // Trash's, or TrashTimedOutError when the move overran its deadline (it
    // then goes on by itself).
    std::function<QFuture<void>(const QString& path)> moveToTrash;
    // Whether anything is still at the path.
    std::function<bool(const QString& path)> exists;
    std::function<void(const QString& path)> reveal;
    // Asks a question; true for the destructive button.
    std::function<bool(const CleanerQuestion& question)> ask;
    QString home; // what the paths shown are relative to
    // How often, and how many times, a move that overran its deadline is
    // looked after before it counts as failed.
    int stillMovingCheckMs = 1000;
    int stillMovingChecks = 120;
};

struct LargeFilesData {
    QList<LargeFileEntry> entries; // the last scan's, less what went to the Trash since
    bool isScanning = false;
    bool hasScanned = false;
    std::optional<QString> errorMessage; // the last failed scan or move
    // The cap that stopped a folder's walk in the last scan: larger files may be missing.
    std::optional<quint64> stoppedAfterItems;
    bool onlyDisposable = false;
    QString searchQuery;
    QSet<QString> moving;      // sent to the Trash, no answer yet
    QSet<QString> stillMoving; // past the deadline, still in place

    bool operator==(const LargeFilesData&) const = default;
};

// The largest-files window's state, kept with its window for the life of the
// program. Main thread. The newest scan's answer is the one shown; a move
// asks first (naming the file and its size), and its row goes once the file
// has gone, even when the Trash answered only after its deadline.
class LargeFilesState : public QObject {
    Q_OBJECT
public:
    static constexpr quint64 orangeAboveBytes = 500'000'000;

    explicit LargeFilesState(LargeFilesServices services, QObject* parent = nullptr);
    ~LargeFilesState() override;

    const LargeFilesData& data() const { return m_data; }
    const LargeFilesServices& services() const { return m_services; }

    // The entries the filters let through, in the scan's order.
    QList<LargeFileEntry> filteredEntries() const;
    static QList<LargeFileEntry> filtered(const QList<LargeFileEntry>& entries, bool onlyDisposable, const QString& query,
                                          const QString& home);
    // The symbol of a file by its extension (the part after the last dot, any case).
    static QString symbolName(const QString& fileName);
    // Orange above 500,000,000 bytes.
    static bool isOrangeSize(quint64 sizeBytes) { return sizeBytes > orangeAboveBytes; }

    void setOnlyDisposable(bool on);
    void setSearchQuery(const QString& query);
    // Scans again; nothing while a scan runs.
    void rescan();
    // After a scan a cap stopped: scans again with ten times the cap.
    void goOn();
    // "Stopped after <cap> items in a folder: larger files may be missing", or empty.
    QString stoppedText() const;
    void reveal(const LargeFileEntry& entry);
    // Asks, then moves the file to the Trash.
    void requestTrash(const LargeFileEntry& entry);

signals:
    void changed();

private:
    void setData(const LargeFilesData& data);
    void trash(const LargeFileEntry& entry);
    void followStillMoving(const LargeFileEntry& entry, const QString& timeout);
    void removeEntry(const QString& id);
    static QString moveFailure(const LargeFileEntry& entry, const QString& description);

    LargeFilesServices m_services;
    LargeFilesData m_data;
    quint64 m_newestScan = 0;
    quint64 m_itemCap = 0;
    QHash<QString, QTimer*> m_watches; // the moves past their deadline
};

} // namespace quorvel

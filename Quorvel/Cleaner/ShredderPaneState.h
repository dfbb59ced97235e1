#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include "QuorvelKit/Cleaner/SecureShredderEngine.h"
#include "QuorvelKit/Cleaner/ShredPattern.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

class FsOps;

// What the shredder learns of a chosen item before it runs: its size (a
// folder's files counted, hidden ones too, each hard-linked file once, with
// no cap), why the shredder will refuse it (a link, a file with other hard
// links, something that is neither file nor folder), and the storage caveat
// of where it lies.
struct ShredTargetFacts {
    quint64 sizeBytes = 0;
    std::optional<QString> refusal;
    std::optional<QString> storageCaveat;

    bool operator==(const ShredTargetFacts&) const = default;

    // Measures `path` as the shredder will meet it (no link followed). Blocks: off the main thread.
    static ShredTargetFacts measure(FsOps& fs, const QString& path);
};

// What the shredder section calls.
struct ShredderPaneServices {
    std::function<QFuture<QList<ShredResult>>(const QList<ShredTarget>& targets, ShredPattern pattern,
                                              SecureShredderEngine::Progress progress)>
        shred;
    // Measures a chosen item off the main thread.
    std::function<QFuture<ShredTargetFacts>(const QString& path)> measure;
    // Runs the chooser: files when `folders` is false, else one folder or
    // more. Absent answer: cancelled.
    std::function<std::optional<QStringList>(bool folders)> choose;
};

struct ShredderPaneData {
    QList<ShredTarget> shredTargets;
    // Per target id, once measured.
    QMap<QString, ShredTargetFacts> facts;
    ShredPattern selectedShredPattern = ShredPattern::dod5220;
    bool isShredding = false;
    // Files done of files in total, while shredding.
    qint64 progressDone = 0;
    qint64 progressTotal = 0;
    QList<ShredResult> shredResults;
    QString shredConfirmationText;

    bool operator==(const ShredderPaneData&) const = default;
};

// The shredder section's state and actions, kept by the cleaner tab. Main
// thread. Chosen items are measured off the main thread; an item the
// shredder will refuse is marked so with the reason at once. The typed word
// clears whenever the list of items changes, so a word typed for one list
// never arms another. The run asks once more (naming the count and the
// pattern), then overwrites and deletes with progress.
class ShredderPaneState : public QObject {
    Q_OBJECT
public:
    ShredderPaneState(ShredderPaneServices services, std::function<bool(const CleanerQuestion&)> ask, QObject* parent = nullptr);

    const ShredderPaneData& data() const { return m_data; }
    bool hasEngine() const { return bool(m_services.shred); }

    // Armed: items chosen and the word typed is "SHRED" in any case, nothing trimmed.
    static bool canShred(const QList<ShredTarget>& targets, const QString& typed);
    bool canShred() const { return canShred(m_data.shredTargets, m_data.shredConfirmationText); }
    // The first caveat among the chosen items' storage.
    std::optional<QString> storageCaveat() const;

    void choose(bool folders);
    // Adds paths not listed yet, in order, and measures them.
    void addTargets(const QStringList& paths);
    void removeTarget(const QString& id);
    void setPattern(ShredPattern pattern);
    void setConfirmationText(const QString& text);
    // Asks, naming the count and the pattern, then runs.
    void requestShred();
    void runShred();

signals:
    void changed();

private:
    void setData(const ShredderPaneData& data);

    ShredderPaneServices m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    ShredderPaneData m_data;
};

} // namespace quorvel

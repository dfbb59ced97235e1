#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/CloudStoreOptions.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"

#include <QHash>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace quorvel::test {

// A settable clock for the stores.
struct ManualClock {
    double seconds = 700000000.0;
    Date now() const { return Date(seconds); }
    void advance(double s) { seconds += s; }
};

// One machine's account: its key lives in a file of its own temporary folder.
class CloudMachine {
public:
    explicit CloudMachine(bool createKey = true);
    CloudAccount& account() { return *m_account; }
    // Takes `other`'s account key, through a join offer it writes into a
    // folder of its own, as a computer joins another with a pairing code.
    void joinAccountOf(CloudMachine& other);
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Store options without a folder watcher, reading this clock.
    CloudStoreOptions options(ManualClock& clock) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FileCloudKeyStorage> m_storage;
    std::unique_ptr<CloudAccount> m_account;
};

// Stands in for a file-sync engine between two copies of the sync folder: on
// each call it brings one side's changes to the other, late and in one go, as
// an engine would after its delay. New and changed files arrive by atomic
// rename; files the engine had carried over and that were deleted at the source
// are deleted at the destination.
class LaggingCopier {
public:
    LaggingCopier(QString a, QString b);
    void copyAToB() { copy(m_a, m_b, m_fromA); }
    void copyBToA() { copy(m_b, m_a, m_fromB); }
    void copyBoth() { copyAToB(); copyBToA(); }

private:
    // Relative paths that were carried from one side, with their content.
    using Carried = QHash<QString, QByteArray>;
    static void copy(const QString& from, const QString& to, Carried& carried);

    QString m_a;
    QString m_b;
    Carried m_fromA;
    Carried m_fromB;
};

// Every regular file under the folder, as paths relative to it.
QStringList filesUnder(const QString& folder);

} // namespace quorvel::test

/*
 * Gives the cloud tests machines that have a key file of their own, and a hand-driven copy between
 * two folders. A machine takes over another's account by having it write a join offer into a
 * throwaway folder and joining with the result. The copy compares the source's files with the
 * target and with a record of what it carried before; that record lasts between calls and decides
 * what may be deleted.
 */
#include "CloudTestSupport.h"

#include "QuorvelKit/Foundation/FileUtil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

namespace quorvel::test {

CloudMachine::CloudMachine(bool createKey)
{
    m_storage = std::make_unique<FileCloudKeyStorage>(m_dir.filePath(QStringLiteral("account.key")));
    m_account = std::make_unique<CloudAccount>(*m_storage, m_dir.filePath(QStringLiteral("account.lock")), createKey);
}

void CloudMachine::joinAccountOf(CloudMachine& other)
{
    QTemporaryDir folder;
    const JoinOffers offers(SyncFolder(folder.path()), QStringLiteral("OFFERING"));
    const auto make = other.account().joinOfferMaker(offers);
    // A failed ASSERT returns from this helper only, so the calling test runs on with the machine
    // not joined.
    ASSERT_TRUE(make);
    const std::optional<JoinOffers::Made> made = make(Date::now());
    ASSERT_TRUE(made);
    m_account->join(made->offer);
}

CloudStoreOptions CloudMachine::options(ManualClock& clock) const
{
    CloudStoreOptions o;
    o.watchFolder = false;
    // The clock is captured by reference: a later advance() shows at once, and the clock must
    // outlive the stores that use these options.
    o.clock = [&clock] { return clock.now(); };
    return o;
}

LaggingCopier::LaggingCopier(QString a, QString b)
    : m_a(std::move(a))
    , m_b(std::move(b))
{
}

QStringList filesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    out.sort();
    return out;
}

void LaggingCopier::copy(const QString& from, const QString& to, Carried& carried)
{
    QSet<QString> present;
    for (const QString& rel : filesUnder(from)) {
        if (rel.startsWith(QLatin1Char('.')))
            continue; // the engine's own ignore file stays local
        present.insert(rel);
        const QByteArray content = files::readAll(from + QLatin1Char('/') + rel).value_or(QByteArray());
        const QString target = to + QLatin1Char('/') + rel;
        // Equal files are skipped before they are recorded, so a file that arrived from the other
        // side does not count as carried from this one.
        if (files::readAll(target) == content)
            continue;
        files::writeAtomically(target, content);
        carried.insert(rel, content);
    }
    for (auto it = carried.begin(); it != carried.end();) {
        if (!present.contains(it.key())) {
            QFile::remove(to + QLatin1Char('/') + it.key());
            it = carried.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace quorvel::test

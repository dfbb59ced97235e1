/*
 * Holds what the shredder section shows and carries out its actions. Each action copies the
 * current data, changes the copy and passes it to setData(), which announces a real change once.
 * Chosen paths go through addTargets(), whose measurements arrive later and one by one. A run
 * starts from requestShred(), which checks the typed word and asks, and continues in runShred(),
 * which locks the list, hands it to the shred service and at the end swaps it for the results.
 * Answers and progress can arrive after the data has moved on, so they start from the data of that
 * moment.
 */
#include "Quorvel/Cleaner/ShredderPaneState.h"

#include "Quorvel/Cleaner/CleanerQuestions.h"
#include "Quorvel/Cleaner/CleanerAnswer.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/FileTreeWalker.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPointer>

#include <fcntl.h>
#include <sys/stat.h>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

// Looks at the item itself and fills in its size and, where one applies, the reason for a refusal;
// storageCaveat is left absent. A missing item returns at once with "Not found" and a size of 0.
ShredTargetFacts ShredTargetFacts::measure(FsOps& fs, const QString& path)
{
    // The shredder's own words, so the mark and its result read alike.
    ShredTargetFacts facts;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (fs.statAt(AT_FDCWD, name, status, false) != 0) {
        facts.refusal = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not found"));
        return facts;
    }
    if (S_ISDIR(status.st_mode)) {
        const int folder = fs.openDirectoryAt(AT_FDCWD, name, false);
        if (folder < 0)
            return facts;
        WalkOptions options;
        options.skipHidden = false;
        facts.sizeBytes = FileTreeWalker(fs).walk(folder, options).bytes;
        fs.closeDescriptor(folder);
        return facts;
    }
    // A negative size is raised to 0 before the cast, since -1 as an unsigned 64-bit number would
    // be 18446744073709551615. Folders have returned above, so the link count, which is commonly
    // above 1 for a folder, is tested for regular files only.
    facts.sizeBytes = quint64(std::max<off_t>(status.st_size, 0));
    if (!S_ISREG(status.st_mode))
        facts.refusal = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not a regular file — refused to shred"));
    else if (status.st_nlink > 1)
        facts.refusal = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The file has other hard links — refused to shred"));
    return facts;
}

ShredderPaneState::ShredderPaneState(ShredderPaneServices services, std::function<bool(const CleanerQuestion&)> ask, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_ask(std::move(ask))
{
}

void ShredderPaneState::setData(const ShredderPaneData& data)
{
    // Setting equal data stays silent, so listeners do not redraw for nothing, for example when
    // the selected pattern is clicked again.
    if (m_data == data)
        return;
    m_data = data;
    emit changed();
}

bool ShredderPaneState::canShred(const QList<ShredTarget>& targets, const QString& typed)
{
    return !targets.isEmpty() && typed.toUpper() == QLatin1String("SHRED");
}

std::optional<QString> ShredderPaneState::storageCaveat() const
{
    // Goes through the items in list order and passes over those not measured yet, so the caveat
    // shown can change as measurements arrive.
    for (const ShredTarget& target : m_data.shredTargets) {
        const auto facts = m_data.facts.constFind(target.id);
        if (facts != m_data.facts.cend() && facts->storageCaveat)
            return facts->storageCaveat;
    }
    return std::nullopt;
}

void ShredderPaneState::choose(bool folders)
{
    if (!m_services.choose || m_data.isShredding)
        return;
    qCDebug(lcCleanerTab) << "shred chooser opened:" << (folders ? "folder" : "files");
    // The chooser returns only once it has an answer, and this object may be destroyed in the
    // meantime. The guarded pointer is then null, and no member is touched afterwards.
    const QPointer<ShredderPaneState> self(this);
    const std::optional<QStringList> chosen = m_services.choose(folders);
    qCDebug(lcCleanerTab).noquote() << "shred chooser:" << (chosen ? QString::number(chosen->size()) + QStringLiteral(" chosen") : QStringLiteral("cancelled"));
    if (self && chosen)
        addTargets(*chosen);
}

void ShredderPaneState::addTargets(const QStringList& paths)
{
    // New paths are checked against the growing copy, so repeats within one call are caught too:
    // with b listed, adding a, b, a appends a once.
    ShredderPaneData data = m_data;
    QStringList added;
    for (const QString& path : paths) {
        const bool listed = std::any_of(data.shredTargets.begin(), data.shredTargets.end(),
                                        [&path](const ShredTarget& target) { return target.id == path; });
        if (listed)
            continue;
        data.shredTargets.append(ShredTarget::of(path));
        added.append(path);
    }
    if (added.isEmpty())
        return;
    data.shredConfirmationText.clear();
    setData(data);
    if (!m_services.measure)
        return;
    for (const QString& path : added) {
        whenFinished(m_services.measure(path), this, [this, path](const QFuture<ShredTargetFacts>& future) {
            const auto answer = cleanerAnswer::take(future);
            // Taken afresh for each answer, so measurements that finish in any order add to each
            // other. The size is written into this copy and leaves m_data untouched, which
            // setData() needs in order to notice the difference.
            ShredderPaneData data = m_data;
            // Measured after it was removed (or shredded): nothing to mark.
            const auto target = std::find_if(data.shredTargets.begin(), data.shredTargets.end(),
                                             [&path](const ShredTarget& t) { return t.id == path; });
            if (target == data.shredTargets.end() || !answer.value)
                return;
            qCDebug(lcCleanerTab).noquote() << "shred target measured:" << path << answer.value->sizeBytes << "bytes"
                                            << (answer.value->refusal ? QStringLiteral("refused: ") + *answer.value->refusal : QString());
            target->sizeBytes = answer.value->sizeBytes;
            data.facts.insert(path, *answer.value);
            setData(data);
        });
    }
}

void ShredderPaneState::removeTarget(const QString& id)
{
    if (m_data.isShredding)
        return;
    ShredderPaneData data = m_data;
    const auto removed = data.shredTargets.removeIf([&id](const ShredTarget& target) { return target.id == id; });
    if (removed == 0)
        return;
    // Facts are keyed by id, so they have to go with the item; otherwise adding the same path
    // again would show the old measurement at once.
    data.facts.remove(id);
    data.shredConfirmationText.clear();
    setData(data);
}

void ShredderPaneState::setPattern(ShredPattern pattern)
{
    ShredderPaneData data = m_data;
    data.selectedShredPattern = pattern;
    setData(data);
}

void ShredderPaneState::setConfirmationText(const QString& text)
{
    ShredderPaneData data = m_data;
    data.shredConfirmationText = text;
    setData(data);
}

void ShredderPaneState::requestShred()
{
    if (!canShred() || m_data.isShredding)
        return;
    const QPointer<ShredderPaneState> self(this);
    // Without an ask function the answer counts as no, so nothing is shredded unasked by this
    // path.
    const bool confirmed = m_ask && m_ask(cleanerQuestions::shred(m_data.shredTargets.size(), m_data.selectedShredPattern));
    if (self && confirmed)
        runShred();
}

void ShredderPaneState::runShred()
{
    if (!m_services.shred || m_data.isShredding)
        return;
    const QList<ShredTarget> targets = m_data.shredTargets;
    const ShredPattern pattern = m_data.selectedShredPattern;
    ShredderPaneData data = m_data;
    // Set and announced before the service is called: the pane locks its buttons, and progress
    // reports are accepted only while this flag is true.
    data.isShredding = true;
    data.progressDone = 0;
    data.progressTotal = 0;
    setData(data);
    // The engine reports from its own thread; the figures come here, posted
    // through the application (which outlives the engine's work).
    const QPointer<ShredderPaneState> self(this);
    const SecureShredderEngine::Progress progress = [self](qint64 done, qint64 total) {
        // Runs later on the main thread, which is where `self` is tested and the data touched. A
        // report that arrives after the run has finished is dropped, as isShredding is false by
        // then.
        postToMain([self, done, total] {
            if (!self || !self->m_data.isShredding)
                return;
            ShredderPaneData data = self->m_data;
            data.progressDone = done;
            data.progressTotal = total;
            self->setData(data);
        });
    };
    whenFinished(m_services.shred(targets, pattern, progress), this, [this](const QFuture<QList<ShredResult>>& future) {
        const auto answer = cleanerAnswer::take(future);
        QList<ShredResult> results = answer.value.value_or(QList<ShredResult>{});
        // A run that gave no answer becomes one failed result with an empty path, so the pane
        // shows "0 overwritten and deleted, 1 failed." along with the reason.
        if (!answer.value)
            results.append(ShredResult{QString(), false, answer.failure});
        int failed = 0;
        for (const ShredResult& result : results)
            failed += result.succeeded ? 0 : 1;
        qCDebug(lcCleanerTab).noquote() << "shred finished:" << results.size() - failed << "overwritten and deleted," << failed << "failed";
        for (const ShredResult& result : results)
            if (!result.succeeded)
                qCDebug(lcCleanerTab).noquote() << "shred refused:" << result.url << "-" << result.errorMessage.value_or(QString());
        // The results replace those of the previous run, and the list, facts, word and flag are
        // reset in the same step. Listeners get one change and never see an unlocked list of items
        // that were already processed.
        ShredderPaneData data = m_data;
        data.shredResults = results;
        data.shredTargets.clear();
        data.facts.clear();
        data.shredConfirmationText.clear();
        data.isShredding = false;
        setData(data);
    });
}

} // namespace quorvel

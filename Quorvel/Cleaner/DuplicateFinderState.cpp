/*
 * Holds the duplicate finder's data and drives its two long jobs, the scan and the move to the
 * Trash, through the service functions. Changes are made on a copy of the data and pass through
 * setData(), which signals the window. groupsToClean() decides what may go, and the totals, the
 * question and the clean itself all rest on it. A clean ends with its own rescan, which shares the
 * scan counter with startScan(), so an answer overtaken by a newer scan does not write its groups.
 */
#include "Quorvel/Cleaner/DuplicateFinderState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

#include <limits>

namespace quorvel {

// m_itemCap reads m_services, not the moved-from parameter. That works because m_services is
// declared first in the class and so is initialized first.
DuplicateFinderState::DuplicateFinderState(DuplicateFinderServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_itemCap(m_services.itemCap)
{
}

void DuplicateFinderState::setData(const DuplicateFinderData& data)
{
    // Choosing the copy that is already the only one kept gives equal data, so no signal goes out.
    if (m_data == data)
        return;
    m_data = data;
    emit changed();
}

quint64 DuplicateFinderState::totalReclaimableBytes() const
{
    quint64 total = 0;
    for (const DuplicateGroup& group : groupsToClean())
        total = saturatingAdd(total, group.reclaimableBytes());
    return total;
}

QList<DuplicateGroup> DuplicateFinderState::groupsToClean() const
{
    QList<DuplicateGroup> groups;
    for (const DuplicateGroup& group : m_data.groups) {
        if (group.alreadyHardlinked)
            continue;
        // A group needs at least one unticked and one ticked copy. Of three copies, ticks on two
        // pass; ticks on all three would leave nothing behind, and no ticks would move nothing, so
        // both are left out. A group without files fails both tests.
        const bool keepsOne = std::any_of(group.files.begin(), group.files.end(), [](const DuplicateFileEntry& f) { return !f.isSelected; });
        const bool movesOne = std::any_of(group.files.begin(), group.files.end(), [](const DuplicateFileEntry& f) { return f.isSelected; });
        if (keepsOne && movesOne)
            groups.append(group);
    }
    return groups;
}

int DuplicateFinderState::filesToClean() const
{
    int count = 0;
    for (const DuplicateGroup& group : groupsToClean())
        count += int(std::count_if(group.files.begin(), group.files.end(), [](const DuplicateFileEntry& f) { return f.isSelected; }));
    return count;
}

void DuplicateFinderState::goOn()
{
    if (!m_data.stoppedAfterItems || m_data.isScanning)
        return;
    // 30000 becomes 300000, then 3000000. A cap that would overflow when multiplied stays as it
    // is. The raised cap is kept for later scans, the rescan after a clean included.
    m_itemCap = m_itemCap > std::numeric_limits<quint64>::max() / 10 ? m_itemCap : m_itemCap * 10;
    qCDebug(lcCleanerTab) << "duplicate scan goes on: walks stop after" << m_itemCap << "entries";
    startScan();
}

QString DuplicateFinderState::stoppedText() const
{
    if (!m_data.stoppedAfterItems || m_data.isScanning)
        return {};
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stopped after %@ items in a folder: more duplicates may be missing"),
                   {kit::locale().toString(qulonglong(*m_data.stoppedAfterItems))});
}

void DuplicateFinderState::startScan()
{
    if (!m_services.scan)
        return;
    // The groups of the last scan stay in the data while the new one runs, so a view can go on
    // showing them; only the old progress is cleared.
    const quint64 request = ++m_newestScan;
    DuplicateFinderData data = m_data;
    data.isScanning = true;
    data.progress.reset();
    setData(data);
    const QPointer<DuplicateFinderState> self(this);
    auto progress = [self, request](const DuplicateScanProgress& step) {
        // The step arrives on the scan's thread, so it is copied and the state is touched only
        // once on the main thread.
        postToMain([self, request, step] {
            // A posted step can run late: after this object is gone, after a newer scan has begun,
            // or after its own scan has finished. In the last case it would bring back the
            // progress that the answer has just cleared.
            if (!self || request != self->m_newestScan || !self->m_data.isScanning)
                return;
            DuplicateFinderData data = self->m_data;
            data.progress = step;
            self->setData(data);
        });
    };
    whenFinished(m_services.scan(m_itemCap, std::move(progress)), this, [this, request](const QFuture<DuplicateScan>& future) {
        const auto answer = cleanerAnswer::take(future);
        qCDebug(lcCleanerTab).noquote() << "duplicate scan finished:"
                                        << (answer.value ? QString::number(answer.value->groups.size()) + QStringLiteral(" groups")
                                                         : answer.failure);
        if (request != m_newestScan)
            return;
        DuplicateFinderData data = m_data;
        data.groups = answer.value ? answer.value->groups : QList<DuplicateGroup>{};
        data.stoppedAfterItems = answer.value ? answer.value->stoppedAfterItems : std::nullopt;
        data.isScanning = false;
        // Set after a failed scan too, so showing the window again does not start another scan by
        // itself.
        data.hasScanned = true;
        data.progress.reset();
        setData(data);
    });
}

void DuplicateFinderState::chooseKeeper(const QString& groupId, const QString& fileId)
{
    DuplicateFinderData data = m_data;
    for (DuplicateGroup& group : data.groups) {
        if (group.id != groupId || group.alreadyHardlinked)
            continue;
        // Overwrites every tick in the group. With copies a, b and c, choosing b ticks a and c and
        // unticks b. An id found in none of them would tick all, and groupsToClean() would then
        // leave the group out.
        for (DuplicateFileEntry& file : group.files)
            file.isSelected = file.id != fileId;
        qCDebug(lcCleanerTab).noquote() << "duplicate keeper chosen:" << fileId;
    }
    setData(data);
}

void DuplicateFinderState::reveal(const QString& path)
{
    if (m_services.reveal)
        m_services.reveal(path);
}

void DuplicateFinderState::requestClean()
{
    const int files = filesToClean();
    if (files == 0 || m_data.isCleaning || m_data.isScanning)
        return;
    const CleanerQuestion question{
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move Duplicate Files to Trash?")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This moves %@ duplicate copies (%@) to the Trash, keeping one copy of each file."),
                {QString::number(files), Format::bytes(totalReclaimableBytes())}),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash")),
        {}};
    qCDebug(lcCleanerTab).noquote() << "asking:" << question.title << "|" << question.message;
    const QPointer<DuplicateFinderState> self(this);
    // Without an ask function the answer counts as a cancel, so nothing is moved unasked by this
    // path.
    const bool confirmed = m_services.ask && m_services.ask(question);
    qCDebug(lcCleanerTab) << "answered:" << (confirmed ? "confirm" : "cancel");
    if (self && confirmed)
        cleanSelected();
}

void DuplicateFinderState::cleanSelected()
{
    if (!m_services.moveToTrash || !m_services.scan || m_data.isCleaning)
        return;
    const QList<DuplicateGroup> groups = groupsToClean();
    if (groups.isEmpty())
        return;
    // The paths are noted before the move, because the question of what stayed behind is put once
    // the move has ended.
    QStringList going;
    for (const DuplicateGroup& group : groups)
        for (const DuplicateFileEntry& file : group.files)
            if (file.isSelected)
                going.append(file.id);
    DuplicateFinderData data = m_data;
    data.isCleaning = true;
    setData(data);
    whenFinished(m_services.moveToTrash(groups), this, [this, going](const QFuture<quint64>& moved) {
        const auto freed = cleanerAnswer::take(moved);
        const QStringList left = m_services.remaining ? m_services.remaining(going) : QStringList{};
        qCDebug(lcCleanerTab).noquote() << "duplicates moved to the Trash:"
                                        << (freed.value ? QString::number(*freed.value) + QStringLiteral(" bytes") : freed.failure)
                                        << "; left:" << left.join(QStringLiteral(", "));
        // Reached after a failed move as well, so the list is read again from disk and the
        // cleaning flag is cleared either way.
        const quint64 request = ++m_newestScan;
        // This rescan reports no steps and leaves isScanning alone; isCleaning stands for the move
        // and the rescan together.
        whenFinished(m_services.scan(m_itemCap, {}), this, [this, request, left](const QFuture<DuplicateScan>& rescan) {
            const auto answer = cleanerAnswer::take(rescan);
            DuplicateFinderData data = m_data;
            // Unlike in startScan(), a failed rescan keeps the groups already listed instead of
            // emptying them.
            if (request == m_newestScan && answer.value) {
                data.groups = answer.value->groups;
                data.stoppedAfterItems = answer.value->stoppedAfterItems;
            }
            // Replaced by each clean that gets this far, with an empty list if nothing stayed
            // behind. A plain scan does not touch it, so the notice outlives a press on Rescan.
            data.skipped = left;
            data.isCleaning = false;
            setData(data);
        });
    });
}

} // namespace quorvel

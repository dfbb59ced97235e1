/*
 * Runs the scan and the clean of leftovers and holds the ticks and busy flags the section is drawn
 * from. A clean passes through an optional warning, then a confirmation, then the service, and
 * ends with a new scan that refreshes the list. Scans and cleans draw their request numbers from
 * one counter, so an answer can tell whether a newer request has taken over the list or the flag.
 * Questions are asked in the middle of a method, so after one the code checks that the object
 * still exists, where it guards for that, and reads the data again. Leftovers found by the Trash
 * sentinel take a shorter path that leaves the list alone.
 */
#include "Quorvel/Cleaner/OrphanHunterPaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

using cleanerAnswer::Answer;
using cleanerAnswer::take;

OrphanHunterPaneState::OrphanHunterPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                                             QObject* parent)
    : QObject(parent), m_services(services), m_ask(std::move(ask))
{
}

// Every write of the data goes through here. Equal data sends no signal, and listeners read the
// new value because it is stored first.
void OrphanHunterPaneState::set(const CleanerOrphanData& value)
{
    if (m_data == value)
        return;
    m_data = value;
    emit changed();
}

void OrphanHunterPaneState::scanOrphans()
{
    if (!m_services.scanOrphans)
        return;
    // One number claims both the list and the scanning flag, which are then judged apart. If scan
    // 1 is followed by clean 2, the list belongs to 2 and the flag still to 1: the scan's answer
    // ends the flag but leaves the list to the clean.
    const quint64 request = ++m_serial;
    m_orphanList = request;
    m_orphanScan = request;
    CleanerOrphanData orphans = m_data;
    orphans.isScanningOrphans = true;
    set(orphans);
    whenFinished(m_services.scanOrphans(), this, [this, request](const QFuture<OrphanScanResult>& future) {
        const Answer<OrphanScanResult> answer = take(future);
        qCDebug(lcCleanerTab).noquote() << "orphan scan finished:"
                                        << (answer.value ? QString::number(answer.value->groups.size()) + QStringLiteral(" groups") : answer.failure);
        // Taken afresh, so ticks and flags changed during the scan are kept unless this answer
        // replaces them.
        CleanerOrphanData orphans = m_data;
        if (request == m_orphanScan)
            orphans.isScanningOrphans = false;
        // A failed scan leaves the earlier groups in place and does not count as a scan.
        if (answer.value) {
            orphans.hasScannedOrphans = true;
            if (request == m_orphanList) {
                orphans.orphanGroups = answer.value->groups;
                orphans.catalogueUnreadable = !answer.value->catalogueRead;
            }
        }
        set(orphans);
    });
}

void OrphanHunterPaneState::toggleOrphanGroup(const QString& id)
{
    const auto found = std::find_if(m_data.orphanGroups.cbegin(), m_data.orphanGroups.cend(),
                                    [&id](const OrphanLeftoverGroup& group) { return group.id == id; });
    // The click arrives queued, so the list may have been replaced since; an unknown id does
    // nothing.
    if (found == m_data.orphanGroups.cend())
        return;
    // Only ticking warns. Unticking such a group goes straight to the toggle.
    if (!found->isSelected && CleanerSafetyPolicy::isBrowserOrSensitiveRemnant(found->title)) {
        // Ticking a browser's leftovers warns at once; the warning has
        // nothing to run, and the group is ticked whatever the answer.
        m_pendingOrphanClean = nullptr;
        CleanerOrphanData warning = m_data;
        warning.showsBrowserDataWarning = true;
        warning.hasPendingOrphanClean = false;
        set(warning);
        // Notices if this object is destroyed while the question is up; no member may be touched
        // before the check.
        const QPointer<OrphanHunterPaneState> self(this);
        m_ask(cleanerQuestions::browserDataWarning());
        if (!self)
            return;
        // Read again, because the data may have changed during the question.
        warning = m_data;
        warning.showsBrowserDataWarning = false;
        set(warning);
    }
    // The group is looked up by id once more, since storing new data or a new scan may have
    // invalidated the iterator found above. If the group is gone, nothing is toggled.
    CleanerOrphanData orphans = m_data;
    for (OrphanLeftoverGroup& group : orphans.orphanGroups) {
        if (group.id == id) {
            group.isSelected = !group.isSelected;
            qCDebug(lcCleanerTab).noquote() << "leftover group" << (group.isSelected ? "ticked:" : "unticked:") << group.title;
        }
    }
    set(orphans);
}

void OrphanHunterPaneState::cleanSelectedOrphans()
{
    const bool sensitive = std::any_of(m_data.orphanGroups.cbegin(), m_data.orphanGroups.cend(),
                                       [](const OrphanLeftoverGroup& group) {
                                           return group.isSelected && CleanerSafetyPolicy::isBrowserOrSensitiveRemnant(group.title);
                                       });
    // Without a sensitive group there is no warning, but performOrphanClean still asks for
    // confirmation. With one, both questions are asked in turn.
    if (!sensitive) {
        performOrphanClean();
        return;
    }
    // The clean waits for the warning; it reads the ticks current when it runs.
    m_pendingOrphanClean = [this] { performOrphanClean(); };
    CleanerOrphanData warning = m_data;
    warning.showsBrowserDataWarning = true;
    warning.hasPendingOrphanClean = true;
    set(warning);
    const QPointer<OrphanHunterPaneState> self(this);
    const bool proceed = m_ask(cleanerQuestions::browserDataWarning());
    if (!self)
        return;
    // Emptied before anything runs, so no old clean stays behind. It can already be empty here:
    // ticking a sensitive group during the warning drops it, and then even a yes starts nothing.
    const std::function<void()> pending = std::exchange(m_pendingOrphanClean, nullptr);
    warning = m_data;
    warning.showsBrowserDataWarning = false;
    warning.hasPendingOrphanClean = false;
    set(warning);
    // Runs after the warning flags are cleared, so they are not set while the next question is up.
    if (proceed && pending)
        pending();
}

void OrphanHunterPaneState::performOrphanClean()
{
    // Both services are needed, because a clean is always followed by a scan.
    if (!m_services.cleanOrphans || !m_services.scanOrphans)
        return;
    QList<OrphanLeftoverGroup> ticked;
    for (const OrphanLeftoverGroup& group : m_data.orphanGroups)
        if (group.isSelected)
            ticked.append(group);
    if (ticked.isEmpty())
        return;
    const QPointer<OrphanHunterPaneState> self(this);
    const bool confirmed = m_ask(cleanerQuestions::orphanClean(ticked, m_services.homeFolder));
    if (!self || !confirmed)
        return;
    // Taking over the list here keeps the answer of a scan started earlier from bringing back
    // groups as they were before the clean.
    const quint64 request = ++m_serial;
    m_orphanList = request;
    m_orphanClean = request;
    CleanerOrphanData orphans = m_data;
    orphans.isCleaningOrphans = true;
    set(orphans);
    // The whole list: the engine takes only the ticked items of ticked groups.
    whenFinished(m_services.cleanOrphans(m_data.orphanGroups), this, [this, request](const QFuture<quint64>& cleaned) {
        const Answer<quint64> freed = take(cleaned);
        qCDebug(lcCleanerTab).noquote() << "orphans cleaned:"
                                        << (freed.value ? QString::number(*freed.value) + QStringLiteral(" bytes") : freed.failure);
        // Runs once the follow-up scan has ended, so the cleaning flag covers both steps. The
        // freed amount is captured by value, as the handler that computed it has returned by then.
        const auto finish = [this, request, freed](std::optional<OrphanScanResult> rescan) {
            CleanerOrphanData orphans = m_data;
            if (request == m_orphanClean)
                orphans.isCleaningOrphans = false;
            // A failed clean is stored as 0 bytes.
            orphans.cleanedOrphanBytes = freed.value.value_or(0);
            // If the scan failed or a newer request owns the list, the old groups stay, while the
            // flag and the byte count are still handled.
            if (rescan && request == m_orphanList) {
                orphans.orphanGroups = rescan->groups;
                orphans.catalogueUnreadable = !rescan->catalogueRead;
            }
            set(orphans);
        };
        // Scans again also after a failed clean, which may have moved part of the items.
        whenFinished(m_services.scanOrphans(), this, [finish](const QFuture<OrphanScanResult>& rescan) {
            finish(take(rescan).value);
        });
    });
}

// Adds up the ticked groups only: with 10 and 20 ticked and 5 unticked the result is 30. A sum too
// large for 64 bits stays at the maximum instead of wrapping round to a small number.
quint64 OrphanHunterPaneState::selectedOrphanBytes() const
{
    quint64 total = 0;
    for (const OrphanLeftoverGroup& group : m_data.orphanGroups)
        if (group.isSelected)
            total = saturatingAdd(total, group.totalSizeBytes);
    return total;
}

void OrphanHunterPaneState::cleanDetectedLeftover()
{
    TrashSentinelMonitor* sentinel = m_services.trashSentinel;
    if (!sentinel || !sentinel->lastDetectedLeftover())
        return;
    const TrashSentinelMonitor::DetectedLeftover found = *sentinel->lastDetectedLeftover();
    QStringList lines;
    // Reads the size with value(i), so an item without a recorded size is still listed, with a
    // size of zero.
    for (qsizetype i = 0; i < found.urls.size(); ++i)
        lines.append(QStringLiteral("• %1 — %2").arg(cleaner::tildePath(found.urls.at(i).toLocalFile(), m_services.homeFolder),
                                                     Format::bytes(found.itemBytes.value(i))));
    CleanerQuestion question;
    question.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move the Leftovers of %@ to the Trash?"), {found.appName});
    question.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ left these items in your home folder:"), {found.appName})
                       + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    question.cancelText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel"));
    question.confirmText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash"));
    if (!m_ask(question))
        return;
    whenFinished(sentinel->cleanDetectedLeftover(), this, [this](const QFuture<quint64>& future) {
        const Answer<quint64> freed = take(future);
        qCDebug(lcCleanerTab) << "sentinel leftovers cleaned:" << freed.value.value_or(0) << "bytes";
        // Only a positive amount is stored; after a failure or a clean that freed nothing the
        // earlier figure stays. The test also ensures that there is a value to dereference.
        if (freed.value.value_or(0) > 0) {
            CleanerOrphanData orphans = m_data;
            orphans.cleanedOrphanBytes = *freed.value;
            set(orphans);
        }
    });
}

// Without a sentinel there is nothing to dismiss.
void OrphanHunterPaneState::dismissDetectedLeftover()
{
    if (m_services.trashSentinel)
        m_services.trashSentinel->dismissDetectedLeftover();
}

} // namespace quorvel

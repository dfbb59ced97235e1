/*
 * Runs scans and cleans of the developer caches through the service functions and holds the
 * outcome as one value for a view to read. An action copies that value, changes the copy and hands
 * it to set(), which stores it and signals. Numbers drawn from one counter mark the newest request
 * for the list and for each busy flag, so answers may arrive in any order. A confirmed clean goes
 * from requestDevClean() to cleanSelectedDevCaches() and ends with a rescan that fills the list
 * again.
 */
#include "Quorvel/Cleaner/DevCleanPaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

using cleanerAnswer::Answer;
using cleanerAnswer::take;

DevCleanPaneState::DevCleanPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                                     QObject* parent)
    : QObject(parent), m_services(services), m_ask(std::move(ask))
{
}

void DevCleanPaneState::set(const CleanerDevData& value)
{
    // An equal value is dropped without a signal, so toggling an unknown or unavailable id, for
    // one, reaches no listener.
    if (m_data == value)
        return;
    m_data = value;
    emit changed();
}

void DevCleanPaneState::scanDeveloperCaches()
{
    if (!m_services.scanDeveloperCaches)
        return;
    // Scans and cleans draw from the same counter. Say a scan takes 1 and a clean then takes 2:
    // m_devList is 2 and m_devScan is still 1, so the scan clears its own flag when it ends but
    // leaves the list to the clean.
    const quint64 request = ++m_serial;
    m_devList = request;
    m_devScan = request;
    CleanerDevData dev = m_data;
    dev.isScanningDev = true;
    set(dev);
    whenFinished(m_services.scanDeveloperCaches(), this, [this, request](const QFuture<QList<DeveloperCleanCategory>>& future) {
        const Answer<QList<DeveloperCleanCategory>> answer = take(future);
        qCDebug(lcCleanerTab).noquote() << "dev scan finished:"
                                        << (answer.value ? QString::number(answer.value->size()) + QStringLiteral(" categories") : answer.failure);
        // Copied afresh rather than captured at the start, since a toggle or a clean may have
        // changed the state while the scan ran.
        CleanerDevData dev = m_data;
        if (request == m_devScan)
            dev.isScanningDev = false;
        if (answer.value) {
            dev.hasScannedDev = true;
            if (request == m_devList) {
                dev.devCategories = *answer.value;
                dev.devError.reset();
            }
        } else if (request == m_devList) {
            dev.devError = answer.failure;
        }
        set(dev);
    });
}

void DevCleanPaneState::toggleDevCategory(const QString& id)
{
    CleanerDevData dev = m_data;
    for (DeveloperCleanCategory& category : dev.devCategories)
        if (category.id == id && category.isAvailable)
            category.isSelected = !category.isSelected;
    set(dev);
}

void DevCleanPaneState::requestDevClean()
{
    QList<DeveloperCleanCategory> ticked;
    for (const DeveloperCleanCategory& category : m_data.devCategories)
        if (category.isSelected && category.isAvailable)
            ticked.append(category);
    const QPointer<DevCleanPaneState> self(this);
    const bool confirmed = m_ask(cleanerQuestions::devClean(ticked, m_services.homeFolder));
    // The tab may have gone while the question was up.
    if (self && confirmed)
        cleanSelectedDevCaches();
}

void DevCleanPaneState::cleanSelectedDevCaches()
{
    // Both are needed before anything is deleted: the rescan is called from the clean's callback
    // with no further check.
    if (!m_services.cleanDeveloperCaches || !m_services.scanDeveloperCaches)
        return;
    QSet<QString> ids;
    for (const DeveloperCleanCategory& category : m_data.devCategories)
        if (category.isSelected)
            ids.insert(category.id);
    // Taking the list number now keeps a scan that is already running from putting back the
    // categories as they were before the clean. The rescan below reuses this number, and a scan
    // started in the meantime takes the list over from it.
    const quint64 request = ++m_serial;
    m_devList = request;
    m_devClean = request;
    CleanerDevData dev = m_data;
    dev.isCleaningDev = true;
    set(dev);
    whenFinished(m_services.cleanDeveloperCaches(ids), this, [this, request](const QFuture<quint64>& cleaned) {
        const Answer<quint64> freed = take(cleaned);
        qCDebug(lcCleanerTab).noquote() << "dev caches cleaned:"
                                        << (freed.value ? QString::number(*freed.value) + QStringLiteral(" bytes") : freed.failure);
        if (!freed.value) {
            // Refused or failed: the list stays, the reason shows.
            CleanerDevData dev = m_data;
            if (request == m_devClean)
                dev.isCleaningDev = false;
            dev.devError = freed.failure;
            set(dev);
            return;
        }
        // isCleaningDev is still set here and clears when the rescan ends, so the flag covers both
        // steps.
        whenFinished(m_services.scanDeveloperCaches(), this,
                     [this, request, bytes = *freed.value](const QFuture<QList<DeveloperCleanCategory>>& rescan) {
                         const Answer<QList<DeveloperCleanCategory>> answer = take(rescan);
                         CleanerDevData dev = m_data;
                         if (request == m_devClean)
                             dev.isCleaningDev = false;
                         // The bytes belong to the clean, which has succeeded, so they are stored
                         // even if the rescan fails or no longer owns the list.
                         dev.cleanedDevBytes = bytes;
                         if (request == m_devList) {
                             if (answer.value) {
                                 dev.devCategories = *answer.value;
                                 dev.devError.reset();
                             } else {
                                 dev.devError = answer.failure;
                             }
                         }
                         set(dev);
                     });
    });
}

// Counts the same categories that requestDevClean() puts in its question. Ticked sizes of 300 and
// 200 plus a ticked but unavailable 50 give 500; nothing ticked gives 0.
quint64 DevCleanPaneState::selectedDevBytes() const
{
    quint64 total = 0;
    for (const DeveloperCleanCategory& category : m_data.devCategories)
        if (category.isSelected && category.isAvailable)
            total = saturatingAdd(total, category.sizeBytes);
    return total;
}

} // namespace quorvel

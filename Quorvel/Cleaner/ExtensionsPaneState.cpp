/*
 * Runs the plug-in scans and removals through the service functions and folds their answers into
 * one value, m_data. Each answer handler copies m_data as it is at that moment, changes its own
 * fields and passes it to set(). Numbers drawn from m_serial decide whether a late answer may
 * still write the list or clear the busy flag.
 */
#include "Quorvel/Cleaner/ExtensionsPaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

using cleanerAnswer::Answer;
using cleanerAnswer::take;
using cleanerAnswer::unknownFailure;

// The services are held by reference and must outlive this object; ask must hold a callable, as it
// is called without a check.
ExtensionsPaneState::ExtensionsPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                                         QObject* parent)
    : QObject(parent), m_services(services), m_ask(std::move(ask))
{
}

void ExtensionsPaneState::set(const CleanerExtensionsData& value)
{
    // Stops an answer that changes nothing from making listeners redraw.
    if (m_data == value)
        return;
    m_data = value;
    emit changed();
}

void ExtensionsPaneState::scanExtensions()
{
    if (!m_services.scanExtensions)
        return;
    // One number marks both the list and the busy flag. If this scan is 1 and a removal's rescan
    // then takes 2 for the list, answer 1 still clears the flag but leaves the list to 2.
    const quint64 request = ++m_serial;
    m_extensionList = request;
    m_extensionScan = request;
    CleanerExtensionsData extensions = m_data;
    extensions.isScanningExtensions = true;
    set(extensions);
    whenFinished(m_services.scanExtensions(), this, [this, request](const QFuture<QList<SystemExtensionEntry>>& future) {
        const Answer<QList<SystemExtensionEntry>> answer = take(future);
        // Taken afresh, not from the copy made at the start, so a removal failure recorded during
        // the scan is kept.
        CleanerExtensionsData extensions = m_data;
        if (request == m_extensionScan)
            extensions.isScanningExtensions = false;
        // A failed scan leaves the earlier list standing.
        if (answer.value) {
            extensions.hasScannedExtensions = true;
            if (request == m_extensionList)
                extensions.extensionsList = *answer.value;
        }
        qCDebug(lcCleanerTab).noquote() << "plug-in scan finished:"
                                        << (answer.value ? QString::number(answer.value->size()) + QStringLiteral(" plug-ins") : answer.failure);
        set(extensions);
    });
}

void ExtensionsPaneState::requestExtensionRemoval(const SystemExtensionEntry& entry)
{
    if (entry.isSystemProvided || !m_services.removeExtension)
        return;
    // The question may run an event loop in which this object is deleted, so self is tested before
    // any member is used again.
    const QPointer<ExtensionsPaneState> self(this);
    const bool confirmed = m_ask(cleanerQuestions::trashExtension(entry, m_services.homeFolder));
    if (self && confirmed)
        removeExtension(entry);
}

void ExtensionsPaneState::removeExtension(const SystemExtensionEntry& entry)
{
    // Both services are required up front, because the removal ends in a rescan.
    if (!m_services.removeExtension || !m_services.scanExtensions)
        return;
    whenFinished(m_services.removeExtension(entry), this, [this, name = entry.name](const QFuture<void>& removed) {
        // The scanner's refusal or the Trash's error says why; the rescan
        // shows the entry still there.
        std::optional<QString> failure;
        QFuture<void> outcome = removed;
        try {
            // The work is already over, so this does not block; it rethrows the exception the
            // future holds.
            outcome.waitForFinished();
            if (outcome.isCanceled())
                failure = unknownFailure();
        } catch (const Error& error) {
            failure = error.description();
        } catch (...) {
            failure = unknownFailure();
        }
        qCDebug(lcCleanerTab).noquote() << "plug-in removal:" << name << "|" << failure.value_or(QStringLiteral("moved to the Trash"));
        CleanerExtensionsData extensions = m_data;
        // Success writes an empty value, which clears the message of an earlier refusal.
        extensions.removalFailure = failure;
        set(extensions);
        const quint64 request = ++m_serial;
        // Only the list's number is taken: this rescan shows no busy state and leaves a running
        // scan's flag alone.
        m_extensionList = request;
        whenFinished(m_services.scanExtensions(), this, [this, request](const QFuture<QList<SystemExtensionEntry>>& future) {
            const Answer<QList<SystemExtensionEntry>> answer = take(future);
            if (request != m_extensionList || !answer.value)
                return;
            CleanerExtensionsData extensions = m_data;
            extensions.extensionsList = *answer.value;
            set(extensions);
        });
    });
}

} // namespace quorvel

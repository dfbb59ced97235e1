/*
 * Runs the tool scan and the freeze, resume and end actions through the service functions, and
 * publishes each outcome by editing a copy of m_data and passing it to set. Freeze and end both
 * finish in rereadToolProcesses, which fetches the list again and adds the message. Scans can
 * overlap, so each takes a number from m_serial: m_toolList holds the one that may write the list,
 * m_toolScan the one that may lower the scanning flag.
 */
#include "Quorvel/Cleaner/XcodeGuardPaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

using cleanerAnswer::Answer;
using cleanerAnswer::take;

XcodeGuardPaneState::XcodeGuardPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                                         QObject* parent)
    : QObject(parent), m_services(services), m_ask(std::move(ask))
{
}

void XcodeGuardPaneState::set(const CleanerGuardData& value)
{
    if (m_data == value)
        return;
    // Assigned before the signal, as listeners read the data while handling it.
    m_data = value;
    emit changed();
}

void XcodeGuardPaneState::refreshXcodeGuard()
{
    if (!m_services.scanToolProcesses)
        return;
    const quint64 request = ++m_serial;
    m_toolList = request;
    // Say a refresh takes 5 and a reread then takes 6: m_toolList is 6 and m_toolScan still 5. The
    // refresh lowers the flag when it ends but leaves the list to the reread.
    m_toolScan = request;
    CleanerGuardData scanning = m_data;
    scanning.isScanningXcode = true;
    scanning.xcodeFeedbackMessage.reset();
    set(scanning);
    whenFinished(m_services.scanToolProcesses(), this, [this, request](const QFuture<QList<XcodeToolProcess>>& future) {
        const Answer<QList<XcodeToolProcess>> answer = take(future);
        qCDebug(lcCleanerTab).noquote() << "tool scan finished:"
                                        << (answer.value ? QString::number(answer.value->size()) + QStringLiteral(" processes") : answer.failure);
        // Copied anew, not reused from the start of the scan, so changes made during the wait
        // survive.
        CleanerGuardData guard = m_data;
        if (request == m_toolScan)
            guard.isScanningXcode = false;
        guard.hasScannedXcode = true;
        // A failed scan has no value and leaves the previous list in place.
        if (answer.value && request == m_toolList)
            guard.xcodeProcesses = *answer.value;
        set(guard);
    });
}

void XcodeGuardPaneState::toggleFreeze(const XcodeToolProcess& process)
{
    if (!m_services.signalToolProcess || !m_services.scanToolProcesses)
        return;
    const bool resume = process.isStopped;
    whenFinished(m_services.signalToolProcess(process, resume), this, [this, process, resume](const QFuture<bool>& future) {
        const Answer<bool> sent = take(future);
        QString feedback;
        // An error and a plain false both count as failure.
        if (!sent.value.value_or(false))
            feedback = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed to signal %@"), {process.name});
        else if (resume)
            feedback = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resumed %@"), {process.name});
        else
            feedback = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Frozen %@"), {process.name});
        rereadToolProcesses(feedback);
    });
}

void XcodeGuardPaneState::requestTerminateToolProcess(const XcodeToolProcess& process)
{
    if (!m_services.terminateToolProcess)
        return;
    if (m_ask(cleanerQuestions::endProcess(process.name, process.pid)))
        terminateToolProcess(process);
}

void XcodeGuardPaneState::terminateToolProcess(const XcodeToolProcess& process)
{
    // The scan service is checked here because rereadToolProcesses calls it unchecked.
    if (!m_services.terminateToolProcess || !m_services.scanToolProcesses)
        return;
    whenFinished(m_services.terminateToolProcess(process), this, [this, process](const QFuture<bool>& future) {
        const Answer<bool> ended = take(future);
        const QString feedback = ended.value.value_or(false)
            ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Terminated %@ (pid %@)"), {process.name, QString::number(process.pid)})
            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed to terminate %@"), {process.name});
        rereadToolProcesses(feedback);
    });
}

void XcodeGuardPaneState::rereadToolProcesses(QString feedback)
{
    const quint64 request = ++m_serial;
    m_toolList = request;
    whenFinished(m_services.scanToolProcesses(), this,
                 [this, request, feedback = std::move(feedback)](const QFuture<QList<XcodeToolProcess>>& future) {
                     const Answer<QList<XcodeToolProcess>> answer = take(future);
                     qCDebug(lcCleanerTab).noquote() << "tool action:" << feedback;
                     CleanerGuardData guard = m_data;
                     if (answer.value && request == m_toolList)
                         guard.xcodeProcesses = *answer.value;
                     // Set even when the scan failed or was overtaken, so the action's outcome is
                     // still reported.
                     guard.xcodeFeedbackMessage = feedback;
                     set(guard);
                 });
}

} // namespace quorvel

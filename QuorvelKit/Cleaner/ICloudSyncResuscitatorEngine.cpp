/*
 * Stands in for a cloud-drive sync engine where there is no drive: scans and restarts change only
 * the held properties, and item actions do no work. After construction, properties change through
 * assign, which emits the signal at once. A directly connected slot therefore runs in the middle
 * of a scan or restart, and the two flags stop it from starting the same work again.
 */
#include "QuorvelKit/Cleaner/ICloudSyncResuscitatorEngine.h"

#include "QuorvelKit/Foundation/ToolRunner.h"

namespace quorvel {

ICloudUnavailableError::ICloudUnavailableError() : Error(ICloudSyncResuscitatorEngine::unavailableText()) {}

ICloudSyncResuscitatorEngine::ICloudSyncResuscitatorEngine(std::shared_ptr<ToolRunner> tools, std::function<Date()> clock,
                                                           QObject* parent)
    : QObject(parent), m_tools(std::move(tools)), m_clock(std::move(clock))
{
    // Set without a signal, as nothing can be connected yet. now() reads m_clock, which the
    // initialiser list has filled by this point.
    m_status = ICloudSyncStatus::unavailable(now());
}

ICloudSyncResuscitatorEngine::~ICloudSyncResuscitatorEngine() = default;

Date ICloudSyncResuscitatorEngine::now() const
{
    return m_clock ? m_clock() : Date::now();
}

QString ICloudSyncResuscitatorEngine::unavailableText()
{
    return ICloudSyncStatus::unavailableText();
}

void ICloudSyncResuscitatorEngine::scanSyncQueue()
{
    if (m_isScanning)
        return;
    assign(m_isScanning, true, &ICloudSyncResuscitatorEngine::isScanningChanged);
    assign(m_lastErrorMessage, std::optional<QString>(), &ICloudSyncResuscitatorEngine::lastErrorMessageChanged);
    assign(m_items, QList<ICloudSyncItem>(), &ICloudSyncResuscitatorEngine::itemsChanged);
    // The scan date is part of the comparison, so statusChanged fires after a scan at a new time
    // even though the rest is the same.
    assign(m_status, ICloudSyncStatus::unavailable(now()), &ICloudSyncResuscitatorEngine::statusChanged);
    assign(m_isScanning, false, &ICloudSyncResuscitatorEngine::isScanningChanged);
}

ICloudResuscitationResult ICloudSyncResuscitatorEngine::resuscitateICloudSync()
{
    const Date startedAt = now();
    // This refusal is only returned; lastResult keeps what it held.
    if (m_isResuscitating)
        return {false, QStringLiteral("Resuscitation already in progress"), {}, 0, startedAt};
    assign(m_isResuscitating, true, &ICloudSyncResuscitatorEngine::isResuscitatingChanged);
    // Nothing to restart: the result says so instead of claiming success.
    const ICloudResuscitationResult result{false, unavailableText(), {}, 0, startedAt};
    assign(m_lastResult, std::optional<ICloudResuscitationResult>(result), &ICloudSyncResuscitatorEngine::lastResultChanged);
    // The result is stored first and the flag cleared last, so a slot that sees the restart end
    // already finds lastResult filled. During a running scan this call returns at once.
    scanSyncQueue();
    assign(m_isResuscitating, false, &ICloudSyncResuscitatorEngine::isResuscitatingChanged);
    return result;
}

void ICloudSyncResuscitatorEngine::forceEvict(const ICloudSyncItem&)
{
    // Leaves lastErrorMessage as it was; the text reaches the caller only through the exception.
    throw ICloudUnavailableError();
}

void ICloudSyncResuscitatorEngine::forceDownload(const ICloudSyncItem&)
{
    throw ICloudUnavailableError();
}

void ICloudSyncResuscitatorEngine::revealInFinder(const ICloudSyncItem&) {}

QString ICloudSyncResuscitatorEngine::diagnoseItem(const ICloudSyncItem&)
{
    return unavailableText();
}

} // namespace quorvel

// The sync manager's remote commands: sending them, taking those meant for
// this computer (once each, while fresh), running them and publishing the
// acknowledgements, and reading the acknowledgements other devices publish.
#include "QuorvelKit/Sync/CrossDeviceSyncManager.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/SharedPendingComputerCommandQueue.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"

#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// An empty target yields the bare prefix. ingestCommands still matches such a key, and the target
// name inside the envelope then decides.
QString commandKey(const QString& targetDeviceID)
{
    return QString::fromLatin1(CrossDeviceSyncManager::remoteCommandKeyPrefix) + targetDeviceID;
}

// The identifier as the executed list holds it.
QString commandIDText(const QUuid& id)
{
    // The list is compared as text, so shouldExecuteCommand and acceptRemoteCommand must both
    // build their identifiers here; a second spelling of the same identifier would let a command
    // run twice.
    return json::uuidString(id);
}

// The executed list's acceptance times ("ID seconds", seconds since 2001 in
// the C locale); texts that do not read are left out.
QHash<QString, double> readAcceptanceTimes(const QStringList& texts)
{
    QHash<QString, double> times;
    for (const QString& text : texts) {
        const qsizetype space = text.indexOf(QLatin1Char(' '));
        // Skips a text without a space (-1) and one that begins with a space (0), which would have
        // an empty identifier.
        if (space <= 0)
            continue;
        bool ok = false;
        const double seconds = text.mid(space + 1).toDouble(&ok);
        if (ok && std::isfinite(seconds))
            times.insert(text.left(space), seconds);
    }
    return times;
}

} // namespace

// ---- acknowledgements ------------------------------------------------------

void CrossDeviceSyncManager::micMuteStateDidChange()
{
    m_lastPublish = Date::distantPast();
    const bool muted = m_deps.isMicMuted ? m_deps.isMicMuted() : false;
    // A microphone command under way answers with the state itself; one that
    // just answered with this very state needs no second report.
    if (m_micCommandsRunning > 0)
        return;
    // The flag says that the latest acknowledgement came from a microphone command. The stored
    // state is compared as well, so a change made by hand right after the command is still
    // reported.
    if (m_latestAckAnsweredMicCommand) {
        const auto latest = m_latestAcks.constFind(m_deps.localDeviceID);
        if (latest != m_latestAcks.cend() && latest->isMicMuted == muted)
            return;
    }
    RemoteCommandAck ack;
    // No command asked for this report, so it gets an identifier of its own.
    // stripPreviewFromPublishedAck tells acknowledgements apart by that identifier.
    ack.commandID = QUuid::createUuid();
    ack.action = RemoteCommandAction::toggleMicMute;
    ack.executedAt = m_deps.clock();
    ack.resultMessage = muted ? QStringLiteral("Microphone muted") : QStringLiteral("Microphone live");
    ack.isKeepAwakeActive = m_deps.isKeepAwakeActive ? m_deps.isKeepAwakeActive() : false;
    ack.isMicMuted = muted;
    ack.transportChannel = QStringLiteral("icloud");
    recordAndPublishAck(ack);
}

// Updates memory, tells listeners, then writes to the store. The microphone flag is cleared on
// each call, so a caller that has answered a microphone command must set it after this returns, as
// executeAcceptedCommand does.
void CrossDeviceSyncManager::recordAndPublishAck(const RemoteCommandAck& ack)
{
    m_latestAckAnsweredMicCommand = false;
    m_latestAcks.insert(m_deps.localDeviceID, ack);
    emit latestRemoteAcksChanged();
    writeAck(ack);
    // An inline image is published only for a limited time. The timer holds its own copy of the
    // acknowledgement, because by then another may have taken its place in m_latestAcks.
    if (ack.screenPreviewJPEGData)
        schedule(inlinePreviewLifetimeMs, [this, ack] { stripPreviewFromPublishedAck(ack); });
}

// The key depends on the device alone, so each write replaces this computer's previous
// acknowledgement. If the record cannot be encoded, the earlier value stays in the store.
void CrossDeviceSyncManager::writeAck(const RemoteCommandAck& ack)
{
    const std::optional<QByteArray> text = wire::encodeRecord(ack.toJson());
    if (!text || !m_deps.kvs)
        return;
    m_deps.kvs->set(ackKey(m_deps.localDeviceID), QString::fromUtf8(*text));
    m_deps.kvs->synchronize();
}

void CrossDeviceSyncManager::stripPreviewFromPublishedAck(const RemoteCommandAck& ack)
{
    // If A was published with an image and B followed before the timer fired, the key now holds B.
    // Writing the stripped A would put an outdated answer over it, so the timer does nothing. With
    // no acknowledgement in memory the write goes ahead.
    const auto latest = m_latestAcks.constFind(m_deps.localDeviceID);
    if (latest != m_latestAcks.cend() && latest->commandID != ack.commandID)
        return;
    RemoteCommandAck stripped = ack;
    stripped.screenPreviewJPEGData.reset();
    stripped.screenPreviewCloudAssetRecordName.reset();
    // In memory this computer's acknowledgement keeps its image.
    writeAck(stripped);
}

// ---- remote commands -------------------------------------------------------

bool CrossDeviceSyncManager::shouldExecuteCommand(const RemoteCommandEnvelope& envelope, const QString& localDeviceID,
                                                  const QString& localDeviceName,
                                                  const QSet<QString>& alreadyExecutedIDs, Date now,
                                                  double maxAgeSeconds)
{
    // The identifier decides; a name (which two machines may share) only
    // stands in when the sender knew no identifier.
    const bool forUs = envelope.targetDeviceID.isEmpty()
        ? !localDeviceName.isEmpty() && envelope.targetDeviceName == localDeviceName
        : envelope.targetDeviceID == localDeviceID;
    if (!forUs)
        return false;
    // Positive for a command issued in the past, negative when the sender's clock runs ahead of
    // ours. The skew allowance below accepts a small negative age.
    const double age = now.secondsSince(envelope.issuedAt);
    // The smaller limit wins, so a short-lived action can tighten the caller's limit but never
    // loosen it. With a caller limit of 10 and a short-lived limit of 30, the result is still 10.
    const double limit =
        requiresShortTTL(envelope.action) ? std::min(shortLivedCommandMaxAgeSeconds, maxAgeSeconds) : maxAgeSeconds;
    // Written so that an age that is not a number is refused.
    if (!(age >= -commandClockSkewSeconds && age <= limit))
        return false;
    return !alreadyExecutedIDs.contains(commandIDText(envelope.commandID));
}

// Oldest first, as acceptRemoteCommand appends at the end. Without settings the list lives in
// memory only and is forgotten when the manager goes.
QStringList CrossDeviceSyncManager::executedCommandIDs() const
{
    if (!m_deps.settings)
        return m_executedWithoutSettings;
    return m_deps.settings->stringList(QString::fromLatin1(executedCommandStorageKey));
}

// Tests the command and, if it passes, records it in the same call. A true result therefore comes
// once per recorded identifier, and the caller has to run the command then: asking again gets
// false.
bool CrossDeviceSyncManager::acceptRemoteCommand(const RemoteCommandEnvelope& envelope, Date now, double maxAgeSeconds)
{
    QStringList ids = executedCommandIDs();
    const QSet<QString> executed(ids.cbegin(), ids.cend());
    if (!shouldExecuteCommand(envelope, m_deps.localDeviceID, localDeviceDisplayName(), executed, now, maxAgeSeconds))
        return false;

    const QString id = commandIDText(envelope.commandID);
    ids.append(id);
    if (!m_deps.settings) {
        // Without settings no times are kept, so only the count limits the list. The max keeps the
        // start at 0 while the list is shorter than the limit.
        m_executedWithoutSettings = ids.mid(std::max<qsizetype>(0, ids.size() - executedCommandsKept));
        return true;
    }
    const QString timesKey = QString::fromLatin1(executedCommandTimesKey);
    QHash<QString, double> times = readAcceptanceTimes(m_deps.settings->stringList(timesKey));
    times.insert(id, now.secondsSinceReferenceDate());

    // The newest 50 stay; an older identifier stays while its command could
    // still be accepted, so a replay inside the window is never run twice.
    QStringList kept;
    // Negative while the list is shorter than the limit, which makes the test below true for each
    // index. With 53 identifiers and a limit of 50 it is 3, so entries 0 to 2 stay only if their
    // time is still inside the window.
    const qsizetype newestFrom = ids.size() - executedCommandsKept;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const auto accepted = times.constFind(ids.at(i));
        // An identifier without a readable time is never in the window, and so is held by its
        // place in the list alone.
        const bool inWindow = accepted != times.cend()
            && now.secondsSinceReferenceDate() - *accepted < executedCommandRetentionSeconds;
        if (i >= newestFrom || inWindow)
            kept.append(ids.at(i));
    }
    // Bounds the list even when a burst puts very many identifiers inside the window. The oldest
    // are at the front and go first.
    if (kept.size() > executedCommandsHardCap)
        kept = kept.mid(kept.size() - executedCommandsHardCap);
    // Rebuilt from the identifiers kept, so the times of dropped ones go too and the two lists
    // cannot drift apart. Three decimals keep the time to the millisecond.
    QStringList keptTimes;
    for (const QString& keptID : std::as_const(kept)) {
        if (const auto accepted = times.constFind(keptID); accepted != times.cend())
            keptTimes.append(keptID + QLatin1Char(' ') + QString::number(*accepted, 'f', 3));
    }
    // Saved before the caller starts the command. One that fails or is cut short by the program
    // ending is therefore not accepted again; it is lost rather than repeated.
    m_deps.settings->setValue(QString::fromLatin1(executedCommandStorageKey), kept);
    m_deps.settings->setValue(timesKey, keptTimes);
    return true;
}

// Applies the same target rule as shouldExecuteCommand, without looking at age or earlier runs.
// The two must stay in step, or flushPendingAppGroupCommands could skip the pass that runs a
// command meant for us.
bool CrossDeviceSyncManager::isForThisComputer(const RemoteCommandEnvelope& envelope) const
{
    if (!envelope.targetDeviceID.isEmpty())
        return envelope.targetDeviceID == m_deps.localDeviceID;
    const QString name = localDeviceDisplayName();
    return !name.isEmpty() && envelope.targetDeviceName == name;
}

// Returns true only when the text was handed to a store. It does not synchronize, so that a caller
// with several commands can write them all and synchronize once.
bool CrossDeviceSyncManager::writeRemoteCommand(const RemoteCommandEnvelope& envelope)
{
    // A value JSON cannot spell (a number that is not finite) is not sent.
    const std::optional<QByteArray> text = wire::encodeRecord(envelope.toJson());
    if (!text || !m_deps.kvs)
        return false;
    m_deps.kvs->set(commandKey(envelope.targetDeviceID), QString::fromUtf8(*text));
    return true;
}

RemoteCommandEnvelope CrossDeviceSyncManager::sendRemoteCommand(RemoteCommandAction action,
                                                                std::optional<double> numericValue,
                                                                std::optional<QString> textPayload,
                                                                std::optional<quint32> targetDisplayID,
                                                                const RemoteDeviceInfo& target)
{
    RemoteCommandEnvelope envelope;
    envelope.commandID = QUuid::createUuid();
    envelope.targetDeviceID = target.id;
    envelope.targetDeviceName = target.name;
    envelope.senderDeviceName = localDeviceDisplayName();
    envelope.action = action;
    envelope.numericValue = numericValue;
    envelope.textPayload = std::move(textPayload);
    envelope.targetDisplayID = targetDisplayID;
    envelope.issuedAt = m_deps.clock();
    // A true result implies that the store exists, so it needs no check of its own here.
    if (writeRemoteCommand(envelope))
        m_deps.kvs->synchronize();
    // Returned whether or not the write succeeded. Its commandID is what an acknowledgement
    // carries back, so a caller can match the answer to the request.
    return envelope;
}

void CrossDeviceSyncManager::processRemoteCommandEntries()
{
    // Without a store the pass runs over an empty map and changes nothing.
    processRemoteCommandEntries(m_deps.kvs ? m_deps.kvs->dictionaryRepresentation() : QVariantMap());
}

void CrossDeviceSyncManager::processRemoteCommandEntries(const QVariantMap& store)
{
    // Both steps read the same snapshot of the store, so an acknowledgement or command that
    // arrives meanwhile waits for the next pass.
    ingestAcknowledgements(store);
    ingestCommands(store);
}

void CrossDeviceSyncManager::ingestCommands(const QVariantMap& store)
{
    // One time for the whole pass, so all entries are judged for age against the same moment.
    const Date now = m_deps.clock();
    const QString prefix = QString::fromLatin1(remoteCommandKeyPrefix);
    // Which machine a command is for is read from the command, never from its key.
    for (auto it = store.cbegin(); it != store.cend(); ++it) {
        // Acknowledgement keys can pass this prefix test as well; their text then fails to decode
        // as an envelope and is skipped below.
        if (!it.key().startsWith(prefix) || it.value().typeId() != QMetaType::QString)
            continue;
        RemoteCommandEnvelope envelope;
        // One unreadable entry must not stop the pass, so the error is caught per entry and the
        // rest are still tried.
        try {
            envelope = json::fromBytes<RemoteCommandEnvelope>(it.value().toString().toUtf8());
        } catch (const DecodeError&) {
            continue; // acknowledgements end here too
        }
        // Recording happens now, not when the queued call runs. The entry is still in the store
        // afterwards, and a second pass before the command has started must find it already taken.
        if (!acceptRemoteCommand(envelope, now, remoteCommandMaxAgeSeconds))
            continue;
        // Each command runs in its own task; the pass does not wait for it.
        QMetaObject::invokeMethod(this, [this, envelope] { executeAcceptedCommand(envelope); }, Qt::QueuedConnection);
    }
}

// Runs the command and, for a microphone command, keeps m_micCommandsRunning raised until it ends.
// That count makes micMuteStateDidChange stay silent while the command's own answer is on its way.
QFuture<RemoteCommandAck> CrossDeviceSyncManager::executeRemoteCommand(const RemoteCommandEnvelope& envelope,
                                                                       const QString& transportChannel)
{
    const bool micCommand = envelope.action == RemoteCommandAction::toggleMicMute;
    // Raised before execute, since the microphone may change state before that call even returns.
    if (micCommand)
        ++m_micCommandsRunning;
    QFuture<RemoteCommandAck> running = m_executor->execute(envelope, transportChannel);
    if (!micCommand)
        return running;
    // The caller gets a second future, which finishes only after the count has dropped. Waiting on
    // the executor's future directly would leave the order of the two continuations open.
    auto promise = std::make_shared<QPromise<RemoteCommandAck>>();
    promise->start();
    whenFinished(running, this, [this, promise](const QFuture<RemoteCommandAck>& done) {
        // Drops on failure and cancellation too. A count left raised would silence all later
        // microphone reports.
        --m_micCommandsRunning;
        if (!done.isCanceled() && done.resultCount() > 0)
            promise->addResult(done.result());
        // Finishes without a result when the command gave none, which is why callers test
        // resultCount() before they call result().
        promise->finish();
    });
    return promise->future();
}

void CrossDeviceSyncManager::executeAcceptedCommand(const RemoteCommandEnvelope& envelope)
{
    whenFinished(executeRemoteCommand(envelope, QString::fromLatin1(RemoteCommandExecutor::icloudChannel)), this,
                 [this](const QFuture<RemoteCommandAck>& done) {
                     // A command that was cancelled or gave no result publishes nothing, so the
                     // previous acknowledgement stays in place.
                     if (done.isCanceled() || done.resultCount() == 0)
                         return;
                     const RemoteCommandAck ack = done.result();
                     recordAndPublishAck(ack);
                     // Must follow recordAndPublishAck, which clears this flag.
                     m_latestAckAnsweredMicCommand = ack.action == RemoteCommandAction::toggleMicMute;
                 });
}

// Shares the age limit and the executed list with the store's route, so a command that arrives
// both ways runs once.
void CrossDeviceSyncManager::ingestDirectCloudCommand(const RemoteCommandEnvelope& envelope)
{
    if (acceptRemoteCommand(envelope, m_deps.clock(), remoteCommandMaxAgeSeconds))
        executeAcceptedCommand(envelope);
}

// Uses nothing of a manager, so the LAN handler can still answer after the manager is gone. The
// state fields keep their defaults, as nobody is left to ask.
RemoteCommandAck CrossDeviceSyncManager::unavailableAck(const RemoteCommandEnvelope& envelope, Date now)
{
    RemoteCommandAck ack;
    ack.commandID = envelope.commandID;
    ack.action = envelope.action;
    ack.executedAt = now;
    ack.resultMessage = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sync manager unavailable"));
    return ack;
}

// Answers through the returned future in either case. A refusal is an acknowledgement that is
// ready at once and does not touch m_latestAcks; an accepted command answers when it has run.
QFuture<RemoteCommandAck> CrossDeviceSyncManager::handleLANCommand(const RemoteCommandEnvelope& envelope)
{
    const Date now = m_deps.clock();
    if (!acceptRemoteCommand(envelope, now, lanCommandMaxAgeSeconds)) {
        // Other target, too old, too far ahead or already run: one answer for all.
        RemoteCommandAck ack;
        ack.commandID = envelope.commandID;
        ack.action = envelope.action;
        ack.executedAt = now;
        ack.resultMessage = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Command expired or already executed"));
        ack.isKeepAwakeActive = m_deps.isKeepAwakeActive ? m_deps.isKeepAwakeActive() : false;
        ack.isMicMuted = m_deps.isMicMuted ? m_deps.isMicMuted() : false;
        ack.transportChannel = QString::fromLatin1(RemoteCommandExecutor::lanChannel);
        return QtFuture::makeReadyFuture(ack);
    }
    auto promise = std::make_shared<QPromise<RemoteCommandAck>>();
    promise->start();
    whenFinished(executeRemoteCommand(envelope, QString::fromLatin1(RemoteCommandExecutor::lanChannel)), this,
                 [this, promise](const QFuture<RemoteCommandAck>& done) {
                     if (!done.isCanceled() && done.resultCount() > 0) {
                         const RemoteCommandAck ack = done.result();
                         // In memory only: the LAN answer is not written to the store.
                         m_latestAcks.insert(m_deps.localDeviceID, ack);
                         // Set before the signal and before the sender gets its answer, so whoever
                         // reacts to either finds the flag and the acknowledgement in agreement.
                         m_latestAckAnsweredMicCommand = ack.action == RemoteCommandAction::toggleMicMute;
                         emit latestRemoteAcksChanged();
                         promise->addResult(ack);
                     }
                     promise->finish();
                 });
    return promise->future();
}

CrossDeviceSyncManager::LanCommandHandler CrossDeviceSyncManager::lanCommandHandler()
{
    // The handler may outlive the manager, so it holds a guarded pointer and its own copy of the
    // clock instead of this.
    return [self = QPointer<CrossDeviceSyncManager>(this), clock = m_deps.clock](const RemoteCommandEnvelope& envelope) {
        if (!self)
            return QtFuture::makeReadyFuture(unavailableAck(envelope, clock()));
        // A manager that goes while the command runs answers the same way.
        return self->handleLANCommand(envelope).onCanceled(
            [envelope, clock] { return unavailableAck(envelope, clock()); });
    };
}

// Moves commands queued through the app group into the store, in queue order, and then runs those
// meant for this computer through the ordinary store pass.
void CrossDeviceSyncManager::flushPendingAppGroupCommands()
{
    // A second copy of the program has no writer and leaves the queue alone.
    if (!m_deps.writer)
        return;
    const QList<PendingComputerCommand> pending = SharedPendingComputerCommandQueue::dequeueAll(*m_deps.writer);
    if (pending.isEmpty())
        return;
    bool oursForwarded = false;
    for (const PendingComputerCommand& command : pending) {
        RemoteCommandEnvelope envelope;
        // Keeping the queue's identifier lets the executed list recognise the command later. A new
        // one would defeat that check.
        envelope.commandID = command.id;
        envelope.targetDeviceID = command.targetDeviceID;
        envelope.targetDeviceName = command.targetDeviceName;
        envelope.senderDeviceName = localDeviceDisplayName();
        envelope.action = command.action;
        // Age counts from queuing, not from forwarding: a command that waited 40 seconds in the
        // queue is already 40 seconds old when it is judged.
        envelope.issuedAt = command.queuedAt;
        // The write comes first in the condition, so a command that never reached the store does
        // not trigger the pass below.
        if (writeRemoteCommand(envelope) && isForThisComputer(envelope))
            oursForwarded = true;
    }
    if (m_deps.kvs)
        m_deps.kvs->synchronize();
    // Our own writes raise no change event: run what is ours now, while a
    // short-lived command is still fresh.
    if (oursForwarded)
        processRemoteCommandEntries();
}

// ---- acknowledgements from the store ----------------------------------------

void CrossDeviceSyncManager::ingestAcknowledgements(const QVariantMap& store)
{
    const QString prefix = QString::fromLatin1(remoteAckKeyPrefix);
    // Works on a copy, so m_latestAcks changes once and its signal is raised at most once per
    // pass, however many devices have news.
    QHash<QString, RemoteCommandAck> merged = m_latestAcks;
    for (auto it = store.cbegin(); it != store.cend(); ++it) {
        if (!it.key().startsWith(prefix) || it.value().typeId() != QMetaType::QString)
            continue;
        const QString device = it.key().mid(prefix.size());
        RemoteCommandAck ack;
        try {
            ack = json::fromBytes<RemoteCommandAck>(it.value().toString().toUtf8());
        } catch (const DecodeError&) {
            continue;
        }
        // Only a strictly newer held acknowledgement wins; one with the same time is replaced by
        // the stored one. With 100 held, a stored 99 is skipped and a stored 100 is taken.
        if (const auto held = merged.constFind(device); held != merged.cend() && held->executedAt > ack.executedAt)
            continue; // older than what we hold: changes nothing, previews included
        merged.insert(device, ack);

        const auto stored = m_previews.constFind(device);
        // A preview is judged by its own time, apart from the acknowledgement, since it may have
        // arrived another way. Equal times count as older, so the image is set again.
        const bool previewIsOlder = stored == m_previews.cend() || !(stored->capturedAt > ack.executedAt);
        if (ack.screenPreviewJPEGData && !ack.screenPreviewJPEGData->isEmpty()) {
            if (previewIsOlder)
                setScreenPreview(device, {*ack.screenPreviewJPEGData, ack.executedAt});
            // An inline image makes a fetch needless, so the record name is not looked at.
            continue;
        }
        const QString name = ack.screenPreviewCloudAssetRecordName.value_or(QString());
        // The same acknowledgement is read again on each pass while it stays in the store. The two
        // sets keep its record from being fetched again while a fetch is running or remembered as
        // done.
        if (name.isEmpty() || m_inFlightPreviewRecords.contains(name) || m_completedPreviewRecords.contains(name)
            || !previewIsOlder)
            continue;
        // Entered before the call is queued; otherwise a second pass could queue the same fetch
        // before the first one starts.
        m_inFlightPreviewRecords.insert(name);
        emit cloudPreviewRecordsChanged();
        const Date capturedAt = ack.executedAt;
        QMetaObject::invokeMethod(
            this, [this, device, name, capturedAt] { ingestCloudScreenPreview(device, name, capturedAt); },
            Qt::QueuedConnection);
    }
    // A pass that brings nothing new raises no signal, so listeners are not woken for each store
    // change.
    if (merged != m_latestAcks) {
        m_latestAcks = merged;
        emit latestRemoteAcksChanged();
    }
}

void CrossDeviceSyncManager::ingestCloudScreenPreview(const QString& deviceID, const QString& recordName, Date capturedAt)
{
    whenFinished(fetchCloudScreenPreview(recordName), this,
                 [this, deviceID, recordName, capturedAt](const QFuture<std::optional<QByteArray>>& fetched) {
                     // Failed or not, the name is done with while it is remembered.
                     m_inFlightPreviewRecords.remove(recordName);
                     // Marked even after a failure, so a record that is missing or cannot be
                     // reached is not asked for on every pass.
                     markCloudPreviewRecordCompleted(recordName);
                     const std::optional<QByteArray> image =
                         !fetched.isCanceled() && fetched.resultCount() > 0 ? fetched.result() : std::nullopt;
                     // Without an image the device keeps the preview it had. The time is that of
                     // the acknowledgement, not of the download, so later comparisons stay
                     // correct.
                     if (image && !image->isEmpty())
                         setScreenPreview(deviceID, {*image, capturedAt});
                 });
}

} // namespace quorvel

/*
 * Runs one remote command on this computer and builds its acknowledgement. execute() notes the
 * audio state, passes the command to run(), and completes its own promise with fresh readings once
 * the Outcome is there. The work itself is done by callables in m_engines and m_context; each is
 * tested before use, apart from the clock, which the constructor fills in, so an absent one leads
 * to a fallback text or reading. A step that fails or is cancelled still ends in an
 * acknowledgement.
 */
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"

#include "QuorvelKit/Foundation/GraphemeText.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Privacy/ClipboardZeroLeakFilter.h"
#include "QuorvelKit/Sync/LocalDisplayInfos.h"

#include <QPromise>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quorvel {
namespace {

// Lets actions that are done at once return the same future type as the ones that wait.
template <typename T>
QFuture<T> ready(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

// The finished future's result, or `fallback` when it was cancelled or failed.
template <typename T>
T resultOr(const QFuture<T>& future, T fallback)
{
    // result() can rethrow an exception kept in the future. It is swallowed here so that it does
    // not escape from a completion callback.
    try {
        if (!future.isCanceled() && future.resultCount() > 0)
            return future.result();
    } catch (...) {
    }
    return fallback;
}

QString number(qint64 n)
{
    return QString::number(n);
}

QString volumeText(qint64 percent)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Volume: %@%"), {number(percent)});
}

// CR LF needs no case of its own: both units are line breaks, and the caller strips them one at a
// time.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A: // line feed
    case 0x000B: // vertical tab
    case 0x000C: // form feed
    case 0x000D: // carriage return
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

RemoteCommandExecutor::RemoteCommandExecutor(Engines engines, Context context, QObject* parent)
    : QObject(parent), m_engines(std::move(engines)), m_context(std::move(context))
{
    // execute() and setClipboard() call the clock without testing it, so it must be callable from
    // here on.
    if (!m_context.clock)
        m_context.clock = [] { return Date::now(); };
}

// Not limited to 0...100: 0.4 gives 40 and 1.5 gives 150. Callers pass a clamped value or the
// level an engine reported.
qint64 RemoteCommandExecutor::percent(double fraction)
{
    return saturatingRound<qint64>(fraction * 100.0);
}

// An unread volume counts as volumeWhenUnread. From 0.95 with a delta of 0.1, the sum of 1.05 is
// cut to 1.0.
double RemoteCommandExecutor::steppedVolume(std::optional<double> from, double delta)
{
    const double target = (from ? *from : volumeWhenUnread) + delta;
    // std::clamp would hand NaN back unchanged, so this comes first. An infinite sum also gives
    // half, not an end of the range.
    if (!std::isfinite(target))
        return 0.5;
    return std::clamp(target, 0.0, 1.0);
}

// Strips line breaks from both ends only; spaces, tabs and inner breaks stay. A text of nothing
// but line breaks becomes empty, which setClipboard() then reports as an empty payload.
QString RemoteCommandExecutor::trimmedLineBreaks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isLineBreak(text.at(begin)))
        ++begin;
    while (end > begin && isLineBreak(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// Finishes with whichever comes first: the work's result, or the fallback at the deadline. The
// deadline does not cancel the work; a result that comes later is dropped. Work that fails or is
// cancelled early gives the fallback at once.
template <typename T>
QFuture<T> RemoteCommandExecutor::withDeadline(QFuture<T> future, int timeoutMs, T fallback)
{
    auto promise = std::make_shared<QPromise<T>>();
    // Shared by both callbacks, which outlive this call. It is a plain bool, so both have to run
    // on the same thread; it keeps the later one from adding a second result to a finished
    // promise.
    auto settled = std::make_shared<bool>(false);
    promise->start();
    const auto settle = [promise, settled](T value) {
        if (*settled)
            return;
        *settled = true;
        promise->addResult(std::move(value));
        promise->finish();
    };
    whenFinished(future, this, [settle, fallback](const QFuture<T>& done) { settle(resultOr(done, fallback)); });
    // Captures the shared state and the fallback but not this object, so a supplied scheduler may
    // hold it longer than the object lives.
    const auto expire = [settle, fallback] { settle(fallback); };
    if (m_context.schedule)
        m_context.schedule(timeoutMs, expire);
    else
        QTimer::singleShot(timeoutMs, this, expire);
    return promise->future();
}

// The future finishes with an acknowledgement even when the action failed or was cancelled; the
// message is then empty unless the action supplied one.
QFuture<RemoteCommandAck> RemoteCommandExecutor::execute(const RemoteCommandEnvelope& envelope,
                                                         const QString& transportChannel)
{
    // Read before the action runs, because volume steps count from this value and the
    // acknowledgement falls back on it.
    const OutputAudioState start =
        m_engines.readOutputAudioState ? m_engines.readOutputAudioState() : OutputAudioState{};
    auto promise = std::make_shared<QPromise<RemoteCommandAck>>();
    promise->start();
    whenFinished(run(envelope, transportChannel, start), this,
                 [this, promise, envelope, transportChannel, start](const QFuture<Outcome>& done) {
                     const Outcome outcome = resultOr(done, Outcome{});
                     // The readings are taken now, after the action's own wait.
                     RemoteCommandAck ack;
                     ack.commandID = envelope.commandID;
                     ack.action = envelope.action;
                     ack.executedAt = m_context.clock();
                     ack.resultMessage = outcome.message;
                     ack.isKeepAwakeActive = m_engines.isKeepAwakeActive ? m_engines.isKeepAwakeActive() : false;
                     // The volume and output mute actions bring their own state from after the
                     // change. For the others this is the reading from before the action, not a
                     // new one.
                     const OutputAudioState audio = outcome.audio.value_or(start);
                     ack.outputVolume = audio.volume;
                     ack.isOutputMuted = audio.isMuted;
                     ack.isMicMuted = m_engines.isMicMuted ? m_engines.isMicMuted() : false;
                     ack.displays = m_context.localDisplayInfos ? m_context.localDisplayInfos()
                                                                : QList<RemoteDisplayInfo>();
                     // Asked for after each command, not just pullClipboard, so an acknowledgement
                     // for a volume change can carry the clipboard entry too.
                     ack.clipboardEntry =
                         m_context.makeLocalClipboardEntry ? m_context.makeLocalClipboardEntry() : std::nullopt;
                     ack.screenPreviewJPEGData = outcome.jpeg;
                     ack.screenPreviewCloudAssetRecordName = outcome.recordName;
                     ack.transportChannel = transportChannel;
                     promise->addResult(ack);
                     promise->finish();
                 });
    return promise->future();
}

// Picks the engine call for the action. Short actions are finished on return and wrapped with
// ready(); the others return a future that execute() waits on.
QFuture<RemoteCommandExecutor::Outcome> RemoteCommandExecutor::run(const RemoteCommandEnvelope& envelope,
                                                                   const QString& channel,
                                                                   const OutputAudioState& start)
{
    switch (envelope.action) {
    case RemoteCommandAction::toggleKeepAwake: {
        if (m_engines.toggleKeepAwake)
            m_engines.toggleKeepAwake();
        // Asked after the toggle, so the text tells the state that holds now. Without a toggle
        // engine it reports the unchanged state.
        const bool active = m_engines.isKeepAwakeActive && m_engines.isKeepAwakeActive();
        return ready(Outcome{active ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake enabled"))
                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake turned off"))});
    }
    case RemoteCommandAction::lockScreen:
        return lockScreen();
    case RemoteCommandAction::purgeRAM: {
        QFuture<RAMPurgeController::Result> purge =
            m_engines.purgeRAM ? m_engines.purgeRAM() : ready(RAMPurgeController::Result::failed);
        // A cancelled purge skips this continuation and cancels the returned future, so execute()
        // falls back to an empty message.
        return purge.then(this, [](RAMPurgeController::Result result) {
            return Outcome{result == RAMPurgeController::Result::succeeded
                               ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "RAM memory purged"))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "RAM purge failed"))};
        });
    }
    case RemoteCommandAction::mediaPlayPause:
    case RemoteCommandAction::mediaPrevious:
    case RemoteCommandAction::mediaNext: {
        const MediaCommand command = envelope.action == RemoteCommandAction::mediaPlayPause ? MediaCommand::playPause
                                        : envelope.action == RemoteCommandAction::mediaNext ? MediaCommand::nextTrack
                                                                                            : MediaCommand::previousTrack;
        if (!m_engines.triggerMedia)
            return ready(Outcome{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No media player is running on your computer."))});
        auto promise = std::make_shared<QPromise<Outcome>>();
        promise->start();
        // A promise is used instead of then(), which would skip the continuation on a cancelled or
        // failed request; this way such a request still gets its own message.
        whenFinished(m_engines.triggerMedia(command), this, [promise](const QFuture<MediaCommandResult>& done) {
            const MediaCommandResult result = resultOr(
                done, MediaCommandResult{false, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No media player answered on your computer."))});
            promise->addResult(Outcome{result.message});
            promise->finish();
        });
        return promise->future();
    }
    case RemoteCommandAction::volumeDown:
        return stepVolume(start.volume, -volumeStep);
    case RemoteCommandAction::volumeUp:
        return stepVolume(start.volume, volumeStep);
    case RemoteCommandAction::toggleOutputMute: {
        const OutputAudioState state = m_engines.toggleOutputMute ? m_engines.toggleOutputMute() : OutputAudioState{};
        return ready(Outcome{state.isMuted == true ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Output muted"))
                                                   : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Output unmuted")),
                             state});
    }
    case RemoteCommandAction::setVolume:
        return setVolume(envelope.numericValue);
    case RemoteCommandAction::displaySleep:
        return sleepDisplay();
    case RemoteCommandAction::sleepMac:
        return ready(sleepSystem());
    case RemoteCommandAction::toggleMicMute:
        return ready(toggleMicMute());
    case RemoteCommandAction::setDisplayBrightness:
        return ready(setBrightness(envelope));
    case RemoteCommandAction::setClipboard:
        return setClipboard(envelope);
    case RemoteCommandAction::pullClipboard:
        return ready(pullClipboard());
    case RemoteCommandAction::captureScreenPreview:
        return screenPreview(envelope, channel);
    }
    // Reached by an action without a case above; its acknowledgement has an empty message.
    return ready(Outcome{});
}

QFuture<RemoteCommandExecutor::Outcome> RemoteCommandExecutor::stepVolume(std::optional<double> from, double delta)
{
    const double target = steppedVolume(from, delta);
    const OutputAudioState state = m_engines.setOutputVolume ? m_engines.setOutputVolume(target) : OutputAudioState{};
    // Shows the level the engine returned, not the target that was asked for. An unknown level
    // reads as 0.
    return ready(Outcome{volumeText(state.volume ? percent(*state.volume) : 0), state});
}

QFuture<RemoteCommandExecutor::Outcome> RemoteCommandExecutor::setVolume(std::optional<double> requested)
{
    // What the output is asked for, within 0...1 (a value that is not finite asks for half).
    const double value = MediaAndPowerController::clampedVolume(requested.value_or(defaultSetVolume));
    const OutputAudioState state = m_engines.setOutputVolume ? m_engines.setOutputVolume(value) : OutputAudioState{};
    // The engine's level wins over the requested one. If it reports none, a request for 0.3 still
    // reads as 30 %.
    return ready(Outcome{volumeText(percent(state.volume.value_or(value))), state});
}

QFuture<RemoteCommandExecutor::Outcome> RemoteCommandExecutor::lockScreen()
{
    // The application shell locks the session when it hears the request; the
    // command reports success only once the session says it is locked.
    if (m_context.notifications)
        m_context.notifications->post(QString::fromLatin1(remoteLockScreenRequestedNotification));
    const QFuture<bool> locked = m_engines.awaitScreenLocked ? m_engines.awaitScreenLocked() : ready(false);
    // A missing engine, a cancelled wait and a passed deadline all arrive here as false, so the
    // continuation gets a plain yes or no and the sender hears of the failure.
    return withDeadline(locked, screenLockWaitMs, false).then(this, [](bool isLocked) {
        return Outcome{isLocked ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen locked"))
                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not lock screen"))};
    });
}

QFuture<RemoteCommandExecutor::Outcome> RemoteCommandExecutor::sleepDisplay()
{
    const QFuture<bool> slept = m_engines.sleepDisplay ? m_engines.sleepDisplay() : ready(false);
    // When the deadline passes only the text changes: the request to the display is not withdrawn
    // and may still take effect.
    return withDeadline(slept, displaySleepTimeoutMs, false).then(this, [](bool done) {
        return Outcome{done ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Display turned off"))
                            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not sleep display"))};
    });
}

RemoteCommandExecutor::Outcome RemoteCommandExecutor::sleepSystem()
{
    // Acknowledged at once; the system sleeps a moment later, so the answer
    // can still leave. Whether it slept is not waited for.
    auto sleep = m_engines.sleepSystem;
    // Holds a copy of the callable, not this object, so a supplied scheduler can run it on its
    // own. With the timer below, this object is the context, and destroying it before the delay
    // ends drops the sleep.
    const auto later = [sleep] {
        if (sleep)
            sleep();
    };
    if (m_context.schedule)
        m_context.schedule(systemSleepDelayMs, later);
    else
        QTimer::singleShot(systemSleepDelayMs, this, later);
    return Outcome{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Putting your computer to sleep…"))};
}

RemoteCommandExecutor::Outcome RemoteCommandExecutor::toggleMicMute()
{
    const bool wasMuted = m_engines.isMicMuted && m_engines.isMicMuted();
    if (m_engines.setMicMuted)
        m_engines.setMicMuted(!wasMuted);
    // Read back instead of assumed: if the engine could not mute, the sender is told that the
    // microphone is live. A missing reading counts as not muted.
    const bool muted = m_engines.isMicMuted && m_engines.isMicMuted();
    if (!muted)
        return Outcome{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone live"))};
    const QStringList unmutable = m_engines.unmutableMicNames ? m_engines.unmutableMicNames() : QStringList();
    if (unmutable.isEmpty())
        return Outcome{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone muted"))};
    return Outcome{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mic muted (unsupported: %@)"),
                           {unmutable.join(QStringLiteral(", "))})};
}

// A non-zero display number is looked up among the external screens first; without one, or with 0,
// the built-in panel is set directly.
RemoteCommandExecutor::Outcome RemoteCommandExecutor::setBrightness(const RemoteCommandEnvelope& envelope)
{
    const double value = MediaAndPowerController::clampedBrightness(envelope.numericValue.value_or(defaultBrightness));
    // Gives nullopt when there is no engine or it reports no level. The texts use the returned
    // level, not the requested one.
    const auto builtIn = [this, value]() -> std::optional<double> {
        return m_engines.setBuiltInBrightness ? m_engines.setBuiltInBrightness(value) : std::nullopt;
    };
    const auto builtInText = [](double level) {
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Display brightness: %@%"), {number(percent(level))});
    };

    if (envelope.targetDisplayID && *envelope.targetDisplayID != 0) {
        const QList<ExternalDisplayControlItem> displays =
            m_engines.refreshExternalDisplays ? m_engines.refreshExternalDisplays() : QList<ExternalDisplayControlItem>();
        // Displays travel under the number their connector name hashes to.
        for (const ExternalDisplayControlItem& display : displays) {
            if (LocalDisplayInfos::displayNumber(display.id) != *envelope.targetDisplayID)
                continue;
            // The command carries a fraction while external screens take a percentage: 0.5 is
            // passed on as 50.
            if (m_engines.setExternalBrightness)
                m_engines.setExternalBrightness(value * 100.0, display.id);
            return Outcome{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "External brightness: %@%"), {number(percent(value))})};
        }
        // The built-in panel is announced under a non-zero number of its own, which is not looked
        // up above, so a command for it arrives here. Any other number without a matching screen
        // takes the same path.
        if (const std::optional<double> level = builtIn())
            return Outcome{builtInText(*level)};
        return Outcome{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Display not found"))};
    }
    if (const std::optional<double> level = builtIn())
        return Outcome{builtInText(*level)};
    return Outcome{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Built-in brightness unavailable"))};
}

// Trims, filters, writes the clipboard and then stores a vault item, in that order. The answer
// waits for the vault, but its text is settled before the save starts.
QFuture<RemoteCommandExecutor::Outcome> RemoteCommandExecutor::setClipboard(const RemoteCommandEnvelope& envelope)
{
    const QString text = trimmedLineBreaks(envelope.textPayload.value_or(QString()));
    if (text.isEmpty())
        return ready(Outcome{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clipboard payload was empty"))});
    // Checked before anything is written, so a blocked text reaches neither the clipboard nor the
    // vault.
    if (ClipboardZeroLeakFilter::isSensitive(std::nullopt, QStringList(), text))
        return ready(Outcome{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Blocked by the Secret Filter (sensitive secret detected)"))});

    if (m_engines.writeClipboardText)
        m_engines.writeClipboardText(text);
    // pullClipboard() counts with the same function, so both messages give the same figure for the
    // same text.
    const qint64 characters = graphemes::count(text);
    ClipboardItem item;
    item.id = QUuid::createUuid();
    item.type = ClipboardItemType::text;
    item.plainText = text;
    item.previewText = graphemes::leading(text, vaultPreviewCharacters);
    item.charCount = characters;
    // The sending device takes the place of the source app, and a fixed bundle identifier goes
    // with it.
    item.sourceAppName = envelope.senderDeviceName;
    item.sourceAppBundleID = QString::fromLatin1(vaultSourceBundleID);
    item.isPinned = false;
    item.createdAt = m_context.clock();
    const Outcome outcome{
        kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Copied to your computer's clipboard (%n chars)"), characters)};
    if (!m_engines.saveToVault)
        return ready(outcome);
    // A vault that could not keep it changes nothing: the clipboard holds the text.
    auto promise = std::make_shared<QPromise<Outcome>>();
    promise->start();
    whenFinished(m_engines.saveToVault(item), this, [promise, outcome](const QFuture<bool>&) {
        promise->addResult(outcome);
        promise->finish();
    });
    return promise->future();
}

// Only words the message. execute() asks for the entry again when it fills the acknowledgement, so
// the count and the entry sent come from two separate calls.
RemoteCommandExecutor::Outcome RemoteCommandExecutor::pullClipboard()
{
    const std::optional<RemoteClipboardEntry> entry =
        m_context.makeLocalClipboardEntry ? m_context.makeLocalClipboardEntry() : std::nullopt;
    if (!entry)
        return Outcome{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clipboard of your computer is empty or filtered by the secret filter"))};
    return Outcome{kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Synced your computer's clipboard (%n chars)"),
                            graphemes::count(entry->text))};
}

// A missing engine gives a result without data but with a message, so callers need no separate
// case for it.
ScreenPreviewCapture::Result RemoteCommandExecutor::capture(const PreviewCapture& parameters)
{
    if (!m_engines.capturePreview)
        return {std::nullopt, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen preview is unavailable on this computer."))};
    return m_engines.capturePreview(parameters);
}

QFuture<RemoteCommandExecutor::Outcome> RemoteCommandExecutor::screenPreview(const RemoteCommandEnvelope& envelope,
                                                                           const QString& channel)
{
    const auto inlineOutcome = [](const ScreenPreviewCapture::Result& result) {
        Outcome outcome{result.message};
        outcome.jpeg = result.data;
        return outcome;
    };
    // Any channel other than the iCloud one gets its image inline, taken with the LAN parameters.
    if (channel != QLatin1String(icloudChannel))
        return ready(inlineOutcome(capture(lanPreview)));

    // Through the shared store a full-size image goes as a record of its own;
    // when it cannot, a small one travels inside the acknowledgement.
    const ScreenPreviewCapture::Result first = capture(cloudPreview);
    // Takes a new capture instead of scaling down the first, so it may show a later moment. Its
    // message replaces that of the first, also when it fails. It runs only when called.
    const auto fallback = [this, inlineOutcome] { return inlineOutcome(capture(cloudFallbackPreview)); };
    if (!first.data || !m_context.uploadScreenPreview)
        return ready(fallback());
    // Whole kilobytes, rounded down but at least 1: 350000 bytes give 341, and 500 bytes give 1.
    const qint64 kilobytes = std::max<qint64>(first.data->size() / 1024, 1);
    auto promise = std::make_shared<QPromise<Outcome>>();
    promise->start();
    whenFinished(m_context.uploadScreenPreview(*first.data, envelope), this,
                 [promise, fallback, kilobytes](const QFuture<std::optional<QString>>& uploaded) {
                     // An upload that failed, was cancelled or returned no name ends as nullopt,
                     // and all three lead to the fallback.
                     const std::optional<QString> name = resultOr(uploaded, std::optional<QString>());
                     Outcome outcome;
                     if (name) {
                         outcome.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen preview ready (%@ KB HD)"),
                                                   {number(kilobytes)});
                         // jpeg stays unset on this path, so the acknowledgement carries the
                         // record's name and not the image as well.
                         outcome.recordName = name;
                     } else {
                         outcome = fallback();
                     }
                     promise->addResult(outcome);
                     promise->finish();
                 });
    return promise->future();
}

} // namespace quorvel

#include "moc_RemoteCommandExecutor.cpp"

#pragma once

#include "QuorvelKit/Care/RAMPurgeController.h"
#include "QuorvelKit/Control/ExternalDisplayDDCController.h"
#include "QuorvelKit/Control/MediaAndPowerController.h"
#include "QuorvelKit/Control/ScreenPreviewCapture.h"
#include "QuorvelKit/Foundation/ClipboardItem.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Sync/RemoteCommandAck.h"
#include "QuorvelKit/Sync/RemoteCommandEnvelope.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

class NotificationCenter;

// Carries out one remote command that was already accepted for this computer
// and answers with its acknowledgement. Every outcome, failures included, is
// told in the acknowledgement's result text; nothing throws and every wait on
// the system has a deadline. The acknowledgement also reports the state after
// the action: keep-awake, the output volume and mute, the microphone, the
// displays and the clipboard.
//
// The engines are given as functions; one that is missing counts as a
// facility this computer does not have. Main thread; the future finishes on
// the main thread.
class RemoteCommandExecutor : public QObject {
    Q_OBJECT
public:
    static constexpr double volumeStep = 0.08;
    static constexpr double volumeWhenUnread = 0.5;
    static constexpr double defaultSetVolume = 0.5;
    static constexpr double defaultBrightness = 0.75;
    static constexpr int displaySleepTimeoutMs = 5000;
    static constexpr int systemSleepDelayMs = 250;
    // How long the session may take to report itself locked.
    static constexpr int screenLockWaitMs = 3000;
    static constexpr int vaultPreviewCharacters = 160;
    static constexpr const char* vaultSourceBundleID = "com.quorvel.remote";
    static constexpr const char* icloudChannel = "icloud";
    static constexpr const char* lanChannel = "lan";

    // One capture of the screen preview: longest side, JPEG quality, byte limit.
    struct PreviewCapture {
        double maxDimension = 0;
        double quality = 0;
        std::optional<qint64> maxBytes;
        bool operator==(const PreviewCapture&) const = default;
    };
    static constexpr PreviewCapture cloudPreview{1440, 0.65, std::nullopt};
    static constexpr PreviewCapture cloudFallbackPreview{960, 0.48, 44000};
    static constexpr PreviewCapture lanPreview{1920, 0.8, std::nullopt};

    // This computer's control engines.
    struct Engines {
        std::function<OutputAudioState()> readOutputAudioState;
        std::function<OutputAudioState(double volume)> setOutputVolume;
        std::function<OutputAudioState()> toggleOutputMute;
        std::function<QFuture<MediaCommandResult>(MediaCommand)> triggerMedia;
        // Keep-awake on (with no end) or off.
        std::function<void()> toggleKeepAwake;
        std::function<bool()> isKeepAwakeActive;
        std::function<bool()> isMicMuted;
        std::function<void(bool muted)> setMicMuted;
        std::function<QStringList()> unmutableMicNames;
        std::function<QFuture<RAMPurgeController::Result>()> purgeRAM;
        // Each finishes true when the system took the request.
        std::function<QFuture<bool>()> sleepDisplay;
        std::function<QFuture<bool>()> sleepSystem;
        // Finishes true once the session reports itself locked (it may never finish).
        std::function<QFuture<bool>()> awaitScreenLocked;
        // The brightness now in effect; none when the panel could not be set.
        std::function<std::optional<double>(double level)> setBuiltInBrightness;
        // Brings the external screens up to date and lists them.
        std::function<QList<ExternalDisplayControlItem>()> refreshExternalDisplays;
        std::function<void(double percent, const QString& displayID)> setExternalBrightness;
        std::function<void(const QString& text)> writeClipboardText;
        std::function<QFuture<bool>(const ClipboardItem&)> saveToVault;
        std::function<ScreenPreviewCapture::Result(const PreviewCapture&)> capturePreview;
    };

    // What the sync manager provides around the engines.
    struct Context {
        std::function<Date()> clock;
        // Runs `task` on the main thread after `delayMs` while the executor lives.
        std::function<void(int delayMs, std::function<void()> task)> schedule;
        NotificationCenter* notifications = nullptr;
        std::function<QList<RemoteDisplayInfo>()> localDisplayInfos;
        std::function<std::optional<RemoteClipboardEntry>()> makeLocalClipboardEntry;
        // The shared record's name, or none when the image could not be shared in time.
        std::function<QFuture<std::optional<QString>>(const QByteArray& jpeg, const RemoteCommandEnvelope&)>
            uploadScreenPreview;
    };

    RemoteCommandExecutor(Engines engines, Context context, QObject* parent = nullptr);

    QFuture<RemoteCommandAck> execute(const RemoteCommandEnvelope& envelope, const QString& transportChannel);

    // The texts' building blocks, open for tests.
    // Whole percent of a fraction, halves away from zero; huge values saturate.
    static qint64 percent(double fraction);
    // The volume a step leads to: 0.5 for a value that is not finite, else 0...1.
    static double steppedVolume(std::optional<double> from, double delta);
    // Line breaks taken off both ends; spaces and tabs stay.
    static QString trimmedLineBreaks(const QString& text);

private:
    // What an action leaves for the acknowledgement besides the common readings.
    struct Outcome {
        Outcome() = default;
        explicit Outcome(QString text, std::optional<OutputAudioState> state = std::nullopt)
            : message(std::move(text)), audio(std::move(state))
        {
        }

        QString message;
        std::optional<OutputAudioState> audio; // the action's own state, else the starting state
        std::optional<QByteArray> jpeg;
        std::optional<QString> recordName;
    };

    QFuture<Outcome> run(const RemoteCommandEnvelope& envelope, const QString& channel, const OutputAudioState& start);
    QFuture<Outcome> setVolume(std::optional<double> requested);
    QFuture<Outcome> stepVolume(std::optional<double> from, double delta);
    QFuture<Outcome> lockScreen();
    QFuture<Outcome> sleepDisplay();
    Outcome sleepSystem();
    Outcome toggleMicMute();
    Outcome setBrightness(const RemoteCommandEnvelope& envelope);
    QFuture<Outcome> setClipboard(const RemoteCommandEnvelope& envelope);
    Outcome pullClipboard();
    QFuture<Outcome> screenPreview(const RemoteCommandEnvelope& envelope, const QString& channel);
    ScreenPreviewCapture::Result capture(const PreviewCapture& parameters);
    // `future`'s result, or `fallback` once `timeoutMs` passed first.
    template <typename T>
    QFuture<T> withDeadline(QFuture<T> future, int timeoutMs, T fallback);

    Engines m_engines;
    Context m_context;
};

} // namespace quorvel

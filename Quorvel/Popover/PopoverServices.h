#pragma once

#include "QuorvelKit/Care/RAMPurgeController.h"
#include "QuorvelKit/Platform/DeviceListSource.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

// What the popover's header and root call on the engines behind their
// buttons. Every engine that is not on this machine yet answers "not
// available" (an empty optional, false or null), and the popover says so in
// its toast; the application fills these in as the engines arrive. The memory
// purge runs through the controller the application hands in. Main thread only.
class PopoverServices : public QObject {
    Q_OBJECT
public:
    // permissionDenied: another program holds the keyboard; unavailable: this
    // session gives no program the whole keyboard (Wayland).
    enum class KeyboardLockResult { started, permissionDenied, overlayUnavailable, unavailable };

    // `purge` frees memory for the header's purge button; none: no purge can run here.
    explicit PopoverServices(std::optional<RAMPurgeController> purge = std::nullopt, QObject* parent = nullptr);

    // The purge's outcome; none when no purge can run here.
    virtual QFuture<std::optional<RAMPurgeController::Result>> purgeInactiveMemory();
    // The memory available without swapping now (MemAvailable), read off the
    // main thread, for what a purge is said to have released; none when it
    // cannot be read or no purge can run here.
    virtual QFuture<std::optional<quint64>> availableMemoryNow();

    // Microphone mute: the state, none without a mute engine.
    virtual std::optional<bool> isMicrophoneMuted() const { return std::nullopt; }
    // Mutes or unmutes and answers the state now, none without a mute engine.
    virtual std::optional<bool> setMicrophoneMuted(bool) { return std::nullopt; }
    // Why the microphone cannot be muted here ("No sound server"); none when
    // it can, or when no mute engine is on this machine yet.
    virtual std::optional<QString> microphoneUnavailableReason() const { return std::nullopt; }
    // The inputs the last mute could not silence.
    virtual QStringList microphonesLeftLive() const { return {}; }

    // Presentation mode: its state, none when absent.
    virtual std::optional<bool> isPresentationActive() const { return std::nullopt; }
    // Engages or disengages it and answers the state now, none when absent.
    virtual std::optional<bool> togglePresentation() { return std::nullopt; }

    // The presentation privacy sheet; `close` dismisses it. Null when it is not here.
    virtual QWidget* makePresentationSheet(std::function<void()> /*close*/) { return nullptr; }

    // Keyboard cleaning mode; none when it cannot run here.
    virtual std::optional<KeyboardLockResult> activateKeyboardLock() { return std::nullopt; }

    // The display brightness view shown in the popover's sheet; null when
    // brightness control is not available (the sheet then says so).
    virtual QWidget* makeBrightnessView(QWidget* /*parent*/) { return nullptr; }

    // Shows the microphone mute's window (its shortcut); false when it is not available.
    virtual bool showMicMutePreferences() { return false; }
    // False when the settings window is not available.
    virtual bool showPreferences() { return false; }
    // Shows the first-run wizard; false when it is not available.
    virtual bool showOnboarding() { return false; }

    // A software update waiting to be installed (never, when the system's
    // package manager updates the program).
    virtual std::optional<QString> pendingUpdateVersion() const { return std::nullopt; }

    // The user's devices for the device battery card (the sync manager's
    // lists); null until the application has made its sync manager.
    DeviceListSource* deviceList() const { return m_deviceList; }
    void setDeviceList(DeviceListSource* list) { m_deviceList = list; }

    virtual void installUpdate() {}

signals:
    // The presentation mode changed, from here or elsewhere.
    void presentationChanged();
    // The microphone's mute or its shortcut changed, from here or elsewhere.
    void microphoneChanged();
    void pendingUpdateChanged();

private:
    std::optional<RAMPurgeController> m_purge;
    QPointer<DeviceListSource> m_deviceList;
};

} // namespace quorvel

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

// What the popover's header, its sheets and the tray menu call on the engines
// behind their buttons. The application implements every one of them; an
// engine that cannot act on this machine says why (the microphone's reason,
// the keyboard lock's result). Main thread only.
class PopoverServices : public QObject {
    Q_OBJECT
public:
    // permissionDenied: another program holds the keyboard; unavailable: this
    // session gives no program the whole keyboard (Wayland).
    enum class KeyboardLockResult { started, permissionDenied, overlayUnavailable, unavailable };

    explicit PopoverServices(QObject* parent = nullptr);

    // Frees inactive memory; the outcome, none when the run was cancelled.
    virtual QFuture<std::optional<RAMPurgeController::Result>> purgeInactiveMemory() = 0;
    // The memory available without swapping now (MemAvailable), read off the
    // main thread, for what a purge is said to have released; none when it
    // cannot be read.
    virtual QFuture<std::optional<quint64>> availableMemoryNow() = 0;

    // Microphone mute: the state, none when it cannot be muted here
    // (microphoneUnavailableReason() then says why).
    virtual std::optional<bool> isMicrophoneMuted() const = 0;
    // Mutes or unmutes and answers the state now, none when it cannot be muted here.
    virtual std::optional<bool> setMicrophoneMuted(bool muted) = 0;
    // Why the microphone cannot be muted here ("No sound server"); none when it can.
    virtual std::optional<QString> microphoneUnavailableReason() const = 0;
    // The inputs the last mute could not silence.
    virtual QStringList microphonesLeftLive() const = 0;

    // Presentation mode: whether it is engaged.
    virtual bool isPresentationActive() const = 0;
    // Engages or disengages it and answers the state now.
    virtual bool togglePresentation() = 0;

    // The presentation privacy sheet; `close` dismisses it.
    virtual QWidget* makePresentationSheet(std::function<void()> close) = 0;

    // Keyboard cleaning mode.
    virtual KeyboardLockResult activateKeyboardLock() = 0;

    // The display brightness view shown in the popover's sheet (a parent) or
    // in the tray's own window (none).
    virtual QWidget* makeBrightnessView(QWidget* parent) = 0;

    // Shows the microphone mute's window (its shortcut).
    virtual void showMicMutePreferences() = 0;
    // Shows the settings window.
    virtual void showPreferences() = 0;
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
    QPointer<DeviceListSource> m_deviceList;
};

} // namespace quorvel

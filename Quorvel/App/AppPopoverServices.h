#pragma once

#include "Quorvel/Popover/PopoverServices.h"
#include "Quorvel/Shell/UpdaterController.h"
#include "Quorvel/Shortcuts/KeyboardLockController.h"
#include "Quorvel/Shortcuts/MicMuteFeature.h"

#include "QuorvelKit/Care/RAMPurgeController.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"

#include <QPointer>
#include <QtConcurrent>

#include <functional>

namespace quorvel {

// The popover's services with the update check's pending version for its
// banner, the settings window behind the gear (and the tray's entry) and the
// first-run window it brings up while onboarding is not completed. The
// microphone mute, the keyboard lock, the presentation engine and its sheet
// are made later at launch (with the shortcuts) and handed in by
// useShortcutParts(), before any popover or tray menu exists.
class AppPopoverServices final : public PopoverServices {
public:
    AppPopoverServices(RAMPurgeController purge, UpdaterController& updater, const std::function<void()>& showSettings,
                       const std::function<void()>& showOnboarding)
        : m_purge(std::move(purge)), m_updater(updater), m_showSettings(showSettings), m_showOnboarding(showOnboarding)
    {
        QObject::connect(&updater, &UpdaterController::changed, this, &PopoverServices::pendingUpdateChanged);
    }

    QFuture<std::optional<RAMPurgeController::Result>> purgeInactiveMemory() override
    {
        return m_purge.run().then(QtFuture::Launch::Sync, [](RAMPurgeController::Result result) {
            return std::optional<RAMPurgeController::Result>(result);
        });
    }
    QFuture<std::optional<quint64>> availableMemoryNow() override
    {
        return QtConcurrent::run(m_purge.environment().availableMemory);
    }

    std::optional<QString> pendingUpdateVersion() const override { return m_updater.pendingUpdateVersion(); }

    // Every mute and unmute goes through the feature, presentation mode through
    // its engine, whoever toggles it. All four are required.
    void useShortcutParts(MicMuteFeature& micMute, KeyboardLockController& keyboardLock, PresentationPrivacyEngine& presentation,
                          std::function<QWidget*(std::function<void()>)> makePresentationSheet)
    {
        Q_ASSERT(makePresentationSheet);
        m_micMute = &micMute;
        m_keyboardLock = &keyboardLock;
        m_presentation = &presentation;
        m_makePresentationSheet = std::move(makePresentationSheet);
        QObject::connect(&micMute, &MicMuteFeature::changed, this, &PopoverServices::microphoneChanged);
        QObject::connect(&presentation, &PresentationPrivacyEngine::stateChanged, this, &PopoverServices::presentationChanged);
        emit microphoneChanged();
        emit presentationChanged();
    }
    std::optional<bool> isMicrophoneMuted() const override
    {
        if (m_micMute->unavailableReason())
            return std::nullopt;
        return m_micMute->isMuted();
    }
    std::optional<bool> setMicrophoneMuted(bool muted) override
    {
        if (!isMicrophoneMuted())
            return std::nullopt;
        if (m_micMute->isMuted() != muted)
            m_micMute->toggle();
        return m_micMute->isMuted();
    }
    std::optional<QString> microphoneUnavailableReason() const override { return m_micMute->unavailableReason(); }
    void showMicMutePreferences() override { m_micMute->showPreferences(); }
    QStringList microphonesLeftLive() const override
    {
        return m_micMute->isMuted() ? m_micMute->unmutableDeviceNames() : QStringList();
    }
    KeyboardLockResult activateKeyboardLock() override
    {
        switch (m_keyboardLock->activate()) {
        case KeyboardLockController::ActivationResult::started:
            return KeyboardLockResult::started;
        case KeyboardLockController::ActivationResult::permissionDenied:
            return KeyboardLockResult::permissionDenied;
        case KeyboardLockController::ActivationResult::overlayUnavailable:
            return KeyboardLockResult::overlayUnavailable;
        case KeyboardLockController::ActivationResult::unavailable:
            return KeyboardLockResult::unavailable;
        }
        return KeyboardLockResult::unavailable;
    }

    bool isPresentationActive() const override { return m_presentation->isPresentationActive(); }
    bool togglePresentation() override
    {
        m_presentation->togglePresentationMode();
        return m_presentation->isPresentationActive();
    }
    QWidget* makePresentationSheet(std::function<void()> close) override { return m_makePresentationSheet(std::move(close)); }

    void installUpdate() override { m_updater.checkForUpdates(); }
    // The settings window's parts are made at launch before any popover.
    void showPreferences() override { m_showSettings(); }
    // The popover's sheet and the tray's window show the same brightness view.
    QWidget* makeBrightnessView(QWidget* parent) override { return m_brightnessView(parent); }
    void useBrightnessView(std::function<QWidget*(QWidget*)> make) { m_brightnessView = std::move(make); }
    bool showOnboarding() override
    {
        if (!m_showOnboarding)
            return false;
        m_showOnboarding();
        return true;
    }

private:
    RAMPurgeController m_purge;
    UpdaterController& m_updater;
    QPointer<MicMuteFeature> m_micMute;
    QPointer<KeyboardLockController> m_keyboardLock;
    QPointer<PresentationPrivacyEngine> m_presentation;
    std::function<QWidget*(std::function<void()>)> m_makePresentationSheet;
    // The factory's, set once the settings window's and the first-run window's parts are made.
    const std::function<void()>& m_showSettings;
    const std::function<void()>& m_showOnboarding;
    std::function<QWidget*(QWidget*)> m_brightnessView;
};


} // namespace quorvel

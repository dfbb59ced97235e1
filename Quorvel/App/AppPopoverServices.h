#pragma once

#include "Quorvel/Popover/PopoverServices.h"
#include "Quorvel/Shell/UpdaterController.h"
#include "Quorvel/Shortcuts/KeyboardLockController.h"
#include "Quorvel/Shortcuts/MicMuteFeature.h"

#include "QuorvelKit/Care/RAMPurgeController.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"

#include <QPointer>

#include <functional>

namespace quorvel {

// The popover's services with the update check's pending version for its
// banner, the settings window behind the gear (and the tray's entry) and the
// first-run window it brings up while onboarding is not completed.
class AppPopoverServices final : public PopoverServices {
public:
    AppPopoverServices(RAMPurgeController purge, UpdaterController& updater, const std::function<void()>& showSettings,
                       const std::function<void()>& showOnboarding)
        : PopoverServices(std::move(purge)), m_updater(updater), m_showSettings(showSettings), m_showOnboarding(showOnboarding)
    {
        QObject::connect(&updater, &UpdaterController::changed, this, &PopoverServices::pendingUpdateChanged);
    }

    std::optional<QString> pendingUpdateVersion() const override { return m_updater.pendingUpdateVersion(); }

    // Every mute and unmute of the popover goes through the feature.
    void useMicMute(MicMuteFeature* feature)
    {
        m_micMute = feature;
        if (feature)
            QObject::connect(feature, &MicMuteFeature::changed, this, &PopoverServices::microphoneChanged);
        emit microphoneChanged();
    }
    std::optional<bool> isMicrophoneMuted() const override
    {
        if (!m_micMute || m_micMute->unavailableReason())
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
    std::optional<QString> microphoneUnavailableReason() const override
    {
        return m_micMute ? m_micMute->unavailableReason() : std::nullopt;
    }
    bool showMicMutePreferences() override
    {
        if (!m_micMute)
            return false;
        m_micMute->showPreferences();
        return true;
    }
    QStringList microphonesLeftLive() const override
    {
        return m_micMute && m_micMute->isMuted() ? m_micMute->unmutableDeviceNames() : QStringList();
    }
    // Keyboard cleaning mode.
    void useKeyboardLock(KeyboardLockController* lock) { m_keyboardLock = lock; }
    std::optional<KeyboardLockResult> activateKeyboardLock() override
    {
        if (!m_keyboardLock)
            return std::nullopt;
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
        return std::nullopt;
    }

    // Presentation mode, whoever toggles it.
    void usePresentation(PresentationPrivacyEngine* engine)
    {
        m_presentation = engine;
        if (engine)
            QObject::connect(engine, &PresentationPrivacyEngine::stateChanged, this, &PopoverServices::presentationChanged);
        emit presentationChanged();
    }
    std::optional<bool> isPresentationActive() const override
    {
        return m_presentation ? std::optional<bool>(m_presentation->isPresentationActive()) : std::nullopt;
    }
    std::optional<bool> togglePresentation() override
    {
        if (!m_presentation)
            return std::nullopt;
        m_presentation->togglePresentationMode();
        return m_presentation->isPresentationActive();
    }
    void usePresentationSheet(std::function<QWidget*(std::function<void()>)> make) { m_makePresentationSheet = std::move(make); }
    QWidget* makePresentationSheet(std::function<void()> close) override
    {
        return m_makePresentationSheet ? m_makePresentationSheet(std::move(close)) : nullptr;
    }

    void installUpdate() override { m_updater.checkForUpdates(); }
    bool showPreferences() override
    {
        if (!m_showSettings)
            return false;
        m_showSettings();
        return true;
    }
    // The popover's sheet and the tray's window show the same brightness view.
    QWidget* makeBrightnessView(QWidget* parent) override { return m_brightnessView ? m_brightnessView(parent) : nullptr; }
    void useBrightnessView(std::function<QWidget*(QWidget*)> make) { m_brightnessView = std::move(make); }
    bool showOnboarding() override
    {
        if (!m_showOnboarding)
            return false;
        m_showOnboarding();
        return true;
    }

private:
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

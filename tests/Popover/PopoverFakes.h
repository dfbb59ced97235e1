/*
 * Answers the popover's requests from plain public fields and counts what it is asked, so that a
 * test decides what a button meets and then reads what it did. Muting and presenting change a
 * field at once, and the status methods read the same field back. The memory purge takes two
 * steps: it hands out an unfinished future, which stays open until the test calls finishPurge.
 */
#pragma once

#include "Quorvel/Popover/PopoverServices.h"

#include <QLabel>
#include <QPromise>

#include <memory>

namespace quorvel::test {

// Engines behind the header's buttons, scripted by the test. By default every
// engine can act; `soundServer` false stands for a machine with nothing to mute.
class ScriptedPopoverServices final : public PopoverServices {
public:
    QFuture<std::optional<RAMPurgeController::Result>> purgeInactiveMemory() override
    {
        ++purges;
        // A new promise for a new purge: the previous one is dropped here, so finishPurge ends the
        // latest purge. The pointer is null until the first call.
        purge = std::make_shared<QPromise<std::optional<RAMPurgeController::Result>>>();
        purge->start();
        return purge->future();
    }
    void finishPurge(std::optional<RAMPurgeController::Result> result)
    {
        // Needs a purge that was asked for before, and can end it once. A result of std::nullopt
        // is still a result, unlike finishing with none added.
        purge->addResult(result);
        purge->finish();
    }
    // The memory available at each read, in turn; none once the list is used up.
    QFuture<std::optional<quint64>> availableMemoryNow() override
    {
        return QtFuture::makeReadyFuture(availableMemory.isEmpty() ? std::nullopt : availableMemory.takeFirst());
    }
    QList<std::optional<quint64>> availableMemory;
    std::optional<bool> isMicrophoneMuted() const override { return soundServer ? std::optional(muted) : std::nullopt; }
    std::optional<bool> setMicrophoneMuted(bool on) override
    {
        if (!soundServer)
            return std::nullopt;
        muted = on;
        return muted;
    }
    std::optional<QString> microphoneUnavailableReason() const override
    {
        return soundServer ? std::nullopt : std::optional(QStringLiteral("No sound server"));
    }
    QStringList microphonesLeftLive() const override { return {}; }
    bool isPresentationActive() const override { return presenting; }
    bool togglePresentation() override
    {
        presenting = !presenting;
        // The field changes before the signal, so a listener that asks isPresentationActive gets
        // the new state.
        emit presentationChanged();
        return presenting;
    }
    QWidget* makePresentationSheet(std::function<void()>) override
    {
        ++presentationSheets;
        return new QLabel(QStringLiteral("presentation privacy"));
    }
    KeyboardLockResult activateKeyboardLock() override { return keyboardResult; }
    QWidget* makeBrightnessView(QWidget* parent) override { return new QLabel(QStringLiteral("brightness"), parent); }
    void showMicMutePreferences() override { ++micMutePreferencesShown; }
    void showPreferences() override { ++preferencesShown; }
    bool showOnboarding() override
    {
        ++onboardingShown;
        return true;
    }
    std::optional<QString> pendingUpdateVersion() const override { return pendingVersion; }

    bool soundServer = true;
    bool muted = false;
    bool presenting = false;
    KeyboardLockResult keyboardResult = KeyboardLockResult::started;
    int purges = 0;
    int preferencesShown = 0;
    int micMutePreferencesShown = 0;
    int presentationSheets = 0;
    int onboardingShown = 0;
    std::optional<QString> pendingVersion;
    std::shared_ptr<QPromise<std::optional<RAMPurgeController::Result>>> purge;
};

} // namespace quorvel::test

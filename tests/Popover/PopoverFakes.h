#pragma once

#include "Quorvel/Popover/PopoverServices.h"

#include <QPromise>

#include <memory>

namespace quorvel::test {

// Engines behind the header's buttons, scripted by the test. By default every
// engine is there; `available` false stands for engines not on the machine.
class ScriptedPopoverServices final : public PopoverServices {
public:
    QFuture<std::optional<RAMPurgeController::Result>> purgeInactiveMemory() override
    {
        ++purges;
        purge = std::make_shared<QPromise<std::optional<RAMPurgeController::Result>>>();
        purge->start();
        return purge->future();
    }
    void finishPurge(std::optional<RAMPurgeController::Result> result)
    {
        purge->addResult(result);
        purge->finish();
    }
    // The memory available at each read, in turn; none once the list is used up.
    QFuture<std::optional<quint64>> availableMemoryNow() override
    {
        return QtFuture::makeReadyFuture(availableMemory.isEmpty() ? std::nullopt : availableMemory.takeFirst());
    }
    QList<std::optional<quint64>> availableMemory;
    std::optional<bool> isMicrophoneMuted() const override { return available ? std::optional(muted) : std::nullopt; }
    std::optional<bool> setMicrophoneMuted(bool on) override
    {
        if (!available)
            return std::nullopt;
        muted = on;
        return muted;
    }
    std::optional<bool> isPresentationActive() const override
    {
        return available ? std::optional(presenting) : std::nullopt;
    }
    std::optional<bool> togglePresentation() override
    {
        if (!available)
            return std::nullopt;
        presenting = !presenting;
        emit presentationChanged();
        return presenting;
    }
    std::optional<KeyboardLockResult> activateKeyboardLock() override
    {
        return available ? std::optional(keyboardResult) : std::nullopt;
    }
    bool showPreferences() override
    {
        ++preferencesShown;
        return available;
    }
    bool showOnboarding() override
    {
        ++onboardingShown;
        return available;
    }
    std::optional<QString> pendingUpdateVersion() const override { return pendingVersion; }

    bool available = true;
    bool muted = false;
    bool presenting = false;
    KeyboardLockResult keyboardResult = KeyboardLockResult::started;
    int purges = 0;
    int preferencesShown = 0;
    int onboardingShown = 0;
    std::optional<QString> pendingVersion;
    std::shared_ptr<QPromise<std::optional<RAMPurgeController::Result>>> purge;
};

} // namespace quorvel::test

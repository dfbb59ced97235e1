#pragma once

#include "QuorvelKit/Platform/MobileDeviceBridge.h"

#include <QMap>

#include <mutex>

namespace quorvel {

// Phones and tablets attached by USB, through libimobiledevice and the usbmuxd
// daemon. Without the daemon no device is ever announced and nothing blocks:
// the library keeps trying to reach the daemon on a thread of its own.
//
// Pairing: a device this computer holds no pairing with is asked to trust it
// (the device shows its prompt) and counts as untrusted until the user agrees;
// the device is then announced again as attached.
class LinuxMobileDeviceBridge final : public MobileDeviceBridge {
public:
    // Announces only USB connections; network ones are ignored. At most one
    // per process: the library's event subscription is process-wide.
    LinuxMobileDeviceBridge() = default;

    std::optional<SubscriptionID> subscribe(NoticeHandler handler) override;
    void unsubscribe(SubscriptionID subscription) override;
    std::unique_ptr<MobileDeviceConnection> connect(const QString& deviceID) override;

private:
    static void onEvent(const void* event, void* context);

    // Lock order: library, delivery, state. Deliveries never take the library lock,
    // so the library may wait for its event thread while that lock is held.
    std::mutex m_libraryMutex;   // serializes the library's subscribe and unsubscribe
    std::mutex m_mutex;          // guards the handlers and the library subscription
    std::mutex m_deliveryMutex;  // held while handlers run
    SubscriptionID m_nextSubscription = 1;
    QMap<SubscriptionID, NoticeHandler> m_handlers;
    bool m_subscribed = false;
};

} // namespace quorvel

#pragma once

#include "QuorvelKit/Platform/ContactStore.h"

#include <functional>
#include <mutex>

namespace quorvel {

// The address books, opened on the first call: the real store (Evolution
// Data Server through libebook, in quorvel-contacts.so) is opened the first
// time the contact cleaner asks anything, so a tray that never shows its
// section maps none of the service's libraries. While the module cannot be
// opened, the address book reads as unavailable and every request throws
// ContactStoreError saying why (which package to install, when the module's
// package is missing); the module is looked for again on the next call.
class OnDemandContactStore final : public ContactStore {
public:
    // Opens the real store, which lives as long as the process; throws Error.
    using Opener = std::function<ContactStore*()>;

    explicit OnDemandContactStore(Opener open) : m_open(std::move(open)) {}

    ContactAuthorizationStatus authorizationStatus() override;
    bool requestAuthorization() override;
    QList<ContactCard> allContacts() override;
    QList<ContactCard> contacts(const QStringList& ids) override;
    void updateContact(const ContactCard& card) override;
    void removeContacts(const QStringList& ids) override;

private:
    // Throws ContactStoreError when the module cannot be opened.
    ContactStore& real();

    const Opener m_open;
    std::mutex m_mutex;
    ContactStore* m_real = nullptr; // once opened, for the rest of the process
};

} // namespace quorvel

#pragma once

#include "QuorvelKit/Platform/ContactStore.h"

namespace quorvel {

// The user's address books of Evolution Data Server (the desktop's contact
// service, reached through libebook), every enabled one. A contact's id is
// its address book's id, "/", and its own id. Every request is cancelled at
// its deadline; when the service does not answer, the status is
// "unavailable" and reads and changes fail with a ContactStoreError.
class EdsContactStore final : public ContactStore {
public:
    static constexpr int defaultDeadlineSeconds = 15;

    explicit EdsContactStore(int deadlineSeconds = defaultDeadlineSeconds);

    ContactAuthorizationStatus authorizationStatus() override;
    bool requestAuthorization() override;
    QList<ContactCard> allContacts() override;
    QList<ContactCard> contacts(const QStringList& ids) override;
    void updateContact(const ContactCard& card) override;
    void removeContacts(const QStringList& ids) override;

private:
    int m_deadlineSeconds;
};

} // namespace quorvel

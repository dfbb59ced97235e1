/*
 * Keeps the whole address book in one list that tests fill and inspect through public fields.
 * Reads return copies of cards and changes edit the list in place, both under one mutex. Each
 * change is logged before its injected failure is checked, so a refused attempt still shows in the
 * log while the cards stay as they were. The helper at the end builds cards to put in the list.
 */
#pragma once

// The contact cleaner's address book in memory, for its tests.
#include "QuorvelKit/Platform/ContactStore.h"

#include <QMutex>
#include <QMutexLocker>

namespace quorvel::test {

// An address book in memory, with failures to inject.
class MemoryContactStore final : public ContactStore {
public:
    ContactAuthorizationStatus authorizationStatus() override { return status; }
    // Asking changes nothing: the answer is read from the status field, so a test that sets
    // another status gets a refusal.
    bool requestAuthorization() override { return status == ContactAuthorizationStatus::authorized; }
    QList<ContactCard> allContacts() override
    {
        const QMutexLocker lock(&mutex);
        if (failRead)
            throw ContactStoreError(QStringLiteral("no access"));
        return cards;
    }
    // Cards come back in the order of the ids, not of the book. An unknown id is skipped, and an
    // id given twice yields its card twice.
    QList<ContactCard> contacts(const QStringList& ids) override
    {
        const QMutexLocker lock(&mutex);
        if (failRead)
            throw ContactStoreError(QStringLiteral("no access"));
        QList<ContactCard> found;
        for (const QString& id : ids) {
            for (const ContactCard& card : std::as_const(cards))
                if (card.id == id)
                    found.append(card);
        }
        return found;
    }
    // An id that is not in the book is logged but adds no card.
    void updateContact(const ContactCard& card) override
    {
        const QMutexLocker lock(&mutex);
        log.append(QStringLiteral("update ") + card.id);
        if (failUpdate)
            throw ContactStoreError(QStringLiteral("update refused"));
        for (ContactCard& existing : cards)
            if (existing.id == card.id)
                existing = card;
    }
    void removeContacts(const QStringList& ids) override
    {
        const QMutexLocker lock(&mutex);
        log.append(QStringLiteral("remove ") + ids.join(QLatin1Char(',')));
        if (failRemove)
            throw ContactStoreError(QStringLiteral("the address book went away"));
        // Reached only when no failure is injected, so a failed removal takes out none of the
        // cards, not just some.
        cards.removeIf([&ids](const ContactCard& card) { return ids.contains(card.id); });
    }

    QMutex mutex;
    QList<ContactCard> cards;
    QStringList log;
    ContactAuthorizationStatus status = ContactAuthorizationStatus::authorized;
    bool failRead = false;
    bool failUpdate = false;
    bool failRemove = false;
};

// A card with names, numbers and addresses, and its vCard for the backups.
inline ContactCard card(const char* id, const char* given, const char* family, QStringList phones = {},
                        QStringList emails = {}, QList<ContactField> other = {})
{
    ContactCard c;
    c.id = QLatin1String(id);
    c.givenName = QString::fromUtf8(given);
    c.familyName = QString::fromUtf8(family);
    for (const QString& phone : phones)
        c.phones.append({QStringLiteral("CELL"), phone});
    for (const QString& email : emails)
        c.emails.append({QStringLiteral("HOME"), email});
    c.otherFields = other;
    // FN holds the given name alone; the family name, phones and emails are not in this text.
    c.vCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + QByteArray(id) + "\r\nFN:" + QByteArray(given) + "\r\nEND:VCARD\r\n";
    return c;
}

} // namespace quorvel::test

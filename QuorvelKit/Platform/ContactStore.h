#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel {

// One labelled value of a card: a phone number or an e-mail address, with
// its label as the address book keeps it ("CELL", "WORK"...).
struct ContactLabeledValue {
    QString label;
    QString value;

    bool operator==(const ContactLabeledValue&) const = default;
};

// Any other field of a card, kept as the address book writes it: its name
// ("ADR", "BDAY", "NOTE", "URL"...), its parameters in their written form
// ("TYPE=HOME") and its value (still escaped).
struct ContactField {
    QString name;
    QStringList parameters;
    QString value;

    bool operator==(const ContactField&) const = default;
};

// One contact of the address book.
struct ContactCard {
    QString id;
    QString givenName;
    QString familyName;
    QString organizationName;
    QList<ContactLabeledValue> phones;
    QList<ContactLabeledValue> emails;
    // Every other field with content (addresses, birthday, notes, web
    // addresses...); names, identifiers and bookkeeping fields are not here.
    QList<ContactField> otherFields;
    // The whole card as a vCard, for backups.
    QByteArray vCard;

    bool operator==(const ContactCard&) const = default;
};

// Whether the address book can be used.
enum class ContactAuthorizationStatus { authorized, unavailable };

// The address book failed or refused a request; the description is the
// service's own, or says that it did not answer.
class ContactStoreError : public Error {
public:
    using Error::Error;
};

// The user's address books. Every call blocks (with a deadline) and is made
// off the main thread. There is no transaction: an update and a removal are
// two requests, either of which may fail.
class ContactStore {
public:
    virtual ~ContactStore() = default;

    virtual ContactAuthorizationStatus authorizationStatus() = 0;
    // Asks for access; answers whether the address book can now be used.
    virtual bool requestAuthorization() = 0;
    // Every card, in the address book's order; throws ContactStoreError.
    virtual QList<ContactCard> allContacts() = 0;
    // The cards of those ids that still exist, in the order asked; throws
    // ContactStoreError.
    virtual QList<ContactCard> contacts(const QStringList& ids) = 0;
    // Writes the card (found by its id) as given; throws ContactStoreError.
    virtual void updateContact(const ContactCard& card) = 0;
    // Removes the cards; throws ContactStoreError, after which some may be gone.
    virtual void removeContacts(const QStringList& ids) = 0;
};

} // namespace quorvel

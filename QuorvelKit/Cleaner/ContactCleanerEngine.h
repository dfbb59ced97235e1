#pragma once

#include "QuorvelKit/Cleaner/ContactDuplicateGroup.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/ContactStore.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quorvel {

// A merge that updated the kept card but could not remove the others: both
// cards now exist, and the description says so.
class ContactMergeIncompleteError : public Error {
public:
    ContactMergeIncompleteError(const QString& keptName, qsizetype notRemoved, const QString& reason);
};

// Finds duplicate contacts (the same phone number, or else the same name) and
// contacts that hold nothing but a name, deletes contacts and merges a group
// into one card. Everything stays on this computer.
//
// Before any delete or merge, the cards it is about to change are written to
// a vCard file (mode 0600) in the backup folder; nothing is changed when that
// fails. A merge keeps every field of the removed cards on the kept one:
// numbers and addresses not there yet, the notes appended, fields the kept
// card lacks; only its names stay its own. The address book has no
// transaction, so a merge updates the kept card first and then removes the
// others, and a removal that fails after the update is reported as such.
//
// A serialized engine: its operations run one at a time on its executor.
class ContactCleanerEngine {
public:
    struct Dependencies {
        std::shared_ptr<ContactStore> store;
        QString backupFolder; // created 0700 when first needed
        std::function<QDateTime()> now;
    };

    static constexpr const char* unnamedContact = "Unnamed Contact";
    static constexpr qsizetype minimumPhoneKeyLength = 7;

    explicit ContactCleanerEngine(Dependencies dependencies);
    ~ContactCleanerEngine();
    ContactCleanerEngine(const ContactCleanerEngine&) = delete;
    ContactCleanerEngine& operator=(const ContactCleanerEngine&) = delete;

    QFuture<ContactAuthorizationStatus> authorizationStatus();
    QFuture<bool> requestAuthorization();
    QFuture<ContactScanResult> scanContacts();
    // The number of contacts found and deleted; fails with the address
    // book's error, or when the backup cannot be written.
    QFuture<qint64> deleteContacts(const QStringList& identifiers);
    // The number of cards removed; fails as a delete does, or with
    // ContactMergeIncompleteError.
    QFuture<qint64> mergeDuplicateGroup(const ContactDuplicateGroup& group);

    // --- pure parts -------------------------------------------------------
    static ContactEntryItem entryFor(const ContactCard& card);
    // Only the digits (any script), the last ten of eleven or more.
    static QString phoneKey(const QString& number);
    static ContactScanResult resultFor(const QList<ContactCard>& cards);
    // The kept card with everything of the others it lacks.
    static ContactCard merged(const ContactCard& kept, const QList<ContactCard>& others);

private:
    ContactScanResult scanNow();
    qint64 deleteNow(const QStringList& identifiers);
    qint64 mergeNow(const ContactDuplicateGroup& group);
    // Writes the cards to a new backup file; throws ContactStoreError when it cannot.
    QString backUp(const QList<ContactCard>& cards) const;

    Dependencies m_dependencies;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel

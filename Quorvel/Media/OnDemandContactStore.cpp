/*
 * Forwards each address book call to the real store, which real() opens under the mutex and then
 * keeps. The two authorization calls turn a ContactStoreError into a plain answer; the reading and
 * writing calls let it reach the caller.
 */
#include "Quorvel/Media/OnDemandContactStore.h"

#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/ProgramModule.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QLoggingCategory>

namespace quorvel {

namespace {
Q_LOGGING_CATEGORY(lcContactStore, "quorvel.contacts")
} // namespace

ContactStore& OnDemandContactStore::real()
{
    // Guards the opening only: it is released when real() returns, so the forwarded calls run
    // outside it.
    std::lock_guard lock(m_mutex);
    if (!m_real) {
        try {
            m_real = m_open();
        } catch (const Error& error) {
            qCWarning(lcContactStore).noquote() << "the address book module cannot be opened:" << error.description();
            // An Opener promises no more than Error, and only a ProgramModuleError can name a
            // missing package.
            const auto* module = dynamic_cast<const ProgramModuleError*>(&error);
            if (module && !module->missingPackage().isEmpty())
                throw ContactStoreError(moduleProblem(error, moduleUses::cleanContacts));
            throw ContactStoreError(
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The address book could not be opened: %@"), {error.description()}));
        }
        // An opener that returns null counts as a failure too; m_real stays null, so the next call
        // opens again.
        if (!m_real)
            throw ContactStoreError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The address book is not available.")));
    }
    return *m_real;
}

ContactAuthorizationStatus OnDemandContactStore::authorizationStatus()
{
    try {
        return real().authorizationStatus();
    } catch (const ContactStoreError&) {
        // Also reached when the real store's own call throws ContactStoreError.
        return ContactAuthorizationStatus::unavailable;
    }
}

bool OnDemandContactStore::requestAuthorization()
{
    try {
        return real().requestAuthorization();
    } catch (const ContactStoreError&) {
        return false;
    }
}

QList<ContactCard> OnDemandContactStore::allContacts()
{
    return real().allContacts();
}

QList<ContactCard> OnDemandContactStore::contacts(const QStringList& ids)
{
    return real().contacts(ids);
}

void OnDemandContactStore::updateContact(const ContactCard& card)
{
    real().updateContact(card);
}

void OnDemandContactStore::removeContacts(const QStringList& ids)
{
    real().removeContacts(ids);
}

} // namespace quorvel

/*
 * Finds empty and duplicate cards in an address book, deletes chosen cards and merges groups of
 * duplicates. Each public call queues its work on one serial executor, where the private
 * counterpart does it against the store. A scan reduces cards to entries and groups them, first by
 * phone number and then by name. Deleting and merging read the cards again from the store, write
 * them to a backup file, and only then change anything; a backup that fails ends the operation
 * with an error.
 */
#include "QuorvelKit/Cleaner/ContactCleanerEngine.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcContacts, "quorvel.cleaner.contacts")

// Fields a card holds once: the kept card's value stays (the removed card's
// is in the backup).
const QSet<QString>& contactSingularFields()
{
    // Names are compared exactly, case included. NOTE is absent because merged() joins notes
    // instead of choosing one.
    static const QSet<QString> names{QStringLiteral("BDAY"),  QStringLiteral("ANNIVERSARY"), QStringLiteral("GENDER"),
                                     QStringLiteral("TZ"),    QStringLiteral("GEO"),         QStringLiteral("PHOTO"),
                                     QStringLiteral("LOGO"),  QStringLiteral("BIRTHPLACE"),  QStringLiteral("DEATHDATE"),
                                     QStringLiteral("SOUND")};
    return names;
}

// Ordered groups of entries under a key, as the scan builds its indexes.
class ContactIndex {
public:
    void add(const QString& key, const ContactEntryItem& entry)
    {
        auto found = m_positions.constFind(key);
        if (found == m_positions.cend()) {
            // The size is read before the key is appended, so it is the index the new key and its
            // list are about to take.
            m_positions.insert(key, m_keys.size());
            m_keys.append(key);
            m_lists.append({entry});
        } else {
            m_lists[*found].append(entry);
        }
    }
    const QStringList& keys() const { return m_keys; }
    const QList<ContactEntryItem>& entries(qsizetype at) const { return m_lists.at(at); }

private:
    // m_keys and m_lists run in step, and m_positions maps a key to its index in both. The lists
    // keep the keys in order of first appearance, which the hash alone would not.
    QStringList m_keys;
    QHash<QString, qsizetype> m_positions;
    QList<QList<ContactEntryItem>> m_lists;
};

// Keeps the first entry for each id. A card that holds one number in two spellings is indexed
// twice under the same key, and without this step it would count as its own duplicate.
QList<ContactEntryItem> contactDistinct(const QList<ContactEntryItem>& entries)
{
    QList<ContactEntryItem> distinct;
    QSet<QString> seen;
    for (const ContactEntryItem& entry : entries) {
        if (!seen.contains(entry.id)) {
            seen.insert(entry.id);
            distinct.append(entry);
        }
    }
    return distinct;
}

ContactStoreError backupFailedError()
{
    return ContactStoreError(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The contacts could not be backed up, so nothing was changed.")));
}

} // namespace

QString localizedTitle(ContactDuplicateGroup::MatchReason reason)
{
    return displayName(reason);
}

ContactMergeIncompleteError::ContactMergeIncompleteError(const QString& keptName, qsizetype notRemoved,
                                                         const QString& reason)
    : Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The details were merged into %@, but %@ other cards could not be "
                                                 "removed: %@"),
                    {keptName, QString::number(notRemoved), reason}))
{
}

ContactCleanerEngine::ContactCleanerEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.contacts")))
{
}

ContactCleanerEngine::~ContactCleanerEngine() = default;

QFuture<ContactAuthorizationStatus> ContactCleanerEngine::authorizationStatus()
{
    return m_executor->submit([this] {
        return m_dependencies.store ? m_dependencies.store->authorizationStatus() : ContactAuthorizationStatus::unavailable;
    });
}

QFuture<bool> ContactCleanerEngine::requestAuthorization()
{
    return m_executor->submit([this] { return m_dependencies.store && m_dependencies.store->requestAuthorization(); });
}

QFuture<ContactScanResult> ContactCleanerEngine::scanContacts()
{
    return m_executor->submit([this] { return scanNow(); });
}

QFuture<qint64> ContactCleanerEngine::deleteContacts(const QStringList& identifiers)
{
    // The identifiers are captured by value, since the work may run after the caller's list is
    // gone.
    return m_executor->submit([this, identifiers] { return deleteNow(identifiers); });
}

QFuture<qint64> ContactCleanerEngine::mergeDuplicateGroup(const ContactDuplicateGroup& group)
{
    return m_executor->submit([this, group] { return mergeNow(group); });
}

// The name shown is the trimmed given and family names, else the organization, else a placeholder.
// Empty parts are left out before joining, so " Jo " with no family name gives "Jo" without a
// stray space.
ContactEntryItem ContactCleanerEngine::entryFor(const ContactCard& card)
{
    ContactEntryItem entry;
    entry.id = card.id;
    QStringList parts;
    for (const QString& part : {card.givenName.trimmed(), card.familyName.trimmed()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    entry.fullName = parts.join(QLatin1Char(' '));
    if (entry.fullName.isEmpty())
        entry.fullName = card.organizationName.trimmed();
    if (entry.fullName.isEmpty())
        entry.fullName = QLatin1String(unnamedContact);
    for (const ContactLabeledValue& phone : card.phones)
        entry.phones.append(phone.value);
    for (const ContactLabeledValue& email : card.emails)
        entry.emails.append(email.value);
    return entry;
}

// Reduces a number to its digits, and to the last ten of them when there are eleven or more, so a
// country code does not hide a match: "+1 (555) 123-4567" has eleven digits and gives
// "5551234567", the same key as "555 123 4567". Shorter numbers keep all their digits, and text
// without digits gives an empty key.
QString ContactCleanerEngine::phoneKey(const QString& number)
{
    QString digits;
    for (QChar c : number) {
        if (c.isNumber())
            digits += c;
    }
    return digits.size() >= 11 ? digits.right(10) : digits;
}

// Works on the given cards alone, without the store. A card can appear in several phone groups
// when it shares different numbers with different cards, but a card in a phone group is not
// grouped again by name.
ContactScanResult ContactCleanerEngine::resultFor(const QList<ContactCard>& cards)
{
    ContactScanResult result;
    result.totalContacts = cards.size();
    QList<ContactEntryItem> entries;
    for (const ContactCard& card : cards) {
        const ContactEntryItem entry = entryFor(card);
        entries.append(entry);
        // Empty: nothing but a name. An address, a birthday or a note is
        // something the user would lose.
        if (card.phones.isEmpty() && card.emails.isEmpty() && card.otherFields.isEmpty())
            result.emptyContacts.append(entry);
    }

    ContactIndex phones;
    for (const ContactEntryItem& entry : std::as_const(entries)) {
        for (const QString& number : entry.phones) {
            const QString key = phoneKey(number);
            // Short keys are not indexed, so a few shared digits do not make two cards duplicates.
            if (key.size() >= minimumPhoneKeyLength)
                phones.add(key, entry);
        }
    }
    QList<ContactDuplicateGroup> groups;
    QSet<QString> phoneGrouped;
    for (qsizetype i = 0; i < phones.keys().size(); ++i) {
        const QList<ContactEntryItem> members = contactDistinct(phones.entries(i));
        if (members.size() < 2)
            continue;
        const ContactEntryItem& first = members.first();
        groups.append({QStringLiteral("phone_") + phones.keys().at(i), ContactDuplicateGroup::MatchReason::duplicatePhone,
                       first.phones.isEmpty() ? phones.keys().at(i) : first.phones.first(), members});
        // Marked only once a group has formed: a card whose number nobody shares can still be
        // matched by name below.
        for (const ContactEntryItem& member : members)
            phoneGrouped.insert(member.id);
    }

    ContactIndex names;
    for (const ContactEntryItem& entry : std::as_const(entries)) {
        // Cards with the placeholder name are skipped, or all the unnamed ones would form one
        // group. Lower case lets "Jo Li" and "jo li" meet.
        if (!phoneGrouped.contains(entry.id) && entry.fullName != QLatin1String(unnamedContact))
            names.add(entry.fullName.toLower(), entry);
    }
    for (qsizetype i = 0; i < names.keys().size(); ++i) {
        const QList<ContactEntryItem> members = contactDistinct(names.entries(i));
        if (members.size() < 2)
            continue;
        groups.append({QStringLiteral("name_") + names.keys().at(i), ContactDuplicateGroup::MatchReason::duplicateName,
                       members.first().fullName, members});
    }
    // Largest groups first. The sort is stable, so groups of equal size keep their order, phone
    // groups ahead of name groups: sizes 2, 3, 2 become 3, 2, 2 with the earlier 2 still in front.
    std::stable_sort(groups.begin(), groups.end(), [](const ContactDuplicateGroup& a, const ContactDuplicateGroup& b) {
        return a.contacts.size() > b.contacts.size();
    });
    result.duplicateGroups = groups;
    return result;
}

// Works on a copy of the kept card, whose id and names stay as they are; the other cards only add
// to it, in their order.
ContactCard ContactCleanerEngine::merged(const ContactCard& kept, const QList<ContactCard>& others)
{
    ContactCard card = kept;
    // Both sets start with the kept card's values and grow as others are added, so a number shared
    // by two of the other cards is taken once.
    QSet<QString> phoneKeys;
    for (const ContactLabeledValue& phone : card.phones)
        phoneKeys.insert(phoneKey(phone.value));
    QSet<QString> emails;
    for (const ContactLabeledValue& email : card.emails)
        emails.insert(email.value.toLower());
    // Captures the card by reference and so sees fields added during the loop: if the kept card
    // has no BDAY and two others do, the first of those wins.
    const auto hasField = [&card](const QString& name) {
        return std::any_of(card.otherFields.cbegin(), card.otherFields.cend(),
                           [&name](const ContactField& field) { return field.name == name; });
    };
    for (const ContactCard& other : others) {
        for (const ContactLabeledValue& phone : other.phones) {
            const QString key = phoneKey(phone.value);
            if (!phoneKeys.contains(key)) {
                phoneKeys.insert(key);
                card.phones.append(phone);
            }
        }
        for (const ContactLabeledValue& email : other.emails) {
            if (!emails.contains(email.value.toLower())) {
                emails.insert(email.value.toLower());
                card.emails.append(email);
            }
        }
        // Tested again for each card, so a blank organization is filled by the first card that has
        // one.
        if (card.organizationName.trimmed().isEmpty())
            card.organizationName = other.organizationName;
        for (const ContactField& field : other.otherFields) {
            const bool present = std::any_of(card.otherFields.cbegin(), card.otherFields.cend(), [&field](const ContactField& f) {
                return f.name == field.name && f.value == field.value;
            });
            if (present)
                continue;
            if (field.name == QLatin1String("NOTE") && hasField(field.name)) {
                // One note: the other card's text follows the kept one's.
                for (ContactField& note : card.otherFields) {
                    if (note.name == field.name) {
                        // A backslash and the letter n, which is how vCard text writes a line
                        // break, not a real newline: "a" and "b" become "a\nb".
                        note.value += QStringLiteral("\\n") + field.value;
                        break;
                    }
                }
            } else if (!contactSingularFields().contains(field.name) || !hasField(field.name)) {
                // Repeatable fields add up, while a singular one only fills a gap.
                card.otherFields.append(field);
            }
        }
    }
    return card;
}

// Writes the cards' vCard text into one new file and returns its path. It throws when the folder
// or the file cannot be written, so callers must run it before their first change to the store.
QString ContactCleanerEngine::backUp(const QList<ContactCard>& cards) const
{
    const QString folder = m_dependencies.backupFolder;
    if (folder.isEmpty() || !files::ensurePrivateFolder(folder))
        throw backupFailedError();
    const QDateTime now = (m_dependencies.now ? m_dependencies.now() : QDateTime::currentDateTimeUtc()).toUTC();
    const QString stem = folder + QStringLiteral("/contacts-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = stem + QStringLiteral(".vcf");
    // The time in the name is exact only to the second, so a second backup within it gets "-2",
    // the next "-3", and no earlier backup is overwritten.
    for (int n = 2; QFile::exists(path); ++n)
        path = stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".vcf");
    QByteArray bytes;
    for (const ContactCard& card : cards) {
        bytes += card.vCard;
        // Without a line end, the next card's BEGIN line would run into this card's last line.
        if (!bytes.endsWith('\n'))
            bytes += "\r\n";
    }
    if (!files::writeAtomically(path, bytes, files::privateFile))
        throw backupFailedError();
    qCInfo(lcContacts) << "backed up" << cards.size() << "contacts before changing them";
    return path;
}

ContactScanResult ContactCleanerEngine::scanNow()
{
    if (!m_dependencies.store)
        return ContactScanResult::empty();
    QList<ContactCard> cards;
    try {
        cards = m_dependencies.store->allContacts();
    } catch (const ContactStoreError& error) {
        // Without the address book there is nothing to show, which the
        // screen tells from the status.
        qCInfo(lcContacts) << "reading the address book failed:" << error.what();
    }
    // After a failed read the list is still empty, which gives a total of zero and no groups.
    return resultFor(cards);
}

qint64 ContactCleanerEngine::deleteNow(const QStringList& identifiers)
{
    if (identifiers.isEmpty())
        return 0;
    if (!m_dependencies.store)
        throw ContactStoreError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The address book is not available.")));
    // Read afresh because the scan may be out of date and the backup needs whole cards. Ids no
    // longer in the store drop out: three asked for with one gone removes two and returns 2.
    const QList<ContactCard> found = m_dependencies.store->contacts(identifiers);
    if (found.isEmpty())
        return 0;
    backUp(found);
    QStringList ids;
    for (const ContactCard& card : found)
        ids.append(card.id);
    m_dependencies.store->removeContacts(ids);
    return found.size();
}

qint64 ContactCleanerEngine::mergeNow(const ContactDuplicateGroup& group)
{
    if (group.contacts.size() < 2)
        return 0;
    if (!m_dependencies.store)
        throw ContactStoreError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The address book is not available.")));
    QStringList identifiers;
    for (const ContactEntryItem& entry : group.contacts)
        identifiers.append(entry.id);
    const QList<ContactCard> found = m_dependencies.store->contacts(identifiers);
    // Cards may have gone since the scan; with fewer than two left there is nothing to merge, and
    // no backup is written.
    if (found.size() < 2)
        return 0;
    backUp(found);
    const QList<ContactCard> others = found.mid(1);
    // The update comes before the removal. If it throws, the other cards are still in place; the
    // other way round, their details would be left only in the backup.
    m_dependencies.store->updateContact(merged(found.first(), others));
    QStringList removed;
    for (const ContactCard& card : others)
        removed.append(card.id);
    try {
        m_dependencies.store->removeContacts(removed);
    } catch (const ContactStoreError& error) {
        // The kept card already holds everything: what is left are duplicates.
        qsizetype left = removed.size();
        try {
            // Counts what is really left, as the removal may have failed partway: with one of
            // three gone this gives 2. If this read fails too, all are taken as left. None left
            // counts as success despite the error.
            left = m_dependencies.store->contacts(removed).size();
        } catch (const ContactStoreError&) {
        }
        if (left > 0)
            throw ContactMergeIncompleteError(entryFor(found.first()).fullName, left, error.description());
    }
    // The kept card is not counted: merging four cards returns 3.
    return others.size();
}

} // namespace quorvel

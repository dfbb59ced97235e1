// The contact cleaner over an in-memory address book: names, number keys,
// groups and empty cards; merges that keep every field, the backup written
// before any change, and a removal failing after the update.
#include "QuorvelKit/Cleaner/ContactCleanerEngine.h"
#include "QuorvelKit/Platform/Linux/Desktop/EdsContactStore.h"
#include "tests/Cleaner/MemoryContactStore.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

using namespace quorvel;

namespace {

using test::card;
using test::MemoryContactStore;

// Components of an address are separated by semicolons and their places count, so the empty ones
// stay: here only street and town are filled.
const ContactField homeAddress{QStringLiteral("ADR"), {QStringLiteral("TYPE=HOME")}, QStringLiteral(";;1 Main St;Town;;;")};

// The test and the engine share one store, so a test can switch failures on after the engine is
// built, and can read the log and the cards afterwards. The backup folder is only named here, not
// created.
struct ContactFixture {
    QTemporaryDir folder;
    std::shared_ptr<MemoryContactStore> store = std::make_shared<MemoryContactStore>();
    QString backups() const { return folder.filePath(QStringLiteral("backups")); }
    ContactCleanerEngine::Dependencies dependencies() const
    {
        ContactCleanerEngine::Dependencies dependencies;
        dependencies.store = store;
        dependencies.backupFolder = backups();
        // A fixed clock makes the backup's name predictable: contacts-20261217-010203.vcf.
        dependencies.now = [] { return QDateTime(QDate(2026, 12, 17), QTime(1, 2, 3), Qt::UTC); };
        return dependencies;
    }
    // Gives an empty list when the folder does not exist, so it can be used before any backup was
    // written.
    QStringList backupFiles() const { return QDir(backups()).entryList(QDir::Files, QDir::Name); }
};

// result() rethrows an exception stored in the future, which is what the EXPECT_THROW checks below
// rely on. A timeout is only recorded, and result() then waits on.
template <typename T>
T settle(QFuture<T> future)
{
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
    return future.result();
}

TEST(ContactCleaner, NamesAndNumberKeys)
{
    // White space around a name is dropped, the newline included. Names that are blank after that
    // fall back to the organization, and then to a fixed text.
    EXPECT_EQ(ContactCleanerEngine::entryFor(card("a", "  Ann \n", "")).fullName, QStringLiteral("Ann"));
    ContactCard company = card("b", "", " ");
    company.organizationName = QStringLiteral(" Acme Ltd ");
    EXPECT_EQ(ContactCleanerEngine::entryFor(company).fullName, QStringLiteral("Acme Ltd"));
    EXPECT_EQ(ContactCleanerEngine::entryFor(card("c", "", "")).fullName, QStringLiteral("Unnamed Contact"));
    EXPECT_EQ(ContactCleanerEngine::entryFor(card("d", "Ann", "Lee", {"1"}, {"a@x"})).phones, QStringList{"1"});

    // The key drops everything but digits and keeps the last ten: "+1 (555) 123-4567" has eleven,
    // 15551234567, and becomes 5551234567. Country codes therefore do not separate numbers, as the
    // two entries ending in 2079460958 show. Shorter numbers stay whole.
    const QList<std::pair<const char*, const char*>> keys{
        {"+1 (555) 123-4567", "5551234567"},
        {"555-123-4567", "5551234567"},
        {"44 20 7946 0958", "2079460958"}, // twelve digits: the last ten
        {"33 20 7946 0958", "2079460958"},
        {"12345", "12345"},
        {"٠١٢٣٤٥٦٧", "٠١٢٣٤٥٦٧"}, // digits of another script count
        {"ext. ½", "½"},
    };
    // The table holds UTF-8 text with digits outside ASCII, so both sides are decoded explicitly.
    for (const auto& [number, key] : keys)
        EXPECT_EQ(ContactCleanerEngine::phoneKey(QString::fromUtf8(number)), QString::fromUtf8(key)) << number;
}

TEST(ContactCleaner, ScanGroupsByNumberThenByNameAndFindsCardsWithNothingButAName)
{
    // Each card stands for one rule or its exception, and the expected lists below name cards by
    // these ids. A new card also changes the total and may join an existing group.
    const QList<ContactCard> cards{
        card("1", "Ann", "Lee", {"+1 (555) 123-4567"}),
        card("2", "Annie", "", {"555-123-4567"}, {"annie@x.org"}),
        card("3", "Bob", "Ray", {"555 000 1111"}),            // namesakes with different numbers
        card("4", "bob", "ray", {"555 000 2222"}),
        card("5", "Bob", "Ray", {"12345"}),                   // too short to match by number
        card("6", "Cy", "Doe", {"555 777 8888", "(555) 777-8888"}), // alone, twice the same number
        card("7", "Dee", "", {}, {}, {homeAddress}),          // only an address: not empty
        card("8", "Eve", "", {}, {}),                         // only a name: empty
        card("9", "Eve", "", {}, {}, {{QStringLiteral("BDAY"), {}, QStringLiteral("1990-01-01")}}),
        card("10", "", "", {}, {}),                           // unnamed and empty
        card("11", "", "", {}, {}),
        card("12", "Ann  Lee", "", {"999 999 9999"}),         // two spaces: no name match
        card("13", "Ann", "Lee", {"999 999 9998"}),
    };
    const ContactScanResult result = ContactCleanerEngine::resultFor(cards);
    EXPECT_EQ(result.totalContacts, 13);

    QStringList emptyIds;
    for (const ContactEntryItem& entry : result.emptyContacts)
        emptyIds.append(entry.id);
    // Cards 7 and 9 have no phone or email, but an address or a birthday is enough to keep them
    // off this list. Card 8 is on it and also in the group for Eve: the two results do not exclude
    // each other.
    EXPECT_EQ(emptyIds, (QStringList{"8", "10", "11"}));

    QStringList groups;
    // Flattens a group to "id|matchKey|members" so one comparison covers content and order. The id
    // carries the normalized key, such as "bob ray", while matchKey keeps the first card's own
    // spelling, "Bob Ray". Card 6 forms no group, since its two numbers share one key but belong
    // to one card, and the unnamed cards 10 and 11 are not matched by their substitute name.
    for (const ContactDuplicateGroup& group : result.duplicateGroups) {
        QStringList ids;
        for (const ContactEntryItem& entry : group.contacts)
            ids.append(entry.id);
        groups.append(group.id + QLatin1Char('|') + group.matchKey + QLatin1Char('|') + ids.join(QLatin1Char(',')));
    }
    // Largest first; among equals, number groups before name groups. Ann Lee
    // (1) is in the number group, so only 13 remains under her name.
    EXPECT_EQ(groups, (QStringList{"name_bob ray|Bob Ray|3,4,5", "phone_5551234567|+1 (555) 123-4567|1,2",
                                   "name_eve|Eve|8,9"}));
    EXPECT_EQ(result.duplicateGroups.at(1).reason, ContactDuplicateGroup::MatchReason::duplicatePhone);
    EXPECT_EQ(localizedTitle(result.duplicateGroups.at(0).reason), QStringLiteral("Same Name"));
}

TEST(ContactCleaner, AScanWithoutTheAddressBookFindsNothing)
{
    ContactFixture fixture;
    // The store does hold a card, so an empty result can only come from the failed read, which the
    // scan turns into an empty result instead of an exception.
    fixture.store->cards = {card("1", "Ann", "")};
    fixture.store->failRead = true;
    fixture.store->status = ContactAuthorizationStatus::unavailable;
    ContactCleanerEngine engine(fixture.dependencies());
    EXPECT_EQ(settle(engine.authorizationStatus()), ContactAuthorizationStatus::unavailable);
    EXPECT_FALSE(settle(engine.requestAuthorization()));
    EXPECT_EQ(settle(engine.scanContacts()), ContactScanResult::empty());
}

// Three cards are merged into the first one of the group. Each kind of field has its own rule for
// clashes, and the input is built so that each rule has something to decide.
TEST(ContactCleaner, AMergeKeepsEveryFieldOfTheRemovedCardsAfterABackup)
{
    ContactFixture fixture;
    ContactCard kept = card("k", "Ann", "Lee", {"555-123-4567"}, {"Ann@X.org"},
                            {{QStringLiteral("NOTE"), {}, QStringLiteral("met at work")}});
    ContactCard other = card("o", "Annie", "", {"+1 555 123 4567", "555 999 0000"}, {"ann@x.org", "ann@home.net"},
                             {homeAddress, {QStringLiteral("NOTE"), {}, QStringLiteral("likes tea")},
                              {QStringLiteral("BDAY"), {}, QStringLiteral("1990-01-01")}});
    // A label other than the usual one shows that a number moves over together with its label.
    other.phones[1].label = QStringLiteral("WORK");
    other.organizationName = QStringLiteral("Acme");
    ContactCard third = card("t", "A.", "Lee", {}, {}, {{QStringLiteral("BDAY"), {}, QStringLiteral("1991-02-02")}});
    fixture.store->cards = {kept, other, third, card("x", "Zed", "")};
    ContactCleanerEngine engine(fixture.dependencies());
    const ContactScanResult scan = settle(engine.scanContacts());
    // The scan pairs only k and o, through the key 5551234567. The third card has no number and
    // another name, so it is added by hand to get a second card to remove and a second,
    // conflicting birthday.
    ContactDuplicateGroup group = scan.duplicateGroups.first();
    group.contacts.append(ContactCleanerEngine::entryFor(third));

    // Counts the cards removed, not the three in the group.
    EXPECT_EQ(settle(engine.mergeDuplicateGroup(group)), 2);
    // The update has to come before the removal: if the work stops in between, there are
    // duplicates left but no field is lost.
    EXPECT_EQ(fixture.store->log, (QStringList{"update k", "remove o,t"}));
    ASSERT_EQ(fixture.store->cards.size(), 2);
    const ContactCard& result = fixture.store->cards.first();
    EXPECT_EQ(result.givenName, QStringLiteral("Ann")) << "the kept card's names stay";
    // "+1 555 123 4567" has the same key as the kept number and is dropped, so only 555 999 0000
    // is added, after the kept one.
    EXPECT_EQ(result.phones, (QList<ContactLabeledValue>{{"CELL", "555-123-4567"}, {"WORK", "555 999 0000"}}));
    EXPECT_EQ(result.emails, (QList<ContactLabeledValue>{{"HOME", "Ann@X.org"}, {"HOME", "ann@home.net"}}));
    // The kept card had no organization, so the other card's fills the gap.
    EXPECT_EQ(result.organizationName, QStringLiteral("Acme"));
    // Notes are joined with the vCard escape for a line break, a backslash and an n, not a real
    // newline. A card has a single birthday, so the first one found, 1990, wins over 1991.
    EXPECT_EQ(result.otherFields, (QList<ContactField>{{"NOTE", {}, "met at work\\nlikes tea"}, homeAddress,
                                                        {"BDAY", {}, "1990-01-01"}}));

    // The three cards as they were, in a file only the user can read.
    ASSERT_EQ(fixture.backupFiles(), QStringList{"contacts-20261217-010203.vcf"});
    const QString backup = fixture.backups() + QStringLiteral("/contacts-20261217-010203.vcf");
    // The backup is the cards' own vCard text, joined in the order of the group with the kept card
    // first.
    EXPECT_EQ(test::readFile(backup), kept.vCard + other.vCard + third.vCard);
    // In Qt's permission flags 0x0070 is the group and 0x0007 everyone else, so the mask must
    // leave nothing. The folder is held to the same rule.
    EXPECT_EQ(QFileInfo(backup).permissions() & 0x0077, QFileDevice::Permissions{});
    EXPECT_EQ(QFileInfo(fixture.backups()).permissions() & 0x0077, QFileDevice::Permissions{});
}

TEST(ContactCleaner, ARemovalFailingAfterTheUpdateIsReportedAndAnUpdateFailingChangesNothing)
{
    ContactFixture fixture;
    // Both numbers give the key 5551234567. Only card 2 has an email, which later shows whether
    // the update reached card 1.
    fixture.store->cards = {card("1", "Ann", "", {"555-123-4567"}), card("2", "Ann", "", {"555 123 4567"}, {"a@x"})};
    ContactCleanerEngine engine(fixture.dependencies());
    const ContactDuplicateGroup group = settle(engine.scanContacts()).duplicateGroups.first();

    fixture.store->failUpdate = true;
    EXPECT_THROW(settle(engine.mergeDuplicateGroup(group)), ContactStoreError);
    // The store logs an attempt even when it fails, so the missing "remove" shows that the merge
    // stopped at the update.
    EXPECT_EQ(fixture.store->log, QStringList{"update 1"});
    EXPECT_EQ(fixture.store->cards.size(), 2);

    fixture.store->failUpdate = false;
    fixture.store->failRemove = true;
    // The same group can be merged again because the first attempt changed no card. Clearing the
    // log leaves only the second attempt to compare.
    fixture.store->log.clear();
    // A try block instead of EXPECT_THROW, because the message is checked too: it has to name the
    // contact and pass on the store's own reason.
    try {
        settle(engine.mergeDuplicateGroup(group));
        ADD_FAILURE() << "a merge whose removal failed reported success";
    } catch (const ContactMergeIncompleteError& error) {
        EXPECT_TRUE(error.description().contains(QStringLiteral("Ann"))) << error.what();
        EXPECT_TRUE(error.description().contains(QStringLiteral("the address book went away"))) << error.what();
    }
    EXPECT_EQ(fixture.store->log, (QStringList{"update 1", "remove 2"}));
    EXPECT_EQ(fixture.store->cards.first().emails.size(), 1) << "the kept card was updated";
    // The clock stands still, so both backups ask for the same name. Finding two files shows that
    // the second did not overwrite the first.
    EXPECT_EQ(fixture.backupFiles().size(), 2) << "one backup before each attempt";
}

TEST(ContactCleaner, DeletingBacksUpFirstAndCountsOnlyWhatWasFound)
{
    ContactFixture fixture;
    fixture.store->cards = {card("1", "Ann", ""), card("2", "Bob", ""), card("3", "Cy", "")};
    ContactCleanerEngine engine(fixture.dependencies());

    // An empty list must not reach the store. It must not write a backup either, which the count
    // of one file further down confirms.
    EXPECT_EQ(settle(engine.deleteContacts({})), 0);
    EXPECT_TRUE(fixture.store->log.isEmpty());
    // The unknown id is skipped without an error, so three ids give 2, and only the two that were
    // found are passed to the store.
    EXPECT_EQ(settle(engine.deleteContacts({"1", "gone", "3"})), 2);
    EXPECT_EQ(fixture.store->log, QStringList{"remove 1,3"});
    ASSERT_EQ(fixture.backupFiles().size(), 1);
    EXPECT_TRUE(test::readFile(fixture.backups() + QLatin1Char('/') + fixture.backupFiles().first()).contains("UID:3"));

    // No backup, no delete.
    test::writeFile(fixture.folder.filePath(QStringLiteral("blocked")), "a file where the folder would be");
    // A plain file at the folder's path makes creating the folder fail for any user, whereas
    // taking away write permission would not stop root.
    auto blocked = fixture.dependencies();
    blocked.backupFolder = fixture.folder.filePath(QStringLiteral("blocked"));
    ContactCleanerEngine cautious(std::move(blocked));
    // The cautious engine works on the same store, so the earlier removal has to be cleared before
    // the log can prove that nothing was tried.
    fixture.store->log.clear();
    EXPECT_THROW(settle(cautious.deleteContacts({"2"})), ContactStoreError);
    EXPECT_TRUE(fixture.store->log.isEmpty());
    EXPECT_EQ(fixture.store->cards.size(), 1);
}

TEST(ContactCleaner, WithoutTheAddressBookServiceTheStoreIsUnavailableAndNothingHangs)
{
    // A session bus address where nothing listens: no service can answer.
    QTemporaryDir nowhere;
    // Has to be in place before the store is created, so that the store cannot reach the real
    // session's address book.
    const test::ScopedEnv session("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(nowhere.filePath("no-bus")));
    auto store = std::make_shared<EdsContactStore>(5);
    EXPECT_EQ(store->authorizationStatus(), ContactAuthorizationStatus::unavailable);
    EXPECT_FALSE(store->requestAuthorization());
    EXPECT_THROW(store->allContacts(), ContactStoreError);

    QTemporaryDir folder;
    ContactCleanerEngine::Dependencies dependencies;
    dependencies.store = store;
    dependencies.backupFolder = folder.filePath(QStringLiteral("backups"));
    ContactCleanerEngine engine(std::move(dependencies));
    // The same outage is treated in two ways: a scan reports nothing found, while a delete throws,
    // since a result of 0 would look like finished work.
    EXPECT_EQ(settle(engine.scanContacts()), ContactScanResult::empty());
    EXPECT_THROW(settle(engine.deleteContacts({QStringLiteral("system-address-book/pas-id-1")})), ContactStoreError);
    // The delete fails before it prepares a backup, so not even an empty folder is left behind.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("backups"))));
}

} // namespace

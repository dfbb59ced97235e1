// The contacts cleaner's pane over the real engine and an address book in
// memory: the ticks of the empty cards, the questions before a delete or a
// merge (each card named, the backup said), what a failure keeps, the
// address book that does not answer, and a contact sheet of what it shows.
#include "tests/Cleaner/MemoryContactStore.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/ContactCleanerView.h"
#include "Quorvel/Cleaner/ContactsPaneState.h"

#include "QuorvelKit/Cleaner/ContactCleanerEngine.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace contacts_pane_tests {

// Widgets rebuilt after a state change are posted, not immediate, so a lookup made without this
// could still find the old rows.
void settle()
{
    // Handling one event can post another, so a single pass may stop halfway through a chain of
    // updates.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // Outside a running event loop processEvents() does not carry out deleteLater(), so replaced
    // widgets would stay findable by name and the checks for a button that is gone would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A missing label gives an empty string, so comparing with a non-empty text fails rather than
// crashes. Hidden labels are read too, unlike in allTexts().
QString textOf(QWidget* root, const QString& name)
{
    auto* label = root->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

// Visibility is judged relative to the root, so the result does not depend on the root itself
// being on screen. The bar between texts keeps a phrase from matching across the end of one label
// and the start of the next.
QString allTexts(QWidget* root)
{
    QStringList texts;
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root))
            texts.append(label->text());
    return texts.join(QLatin1Char('|'));
}

// Presses the first button of that name below the root. Names such as "check" and "merge" are
// looked up inside one row or group, so the caller passes that widget as the root, and it must not
// be null. A button not found fails the test but returns from this helper alone; the test body
// goes on.
void click(QWidget* root, const QString& name)
{
    auto* button = root->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

// The pane over the engine over the book, with the questions it asked.
struct ContactsPane {
    // Declared first and so destroyed last: the folder outlives the engine that has its backup
    // path inside it.
    QTemporaryDir backups;
    // Shared with the engine, so a test can change the cards' status or make removal fail after
    // the pane is open.
    std::shared_ptr<MemoryContactStore> store = std::make_shared<MemoryContactStore>();
    std::unique_ptr<ContactCleanerEngine> engine;
    QList<CleanerQuestion> questions;
    // Taken from the front, one per question. With none left the answer is false, which is Cancel,
    // so a test has to allow a change explicitly.
    QList<bool> answers;
    ContactCleanerView* view = nullptr;
    std::unique_ptr<ViewShot> shot;

    // The question callback captures this pane, and the services hold a bare pointer to the
    // engine, so the pane has to stay where it was built for as long as the view can call back.
    explicit ContactsPane(QList<ContactCard> cards, QSize size = {480, 620},
                          ContactAuthorizationStatus status = ContactAuthorizationStatus::authorized,
                          QString notInstalled = {})
    {
        // Before the view is shown: showing it looks for the address book.
        store->cards = std::move(cards);
        store->status = status;
        ContactCleanerEngine::Dependencies dependencies;
        dependencies.store = store;
        dependencies.backupFolder = backups.path() + QStringLiteral("/contact-backups");
        // A fixed clock keeps whatever the engine derives from the time the same on each run.
        dependencies.now = [] { return QDateTime(QDate(2026, 3, 1), QTime(9, 30)); };
        engine = std::make_unique<ContactCleanerEngine>(std::move(dependencies));
        ContactCleanerEngine* e = engine.get();
        // The services get the same backup folder as the engine, and its parent as the last
        // argument. That parent is what the question shortens to "~", hence the
        // "~/contact-backups" expected below.
        ContactsPaneServices services = ContactsPaneServices::over(
            [e]() -> ContactCleanerEngine& { return *e; }, backups.path() + QStringLiteral("/contact-backups"), backups.path());
        services.notInstalled = [notInstalled] { return notInstalled; };
        view = new ContactCleanerView(
            std::move(services),
            [this](const CleanerQuestion& question) {
                // Recorded before the answer is chosen, so a cancelled question can be inspected
                // as well.
                questions.append(question);
                return answers.isEmpty() ? false : answers.takeFirst();
            });
        shot = std::make_unique<ViewShot>(view, size, ColorScheme::dark);
    }

    ContactsPaneState& state() { return view->state(); }
    // Shows the pane and waits for its first scan (or for the address book to be found missing).
    bool open()
    {
        state().shown();
        const bool done = waitUntil([&] {
            settle();
            return (state().data().hasScanned && !state().data().isScanning)
                   || state().data().authStatus == ContactAuthorizationStatus::unavailable;
        });
        settle(); // the rows made last come on screen
        return done;
    }
    // Waits for the change and for any scan to end, so the cards, the status text and the rows can
    // be read together afterwards.
    bool idle()
    {
        const bool done = waitUntil([&] {
            settle();
            return !state().data().isMutating && !state().data().isScanning;
        });
        settle();
        return done;
    }
    // The cards are shared with the engine, so their ids are copied out under the store's mutex
    // and the caller can compare them without a lock.
    QStringList ids()
    {
        QMutexLocker lock(&store->mutex);
        QStringList out;
        for (const ContactCard& c : std::as_const(store->cards))
            out.append(c.id);
        return out;
    }
};

// Five cards giving one duplicate group and two empty cards. Ann and Annie share a phone number
// once the +1 and the punctuation are set aside; Carl and Dora have a name but no phone or e-mail;
// Zed has an e-mail alone, which is enough not to be empty.
QList<ContactCard> book()
{
    return {card("ann", "Ann", "Lee", {"+1 555 123 4567"}), card("ann2", "Annie", "Lee", {"555-123-4567"}, {"ann@example.org"}),
            card("empty1", "Carl", "Nobody"), card("empty2", "Dora", "Blank"), card("zed", "Zed", "Solo", {}, {"zed@example.org"})};
}

TEST(ContactsPane, SelectAllDeselectAllAndADeleteThatAsksFirst)
{
    ContactsPane pane(book());
    ASSERT_TRUE(pane.open());
    EXPECT_EQ(textOf(pane.view, QStringLiteral("summaryTitle")), QStringLiteral("1 Duplicate Groups · 2 Empty"));
    EXPECT_EQ(textOf(pane.view, QStringLiteral("summarySubtitle")), QStringLiteral("Scanned 5 contacts on this computer"));
    EXPECT_TRUE(textOf(pane.view, QStringLiteral("groupDetail")).endsWith(QStringLiteral("2 entries (Ann Lee, Annie Lee)")))
        << textOf(pane.view, QStringLiteral("groupDetail")).toStdString();
    // With nothing ticked the delete button does not exist at all, rather than being disabled.
    EXPECT_EQ(pane.view->findChild<QWidget*>(QStringLiteral("deleteEmpty")), nullptr);

    // Select All, Deselect All, then each tick by hand.
    EXPECT_TRUE(allTexts(pane.view).contains(QStringLiteral("Select All")));
    click(pane.view, QStringLiteral("selectAll"));
    EXPECT_EQ(pane.state().data().selectedEmptyIDs, (QSet<QString>{QStringLiteral("empty1"), QStringLiteral("empty2")}));
    EXPECT_TRUE(allTexts(pane.view).contains(QStringLiteral("Deselect All")));
    // The same button does both jobs: with all the empty cards ticked, a press clears them.
    click(pane.view, QStringLiteral("selectAll"));
    EXPECT_TRUE(pane.state().data().selectedEmptyIDs.isEmpty());
    EXPECT_EQ(pane.view->findChild<QWidget*>(QStringLiteral("deleteEmpty")), nullptr);
    // The tick boxes share the name "check", so the row is found first by its card's id.
    click(pane.view->findChild<QWidget*>(QStringLiteral("empty-empty1")), QStringLiteral("check"));
    EXPECT_TRUE(allTexts(pane.view).contains(QStringLiteral("Delete 1 Empty Contacts")));
    click(pane.view->findChild<QWidget*>(QStringLiteral("empty-empty2")), QStringLiteral("check"));
    // Ticking the last card by hand changes the label as well, so it follows the set of ticks and
    // not the last press of the button.
    EXPECT_TRUE(allTexts(pane.view).contains(QStringLiteral("Deselect All")));

    // The question names every card and the backup; Cancel changes nothing.
    click(pane.view, QStringLiteral("deleteEmpty"));
    // No answer was queued, so this question is cancelled by default.
    ASSERT_EQ(pane.questions.size(), 1);
    const CleanerQuestion question = pane.questions.first();
    EXPECT_EQ(question.title, QStringLiteral("Delete 2 Empty Contacts?"));
    EXPECT_TRUE(question.message.contains(QStringLiteral("• Carl Nobody")));
    EXPECT_TRUE(question.message.contains(QStringLiteral("• Dora Blank")));
    EXPECT_TRUE(question.message.contains(QStringLiteral("A vCard backup of them is written to ~/contact-backups first.")))
        << question.message.toStdString();
    settle();
    EXPECT_EQ(pane.ids().size(), 5);
    EXPECT_EQ(pane.state().data().selectedEmptyIDs.size(), 2);
    EXPECT_FALSE(pane.state().data().statusMessage);

    pane.answers = {true};
    click(pane.view, QStringLiteral("deleteEmpty"));
    ASSERT_TRUE(pane.idle());
    EXPECT_EQ(pane.ids(), (QStringList{QStringLiteral("ann"), QStringLiteral("ann2"), QStringLiteral("zed")}));
    EXPECT_EQ(textOf(pane.view, QStringLiteral("statusText")), QStringLiteral("Deleted 2 empty contacts."));
    EXPECT_TRUE(pane.state().data().selectedEmptyIDs.isEmpty());
    // One file holds both cards, and the cancelled question left none behind, or there would be
    // two.
    EXPECT_EQ(QDir(pane.backups.path() + QStringLiteral("/contact-backups")).entryList(QDir::Files).size(), 1) << "backed up first";
}

TEST(ContactsPane, AFailedDeleteKeepsTheTicksAndSaysWhyInOrange)
{
    ContactsPane pane(book());
    ASSERT_TRUE(pane.open());
    // Set after the scan, so that the removal is what fails.
    pane.store->failRemove = true;
    click(pane.view, QStringLiteral("selectAll"));
    pane.answers = {true};
    click(pane.view, QStringLiteral("deleteEmpty"));
    ASSERT_TRUE(pane.idle());
    EXPECT_EQ(textOf(pane.view, QStringLiteral("statusText")), QStringLiteral("Delete failed: the address book went away"));
    EXPECT_TRUE(pane.state().data().statusIsFailure);
    EXPECT_EQ(pane.state().data().selectedEmptyIDs.size(), 2) << "pressing again tries the same cards";
    auto* again = pane.view->findChild<QAbstractButton*>(QStringLiteral("deleteEmpty"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isEnabled());
}

TEST(ContactsPane, AMergeAsksNamingTheCardsAndAnIncompleteOneSaysBothExist)
{
    ContactsPane pane(book());
    ASSERT_TRUE(pane.open());
    // The group's id carries the shared number: "+1 555 123 4567" and "555-123-4567" both end in
    // the ten digits 5551234567.
    QWidget* group = pane.view->findChild<QWidget*>(QStringLiteral("group-phone_5551234567"));
    ASSERT_NE(group, nullptr) << allTexts(pane.view).toStdString();
    click(group, QStringLiteral("merge"));
    ASSERT_EQ(pane.questions.size(), 1);
    EXPECT_EQ(pane.questions.first().title, QStringLiteral("Merge 2 Contacts into One?"));
    EXPECT_TRUE(pane.questions.first().message.contains(QStringLiteral("• Ann Lee (+1 555 123 4567)")));
    EXPECT_TRUE(pane.questions.first().message.contains(QStringLiteral("• Annie Lee (555-123-4567, ann@example.org)")));
    EXPECT_TRUE(pane.questions.first().message.contains(QStringLiteral("vCard backup")));
    settle();
    EXPECT_EQ(pane.store->log, QStringList{}) << "Cancel changes nothing";

    // The kept card is updated, the other cannot be removed: both exist.
    pane.store->failRemove = true;
    pane.answers = {true};
    // Looked up again instead of reusing the earlier pointer, since the rows may have been rebuilt
    // in between.
    click(pane.view->findChild<QWidget*>(QStringLiteral("group-phone_5551234567")), QStringLiteral("merge"));
    ASSERT_TRUE(pane.idle());
    EXPECT_TRUE(pane.state().data().statusIsFailure);
    EXPECT_TRUE(textOf(pane.view, QStringLiteral("statusText")).contains(QStringLiteral("Both cards now exist")))
        << textOf(pane.view, QStringLiteral("statusText")).toStdString();
    // Nothing was lost: the failed removal leaves all five cards in the book.
    EXPECT_EQ(pane.ids().size(), 5);

    pane.store->failRemove = false;
    pane.answers = {true};
    // The group is still offered after the incomplete merge, so the same button finishes it. Two
    // cards become one, which counts as 1 merged and takes the book from 5 to 4.
    click(pane.view->findChild<QWidget*>(QStringLiteral("group-phone_5551234567")), QStringLiteral("merge"));
    ASSERT_TRUE(pane.idle());
    EXPECT_EQ(textOf(pane.view, QStringLiteral("statusText")), QStringLiteral("Merged 1 duplicate contacts."));
    EXPECT_EQ(pane.ids().size(), 4);
    EXPECT_EQ(pane.view->findChild<QWidget*>(QStringLiteral("group-phone_5551234567")), nullptr);
}

TEST(ContactsPane, AnAddressBookThatDoesNotAnswerAndOneThatIsClean)
{
    ContactsPane missing({}, {480, 300}, ContactAuthorizationStatus::unavailable);
    ASSERT_TRUE(missing.open());
    settle();
    EXPECT_EQ(textOf(missing.view, QStringLiteral("accessHeadline")), QStringLiteral("The address book is unavailable"));
    EXPECT_FALSE(allTexts(missing.view).contains(QLatin1String("Allow")));
    // open() returned because of the status here, not because a scan ended.
    EXPECT_FALSE(missing.state().data().hasScanned);
    // Looking again, once it answers, scans.
    missing.store->status = ContactAuthorizationStatus::authorized;
    click(missing.view, QStringLiteral("contactsAccess"));
    // Waits on its own condition, as open() would call shown() again and the press of the card has
    // to be what starts the scan.
    ASSERT_TRUE(waitUntil([&] { settle(); return missing.state().data().hasScanned; }));

    // The module that reads the address books not installed: the card says which package to install.
    ContactsPane notInstalled({}, {480, 300}, ContactAuthorizationStatus::unavailable,
                              QStringLiteral("Install quorvel-contacts to clean up your contacts."));
    ASSERT_TRUE(notInstalled.open());
    settle();
    EXPECT_EQ(textOf(notInstalled.view, QStringLiteral("accessHeadline")), QStringLiteral("The address book is unavailable"));
    EXPECT_EQ(textOf(notInstalled.view, QStringLiteral("accessText")),
              QStringLiteral("Install quorvel-contacts to clean up your contacts."));
    // Without an install hint the card falls back to another text, so the hint really replaces it.
    EXPECT_NE(textOf(missing.view, QStringLiteral("accessText")), textOf(notInstalled.view, QStringLiteral("accessText")));

    ContactsPane clean({card("zed", "Zed", "Solo", {}, {"zed@example.org"})});
    ASSERT_TRUE(clean.open());
    settle();
    EXPECT_EQ(textOf(clean.view, QStringLiteral("panelTitle")), QStringLiteral("No duplicates or empty cards"));
    EXPECT_EQ(textOf(clean.view, QStringLiteral("summaryTitle")), QStringLiteral("0 Duplicate Groups · 0 Empty"));
}

TEST(ContactsPane, ContactSheetOfItsStates)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        // Declared before the panes of this pass, so it is still in force while they are built,
        // drawn and destroyed.
        const InterfaceLanguage language(code);
        ContactsPane missing({}, {480, 300}, ContactAuthorizationStatus::unavailable);
        ASSERT_TRUE(missing.open());
        settle();
        sheet.add(QStringLiteral("contacts: unavailable"), *missing.shot);

        QList<ContactCard> many = book();
        many.append(card("ben", "Ben", "Okafor", {"+44 20 7946 0958"}));
        many.append(card("ben2", "Benjamin", "Okafor", {"020 7946 0958"}));
        // The three numbers are written differently but end in the same ten digits, 2079460958,
        // and one card has another surname.
        many.append(card("ben3", "Ben", "O.", {"2079460958"}));
        ContactsPane listed(many);
        ASSERT_TRUE(listed.open());
        click(listed.view->findChild<QWidget*>(QStringLiteral("empty-empty1")), QStringLiteral("check"));
        sheet.add(QStringLiteral("contacts: groups and empty cards, one ticked"), *listed.shot);
        listed.store->failRemove = true;
        listed.answers = {true};
        // One card is ticked at this point, so the question and the failure concern that card
        // alone.
        click(listed.view, QStringLiteral("deleteEmpty"));
        ASSERT_TRUE(listed.idle());
        sheet.add(QStringLiteral("contacts: a failed delete"), *listed.shot);
        sheet.newRow();
    }
    const QString path = sheet.save(QStringLiteral("contacts-cleaner-sheet.png"));
    // The pictures are for the eye; the test itself checks that the sheet was written.
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace contacts_pane_tests

// Pairing over the sync folder: the one-time code, the join offer it opens,
// and the two computers' sides, with a settable clock and no waiting.
#include "CloudTestSupport.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TestSupport.h"

#include "QuorvelKit/Platform/AccountPairing.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/JoinOfferKey.h"
#include "QuorvelKit/Platform/JoinOffers.h"
#include "QuorvelKit/Platform/PairingCode.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace quorvel;
using Outcome = AccountPairing::Entered::Outcome;

namespace {

// The 32 characters a code is written in. The digits 0, 1 and 8 are not among them, so a typed one
// can only stand for a look-alike letter. The typo test also leans on the order here, stepping
// from one character to the next by index.
const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567");

// The code of a fixed secret: the one pair of check letters of the 1024 that reads.
QString codeOf(const QString& secret)
{
    // Tries up to 32 * 32 = 1024 endings and returns the first that normalized() accepts, already
    // grouped with hyphens. A wrong ending shows itself as a PairingCodeError, which is swallowed;
    // an exception of another type would leave the function and fail the test.
    for (const QChar a : alphabet) {
        for (const QChar b : alphabet) {
            try {
                return PairingCode::normalized(secret + a + b);
            } catch (const PairingCodeError&) {
            }
        }
    }
    // Reached only when no pair is accepted. The caller's length check then stops its test before
    // it indexes into the empty string.
    return {};
}

// Gives bare names in sorted order, not paths, so a caller puts the folder in front itself. A
// folder that does not exist gives an empty list, just as an empty one does.
QStringList filesIn(const QString& folder, const QString& extension)
{
    return QDir(folder).entryList({QLatin1Char('*') + extension}, QDir::Files, QDir::Name);
}

} // namespace

TEST(PairingCode, IsShortReadsAsTypedAndTellsTypos)
{
    const QString made = PairingCode::generate();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z2-7]{5}-[A-Z2-7]{5}-[A-Z2-7]{5}$")).match(made).hasMatch())
        << made.toStdString();
    // The shown form is also the normal form: normalizing it again must change nothing.
    EXPECT_EQ(PairingCode::normalized(made), made);
    EXPECT_NE(PairingCode::generate(), made);

    // As a person might type it: lower case, spaces, digits for look-alike letters.
    const QString code = codeOf(QStringLiteral("OIBQRSTUVWXYZ"));
    // 13 secret letters and 2 check letters make 15, and two hyphens between groups of five make
    // 17. This is an assertion because the slices and swaps below use fixed positions.
    ASSERT_EQ(code.size(), 17);
    // "OIBQR-STUVW-" at the start of the code becomes "oibqr stuvw " here and "018qr stuvw " on
    // the next line. Lower case comes first, since the replacements look for the small letters.
    QString typed = code.toLower().replace(QLatin1Char('-'), QLatin1Char(' '));
    typed.replace(QLatin1Char('o'), QLatin1Char('0')).replace(QLatin1Char('i'), QLatin1Char('1')).replace(QLatin1Char('b'), QLatin1Char('8'));
    EXPECT_EQ(PairingCode::normalized(QStringLiteral("  ") + typed + QStringLiteral("\n")), code);

    // A slip in any letter, two letters swapped, a letter short or too many, other characters.
    QStringList bad{code.left(16), code + QLatin1Char('A'), code.left(15) + QStringLiteral("É") + code.right(1),
                    QStringLiteral("not a code"), QString(), QStringLiteral("-----")};
    for (qsizetype i = 0; i < code.size(); ++i) {
        // A hyphen is not in the alphabet, so indexOf would give -1, and (-1 + 1) % 32 = 0 would
        // put an A in its place. That would test a code with an extra letter, not a slip in one.
        if (code[i] == QLatin1Char('-'))
            continue;
        QString slip = code;
        // Takes the next character of the alphabet: O at index 14 becomes P, and 7 at index 31
        // wraps round to A. The result is a valid character that differs from the right one, so
        // only the check letters can tell.
        slip[i] = alphabet[(alphabet.indexOf(code[i]) + 1) % alphabet.size()];
        bad.append(slip);
    }
    QString swapped = code;
    // Turns OIB into OBI. The same letters are still there, so a check that ignored their
    // positions would let this pass.
    std::swap(swapped[1], swapped[2]);
    bad.append(swapped);
    for (const QString& text : bad)
        EXPECT_THROW(PairingCode::normalized(text), PairingCodeError) << text.toStdString();
}

TEST(JoinOfferKey, OnlyItsCodeOpensTheOfferAndEveryClearMemberIsBound)
{
    const QString code = PairingCode::generate();
    // make() brings a salt of its own, which derive() below needs along with the code to reach the
    // same key.
    const JoinOfferKey key = JoinOfferKey::make(code);
    JoinOffer offer;
    offer.offerID = QStringLiteral("0123456789abcdef0123456789abcdef");
    offer.writer = QStringLiteral("W1");
    // The two dates are 600 seconds apart, the full life of an offer. The edits below search for
    // these exact numbers in the sealed text, so change both together.
    offer.writtenAt = Date(1000);
    offer.expiresAt = Date(1600);
    offer.accountKey = CloudSeal::randomBytes(CloudSeal::accountKeyBytes);
    const QByteArray bytes = key.seal(offer);
    ASSERT_EQ(key.open(bytes), offer);
    // The path of the computer that enters the code: it holds no key object, only the typed code
    // and the salt, and must arrive at the same key.
    EXPECT_EQ(JoinOfferKey::derive(code, key.salt()).open(bytes), offer);
    // The salt is the right one here, so the different code alone makes the opening fail.
    EXPECT_FALSE(JoinOfferKey::derive(PairingCode::generate(), key.salt()).open(bytes));
    // The account key must not be readable in the file, whether raw or in one of the two usual
    // text encodings.
    for (const QByteArray& form : {offer.accountKey, offer.accountKey.toBase64(), offer.accountKey.toHex()})
        EXPECT_FALSE(bytes.contains(form));

    // A changed clear member never opens; other scrypt costs are not even read.
    const std::pair<const char*, const char*> edits[] = {
        {"\"offer\":\"0123", "\"offer\":\"1123"},
        {"\"writer\":\"W1\"", "\"writer\":\"W2\""},
        {"\"state\":\"open\"", "\"state\":\"used\""},
        {"\"writtenAt\":1000", "\"writtenAt\":1100"},
        {"\"expiresAt\":1600", "\"expiresAt\":1500"},
        {"\"fmt\":1", "\"fmt\":2"},
    };
    // Each edit leaves a believable offer, so that the binding is what refuses it: writtenAt 1100
    // or expiresAt 1500 gives a life of 500 seconds, well inside the limit. The assertion first
    // makes sure that the text to edit is there, so a changed file format is reported as such.
    for (const auto& [from, to] : edits) {
        QByteArray edited = bytes;
        ASSERT_TRUE(edited.contains(from)) << from << " in " << bytes.toStdString();
        EXPECT_FALSE(key.open(edited.replace(from, to))) << from;
    }
    // scrypt needs about 128 * n * r bytes: 32 MiB for 32768 and 8, but 1 GiB with the larger n
    // and 256 MiB with the larger r. Refusing in readClear(), before a key is derived, keeps a
    // file from choosing how much work its reader does.
    for (const auto& [from, to] : {std::pair{"\"n\":32768", "\"n\":1048576"}, std::pair{"\"r\":8", "\"r\":64"}}) {
        QByteArray edited = bytes;
        EXPECT_FALSE(JoinOfferKey::readClear(edited.replace(from, to))) << from;
    }
    // An offer lives ten minutes at most.
    offer.expiresAt = offer.writtenAt.addingSeconds(JoinOffer::lifetimeSeconds + 1);
    // This offer is sealed with the right key and not edited afterwards, so its life, one second
    // over the limit, is the only ground for refusing it.
    EXPECT_FALSE(key.open(key.seal(offer)));
}

namespace {

// One sync folder, the computer that shows a code and the one that enters
// it, each with an account key of its own to begin with, on one settable clock.
class PairingOverOneFolder : public ::testing::Test {
protected:
    PairingOverOneFolder()
    {
        options.clock = [this] { return clock.now(); };
        // No look at the folder starts by itself; a test decides when one happens by calling
        // check().
        options.watchFolder = false;
        // Stands in for sleeping: each pause moves the clock on by one second and returns at once.
        // The count goes up before the hook runs, so onPause sees 3 during the third pause.
        options.pause = [this] {
            clock.advance(1);
            ++pauses;
            if (onPause)
                onPause();
        };
    }

    QString root() const { return folder.path(); }
    QString pairingFolder() const { return SyncFolder(root()).pairingFolder(); }
    // A computer is told apart by its writer name alone. All of them work in the one folder, so
    // what one writes the others can read straight away.
    JoinOffers offersOf(const QString& writer) const { return JoinOffers(SyncFolder(root()), writer); }

    // The code `pairing` shows.
    QString show(AccountPairing& pairing)
    {
        QString code;
        QString failed;
        // Both signals are connected before showCode() is called, so an answer cannot slip past.
        // Either one ends the wait, and a refusal is reported with its reason rather than as a
        // timeout.
        const QMetaObject::Connection shown = QObject::connect(&pairing, &AccountPairing::codeShown, &pairing,
                                                               [&code](const QString& text) { code = text; });
        const QMetaObject::Connection refused = QObject::connect(&pairing, &AccountPairing::showFailed, &pairing,
                                                                 [&failed](const QString& why) { failed = why; });
        pairing.showCode();
        EXPECT_TRUE(test::waitUntil([&] { return !code.isEmpty() || !failed.isEmpty(); })) << "no code was shown";
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        // The two lambdas hold references to this function's local strings. Left connected, a
        // later signal from the same object would write to strings that no longer exist.
        QObject::disconnect(shown);
        QObject::disconnect(refused);
        return code;
    }

    // One read of the folder by `pairing`, waited for.
    static void check(AccountPairing& pairing)
    {
        // The spy has to exist before check() is called, or a signal sent early would be missed
        // and the wait would run out.
        QSignalSpy checked(&pairing, &AccountPairing::checked);
        pairing.check();
        EXPECT_TRUE(test::waitUntil([&] { return !checked.isEmpty(); }));
    }

    // Looks a code up as `machine` would, under the name `writer`. It only reports what was found:
    // the account changes when the test passes the offer to join(). `waited` is set to true but
    // never cleared, so the caller must start it at false.
    AccountPairing::Entered enter(const QString& typed, test::CloudMachine& machine, const QString& writer,
                                  bool* waited = nullptr)
    {
        return AccountPairing::lookUp(typed, offersOf(writer), machine.account().seal(), options, [waited] {
            if (waited)
                *waited = true;
        });
    }

    // Declared first and so destroyed last, after the members that may still use the folder.
    QTemporaryDir folder;
    test::ManualClock clock;
    AccountPairing::Options options;
    // Counts over the whole test and is not reset between lookups.
    int pauses = 0;
    // Empty unless a test sets it; calling an empty std::function would throw, hence the check in
    // the pause.
    std::function<void()> onPause;
    test::CloudMachine showing;
    test::CloudMachine joining;
};

} // namespace

TEST_F(PairingOverOneFolder, ACodeJoinsOnceAndItsReplayIsRefused)
{
    // Capturing starts before the code exists, so the messages about showing it are searched too.
    const test::LogCapture log(QStringLiteral("quorvel"));
    AccountPairing shower(showing.account(), offersOf(QStringLiteral("SHOWER")), options);
    const QString code = show(shower);
    ASSERT_FALSE(code.isEmpty());
    EXPECT_TRUE(shower.isShowingCode());
    const QStringList offerFiles = filesIn(pairingFolder(), JoinOffers::offerExtension);
    ASSERT_EQ(offerFiles.size(), 1);

    AccountPairing joiner(joining.account(), offersOf(QStringLiteral("JOINER")), options);
    // Typed in lower case, so the lookup has to normalize what it is given.
    const AccountPairing::Entered entered = enter(code.toLower(), joining, QStringLiteral("JOINER"));
    ASSERT_EQ(entered.outcome, Outcome::ready) << entered.message.toStdString();
    // Copied now because the search through the log at the end needs the key.
    const QByteArray key = entered.offer->accountKey;
    ASSERT_EQ(key.size(), CloudSeal::accountKeyBytes);
    joiner.join(*entered.offer);
    EXPECT_EQ(joining.account().fingerprint(), showing.account().fingerprint());

    // Replayed on a third computer before the first has looked: the joined marker refuses it.
    test::CloudMachine third;
    const QString refusal =
        QStringLiteral("This pairing code has already been used: a code works once. Show a new one on the other computer.");
    // `shower` has not looked at the folder since the join, so its offer still lies there open.
    AccountPairing::Entered replay = enter(code, third, QStringLiteral("THIRD"));
    EXPECT_EQ(replay.outcome, Outcome::used);
    EXPECT_EQ(replay.message, refusal);
    // Accepts both no offer at all and an offer without its key; what must not come back is the
    // key.
    EXPECT_FALSE(replay.offer && !replay.offer->accountKey.isEmpty());

    // The first sees the marker: its code is used, and its offer holds no key any more.
    QSignalSpy used(&shower, &AccountPairing::codeUsed);
    check(shower);
    EXPECT_EQ(used.size(), 1);
    EXPECT_FALSE(shower.isShowingCode());
    // The name was noted before the join: the used offer has to be the same file rewritten,
    // neither removed nor replaced by one of another name.
    const QString offerPath = pairingFolder() + QLatin1Char('/') + offerFiles.first();
    const std::optional<QByteArray> retired = SyncFolder::readFile(offerPath, JoinOfferKey::maxFileBytes);
    ASSERT_TRUE(retired);
    // The state and the salt are readable without the code; the salt is then what the next step
    // needs to derive the key.
    const std::optional<JoinOfferKey::Clear> clear = JoinOfferKey::readClear(*retired);
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->state, JoinOffer::State::used);
    // A used offer is sealed again under the same code and still opens. That lets a later lookup
    // answer "used" instead of finding nothing.
    const std::optional<JoinOffer> opened = JoinOfferKey::derive(code, clear->salt).open(*retired);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->accountKey.isEmpty());

    // Replayed again: refused at once, without waiting for anything to arrive.
    bool waited = false;
    replay = enter(code, third, QStringLiteral("THIRD"), &waited);
    EXPECT_EQ(replay.outcome, Outcome::used);
    // Finding a used offer is an answer in itself. Only a lookup that finds nothing has a reason
    // to wait for the sync program.
    EXPECT_FALSE(waited);
    EXPECT_NE(third.account().fingerprint(), showing.account().fingerprint());

    // Neither the code nor the key in any message.
    for (const test::LogCapture::Message& message : log.messages()) {
        // Case is ignored because the code was also entered in lower case above.
        for (const QString& secret : {code, QString::fromLatin1(key.toHex()), QString::fromLatin1(key.toBase64())})
            EXPECT_FALSE(message.text.contains(secret, Qt::CaseInsensitive)) << message.text.toStdString();
    }
}

TEST_F(PairingOverOneFolder, AnExpiredCodeIsRefusedWhateverTheFilesClocksSayAndTakenAway)
{
    AccountPairing shower(showing.account(), offersOf(QStringLiteral("SHOWER")), options);
    const QString code = show(shower);
    ASSERT_FALSE(code.isEmpty());
    // Exactly the lifetime, with no second added: the moment of expiry already counts as expired.
    // `shower` has not looked yet, so the file is still in place.
    clock.advance(JoinOffer::lifetimeSeconds);
    // The file looks brand new, as a sync program may leave it.
    for (const QString& name : filesIn(pairingFolder(), JoinOffers::offerExtension)) {
        QFile file(pairingFolder() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Sets the real present time, while the test runs on its own clock. The refusal must
        // therefore come from the dates inside the offer, not from those of the file.
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    }
    const AccountPairing::Entered late = enter(code, joining, QStringLiteral("JOINER"));
    EXPECT_EQ(late.outcome, Outcome::expired);
    EXPECT_EQ(late.message, QStringLiteral("This pairing code has expired: a code works for 10 minutes. Show a new one "
                                           "on the other computer."));
    EXPECT_NE(joining.account().fingerprint(), showing.account().fingerprint());
    // Asked after the question outlasted the code: refused too.
    AccountPairing::Entered early;
    {
        // A second writer name keeps this offer in a file apart from the expired one of SHOWER.
        AccountPairing again(showing.account(), offersOf(QStringLiteral("SHOWER2")), options);
        const QString fresh = show(again);
        early = enter(fresh, joining, QStringLiteral("JOINER"));
        ASSERT_EQ(early.outcome, Outcome::ready) << early.message.toStdString();
        clock.advance(JoinOffer::lifetimeSeconds);
        AccountPairing joiner(joining.account(), offersOf(QStringLiteral("JOINER")), options);
        // The lookup said ready, but join() must check the expiry again by itself, since the user
        // may take any time to answer the question in between.
        EXPECT_THROW(joiner.join(*early.offer), Error);
        EXPECT_NE(joining.account().fingerprint(), showing.account().fingerprint());
    }

    // The first takes it away at its next look.
    QSignalSpy expired(&shower, &AccountPairing::codeExpired);
    check(shower);
    EXPECT_EQ(expired.size(), 1);
    EXPECT_FALSE(shower.isShowingCode());
    // The dot matters: without it the search would also match an offer of SHOWER2, which this look
    // does not have to remove.
    EXPECT_FALSE(filesIn(pairingFolder(), JoinOffers::offerExtension).join(QLatin1Char(' ')).contains(QStringLiteral("SHOWER.")));

    // Then nothing opens with the code: it waits its minute for an offer to arrive, then says so.
    bool waited = false;
    const AccountPairing::Entered gone = enter(code, joining, QStringLiteral("JOINER"), &waited);
    EXPECT_EQ(gone.outcome, Outcome::noOffer);
    EXPECT_TRUE(gone.message.startsWith(QStringLiteral("No join offer in the sync folder opens with this pairing code.")));
    EXPECT_TRUE(waited);
    // Each pause is one second of the settable clock, so 60 of them make the minute without real
    // waiting.
    EXPECT_GE(pauses, 60);
}

// The offer reaches the joining computer's copy of the folder late, as a sync program carries it.
TEST_F(PairingOverOneFolder, AnOfferThatArrivesWhileTheCodeIsEnteredIsWaitedFor)
{
    QTemporaryDir other;
    // Copies only when told to, so the second folder stays without the offer until the hook below
    // runs.
    test::LaggingCopier engine(root(), other.path());
    AccountPairing shower(showing.account(), offersOf(QStringLiteral("SHOWER")), options);
    const QString code = show(shower);
    onPause = [&] {
        if (pauses == 3)
            engine.copyAToB();
    };
    bool waited = false;
    // Calls lookUp() directly, because enter() reads the first folder, where the offer already
    // lies.
    const AccountPairing::Entered entered =
        AccountPairing::lookUp(code, JoinOffers(SyncFolder(other.path()), QStringLiteral("JOINER")),
                               joining.account().seal(), options, [&waited] { waited = true; });
    EXPECT_EQ(entered.outcome, Outcome::ready) << entered.message.toStdString();
    EXPECT_TRUE(waited);
    // Exactly three: the folder is read again after each pause, and the lookup ends as soon as the
    // offer is there.
    EXPECT_EQ(pauses, 3);
}

TEST_F(PairingOverOneFolder, AStrangersOfferIsRefusedAsAnotherAccount)
{
    // The account's computers write into the folder under the showing key;
    // the joining computer holds a key of its own.
    FolderCloudKeyValueStore theirs(showing.account(), root(), QStringLiteral("SHOWER"), showing.options(clock));
    ASSERT_TRUE(theirs.set(QStringLiteral("device_telemetry_A"), QStringLiteral("{}")));
    // Puts a file sealed under the showing account's key into the folder. Without it there would
    // be nothing to show that the stranger's key belongs to a different account.
    ASSERT_TRUE(theirs.synchronize());
    test::CloudMachine stranger;
    AccountPairing strangers(stranger.account(), offersOf(QStringLiteral("STRANGER")), options);
    const QString code = show(strangers);
    const AccountPairing::Entered entered = enter(code, joining, QStringLiteral("JOINER"));
    EXPECT_EQ(entered.outcome, Outcome::anotherAccount);
    EXPECT_TRUE(entered.message.startsWith(QStringLiteral("Nothing in the sync folder opens with this pairing code")));

    // A code of the account held here: nothing to join, and the code is spent all the same.
    joining.joinAccountOf(showing);
    AccountPairing shower(showing.account(), offersOf(QStringLiteral("SHOWER")), options);
    const QString own = show(shower);
    const AccountPairing::Entered already = enter(own, joining, QStringLiteral("JOINER"));
    // Asserted because the offer is dereferenced below: this outcome carries one, just as ready
    // does.
    ASSERT_EQ(already.outcome, Outcome::alreadyInAccount);
    AccountPairing joiner(joining.account(), offersOf(QStringLiteral("JOINER")), options);
    // The account stays as it is, but the joined marker is still written, and that marker makes
    // the next lookup answer "used".
    joiner.join(*already.offer);
    EXPECT_EQ(enter(own, stranger, QStringLiteral("THIRD")).outcome, Outcome::used);
}

TEST_F(PairingOverOneFolder, AtStartAComputerTakesAwayOnlyWhatItLeftAndNoLongerNeeds)
{
    const Date now = clock.now();
    const JoinOffers mine = offersOf(QStringLiteral("SHOWER"));
    const JoinOffers others = offersOf(QStringLiteral("OTHER"));
    // Gives a function that writes an offer dated as the caller asks, so old offers can be made
    // without moving the clock.
    const auto make = showing.account().joinOfferMaker(mine);
    const auto makeOthers = showing.account().joinOfferMaker(others);
    // Expired one second ago. The three dated 100 seconds back are still within their life.
    const std::optional<JoinOffers::Made> expired = make(now.addingSeconds(-JoinOffer::lifetimeSeconds - 1));
    const std::optional<JoinOffers::Made> joinedOpen = make(now.addingSeconds(-100));
    const std::optional<JoinOffers::Made> used = make(now.addingSeconds(-100));
    const std::optional<JoinOffers::Made> waiting = make(now.addingSeconds(-100));
    const std::optional<JoinOffers::Made> othersExpired = makeOthers(now.addingSeconds(-JoinOffer::lifetimeSeconds - 1));
    ASSERT_TRUE(expired && joinedOpen && used && waiting && othersExpired);
    // Leaves this offer joined but still open, as when the computer that showed the code stopped
    // before it saw the marker. The one marked next is also retired, so it no longer holds a key.
    ASSERT_TRUE(others.markJoined(joinedOpen->offer, now.addingSeconds(-50)));
    ASSERT_TRUE(others.markJoined(used->offer, now.addingSeconds(-50)));
    ASSERT_TRUE(mine.retire(*used));
    ASSERT_TRUE(mine.markJoined(othersExpired->offer, now.addingSeconds(-JoinOffer::lifetimeSeconds - 1)));
    ASSERT_TRUE(mine.markJoined(waiting->offer, now.addingSeconds(-10)));
    const auto name = [](const JoinOffers::Made& made, const QString& writer, const QString& extension) {
        return SyncFolder::fileName(made.offer.offerID, writer, extension);
    };

    // check() is not called here: with watching on, creating the object must start the first look
    // by itself.
    options.watchFolder = true;
    AccountPairing shower(showing.account(), mine, options);
    QSignalSpy checked(&shower, &AccountPairing::checked);
    ASSERT_TRUE(test::waitUntil([&] { return !checked.isEmpty(); }));
    const QString offer = JoinOffers::offerExtension;
    const QString marker = JoinOffers::joinedExtension;
    // Six of the nine files stay. Gone are SHOWER's expired offer, its joined offer that was still
    // open, and its marker for the expired offer of OTHER. That expired offer itself stays,
    // because SHOWER did not write it.
    QStringList kept{name(*used, QStringLiteral("SHOWER"), offer), name(*waiting, QStringLiteral("SHOWER"), offer),
                     name(*othersExpired, QStringLiteral("OTHER"), offer),
                     name(*joinedOpen, QStringLiteral("OTHER"), marker), name(*used, QStringLiteral("OTHER"), marker),
                     name(*waiting, QStringLiteral("SHOWER"), marker)};
    // Offer IDs differ from run to run, so both lists are sorted before they are compared.
    kept.sort();
    QStringList left = filesIn(pairingFolder(), offer) + filesIn(pairingFolder(), marker);
    left.sort();
    EXPECT_EQ(left, kept);
}

// A link planted where the pairing folder belongs is never followed: pairing
// says the folder cannot be used, and the stores, which do not need that
// folder, go on.
TEST_F(PairingOverOneFolder, ALinkAtThePairingFolderStopsOnlyPairing)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(SyncFolder(root()).prepare());
    // The target is a real, empty folder, so code that followed the link would succeed and leave
    // files there; the emptiness check further down would show it.
    ASSERT_TRUE(QFile::link(elsewhere.path(), pairingFolder()));
    const JoinOffers offers = offersOf(QStringLiteral("SHOWER"));
    EXPECT_FALSE(offers.prepare());
    EXPECT_FALSE(showing.account().joinOfferMaker(offers)(clock.now()));
    // No offer with this code exists, yet the answer must be the unusable folder, not a minute of
    // waiting and then "no offer".
    const AccountPairing::Entered entered = enter(PairingCode::generate(), joining, QStringLiteral("JOINER"));
    EXPECT_EQ(entered.outcome, Outcome::folderUnusable);
    EXPECT_TRUE(entered.message.startsWith(QStringLiteral("The sync folder ") + root() + QStringLiteral(" cannot be used")))
        << entered.message.toStdString();
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());

    FolderCloudKeyValueStore store(showing.account(), root(), QStringLiteral("SHOWER"), showing.options(clock));
    EXPECT_TRUE(store.set(QStringLiteral("k"), 1));
    EXPECT_TRUE(store.synchronize());
}

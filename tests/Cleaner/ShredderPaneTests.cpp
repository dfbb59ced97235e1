// The shredder section: when it arms, what a chosen item is measured and
// marked as against what the shredder really refuses (the cleaner's fixture
// catalogue), the typed word clearing, the question, progress and the
// outcome with each failure's reason, and the pane's contact sheet.
#include "tests/Cleaner/CleanerTabFixture.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Cleaner/ToolPanesFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "Quorvel/Cleaner/CleanerTabState.h"
#include "Quorvel/Cleaner/ShredderPane.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Platform/Linux/Proc/OpenSSLRandomSource.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Handling one event may post another, so a few rounds are run to let such chains finish. Objects
// given to deleteLater are not deleted by processEvents here, outside a running event loop, so
// that is asked for separately. Without it findChild could still return widgets that were already
// replaced.
void settleShredder()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The shredder section on fakes: runs and measures the test answers by hand,
// and a chooser that hands out what the test put in `chosen`.
struct ShredderSection {
    CleanerTabFixture tab;
    // One recorded call of the shred service with all it was given. The run stays open until the
    // test answers it.
    struct Run {
        QList<ShredTarget> targets;
        ShredPattern pattern;
        SecureShredderEngine::Progress progress;
        // Kept here for the whole run: a QPromise destroyed before it is finished cancels its
        // future, and the pane would see a cancelled run in place of a pending one.
        Pending<QList<ShredResult>> answer;
    };
    QList<Run> runs;
    // In call order, each with its path and the promise still to be answered. A test may leave
    // some unanswered to see the pane while sizes are missing.
    QList<QPair<QString, Pending<ShredTargetFacts>>> measures;
    // The chooser's coming answers, taken from the front. An entry without a value is a cancelled
    // chooser.
    QList<std::optional<QStringList>> chosen;
    QList<bool> chooserFolders;
    // Declared last and so destroyed first: the services it was built with write into the lists
    // above through `this`, which must still exist then. For the same reason a section must not be
    // moved after it was built.
    std::unique_ptr<CleanerTabState> state;

    ShredderSection()
    {
        auto services = std::make_shared<ShredderPaneServices>();
        services->shred = [this](const QList<ShredTarget>& targets, ShredPattern pattern, SecureShredderEngine::Progress progress) {
            // Started but not finished, so the pane receives a future that is running and stays in
            // its busy state until the test answers.
            auto promise = std::make_shared<QPromise<QList<ShredResult>>>();
            promise->start();
            runs.append({targets, pattern, std::move(progress), promise});
            return promise->future();
        };
        services->measure = [this](const QString& path) {
            auto promise = std::make_shared<QPromise<ShredTargetFacts>>();
            promise->start();
            measures.append({path, promise});
            return promise->future();
        };
        services->choose = [this](bool folders) {
            chooserFolders.append(folders);
            // A chooser that is opened more often than the test planned for behaves as cancelled.
            return chosen.isEmpty() ? std::nullopt : chosen.takeFirst();
        };
        // Starts from the tab fixture's services and replaces only the shredder's, so questions
        // are still answered through `tab`.
        CleanerTabServices all = tab.services();
        all.shredder = services;
        state = std::make_unique<CleanerTabState>(std::move(all));
    }
    ShredderPaneState& pane() { return state->shredder(); }
};

} // namespace

// canShred is static and looks at nothing but the targets and the typed text, so the table can try
// it without a pane. Upper and lower case are treated alike, but the text is not trimmed: a space
// before or after the word keeps it unarmed.
TEST(ShredderPane, ArmsOnlyOnTheWordTypedExactlyWithItemsChosen)
{
    const QList<ShredTarget> one{ShredTarget::of(QStringLiteral("/home/u/secret.txt"))};
    const struct {
        const char* typed;
        bool withTargets;
        bool armed;
    } cases[] = {
        {"SHRED", true, true}, {"shred", true, true}, {"Shred", true, true},   {" SHRED", true, false},
        {"SHRED ", true, false}, {"SHREDX", true, false}, {"", true, false}, {"SHRED", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShredderPaneState::canShred(c.withTargets ? one : QList<ShredTarget>{}, QString::fromLatin1(c.typed)), c.armed)
            << "'" << c.typed << "' " << c.withTargets;
    ShredderSection s;
    EXPECT_EQ(s.pane().data().selectedShredPattern, ShredPattern::dod5220);
}

// Two judgements have to agree: the mark that measure makes when an item is chosen, and the answer
// of a real shred for the same path. A mark that is missing would promise a destruction that is
// then refused, and a needless one would warn about a file that is destroyed after all.
TEST(ShredderPane, MarksWhatTheShredderRefusesAsItRefusesIt)
{
    FakeHome fake;
    const QString folder = fake.path(QStringLiteral("Documents/catalogue"));
    buildCatalogue(folder, fake.victim());
    ASSERT_EQ(::symlink("/etc", QFile::encodeName(folder + QStringLiteral("/link-to-etc")).constData()), 0);
    fake.write(QStringLiteral("Documents/measured/visible.bin"), QByteArray(100, 'v'));
    fake.write(QStringLiteral("Documents/measured/.hidden.bin"), QByteArray(50, 'h'));
    fake.write(QStringLiteral("Documents/measured/.cache/deep.bin"), QByteArray(25, 'd'));

    PosixFsOps fs;
    // Hidden files count, and there is no cap.
    EXPECT_EQ(ShredTargetFacts::measure(fs, fake.path(QStringLiteral("Documents/measured"))).sizeBytes, 175u);
    // The three fields are the size, the reason for a refusal and the storage caveat. Neither of
    // the last two is present for a plain file.
    EXPECT_EQ(ShredTargetFacts::measure(fs, folder + QStringLiteral("/plain.txt")), (ShredTargetFacts{1000, std::nullopt, std::nullopt}));

    // Every item of the catalogue's top level that is not a folder: the mark
    // made when it is chosen against what a real shred answers for it.
    QList<ShredTarget> targets;
    QMap<QString, bool> marked;
    // Hidden adds the dot files, and System adds pipes and links whose target is missing. Without
    // these flags the very entries that are refused would drop out of the comparison.
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = folder + QLatin1Char('/') + name;
        struct stat status {};
        // lstat judges the link and not its target. With stat, link-to-etc would look like a
        // folder and be skipped by the next check.
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        if (S_ISDIR(status.st_mode))
            continue;
        // Measured before the shred, since a file that was shredded can't be measured any more.
        marked.insert(path, ShredTargetFacts::measure(fs, path).refusal.has_value());
        targets.append(ShredTarget::of(path));
    }
    // A path that isn't in the map answers false, so these three also prove that the entries were
    // seen. They make sure that both kinds of answer occur in the comparison further down.
    ASSERT_TRUE(marked.value(folder + QStringLiteral("/link-to-etc")));
    ASSERT_TRUE(marked.value(folder + QStringLiteral("/victim-hard-link")));
    ASSERT_TRUE(marked.value(folder + QStringLiteral("/pair-a"))) << "a file with a second name in the tree";
    ASSERT_FALSE(marked.value(folder + QStringLiteral("/.hidden-file")));
    SecureShredderEngine::Dependencies dependencies;
    dependencies.fs = std::make_shared<PosixFsOps>();
    dependencies.profile = [profile = fake.profile()] { return profile; };
    dependencies.random = std::make_shared<OpenSSLRandomSource>();
    SecureShredderEngine engine(std::move(dependencies));
    const QByteArray victimBefore = fake.victimFingerprint();
    const QList<ShredResult> results = engine.shred(targets, ShredPattern::quickSinglePass).result();
    ASSERT_EQ(results.size(), targets.size());
    // Each result is looked up by its path and not by its place, so the order of the results
    // doesn't matter.
    for (const ShredResult& result : results)
        EXPECT_EQ(marked.value(result.url), !result.succeeded) << result.url.toStdString() << ": " << result.errorMessage.value_or(QString()).toStdString();
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
    // link-to-etc points at the real /etc, so a shredder that followed links would show itself
    // here.
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/etc/passwd")));
}

TEST(ShredderPane, TheWordClearsWhenTheItemsChangeAndTheRunAsksFirst)
{
    ShredderSection s;
    // The three answers serve the three choose calls below in turn: two files, a cancelled
    // chooser, and a file that is already listed.
    s.chosen = {QStringList{QStringLiteral("/d/a.txt"), QStringLiteral("/d/b.txt")}, std::nullopt, QStringList{QStringLiteral("/d/a.txt")}};
    s.pane().choose(false);
    EXPECT_EQ(s.chooserFolders, QList<bool>{false});
    ASSERT_EQ(s.pane().data().shredTargets.size(), 2);
    // One measurement is started for each new path, in the order of the targets. Index 1 therefore
    // belongs to b.txt.
    ASSERT_EQ(s.measures.size(), 2);
    // Only the second file is answered. Its refusal doesn't keep the run from being armed below,
    // and its caveat becomes the caveat of the whole pane.
    answerWith(s.measures[1].second, ShredTargetFacts{12, QStringLiteral("The file has other hard links — refused to shred"), QStringLiteral("On SSD")});
    settleShredder();
    EXPECT_EQ(s.pane().data().shredTargets[1].sizeBytes, 12u);
    EXPECT_EQ(s.pane().storageCaveat(), QStringLiteral("On SSD"));

    s.pane().setConfirmationText(QStringLiteral("shred"));
    EXPECT_TRUE(s.pane().canShred());
    s.pane().choose(true); // cancelled: nothing changes
    EXPECT_TRUE(s.pane().canShred());
    s.pane().choose(false); // only a path already listed: nothing changes
    EXPECT_TRUE(s.pane().canShred());
    // A changed list clears the typed word, so a confirmation given for two items can't count for
    // another selection. The caveat came from b.txt and goes with it.
    s.pane().removeTarget(QStringLiteral("/d/b.txt"));
    EXPECT_EQ(s.pane().data().shredConfirmationText, QString());
    EXPECT_FALSE(s.pane().canShred());
    EXPECT_EQ(s.pane().storageCaveat(), std::nullopt);

    s.pane().setConfirmationText(QStringLiteral("SHRED"));
    s.pane().setPattern(ShredPattern::gutmann);
    // The first request is answered with Cancel, the second with the go-ahead.
    s.tab.answers = {false, true};
    s.pane().requestShred();
    ASSERT_EQ(s.tab.questions.size(), 1);
    EXPECT_EQ(s.tab.questions[0].title, QStringLiteral("Permanently Destroy 1 Item?"));
    // The question names the pattern by its raw text and its number of passes, both taken from the
    // pattern set just above.
    EXPECT_TRUE(s.tab.questions[0].message.contains(QStringLiteral("35 times using Gutmann (35-pass)")));
    EXPECT_TRUE(s.runs.isEmpty()) << "Cancel runs nothing";
    // Cancelling keeps the word, so the same selection can be asked about again without typing.
    EXPECT_EQ(s.pane().data().shredConfirmationText, QStringLiteral("SHRED"));

    s.pane().requestShred();
    ASSERT_EQ(s.runs.size(), 1);
    EXPECT_EQ(s.runs[0].pattern, ShredPattern::gutmann);
    EXPECT_TRUE(s.pane().data().isShredding);
    s.runs[0].progress(1, 3);
    // Runs the event loop until the reported step shows in the pane's data, since it need not be
    // there when the call returns.
    ASSERT_TRUE(waitUntil([&] { settleShredder(); return s.pane().data().progressDone == 1; }));
    EXPECT_EQ(s.pane().data().progressTotal, 3);
    // One success and one failure, the latter for a path that was never chosen: the results are
    // taken as they come and not matched against the targets.
    answerWith(s.runs[0].answer, QList<ShredResult>{{QStringLiteral("/d/a.txt"), true, std::nullopt},
                                                    {QStringLiteral("/d/c"), false, QStringLiteral("Protected path — refused to shred")}});
    settleShredder();
    EXPECT_FALSE(s.pane().data().isShredding);
    // The list is emptied although one item failed, and the word goes too, so the next run starts
    // from a new choice. The pattern stays as it was picked.
    EXPECT_TRUE(s.pane().data().shredTargets.isEmpty());
    EXPECT_EQ(s.pane().data().shredConfirmationText, QString());
    EXPECT_EQ(s.pane().data().selectedShredPattern, ShredPattern::gutmann);
    s.state->pickSection(CleanerSection::shredder);
    // Only the successful one of the two results is counted.
    EXPECT_EQ(s.state->statisticsText(), QStringLiteral("Destroyed: 1 item"));
}

// Drives the real widgets through one whole run and takes a picture at each stage. The stages
// build on each other: each one needs the state left by the one before it, so they can't be
// reordered.
TEST(ShredderPane, ContactSheetOfItsStates)
{
    // Declared before the shot and the sheet and so destroyed after them, because the pane works
    // on state that lives in here.
    ShredderSection s;
    auto* pane = new ShredderPane(s.pane());
    // The header row ends with the section's info button.
    ASSERT_NE(pane->findChild<SectionInfoButton*>(), nullptr);
    EXPECT_EQ(pane->findChild<SectionInfoButton*>()->section(), CleanerSection::shredder);
    ViewShot shot(pane, {480, 760}, ColorScheme::dark);
    ContactSheet sheet;
    sheet.add(QStringLiteral("shredder: empty"), shot);

    s.chosen = {QStringList{QStringLiteral("/home/u/Documents/tax-2025.pdf"), QStringLiteral("/home/u/Documents/link-to-etc"),
                            QStringLiteral("/home/u/Documents/old-photos")}};
    QTest::mouseClick(pane->findChild<QAbstractButton*>(QStringLiteral("chooseFiles")), Qt::LeftButton);
    // All three measurements must have been asked for before they are answered by index.
    ASSERT_TRUE(waitUntil([&] { settleShredder(); return s.measures.size() == 3; }));
    answerWith(s.measures[0].second, ShredTargetFacts{482133, std::nullopt, std::nullopt});
    answerWith(s.measures[1].second, ShredTargetFacts{4, QStringLiteral("Not a regular file — refused to shred"), std::nullopt});
    // Only the folder brings a caveat, and that is enough for the pane to show one.
    answerWith(s.measures[2].second, ShredTargetFacts{918000000, std::nullopt,
                                                      QStringLiteral("This folder is on a solid-state drive: old copies may survive.")});
    settleShredder();
    // A row is found by the item's file name. The search starts from that row, so the refusal
    // shown is proven to belong to this item.
    EXPECT_NE(pane->findChild<QWidget*>(QStringLiteral("shredTarget-link-to-etc"))->findChild<QWidget*>(QStringLiteral("refusal")), nullptr);
    EXPECT_NE(pane->findChild<QWidget*>(QStringLiteral("storageCaveat")), nullptr);
    auto* destroy = pane->findChild<QAbstractButton*>(QStringLiteral("shredButton"));
    // Items are chosen, but the word has not been typed yet.
    EXPECT_FALSE(destroy->isEnabled());
    sheet.add(QStringLiteral("shredder: chosen, one refused"), shot);

    auto* field = pane->findChild<QLineEdit*>(QStringLiteral("shredConfirmation"));
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("SHRED"));
    settleShredder();
    // The same object as before, not merely another field with that name. A field rebuilt at each
    // key would lose the focus and the cursor in the middle of the word.
    EXPECT_EQ(pane->findChild<QLineEdit*>(QStringLiteral("shredConfirmation")), field) << "the field stays while typing";
    // Looked up again, since the earlier pointer would dangle had the pane replaced the button in
    // the meantime. It is enabled although one of the items is marked as refused.
    destroy = pane->findChild<QAbstractButton*>(QStringLiteral("shredButton"));
    EXPECT_TRUE(destroy->isEnabled());
    sheet.add(QStringLiteral("shredder: armed"), shot);

    s.tab.answers = {true};
    QTest::mouseClick(destroy, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { settleShredder(); return s.runs.size() == 1; }));
    s.runs[0].progress(2, 5);
    // The progress display exists only during a run, so its appearance shows that the step has
    // arrived.
    ASSERT_TRUE(waitUntil([&] { settleShredder(); return pane->findChild<QWidget*>(QStringLiteral("shredProgress")) != nullptr; }));
    sheet.add(QStringLiteral("shredder: shredding 2 of 5"), shot);

    answerWith(s.runs[0].answer, QList<ShredResult>{{QStringLiteral("/home/u/Documents/tax-2025.pdf"), true, std::nullopt},
                                                    {QStringLiteral("/home/u/Documents/link-to-etc"), false,
                                                     QStringLiteral("Not a regular file — refused to shred")}});
    settleShredder();
    // Two results came back and one failed, so just one failure row may appear.
    EXPECT_EQ(pane->findChildren<QWidget*>(QStringLiteral("shredFailure")).size(), 1);
    // The field still exists but is hidden, as no items are left to confirm.
    EXPECT_FALSE(pane->findChild<QWidget*>(QStringLiteral("shredConfirmation"))->isVisible());
    sheet.add(QStringLiteral("shredder: one failed"), shot);
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-shredder-pane.png")).isEmpty());
}

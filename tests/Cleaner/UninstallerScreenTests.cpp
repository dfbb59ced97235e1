// The uninstaller section: the list's filters and orders as one table, the
// state's actions over futures completed by hand, and a contact sheet.
#include "tests/Cleaner/CleanerTabFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "Quorvel/Cleaner/CleanerTabState.h"
#include "Quorvel/Cleaner/InstalledAppsFilter.h"
#include "Quorvel/Cleaner/UninstallerInspector.h"
#include "Quorvel/Cleaner/UninstallerPane.h"
#include "Quorvel/Cleaner/UninstallerState.h"
#include "Quorvel/Parts/StorageParts.h"
#include "QuorvelKit/Cleaner/CleanerError.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPromise>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <thread>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Tests the uninstaller from the list filter up to its widgets, with engines that record calls and
// finish when the test says so. Engines supplies the services, a CleanerTabState built on them
// owns the UninstallerState, and the pane and inspector are views of that state. A typical test
// answers a listing, selects an application, answers its file search, then asks for a quit, reset
// or uninstall and looks at the questions asked and the rows sent. The catalogue and Paint's rows
// are shared by most of these steps, so their order, sizes and ticks are part of the expectations.
constexpr double day = 86400;
// A fixed moment, used for the catalogue's dates and returned by the services' clock, so the 180
// day limit gives the same result whenever the tests run.
const Date now = Date::fromUnixSeconds(1'800'000'000);

// Builds an AppImage entry for Intel with no dates; the catalogue overrides what a case needs to
// differ.
InstalledAppEntry app(const char* name, const char* id, quint64 size)
{
    InstalledAppEntry entry;
    entry.name = QString::fromUtf8(name);
    entry.bundleIdentifier = QString::fromLatin1(id);
    entry.bundleURL = QUrl::fromLocalFile(QStringLiteral("/home/u/Applications/") + entry.name + QStringLiteral(".AppImage"));
    // Set after bundleURL, since the id is the entry's bundle path. The name therefore decides the
    // id, and two entries with one name would collide.
    entry.id = entry.bundlePath();
    entry.binarySizeBytes = size;
    entry.totalSizeBytes = size;
    entry.source = AppSource::appImage;
    entry.architecture = AppArchitecture::intel;
    return entry;
}

QStringList names(const QList<InstalledAppEntry>& apps)
{
    QStringList out;
    for (const InstalledAppEntry& a : apps)
        out.append(a.name);
    return out;
}

// A small catalogue, in the engine's name order.
QList<InstalledAppEntry> catalogue()
{
    // App 2 and app 10 share the size 500 so that sorting by size has a tie to settle. Tests also
    // pick by position: 1 is app 10, 2 is Editor and 3 is Paint, so a new entry belongs at the
    // end.
    InstalledAppEntry app2 = app("App 2", "org.vendor.AppTwo", 500);
    app2.installDate = now.addingSeconds(-10 * day);
    app2.lastUsedDate = now.addingSeconds(-180 * day); // exactly 180 days: not unused
    InstalledAppEntry app10 = app("app 10", "org.vendor.AppTen", 500);
    app10.installDate = now.addingSeconds(-20 * day);
    app10.lastUsedDate = now.addingSeconds(-180 * day - 1); // one second more: unused
    // Editor keeps no install or last used date, which makes it the undated entry in the date
    // orders and the unused filter.
    InstalledAppEntry editor = app("Editor", "com.example.Editor", 900);
    editor.source = AppSource::flatpak;
    editor.architecture = AppArchitecture::appleSilicon;
    InstalledAppEntry paint = app("Paint", "org.kde.paint", 100);
    paint.installDate = now.addingSeconds(-5 * day);
    paint.source = AppSource::flatpak;
    // The largest entry, so it would head the default order if hiding system apps failed.
    InstalledAppEntry settings = app("Settings", "org.gnome.Settings", 2000);
    settings.isSystemApp = true;
    settings.source = AppSource::system;
    return {app2, app10, editor, paint, settings};
}

TEST(InstalledAppsFilter, FiltersAndOrdersTheList)
{
    struct Case {
        const char* name;
        // Changes a default UninstallerData that already holds the catalogue, so a case states
        // just what differs from the defaults.
        std::function<void(UninstallerData&)> set;
        QStringList shown;
    };
    // Install ages are 5 days for Paint, 10 for App 2 and 20 for app 10, while Editor has none.
    // Newest first gives Paint, App 2, app 10; oldest first reverses those three, yet Editor stays
    // last both ways.
    const Case cases[] = {
        {"largest first, equal sizes keep the name order, system apps hidden", [](UninstallerData&) {},
         {"Editor", "App 2", "app 10", "Paint"}},
        {"system apps shown when not hidden", [](UninstallerData& d) { d.hideSystemApps = false; },
         {"Settings", "Editor", "App 2", "app 10", "Paint"}},
        {"a query of only spaces filters nothing", [](UninstallerData& d) { d.appSearchQuery = QStringLiteral("  \t "); },
         {"Editor", "App 2", "app 10", "Paint"}},
        {"part of a name, other case, spaces around", [](UninstallerData& d) { d.appSearchQuery = QStringLiteral("  eDIT "); },
         {"Editor"}},
        {"the identifier's vendor part", [](UninstallerData& d) { d.appSearchQuery = QStringLiteral("org.vendor"); },
         {"App 2", "app 10"}},
        {"nothing matches", [](UninstallerData& d) { d.appSearchQuery = QStringLiteral("zzz"); }, {}},
        {"unused: over 180 days, undated never", [](UninstallerData& d) { d.showOnlyUnusedApps = true; }, {"app 10"}},
        {"newest install first, undated last in name order",
         [](UninstallerData& d) { d.sortOption = AppSortOption::newestInstall; }, {"Paint", "App 2", "app 10", "Editor"}},
        {"oldest install first, undated last", [](UninstallerData& d) { d.sortOption = AppSortOption::oldestInstall; },
         {"app 10", "App 2", "Paint", "Editor"}},
        {"names: App 2 before app 10, case ignored", [](UninstallerData& d) { d.sortOption = AppSortOption::nameAsc; },
         {"App 2", "app 10", "Editor", "Paint"}},
        {"architecture and source together",
         [](UninstallerData& d) {
             // Paint and Editor are both Flatpaks, but Editor is the Apple silicon entry, so
             // requiring Intel as well leaves Paint.
             d.selectedArchFilter = AppArchitecture::intel;
             d.selectedSourceFilter = AppSource::flatpak;
         },
         {"Paint"}},
        {"the system source is empty while system apps are hidden",
         [](UninstallerData& d) { d.selectedSourceFilter = AppSource::system; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UninstallerData data;
        data.installedApps = catalogue();
        c.set(data);
        // Comparing the whole name list checks the order as well as the selection.
        EXPECT_EQ(names(InstalledAppsFilter::filtered(data, now)), c.shown);
    }
}

// Services whose listing the test answers by hand.
struct Engines {
    // One promise for each listing started. An empty optional stands for a catalogue that could
    // not be read, which is different from a list with no entries.
    QList<std::shared_ptr<QPromise<std::optional<QList<InstalledAppEntry>>>>> listings;
    // The progress callbacks handed to the listings, at the same positions as their promises.
    QList<std::function<void(int)>> listedCallbacks;
    // File searches in the order they were started, which lets a test answer an older one after a
    // newer one.
    QList<std::shared_ptr<QPromise<QList<AssociatedFileEntry>>>> discoveries;
    // The entry is kept exactly as it was sent, because its associatedFiles hold the rows chosen
    // for the reset.
    QList<QPair<InstalledAppEntry, std::shared_ptr<QPromise<quint64>>>> resets;
    QList<QPair<QList<AssociatedFileEntry>, std::shared_ptr<QPromise<quint64>>>> uninstalls;
    // The confirmation functions passed to quitApp. They are stored and not called, so a test can
    // run one later on a thread of its choice.
    QList<std::function<bool()>> forceQuitQuestions;
    bool quitNeedsForce = false;
    QStringList noted;
    QList<CleanerQuestion> questions;
    // Replies for the coming questions, used from the front. With none left the reply is no, so a
    // test that forgets to queue one sees the action cancelled.
    QList<bool> answers;

    // Starts a promise, keeps it for the test and returns its future. QPromise can be moved but
    // not copied, so the list holds shared pointers to it.
    template <typename T>
    static QFuture<T> pending(QList<std::shared_ptr<QPromise<T>>>& into)
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        into.append(promise);
        return promise->future();
    }
    // T is deduced from both arguments and they must agree exactly, which is why callers write
    // quint64(0) or std::optional(catalogue()) rather than a plain value.
    template <typename T>
    static void answer(const std::shared_ptr<QPromise<T>>& promise, T value)
    {
        // The result goes in before finish(), because a finished future takes no more results.
        promise->addResult(std::move(value));
        promise->finish();
    }

    // The other sections' engines, which the tab requires.
    test::CleanerTabFixture others;

    // Starts from the fixture's services and replaces the uninstaller's. The functions capture
    // this, so the Engines object must stay where it is and outlive the tab built on it; the tests
    // declare it before the tab for that reason.
    CleanerTabServices services()
    {
        CleanerTabServices s = others.services();
        UninstallerServices& u = s.uninstaller;
        u.listInstalledApps = [this](std::function<void(int)> listed) {
            listedCallbacks.append(std::move(listed));
            return pending(listings);
        };
        u.findAssociatedFiles = [this](const InstalledAppEntry&) { return pending(discoveries); };
        // Stores the confirmation and reports success at once, so an uninstall or reset passes the
        // quit without help from the test. The local promise may go away afterwards, because it is
        // finished and the future keeps the result.
        u.quitApp = [this](const InstalledAppEntry&, std::function<bool()> confirm) {
            forceQuitQuestions.append(confirm);
            QPromise<bool> done;
            done.start();
            done.addResult(true);
            done.finish();
            return done.future();
        };
        u.resetApp = [this](const InstalledAppEntry& application) {
            auto promise = std::make_shared<QPromise<quint64>>();
            promise->start();
            resets.append({application, promise});
            return promise->future();
        };
        u.uninstallApp = [this](const InstalledAppEntry&, const QList<AssociatedFileEntry>& files) {
            auto promise = std::make_shared<QPromise<quint64>>();
            promise->start();
            uninstalls.append({files, promise});
            return promise->future();
        };
        u.noteTrashedByUninstaller = [this](const QString& name) { noted.append(name); };
        u.now = [] { return now; };
        s.homeFolder = QStringLiteral("/home/u");
        s.ask = [this](const CleanerQuestion& question) {
            questions.append(question);
            // The question is recorded before the reply is taken, so a cancelled action can still
            // be checked for what it asked.
            return answers.isEmpty() ? false : answers.takeFirst();
        };
        return s;
    }
};

// Runs pending events and then deferred deletions, which processEvents() may leave waiting.
// Without the second step a widget already replaced could still be found by findChild.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(UninstallerState, ListsOnceWhenShownAndSaysWhenTheCatalogueCannotBeRead)
{
    Engines engines;
    CleanerTabState tab(engines.services());
    UninstallerState& state = tab.uninstaller();
    tab.pickSection(CleanerSection::uninstaller);
    // The listing is still open at this point, and asking for the section again must not start a
    // second one beside it.
    tab.loadSection(CleanerSection::uninstaller);
    ASSERT_EQ(engines.listings.size(), 1);
    EXPECT_TRUE(state.data().isScanningApps);
    // An empty optional, so the state has to report an unreadable catalogue instead of an empty
    // one.
    Engines::answer(engines.listings[0], std::optional<QList<InstalledAppEntry>>());
    ASSERT_TRUE(waitUntil([&] { return !state.data().isScanningApps; }));
    EXPECT_TRUE(state.data().catalogueUnreadable);

    // Still empty: showing the section again lists again, and this time it reads.
    tab.loadSection(CleanerSection::uninstaller);
    ASSERT_EQ(engines.listings.size(), 2);
    Engines::answer(engines.listings[1], std::optional(catalogue()));
    ASSERT_TRUE(waitUntil([&] { return !state.data().isScanningApps; }));
    EXPECT_FALSE(state.data().catalogueUnreadable);
    // The hidden system application is counted here: hiding happens when the list is filtered, not
    // when it is stored.
    EXPECT_EQ(state.data().installedApps.size(), 5);
    tab.loadSection(CleanerSection::uninstaller);
    // Once the list has entries, showing the section again starts no listing.
    EXPECT_EQ(engines.listings.size(), 2);
}

TEST(UninstallerPane, ContactSheetOfTheList)
{
    struct Screen {
        const char* name;
        // Runs after the pane is on screen, so the pictures also depend on the pane following
        // changes of the state.
        std::function<void(Engines&, UninstallerState&)> drive;
        const char* note; // the object shown in place of the list, if any
    };
    // Wraps a step so that it runs on a list already read. The step is captured by value because
    // the returned function outlives this call.
    const auto listed = [](std::function<void(UninstallerState&)> then) {
        return [then](Engines& e, UninstallerState& s) {
            // Starts the listing whose promise last() then answers.
            s.loadIfNeeded();
            Engines::answer(e.listings.last(), std::optional(catalogue()));
            waitUntil([&] { return !s.data().isScanningApps; });
            then(s);
        };
    };
    const Screen screens[] = {
        // The count so far comes from the listing's thread.
        {"listing, 12 so far",
         [](Engines& e, UninstallerState& s) {
             s.loadIfNeeded();
             // The callback is called from another thread, as the real listing would do. join()
             // ends that thread first, and the wait then lets the main loop deliver the number to
             // the state.
             std::thread([listed = e.listedCallbacks.last()] { listed(12); }).join();
             waitUntil([&] { return s.data().listedSoFar == 12; });
         },
         "listingApps"},
        {"listed", listed([](UninstallerState&) {}), nullptr},
        {"filters set", listed([](UninstallerState& s) {
             // Of the AppImage entries for Intel, App 2 was used exactly 180 days ago and does not
             // count as unused, so app 10 is the row left.
             s.setSourceFilter(AppSource::appImage);
             s.setArchFilter(AppArchitecture::intel);
             s.toggleUnusedOnly();
             s.setSortOption(AppSortOption::nameAsc);
         }),
         nullptr},
        {"no match", listed([](UninstallerState& s) { s.setSearchQuery(QStringLiteral("nothing like it")); }), "noAppsMatch"},
        {"catalogue unreadable",
         [](Engines& e, UninstallerState& s) {
             s.loadIfNeeded();
             Engines::answer(e.listings.last(), std::optional<QList<InstalledAppEntry>>());
             waitUntil([&] { return !s.data().isScanningApps; });
         },
         "catalogueUnreadable"},
    };
    ContactSheet sheet;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        // New engines and a new tab for each screen, so filters and a listing left open do not
        // carry over to the next picture.
        Engines engines;
        CleanerTabState tab(engines.services());
        auto* pane = new UninstallerPane(tab.uninstaller());
        // The header row ends with the section's info button.
        ASSERT_NE(pane->findChild<SectionInfoButton*>(), nullptr);
        EXPECT_EQ(pane->findChild<SectionInfoButton*>()->section(), CleanerSection::uninstaller);
        // Declared after the engines and the tab, so it is destroyed before the state that the
        // pane displays.
        ViewShot shot(pane, {480, 560}, ColorScheme::dark);
        screen.drive(engines, tab.uninstaller());
        settle();
        if (screen.note)
            EXPECT_NE(pane->findChild<QWidget*>(QString::fromLatin1(screen.note)), nullptr);
        // True for the first screen, whose listing is left unanswered; in the others the listing
        // has ended and the progress note is not looked for.
        if (tab.uninstaller().data().isScanningApps) {
            auto* note = pane->findChild<StorageText*>(QStringLiteral("listNote"));
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->text(), QStringLiteral("Listing applications… 12 so far"));
        }
        auto* count = pane->findChild<StorageText*>(QStringLiteral("appCount"));
        ASSERT_NE(count, nullptr);
        // The label counts the rows shown, not the applications installed: with the default
        // filters that is 4 of the 5 in the catalogue.
        EXPECT_EQ(count->text(), QString::number(pane->shownIds().size()));
        sheet.add(QString::fromLatin1(screen.name), shot);
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-uninstaller-list.png")).isEmpty());
}

TEST(UninstallerPane, ARowOpensTheInspectorAndTheSearchFieldFilters)
{
    Engines engines;
    CleanerTabState tab(engines.services());
    auto* pane = new UninstallerPane(tab.uninstaller());
    ViewShot shot(pane, {480, 560}, ColorScheme::dark);
    tab.uninstaller().loadIfNeeded();
    Engines::answer(engines.listings.last(), std::optional(catalogue()));
    // Five entries were listed and Settings is hidden as a system application.
    ASSERT_TRUE(waitUntil([&] { return pane->shownIds().size() == 4; }));
    auto* search = pane->findChild<QLineEdit*>(QStringLiteral("appSearch"));
    ASSERT_NE(search, nullptr);
    search->setFocus();
    // Typed key by key, so the list is filtered again while the field is in use.
    QTest::keyClicks(search, QStringLiteral("pai"));
    settle();
    EXPECT_EQ(tab.uninstaller().data().appSearchQuery, QStringLiteral("pai"));
    ASSERT_EQ(pane->shownIds().size(), 1);
    // The field must keep its text while the rows below it change; losing it would break typing
    // after the first letter.
    EXPECT_EQ(search->text(), QStringLiteral("pai"));
    // Looked up after the filtering has settled, because a row found earlier may have been
    // replaced. Its object name ends with the application's id.
    auto* row = pane->findChild<QAbstractButton*>(QStringLiteral("appRow-") + pane->shownIds().first());
    ASSERT_NE(row, nullptr);
    row->click();
    settle();
    ASSERT_TRUE(tab.uninstaller().data().showsAppInspector);
    EXPECT_EQ(tab.uninstaller().data().selectedApp->name, QStringLiteral("Paint"));
    EXPECT_TRUE(tab.uninstaller().data().isScanningAssociatedFiles);
    // One click starts one search.
    EXPECT_EQ(engines.discoveries.size(), 1);
}

// Four rows found for Paint: the program and three data rows.
QList<AssociatedFileEntry> paintFiles()
{
    // The last argument is the tick. Ticked rows add up to 100 + 3000 + 512 = 3612 bytes, or 3512
    // without the program; tests answer with these amounts. The 2048 byte cache row is unticked so
    // that a mix-up of found and ticked rows shows.
    return {
        AssociatedFileEntry(QUrl::fromLocalFile(QStringLiteral("/home/u/Applications/Paint.AppImage")), QStringLiteral("Paint.AppImage"),
                            AssociatedFileType::appBinary, 100, 100, true),
        AssociatedFileEntry(QUrl::fromLocalFile(QStringLiteral("/home/u/.config/org.kde.paint")), std::nullopt,
                            AssociatedFileType::applicationSupport, 3000, 90, true),
        AssociatedFileEntry(QUrl::fromLocalFile(QStringLiteral("/home/u/.cache/paint")), std::nullopt, AssociatedFileType::caches,
                            2048, 90, false),
        AssociatedFileEntry(QUrl::fromLocalFile(QStringLiteral("/home/u/.local/state/org.kde.paint")), std::nullopt,
                            AssociatedFileType::logs, 512, 90, true),
    };
}

// The tab with its list read and Paint's inspector open on its four rows.
struct OpenInspector {
    // The order of these members matters: the tab is built from the engines' services and the
    // reference is taken from the tab. They are destroyed in reverse, so the engines outlive the
    // tab that calls them.
    Engines engines;
    CleanerTabState tab{engines.services()};
    UninstallerState& state = tab.uninstaller();

    // Uses up one listing and one search, so tests count from there: a listing after a removal is
    // the second, and the next selection is discoveries[1]. The waits are not asserted, since
    // gtest's ASSERT macros cannot be used in a constructor.
    OpenInspector()
    {
        state.loadIfNeeded();
        Engines::answer(engines.listings.last(), std::optional(catalogue()));
        waitUntil([&] { return !state.data().isScanningApps; });
        state.selectUninstallerApp(catalogue().at(3));
        Engines::answer(engines.discoveries.last(), paintFiles());
        waitUntil([&] { return !state.data().isScanningAssociatedFiles; });
    }
};

// Runs the reset twice, first answered no and then yes, to show that the answer alone decides
// whether the engine is called.
TEST(UninstallerState, ResetAsksNamingTheTickedRowsAndSendsOnlyThose)
{
    OpenInspector o;
    // Two of the three data rows are ticked; the cache row is not.
    o.engines.answers = {false};
    o.state.resetSelectedApp();
    ASSERT_EQ(o.engines.questions.size(), 1);
    // Refers into the list of questions, so it is read before the second reset appends another
    // one.
    const CleanerQuestion& question = o.engines.questions.first();
    EXPECT_EQ(question.title, QStringLiteral("Reset Paint?"));
    // 3000 bytes are shown rounded as 3 KiB, and the home folder given to the services is
    // shortened to a tilde.
    EXPECT_TRUE(question.message.contains(QStringLiteral("org.kde.paint — 3 KiB (~/.config/org.kde.paint)"))) << question.message.toStdString();
    EXPECT_TRUE(question.message.contains(QStringLiteral("~/.local/state/org.kde.paint")));
    EXPECT_FALSE(question.message.contains(QStringLiteral("~/.cache/paint")));
    // The program is ticked too, but a reset removes data and leaves the application in place, so
    // its row is not named.
    EXPECT_FALSE(question.message.contains(QStringLiteral("Paint.AppImage")));
    EXPECT_TRUE(o.engines.resets.isEmpty()); // cancelled

    o.engines.answers = {true};
    o.state.resetSelectedApp();
    EXPECT_TRUE(o.state.data().isResettingApp);
    // After the quit.
    ASSERT_TRUE(waitUntil([&] { return o.engines.resets.size() == 1; }));
    // Read from the entry the engine received, not from the state, which still holds the unticked
    // rows.
    const QList<AssociatedFileEntry> sent = o.engines.resets.first().first.associatedFiles;
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].id, QStringLiteral("/home/u/.config/org.kde.paint"));
    EXPECT_EQ(sent[1].id, QStringLiteral("/home/u/.local/state/org.kde.paint"));
    EXPECT_TRUE(sent[0].isSelected && sent[1].isSelected);
    EXPECT_TRUE(o.state.data().isResettingApp);
    // 3000 + 512, the two ticked data rows. It is about 3.4 KiB, which the statistics text below
    // gives as 3 KiB.
    Engines::answer(o.engines.resets.first().second, quint64(3512));
    // The reset counts as running until the applications have been listed again and that listing
    // is answered.
    ASSERT_TRUE(waitUntil([&] { return o.engines.listings.size() == 2; }));
    Engines::answer(o.engines.listings.last(), std::optional(catalogue()));
    ASSERT_TRUE(waitUntil([&] { return !o.state.data().isResettingApp; }));
    EXPECT_FALSE(o.state.data().showsAppInspector);
    EXPECT_FALSE(o.state.data().selectedApp.has_value());
    o.tab.pickSection(CleanerSection::uninstaller);
    EXPECT_EQ(o.tab.statisticsText(), QStringLiteral("Reset Reclaimed: 3 KiB"));
}

// Another app picked while the first one's files are searched: its rows never
// show for the second, the late answer is dropped, and nothing is sent meanwhile.
TEST(UninstallerState, AnotherAppPickedDuringTheSearchGetsNoneOfTheFirstOnesRows)
{
    OpenInspector o;
    // This starts discoveries[1] for app 10, and picking Paint again starts discoveries[2]. Index
    // 0 was answered when the inspector was opened.
    o.state.selectUninstallerApp(catalogue().at(1));
    EXPECT_TRUE(o.state.data().appAssociatedFiles.isEmpty());
    o.state.selectUninstallerApp(catalogue().at(3));
    // Two yes answers are queued so that a missing question means the actions were refused, not
    // cancelled. They stay in the queue, and the uninstall further down takes the first.
    o.engines.answers = {true, true};
    o.state.uninstallSelectedApp();
    o.state.resetSelectedApp();
    EXPECT_TRUE(o.engines.questions.isEmpty());
    // The answer for the app picked first comes late and is dropped.
    Engines::answer(o.engines.discoveries[1], QList<AssociatedFileEntry>{paintFiles().first()});
    settle();
    // The late answer must not end the search for Paint either, or an empty list would pass for
    // its result.
    EXPECT_TRUE(o.state.data().isScanningAssociatedFiles);
    EXPECT_TRUE(o.state.data().appAssociatedFiles.isEmpty());
    Engines::answer(o.engines.discoveries[2], paintFiles());
    ASSERT_TRUE(waitUntil([&] { return !o.state.data().isScanningAssociatedFiles; }));
    EXPECT_EQ(o.state.data().appAssociatedFiles, paintFiles());

    // An uninstall that freed nothing says so in orange, never "0 bytes" as a success.
    o.state.uninstallSelectedApp();
    ASSERT_TRUE(waitUntil([&] { return o.engines.uninstalls.size() == 1; }));
    Engines::answer(o.engines.uninstalls.first().second, quint64(0));
    ASSERT_TRUE(waitUntil([&] { return o.engines.listings.size() == 2; }));
    o.tab.pickSection(CleanerSection::uninstaller);
    EXPECT_EQ(o.tab.statisticsText(), QStringLiteral("Nothing was removed"));
    EXPECT_TRUE(o.tab.statisticsIsWarning());

    // One whose work ended in an error says that error, in orange too.
    Engines::answer(o.engines.listings.last(), std::optional(catalogue()));
    // The flag clears after the new listing is handled; the next selection waits for that so the
    // first uninstall cannot interfere with the second.
    ASSERT_TRUE(waitUntil([&] { settle(); return !o.state.data().isUninstalling; }));
    o.state.selectUninstallerApp(catalogue().at(3));
    Engines::answer(o.engines.discoveries.last(), paintFiles());
    ASSERT_TRUE(waitUntil([&] { return !o.state.data().isScanningAssociatedFiles; }));
    // Replaces the queue, including the yes left over from the start of the test.
    o.engines.answers = {true};
    o.state.uninstallSelectedApp();
    ASSERT_TRUE(waitUntil([&] { return o.engines.uninstalls.size() == 2; }));
    const CleanerError refusal(CleanerError::Reason::runningAsRoot);
    // Set on the promise directly, because Engines::answer can only deliver a value. finish() is
    // still needed to end the future.
    o.engines.uninstalls.last().second->setException(std::make_exception_ptr(refusal));
    o.engines.uninstalls.last().second->finish();
    // The listing is not answered again here, so the error's text has to appear without waiting
    // for one.
    ASSERT_TRUE(waitUntil([&] { settle(); return o.tab.statisticsText() == refusal.description(); }));
    EXPECT_TRUE(o.tab.statisticsIsWarning());
}

TEST(UninstallerState, AResetWithNothingTickedIsNotSent)
{
    OpenInspector o;
    // The cache row starts unticked, so switching these two off leaves no data row ticked.
    for (const char* id : {"/home/u/.config/org.kde.paint", "/home/u/.local/state/org.kde.paint"})
        o.state.toggleAssociatedFile(QString::fromLatin1(id));
    EXPECT_TRUE(o.state.tickedDataRows().isEmpty());
    EXPECT_EQ(o.state.selectedCount(), 1); // the program alone
    // A yes is ready, so the reset stops because nothing is ticked and not because the question
    // was declined.
    o.engines.answers = {true};
    o.state.resetSelectedApp();
    EXPECT_TRUE(o.engines.questions.isEmpty());
    EXPECT_TRUE(o.engines.resets.isEmpty());
    EXPECT_FALSE(o.state.data().isResettingApp);
}

TEST(UninstallerState, MoveToTrashAsksNotesOurOwnTrashNamesAndSendsTheWholeList)
{
    OpenInspector o;
    o.engines.answers = {true};
    o.state.uninstallSelectedApp();
    ASSERT_EQ(o.engines.questions.size(), 1);
    EXPECT_EQ(o.engines.questions.first().title, QStringLiteral("Move Paint to the Trash?"));
    EXPECT_TRUE(o.engines.questions.first().message.contains(QStringLiteral("Paint.AppImage — 100 bytes")));
    // Checked without waiting, so the names are noted during the call itself. They are the file
    // names of the ticked rows: two folders are both called org.kde.paint and both are noted,
    // while the unticked cache row is absent.
    EXPECT_EQ(o.engines.noted, (QStringList{QStringLiteral("Paint.AppImage"), QStringLiteral("org.kde.paint"),
                                            QStringLiteral("org.kde.paint")}));
    ASSERT_TRUE(waitUntil([&] { return o.engines.uninstalls.size() == 1; }));
    // The engine gets the unticked row as well, with its tick off, although the question and the
    // noted names cover the ticked ones.
    EXPECT_EQ(o.engines.uninstalls.first().first, paintFiles());
    // One quit was requested. Its confirmation was stored but not run, so the single question
    // above is the one about the Trash.
    EXPECT_EQ(o.engines.forceQuitQuestions.size(), 1);
}

// A ticked row the engine could not move stays in the inspector, saying so;
// the rows that went are gone from it.
TEST(UninstallerState, ARowThatDidNotMoveStaysWithItsReason)
{
    QTemporaryDir folder;
    const QString stuck = folder.path() + QStringLiteral("/stuck.cache");
    // A real file, because the engine's answer is a byte count and does not say which row failed.
    // This one is still on disk after the uninstall, whereas the test creates nothing at the
    // /home/u paths.
    test::writeFile(stuck, "still here");
    OpenInspector o;
    QList<AssociatedFileEntry> files = paintFiles();
    files.append(AssociatedFileEntry(QUrl::fromLocalFile(stuck), std::nullopt, AssociatedFileType::caches, 10, 90, true));
    // Paint is selected again to start a new search, which can be answered with the extra row.
    o.state.selectUninstallerApp(catalogue().at(3));
    Engines::answer(o.engines.discoveries.last(), files);
    ASSERT_TRUE(waitUntil([&] { return !o.state.data().isScanningAssociatedFiles; }));
    o.engines.answers = {true};
    o.state.uninstallSelectedApp();
    ASSERT_TRUE(waitUntil([&] { return o.engines.uninstalls.size() == 1; }));
    // 100 + 3000 + 512 bytes: the ticked rows without the 10 bytes of the stuck one. Something was
    // freed, yet a row remains, so this is a partial success.
    Engines::answer(o.engines.uninstalls.first().second, quint64(3612));
    ASSERT_TRUE(waitUntil([&] { return o.engines.listings.size() == 2; }));
    Engines::answer(o.engines.listings.last(), std::optional(catalogue()));
    ASSERT_TRUE(waitUntil([&] { return !o.state.data().isUninstalling; }));
    // A complete removal closes the inspector; here it stays open because a row is left to
    // explain.
    EXPECT_TRUE(o.state.data().showsAppInspector);
    ASSERT_EQ(o.state.data().appAssociatedFiles.size(), 1);
    EXPECT_EQ(o.state.data().appAssociatedFiles.first().id, stuck);
    EXPECT_EQ(o.state.data().failedRows.value(stuck), QStringLiteral("Still in place: it could not be moved to the Trash"));

    // Created after the uninstall, so the reason must come from the state and not from a change
    // the widget happened to see.
    auto* inspector = new UninstallerInspector(o.state);
    ViewShot shot(inspector, {440, 520}, ColorScheme::dark);
    settle();
    ASSERT_NE(inspector->findChild<StorageText*>(QStringLiteral("rowFailure")), nullptr);
    ContactSheet sheet;
    sheet.add(QStringLiteral("a row that did not move"), shot);
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-uninstaller-failed-row.png")).isEmpty());
}

// The force quit is asked from the quit's worker thread; the question comes
// up on the main thread, which never waits for the worker.
TEST(UninstallerState, AForceQuitIsAskedOnTheMainThreadForTheWorker)
{
    OpenInspector o;
    o.state.quitSelectedApp();
    ASSERT_EQ(o.engines.forceQuitQuestions.size(), 1);
    o.engines.answers = {true};
    // Runs the stored confirmation on a pool thread, where it has to wait for the main thread's
    // reply.
    QFuture<bool> answer = QtConcurrent::run(o.engines.forceQuitQuestions.first());
    // Wait for the end before reading the result: result() would block the main thread, the one
    // that has to show the question, and neither side could go on.
    ASSERT_TRUE(waitUntil([&] { return answer.isFinished(); }));
    EXPECT_TRUE(answer.result());
    ASSERT_EQ(o.engines.questions.size(), 1);
    EXPECT_EQ(o.engines.questions.first().title, QStringLiteral("Force Quit Paint?"));

    // The state goes before the question is asked: the answer is no.
    std::function<bool()> orphaned;
    {
        // The confirmation is copied out and outlives this state and its engines, so it must
        // notice that they are gone before using them.
        OpenInspector gone;
        gone.state.quitSelectedApp();
        orphaned = gone.engines.forceQuitQuestions.first();
    }
    QFuture<bool> late = QtConcurrent::run(orphaned);
    // Finishing is half of the check: a worker waiting for a state that no longer exists would
    // hang here.
    ASSERT_TRUE(waitUntil([&] { return late.isFinished(); }));
    EXPECT_FALSE(late.result());
}

TEST(UninstallerInspector, ContactSheetAndButtons)
{
    ContactSheet sheet;
    // Builds an inspector for the given state, lets it settle and adds its picture to the sheet
    // under the caption.
    const auto shoot = [&sheet](const char* caption, OpenInspector& o) {
        auto* inspector = new UninstallerInspector(o.state);
        ViewShot shot(inspector, {440, 520}, ColorScheme::dark);
        settle();
        sheet.add(QString::fromLatin1(caption), shot);
        return inspector;
    };
    {
        OpenInspector o;
        // Selecting Editor starts a search that is left unanswered, which keeps the inspector in
        // its searching state for the picture.
        o.state.selectUninstallerApp(catalogue().at(2));
        shoot("searching", o);
    }
    {
        OpenInspector o;
        // A changed copy, since no entry in the catalogue is running or has a version. Selecting
        // it shows that the inspector takes these from the entry it was given.
        InstalledAppEntry running = catalogue().at(3);
        running.isRunning = true;
        running.version = QStringLiteral("24.02");
        o.state.selectUninstallerApp(running);
        Engines::answer(o.engines.discoveries.last(), paintFiles());
        waitUntil([&] { return !o.state.data().isScanningAssociatedFiles; });
        auto* inspector = new UninstallerInspector(o.state);
        ViewShot shot(inspector, {440, 520}, ColorScheme::dark);
        settle();
        EXPECT_NE(inspector->findChild<QWidget*>(QStringLiteral("runningNotice")), nullptr);
        // The program, the .config folder and the .local/state folder; the cache row was found but
        // is not ticked.
        EXPECT_EQ(inspector->findChild<StorageText*>(QStringLiteral("selectedCount"))->text(), QStringLiteral("3 files selected"));
        EXPECT_TRUE(inspector->findChild<QAbstractButton*>(QStringLiteral("resetApp"))->isEnabled());
        EXPECT_TRUE(inspector->findChild<QAbstractButton*>(QStringLiteral("moveToTrash"))->isEnabled());
        sheet.add(QStringLiteral("running, three ticked"), shot);

        // Every row unticked: both removals off.
        for (const AssociatedFileEntry& entry : paintFiles()) {
            // The toggle switches a tick either way, so the cache row is skipped: toggling it
            // would turn it on.
            if (entry.isSelected)
                o.state.toggleAssociatedFile(entry.id);
        }
        // The same inspector is checked again, so its count and buttons must follow the state
        // rather than keep what they were built with.
        settle();
        EXPECT_EQ(inspector->findChild<StorageText*>(QStringLiteral("selectedCount"))->text(), QStringLiteral("0 files selected"));
        EXPECT_FALSE(inspector->findChild<QAbstractButton*>(QStringLiteral("resetApp"))->isEnabled());
        EXPECT_FALSE(inspector->findChild<QAbstractButton*>(QStringLiteral("moveToTrash"))->isEnabled());
        sheet.add(QStringLiteral("nothing ticked"), shot);
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-uninstaller-inspector.png")).isEmpty());
}

} // namespace

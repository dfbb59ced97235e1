// The cleaner's tool panes over the tab's state: the maintenance tasks with
// their outcomes, and contact sheets of each pane's states.
#include "tests/Cleaner/CleanerTabFixture.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/Readability.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "Quorvel/Cleaner/CleanerTabView.h"
#include "Quorvel/Cleaner/ExtensionsPane.h"
#include "Quorvel/Cleaner/MaintenancePane.h"
#include "Quorvel/Cleaner/PermissionsAuditPane.h"
#include "Quorvel/Cleaner/TweaksPane.h"
#include "Quorvel/Parts/SegmentedPicker.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Cleaner/HiddenTweaksEngine.h"
#include "QuorvelKit/Cleaner/SystemExtensionsScanner.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalFlatpakPermissions.h"
#include "tests/support/FakePermissionStore.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Privacy/PrivacyAuditEngine.h"

#include "tests/support/PrivateBus.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMutex>
#include <QPixmap>
#include <QScopeGuard>
#include <QUrl>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Delivers what is waiting in this thread's event queue. Widgets handed to deleteLater() need the
// explicit DeferredDelete call, because processEvents() called outside a running event loop leaves
// those events queued, and findChildren() would go on counting widgets that are already replaced.
void settle()
{
    // Handling one event can post another, or hand a further widget to deleteLater(), so the pair
    // runs three times. That bound is fixed: work that ends on another thread or in several steps
    // needs waitUntil() with settle() inside its condition.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Searches the whole tree below root by object name and type and answers null when nothing
// matches. Tests use that null to show that a part is not drawn, so a renamed object would make
// such a check pass for the wrong reason.
template <typename T>
T* child(QWidget* root, const QString& name)
{
    return root->findChild<T*>(name);
}

// Builds an outcome with a fixed time, so that neither the checks nor the contact sheets depend on
// the clock. A task that cannot run here is passed with succeeded false and unavailable true,
// which keeps it apart from one that ran and failed.
MaintenanceTaskOutcome outcome(MaintenanceTaskKind kind, bool succeeded, const char* message, bool unavailable = false)
{
    return MaintenanceTaskOutcome::make(kind, succeeded, QString::fromUtf8(message), Date::fromUnixSeconds(1'800'000'000),
                                        unavailable);
}

// The row's object name is a fixed prefix followed by the raw value of the kind, so a changed raw
// value also changes what this finds. The answer is null if the pane draws no such row.
QWidget* taskRow(QWidget* pane, MaintenanceTaskKind kind)
{
    return child<QWidget>(pane, QStringLiteral("maintenanceRow-") + rawValue(kind));
}

// Plays three runs in a row: the font caches fail, the DNS flush is refused, the font caches then
// succeed. The fixture keeps each started run in maintenanceRuns, at index 0, 1 and 2, and a run
// stays open until the test answers it, which is what lets the running state be examined.
TEST(MaintenancePane, ARunShowsItsSpinnerDisablesEveryRunAndKeepsEarlierOutcomes)
{
    CleanerTabFixture f;
    // The state works through services that come from the fixture, so the fixture is declared
    // first and is destroyed last. The other tests keep the same order.
    CleanerTabState state(f.services());
    auto* pane = new MaintenancePane(state.maintenance());
    // The header row ends with the section's info button.
    ASSERT_NE(pane->findChild<SectionInfoButton*>(), nullptr);
    EXPECT_EQ(pane->findChild<SectionInfoButton*>()->section(), CleanerSection::maintenance);
    ViewShot shot(pane, {480, 760}, ColorScheme::dark);
    // Searches anew on each call instead of keeping a list, because a row loses its button while
    // its task runs: the count goes from 4 to 3 and back to 4.
    const auto runButtons = [&] { return pane->findChildren<QAbstractButton*>(QStringLiteral("runTask")); };

    // Idle: four Run buttons, no outcome but the snapshot row's, the lock on the DNS row only.
    ASSERT_EQ(runButtons().size(), 4);
    for (QAbstractButton* run : runButtons())
        EXPECT_TRUE(run->isEnabled());
    // Goes through every kind, so a new one has to fit these rules or change them: the lock
    // belongs to flushDNSCache alone, and thinTimeMachineSnapshots has a standing "unavailable"
    // outcome where the others have a Run button.
    for (MaintenanceTaskKind kind : allCases<MaintenanceTaskKind>()) {
        QWidget* row = taskRow(pane, kind);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->findChild<QWidget*>(QStringLiteral("lock")) != nullptr, kind == MaintenanceTaskKind::flushDNSCache);
        const bool offered = kind != MaintenanceTaskKind::thinTimeMachineSnapshots;
        EXPECT_EQ(row->findChild<QAbstractButton*>(QStringLiteral("runTask")) != nullptr, offered);
        EXPECT_EQ(row->findChild<QWidget*>(QStringLiteral("outcomeUnavailable")) != nullptr, !offered);
    }
    EXPECT_EQ(state.statisticsText(), std::nullopt);

    // The font caches run and fail; then the DNS flush runs while that outcome stays.
    child<QAbstractButton>(taskRow(pane, MaintenanceTaskKind::purgeFontCaches), QStringLiteral("runTask"))->click();
    // The condition calls settle() because the click's effects may need queued events; without it
    // the wait would depend on waitUntil() to deliver them. The other waits in these tests follow
    // the same pattern.
    ASSERT_TRUE(waitUntil([&] { settle(); return f.maintenanceRuns.size() == 1; }));
    EXPECT_EQ(f.maintenanceRuns[0].first, MaintenanceTaskKind::purgeFontCaches);
    CleanerTabFixture::answer(f.maintenanceRuns[0].second,
                              outcome(MaintenanceTaskKind::purgeFontCaches, false, "fc-cache failed with exit status 1."));
    // An empty runningMaintenanceTask marks the end of the run. The next task is started only
    // after this, as the state has room for one running task.
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.maintenance().data().runningMaintenanceTask; }));
    // Started through the state and not by a click, so the pane has to learn of the run from the
    // state's change alone.
    state.maintenance().runMaintenanceTask(MaintenanceTaskKind::flushDNSCache);
    settle();
    EXPECT_EQ(state.maintenance().data().runningMaintenanceTask, MaintenanceTaskKind::flushDNSCache);
    EXPECT_NE(taskRow(pane, MaintenanceTaskKind::flushDNSCache)->findChild<QWidget*>(QStringLiteral("taskRunning")), nullptr);
    // Four tasks can be run, and the row of the running one shows taskRunning in place of its
    // button, which leaves 4 - 1 = 3. Those three must be disabled so that no second run can be
    // started from the pane.
    ASSERT_EQ(runButtons().size(), 3);
    for (QAbstractButton* run : runButtons())
        EXPECT_FALSE(run->isEnabled());
    // The DNS flush is still unanswered here, so this shows that starting one task does not clear
    // the outcome of another.
    QWidget* fonts = taskRow(pane, MaintenanceTaskKind::purgeFontCaches);
    ASSERT_NE(fonts->findChild<QWidget*>(QStringLiteral("outcomeFailed")), nullptr);
    EXPECT_EQ(child<StorageText>(fonts, QStringLiteral("outcomeMessage"))->text(), QLatin1String("fc-cache failed with exit status 1."));

    // A refusal is a failure the status line counts among the outcomes only.
    CleanerTabFixture::answer(f.maintenanceRuns[1].second, outcome(MaintenanceTaskKind::flushDNSCache, false, "Not authorized"));
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.maintenance().data().runningMaintenanceTask; }));
    EXPECT_EQ(state.statisticsText(), std::nullopt) << "the maintenance section is not the active one";
    state.pickSection(CleanerSection::maintenance);
    // Two outcomes are stored, font caches and DNS flush, and neither succeeded, hence 0/2. The
    // snapshot row's standing "unavailable" mark is not among them, or the second number would be
    // 3.
    EXPECT_EQ(state.statisticsText(), QStringLiteral("Completed: 0/2 tasks"));

    // A new run of the font caches replaces its outcome.
    state.maintenance().runMaintenanceTask(MaintenanceTaskKind::purgeFontCaches);
    // Index 2 is the third run of this test. It is read without a wait, so runMaintenanceTask()
    // must have passed the work to the fixture by the time it returns.
    CleanerTabFixture::answer(f.maintenanceRuns[2].second,
                              outcome(MaintenanceTaskKind::purgeFontCaches, true, "Font caches erased and rebuilt."));
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.maintenance().data().runningMaintenanceTask; }));
    // The row is looked up again because the earlier pointer may belong to a row that was replaced
    // when the state changed.
    fonts = taskRow(pane, MaintenanceTaskKind::purgeFontCaches);
    EXPECT_NE(fonts->findChild<QWidget*>(QStringLiteral("outcomeDone")), nullptr);
    // Outcomes are kept by kind, so the second font cache run overwrites the first and the total
    // stays at 2: one success, one refusal.
    EXPECT_EQ(state.statisticsText(), QStringLiteral("Completed: 1/2 tasks"));
    EXPECT_EQ(runButtons().size(), 4);
    for (QAbstractButton* run : runButtons())
        EXPECT_TRUE(run->isEnabled());
}

// Ends the work with an exception where an outcome is expected. The state has to clear the running
// task even so, since the pane's Run buttons stay disabled as long as one is set, and it has to
// store a failure with some text for the row.
TEST(MaintenancePane, AWorkThatEndsWithoutAnOutcomeStillEndsTheRun)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    state.maintenance().runMaintenanceTask(MaintenanceTaskKind::rebuildLaunchServices);
    CleanerTabFixture::fail(f.maintenanceRuns[0].second, std::make_exception_ptr(std::runtime_error("gone")));
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.maintenance().data().runningMaintenanceTask; }));
    // value() also answers for a missing key, with a default-built outcome, so a check of
    // succeeded alone could pass with nothing stored. The message check is there to tell a stored
    // failure from that default.
    const MaintenanceTaskOutcome stored = state.maintenance().data().maintenanceOutcomes.value(MaintenanceTaskKind::rebuildLaunchServices);
    EXPECT_FALSE(stored.succeeded);
    EXPECT_FALSE(stored.message.isEmpty());
}

// Draws the pane once per scripted state and saves all pictures as one sheet. Apart from the
// waits' conditions, the only check is that the sheet was saved; what the pictures show is for a
// person to judge.
TEST(MaintenancePane, ContactSheet)
{
    struct Screen {
        const char* name;
        // Brings a fresh state into the situation to be drawn. It runs after the pane and its shot
        // exist, so the pane must follow the changes as they happen and not merely read the state
        // when it is built.
        std::function<void(CleanerTabFixture&, CleanerTabState&)> drive;
    };
    // The "running" entry leaves its run unanswered on purpose: the task is then still open when
    // the picture is taken, and the spinner is in it.
    const Screen screens[] = {
        {"idle", [](CleanerTabFixture&, CleanerTabState&) {}},
        {"running", [](CleanerTabFixture&, CleanerTabState& s) { s.maintenance().runMaintenanceTask(MaintenanceTaskKind::purgeFontCaches); }},
        {"outcomes",
         [](CleanerTabFixture& f, CleanerTabState& s) {
             const std::pair<MaintenanceTaskKind, MaintenanceTaskOutcome> runs[] = {
                 {MaintenanceTaskKind::rebuildLaunchServices,
                  outcome(MaintenanceTaskKind::rebuildLaunchServices, false,
                          "update-mime-database failed with exit status 2.")},
                 {MaintenanceTaskKind::resetSpotlightIndex,
                  outcome(MaintenanceTaskKind::resetSpotlightIndex, false, "Not available on this system", true)},
                 {MaintenanceTaskKind::purgeFontCaches,
                  outcome(MaintenanceTaskKind::purgeFontCaches, true, "Font caches erased and rebuilt.")},
                 {MaintenanceTaskKind::flushDNSCache, outcome(MaintenanceTaskKind::flushDNSCache, false, "Not authorized")},
             };
             // The runs go strictly one after the other: each is answered and has ended before the
             // next starts. last() is therefore the request made just above, whichever round this
             // is.
             for (const auto& [kind, result] : runs) {
                 s.maintenance().runMaintenanceTask(kind);
                 CleanerTabFixture::answer(f.maintenanceRuns.last().second, result);
                 waitUntil([&] { settle(); return !s.maintenance().data().runningMaintenanceTask; });
             }
         }},
    };
    ContactSheet sheet;
    for (const Screen& screen : screens) {
        // Each screen gets its own fixture and state, so outcomes from one picture cannot turn up
        // in the next. Only the sheet lives across the rounds.
        CleanerTabFixture f;
        CleanerTabState state(f.services());
        auto* pane = new MaintenancePane(state.maintenance());
        ViewShot shot(pane, {480, 820}, ColorScheme::dark);
        screen.drive(f, state);
        settle();
        sheet.add(QStringLiteral("maintenance: ") + QLatin1String(screen.name), shot);
    }
    // save() answers an empty value when it could not write the sheet, so this is the check that
    // the picture file exists.
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-maintenance-panes.png")).isEmpty());
}

// The plug-in rows drawn now, by their entries' paths.
QList<QWidget*> extensionRows(QWidget* pane)
{
    return pane->findChildren<QWidget*>(QStringLiteral("extensionRow"));
}

// Rows share one object name and are told apart by their entryId property, which holds the entry's
// path. The answer is null if no row has that path, and the pointer is good only until the list is
// drawn again, so the test calls this anew after each change.
QWidget* extensionRow(QWidget* pane, const QString& path)
{
    for (QWidget* row : extensionRows(pane))
        if (row->property("entryId").toString() == path)
            return row;
    return nullptr;
}

// Runs the pane over the real scanner and the real file calls, with a temporary home, system
// folder and Trash. Only the user's answers and the move to the Trash are scripted. The steps
// build on each other: list, cancel, confirm, then a removal that the scanner refuses.
TEST(ExtensionsPane, TheRealScannerOnAFixtureHomeTrashesOnlyAfterTheQuestion)
{
    // The user's LV2 bundle, a one-file CLAP plug-in, and a link from the
    // user's LV2 folder into the system's (whose packages own it).
    test::FakeHome home;
    // A temporary folder apart from the home, so the link made below really leads out of the home
    // and into what the scanner is told is the system's.
    QTemporaryDir system;
    home.write(QStringLiteral(".lv2/a.lv2/manifest.ttl"), QByteArray(5000, 'm'));
    home.write(QStringLiteral(".lv2/a.lv2/a.so"), QByteArray(70000, 's'));
    home.write(QStringLiteral(".clap/Solo.clap"), QByteArray(30000, 'c'));
    // mkpath() creates the whole chain of folders. It has to come first, as opening a file for
    // writing does not create the folders above it.
    QDir(system.path()).mkpath(QStringLiteral("lib/lv2/Real.lv2"));
    QFile real(system.path() + QStringLiteral("/lib/lv2/Real.lv2/manifest.ttl"));
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.write(QByteArray(9000, 'r'));
    real.close();
    home.link(QStringLiteral(".lv2/Linked.lv2"), system.path() + QStringLiteral("/lib/lv2/Real.lv2"));

    // The scanner and the test's own size measurement share this object, so the expected sizes
    // come from the same file calls as the drawn ones.
    auto fs = std::make_shared<PosixFsOps>();
    SystemExtensionsScanner::Dependencies dependencies;
    dependencies.fs = fs;
    // The home is captured by reference. It is declared before the scanner and so outlives it.
    dependencies.profile = [&home] { return home.profile(); };
    // This test creates only the lib folder; the share folder named here does not exist, so the
    // scan also has to get along with a missing folder.
    dependencies.systemShare = system.path() + QStringLiteral("/share");
    dependencies.systemLib = system.path() + QStringLiteral("/lib");
    const QString trash = home.path(QStringLiteral("Trash/files"));
    // The rename below does not create its target folder, so the Trash must exist before the first
    // removal.
    QDir().mkpath(trash);
    // Stands in for the desktop's Trash with a plain rename that keeps the last path component:
    // ".lv2/a.lv2" becomes "Trash/files/a.lv2", the place checked after the confirmed removal. The
    // second argument is not used.
    dependencies.moveItemToTrash = [trash](const QString& path, double) {
        QFile::rename(path, trash + QLatin1Char('/') + QFileInfo(path).fileName());
    };
    SystemExtensionsScanner scanner(std::move(dependencies));

    CleanerTabFixture f;
    CleanerTabServices services = f.services();
    // The services refer to the scanner by reference, and it is declared before the state that
    // calls them. All replacements are made before the state is built from these services.
    services.scanExtensions = [&scanner] { return scanner.scanExtensions(); };
    services.removeExtension = [&scanner](const SystemExtensionEntry& entry) { return scanner.removeExtension(entry); };
    services.homeFolder = home.home();
    // Records each question and gives the next scripted answer. With no answer left it says no, so
    // a question the test did not foresee can never move anything to the Trash.
    services.ask = [&f](const CleanerQuestion& question) {
        f.questions.append(question);
        return f.answers.isEmpty() ? false : f.answers.takeFirst();
    };
    CleanerTabState state(services);
    auto* pane = new ExtensionsPane(state);
    // The header row ends with the section's info button.
    ASSERT_NE(pane->findChild<SectionInfoButton*>(), nullptr);
    EXPECT_EQ(pane->findChild<SectionInfoButton*>()->section(), CleanerSection::extensions);
    ViewShot shot(pane, {480, 600}, ColorScheme::dark);
    state.loadSection(CleanerSection::extensions);
    ASSERT_TRUE(waitUntil([&] { settle(); return state.extensions().data().hasScannedExtensions; }));

    const QString bundle = home.path(QStringLiteral(".lv2/a.lv2"));
    const QString solo = home.path(QStringLiteral(".clap/Solo.clap"));
    const QString linked = home.path(QStringLiteral(".lv2/Linked.lv2"));
    const QString systems = system.path() + QStringLiteral("/lib/lv2/Real.lv2");
    // The four are the bundle, the one-file plug-in, the link and the system's bundle. The link
    // and its target are listed separately, although both lead to the same files.
    ASSERT_EQ(extensionRows(pane).size(), 4);
    for (const QString& path : {bundle, solo, linked, systems}) {
        QWidget* row = extensionRow(pane, path);
        ASSERT_NE(row, nullptr) << path.toStdString();
        // Sizes as the scanner measures them (a one-file plug-in is its own
        // size, a link is not followed); no size is written when it is 0.
        const quint64 bytes = SystemExtensionsScanner::bundleSize(*fs, path);
        // Only the link measures 0, because it is not followed. This also makes sure that the
        // other three have a size, so the label check below compares real texts for them.
        EXPECT_EQ(bytes == 0, path == linked) << path.toStdString();
        // For the link there is no label at all. A missing label and a size of 0 both become an
        // empty string, so one comparison covers both cases.
        auto* size = child<StorageText>(row, QStringLiteral("extensionSize"));
        EXPECT_EQ(size ? size->text() : QString(), bytes ? Format::bytes(bytes) : QString()) << path.toStdString();
        // The linked entry lies in the user's own folder and still gets no button, so where an
        // entry is found does not decide this alone: its target belongs to the system.
        EXPECT_EQ(child<QAbstractButton>(row, QStringLiteral("trashExtension")) != nullptr, path == bundle || path == solo)
            << "the system's plug-ins have no Trash button: " << path.toStdString();
    }
    EXPECT_TRUE(child<StorageText>(extensionRow(pane, bundle), QStringLiteral("extensionDetail"))->text().endsWith(QLatin1String("~/.lv2/a.lv2")));

    // Cancel leaves the bundle; the question names it, its size and the Trash.
    const QString sizeText = Format::bytes(SystemExtensionsScanner::bundleSize(*fs, bundle));
    f.answers = {false};
    child<QAbstractButton>(extensionRow(pane, bundle), QStringLiteral("trashExtension"))->click();
    ASSERT_TRUE(waitUntil([&] { settle(); return f.questions.size() == 1; }));
    EXPECT_EQ(f.questions[0].title, QStringLiteral("Move \u201ca\u201d to the Trash?"));
    EXPECT_TRUE(f.questions[0].message.contains(sizeText)) << f.questions[0].message.toStdString();
    EXPECT_TRUE(f.questions[0].message.contains(QLatin1String("Trash")));
    EXPECT_EQ(f.questions[0].confirmText, QLatin1String("Move to Trash"));
    // Gives queued work a chance to run before the check that the bundle is still there. Without
    // it, a removal started in spite of the refusal could go unnoticed.
    settle();
    EXPECT_TRUE(QFileInfo::exists(bundle));

    // Confirmed, it goes to the Trash and the list is read again.
    f.answers = {true};
    child<QAbstractButton>(extensionRow(pane, bundle), QStringLiteral("trashExtension"))->click();
    // Three rows mean that the list was read again after the move: 4 - 1. The file checks come
    // after this wait because the removal is not bound to finish within the click.
    ASSERT_TRUE(waitUntil([&] { settle(); return extensionRows(pane).size() == 3; }));
    EXPECT_FALSE(QFileInfo::exists(bundle));
    EXPECT_TRUE(QFileInfo(trash + QStringLiteral("/a.lv2")).isDir());
    EXPECT_EQ(child<QWidget>(pane, QStringLiteral("removalFailure")), nullptr);

    // The system's plug-in, asked for anyway, is refused with the scanner's reason and stays listed.
    const SystemExtensionEntry system_ = *std::find_if(state.extensions().data().extensionsList.begin(), state.extensions().data().extensionsList.end(),
                                                       [&](const SystemExtensionEntry& e) { return e.id == linked; });
    // The request step, which would ask the user, drops a system entry before any question. The
    // count stays at 2, one from the cancelled and one from the confirmed removal.
    state.extensions().requestExtensionRemoval(system_);
    EXPECT_EQ(f.questions.size(), 2) << "no question for the system's plug-in";
    // Goes past the question straight to the removal, to show that the refusal does not depend on
    // the pane hiding its button: the scanner itself turns the entry down and the pane shows its
    // text.
    state.extensions().removeExtension(system_);
    ASSERT_TRUE(waitUntil([&] { settle(); return child<StorageText>(pane, QStringLiteral("removalFailure")) != nullptr; }));
    EXPECT_EQ(child<StorageText>(pane, QStringLiteral("removalFailure"))->text(),
              SystemExtensionsError(SystemExtensionsError::systemProvidedCode).description());
    // Tests the link itself and not its target. exists() would follow the link and so could not
    // tell whether the link had been replaced.
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    ASSERT_TRUE(waitUntil([&] { settle(); return extensionRow(pane, linked) != nullptr; }));
}

// Builds an entry from its number alone. Each third one has size 0 and so covers the case without
// a size label: 1 gives 1,234,567 bytes, 2 gives 2,469,134 and 3 gives 0. A system entry gets a
// very long name, which tests how the row copes with it.
SystemExtensionEntry plugin(int i, bool system = false)
{
    const QString path = system ? QStringLiteral("/usr/share/thumbnailers/a-very-long-thumbnailer-name-%1.thumbnailer").arg(i)
                                : QStringLiteral("/home/alice/.lv2/plugin-%1.lv2").arg(i);
    return SystemExtensionEntry::make(QUrl::fromLocalFile(path), std::nullopt, SystemExtensionType::audioPlugin,
                                      i % 3 == 0 ? 0 : quint64(i) * 1'234'567, system, false);
}

TEST(ExtensionsPane, ContactSheet)
{
    struct Screen {
        const char* name;
        std::optional<QList<SystemExtensionEntry>> found; // none: never scanned
    };
    QList<SystemExtensionEntry> ten, twenty;
    for (int i = 1; i <= 20; ++i)
        (i <= 10 ? ten : twenty).append(plugin(i, i == 2));
    // The loop put 1 to 10 into one list and 11 to 20 into the other, so the second becomes the
    // full twenty only here. Entry 2, the system one, is therefore in both pictures.
    twenty = ten + twenty;
    const Screen screens[] = {
        {"never scanned", std::nullopt},
        {"none found", QList<SystemExtensionEntry>{}},
        {"10 rows, a system row", ten},
        {"20 rows", twenty},
    };
    ContactSheet sheet;
    for (const Screen& screen : screens) {
        CleanerTabFixture f;
        CleanerTabServices services = f.services();
        services.homeFolder = QStringLiteral("/home/alice");
        CleanerTabState state(services);
        auto* pane = new ExtensionsPane(state);
        ViewShot shot(pane, {480, 560}, ColorScheme::dark);
        // No list and an empty list are different cases. Without a scan the headline is the
        // general title; after a scan that found nothing it reads "0 Plug-ins" and the
        // noExtensions part appears.
        if (screen.found) {
            state.extensions().scanExtensions();
            CleanerTabFixture::answer(f.extensionScans[0], *screen.found);
            ASSERT_TRUE(waitUntil([&] { settle(); return state.extensions().data().hasScannedExtensions; }));
            EXPECT_EQ(child<StorageText>(pane, QStringLiteral("extensionsHeadline"))->text(),
                      QStringLiteral("%1 Plug-ins").arg(screen.found->size()));
            EXPECT_EQ(child<QWidget>(pane, QStringLiteral("noExtensions")) != nullptr, screen.found->isEmpty());
        } else {
            EXPECT_EQ(child<StorageText>(pane, QStringLiteral("extensionsHeadline"))->text(), QLatin1String("Plug-ins & Thumbnailers"));
            EXPECT_TRUE(extensionRows(pane).isEmpty());
        }
        settle();
        sheet.add(QStringLiteral("plug-ins: ") + QLatin1String(screen.name), shot);
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-plugins-panes.png")).isEmpty());
}

// Three blocks for the desktop's tweaks (Files, Dock, Screenshots with the
// format row); a switch calls the action and shows the stored state until it
// is read back, a row being applied shows a spinner, and a desktop without
// tweaks says why above the screenshots block and its format picker.
TEST(TweaksPane, BlocksPerSectionSwitchesAndTheFormatPicker)
{
    CleanerTabFixture f;
    // Fills in the four fields the pane's text depends on and leaves the last two empty. That is
    // enough because reads and writes are answered by the fixture and no real setting is touched.
    const auto tweak = [](const char* id, TweakSection section, const char* title, const char* subtitle) {
        return TweakDefinition{QLatin1String(id), section, QLatin1String(title), QLatin1String(subtitle), {}, {}};
    };
    f.tweaks = {tweak("finder.showHiddenFiles", TweakSection::finder, "Show Hidden Files",
                      "Reveals dotfiles in every file manager window and file chooser."),
                tweak("dock.noAutohideDelay", TweakSection::dock, "Remove Autohide Delay",
                      "Makes the dock appear at once when your pointer reaches the screen edge."),
                tweak("dock.fastAnimation", TweakSection::dock, "Speed Up Dock Animation",
                      "Shortens the dock's show and hide animation from 0.2 s to a snappy 0.1 s.")};
    CleanerTabServices services = f.services();
    CleanerTabState state(services);
    auto* pane = new TweaksPane(state);
    ASSERT_NE(pane->findChild<SectionInfoButton*>(), nullptr);
    ViewShot shot(pane, {480, 520}, ColorScheme::dark);
    ContactSheet sheet;

    // Picking the section starts the reading. None of the reads is answered yet, so the loading
    // state holds for as long as the checks and the picture need it.
    state.pickSection(CleanerSection::tweaks);
    settle();
    EXPECT_NE(child<QWidget>(pane, QStringLiteral("tweaksLoading")), nullptr);
    EXPECT_TRUE(pane->findChildren<SwitchToggle*>().isEmpty()) << "nothing to switch while reading";
    EXPECT_EQ(child<QWidget>(pane, QStringLiteral("screenshotFormatPicker")), nullptr);
    sheet.add(QStringLiteral("tweaks: reading"), shot);
    // Takes the reads from the front as they arrive and waits before each one, so it works whether
    // they come together or one by one. The first answer makes Show Hidden Files on, the other two
    // leave the dock tweaks off.
    for (bool on : {true, false, false}) {
        ASSERT_TRUE(waitUntil([&] { settle(); return !f.tweakReads.isEmpty(); }));
        CleanerTabFixture::answer(f.tweakReads.takeFirst(), on);
    }
    ASSERT_TRUE(waitUntil([&] { settle(); return !f.formatReads.isEmpty(); }));
    CleanerTabFixture::answer(f.formatReads.takeFirst(), ScreenshotFormat::jpg);
    ASSERT_TRUE(waitUntil([&] { settle(); return state.tweaks().data().hasLoadedTweaks; }));
    settle();

    EXPECT_NE(child<QWidget>(pane, QStringLiteral("tweaksBlock-Finder")), nullptr);
    EXPECT_NE(child<QWidget>(pane, QStringLiteral("tweaksBlock-Dock")), nullptr);
    EXPECT_NE(child<QWidget>(pane, QStringLiteral("tweaksBlock-Screenshots")), nullptr);
    EXPECT_EQ(child<QWidget>(pane, QStringLiteral("tweaksUnavailable")), nullptr);
    QList<SwitchToggle*> switches = pane->findChildren<SwitchToggle*>();
    ASSERT_EQ(switches.size(), 3);
    EXPECT_TRUE(switches[0]->isChecked());
    EXPECT_FALSE(switches[1]->isChecked());
    auto* picker = child<SegmentedPicker>(pane, QStringLiteral("screenshotFormatPicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->options(), (QStringList{"PNG", "JPG", "PDF", "TIFF"}));
    // Index 1 is JPG in the options above, the format the fixture gave as stored.
    EXPECT_EQ(picker->selectedIndex(), 1);
    // The long subtitles wrap instead of being cut.
    for (StorageText* text : pane->findChildren<StorageText*>(QStringLiteral("tweakSubtitle")))
        EXPECT_TRUE(text->wordWrap());
    // Counts the switches that are on, here one of three. The screenshot format is not counted.
    EXPECT_EQ(state.statisticsText(), QStringLiteral("1 Tweak Enabled"));
    sheet.add(QStringLiteral("tweaks: loaded"), shot);
    test::saveScreenshot(shot.grab(), QStringLiteral("cleaner-tweaks-pane"));

    // Switching the dock's delay on: a spinner in its row alone until read back.
    switches[1]->click();
    settle();
    EXPECT_NE(child<QWidget>(pane, QStringLiteral("tweakApplying")), nullptr);
    // The row being applied shows its spinner instead of its switch, so 3 - 1 = 2 remain.
    EXPECT_EQ(pane->findChildren<SwitchToggle*>().size(), 2);
    sheet.add(QStringLiteral("tweaks: applying"), shot);
    ASSERT_EQ(f.tweakWrites.size(), 1);
    CleanerTabFixture::answer(f.tweakWrites.takeFirst(), true);
    // After the write the state reads the tweak back, and the test has to answer that read too.
    // The switch is meant to show what is stored, not what was asked for.
    ASSERT_TRUE(waitUntil([&] { settle(); return !f.tweakReads.isEmpty(); }));
    CleanerTabFixture::answer(f.tweakReads.takeFirst(), true);
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.tweaks().data().applyingTweakID; }));
    settle();
    // The list is fetched again because the clicked row lost its switch while it was being
    // applied, so the earlier pointers must not be used.
    switches = pane->findChildren<SwitchToggle*>();
    ASSERT_EQ(switches.size(), 3);
    EXPECT_TRUE(switches[1]->isChecked());

    // Choosing PDF: the picker gives way to a spinner until the change is stored.
    child<SegmentedPicker>(pane, QStringLiteral("screenshotFormatPicker"))->picked(2);
    settle();
    EXPECT_NE(child<QWidget>(pane, QStringLiteral("screenshotFormatApplying")), nullptr);
    ASSERT_EQ(f.formatWrites.size(), 1);
    CleanerTabFixture::answer(f.formatWrites.takeFirst(), true);
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.tweaks().data().isApplyingScreenshotFormat; }));
    settle();
    EXPECT_EQ(child<SegmentedPicker>(pane, QStringLiteral("screenshotFormatPicker"))->selectedIndex(), 2);
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-tweaks-panes.png")).isEmpty());
}

TEST(TweaksPane, ADesktopWithoutTweaksSaysWhyAndKeepsTheFormatPicker)
{
    CleanerTabFixture f;
    CleanerTabServices services = f.services();
    // Uses the engine's own reason, and the pane's text is compared with the same call below, so
    // the wording can change without touching this test.
    services.tweaksUnavailable = []() -> std::optional<QString> { return HiddenTweaksEngine::unavailableReason(); };
    CleanerTabState state(services);
    auto* pane = new TweaksPane(state);
    ViewShot shot(pane, {480, 360}, ColorScheme::dark);
    state.pickSection(CleanerSection::tweaks);
    // The first thing to answer is the format read: with the tweaks unavailable, the section still
    // loads the screenshot format, and loading ends once that is known.
    ASSERT_TRUE(waitUntil([&] { settle(); return !f.formatReads.isEmpty(); }));
    CleanerTabFixture::answer(f.formatReads[0], ScreenshotFormat::png);
    ASSERT_TRUE(waitUntil([&] { settle(); return state.tweaks().data().hasLoadedTweaks; }));
    settle();
    auto* reason = child<StorageText>(pane, QStringLiteral("tweaksUnavailableReason"));
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->text(), HiddenTweaksEngine::unavailableReason());
    EXPECT_TRUE(pane->findChildren<SwitchToggle*>().isEmpty());
    EXPECT_EQ(child<QWidget>(pane, QStringLiteral("tweaksBlock-Finder")), nullptr);
    EXPECT_EQ(child<QWidget>(pane, QStringLiteral("tweaksBlock-Dock")), nullptr);
    EXPECT_NE(child<QWidget>(pane, QStringLiteral("tweaksBlock-Screenshots")), nullptr);
    ASSERT_NE(child<SegmentedPicker>(pane, QStringLiteral("screenshotFormatPicker")), nullptr);
    EXPECT_EQ(child<SegmentedPicker>(pane, QStringLiteral("screenshotFormatPicker"))->selectedIndex(), 0);
    // Nothing is counted where nothing can be switched.
    EXPECT_EQ(state.statisticsText(), std::nullopt);
    test::saveScreenshot(shot.grab(), QStringLiteral("cleaner-tweaks-pane-none"));
}

// Follows a revoke from the pane's chip through the real engine and D-Bus client to a fake
// permission store on a private bus. The outcome is checked in the store as well as in the pane,
// so a chip that merely disappears does not pass.
TEST(PermissionsAuditPane, ARevokeConfirmedInThePaneDropsTheGrantFromTheStore)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // The store gets a thread with its own event loop, so it can answer bus calls while another
    // thread is blocked waiting for the reply.
    QThread storeThread;
    storeThread.start();
    auto* store = new test::FakePermissionStore;
    // Looks under the store's lock, since the store's thread may change the tables at the same
    // time. value() answers an empty entry for a missing key and adds nothing, so asking does not
    // alter the store.
    const auto holds = [store](const QString& table, const QString& id, const QString& app) {
        QMutexLocker lock(&store->mutex);
        return store->tables.value(table).value(id).contains(app);
    };
    // Filled without the lock, which is possible only here: the store has not been moved to its
    // thread or put on the bus, so no other thread knows of it.
    store->tables[QStringLiteral("devices")][QStringLiteral("camera")] = {{QStringLiteral("org.gnome.Cheese"), {QStringLiteral("yes")}}};
    store->tables[QStringLiteral("devices")][QStringLiteral("microphone")] = {{QStringLiteral("org.gnome.Cheese"), {QStringLiteral("yes")}}};
    store->moveToThread(&storeThread);
    // The order matters: leave the bus so that no new calls arrive, stop the thread and wait for
    // it, and only then delete the store it was serving. As a scope guard this also runs when an
    // ASSERT ends the test early, and after everything declared below it is destroyed.
    const auto stop = qScopeGuard([&] {
        QDBusConnection::disconnectFromBus(QStringLiteral("pane-store"));
        storeThread.quit();
        storeThread.wait();
        delete store;
    });
    QDBusConnection server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("pane-store"));
    server.registerService(QString::fromLatin1(PortalFlatpakPermissions::serviceName));
    // ExportAdaptors puts only the adaptors attached to the store on the bus, not slots of the
    // store object itself.
    server.registerObject(QString::fromLatin1(PortalFlatpakPermissions::objectPath), store, QDBusConnection::ExportAdaptors);
    // A second connection under its own name, so the client's calls really travel over the bus to
    // the service on the first one.
    LinuxDBusClient client(QDBusConnection::connectToBus(bus.address(), QStringLiteral("pane-client")));
    // A flatpak tool that knows no application and grants its sandboxes nothing.
    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("flatpak"));
    // The script prints a bare [Context] heading for "info" and nothing for other commands, and
    // always succeeds. The grants that the audit finds can thus come only from the store.
    test::writeFile(tool, "#!/bin/sh\ncase \"$1\" in info) printf '[Context]\\n' ;; esac\nexit 0\n");
    // The file was written as plain text; without the owner's execute right it could not be
    // started as a program.
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    PortalFlatpakPermissions source(client, tool);
    SerialExecutor executor(QStringLiteral("com.quorvel.test.paneAudit"), "pane-audit");
    // The list of installed applications is empty, so Cheese is known to the engine only through
    // its entries in the store.
    PrivacyAuditEngine engine({source, executor, [] { return QList<InstalledAppEntry>{}; }, {}});

    CleanerTabFixture f;
    CleanerTabServices services = f.services();
    services.hasFullDiskAccess = [&engine] { return engine.hasFullDiskAccess(); };
    services.scanPermissions = [&engine] { return engine.scanPermissions(); };
    services.scanAllAppsWithPermissionStatus = [&engine] { return engine.scanAllAppsWithPermissionStatus(); };
    services.unauditableServices = [&engine] { return engine.unauditableServices(); };
    services.revokePermission = [&engine](PermissionService service, const QString& id) { return engine.revoke(service, id); };
    CleanerTabState state(services);
    auto* pane = new PermissionsAuditPane(state);
    // The header row ends with the section's info button.
    ASSERT_NE(pane->findChild<SectionInfoButton*>(), nullptr);
    EXPECT_EQ(pane->findChild<SectionInfoButton*>()->section(), CleanerSection::permissionsAudit);
    ViewShot shot(pane, {480, 400}, ColorScheme::dark);
    state.pickSection(CleanerSection::permissionsAudit);
    EXPECT_NE(child<QWidget>(pane, QStringLiteral("auditSpinner")), nullptr) << "a spinner before the first check";
    // Both flags are needed: the first says that a check has finished at some time, the second
    // that none is under way which could redraw the chips while they are used.
    ASSERT_TRUE(waitUntil([&] { settle(); return state.permissions().data().hasScannedPermissions && !state.permissions().data().isScanningPermissions; }));
    settle();
    auto* camera = child<QAbstractButton>(pane, QStringLiteral("grantedChip-camera"));
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(child<QAbstractButton>(pane, QStringLiteral("grantedChip-microphone")), nullptr);

    // Cancel keeps the grant; the question names the application and the permission.
    f.answers = {false};
    camera->click();
    ASSERT_TRUE(waitUntil([&] { settle(); return f.questions.size() == 1; }));
    // Only the identifier org.gnome.Cheese was supplied, with no installed entry to give a display
    // name, so the "Cheese" in the title comes from the identifier.
    EXPECT_EQ(f.questions[0].title, QLatin1String("Revoke Camera for Cheese?"));
    settle();
    EXPECT_TRUE(holds(QStringLiteral("devices"), QStringLiteral("camera"), QStringLiteral("org.gnome.Cheese")));

    // Revoke drops it from the store; the row keeps the microphone only.
    f.answers = {true};
    // The chip is looked up again because the pane may have been redrawn since the cancelled
    // question.
    child<QAbstractButton>(pane, QStringLiteral("grantedChip-camera"))->click();
    ASSERT_TRUE(waitUntil([&] { settle(); return state.permissions().data().revokedPermissionsCount == 1; }));
    EXPECT_FALSE(holds(QStringLiteral("devices"), QStringLiteral("camera"), QStringLiteral("org.gnome.Cheese")));
    // Both grants belong to the same application and lie in the same table under different ids, so
    // this shows that the revoke removed one permission and not the application as a whole.
    EXPECT_TRUE(holds(QStringLiteral("devices"), QStringLiteral("microphone"), QStringLiteral("org.gnome.Cheese")));
    settle();
    EXPECT_EQ(child<QWidget>(pane, QStringLiteral("grantedChip-camera")), nullptr);
    EXPECT_NE(child<QWidget>(pane, QStringLiteral("grantedChip-microphone")), nullptr);
    EXPECT_EQ(state.statisticsText(), QStringLiteral("Revoked: 1"));
}

TEST(PermissionsAuditPane, ContactSheet)
{
    AppPermissionAudit installed = permissionAudit("org.gnome.Cheese", {PermissionService::camera, PermissionService::microphone});
    // The desktop file's URL is what sets an installed application apart here; the "gone" entry
    // below is left without one.
    installed.appURL = QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/org.gnome.Cheese.desktop"));
    const AppPermissionAudit gone = permissionAudit("com.example.averyveryverylongapplicationidentifier.OldTool", {PermissionService::location});
    AppPermissionAudit native = permissionAudit("org.gnome.TextEditor", {});
    // An application outside a sandbox has no grants to list. The pane marks it with the
    // unrestrictedBadge, which the "cannot be checked" screen looks for.
    native.isSandboxed = false;
    native.appURL = QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/org.gnome.TextEditor.desktop"));
    const QList<PermissionService> storeServices{PermissionService::camera, PermissionService::microphone,
                                                 PermissionService::screenRecording, PermissionService::location};
    struct Screen {
        const char* name;
        bool showAll;
        std::optional<QList<AppPermissionAudit>> found; // none: the first check runs
        QList<PermissionService> unauditable;
    };
    const Screen screens[] = {
        {"before the first check", false, std::nullopt, {}},
        {"with access", false, QList<AppPermissionAudit>{installed, gone}, {}},
        {"show all", true, QList<AppPermissionAudit>{installed, gone, native}, {}},
        {"empty", false, QList<AppPermissionAudit>{}, {}},
        {"cannot be checked", true, QList<AppPermissionAudit>{native}, storeServices},
    };
    ContactSheet sheet;
    for (const Screen& screen : screens) {
        CleanerTabFixture f;
        CleanerTabServices services = f.services();
        // Cheese has an icon of its own; the others draw the generic symbol.
        services.applicationIcon = [](const QString& id) {
            // An empty QIcon says that there is no icon. The pane then draws no appIcon part,
            // which is why the check below expects one exactly when Cheese is in the list.
            if (id != QLatin1String("org.gnome.Cheese"))
                return QIcon();
            QPixmap picture(26, 26);
            picture.fill(QColor(0x4a, 0x90, 0xd9));
            return QIcon(picture);
        };
        CleanerTabState state(services);
        auto* pane = new PermissionsAuditPane(state);
        ViewShot shot(pane, {480, 460}, ColorScheme::dark);
        // Set before the refresh because it decides which scan is called: all applications, or
        // only those with access. The answer further down picks its request by the same flag.
        state.permissions().setShowAllAppsInPermissionsAudit(screen.showAll);
        state.permissions().refreshPermissionsAudit();
        if (screen.found) {
            CleanerTabFixture::answer(screen.showAll ? f.allAppScans[0] : f.permissionScans[0], *screen.found);
            // The unauditable services are asked for only once the scan is answered, hence the
            // wait between the two answers. The check counts as done after both.
            ASSERT_TRUE(waitUntil([&] { settle(); return !f.unauditableReads.isEmpty(); }));
            CleanerTabFixture::answer(f.unauditableReads[0], screen.unauditable);
            ASSERT_TRUE(waitUntil([&] { settle(); return state.permissions().data().hasScannedPermissions; }));
            settle();
            const auto headline = child<StorageText>(pane, QStringLiteral("auditHeadline"))->text();
            // The wording depends on the mode and the number on the list: three entries with show
            // all give "3 apps scanned", two without it "2 apps with access".
            EXPECT_EQ(headline, QString::fromLatin1(screen.showAll ? "%1 apps scanned" : "%1 apps with access").arg(screen.found->size()));
            EXPECT_EQ(child<QWidget>(pane, QStringLiteral("auditEmpty")) != nullptr, screen.found->isEmpty());
            EXPECT_EQ(child<QWidget>(pane, QStringLiteral("appIcon")) != nullptr, screen.found->contains(installed))
                << "the installed app's own icon";
            EXPECT_EQ(child<QWidget>(pane, QStringLiteral("uncheckedNotice")) != nullptr, !screen.unauditable.isEmpty());
            if (!screen.unauditable.isEmpty())
                EXPECT_NE(child<QWidget>(pane, QStringLiteral("unrestrictedBadge")), nullptr) << "an app outside a sandbox is not restricted";
        } else {
            // This screen's scan is never answered, so the pane stays in its first check and the
            // picture shows the spinner.
            EXPECT_NE(child<QWidget>(pane, QStringLiteral("auditSpinner")), nullptr);
        }
        sheet.add(QStringLiteral("audit: ") + QLatin1String(screen.name), shot);
    }
    // The question marks of a show-all row whose services cannot be checked now.
    {
        CleanerTabFixture f;
        CleanerTabState state(f.services());
        auto* pane = new PermissionsAuditPane(state);
        ViewShot shot(pane, {480, 300}, ColorScheme::dark);
        state.permissions().setShowAllAppsInPermissionsAudit(true);
        state.permissions().refreshPermissionsAudit();
        CleanerTabFixture::answer(f.allAppScans[0], QList<AppPermissionAudit>{installed});
        ASSERT_TRUE(waitUntil([&] { settle(); return !f.unauditableReads.isEmpty(); }));
        // Only screen recording is reported as impossible to check. One row then shows all three
        // kinds of chip: camera granted, screen recording unchecked and location without access.
        // An unknown permission must not be drawn as one that was denied.
        CleanerTabFixture::answer(f.unauditableReads[0], QList<PermissionService>{PermissionService::screenRecording});
        ASSERT_TRUE(waitUntil([&] { settle(); return state.permissions().data().hasScannedPermissions; }));
        settle();
        auto* unchecked = child<QWidget>(pane, QStringLiteral("uncheckedChip-screenRecording"));
        ASSERT_NE(unchecked, nullptr);
        EXPECT_EQ(unchecked->toolTip(), QLatin1String("Screen Recording: Cannot be checked now"));
        EXPECT_NE(child<QWidget>(pane, QStringLiteral("grantedChip-camera")), nullptr) << "granted shows as granted";
        EXPECT_NE(child<QWidget>(pane, QStringLiteral("noAccessChip-location")), nullptr);
        sheet.add(QStringLiteral("audit: a permission that cannot be checked"), shot);
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-audit-panes.png")).isEmpty());
}

} // namespace


// The settings window offscreen: one window kept across closes, the sidebar
// and the search, hits that take the user to their section, the About tab's
// rows (feedback mail, debug identifier, updates) and a contact sheet of
// every tab built so far.
#include "Quorvel/Settings/PreferencesAbout.h"
#include "Quorvel/Settings/PreferencesAboutTab.h"
#include "Quorvel/Settings/PreferencesPages.h"
#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Settings/PreferencesSearchResults.h"
#include "Quorvel/Settings/PreferencesUpdatesSection.h"
#include "Quorvel/Settings/PreferencesWindow.h"
#include "Quorvel/Settings/PreferencesWindowController.h"
#include "Quorvel/Shell/UpdaterController.h"
#include "tests/Settings/EveryPreferencesEngine.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/Divider.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/LanguageBundle.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QApplication>
#include <QAbstractButton>
#include "Quorvel/Parts/PowerControls.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel {
namespace {

// Takes the "mailto" links the desktop would hand to a mail program.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    // Links in the order they arrived. The feedback test also counts them to show that a second,
    // mail-less window opened nothing.
    QList<QUrl> opened;
public slots:
    // Qt calls this slot by the name "open" given to setUrlHandler, so renaming it or changing its
    // QUrl parameter breaks the link at run time, not at compile time.
    void open(const QUrl& url) { opened.append(url); }
};

// Timers on a clock the test moves: each run waits until its time comes,
// and is dropped when its context is gone by then.
class TestClock {
public:
    // Hands out a stand-alone function in the form PreferencesServices::after takes. It holds a
    // plain pointer to this clock, so the clock must outlive every window that was given it.
    std::function<void(QObject*, int, std::function<void()>)> after()
    {
        return [this](QObject* context, int ms, std::function<void()> run) {
            // The due time is absolute: a run asked for at 1500 with a delay of 2000 is stored as
            // 3500. The QPointer turns null when the context is destroyed.
            m_pending.append({QPointer<QObject>(context), m_now + ms, std::move(run)});
        };
    }
    // Moves the time in one step, then runs what is due in the order it was asked for, not in the
    // order of due times. A run started from here already sees the new time, so a delay it asks
    // for counts from there.
    void advance(int ms)
    {
        m_now += ms;
        // Goes by index because a run may append to the list, which could invalidate iterators. An
        // entry appended with no delay is reached in the same pass.
        for (qsizetype i = 0; i < m_pending.size();) {
            if (m_pending[i].due > m_now) {
                ++i;
                continue;
            }
            // Taken out before it runs, so the callback finds the list without itself and may add
            // to it. The next entry moves into this index, which is why i stays as it is.
            Pending due = m_pending.takeAt(i);
            if (due.context)
                due.run();
        }
    }
    // Entries whose context is gone still count until advance() reaches their time and removes
    // them.
    qsizetype pending() const { return m_pending.size(); }

private:
    struct Pending {
        QPointer<QObject> context;
        // In milliseconds on the scale of m_now, not a delay.
        qint64 due;
        std::function<void()> run;
    };
    qint64 m_now = 0;
    QList<Pending> m_pending;
};

// Members are built from top to bottom and destroyed in reverse, and that order matters: the
// settings file lies in dir, the updater holds pointers to settings and network, and the engines
// use settings and the folder. googletest makes a new fixture for each test, so no stored value
// passes from one test to the next.
class PreferencesWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    ColorSchemeSource scheme{ColorScheme::light};
    QNetworkAccessManager network;
    // Made in SetUp() from pointers to the members above, and destroyed before them.
    std::unique_ptr<UpdaterController> updater;
    QString clipboard;
    // When false, copyText drops the text and clipboardText goes on returning the old one, as with
    // a clipboard that refuses a copy.
    bool clipboardTakes = true;
    TestClock clock;
    // The engines of the sections, so every section of the window is there.
    test::EveryPreferencesEngine engines{settings, dir.path()};

    // The updater gets the same version text as services() gives the window, so the two agree on
    // "2.4". No feed is stored yet; the test that needs one writes it to the settings afterwards.
    void SetUp() override
    {
        UpdaterController::Dependencies deps;
        deps.settings = &settings;
        deps.network = &network;
        deps.currentVersion = QStringLiteral("2.4");
        updater = std::make_unique<UpdaterController>(std::move(deps));
    }

    // Each call fills a new struct, but its pointers and callbacks lead to the same fixture
    // objects, so two windows in one test share settings, clipboard and clock. A test may take an
    // engine out of its copy without touching the next one.
    PreferencesServices services()
    {
        PreferencesServices s;
        s.settings = &settings;
        s.updater = updater.get();
        s.colorScheme = &scheme;
        s.shortVersion = QStringLiteral("2.4");
        s.buildVersion = QStringLiteral("118");
        s.copyText = [this](const QString& text) {
            if (clipboardTakes)
                clipboard = text;
        };
        // Reads back what copyText stored, so the window can tell whether a copy really took.
        s.clipboardText = [this] { return clipboard; };
        s.after = clock.after();
        engines.serveTheRest(s);
        return s;
    }

    // The section wholly in view; its top at the top of the view when the
    // form is scrolled, unless the form's end stops it lower.
    static bool sectionInView(PreferencesWindow& window, PreferencesSectionID id)
    {
        QWidget* section = window.section(id);
        QScrollArea* area = window.form(window.selectedTab());
        // A section may be absent for lack of its engine, and a form is absent until its tab was
        // shown. Both count as not in view here instead of crashing the test.
        if (!section || !area || !section->isVisible())
            return false;
        // Measured against the viewport, so a section scrolled off upwards has a negative top and
        // fails the containment test below.
        const QRect inViewport(section->mapTo(area->viewport(), QPoint(0, 0)), section->size());
        const QScrollBar* bar = area->verticalScrollBar();
        // With the form scrolled part of the way, the section's top must be less than 12 pixels
        // down: 8 passes, 40 does not. At either end of the scroll range any position is accepted,
        // because the form cannot scroll further.
        const bool topmost = bar->value() == 0 || bar->value() == bar->maximum() || inViewport.top() < 12;
        // The whole rectangle must fit, so a section taller than the viewport fails even with its
        // top in the right place.
        return area->viewport()->rect().contains(inViewport) && topmost;
    }

    static void clickRow(QListWidget* list, int row)
    {
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

TEST_F(PreferencesWindowTest, ShowTwiceGivesOneWindowAndItKeepsItsTabAndSearchAcrossAClose)
{
    // Counts calls of the controller's third argument, which is expected once after the window has
    // closed.
    int gone = 0;
    PreferencesWindowController controller(services(), {}, [&gone] { ++gone; });
    EXPECT_EQ(controller.window(), nullptr);
    controller.show();
    PreferencesWindow* window = controller.window();
    ASSERT_NE(window, nullptr);
    controller.show();
    EXPECT_EQ(controller.window(), window);
    // Looks through all top-level widgets of the program, because controller.window() alone would
    // not reveal a second window made by the second show().
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        windows += qobject_cast<PreferencesWindow*>(top) != nullptr;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(window->size(), PreferencesWindow::defaultSize);
    EXPECT_EQ(window->minimumSize(), PreferencesWindow::smallestSize);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(window->selectedTab(), PreferencesTab::general);
    EXPECT_EQ(window->sidebar()->count(), 6);
    // A tab's form exists once it was shown.
    EXPECT_EQ(window->form(PreferencesTab::alerts), nullptr);

    window->selectTab(PreferencesTab::alerts);
    ASSERT_NE(window->form(PreferencesTab::alerts), nullptr);
    window->setSearchText(QStringLiteral("bat"));
    EXPECT_TRUE(window->isShowingResults());
    // An uneven offset from wherever the window was first placed, so coming back to this spot
    // cannot be mistaken for the default placement.
    window->move(window->pos() + QPoint(37, 21));
    const QPoint leftAt = window->pos();
    // Closed, the window goes with its forms; the next one comes back as it was left.
    QPointer<PreferencesWindow> closed = window;
    window->close();
    // The deletion and the callback may both need the event loop, so the test keeps it turning
    // until the pointer is null and the count is one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !closed && gone == 1; }));
    controller.show();
    window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), leftAt);
    EXPECT_EQ(window->selectedTab(), PreferencesTab::alerts);
    EXPECT_EQ(window->searchText(), QStringLiteral("bat"));
    EXPECT_TRUE(window->isShowingResults());
    EXPECT_EQ(window->detailTitle(), QStringLiteral("Search Results"));
}

TEST_F(PreferencesWindowTest, AHitOnAnotherTabSwitchesClearsTheSearchAndScrollsItsSectionIntoView)
{
    PreferencesWindow window(services());
    // At the smallest size the forms overflow, so reaching a lower section takes real scrolling.
    window.resize(PreferencesWindow::smallestSize);
    window.show();
    window.setSearchText(QStringLiteral("network history"));
    ASSERT_TRUE(window.isShowingResults());
    // Exactly one hit makes row 0 the history setting without doubt.
    ASSERT_EQ(window.searchResults()->hits().size(), 1);
    QWidget* row = window.searchResults()->row(0);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(window.selectedTab(), PreferencesTab::remoteAndSync);
    EXPECT_TRUE(window.searchText().isEmpty());
    EXPECT_FALSE(window.isShowingResults());
    // The sidebar rows follow the order of the tab enum, so a tab's case index is also its row.
    EXPECT_EQ(window.sidebar()->currentRow(), caseIndex(PreferencesTab::remoteAndSync));
    // The form scrolls once it is laid out, the section's top to the top of the view.
    ASSERT_TRUE(test::waitUntil([&] { return !window.isRevealing(); }, 60000));
    EXPECT_TRUE(sectionInView(window, PreferencesSectionID::historySync));

    // Return in the search field takes the first hit, here back at the tab's top.
    window.setSearchText(QStringLiteral("lan wifi"));
    QTest::keyClick(window.searchField(), Qt::Key_Return);
    EXPECT_EQ(window.selectedTab(), PreferencesTab::remoteAndSync);
    ASSERT_TRUE(test::waitUntil([&] { return !window.isRevealing(); }, 60000));
    // Checked exactly, since sectionInView() would also accept a scrolled form whose section lies
    // within 12 pixels of the top.
    EXPECT_EQ(window.form(PreferencesTab::remoteAndSync)->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(sectionInView(window, PreferencesSectionID::remoteHost));

    // The About tab is taller than the window: its lower sections scroll up.
    window.setSearchText(QStringLiteral("privacy policy"));
    QTest::keyClick(window.searchField(), Qt::Key_Return);
    EXPECT_EQ(window.selectedTab(), PreferencesTab::about);
    ASSERT_TRUE(test::waitUntil([&] { return !window.isRevealing(); }, 60000));
    EXPECT_TRUE(sectionInView(window, PreferencesSectionID::about));
    // Without this a form that fits entirely would pass the check above with no scrolling done.
    EXPECT_GT(window.form(PreferencesTab::about)->verticalScrollBar()->value(), 0);
}

// At the top of a long form the scroll bar shows its handle at the top and
// nothing in the groove below it, in both schemes.
TEST_F(PreferencesWindowTest, AFormsScrollBarShowsItsHandleAtTheTopOverAnEmptyGroove)
{
    for (ColorScheme look : {ColorScheme::light, ColorScheme::dark}) {
        scheme.setColorScheme(look);
        PreferencesWindow window(services());
        window.resize(PreferencesWindow::smallestSize);
        window.show();
        QScrollBar* bar = nullptr;
        // Takes the first tab whose form overflows. The range of the scroll bar is known only
        // after layout, hence the event processing before it is read.
        for (PreferencesTab tab : allCases<PreferencesTab>()) {
            window.selectTab(tab);
            QApplication::processEvents();
            if (window.form(tab) && window.form(tab)->verticalScrollBar()->maximum() > 0) {
                bar = window.form(tab)->verticalScrollBar();
                break;
            }
        }
        // Stops here when no form overflows, since the pixel checks below would have no bar to
        // look at.
        ASSERT_TRUE(bar) << "every form fits: the fixture shows nothing";
        ASSERT_TRUE(bar->isVisible());
        const QImage image = window.grab().toImage();
        const QRect box(bar->mapTo(&window, QPoint(0, 0)), bar->size());
        // The reference colour comes from the form one pixel left of the bar, so the same test
        // works in the light and the dark scheme.
        const QColor behind = image.pixelColor(box.left() - 1, box.bottom() - 2);
        // Scans one pixel row across the full width of the bar. A single pixel that differs from
        // the form's background counts as something drawn, so the handle need not fill the width.
        const auto inked = [&](int y) {
            for (int x = box.left(); x <= box.right(); ++x)
                if (test::drewAt(image, QPoint(x, y), behind))
                    return true;
            return false;
        };
        // The two rows lie 10 pixels inside the ends of the bar: the upper must cross the handle
        // and the lower must be bare. The second check relies on a handle shorter than the bar,
        // which a positive scroll maximum gives.
        EXPECT_TRUE(inked(box.top() + 10)) << "no handle at the top";
        EXPECT_FALSE(inked(box.bottom() - 10)) << "a block in the groove at the bottom";
    }
}

TEST_F(PreferencesWindowTest, TheSidebarClearsTheSearchAndBlankOrUnmatchedTextShowsWhatItShould)
{
    PreferencesWindow window(services());
    window.show();
    // Spaces only: the tab's form, though the field keeps them.
    window.setSearchText(QStringLiteral("   "));
    EXPECT_FALSE(window.isShowingResults());
    EXPECT_EQ(window.searchText(), QStringLiteral("   "));

    // Text that looks like markup. A QLabel left to detect its format would draw a bold zz and
    // swallow the tags, so the placeholder must quote them and be set to plain text.
    const QString typed = QStringLiteral("<b>zz</b>");
    window.setSearchText(typed);
    ASSERT_TRUE(window.isShowingResults());
    EXPECT_TRUE(window.searchResults()->isShowingPlaceholder());
    EXPECT_EQ(window.searchResults()->placeholderText(), QStringLiteral("No settings match “<b>zz</b>”"));
    auto* placeholder = window.searchResults()->findChild<QLabel*>(QStringLiteral("noResults"));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->textFormat(), Qt::PlainText);

    window.setSearchText(QStringLiteral("battery"));
    EXPECT_FALSE(window.searchResults()->isShowingPlaceholder());
    // The same four settings that the catalogue test lists for "battery"; with every engine
    // present the window leaves none of them out.
    EXPECT_EQ(window.searchResults()->hits().size(), 4);
    // Hits from every tab are not shown under the tab the search began on.
    EXPECT_EQ(window.detailTitle(), QStringLiteral("Search Results"));
    // No row is marked while results are shown, so a click on any tab, even the one the search
    // began on, is a change of row.
    EXPECT_EQ(window.sidebar()->currentRow(), -1);
    clickRow(window.sidebar(), caseIndex(PreferencesTab::privacy));
    EXPECT_EQ(window.selectedTab(), PreferencesTab::privacy);
    EXPECT_TRUE(window.searchText().isEmpty());
    EXPECT_FALSE(window.isShowingResults());
    EXPECT_EQ(window.sidebar()->currentRow(), caseIndex(PreferencesTab::privacy));
    // Emptying the field goes back to the tab, marked in the sidebar again.
    window.setSearchText(QStringLiteral("battery"));
    // Clears the text without a click in the sidebar, so the tab chosen before the search has to
    // be remembered by the window.
    window.setSearchText({});
    EXPECT_EQ(window.sidebar()->currentRow(), caseIndex(PreferencesTab::privacy));
    EXPECT_EQ(window.detailTitle(), displayName(PreferencesTab::privacy));
}

// Takes out one engine at a time and expects show() to throw before a window exists. Then it
// checks the complete message, a window made directly with an engine missing, and last the full
// set, where every section outside the About tab must be there.
TEST_F(PreferencesWindowTest, NoWindowIsMadeWhileASectionLacksItsEngineAndTheErrorNamesTheSection)
{
    const struct {
        // The raw name of the section expected in the error, not its displayed title.
        const char* section;
        // Removes one engine from the services in place, as the controller's late hook receives
        // them by reference.
        std::function<void(PreferencesServices&)> drop;
    } cases[] = {
        {"launchAtLogin", [](PreferencesServices& s) { s.language = nullptr; }},
        {"presentationPrivacy", [](PreferencesServices& s) { s.presentation = nullptr; }},
        {"notifications", [](PreferencesServices& s) { s.trashSentinel = nullptr; }},
        {"cloudAccount", [](PreferencesServices& s) { s.syncStatus = nullptr; }},
        {"screenshots", [](PreferencesServices& s) { s.screenshots = nullptr; }},
    };
    for (const auto& c : cases) {
        // The late engines come in as the program hands them, just before the window is made.
        PreferencesWindowController controller(services(), [&](PreferencesServices& late) { c.drop(late); });
        // Stays empty when show() does not throw, and the check for the section's name then fails.
        QString refused;
        try {
            controller.show();
        } catch (const Error& error) {
            refused = error.description();
        }
        // The name is matched with its parentheses, as in "(screenshots)", so the same word inside
        // the displayed title does not count.
        EXPECT_TRUE(refused.contains(QStringLiteral("(%1)").arg(QLatin1String(c.section)))) << refused.toStdString();
        // A refused show() must leave the controller without a window, not with a half-filled one.
        EXPECT_EQ(controller.window(), nullptr) << c.section;
        EXPECT_THROW(controller.requireEverySection(), Error) << c.section;
    }
    PreferencesServices noAlerts = services();
    noAlerts.diskAlert = nullptr;
    try {
        noAlerts.requireEverySection();
        // Reached only when nothing was thrown. Without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "no disk alert, yet every section served";
    } catch (const Error& error) {
        EXPECT_EQ(error.description(),
                  QStringLiteral("The settings section \"Notifications & Smart Alerts\" (notifications) was given no engine to edit."));
    }

    // A window made without its controller leaves such a section out, never shows a stand-in.
    PreferencesWindow bare(noAlerts);
    bare.selectTab(PreferencesTab::alerts);
    // Only the section without its engine is left out; its neighbour on the same tab, checked
    // next, still appears.
    EXPECT_EQ(bare.section(PreferencesSectionID::notifications), nullptr);
    EXPECT_NE(bare.section(PreferencesSectionID::crossEcosystem), nullptr);

    // Every engine there: the window is made, every section of every tab in its place.
    PreferencesWindowController complete(services());
    EXPECT_NO_THROW(complete.requireEverySection());
    complete.show();
    PreferencesWindow* window = complete.window();
    ASSERT_NE(window, nullptr);
    for (PreferencesTab tab : allCases<PreferencesTab>()) {
        if (tab == PreferencesTab::about)
            continue;
        window->selectTab(tab);
        for (PreferencesSectionID id : preferencesSections(tab))
            EXPECT_NE(window->section(id), nullptr) << rawValue(id).toStdString();
    }
}

TEST_F(PreferencesWindowTest, TheFeedbackRowOpensAMailWithTheVersionInItsSubjectOrOffersTheAddress)
{
    MailCatcher catcher;
    // The handler is registered for the whole process, so it must be removed when the test ends.
    // The guard below is declared after the catcher and therefore runs before the catcher is
    // destroyed, also when an ASSERT returns early.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); });
    PreferencesWindow window(services());
    window.show();
    window.selectTab(PreferencesTab::about);
    PreferencesAboutTab* about = window.aboutTab();
    ASSERT_NE(about, nullptr);
    // A click anywhere on the row acts.
    QTest::mouseClick(about->feedbackRow(), Qt::LeftButton, {}, QPoint(40, about->feedbackRow()->height() / 2));
    ASSERT_EQ(catcher.opened.size(), 1);
    const QUrl mail = catcher.opened.first();
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), QString::fromLatin1(preferences::supportAddress));
    // The version has parentheses of its own, so the decoded subject ends in two of them.
    EXPECT_EQ(QUrlQuery(mail).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Quorvel Feedback (2.4 (118))"));
    EXPECT_FALSE(QUrlQuery(mail).hasQueryItem(QStringLiteral("body")));
    EXPECT_TRUE(about->copyAddressButton()->isHidden());

    PreferencesServices none = services();
    // Only this copy of the services reports that there is no mail program; the first window keeps
    // its own.
    none.hasMailProgram = [] { return false; };
    PreferencesWindow bare(none);
    bare.show();
    bare.selectTab(PreferencesTab::about);
    bare.aboutTab()->sendFeedback();
    // Still the one link from the first window: the second tried no link and changed its subtitle
    // instead.
    EXPECT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(bare.aboutTab()->feedbackRow()->subtitle(),
              QStringLiteral("No mail program is set up. Write to support@quorvel.app."));
    ASSERT_FALSE(bare.aboutTab()->copyAddressButton()->isHidden());
    // Goes through copyText, so the address lands in the fixture's string and the real clipboard
    // is left alone.
    bare.aboutTab()->copyAddressButton()->click();
    EXPECT_EQ(clipboard, QString::fromLatin1(preferences::supportAddress));
}

TEST_F(PreferencesWindowTest, ARowShowsAtMostTwoLinesOfItsSubtitle)
{
    // The short first subtitle is there to find the label by its text. The pointer is kept before
    // the text is replaced.
    PreferencesRow row(QStringLiteral("Title"), QStringLiteral("one"), "gearshape.fill", PreferencesTint::gray);
    row.resize(300, 60);
    row.show();
    QLabel* subtitle = nullptr;
    for (QLabel* label : row.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("one"))
            subtitle = label;
    ASSERT_NE(subtitle, nullptr);
    // Makes 324 characters, far more than two lines hold at a width of 300 pixels.
    row.setSubtitle(QStringLiteral("a long subtitle that wraps ").repeated(12));
    row.adjustSize();
    QApplication::processEvents();
    EXPECT_LE(subtitle->height(), subtitle->fontMetrics().lineSpacing() * 2);
    // The lower bound shows that the text really wraps: a subtitle cut to a single line would pass
    // the upper bound alone.
    EXPECT_GT(subtitle->height(), subtitle->fontMetrics().lineSpacing());
}

// Runs on the test's clock. The first click at 0 is due at 2000, the second at 1500 is due at
// 3500, and the label has to go at 2000. Only the fade after that takes real time.
TEST_F(PreferencesWindowTest, CopiedShowsWhileTheClipboardHoldsTheIdAndEachClickEndsItTwoSecondsLater)
{
    settings.setValue(QString::fromLatin1(preferences::debugIdentifierKey), QStringLiteral("ABC-123"));
    // Held by pointer so that the test can destroy the window while a timer is still waiting.
    auto window = std::make_unique<PreferencesWindow>(services());
    window->show();
    window->selectTab(PreferencesTab::about);
    PreferencesAboutTab* about = window->aboutTab();
    EXPECT_EQ(about->debugIDRow()->subtitle(), QStringLiteral("ABC-123"));
    QLabel* copied = about->copiedLabel();
    // Starts from a different text, so the id found afterwards can only come from the click.
    clipboard = QStringLiteral("something else");
    QTest::mouseClick(about->debugIDRow(), Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(clipboard, QStringLiteral("ABC-123"));
    EXPECT_FALSE(copied->isHidden());
    clock.advance(1500);
    about->copyDebugIdentifier();
    EXPECT_FALSE(copied->isHidden());
    // The second click does not make it stay longer: the first click's two
    // seconds end it half a second later, and it fades out, then is hidden.
    clock.advance(499);
    // The clock stands at 1999 here, one millisecond before the first click's time.
    EXPECT_FALSE(copied->isHidden());
    clock.advance(1);
    // The clock has reached 2000. The fade does not follow it, so the test waits for the label in
    // real time.
    EXPECT_TRUE(test::waitUntil([&] { return copied->isHidden(); }));
    // The second click's time, when it comes, finds nothing to hide.
    clock.advance(1500);
    // The clock is at 3500 now, the second click's time. Its timer has left the list as well, as
    // the count below shows.
    EXPECT_TRUE(copied->isHidden());
    EXPECT_EQ(clock.pending(), 0);

    // A clipboard that did not take the text: no "Copied".
    clipboardTakes = false;
    // The string still holds the id from the earlier clicks. Left there, reading it back would
    // look like a copy that took.
    clipboard.clear();
    about->copyDebugIdentifier();
    EXPECT_TRUE(copied->isHidden());

    // The window goes with a timer pending: the timer finds nothing to hide.
    clipboardTakes = true;
    about->copyDebugIdentifier();
    // Exactly one timer waits, so the refused copy before it started none.
    EXPECT_EQ(clock.pending(), 1);
    window.reset();
    clock.advance(2000);
    // advance() removes a due entry whether or not its context still exists, so an empty list
    // means the time was reached and nothing crashed.
    EXPECT_EQ(clock.pending(), 0);
}

TEST_F(PreferencesWindowTest, WithoutAFeedTheUpdatesSectionNamesThePackageManagerAndOffersNothingToPress)
{
    // The settings hold no feed address, which is what puts the section into its package manager
    // form.
    PreferencesWindow window(services());
    window.show();
    window.selectTab(PreferencesTab::about);
    PreferencesUpdatesSection* updates = window.aboutTab()->updatesSection();
    EXPECT_EQ(updates->statusRow()->subtitle(),
              QStringLiteral("Current version: 2.4 (118)\nUpdates come from your package manager."));
    // isVisible() is true only when all parents are shown too, so the window must be open on this
    // tab for the check to mean anything.
    EXPECT_FALSE(updates->checkButton()->isVisible());
    EXPECT_FALSE(updates->automaticChecksSwitch()->isVisible());
    EXPECT_TRUE(updates->footer().isEmpty());
    // No hairline under the one row left.
    for (QWidget* child : updates->findChildren<QWidget*>())
        if (dynamic_cast<Divider*>(child))
            EXPECT_TRUE(child->isHidden());
    // No switch that nothing reads, whatever is configured.
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (auto* row = qobject_cast<PreferencesRow*>(widget))
            EXPECT_NE(row->title(), QStringLiteral("Automatically Download Updates"));
    // Nor does the search find the switches that are not shown.
    window.setSearchText(QStringLiteral("güncelleme"));
    // The full catalogue has three matches for this word. The two switches are not offered here,
    // which leaves the status row.
    ASSERT_EQ(window.searchResults()->hits().size(), 1);
    EXPECT_EQ(window.searchResults()->hits().first().id(), QStringLiteral("updates.Software Updates"));
}

TEST_F(PreferencesWindowTest, WithAFeedCheckNowWaitsWithASpinnerAndShowsWhyACheckFailed)
{
    // A loopback port nothing listens on: the check fails at once.
    settings.setValue(QString::fromLatin1(UpdaterController::feedURLKey), QStringLiteral("http://127.0.0.1:9/appcast.xml"));
    // Both values are stored after SetUp() made the updater and before the window is built, so the
    // updater has to read them from the settings later than at its construction.
    settings.setValue(QString::fromLatin1(UpdaterController::feedPublicKeyKey), QStringLiteral("AAAA"));
    PreferencesWindow window(services());
    window.show();
    window.selectTab(PreferencesTab::about);
    PreferencesUpdatesSection* updates = window.aboutTab()->updatesSection();
    EXPECT_EQ(updates->statusRow()->subtitle(), QStringLiteral("Current version: 2.4 (118)"));
    ASSERT_TRUE(updates->checkButton()->isVisible());
    EXPECT_EQ(updates->checkButton()->text(), QStringLiteral("Check Now"));
    EXPECT_TRUE(updates->automaticChecksSwitch()->isVisible());
    EXPECT_TRUE(updates->automaticChecksSwitch()->isChecked());
    EXPECT_TRUE(updates->footer().contains(QStringLiteral("127.0.0.1")));
    EXPECT_FALSE(updates->footer().contains(QStringLiteral("telemetry")));

    updates->checkButton()->click();
    // The network's answer comes through the event loop, which has not run since the click. The
    // waiting state can therefore be checked here without a race.
    EXPECT_TRUE(updater->isChecking());
    EXPECT_FALSE(updates->checkButton()->isEnabled());
    EXPECT_TRUE(updates->spinner()->isVisible());
    ASSERT_TRUE(test::waitUntil([&] { return !updater->isChecking(); }, 60000));
    EXPECT_TRUE(updates->checkButton()->isEnabled());
    EXPECT_FALSE(updates->spinner()->isVisible());
    // A failed check counts as a check: the line with the time appears together with the reason
    // for the failure.
    EXPECT_TRUE(updates->statusRow()->subtitle().startsWith(QStringLiteral("Last checked: ")));
    EXPECT_TRUE(updates->statusRow()->subtitle().contains(QStringLiteral("Could not check for updates: ")))
        << updates->statusRow()->subtitle().toStdString();

    // The daily check's switch writes through the controller, and the search finds it.
    updates->automaticChecksSwitch()->click();
    // Read from the updater and not from the switch, so this proves that the click reached the
    // controller.
    EXPECT_FALSE(updater->automaticallyChecksForUpdates());
    window.setSearchText(QStringLiteral("güncelleme"));
    // One more than without a feed: the status row and the automatic check. The download switch is
    // still left out.
    EXPECT_EQ(window.searchResults()->hits().size(), 2);
}

TEST_F(PreferencesWindowTest, TheQuestionsAndThePrivacyPagesOpenOverTheTabAndGoBack)
{
    PreferencesWindow window(services());
    window.show();
    window.selectTab(PreferencesTab::about);
    window.aboutTab()->openFAQ();
    ASSERT_NE(qobject_cast<FAQPage*>(window.currentPage()), nullptr);
    EXPECT_EQ(window.detailTitle(), QStringLiteral("FAQ"));
    QStringList texts;
    for (QLabel* label : window.currentPage()->findChildren<QLabel*>())
        texts.append(label->text());
    // Counts every label on the page, so adding or removing a question or a heading changes this
    // number.
    EXPECT_EQ(texts.size(), 12);
    EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("PulseAudio or PipeWire")));
    window.popPage();
    EXPECT_EQ(window.currentPage(), nullptr);
    EXPECT_EQ(window.detailTitle(), QStringLiteral("About"));

    window.aboutTab()->openPrivacyPolicy();
    auto* policy = qobject_cast<PrivacyPolicyPage*>(window.currentPage());
    ASSERT_NE(policy, nullptr);
    const QString statement = preferences::privacyStatement();
    // split() keeps empty parts, so blank lines between paragraphs count among the eleven.
    EXPECT_EQ(statement.split(u'\n').size(), 11);
    EXPECT_TRUE(statement.contains(QStringLiteral("Tesseract")));
    EXPECT_FALSE(statement.contains(QStringLiteral("iCloud")));
    // A hit leaves the page for its section.
    window.setSearchText(QStringLiteral("copy debug"));
    // The policy page is still open at this point, so choosing a hit has to close it as well as go
    // to the section.
    window.chooseHit(window.searchResults()->hits().first());
    EXPECT_EQ(window.currentPage(), nullptr);
}

// A catalogue for the language test: the window's title and one setting.
class GermanCatalogue : public QTranslator {
public:
    // Looks at the source text only and ignores context and plural count. The null string at the
    // end tells Qt that there is no translation, and the English text stays.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QByteArray key(source);
        if (key == "Settings")
            return QStringLiteral("Einstellungen");
        if (key == "Screenshot Location")
            return QStringLiteral("Speicherort für Bildschirmfotos");
        return {};
    }
    // A QTranslator with no file loaded reports itself empty, and Qt announces no language change
    // when an empty one is installed.
    bool isEmpty() const override { return false; }
};

TEST_F(PreferencesWindowTest, ANewInterfaceLanguageRetitlesTheWindowAndIsSearched)
{
    PreferencesWindow window(services());
    window.show();
    window.setSearchText(QStringLiteral("bildschirmfotos"));
    EXPECT_TRUE(window.searchResults()->hits().isEmpty());
    // Shared because the kit takes a shared pointer, while installTranslator() takes a plain one
    // and no ownership. The guard removes it from both.
    auto catalogue = std::make_shared<GermanCatalogue>();
    kit::setQuorvelLocalized(catalogue, QLocale(QLocale::German));
    QCoreApplication::installTranslator(catalogue.get());
    // Also runs when an ASSERT below returns early. Otherwise the German texts would leak into the
    // tests that follow.
    const auto english = qScopeGuard([&] {
        QCoreApplication::removeTranslator(catalogue.get());
        kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English));
    });
    ASSERT_TRUE(test::waitUntil([&] { return window.windowTitle() == QStringLiteral("Einstellungen"); }, 60000));
    // Setting the same text again is no change for a line edit, so the field is emptied first to
    // make the search run anew.
    window.setSearchText({});
    window.setSearchText(QStringLiteral("bildschirmfotos"));
    ASSERT_EQ(window.searchResults()->hits().size(), 1);
    // The entry keeps its English title as the key; the translation serves for matching and
    // display.
    EXPECT_EQ(QString::fromUtf8(window.searchResults()->hits().first().title), QStringLiteral("Screenshot Location"));
}

// The texts a user reads on a widget and the widgets inside it that are shown.
QStringList shownTexts(const QWidget* root)
{
    QStringList texts;
    // findChildren() returns only descendants, so the root is put in by hand for its own tooltip
    // and accessible name.
    QList<const QWidget*> widgets{root};
    for (QWidget* child : root->findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        // isVisibleTo() asks whether the widget would show if the root did, so hidden sections
        // drop out even when the root is not on screen. The root itself is counted in either case.
        if (!widget->isVisibleTo(root) && widget != root)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.append(label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.append(button->text());
        else if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            texts.append(field->placeholderText());
        // Taken from every shown widget of whatever kind, since tooltips and screen reader names
        // need translating too.
        texts.append(widget->toolTip());
        texts.append(widget->accessibleName());
    }
    // Many widgets have no tooltip or accessible name, and an empty text has nothing to translate.
    texts.removeAll(QString());
    return texts;
}

TEST_F(PreferencesWindowTest, InEveryLanguageNoTabShowsATextLeftInEnglish)
{
    for (const QString& code : test::finishedLanguages()) {
        const std::string name = code.toStdString();
        const LanguageBundle bundle = LanguageBundle::forChoice(code);
        ASSERT_TRUE(bundle.translator) << name;
        // The kit looks up its texts separately from Qt's translators, so both must be switched
        // and the guard must restore both.
        bundle.makeCurrentForKit();
        QTranslator application;
        ASSERT_TRUE(application.load(QLatin1String(LanguageBundle::builtInCatalogueFolder) + QStringLiteral("/quorvel_")
                                     + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&application);
        // Declared after the translator, so at the end of each round it is uninstalled before it
        // is destroyed.
        const auto english = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&application);
            kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English));
        });

        // A shown text is English left over when the catalogue has a different
        // text for it; names the languages share ("CPU", "Quorvel") pass.
        test::ContactSheet sheet;
        PreferencesWindow window(services());
        window.show();
        EXPECT_EQ(window.windowTitle(), application.translate("Quorvel", "Settings")) << name;
        for (PreferencesTab tab : allCases<PreferencesTab>()) {
            window.selectTab(tab);
            QApplication::processEvents();
            sheet.add(rawValue(tab), &window);
            QStringList leftInEnglish;
            for (const QString& text : shownTexts(&window)) {
                // Uses the shown text as a key. "Settings" gives "Einstellungen" in German and is
                // reported, "CPU" gives itself and passes, and a text already translated is
                // normally no key and gives nothing. A text put together at run time is no key
                // either, so this check does not catch it.
                const QString translated = application.translate("Quorvel", text.toUtf8().constData());
                if (!translated.isEmpty() && translated != text)
                    leftInEnglish.append(text);
            }
            // An EXPECT, so one run reports every tab and language with leftovers instead of
            // stopping at the first.
            EXPECT_TRUE(leftInEnglish.isEmpty()) << name << ", " << rawValue(tab).toStdString() << ": "
                                                 << leftInEnglish.join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_FALSE(sheet.save(QStringLiteral("settings-window-") + code + QStringLiteral(".png")).isEmpty());
    }
}

TEST_F(PreferencesWindowTest, ContactSheetOfEveryTab)
{
    // A fixed identifier keeps the About tab's picture the same from run to run; without a stored
    // one a new id would be made each time.
    settings.setValue(QString::fromLatin1(preferences::debugIdentifierKey),
                      QStringLiteral("5F0C2A9E-1B7D-4C3A-9E21-7A6B5C4D3E2F"));
    test::ContactSheet sheet;
    for (const QString& code : test::sheetLanguages()) {
        // Lives for one round of the loop and is declared before the window, so the window is gone
        // before the language object is.
        const test::InterfaceLanguage language(code);
        for (ColorScheme look : {ColorScheme::light, ColorScheme::dark}) {
            scheme.setColorScheme(look);
            const QString name = look == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
            PreferencesWindow window(services());
            window.show();
            for (PreferencesTab tab : allCases<PreferencesTab>()) {
                window.selectTab(tab);
                QApplication::processEvents();
                sheet.add(rawValue(tab) + QStringLiteral(", ") + name, &window);
            }
            window.setSearchText(QStringLiteral("güncelleme"));
            sheet.add(QStringLiteral("search, ") + name, &window);
            window.setSearchText(QStringLiteral("zzz"));
            sheet.add(QStringLiteral("no hits, ") + name, &window);
            window.selectTab(PreferencesTab::about);
            window.aboutTab()->copyDebugIdentifier();
            window.aboutTab()->openFAQ();
            sheet.add(QStringLiteral("questions, ") + name, &window);
            // The questions are closed first, so the policy opens over the tab and not over
            // another page.
            window.popPage();
            window.aboutTab()->openPrivacyPolicy();
            sheet.add(QStringLiteral("privacy, ") + name, &window);
            // One row holds one language in one scheme: the tabs, the two searches and the two
            // pages.
            sheet.newRow();
        }
        sheet.newRow();
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("settings-window.png")).isEmpty());
}

} // namespace
} // namespace quorvel

#include "PreferencesWindowTests.moc"

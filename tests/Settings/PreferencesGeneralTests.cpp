// The General tab's sections and the screenshot folder over their real
// engines, offscreen: the autostart switch against a real autostart folder,
// the interface language with the built-in German catalogue, the tray and
// module switches, the card looks with their confirmation on a test clock,
// and the folder row with injected writability. Ends with a contact sheet of
// the tab in English and German.
#include "Quorvel/Shell/AppLanguageStore.h"
#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Settings/PreferencesGeneralSections.h"
#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Settings/PreferencesWindow.h"
#include "Quorvel/Shell/MenuBarOverflowController.h"
#include "Quorvel/Shell/MenuBarPreferences.h"
#include "Quorvel/Shell/StatusItem.h"
#include "tests/Settings/EveryPreferencesEngine.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/Screenshots.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/FakeCloudKeyValueStore.h"
#include "tests/support/TestSupport.h"

#include "QuorvelWidgets/Views/ColorSchemeSource.h"

#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/FileRevealer.h"
#include "QuorvelKit/Platform/Linux/Desktop/XdgAutostartLoginItem.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelKit/Stores/LaunchAtLoginPreference.h"

#include <QApplication>
#include "Quorvel/Parts/PowerControls.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QAbstractButton>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quorvel {
namespace {

// Timers on a clock the test moves.
class FeedbackClock {
public:
    // Hands out the timer function that services() passes to the window as `after`. The returned
    // callable keeps a bare `this`, so the clock has to outlive whatever holds it; in the fixture
    // it is a member, while the windows are locals of the test body and go first.
    std::function<void(QObject*, int, std::function<void()>)> after()
    {
        // The due time is fixed when the timer is set, not when it is looked at: a 3000 ms wait
        // started at 1000 falls due at 4000, however the clock is moved in between.
        return [this](QObject* context, int ms, std::function<void()> run) {
            m_pending.append({QPointer<QObject>(context), m_now + ms, std::move(run)});
        };
    }
    // Moves time in one jump and then runs what has fallen due, in the order the timers were set
    // and not in the order of their due times. A test that depends on order between two timers
    // should advance in smaller steps.
    void advance(int ms)
    {
        m_now += ms;
        // The size is read again on each round and the index stays put after a removal, because
        // the next entry slides into the same place. A callback may therefore set new timers while
        // this loop runs.
        for (qsizetype i = 0; i < m_pending.size();) {
            if (m_pending[i].due > m_now) {
                ++i;
                continue;
            }
            // Taken out of the list before it runs, so a callback that appends to the list cannot
            // move the entry under its own feet, and no entry runs twice.
            Pending due = m_pending.takeAt(i);
            // The pointer turns null when the context object is destroyed, and the callback is
            // then dropped. This lets a section die with a wait still open. A timer set with a
            // null context would be dropped as well.
            if (due.context)
                due.run();
        }
    }

private:
    struct Pending {
        QPointer<QObject> context;
        qint64 due;
        std::function<void()> run;
    };
    qint64 m_now = 0;
    QList<Pending> m_pending;
};

using test::NoCapture;
using test::NoRecompressor;
using test::NoRevealer;

// The members are declared in the order they depend on each other: C++ builds them from top to
// bottom and destroys them in reverse, so `settings` exists before the engines that refer to it
// and outlives them. What a test replaces, or what needs more than its arguments, sits in a
// unique_ptr and is made in SetUp.
class GeneralTabTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // GoogleTest builds a new fixture for each test, so each one starts with a settings file that
    // does not exist yet, which is why the tests can expect defaults.
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    ColorSchemeSource scheme{ColorScheme::light};
    FeedbackClock clock;
    // The autostart folder and its entry.
    QString autostart = dir.filePath(QStringLiteral("config/autostart"));
    // Both this item and the tests work on the same folder, so a test can look at the entry on
    // disk, or write one past the preference.
    XdgAutostartLoginItem loginItem{autostart, QStringLiteral("/opt/Quorvel Test/quorvel")};
    LaunchAtLoginPreference launch{loginItem, settings};
    // The interface language over the built-in catalogues; relaunches are counted.
    int copiesStarted = 0;
    int quits = 0;
    // Replaced by makeLanguageStore. The windows get the bare pointer, so the store they were
    // built with must stay until they are gone.
    std::unique_ptr<AppLanguageStore> language;
    // Kept next to the store because services() lists the translated languages from it; the two
    // must name the same folder or the picker and the store would disagree.
    QString catalogueFolder;
    NotificationCenter notifications;
    MenuBarPreferences menuBar{settings, notifications};
    MenuBarOverflowController overflow{settings, nullptr};
    FeatureVisibilityStore visibility{settings};
    FakeCloudKeyValueStore cloud;
    std::unique_ptr<CardPreferencesStore> cards;
    // The screenshot folders of a temporary home; writability is injected
    // (the tests may run as root, who can write anywhere).
    NoCapture tool;
    test::FakeClipboardSource clipboard;
    NoRevealer revealer;
    NoRecompressor recompressor;
    // Holds cleaned paths, since the check in SetUp cleans a path before looking it up. Paths that
    // come from make() already have that form.
    QSet<QString> unwritable;
    std::unique_ptr<ScreenshotService> screenshots;
    // Empty stands for a cancelled folder dialogue, which is the state each test starts in.
    std::optional<QString> folderAnswer;
    int folderAsks = 0;

    // The interface language over the catalogues of `catalogueFolder`.
    void makeLanguageStore(const QString& catalogueFolder)
    {
        // The old store goes before the new one is built, so two stores are not alive over the
        // same settings and the same process-wide texts.
        language.reset();
        // The parameter hides the member of the same name, hence the `this->`.
        this->catalogueFolder = catalogueFolder;
        AppLanguageStore::Options options;
        options.catalogueFolder = catalogueFolder;
        // A fixed answer in place of the computer's own language list, so "System Default" means
        // English wherever the tests run.
        options.preferredLanguages = [] { return QStringList{QStringLiteral("en-US")}; };
        // Reports success without starting anything. The relaunch test counts one start here and
        // one call of `quit` for a single click.
        options.startNewCopy = [this] {
            ++copiesStarted;
            return true;
        };
        options.quit = [this] { ++quits; };
        language = std::make_unique<AppLanguageStore>(settings, options);
        language->bootstrap();
    }

    // A catalogue folder holding only the built-in catalogues of `codes`.
    QString cataloguesOf(const QStringList& codes)
    {
        const QString folder = make(QStringLiteral("i18n"));
        for (const QString& code : codes) {
            const QString name = QStringLiteral("quorvel_%1.qm").arg(code);
            // QFile::copy does not overwrite, so asking for the same code twice in one test fails
            // here. It is an EXPECT because an ASSERT can only be used in a function that returns
            // nothing.
            EXPECT_TRUE(QFile::copy(QStringLiteral(":/i18n/") + name, QDir(folder).filePath(name))) << name.toStdString();
        }
        return folder;
    }

    // Builds what the member initialisers cannot: the card store needs the cloud in a chosen state
    // first, and the screenshot service needs folders that exist.
    void SetUp() override
    {
        // Has to come before the next line, so that the card store finds no account from the
        // start.
        cloud.setSignedIn(false);
        cards = std::make_unique<CardPreferencesStore>(settings, cloud);
        makeLanguageStore(QLatin1String(LanguageBundle::builtInCatalogueFolder));
        // Only Downloads and Desktop are made here. The Screenshots folder and the private
        // fallback are just named, so the service meets them as missing, as it would in a new
        // home.
        ScreenshotService::Folders folders;
        folders.downloads = make(QStringLiteral("home/Downloads"));
        folders.screenshots = dir.filePath(QStringLiteral("home/Pictures/Screenshots"));
        folders.desktop = make(QStringLiteral("home/Desktop"));
        folders.privateFallback = dir.filePath(QStringLiteral("home/.local/share/quorvel/Screenshots"));
        // Reads `unwritable` at each call, so a test can lock a folder after the service was
        // built. A path that is not a folder counts as not writable too.
        folders.isWritableDirectory = [this](const QString& path) {
            return QFileInfo(path).isDir() && !unwritable.contains(QDir::cleanPath(path));
        };
        // Filled by position, so the order must follow the declaration of Dependencies. The
        // compression preferences are plain defaults and the callback after them does nothing.
        screenshots = std::make_unique<ScreenshotService>(ScreenshotService::Dependencies{
            settings, tool, clipboard, revealer, recompressor, [] { return MediaCompressionPreferences{}; },
            [](const QString&, double) {}, [] { return QDateTime::currentDateTime(); }, folders});
    }

    // The interface texts and the locale belong to the whole process, not to this fixture. Without
    // the reset, a test that ends in German or Japanese would pass that language on to the next
    // one. The store goes first, so that it cannot touch the texts after they were put back.
    void TearDown() override
    {
        language.reset();
        kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English));
    }

    // Makes a folder below the temporary one, with its parents, and returns its cleaned path. A
    // folder that already exists is fine, so calling it twice gives the same path.
    QString make(const QString& relative)
    {
        const QString path = QDir::cleanPath(dir.filePath(relative));
        QDir().mkpath(path);
        return path;
    }

    // Lends the engines to a window as bare pointers; the fixture stays their owner. Without a
    // tray the overflow controller is null, and this is how the menu bar section learns that its
    // tray rows cannot work.
    PreferencesServices services(bool withTray = true)
    {
        PreferencesServices s;
        s.settings = &settings;
        s.colorScheme = &scheme;
        s.after = clock.after();
        s.launchAtLogin = &launch;
        s.autostartFolder = autostart;
        // A snapshot of the pointer: call makeLanguageStore before services(), not after, or the
        // window would hold a store that is already destroyed.
        s.language = language.get();
        s.translatedLanguages = [this] { return LanguageBundle::availableLanguages(catalogueFolder); };
        s.menuBar = &menuBar;
        s.overflow = withTray ? &overflow : nullptr;
        s.visibility = &visibility;
        s.cards = cards.get();
        s.screenshots = screenshots.get();
        // Looks at `folderAnswer` when it is called, so a test changes the next answer by
        // assigning to it, without building a new window.
        s.chooseFolder = [this](QWidget*, const QString&) {
            ++folderAsks;
            return folderAnswer;
        };
        return s;
    }

    // Gives null when the window has no such section or it is of another type, so most tests
    // assert on the result before using it. A change of language can replace the sections; look
    // them up again after one.
    template <typename T>
    static T* sectionOf(PreferencesWindow& window, PreferencesSectionID id)
    {
        return qobject_cast<T*>(window.section(id));
    }
};

// Follows one switch through on, off, refused and changed from outside. The file on disk is
// checked beside the switch, because the switch alone could show a state that was not written.
TEST_F(GeneralTabTest, TheLaunchSwitchFollowsTheAutostartEntryAndSaysWhyWhenTheFolderRefusesIt)
{
    PreferencesWindow window(services());
    window.show();
    auto* section = sectionOf<LaunchAtLoginSection>(window, PreferencesSectionID::launchAtLogin);
    ASSERT_NE(section, nullptr);
    const QString entry = autostart + QStringLiteral("/quorvel.desktop");
    EXPECT_FALSE(section->launchSwitch()->isChecked());

    EXPECT_EQ(section->launchRow()->control(), section->launchSwitch());
    section->launchSwitch()->click();
    EXPECT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(section->launchSwitch()->isChecked());
    section->launchSwitch()->click();
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(section->launchSwitch()->isChecked());

    // A folder nobody may write in (a file stands where the folder should be,
    // which stops root as well): the switch stays off and says why.
    QDir(autostart).removeRecursively();
    // Puts back only the parent folder, so that the file opened next can take the very name the
    // autostart folder would have.
    QDir().mkpath(QFileInfo(autostart).path());
    QFile blocker(autostart);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    section->launchSwitch()->click();
    EXPECT_FALSE(section->launchSwitch()->isChecked());
    // The refusal has to name the folder, so the user knows where to look; only the path is
    // checked, not the wording.
    EXPECT_TRUE(section->launchRow()->subtitle().contains(autostart)) << section->launchRow()->subtitle().toStdString();

    // Written by hand while the window was closed: shown when it opens again.
    QFile::remove(autostart);
    // Registers through the login item itself, past the preference and the section, so neither has
    // heard of it. The blocking file had to go first, or the folder could not be made.
    ASSERT_TRUE(loginItem.registerItem());
    // Hiding and showing is what makes the section read the entry again. The switch was off
    // before, so the checks below can only pass through that second read.
    window.hide();
    window.show();
    EXPECT_TRUE(section->launchSwitch()->isChecked());
    EXPECT_FALSE(section->launchRow()->subtitle().contains(autostart));
}

TEST_F(GeneralTabTest, GermanRetranslatesTheWindowAtOnceAndTheRelaunchRowFollowsTheChoice)
{
    PreferencesWindow window(services());
    window.show();
    // A lookup instead of a kept pointer: installing a catalogue can replace the sections, and a
    // pointer from before the change would then lead to a destroyed widget. For the same reason
    // `picker` is used only up to the choice of German.
    auto section = [&] { return sectionOf<LaunchAtLoginSection>(window, PreferencesSectionID::launchAtLogin); };
    ASSERT_NE(section(), nullptr);
    QComboBox* picker = section()->languagePicker();
    // "System Default", a divider, then the eleven languages in their own names.
    ASSERT_EQ(picker->count(), 13);
    EXPECT_EQ(picker->itemText(0), QStringLiteral("System Default"));
    // Row 0 is the system entry and row 1 the divider, so the languages begin at row 2: row 6 is
    // the fifth language and row 5 the fourth.
    EXPECT_EQ(picker->itemText(6), QStringLiteral("Deutsch"));
    EXPECT_EQ(picker->itemText(5), QStringLiteral("日本語"));
    EXPECT_TRUE(section()->relaunchRow()->isHidden());

    // The language already chosen: nothing stored, nothing shown.
    QSignalSpy writes(&settings, &Settings::valueChanged);
    const int systemIndex = picker->findData(QStringLiteral("system"));
    // QComboBox sends `activated` only for a choice made by the user, so the test sends it by
    // hand. The row is found by its stored code, which keeps the test free of the list's order.
    emit picker->activated(systemIndex);
    EXPECT_EQ(language->selectedLanguage(), AppLanguage::system);
    EXPECT_EQ(writes.count(), 0);
    EXPECT_TRUE(section()->relaunchRow()->isHidden());

    emit picker->activated(picker->findData(QStringLiteral("de")));
    EXPECT_EQ(language->selectedLanguage(), AppLanguage::de);
    // The wait returns as soon as the title has changed; the 60 seconds are only the limit for a
    // slow machine.
    ASSERT_TRUE(test::waitUntil([&] { return window.windowTitle() == QStringLiteral("Einstellungen"); }, 60000));
    // A separate wait, because the title can change before the section is back. The null check
    // covers the moment in which there is none.
    ASSERT_TRUE(test::waitUntil([&] { return section() && section()->isVisible(); }, 60000));
    EXPECT_EQ(section()->launchRow()->title(), QStringLiteral("Beim Anmelden starten"));
    // This may be a newly built picker, so it shows whether the choice came from the store and not
    // from the old widget.
    EXPECT_EQ(section()->languagePicker()->currentText(), QStringLiteral("Deutsch"));
    EXPECT_EQ(section()->languagePicker()->itemText(0), QStringLiteral("Systemstandard"));
    EXPECT_FALSE(section()->relaunchRow()->isHidden());
    EXPECT_EQ(section()->relaunchButton()->text(), QStringLiteral("Neu starten"));
    test::saveScreenshot(section(), QStringLiteral("settings-language-relaunch-row-de"));

    section()->relaunchButton()->click();
    EXPECT_EQ(copiesStarted, 1);
    EXPECT_EQ(quits, 1);

    // Back to the language of this launch: English again, and no relaunch row.
    emit section()->languagePicker()->activated(section()->languagePicker()->findData(QStringLiteral("system")));
    // "system" leads to English here because the injected preferred language is en-US.
    ASSERT_TRUE(test::waitUntil([&] { return window.windowTitle() == QStringLiteral("Settings"); }, 60000));
    ASSERT_TRUE(test::waitUntil([&] { return section() && section()->isVisible(); }, 60000));
    EXPECT_TRUE(section()->relaunchRow()->isHidden());
}

TEST_F(GeneralTabTest, ALanguageWithoutACatalogueKeepsEnglishTextsAndTheRowSaysSo)
{
    // Every offered language has its catalogue here; this install has only German's.
    makeLanguageStore(cataloguesOf({QStringLiteral("de")}));
    // Built after the store was replaced, because services() copies the pointer that is current at
    // that moment.
    PreferencesWindow window(services());
    window.show();
    auto* section = sectionOf<LaunchAtLoginSection>(window, PreferencesSectionID::launchAtLogin);
    ASSERT_NE(section, nullptr);
    emit section->languagePicker()->activated(section->languagePicker()->findData(QStringLiteral("ja")));
    // The locale follows the choice even though the texts cannot, so the language on screen and
    // the locale differ in this state.
    EXPECT_EQ(kit::locale().language(), QLocale::Japanese);
    // No catalogue was installed, so the same section stays and follows the store.
    EXPECT_EQ(section->languageRow()->title(), QStringLiteral("App Language"));
    EXPECT_TRUE(section->languageRow()->subtitle().contains(QStringLiteral("日本語 has no translation yet")));
    // Japanese is not the language this launch began with, and that is enough for the row, with or
    // without a translation.
    EXPECT_FALSE(section->relaunchRow()->isHidden());
}

TEST_F(GeneralTabTest, TraySwitchesWriteTheirEnginesAndFollowThemAndAreDisabledWithoutATray)
{
    {
        PreferencesWindow window(services());
        window.show();
        auto* section = sectionOf<MenuBarSection>(window, PreferencesSectionID::menuBar);
        ASSERT_NE(section, nullptr);
        // Empty settings: both title extras off.
        EXPECT_FALSE(section->miniBarsSwitch()->isChecked());
        EXPECT_FALSE(section->powerSwitch()->isChecked());
        section->powerSwitch()->click();
        // The engine and the stored value are checked apart: the first shows that the click
        // arrived, the second that it will still hold after a restart.
        EXPECT_TRUE(menuBar.showThermalAndPower());
        EXPECT_TRUE(settings.boolValue(QString::fromLatin1(MenuBarPreferences::showThermalAndPowerKey)));
        // The tray's own menu changes it: the switch follows.
        menuBar.setShowMiniBars(true);
        EXPECT_TRUE(section->miniBarsSwitch()->isChecked());
        section->collapseSwitch()->click();
        EXPECT_TRUE(overflow.isCollapsed());
        // Called on the controller, not on the switch: collapsed turns to expanded, and the switch
        // has to hear of it by itself.
        overflow.toggle();
        EXPECT_FALSE(section->collapseSwitch()->isChecked());
        EXPECT_TRUE(section->collapseRow()->isEnabled());
    }
    // The same settings again, now with no overflow controller. The block above has ended, so its
    // window is gone and cannot answer in place of this one.
    PreferencesWindow window(services(false));
    window.show();
    auto* section = sectionOf<MenuBarSection>(window, PreferencesSectionID::menuBar);
    for (PreferencesRow* row : {section->bluetoothRow(), section->collapseRow()}) {
        EXPECT_FALSE(row->isEnabled());
        EXPECT_EQ(row->subtitle(), QStringLiteral("Not available: this desktop shows no tray icons."));
    }
}

TEST_F(GeneralTabTest, ModuleSwitchesIncludingWindowSnappingWriteTheStoreAndFollowIt)
{
    // Applied before the window is built, so the switches have a mixed state to pick up: snapping
    // starts off and the quick toggles tab starts on, which the clicks below rely on.
    visibility.applyCorePreset();
    PreferencesWindow window(services());
    window.show();
    auto* section = sectionOf<ModulesSection>(window, PreferencesSectionID::modules);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(ModulesSection::shownSwitches().size(), 9);
    for (FeatureVisibilityStore::Switch which : ModulesSection::shownSwitches())
        EXPECT_EQ(section->moduleSwitch(which)->isChecked(), visibility.value(which)) << int(which);
    // The Core preset turned snapping off; this is where it comes back.
    SwitchToggle* snap = section->moduleSwitch(FeatureVisibilityStore::Switch::showWindowSnap);
    EXPECT_FALSE(snap->isChecked());
    snap->click();
    EXPECT_TRUE(visibility.showWindowSnap());
    SwitchToggle* toggles = section->moduleSwitch(FeatureVisibilityStore::Switch::showQuickTogglesTab);
    toggles->click();
    EXPECT_FALSE(visibility.showQuickTogglesTab());
    EXPECT_FALSE(settings.boolValue(FeatureVisibilityStore::key(FeatureVisibilityStore::Switch::showQuickTogglesTab)));
    visibility.setShowQuickTogglesTab(true);
    EXPECT_TRUE(toggles->isChecked());
    EXPECT_EQ(section->moduleRow(FeatureVisibilityStore::Switch::showWindowSnap)->subtitle(), QString());

    // Where windows cannot be placed, window snapping's row says why.
    PreferencesServices wayland = services();
    // Set on a copy of the services before the second window is made. The first window was built
    // without the hook, which is why its snapping row had an empty subtitle.
    wayland.windowSnapUnavailable = [] { return std::optional<QString>(QStringLiteral("Window snapping needs an X11 session")); };
    PreferencesWindow other(wayland);
    other.show();
    auto* modules = sectionOf<ModulesSection>(other, PreferencesSectionID::modules);
    ASSERT_NE(modules, nullptr);
    EXPECT_EQ(modules->moduleRow(FeatureVisibilityStore::Switch::showWindowSnap)->subtitle(),
              QStringLiteral("Window snapping needs an X11 session"));
    // The reason belongs to the snapping row alone; the other modules do not depend on placing
    // windows.
    EXPECT_EQ(modules->moduleRow(FeatureVisibilityStore::Switch::showCleanerTab)->subtitle(), QString());
}

TEST_F(GeneralTabTest, CardLooksApplyToTheCardsThatOfferThemAndNameTheOnesThatKeepTheirStyle)
{
    PreferencesWindow window(services());
    window.show();
    auto* section = sectionOf<CardVisualizationSection>(window, PreferencesSectionID::cardVisualization);
    ASSERT_NE(section, nullptr);
    // Every card on its defaults.
    EXPECT_EQ(section->graphValueText(), QStringLiteral("Ring"));
    EXPECT_EQ(section->themeValueText(), QStringLiteral("Default"));
    ASSERT_EQ(section->graphMenu()->actions().size(), 9);
    ASSERT_EQ(section->themeMenu()->actions().size(), 5);

    // The cases share one store and build on each other, so their order matters. Battery Cell
    // reaches only the battery of the named cards, so the looks differ: "Mixed". Gauge then fits
    // all and evens them out. Live Area leaves Storage and Battery on Gauge, which gives "Mixed"
    // again, and so on down the list.
    const struct {
        GraphStyle style;
        QString message;
        QString shown;
    } cases[] = {
        {GraphStyle::batteryIcon, QStringLiteral("Battery Cell applied · CPU, Memory, Storage kept its style (not supported)"),
         QStringLiteral("Mixed")},
        {GraphStyle::gaugeArc, QStringLiteral("Gauge applied to all cards"), QStringLiteral("Gauge")},
        {GraphStyle::areaSpectrum, QStringLiteral("Live Area applied · Storage, Battery kept its style (not supported)"),
         QStringLiteral("Mixed")},
        {GraphStyle::dottedRing, QStringLiteral("Dotted Ring applied · Memory kept its style (not supported)"),
         QStringLiteral("Mixed")},
        {GraphStyle::liquidWave, QStringLiteral("Liquid Orb applied · CPU kept its style (not supported)"),
         QStringLiteral("Mixed")},
    };
    for (const auto& c : cases) {
        // Chosen from the row's menu, as a user does.
        QAction* item = nullptr;
        // Matched by the style's raw value in the action's data, so neither a reworded label nor a
        // new order breaks the search.
        for (QAction* action : section->graphMenu()->actions())
            if (action->data().toString() == rawValue(c.style))
                item = action;
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(section->feedback(), c.message);
        EXPECT_EQ(section->graphValueText(), c.shown) << c.message.toStdString();
        // The network card gets no graph style in any round, not even when the message says "all
        // cards", and the messages do not name it as left out.
        EXPECT_EQ(cards->preferences(MetricKind::network).graphStyle, std::nullopt);
    }
    // What the sequence leaves behind: the battery took the last style, Liquid Orb, while the CPU
    // does not support it and stays on Dotted Ring from the round before.
    EXPECT_EQ(cards->preferences(MetricKind::battery).graphStyle, GraphStyle::liquidWave);
    EXPECT_EQ(cards->preferences(MetricKind::cpu).graphStyle, GraphStyle::dottedRing);

    section->applyColorTheme(ColorTheme::bloom);
    EXPECT_EQ(section->feedback(), QStringLiteral("Bloom theme applied to all cards"));
    EXPECT_EQ(section->themeValueText(), QStringLiteral("Bloom"));
    // Unlike graph styles, themes reach every kind of card, the network card included.
    for (MetricKind kind : allCases<MetricKind>())
        EXPECT_EQ(cards->preferences(kind).colorTheme, ColorTheme::bloom) << rawValue(kind).toStdString();
    // Cards that differ: "Mixed".
    CardPreferences memory = cards->preferences(MetricKind::memory);
    memory.colorTheme = ColorTheme::ocean;
    // Stored past the section, as another part of the program would do it. One card on Ocean among
    // cards on Bloom is enough for "Mixed".
    cards->update(memory, MetricKind::memory);
    EXPECT_EQ(section->themeValueText(), QStringLiteral("Mixed"));
}

TEST_F(GeneralTabTest, TheConfirmationStaysThreeSecondsAfterTheLatestApply)
{
    PreferencesWindow window(services());
    window.show();
    auto* section = sectionOf<CardVisualizationSection>(window, PreferencesSectionID::cardVisualization);
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->feedback().isEmpty());
    // Time 0 on the test clock: this confirmation would run out at 3000.
    section->applyGraphStyle(GraphStyle::bar);
    // The line comes in under the last rows, at the form's end: it is scrolled into sight.
    auto* line = section->findChild<QWidget*>(QStringLiteral("bulkApplyFeedback"));
    ASSERT_NE(line, nullptr);
    QScrollArea* form = window.form(PreferencesTab::general);
    // The movement needs the real event loop and not the test clock, so the test polls until the
    // line has arrived.
    EXPECT_TRUE(test::waitUntil([&] {
        // The line's rectangle in the coordinates of the visible part of the form. It has to lie
        // inside completely, and the height check keeps a line that has not opened yet from
        // passing.
        const QRect shown(line->mapTo(form->viewport(), QPoint(0, 0)), line->size());
        return line->isVisible() && line->height() > 0 && form->viewport()->rect().contains(shown);
    }));
    // Now at 1000. The theme applied next starts a new wait that ends at 4000, while the first one
    // still stands at 3000.
    clock.advance(1000);
    // The same theme again still confirms and restarts the wait.
    section->applyColorTheme(ColorTheme::system);
    EXPECT_EQ(section->feedback(), QStringLiteral("Default theme applied to all cards"));
    clock.advance(2000); // the first apply's wait runs out: its token is outdated
    EXPECT_EQ(section->feedback(), QStringLiteral("Default theme applied to all cards"));
    // From 3000 to 3999, one millisecond before the second wait ends; the next step reaches 4000
    // and clears the text.
    clock.advance(999);
    EXPECT_FALSE(section->feedback().isEmpty());
    clock.advance(1);
    EXPECT_TRUE(section->feedback().isEmpty());
    // The line then moves out and is hidden.
    EXPECT_TRUE(test::waitUntil([&] { return line->isHidden(); }));
}

TEST_F(GeneralTabTest, TheScreenshotFolderRowShowsTheFolderInUseAndOffersTheResetWhileOneIsChosen)
{
    PreferencesWindow window(services());
    window.show();
    window.selectTab(PreferencesTab::mediaAndShortcuts);
    auto* section = sectionOf<ScreenshotsSection>(window, PreferencesSectionID::screenshots);
    ASSERT_NE(section, nullptr);
    // The default: Pictures/Screenshots, made on first use.
    const QString standard = QDir::cleanPath(dir.filePath(QStringLiteral("home/Pictures/Screenshots")));
    EXPECT_EQ(section->locationRow()->subtitle(), standard);
    // isVisibleTo asks whether the button would show if the section did, so the answer does not
    // depend on the window or on the current tab.
    EXPECT_FALSE(section->resetButton()->isVisibleTo(section));

    // Cancelled: nothing changes.
    section->chooseFolder();
    EXPECT_EQ(folderAsks, 1);
    EXPECT_FALSE(screenshots->saveLocationOverride());
    EXPECT_FALSE(section->resetButton()->isVisibleTo(section));

    const QString shots = make(QStringLiteral("home/Shots"));
    folderAnswer = shots;
    // Goes through the row's own button this time, which shows that it is connected; the other
    // choices call chooseFolder directly.
    qobject_cast<QAbstractButton*>(section->locationRow()->control())->click();
    EXPECT_EQ(section->locationRow()->subtitle(), shots);
    EXPECT_TRUE(section->resetButton()->isVisibleTo(section));

    // A folder that cannot be written is kept, but the row names where captures go.
    const QString locked = make(QStringLiteral("home/Locked"));
    unwritable.insert(locked);
    folderAnswer = locked;
    section->chooseFolder();
    // The choice and the folder in use are two things: the choice stays stored, so it can take
    // effect once the folder can be written, while captures go to the standard folder.
    EXPECT_EQ(screenshots->saveLocationOverride(), locked);
    EXPECT_EQ(section->shownFolder(), standard);
    EXPECT_TRUE(section->locationRow()->subtitle().startsWith(standard));
    EXPECT_TRUE(section->locationRow()->subtitle().contains(locked + QStringLiteral(" cannot be written; screenshots go to Screenshots")))
        << section->locationRow()->subtitle().toStdString();
    EXPECT_TRUE(section->resetButton()->isVisibleTo(section));

    section->resetButton()->click();
    EXPECT_FALSE(screenshots->saveLocationOverride());
    // The reset removes the key instead of storing the default path, so a stored value exists only
    // while the user has chosen a folder.
    EXPECT_FALSE(settings.contains(QString::fromLatin1(ScreenshotService::saveLocationKey)));
    EXPECT_EQ(section->locationRow()->subtitle(), standard);
    EXPECT_FALSE(section->resetButton()->isVisibleTo(section));
}

TEST_F(GeneralTabTest, ContactSheetOfTheGeneralTabInEnglishAndGerman)
{
    test::ContactSheet sheet;
    PreferencesWindow window(services());
    // A fixed size keeps the pictures comparable from run to run.
    window.resize(720, 1180);
    window.show();
    auto* cardsSection = sectionOf<CardVisualizationSection>(window, PreferencesSectionID::cardVisualization);
    // Puts "Mixed" and the confirmation into the English picture. The test clock is not moved
    // here, so the confirmation cannot run out before the picture is taken.
    cardsSection->applyGraphStyle(GraphStyle::batteryIcon);
    QApplication::processEvents();
    sheet.add(QStringLiteral("general, en"), &window);
    window.selectTab(PreferencesTab::mediaAndShortcuts);
    QApplication::processEvents();
    sheet.add(QStringLiteral("media & keys, en"), &window);
    window.selectTab(PreferencesTab::general);
    language->setSelectedLanguage(AppLanguage::de);
    // Waits for the retranslated window; a picture taken right after the choice could still show
    // English texts.
    ASSERT_TRUE(test::waitUntil([&] { return window.windowTitle() == QStringLiteral("Einstellungen"); }, 60000));
    QApplication::processEvents();
    sheet.add(QStringLiteral("general, de"), &window);
    EXPECT_FALSE(sheet.save(QStringLiteral("settings-general.png")).isEmpty());
}

} // namespace
} // namespace quorvel

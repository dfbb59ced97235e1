/*
 * Checks how the application's language is chosen, stored and applied. The first two tests use the
 * pure functions alone: stored values, names, and the match of preferred languages to a served
 * code. The rest build a store on a temporary settings file with an injected list of preferred
 * languages, switch it, and read back the settings keys and the shown texts. Those texts come
 * through two paths, the kit's functions and Qt's translators, both shared by the whole process,
 * so a store has to be gone, and the kit put back to English, before another test reads them.
 */
#include "Quorvel/Shell/AppLanguage.h"
#include "Quorvel/Shell/AppLanguageStore.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/LanguageBundle.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(AppLanguage, StoredValuesAndNames)
{
    // The system choice plus the eleven codes below make 12, so a new language changes both
    // expectations.
    EXPECT_EQ(allCases<AppLanguage>().size(), 12);
    // The order matters: the source language "en" comes first because the catalogue loop below
    // skips it with mid(1).
    EXPECT_EQ(AppLanguages::supportedLocalizations(),
              (QStringList{"en", "tr", "uk", "ja", "de", "nl", "fr", "fr-CA", "zh-Hans", "zh-Hant", "pt-BR"}));
    // fromRaw gives an optional, so a value that failed to read back would compare unequal here
    // too.
    for (const AppLanguage language : allCases<AppLanguage>())
        EXPECT_EQ(fromRaw<AppLanguage>(rawValue(language)), language);
    // Every language of the choice but the source language has its own built-in catalogue.
    for (const QString& code : AppLanguages::supportedLocalizations().mid(1))
        EXPECT_TRUE(QFile::exists(QLatin1String(LanguageBundle::builtInCatalogueFolder) + QStringLiteral("/quorvel_")
                                  + QString(code).replace(u'-', u'_') + QStringLiteral(".qm")))
            << code.toStdString();
    EXPECT_EQ(fromRaw<AppLanguage>(u"xx"), std::nullopt);
    EXPECT_EQ(fromRaw<AppLanguage>(u"FR-ca"), std::nullopt) << "stored values match exactly";
    // This name is itself translated (German shows "Systemstandard" further down), so the English
    // text holds only while no catalogue is applied. The next two are names in their own language.
    EXPECT_EQ(AppLanguages::displayName(AppLanguage::system), QStringLiteral("System Default"));
    EXPECT_EQ(AppLanguages::displayName(AppLanguage::zhHant), QStringLiteral("繁體中文"));
    EXPECT_EQ(AppLanguages::displayName(AppLanguage::frCA), QStringLiteral("Français (Canada)"));
}

TEST(AppLanguage, SystemFollowsTheFirstPreferredLanguageThatIsServed)
{
    // The list is walked in order until an entry is served: {"sv-SE", "ja-JP"} passes over Swedish
    // and gives "ja", while {"sv-SE", "ko"} and the empty list end at "en". A region that is not
    // served falls back to its language, as "fr-BE" gives "fr", but "fr-CA" keeps its own code,
    // also when spelled with an underscore. Bare "zh" takes the simplified script, and "pt-PT"
    // takes the only Portuguese there is.
    const struct {
        QStringList preferred;
        const char* code;
    } cases[] = {
        {{"de-AT", "en-US"}, "de"},
        {{"fr-CA"}, "fr-CA"},
        {{"fr_CA"}, "fr-CA"},
        {{"fr-BE"}, "fr"},
        {{"zh-Hant-TW"}, "zh-Hant"},
        {{"zh-Hans-CN"}, "zh-Hans"},
        {{"zh"}, "zh-Hans"},
        {{"pt-PT"}, "pt-BR"},
        {{"sv-SE", "ja-JP"}, "ja"},
        {{"sv-SE", "ko"}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppLanguages::localizationCode(AppLanguage::system, c.preferred), QString::fromLatin1(c.code))
            << c.preferred.join(u',').toStdString();
    // An explicit choice ignores the preferred languages.
    EXPECT_EQ(AppLanguages::localizationCode(AppLanguage::ptBR, {"de"}), QStringLiteral("pt-BR"));
}

class AppLanguageStoreTest : public ::testing::Test {
protected:
    // Runs after the test body's own store is destroyed, and keeps the last locale chosen from
    // leaking into the next test.
    ~AppLanguageStoreTest() override { kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English)); }

    // The injected list keeps the machine's own languages out of the result. Swedish is not
    // served, so by default the system choice resolves to English.
    AppLanguageStore::Options options(QStringList preferred = {"sv-SE"})
    {
        AppLanguageStore::Options o;
        o.preferredLanguages = [preferred] { return preferred; };
        return o;
    }

    // The folder must stay declared before the settings: their path is built from it, and it is
    // then removed only after they are destroyed.
    QTemporaryDir folder;
    Settings settings{folder.filePath(QStringLiteral("quorvel.conf"))};
    const QString languageKey = QLatin1String(AppLanguageStore::languageKey);
    const QString appleKey = QLatin1String(AppLanguageStore::appleLanguagesKey);
    const QString overridesKey = QLatin1String(AppLanguageStore::overridesAppleLanguagesKey);
};

TEST_F(AppLanguageStoreTest, BootstrapRewritesAnUnknownChoiceAsSystem)
{
    settings.setValue(languageKey, QStringLiteral("xx"));
    AppLanguageStore store(settings, options({"ja-JP"}));
    EXPECT_EQ(store.launchLanguage(), AppLanguage::system);
    EXPECT_EQ(settings.string(languageKey), QStringLiteral("xx")) << "creating the store stores nothing";
    store.bootstrap();
    EXPECT_EQ(settings.string(languageKey), QStringLiteral("system"));
    // The choice is still "system"; the Japanese code comes from resolving the injected "ja-JP".
    EXPECT_EQ(store.localizationCode(), QStringLiteral("ja"));
    EXPECT_EQ(store.locale().language(), QLocale::Japanese);
}

TEST_F(AppLanguageStoreTest, AChoiceIsStoredAndOnlyAListItWroteIsRemovedAgain)
{
    AppLanguageStore store(settings, options());
    int announced = 0;
    QObject::connect(&store, &AppLanguageStore::selectedLanguageChanged, [&] { ++announced; });

    store.setSelectedLanguage(AppLanguage::system);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(settings.hasStoredValue(languageKey)) << "the same language writes nothing";

    // A real change writes three keys: the choice, a one-entry language list, and a flag marking
    // that list as the store's own. The flag is what later permits removing the list.
    store.setSelectedLanguage(AppLanguage::frCA);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(settings.string(languageKey), QStringLiteral("fr-CA"));
    EXPECT_EQ(settings.stringList(appleKey), QStringList{"fr-CA"});
    EXPECT_TRUE(settings.boolValue(overridesKey));
    EXPECT_TRUE(store.needsRelaunch());
    EXPECT_EQ(store.localizationCode(), QStringLiteral("fr-CA"));
    EXPECT_EQ(store.locale().territory(), QLocale::Canada);

    store.setSelectedLanguage(AppLanguage::system);
    EXPECT_FALSE(store.needsRelaunch()) << "back to the language of this launch";
    EXPECT_FALSE(settings.hasStoredValue(appleKey));
    EXPECT_FALSE(settings.boolValue(overridesKey));

    // A list set by other means survives choosing the system language.
    store.setSelectedLanguage(AppLanguage::de);
    // Choosing German has just set the flag and the list. Clearing the flag and replacing the list
    // imitates a list that the store did not write, so the switch to system must leave "nl" in
    // place.
    settings.setValue(overridesKey, false);
    settings.setValue(appleKey, QStringList{"nl"});
    store.setSelectedLanguage(AppLanguage::system);
    EXPECT_EQ(settings.stringList(appleKey), QStringList{"nl"});
    EXPECT_EQ(settings.string(languageKey), QStringLiteral("system"));
}

// One switch changes the kit's texts, the application's texts and the
// widgets' language together, and back.
TEST_F(AppLanguageStoreTest, ASwitchChangesKitAndApplicationTextsTogether)
{
    class LanguageChangeCounter : public QWidget {
    public:
        int changes = 0;

    protected:
        // Counts the language changes that reach a widget, and passes each event on so that
        // QWidget still does its own handling.
        void changeEvent(QEvent* event) override
        {
            if (event->type() == QEvent::LanguageChange)
                ++changes;
            QWidget::changeEvent(event);
        }
    } widget;

    AppLanguageStore store(settings, options({"en-GB"}));
    EXPECT_EQ(kit::tr("The operation was cancelled."), QStringLiteral("The operation was cancelled."));
    EXPECT_EQ(QCoreApplication::translate("Quorvel", "Today"), QStringLiteral("Today"));

    store.setSelectedLanguage(AppLanguage::de);
    // Qt posts the language change to top-level widgets instead of delivering it at once, so
    // without this the counter could still be 0 below.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(kit::tr("The operation was cancelled."), QStringLiteral("Der Vorgang wurde abgebrochen."));
    EXPECT_EQ(kit::locale().language(), QLocale::German);
    EXPECT_EQ(QCoreApplication::translate("Quorvel", "Today"), QStringLiteral("Heute"));
    EXPECT_EQ(store.localized("Today"), QStringLiteral("Heute"));
    EXPECT_EQ(AppLanguages::displayName(AppLanguage::system), QStringLiteral("Systemstandard"));
    EXPECT_GE(widget.changes, 1);

    store.setSelectedLanguage(AppLanguage::ja);
    EXPECT_NE(kit::tr("The operation was cancelled."), QStringLiteral("The operation was cancelled."));
    EXPECT_EQ(QCoreApplication::translate("Quorvel", "Today"), QStringLiteral("今日"));
    EXPECT_EQ(kit::locale().language(), QLocale::Japanese);

    store.setSelectedLanguage(AppLanguage::de);
    store.setSelectedLanguage(AppLanguage::en);
    EXPECT_EQ(kit::tr("The operation was cancelled."), QStringLiteral("The operation was cancelled."));
    EXPECT_EQ(QCoreApplication::translate("Quorvel", "Today"), QStringLiteral("Today"));

    // A language without a catalogue shows the English texts with its locale.
    {
        // An empty catalogue folder stands for the missing translation. The outer store was just
        // left on English, so its German or Japanese texts cannot show through here.
        QTemporaryDir noCatalogues;
        AppLanguageStore::Options o = options({"en-GB"});
        o.catalogueFolder = noCatalogues.path();
        AppLanguageStore bare(settings, o);
        bare.setSelectedLanguage(AppLanguage::ja);
        EXPECT_EQ(kit::tr("The operation was cancelled."), QStringLiteral("The operation was cancelled."));
        EXPECT_EQ(QCoreApplication::translate("Quorvel", "Today"), QStringLiteral("Today"));
        EXPECT_EQ(kit::locale().language(), QLocale::Japanese);
        // Counts still read in English's singular and plural.
        EXPECT_EQ(kit::trn("%n lines", 1), QStringLiteral("1 line"));
        EXPECT_EQ(kit::trn("%n lines", 2), QStringLiteral("2 lines"));
    }
}

// A count takes the form the language's plural rules give it, written with
// the language's digits, and the other placeholders still fill in.
TEST_F(AppLanguageStoreTest, CountsTakeTheLanguagesPluralForms)
{
    AppLanguageStore store(settings, options({"en-GB"}));
    // Ukrainian shows why a plain singular and plural are not enough: 1 and 21 share a form, 3
    // takes a second, 5 and 11 a third, though 11 also ends in 1. Japanese has one form, and
    // Brazilian Portuguese counts 0 as singular. The 1,234 checks the digit grouping.
    const struct {
        AppLanguage language;
        qint64 count;
        const char* shown;
    } cases[] = {
        {AppLanguage::en, 0, "0 lines"},     {AppLanguage::en, 1, "1 line"},      {AppLanguage::en, 1234, "1,234 lines"},
        {AppLanguage::uk, 1, "1 рядок"},     {AppLanguage::uk, 3, "3 рядки"},     {AppLanguage::uk, 5, "5 рядків"},
        {AppLanguage::uk, 11, "11 рядків"},  {AppLanguage::uk, 21, "21 рядок"},   {AppLanguage::ja, 1, "1 行"},
        {AppLanguage::ja, 7, "7 行"},        {AppLanguage::nl, 1, "1 regel"},     {AppLanguage::nl, 2, "2 regels"},
        {AppLanguage::ptBR, 0, "0 linha"},   {AppLanguage::ptBR, 2, "2 linhas"},
    };
    for (const auto& c : cases) {
        store.setSelectedLanguage(c.language);
        EXPECT_EQ(kit::trn("%n lines", c.count), QString::fromUtf8(c.shown))
            << rawValue(c.language).toStdString() << " " << c.count;
    }
    store.setSelectedLanguage(AppLanguage::en);
    EXPECT_EQ(kit::trn("%@ of %n files", 1, {QStringLiteral("1")}), QStringLiteral("1 of 1 file"));
    EXPECT_EQ(kit::trn("%@ of %n files", 3, {QStringLiteral("2")}), QStringLiteral("2 of 3 files"));
    // A text without a catalogue entry falls back to its key.
    EXPECT_EQ(kit::trn("%n unknown things", 4), QStringLiteral("4 unknown things"));
}

TEST_F(AppLanguageStoreTest, TheStoredChoiceIsAppliedAtCreation)
{
    // Written straight to the settings, so the store finds it as if left by an earlier run.
    settings.setValue(languageKey, QStringLiteral("de"));
    {
        // The inner scope ends the store's life before the last check, which needs its translator
        // removed.
        AppLanguageStore store(settings, options());
        EXPECT_EQ(store.launchLanguage(), AppLanguage::de);
        EXPECT_EQ(QCoreApplication::translate("Quorvel", "Today"), QStringLiteral("Heute"));
    }
    EXPECT_EQ(QCoreApplication::translate("Quorvel", "Today"), QStringLiteral("Today"))
        << "the catalogue goes with its store";
}

TEST_F(AppLanguageStoreTest, RelaunchQuitsEvenWhenTheNewCopyCannotStart)
{
    // The second round makes the start report failure; quit must still be called exactly once.
    for (const bool starts : {true, false}) {
        int started = 0;
        int quits = 0;
        AppLanguageStore::Options o = options();
        o.startNewCopy = [&] {
            ++started;
            return starts;
        };
        o.quit = [&] { ++quits; };
        // The callbacks hold references to the two counters, which are declared first and so
        // outlive the store.
        AppLanguageStore store(settings, std::move(o));
        store.relaunch();
        EXPECT_EQ(started, 1);
        EXPECT_EQ(quits, 1);
    }
}

} // namespace
} // namespace quorvel

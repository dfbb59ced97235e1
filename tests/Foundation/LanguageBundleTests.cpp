/*
 * Checks how a language choice turns into a catalogue and a locale, and how these reach the kit's
 * texts. The first test only selects a language and changes nothing. The second makes bundles
 * current, which replaces process-wide state that kit::tr, Format and error descriptions draw on.
 * A guard resets that state afterwards, so later tests do not inherit German or Japanese.
 */
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/LanguageBundle.h"
#include "QuorvelKit/Foundation/ProcessTimedOutError.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTranslator>

using namespace quorvel;

namespace {

// Works through its destructor, so the reset also happens when an ASSERT leaves the test early.
// Only the locale is saved; the translator is always reset to none.
struct KitLanguageGuard {
    QLocale savedLocale = kit::locale();
    ~KitLanguageGuard() { kit::setQuorvelLocalized(nullptr, savedLocale); }
};

} // namespace

TEST(LanguageBundle, ChoosesTheBestBuiltInLanguage)
{
    const QStringList available = LanguageBundle::availableLanguages();
    EXPECT_TRUE(available.contains(QStringLiteral("en")));
    EXPECT_TRUE(available.contains(QStringLiteral("de")));

    // Preferences are tried in order, and a region without its own catalogue falls back to the
    // plain language: de-AT gives "de", while fr-CA has "fr_CA". Spanish has no catalogue, so the
    // next preference decides, and English is used when the list runs out or is empty.
    const struct { QStringList preferred; const char* code; } cases[] = {
        {{QStringLiteral("de-AT"), QStringLiteral("en-US")}, "de"},
        {{QStringLiteral("fr-FR"), QStringLiteral("de")}, "fr"},
        {{QStringLiteral("es-ES"), QStringLiteral("de")}, "de"},
        {{QStringLiteral("en-GB"), QStringLiteral("de-DE")}, "en"},
        {{QStringLiteral("ja-JP")}, "ja"},
        {{QStringLiteral("fr-CA"), QStringLiteral("en")}, "fr_CA"},
        {{QStringLiteral("es-ES")}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageBundle::forChoice(QStringLiteral("system"), QLatin1String(LanguageBundle::builtInCatalogueFolder), c.preferred)
                      .languageCode,
                  QString::fromLatin1(c.code))
            << c.preferred.join(u',').toStdString();
    // Preferences use a hyphen and catalogue names an underscore, so matching has to bridge the
    // two.
    EXPECT_EQ(LanguageBundle::bestMatch({QStringLiteral("pt-BR")}, {QStringLiteral("en"), QStringLiteral("pt_BR")}),
              QStringLiteral("pt_BR"));
}

TEST(LanguageBundle, KitTextsAndDatesFollowTheChosenLanguage)
{
    KitLanguageGuard guard;
    const LanguageBundle german = LanguageBundle::forChoice(QStringLiteral("de"));
    ASSERT_TRUE(german.translator);
    EXPECT_EQ(german.locale.language(), QLocale::German);
    german.makeCurrentForKit();
    EXPECT_EQ(Format::bytes(0), QStringLiteral("0 Byte"));
    EXPECT_EQ(ProcessTimedOutError(QStringLiteral("tool")).description(), QStringLiteral("„tool“ wurde nicht rechtzeitig fertig."));
    EXPECT_EQ(kit::locale().language(), QLocale::German);
    EXPECT_EQ(kit::tr("A text nobody translated"), QStringLiteral("A text nobody translated"));

    // A language whose catalogue this install lacks: English texts, that language's dates.
    const QTemporaryDir noCatalogues;
    ASSERT_TRUE(noCatalogues.isValid());
    const LanguageBundle japanese = LanguageBundle::forChoice(QStringLiteral("ja"), noCatalogues.path());
    EXPECT_FALSE(japanese.translator);
    // This also has to drop the German translator made current above, or the next check would
    // still see "0 Byte".
    japanese.makeCurrentForKit();
    EXPECT_EQ(Format::bytes(0), QStringLiteral("0 bytes"));
    EXPECT_EQ(kit::locale().language(), QLocale::Japanese);
}

// The settings search over the catalogue: which settings each query finds,
// in which order, with the interface language's translations searched too.
#include "Quorvel/Settings/PreferencesAbout.h"
#include "Quorvel/Settings/PreferencesSearch.h"

#include "QuorvelKit/Platform/Settings.h"

#include <QSet>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

QStringList titles(const QList<PreferencesSearchEntry>& entries)
{
    QStringList out;
    for (const PreferencesSearchEntry& entry : entries)
        out.append(QString::fromUtf8(entry.title));
    return out;
}

// A tiny German catalogue: two titles have a translation, the rest stay English.
QString german(const char* key)
{
    const QByteArray english(key);
    if (english == "Screenshot Location")
        return QStringLiteral("Speicherort für Bildschirmfotos");
    if (english == "Software Updates")
        return QStringLiteral("Softwareaktualisierung");
    return QString::fromUtf8(key);
}

TEST(PreferencesSearch, QueriesFindTheirSettingsInCatalogueOrder)
{
    const PreferencesSearchIndex index([](const char* key) { return QString::fromUtf8(key); });
    const QStringList updates{"Software Updates", "Check for Updates Automatically", "Automatically Download Updates"};
    const struct {
        QString query;
        QStringList found;
    } cases[] = {
        // The phone-only "Sync Battery & Network History" never shows.
        {"battery", {"Sync History to the Sync Folder", "Battery Charge Limit Protection", "Low Battery Warnings", "Cross-Ecosystem Alerts"}},
        // Every word must occur, in any field and any order.
        {"icloud sync", {"Sync Folder", "Sync History to the Sync Folder"}},
        {"sync icloud", {"Sync Folder", "Sync History to the Sync Folder"}},
        {"sync folder", {"Sync Folder in Use", "Sync Folder", "Sync History to the Sync Folder"}},
        {"pairing", {"Show Pairing Code", "Join Another Computer…"}},
        // Case and marks are ignored on both sides.
        {"turkce", {"App Language"}},
        {"TÜRKÇE", {"App Language"}},
        {"GÜNCELLEME", updates},
        {"güncelleme", updates},
        // Part of a word is enough; the phone's "Leave a Review" never shows.
        {"review", {"Allow Remote Screen Preview", "Screen Recording (Preview & Capture)"}},
        // The two bulk rows of this window, not the phone's twins without the ellipsis.
        {"cards", {"Apply Graph Type to All Cards…", "Apply Color Theme to All Cards…"}},
        {"  Battery   LOW ", {"Low Battery Warnings"}},
        // The rows this window adds are found too.
        {"snapping", {"Window Snapping"}},
        {"tray icon", {"Bluetooth Batteries", "Collapse Tray Extras"}},
        {"", {}},
        {"   ", {}},
        {"\t", {}},
        {"\n", {}},
        {"zzz", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titles(index.results(c.query)), c.found) << c.query.toStdString();

    // A row the window leaves out is not found.
    PreferencesSearchIndex offered([](const char* key) { return QString::fromUtf8(key); });
    offered.setOffered([](const PreferencesSearchEntry& entry) {
        return QByteArray(entry.title) != "Automatically Download Updates";
    });
    EXPECT_EQ(titles(offered.results(QStringLiteral("güncelleme"))),
              (QStringList{"Software Updates", "Check for Updates Automatically"}));
}

TEST(PreferencesSearch, TheCatalogueHasDistinctIdsAndThePhoneEntriesHaveNoTabButOne)
{
    const QList<PreferencesSearchEntry>& all = PreferencesSearchEntry::catalogue();
    // The 58 settings of both programs, and the seven rows this window adds
    // (the tray's Bluetooth batteries and collapse, window snapping, and this
    // computer's account: its sync folder, code, joining and removing).
    ASSERT_EQ(all.size(), 65);
    QSet<QString> ids;
    int mac = 0, phone = 0, both = 0;
    for (const PreferencesSearchEntry& entry : all) {
        ids.insert(entry.id());
        mac += entry.platform == PreferencesSearchEntry::Platform::mac;
        both += entry.platform == PreferencesSearchEntry::Platform::both;
        if (entry.platform == PreferencesSearchEntry::Platform::iOS) {
            ++phone;
            EXPECT_EQ(entry.macTab.has_value(), entry.sectionID == PreferencesSectionID::footer) << entry.id().toStdString();
        } else {
            // Every hit of this window lands on a section its tab shows.
            ASSERT_TRUE(entry.macTab);
            EXPECT_TRUE(preferencesSections(*entry.macTab).contains(entry.sectionID)) << entry.id().toStdString();
        }
    }
    EXPECT_EQ(ids.size(), 65);
    EXPECT_EQ(mac, 47);
    EXPECT_EQ(phone, 10);
    EXPECT_EQ(both, 8);
    EXPECT_EQ(all[57].id(), QStringLiteral("updates.Software Updates"));
    EXPECT_EQ(fromRaw<PreferencesTab>(u"mediaAndShortcuts"), PreferencesTab::mediaAndShortcuts);
    EXPECT_EQ(fromRaw<PreferencesTab>(u"About"), std::nullopt);
    EXPECT_EQ(fromRaw<PreferencesSectionID>(u"historySync"), PreferencesSectionID::historySync);
    // Linux has no iCloud Drive: its recovery section is not offered.
    EXPECT_EQ(fromRaw<PreferencesSectionID>(u"iCloudResuscitator"), std::nullopt);
}

TEST(PreferencesSearch, TranslatedTitlesAreFoundOnceTheIndexIsRebuiltAndTheEnglishStill)
{
    QByteArray language = "en";
    PreferencesSearchIndex index([&language](const char* key) {
        return language == "de" ? german(key) : QString::fromUtf8(key);
    });
    EXPECT_TRUE(index.results(QStringLiteral("bildschirmfotos")).isEmpty());
    language = "de";
    index.rebuild();
    EXPECT_EQ(titles(index.results(QStringLiteral("Bildschirmfotos"))), QStringList{"Screenshot Location"});
    EXPECT_EQ(titles(index.results(QStringLiteral("speicherort fur"))), QStringList{"Screenshot Location"});
    EXPECT_EQ(titles(index.results(QStringLiteral("screenshot folder"))), QStringList{"Screenshot Location"});
    // A translated section title finds every setting of the section.
    EXPECT_EQ(index.results(QStringLiteral("softwareaktualisierung")).size(), 3);
}

TEST(PreferencesAbout, VersionTextFallsBackHalfByHalf)
{
    using preferences::appVersionString;
    EXPECT_EQ(appVersionString(QStringLiteral("2.4.1"), QStringLiteral("311")), QStringLiteral("2.4.1 (311)"));
    EXPECT_EQ(appVersionString(QStringLiteral("3.0"), std::nullopt), QStringLiteral("3.0 (0)"));
    EXPECT_EQ(appVersionString(std::nullopt, QStringLiteral("7")), QStringLiteral("0.0 (7)"));
    EXPECT_EQ(appVersionString(std::nullopt, std::nullopt), QStringLiteral("0.0 (0)"));
}

TEST(PreferencesAbout, TheFeedbackLinkCarriesOnlyTheSubjectAndItRoundTripsExactly)
{
    for (const QString& version : {QStringLiteral("2.4 (118)"), QStringLiteral("1.0+beta&x=1 #2 (0)")}) {
        const QUrl url = preferences::feedbackMailURL(version);
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(url.path(), QString::fromLatin1(preferences::supportAddress));
        const QUrlQuery query(url);
        ASSERT_EQ(query.queryItems().size(), 1) << url.toString().toStdString();
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                  QStringLiteral("Quorvel Feedback (") + version + QLatin1Char(')'));
        // What the desktop's mail handler is given survives its own parsing.
        EXPECT_EQ(QUrlQuery(QUrl(url.toString(QUrl::FullyEncoded))).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                  QStringLiteral("Quorvel Feedback (") + version + QLatin1Char(')'));
    }
}

TEST(PreferencesAbout, TheDebugIdentifierIsMadeOnceAndAStoredOneIsKeptWhateverItsForm)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("quorvel.conf"));
    QString made;
    {
        Settings settings(file);
        made = preferences::debugIdentifier(settings);
        EXPECT_EQ(made.size(), 36);
        EXPECT_EQ(made, made.toUpper());
        EXPECT_FALSE(QUuid(made).isNull());
        EXPECT_EQ(preferences::debugIdentifier(settings), made);
    }
    Settings again(file);
    EXPECT_EQ(preferences::debugIdentifier(again), made);
    again.setValue(QString::fromLatin1(preferences::debugIdentifierKey), QStringLiteral("odd id"));
    EXPECT_EQ(preferences::debugIdentifier(again), QStringLiteral("odd id"));
}

} // namespace
} // namespace quorvel

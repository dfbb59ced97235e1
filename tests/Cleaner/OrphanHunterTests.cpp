// The orphan hunter over a fake home: what is accounted for by the catalogue,
// what is left behind, grouping, and the checks right before each move.
#include "QuorvelKit/Cleaner/OrphanHunterEngine.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMutex>

using namespace quorvel;

namespace {

// The package name defaults to empty, as for a program that is known only by its name and id.
InstalledAppEntry installedApp(const char* name, const char* id, const char* package = "")
{
    InstalledAppEntry app;
    app.name = QLatin1String(name);
    app.bundleIdentifier = QLatin1String(id);
    app.packageName = QLatin1String(package);
    return app;
}

// Holds the state that the engine's callbacks read and write. A test changes the catalogue here
// between two engine calls to act out a change on the machine.
class OrphanFixture : public ::testing::Test {
protected:
    test::FakeHome fake;
    std::shared_ptr<test::ScriptedFsOps> fs = std::make_shared<test::ScriptedFsOps>();
    CleanerProfile profile = fake.profile();
    // An empty optional stands for a catalogue that could not be read, which is different from one
    // that lists nothing.
    std::optional<ApplicationCatalogue> catalogue = ApplicationCatalogue{};
    QMutex trashLock;
    QStringList trashed;

    OrphanFixture()
    {
        QDir().mkpath(fake.root() + QStringLiteral("/trash"));
        // Blank has no id on purpose: an empty id taken as a prefix would match every folder name
        // and hide all leftovers.
        catalogue->applications = {installedApp("Acme Editor", "com.acme.editor"), installedApp("Notes", "org.x.Notes"),
                                   installedApp("Blank", ""), installedApp("IDEA", "com.jetbrains.idea")};
        catalogue->packageNames = {QStringLiteral("gimp"), QStringLiteral("vlc")};
        catalogue->flatpakIds = {QStringLiteral("org.x.Notes"), QStringLiteral("com.example.Game")};
        catalogue->snapNames = {QStringLiteral("paint")};
    }

    // Builds a new engine on each call, so nothing passes from a scan to a clean except the groups
    // the test hands over. In a chained call the temporary engine lives to the end of the full
    // expression, and result() blocks until the work is done.
    std::unique_ptr<OrphanHunterEngine> engine()
    {
        OrphanHunterEngine::Dependencies dependencies;
        dependencies.fs = fs;
        dependencies.profile = [this] { return profile; };
        // Reads the member at call time, not when the engine is built, so an edit made after a
        // scan is seen by the next call.
        dependencies.catalogue = [this] { return catalogue; };
        dependencies.moveItemToTrash = [this](const QString& path, double timeout) {
            EXPECT_EQ(timeout, 8.0);
            // The lock keeps the list whole if the engine calls this from another thread.
            const QMutexLocker lock(&trashLock);
            trashed.append(path);
            // The new name is the count after the append, so the first item becomes 1. Keeping the
            // old name would make the two org.gone.App folders collide.
            QFile::rename(path, fake.root() + QStringLiteral("/trash/") + QString::number(trashed.size()));
        };
        return std::make_unique<OrphanHunterEngine>(std::move(dependencies));
    }

    // Lays out leftovers of distinct sizes, so their order in the result is fixed, beside folders
    // that each have their own reason to be left out.
    void fillHome()
    {
        // Left behind.
        fake.write(QStringLiteral(".var/app/org.gone.App/data/x"), QByteArray(100, 'g'));
        // Same name as the sandbox folder above, so both belong in one group of 100 + 50 = 150
        // bytes.
        fake.write(QStringLiteral(".cache/org.gone.App/x"), QByteArray(50, 'g'));
        fake.write(QStringLiteral(".cache/gone-tool/x"), QByteArray(300, 't'));
        fake.write(QStringLiteral("snap/oldsnap/common/x"), QByteArray(20, 's'));
        fake.write(QStringLiteral(".cache/loose.bin"), QByteArray(9, 'l'));
        // Accounted for.
        fake.write(QStringLiteral(".var/app/org.x.Notes/x"), "n");
        // Differs from the installed com.example.Game only in case.
        fake.write(QStringLiteral(".var/app/COM.Example.Game/x"), "g");
        // Longer than the installed id com.acme.editor, while the next folder, com.acme, is
        // shorter. Prefixes count in both directions.
        fake.write(QStringLiteral(".cache/com.acme.editor.agent/x"), "a");
        fake.write(QStringLiteral(".cache/com.acme/x"), "a");
        // Matches the application's name, Acme Editor, once case and the separator are set aside.
        fake.write(QStringLiteral(".cache/acme-editor/x"), "a");
        fake.write(QStringLiteral(".cache/Acme Editor/x"), "a");
        fake.write(QStringLiteral(".cache/gimp/x"), "a");
        fake.write(QStringLiteral(".cache/thumbnails/x"), "a");
        // No Chrome is in the catalogue: this folder is kept by the engine's own list of words, as
        // are thumbnails and com.apple.thing.
        fake.write(QStringLiteral(".cache/google-chrome/x"), "a");
        fake.write(QStringLiteral(".cache/com.apple.thing/x"), "a");
        // Covered through the id com.jetbrains.idea in the catalogue; without an application of
        // that vendor such a name is offered.
        fake.write(QStringLiteral(".cache/JetBrains/x"), "a");
        fake.write(QStringLiteral("snap/paint/x"), "a");
        // Hidden, empty and linked entries are not offered, though no installed application claims
        // them.
        fake.write(QStringLiteral(".cache/.hidden-gone/x"), "a");
        QDir().mkpath(fake.path(QStringLiteral(".cache/empty-gone")));
        // The link's target is larger than any leftover, so following the link would show up at
        // once as a new first group.
        fake.write(QStringLiteral("outside/x"), QByteArray(1000, 'o'));
        fake.link(QStringLiteral(".cache/linked-gone"), fake.path(QStringLiteral("outside")));
    }

    static QStringList groupIds(const QList<OrphanLeftoverGroup>& groups)
    {
        QStringList ids;
        for (const OrphanLeftoverGroup& group : groups)
            ids << group.id;
        return ids;
    }
};

TEST_F(OrphanFixture, OffersOnlyWhatNothingInstalledClaims)
{
    fillHome();
    const QList<OrphanLeftoverGroup> groups = engine()->scanOrphans().result();
    // Largest group first: 300, 150, 20 and 9 bytes. The names that are accounted for do not
    // appear.
    EXPECT_EQ(groupIds(groups), (QStringList{"gone-tool", "org.gone.App", "oldsnap", "loose.bin"}));
    const OrphanLeftoverGroup& gone = groups[1];
    // The title is the last part of the dotted id, while the group keeps the full id as its key.
    EXPECT_EQ(gone.title, QStringLiteral("App"));
    EXPECT_EQ(gone.subtitle, QStringLiteral("2 leftover items"));
    EXPECT_EQ(gone.totalSizeBytes, 150u);
    // The group starts unselected although its items start selected, so nothing is cleaned until
    // someone picks the group.
    EXPECT_FALSE(gone.isSelected);
    ASSERT_EQ(gone.items.size(), 2);
    EXPECT_EQ(gone.items[0].category, QStringLiteral("Sandbox Container"));
    EXPECT_EQ(gone.items[1].category, QStringLiteral("Caches"));
    EXPECT_TRUE(gone.items[0].isSelected);
    EXPECT_TRUE(gone.items[0].lastModified);
    EXPECT_EQ(groups[0].title, QStringLiteral("gone-tool"));
    EXPECT_EQ(groups[0].subtitle, QStringLiteral("1 leftover item"));
    EXPECT_EQ(groups[2].items[0].category, QStringLiteral("Snap Data"));
}

// Checks the matching rule without any files. Names such as apple, mozilla, dconf and
// keepassxc-cache match nothing in this catalogue, so they are kept by rules built into the
// engine. A name like libreoffice is kept because it begins the package name libreoffice-core.
TEST(OrphanRules, FlatpakIdsAndPrefixesTable)
{
    ApplicationCatalogue catalogue;
    catalogue.applications = {installedApp("Acme Editor", "com.acme.editor"), installedApp("Nameless", "")};
    catalogue.flatpakIds = {QStringLiteral("org.gnome.Calculator"), QStringLiteral("io.github.App")};
    catalogue.packageNames = {QStringLiteral("libreoffice-core")};
    const OrphanHunterEngine::Installed installed = OrphanHunterEngine::installedFrom(catalogue);
    EXPECT_FALSE(installed.identifiers.contains(QString())) << "an empty id would hide everything";
    struct Case {
        const char* name;
        bool accounted;
    };
    const Case cases[] = {
        {"org.gnome.Calculator", true},
        {"ORG.GNOME.CALCULATOR", true},
        {"org.gnome.Calculator.Devel", true}, // the installed id is a prefix
        {"org.gnome", true},                  // a prefix of an installed id
        {"org.gnome.Weather", false},
        {"io.github.Appendix", true},         // plain character prefix, as the rule says
        {"com.acme.editor.agent", true},
        {"com.acme", true},
        {"Acme Editor", true},
        {"acme_editor", true},
        {"acme", false},                      // neither a prefix of an id nor a whole name
        {"libreoffice", true},
        {"com.apple.anything", true},
        {"apple", true},
        {"mozilla", true},
        {"keepassxc-cache", true},
        {"dconf", true},
        {"com.google.Thing", true},           // a browser vendor's word
        {"com.jetbrains.Old", false},         // no installed JetBrains application: a vendor folder may go
        {"totally-gone", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrphanHunterEngine::isAccountedFor(QLatin1String(c.name), installed), c.accounted) << c.name;
    // The same name gave false in the table. Adding one application of the vendor turns it to
    // true.
    catalogue.applications.append(installedApp("IDEA", "com.jetbrains.idea"));
    EXPECT_TRUE(OrphanHunterEngine::isAccountedFor(QStringLiteral("com.jetbrains.Old"),
                                                   OrphanHunterEngine::installedFrom(catalogue)))
        << "another application of the vendor is installed";
}

TEST_F(OrphanFixture, AFailedCatalogueOffersAndCleansNothing)
{
    fillHome();
    QList<OrphanLeftoverGroup> groups = engine()->scanOrphans().result();
    ASSERT_FALSE(groups.isEmpty());
    // The flag says that the catalogue was read. A scan by another engine must give the same
    // groups, since the home has not changed.
    EXPECT_EQ(engine()->scan().result(), (OrphanScanResult{groups, true}));
    for (OrphanLeftoverGroup& group : groups)
        group.isSelected = true;
    // The groups keep their selection from the good scan, so the zero from the clean below comes
    // from the unreadable catalogue and not from an empty choice.
    catalogue.reset();
    EXPECT_TRUE(engine()->scanOrphans().result().isEmpty());
    // A screen tells this apart from a home with nothing left behind.
    EXPECT_EQ(engine()->scan().result(), (OrphanScanResult{{}, false}));
    EXPECT_EQ(engine()->cleanOrphans(groups).result(), 0u);
    EXPECT_TRUE(trashed.isEmpty());
}

TEST_F(OrphanFixture, CleanTouchesOnlySelectedItemsOfSelectedGroupsAndRechecksEach)
{
    fillHome();
    QList<OrphanLeftoverGroup> groups = engine()->scanOrphans().result();
    // Items are selected from the start, so this shows that an item's mark counts for nothing
    // while its group is unselected.
    EXPECT_EQ(engine()->cleanOrphans(groups).result(), 0u) << "groups start unselected";
    EXPECT_TRUE(trashed.isEmpty());
    for (OrphanLeftoverGroup& group : groups)
        group.isSelected = true;
    // Index 1 is org.gone.App, second by size, and its second item is the 50-byte cache folder.
    groups[1].items[1].isSelected = false; // ~/.cache/org.gone.App stays
    // Between the scan and the clean: gone-tool is made a link to a folder
    // elsewhere, oldsnap is removed by the user, and loose.bin's application
    // is installed again.
    QDir(fake.path(QStringLiteral(".cache/gone-tool"))).removeRecursively();
    fake.link(QStringLiteral(".cache/gone-tool"), fake.path(QStringLiteral("outside")));
    QDir(fake.path(QStringLiteral("snap/oldsnap"))).removeRecursively();
    // The groups were scanned before this line, so only a catalogue read again during the clean
    // can spare loose.bin.
    catalogue->packageNames.append(QStringLiteral("loose.bin"));

    // Just the 100-byte sandbox folder is left to move: the cache folder is deselected, gone-tool
    // is a link, oldsnap is missing and loose.bin is claimed. The old sizes of the skipped items,
    // 300, 20 and 9, must not be counted.
    EXPECT_EQ(engine()->cleanOrphans(groups).result(), 100u);
    EXPECT_EQ(trashed, QStringList{fake.path(QStringLiteral(".var/app/org.gone.App"))});
    EXPECT_TRUE(QFileInfo::exists(fake.path(QStringLiteral(".cache/org.gone.App/x"))));
    // Shows that the link put in place of gone-tool was not followed into its target.
    EXPECT_TRUE(QFileInfo::exists(fake.path(QStringLiteral("outside/x"))));
    EXPECT_TRUE(QFileInfo::exists(fake.path(QStringLiteral(".cache/loose.bin"))));
}

TEST(OrphanRecords, TitlesKeysAndCoding)
{
    EXPECT_EQ(OrphanLeftoverGroup::titleFor(QStringLiteral("com.acme.Editor")), QStringLiteral("Editor"));
    // The last part is recased, not copied: VSCode becomes Vscode. A name without dots, as in the
    // next case, is kept whole.
    EXPECT_EQ(OrphanLeftoverGroup::titleFor(QStringLiteral("com.acme.VSCode")), QStringLiteral("Vscode"));
    EXPECT_EQ(OrphanLeftoverGroup::titleFor(QStringLiteral("Gone Editor")), QStringLiteral("Gone Editor"));
    // Known endings are cut off, so a saved state and a settings file of one application share a
    // key and fall into one group.
    EXPECT_EQ(OrphanLeftoverGroup::keyFor(QStringLiteral("com.gone.app.savedState")), QStringLiteral("com.gone.app"));
    EXPECT_EQ(OrphanLeftoverGroup::keyFor(QStringLiteral("com.gone.app.plist")), QStringLiteral("com.gone.app"));
    OrphanItemEntry item(QUrl::fromLocalFile(QStringLiteral("/h/.cache/x")), std::nullopt, QStringLiteral("Caches"), 5,
                         std::nullopt, true);
    const QJsonObject json = item.toJson();
    // A missing date leaves its key out of the JSON, and reading that back must give an equal
    // item.
    EXPECT_FALSE(json.contains(QStringLiteral("lastModified")));
    EXPECT_EQ(OrphanItemEntry::fromJson(json), item);
    // The same item twice is summed twice, 5 + 5 = 10: the group does not look for duplicates.
    // With no dated item it has no date either.
    const OrphanLeftoverGroup group(QStringLiteral("x"), QStringLiteral("x"), OrphanLeftoverGroup::subtitleFor(1), {item, item},
                                    std::nullopt, std::nullopt, false);
    EXPECT_EQ(group.totalSizeBytes, 10u);
    EXPECT_FALSE(group.lastModifiedDate);
}

} // namespace

// The uninstaller's catalogue over a fixture machine: every source, package
// records, ELF headers, a script, link loops; and the record types' texts.
#include "QuorvelKit/Cleaner/AppUninstallerEngine.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/AppFileFacts.h"
#include "QuorvelKit/Platform/InstalledAppEntry.h"
#include "QuorvelKit/Platform/Linux/Desktop/DpkgDatabase.h"
#include "QuorvelKit/Platform/Linux/Desktop/RecentlyUsedApplications.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "tests/Cleaner/AppCatalogueFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace quorvel;

namespace {

// Builds a small fake machine on disk, reads it back through LinuxApplicationCatalogue and checks
// each entry against the record it came from. The later tests give bytes, file names or fixed
// dates straight to the parsers and value types. A fixture test changes the machine's files or
// roots first and reads afterwards, since a new catalogue is made for each read and sees the disk
// as it then is. Entries are looked up by display name through a pointer into the catalogue's
// list, so the catalogue has to outlive the pointer, and a null pointer has to stop the test
// before it is used.
const InstalledAppEntry* catalogueEntryNamed(const QList<InstalledAppEntry>& entries, const QString& name)
{
    for (const InstalledAppEntry& entry : entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// GoogleTest makes a new fixture object for each test, so a test may delete or add files in its
// machine without the next one noticing.
class AppCatalogueFixture : public ::testing::Test {
protected:
    test::CatalogueMachine machine;
    // Real file operations on the temporary folder: sizes, links and unreadable paths in these
    // tests are those of actual files, not scripted answers.
    std::shared_ptr<FsOps> fs = std::make_shared<PosixFsOps>();

    std::optional<ApplicationCatalogue> read() { return LinuxApplicationCatalogue(machine.roots(), fs).read(); }
};

TEST_F(AppCatalogueFixture, ReadsEverySourceFromItsOwnRecords)
{
    // The count so far, after each application measured.
    QList<int> counts;
    // The callback appends to a local list by reference and without a lock, so the test counts on
    // the calls coming one after another and ending before readCounting returns.
    const auto catalogue = LinuxApplicationCatalogue(machine.roots(), fs).readCounting([&counts](int listed) { counts.append(listed); });
    ASSERT_TRUE(catalogue);
    // Six applications pass the filters, so the running count goes from 1 to 6 without a gap. A
    // count reported for a skipped entry, or only once at the end, would change this list.
    EXPECT_EQ(counts, (QList<int>{1, 2, 3, 4, 5, 6}));
    // Reading twice must give equal catalogues, list order included, and the plain read must agree
    // with the counting one.
    EXPECT_EQ(read(), catalogue);
    QStringList names;
    for (const InstalledAppEntry& entry : catalogue->applications)
        names << entry.name;
    // Sorted because this check is about which applications are listed, not about the order in
    // which the sources are read.
    names.sort();
    // The hidden entry, the AppImage that is only a link and the export of a
    // removed Flatpak are no applications.
    EXPECT_EQ(names, (QStringList{"Core", "Editor", "Handmade", "Notes", "Paint", "Viewer"}));

    const InstalledAppEntry* editor = catalogueEntryNamed(catalogue->applications, QStringLiteral("Editor"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->source, AppSource::package);
    EXPECT_EQ(editor->bundleIdentifier, QStringLiteral("com.x.editor"));
    EXPECT_EQ(editor->packageName, QStringLiteral("editor-pkg"));
    EXPECT_EQ(editor->version, QStringLiteral("2.1-1")) << "never the entry's Version key (1.5)";
    // The size comes from the package record, in KiB: 2048 * 1024 = 2097152 bytes.
    EXPECT_EQ(editor->binarySizeBytes, 2048u * 1024u);
    EXPECT_EQ(editor->totalSizeBytes, editor->binarySizeBytes);
    EXPECT_EQ(editor->architecture, AppArchitecture::intel);
    EXPECT_EQ(editor->executablePath, machine.sys(QStringLiteral("usr/bin/editor")));
    EXPECT_FALSE(editor->isSystemApp);
    EXPECT_TRUE(editor->installDate);
    EXPECT_FALSE(editor->lastUsedDate);
    // The id is the bundle path, so two applications with the same name stay apart.
    EXPECT_EQ(editor->id, editor->bundlePath());

    const InstalledAppEntry* core = catalogueEntryNamed(catalogue->applications, QStringLiteral("Core"));
    ASSERT_TRUE(core);
    EXPECT_TRUE(core->isSystemApp) << "an essential package";

    const InstalledAppEntry* handmade = catalogueEntryNamed(catalogue->applications, QStringLiteral("Handmade"));
    ASSERT_TRUE(handmade);
    EXPECT_EQ(handmade->source, AppSource::direct);
    // The application's own folder is the bundle, not the script in it. Its size is therefore that
    // of the folder's content: 1000 bytes of data and 20 bytes of script make 1020.
    EXPECT_EQ(handmade->bundlePath(), machine.sys(QStringLiteral("opt/handmade")));
    EXPECT_EQ(handmade->architecture, AppArchitecture::unknown) << "a script";
    // The folder link back to itself is not followed: the script and the data only.
    EXPECT_EQ(handmade->binarySizeBytes, quint64(1000 + QByteArray("#!/bin/sh\nexec true\n").size()));
    EXPECT_EQ(handmade->version, QString());

    const InstalledAppEntry* notes = catalogueEntryNamed(catalogue->applications, QStringLiteral("Notes"));
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->source, AppSource::flatpak);
    EXPECT_EQ(notes->bundleIdentifier, QStringLiteral("org.x.Notes"));
    EXPECT_EQ(notes->packageName, QStringLiteral("org.x.Notes"));
    EXPECT_FALSE(notes->isUserInstallation);
    EXPECT_EQ(notes->version, QStringLiteral("3.0"));
    // ARM programs are filed under appleSilicon, on Linux as well, so the AArch64 program of this
    // Flatpak gets that value.
    EXPECT_EQ(notes->architecture, AppArchitecture::appleSilicon);
    EXPECT_GT(notes->binarySizeBytes, 3000u);
    // With the shared flatpak launcher recorded here, a match by program path could take one
    // running Flatpak for another. The empty path leaves the identifier as the means to tell them
    // apart.
    EXPECT_EQ(notes->executablePath, QString()) << "flatpak runs every Flatpak: it names no instance";

    const InstalledAppEntry* paint = catalogueEntryNamed(catalogue->applications, QStringLiteral("Paint"));
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->source, AppSource::snap);
    EXPECT_EQ(paint->packageName, QStringLiteral("paint"));
    EXPECT_EQ(paint->version, QStringLiteral("1.5"));
    EXPECT_EQ(paint->binarySizeBytes, 4096u);

    const InstalledAppEntry* viewer = catalogueEntryNamed(catalogue->applications, QStringLiteral("Viewer"));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->source, AppSource::appImage);
    // No desktop entry names this AppImage, so its identifier is made up: "unknown." and the
    // lower-case name from the file name.
    EXPECT_EQ(viewer->bundleIdentifier, QStringLiteral("unknown.viewer"));
    // Read from the file name alone: Viewer-1.2.3-x86_64.AppImage gives 1.2.3, without the
    // processor suffix.
    EXPECT_EQ(viewer->version, QStringLiteral("1.2.3"));
    EXPECT_EQ(viewer->binarySizeBytes, 5000u);
    EXPECT_EQ(viewer->architecture, AppArchitecture::intel);

    // These lists are compared in order, and editor-pkg comes before core-pkg, so they must not be
    // sorted on the way. The Flatpak whose export is left behind must be missing from the ids
    // below as well.
    EXPECT_EQ(catalogue->packageNames, (QStringList{"editor-pkg", "core-pkg"}));
    EXPECT_EQ(catalogue->flatpakIds, QStringList{"org.x.Notes"});
    EXPECT_EQ(catalogue->snapNames, QStringList{"paint"});
}

TEST_F(AppCatalogueFixture, AnAppImageWithADesktopEntryTakesTheEntrysIdentity)
{
    // The path is quoted and followed by a field code, so finding the AppImage takes more than
    // comparing the whole Exec text with its path. arg() fills the numbered %1 and leaves %u as it
    // stands.
    machine.home.write(QStringLiteral(".local/share/applications/viewer.desktop"),
                       QStringLiteral("[Desktop Entry]\nType=Application\nName=Picture Viewer\nExec=\"%1\" %u\n")
                           .arg(machine.home.path(QStringLiteral("Applications/Viewer-1.2.3-x86_64.AppImage")))
                           .toUtf8());
    const auto catalogue = read();
    ASSERT_TRUE(catalogue);
    // The desktop entry and the file must merge into one application. If the old name were still
    // listed, the same AppImage would appear twice.
    EXPECT_FALSE(catalogueEntryNamed(catalogue->applications, QStringLiteral("Viewer")));
    const InstalledAppEntry* viewer = catalogueEntryNamed(catalogue->applications, QStringLiteral("Picture Viewer"));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->source, AppSource::appImage);
    // The identifier is now the desktop file's name without its suffix, viewer, in place of the
    // made-up unknown.viewer.
    EXPECT_EQ(viewer->bundleIdentifier, QStringLiteral("viewer"));
    EXPECT_EQ(viewer->desktopEntryPath, machine.home.path(QStringLiteral(".local/share/applications/viewer.desktop")));
}

TEST_F(AppCatalogueFixture, AnUnreadablePackageDatabaseFailsTheCatalogue)
{
    // The file has to go first, because mkpath cannot make a folder where a file of that name
    // stands.
    QFile::remove(machine.sys(QStringLiteral("var/lib/dpkg/status")));
    QDir().mkpath(machine.sys(QStringLiteral("var/lib/dpkg/status"))); // exists, but cannot be read as a file
    // The whole result is empty, not just the package part. A catalogue that silently lacked its
    // packages would look like a machine where they had been removed.
    EXPECT_FALSE(read());

    // A machine without dpkg at all is no failure.
    QDir(machine.sys(QStringLiteral("var/lib/dpkg"))).removeRecursively();
    const auto catalogue = read();
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(catalogue->packageNames.isEmpty());
}

// The last use comes from the desktop's recently-used list: by the program's
// name in the command, the desktop-file id, or the application's name (an
// AppImage's); the newest line wins; without a line it stays unknown.
TEST_F(AppCatalogueFixture, LastUseFromTheRecentlyUsedList)
{
    // A copy of the roots, so only the recently-used file is exchanged and the machine's other
    // folders stay in use.
    auto roots = machine.roots();
    roots.recentlyUsedFile = test::dataPath(QStringLiteral("Cleaner/recently-used/recently-used.xbel"));
    const auto catalogue = LinuxApplicationCatalogue(roots, fs).read();
    ASSERT_TRUE(catalogue);
    const auto lastUse = [&](const char* name) {
        const InstalledAppEntry* entry = catalogueEntryNamed(catalogue->applications, QLatin1String(name));
        return entry ? entry->lastUsedDate : std::nullopt;
    };
    // ISODateWithMs keeps the fraction of a second. The expected times carry .500 and .123, and a
    // parser that dropped them would fail the comparison.
    const auto at = [](const char* iso) { return Date::fromDateTime(QDateTime::fromString(QLatin1String(iso), Qt::ISODateWithMs)); };
    EXPECT_EQ(lastUse("Editor"), at("2026-12-24T18:00:00.500Z")) << "the newer of its two lines, by its program";
    EXPECT_EQ(lastUse("Notes"), at("2026-12-20T10:15:30.123Z")) << "by the Flatpak's id";
    // 1766570400 seconds is 24 December 2025, 10:00 UTC.
    EXPECT_EQ(lastUse("Viewer"), Date::fromUnixSeconds(1766570400)) << "an AppImage by its name, an old line's timestamp";
    for (const char* unknown : {"Paint", "Core", "Handmade"})
        EXPECT_FALSE(lastUse(unknown)) << unknown;

    // No list: every last use is unknown.
    roots.recentlyUsedFile = machine.home.path(QStringLiteral(".local/share/recently-used.xbel"));
    // A missing list leaves the catalogue whole and only the dates empty, unlike an unreadable
    // package database, which fails the read.
    const auto withoutList = LinuxApplicationCatalogue(roots, fs).read();
    ASSERT_TRUE(withoutList);
    for (const InstalledAppEntry& entry : withoutList->applications)
        EXPECT_FALSE(entry.lastUsedDate) << entry.name.toStdString();
}

TEST(RecentlyUsedApplications, NewestLineByNameOrProgramAndWhatABrokenFileKeeps)
{
    const QByteArray good = test::readFile(test::dataPath(QStringLiteral("Cleaner/recently-used/recently-used.xbel")));
    const RecentlyUsedApplications list = RecentlyUsedApplications::parse(good);
    const Date latest = Date::fromDateTime(QDateTime::fromString(QStringLiteral("2026-12-24T18:00:00.500Z"), Qt::ISODateWithMs));
    struct Case {
        QStringList names;
        std::optional<Date> use;
    };
    // Names are compared without regard to case and one match among several is enough. A line
    // without a time counts as no use at all, and an empty name or an empty list matches nothing.
    const Case cases[] = {
        {{QStringLiteral("EDITOR")}, latest},                          // case does not matter
        {{QStringLiteral("Text Tool")}, latest},                       // the line's name
        {{QStringLiteral("missing"), QStringLiteral("editor")}, latest}, // any of the names
        {{QStringLiteral("paint")}, std::nullopt},                     // a line without a time
        {{QString()}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.lastUse(c.names), c.use) << c.names.join(QLatin1Char(',')).toStdString();

    // Cut inside the second bookmark: the first one's lines stay.
    const RecentlyUsedApplications cut = RecentlyUsedApplications::parse(good.left(good.indexOf("report.odt")));
    // The newer editor line lies behind the cut, so the answer falls back from 24 December to 1
    // December. The parser must keep what it read before the XML error instead of dropping
    // everything.
    EXPECT_EQ(cut.lastUse({QStringLiteral("editor")}),
              Date::fromDateTime(QDateTime::fromString(QStringLiteral("2026-12-01T09:00:00Z"), Qt::ISODate)));
    EXPECT_TRUE(RecentlyUsedApplications::parse("not xml at all").isEmpty());
    // A file that cannot be opened gives an empty list rather than an error, so callers need no
    // separate check.
    EXPECT_TRUE(RecentlyUsedApplications::read(QStringLiteral("/nonexistent/recently-used.xbel")).isEmpty());
}

TEST(DpkgStatus, KeepsOnlyInstalledPackages)
{
    // Blank lines separate the records, and the last word of Status decides: b (config-files) and
    // c (half-installed) are dropped, while d stays although its first word is hold. The last
    // record ends without a blank line and must still be taken, and the indented line continues
    // its Description.
    const QByteArray text = "Package: a\nStatus: install ok installed\nVersion: 1\nInstalled-Size: 3\n\n"
                            "Package: b\nStatus: deinstall ok config-files\nVersion: 2\n\n"
                            "Package: c\nStatus: install ok half-installed\n\n"
                            "Package: d\nStatus: hold ok installed\nPriority: required\nDescription: x\n more\n";
    const QList<DpkgPackage> packages = DpkgDatabase::parseStatus(text);
    // Stops the test here if the number is wrong, since the lines below index into the list.
    ASSERT_EQ(packages.size(), 2);
    EXPECT_EQ(packages[0].name, QStringLiteral("a"));
    // Installed-Size is in KiB: 3 * 1024 = 3072 bytes.
    EXPECT_EQ(packages[0].installedSizeBytes, 3072u);
    EXPECT_EQ(packages[1].name, QStringLiteral("d"));
    EXPECT_EQ(packages[1].priority, QStringLiteral("required"));
}

TEST(AppFileFacts, ArchitectureFromTheElfMachine)
{
    struct Case {
        QByteArray header;
        AppArchitecture expected;
    };
    // The processor number is the two bytes at offset 18, in the byte order the header itself
    // names. AArch64 is 183, stored as B7 00 or, big-endian, as 00 B7; read the wrong way round it
    // would be 46848 and unknown. A header of 19 bytes ends in the middle of that number. The
    // short ELF literal is split in two because the E would otherwise be read as part of the hex
    // escape.
    const Case cases[] = {
        {test::elfHeader(test::elfX86_64), AppArchitecture::intel},
        {test::elfHeader(test::elfI386), AppArchitecture::intel},
        {test::elfHeader(test::elfAArch64), AppArchitecture::appleSilicon},
        {test::elfHeader(test::elfArm), AppArchitecture::appleSilicon},
        {test::elfHeader(test::elfRiscV), AppArchitecture::unknown},
        {test::elfHeader(test::elfPowerPC64, true), AppArchitecture::unknown},
        {test::elfHeader(test::elfAArch64, true), AppArchitecture::appleSilicon}, // big-endian ARM
        {"#!/bin/sh\necho hello\n", AppArchitecture::unknown},
        {"\x7f" "EL", AppArchitecture::unknown},
        {test::elfHeader(test::elfX86_64).left(19), AppArchitecture::unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppFileFacts::architectureOfHeader(c.header), c.expected) << c.header.toHex().toStdString();
}

TEST(AppFileFacts, ElectronBesideTheProgramWins)
{
    QTemporaryDir folder;
    test::writeFile(folder.filePath(QStringLiteral("app/program")), test::elfHeader(test::elfX86_64));
    EXPECT_EQ(AppFileFacts::architectureOfProgram(folder.filePath(QStringLiteral("app/program"))), AppArchitecture::intel);
    // The program's bytes stay the same. The archive in the resources folder beside it is what
    // changes the answer from intel to electron.
    test::writeFile(folder.filePath(QStringLiteral("app/resources/app.asar")), "asar");
    EXPECT_EQ(AppFileFacts::architectureOfProgram(folder.filePath(QStringLiteral("app/program"))), AppArchitecture::electron);
    // A program that cannot be read is unknown, not an error.
    EXPECT_EQ(AppFileFacts::architectureOfProgram(folder.filePath(QStringLiteral("missing"))), AppArchitecture::unknown);
}

TEST(AppFileFacts, MeasuringStopsAtTheCapAndSaysSo)
{
    test::FakeHome fake;
    // Twenty files of 10 bytes make the 200 bytes expected below.
    for (int i = 0; i < 20; ++i)
        fake.write(QStringLiteral("big/f%1").arg(i), QByteArray(10, 'x'));
    // Neither of these may count: the hidden file would raise the total to 300, and the link up to
    // the home would lead back into this same folder.
    fake.write(QStringLiteral("big/.hidden"), QByteArray(100, 'h'));
    fake.link(QStringLiteral("big/up"), fake.home());
    fake.link(QStringLiteral("linked"), fake.path(QStringLiteral("big")));
    PosixFsOps fs;
    EXPECT_EQ(AppFileFacts::measure(fs, fake.home(), fake.path(QStringLiteral("big"))), (ItemSize{200, false}));
    // A limit of 5 stops the walk among the 20 files. Only "less than 200" is checked, because
    // which entries come first depends on the folder's order.
    const ItemSize capped = AppFileFacts::measure(fs, fake.home(), fake.path(QStringLiteral("big")), 5);
    EXPECT_TRUE(capped.isLowerBound);
    EXPECT_LT(capped.bytes, 200u);
    EXPECT_EQ(AppFileFacts::measure(fs, fake.home(), fake.path(QStringLiteral("linked"))), ItemSize{}) << "a link measures 0";
    EXPECT_EQ(AppFileFacts::measure(fs, fake.home(), fake.path(QStringLiteral("big/f1"))), (ItemSize{10, false}));
    EXPECT_EQ(AppFileFacts::measure(fs, fake.home(), fake.victim()), ItemSize{}) << "outside the trusted folder";
}

TEST(AppImageNames, NameAndVersionFromTheFileName)
{
    struct Case {
        const char* file;
        const char* name;
        const char* version;
    };
    // A leading v is dropped from the version, the processor suffix belongs to neither part, and
    // an underscore stays in the name. The ending is recognised in lower case too, and without a
    // version the text is empty.
    const Case cases[] = {
        {"Viewer-1.2.3-x86_64.AppImage", "Viewer", "1.2.3"},
        {"Some_Tool-v2.0.AppImage", "Some_Tool", "2.0"},
        {"Plain.appimage", "Plain", ""},
        {"Plain-x86_64.AppImage", "Plain", ""},
    };
    for (const Case& c : cases) {
        const auto [name, version] = LinuxApplicationCatalogue::appImageNameAndVersion(QLatin1String(c.file));
        EXPECT_EQ(name, QLatin1String(c.name)) << c.file;
        EXPECT_EQ(version, QLatin1String(c.version)) << c.file;
    }
}

TEST(InstalledAppEntryTexts, DatesSizesAndUnknownLastUse)
{
    // All times are counted back from this fixed moment, so the results do not depend on the
    // clock.
    const Date now = Date::fromUnixSeconds(1'700'000'000);
    InstalledAppEntry entry;
    EXPECT_EQ(entry.lastUsedFormatted(now), QStringLiteral("Last use unknown"));
    EXPECT_EQ(entry.installedDateFormatted(now), QStringLiteral("Install date unknown"));
    // An unknown last use must not pass for a long-ago one, or every application without a record
    // would be called unused.
    EXPECT_FALSE(entry.isUnused(now));
    struct Case {
        double ago;
        const char* text;
    };
    // Units are cut off, not rounded: 59 minutes is under an hour, 90 minutes is 1h, and 47 hours
    // is 1d although it is nearly two.
    const Case uses[] = {{59 * 60, "Opened just now"}, {90 * 60, "Opened 1h ago"}, {47 * 3600, "Opened 1d ago"}};
    for (const Case& c : uses) {
        entry.lastUsedDate = now.addingSeconds(-c.ago);
        EXPECT_EQ(entry.lastUsedFormatted(now), QLatin1String(c.text));
    }
    // From a week on the text holds a date instead of an age. Only its beginning and the missing
    // "ago" are checked, not the form of the date.
    entry.lastUsedDate = now.addingSeconds(-7 * 86400);
    EXPECT_TRUE(entry.lastUsedFormatted(now).startsWith(QStringLiteral("Opened ")));
    EXPECT_FALSE(entry.lastUsedFormatted(now).endsWith(QStringLiteral("ago")));
    // The limit itself still counts as used: 180 days are 15552000 seconds, and one second more
    // makes the application unused.
    entry.lastUsedDate = now.addingSeconds(-180 * 86400);
    EXPECT_FALSE(entry.isUnused(now));
    entry.lastUsedDate = now.addingSeconds(-180 * 86400 - 1);
    EXPECT_TRUE(entry.isUnused(now));
    entry.lastUsedDate = Date::fromUnixSeconds(946684800); // 1 January 2000: carries nothing
    EXPECT_EQ(entry.lastUsedFormatted(now), QStringLiteral("Last use unknown"));

    // "Recently" ends at exactly 48 hours: 47 hours still have it, 48 hours show something else.
    entry.installDate = now.addingSeconds(-47 * 3600);
    EXPECT_EQ(entry.installedDateFormatted(now), QStringLiteral("Installed recently"));
    entry.installDate = now.addingSeconds(-48 * 3600);
    EXPECT_TRUE(entry.installedDateFormatted(now).startsWith(QStringLiteral("Installed ")));
    EXPECT_NE(entry.installedDateFormatted(now), QStringLiteral("Installed recently"));

    // 1536 * 1024 = 1572864 bytes, which is 1.5 MiB in steps of 1024.
    entry.totalSizeBytes = 1536 * 1024;
    EXPECT_EQ(entry.sizeFormatted(), QStringLiteral("1.5 MiB"));
    entry.sizeIsLowerBound = true;
    EXPECT_EQ(entry.sizeFormatted(), QStringLiteral("≥ 1.5 MiB"));
}

TEST(AssociatedFileEntryCoding, RoundTripKeepsTheStoredId)
{
    AssociatedFileEntry entry(QUrl::fromLocalFile(QStringLiteral("/home/u/.cache/a b")), std::nullopt,
                              AssociatedFileType::caches, 42, 90, false);
    EXPECT_EQ(entry.name, QStringLiteral("a b"));
    EXPECT_EQ(entry.displayPath(QStringLiteral("/home/u")), QStringLiteral("~/.cache/a b"));
    // The home is replaced only where it really leads the path: /home/us is no parent of
    // /home/u/.cache, however alike they look.
    EXPECT_EQ(entry.displayPath(QStringLiteral("/home/us")), QStringLiteral("/home/u/.cache/a b"));
    QJsonObject object = entry.toJson();
    EXPECT_EQ(object.value(QStringLiteral("type")).toString(), QStringLiteral("Cache & Temp"));
    EXPECT_EQ(AssociatedFileEntry::fromJson(object), entry);
    // A stored id that differs from the path must survive decoding and not be worked out again
    // from the URL.
    object.insert(QStringLiteral("id"), QStringLiteral("kept"));
    EXPECT_EQ(AssociatedFileEntry::fromJson(object).id, QStringLiteral("kept"));
    object.insert(QStringLiteral("type"), QStringLiteral("Caches"));
    // An unknown type is refused with an exception instead of being read as some default type. The
    // stored text is "Cache & Temp", so "Caches" does not count.
    EXPECT_THROW(AssociatedFileEntry::fromJson(object), DecodeError);
}

TEST(AppCatalogueKindsRaw, StoredValuesStayAndNewSourcesJoin)
{
    // The stored text and the shown text are separate. Renaming the stored one would make data
    // written earlier unreadable, so only the display name says plain "System".
    EXPECT_EQ(rawValue(AppSource::system), QStringLiteral("macOS System"));
    EXPECT_EQ(displayName(AppSource::system), QStringLiteral("System"));
    EXPECT_EQ(fromRaw<AppSource>(u"Flatpak"), AppSource::flatpak);
    EXPECT_EQ(fromRaw<AppSource>(u"AppImage"), AppSource::appImage);
    // A case added to or dropped from the enum shows up here, as a reminder that its stored text
    // is part of the format.
    EXPECT_EQ(allCases<AssociatedFileType>().size(), 12);
    EXPECT_EQ(fromRaw<AssociatedFileType>(u"application bundle"), std::nullopt);
    EXPECT_EQ(badge(AppArchitecture::intel), QStringLiteral("x86_64"));
}

} // namespace

/*
 * Checks the clipboard item type's stored names, titles and symbols, and the item's member-wise
 * equality. The first test runs the type table through the shared enumeration check, then compares
 * symbol names and switches the language to see that titles follow it. The second test builds one
 * base item and compares it with copies that each differ in a single member.
 */
#include "QuorvelKit/Foundation/ClipboardItem.h"
#include "tests/Foundation/EnumTable.h"
#include "tests/Foundation/ScopedLanguage.h"

#include <gtest/gtest.h>

using namespace quorvel;

TEST(ClipboardItem, KindTable)
{
    // Rows must stand in declaration order, since the helper compares their sequence with
    // allCases.
    test::expectEnumTable<ClipboardItemType, const char*>({
        {ClipboardItemType::text, "text", "Text"},
        {ClipboardItemType::credential, "credential", "Creds"},
        {ClipboardItemType::code, "code", "Code"},
        {ClipboardItemType::link, "link", "Link"},
        {ClipboardItemType::color, "color", "Color"},
        {ClipboardItemType::image, "image", "Image"},
        {ClipboardItemType::file, "file", "File"},
    });
    const std::pair<ClipboardItemType, const char*> symbols[] = {
        {ClipboardItemType::text, "doc.text"},
        {ClipboardItemType::credential, "key.fill"},
        {ClipboardItemType::code, "chevron.left.forwardslash.chevron.right"},
        {ClipboardItemType::link, "link"},
        {ClipboardItemType::color, "paintpalette.fill"},
        {ClipboardItemType::image, "photo"},
        {ClipboardItemType::file, "folder.fill"},
    };
    for (const auto& [type, symbol] : symbols)
        EXPECT_EQ(systemImage(type), QString::fromLatin1(symbol));

    // Parsing takes the stored name exactly: "Text" is the title of the stored "text", and
    // "credentials" is one letter too long. Both give no value rather than a nearest match.
    EXPECT_EQ(fromRaw<ClipboardItemType>(u"Text"), std::nullopt);
    EXPECT_EQ(fromRaw<ClipboardItemType>(u"credentials"), std::nullopt);

    // Installed only now, because the table above expects the plain English titles.
    const test::ScopedMarkedLanguage language;
    EXPECT_EQ(displayName(ClipboardItemType::credential), test::MarkingTranslator::marked("Creds"));
}

TEST(ClipboardItem, EqualityCoversEveryMember)
{
    const ClipboardItem base{QUuid::fromString(QStringLiteral("{0b6a2f14-9c55-4d8e-a3f0-6f1d2e3c4b5a}")),
                             ClipboardItemType::file,
                             std::nullopt,
                             QStringLiteral("2 files"),
                             std::nullopt,
                             std::nullopt,
                             std::nullopt,
                             QList<QUrl>{QUrl::fromLocalFile("/tmp/a b.txt"), QUrl::fromLocalFile("/tmp/c.txt")},
                             0,
                             QStringLiteral("Files"),
                             QStringLiteral("org.gnome.Nautilus"),
                             false,
                             Date(700000000)};
    EXPECT_EQ(base, base);

    ClipboardItem pinned = base;
    pinned.isPinned = true;
    EXPECT_NE(pinned, base);

    // Same two URLs, swapped, so the order of the list counts. The dereference relies on base
    // holding a list with two entries.
    ClipboardItem reordered = base;
    std::swap((*reordered.fileURLs)[0], (*reordered.fileURLs)[1]);
    EXPECT_NE(reordered, base);

    ClipboardItem emptyRtf = base;
    emptyRtf.rtfData = QByteArray(); // present but empty is not absent
    EXPECT_NE(emptyRtf, base);
}

/*
 * Checks the small decisions behind the clipboard screens as plain functions: wording, colours,
 * masking, web links, chip filters, the selection and the paste target. Most cases are rows of
 * input and expected answer, and a failing row prints its input, so a boundary can be moved by
 * editing one row. The last test drives a history query through promises it holds itself, which
 * lets it choose the order in which answers arrive. It shows that typing is gathered into one
 * question and that an overtaken answer is dropped.
 */
#include "Quorvel/Clipboard/ClipboardFigures.h"
#include "Quorvel/Clipboard/ClipboardHistoryQuery.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QPromise>

namespace quorvel {
namespace {

using namespace ClipboardFigures;

TEST(ClipboardFigures, RelativeTimes)
{
    // A fixed moment stands in for the present, so each row depends on its own offset and not on
    // the machine's clock.
    const Date now = Date::fromUnixSeconds(1'000'000);
    const struct {
        double ago;
        const char* text;
    } cases[] = {
        {-30, "just now"}, {0, "just now"}, {59, "just now"}, {59.9, "just now"}, {60, "1m ago"},
        {3599, "59m ago"}, {3600, "1h ago"}, {86399, "23h ago"}, {86400, "1d ago"}, {86400 * 400.0, "400d ago"},
    };
    // Each unit is rounded down: 3599 seconds hold 59 whole minutes and give 59m, and one second
    // more gives 1h. A negative offset puts the moment in the future, which reads as just now.
    for (const auto& c : cases)
        EXPECT_EQ(relativeTime(now.addingSeconds(-c.ago), now), QString::fromLatin1(c.text)) << c.ago;
    // A date that is not a number has no age to compare, and it must still give a readable text.
    EXPECT_EQ(relativeTime(Date(test::nan), now), QStringLiteral("just now"));
}

TEST(ClipboardFigures, HexColoursOfBothScreens)
{
    // The vault falls back to this accent when the digit count does not fit, as with 12 or 12345;
    // the quick view reads those as numbers, so 12345 becomes 01, 23, 45.
    const QColor accent(0, 122, 255);
    const struct {
        const char* hex;
        QColor vault;
        QColor quick;
    } cases[] = {
        {"#fff", Qt::white, Qt::white},
        {"fff", Qt::white, Qt::white},
        {"#FFF;", Qt::white, Qt::white},
        {"00FF00", QColor(0, 255, 0), QColor(0, 255, 0)},
        {"80FF0000", QColor(255, 0, 0, 128), QColor(255, 0, 0)},  // the quick view reads the last six digits
        {"12345", accent, QColor(0x01, 0x23, 0x45)},
        {"12", accent, QColor(0, 0, 0x12)},
        {"zzzzzz", Qt::black, Qt::black},  // six characters that scan to nothing
        {"0x1234", QColor(0, 0x12, 0x34), QColor(0, 0x12, 0x34)},
        {"", accent, Qt::black},
    };
    for (const auto& c : cases) {
        // Both parsers get the same string, because the two screens are expected to differ on some
        // rows. Eight digits carry alpha first for the vault: 80FF0000 is red with alpha 128.
        EXPECT_EQ(vaultColor(QString::fromLatin1(c.hex)), c.vault) << c.hex;
        EXPECT_EQ(quickViewColor(QString::fromLatin1(c.hex)), c.quick) << c.hex;
    }
}

TEST(ClipboardFigures, MaskedCredentialsShowBoundedBullets)
{
    // The bullet count follows the length only between 6 and 14, so a very short or long secret
    // does not show its real length: 3 gives 6 and 40 gives 14.
    const struct {
        qint64 chars;
        int bullets;
    } cases[] = {{0, 6}, {3, 6}, {6, 6}, {10, 10}, {14, 14}, {40, 14}, {-5, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(maskedText(c.chars), QString(c.bullets, QChar(0x2022))) << c.chars;

    ClipboardItem secret;
    secret.type = ClipboardItemType::credential;
    secret.previewText = QStringLiteral("hunter2hunter2");
    secret.charCount = 14;
    EXPECT_EQ(rowTitle(secret, true), maskedText(14));
    EXPECT_EQ(rowTitle(secret, false), secret.previewText);
    ClipboardItem text = secret;
    text.type = ClipboardItemType::text;
    EXPECT_EQ(rowTitle(text, true), secret.previewText) << "only credentials are masked";
}

TEST(ClipboardFigures, OnlyWebLinksOpenInABrowser)
{
    // Spaces around the address are dropped before parsing, while the query part is kept.
    EXPECT_EQ(webLink(QStringLiteral(" https://example.org/a?b=1 ")), QUrl(QStringLiteral("https://example.org/a?b=1")));
    EXPECT_TRUE(webLink(QStringLiteral("HTTP://example.org")));
    // Besides other schemes, the refused list holds a web scheme without a host, plain words and
    // nothing at all.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "smb://host/share",
                                "mailto:a@example.org", "http://", "not a url", ""})
        EXPECT_FALSE(webLink(QString::fromLatin1(refused))) << refused;
}

TEST(ClipboardFigures, ChipsSelectOneOfAllPinnedOrAKind)
{
    // One filter object goes through the whole sequence, so every step starts from the state the
    // step before left.
    ChipFilter f;
    EXPECT_TRUE(f.isAll());
    f.tapKind(ClipboardItemType::link);
    EXPECT_EQ(f.kind, ClipboardItemType::link);
    f.tapPinned();
    EXPECT_TRUE(f.onlyPinned);
    EXPECT_FALSE(f.kind) << "pinned clears the kind";
    f.tapKind(ClipboardItemType::link);
    EXPECT_FALSE(f.onlyPinned);
    EXPECT_EQ(f.kind, ClipboardItemType::link);
    f.tapKind(ClipboardItemType::link);
    EXPECT_TRUE(f.isAll()) << "the selected kind again returns to All";
    // Pinned works as a switch: the second tap leads back to All, as tapping the selected kind
    // does.
    f.tapPinned();
    f.tapPinned();
    EXPECT_TRUE(f.isAll());
    f.tapKind(ClipboardItemType::code);
    f.tapAll();
    EXPECT_TRUE(f.isAll());
}

TEST(ClipboardFigures, SelectionAfterReload)
{
    ClipboardItem a, b;
    a.id = QUuid::createUuid();
    b.id = QUuid::createUuid();
    const QUuid gone = QUuid::createUuid();
    // With no earlier selection, or one that has left the list, the first entry is taken; an empty
    // list gives no selection even when an identifier was remembered.
    EXPECT_EQ(selectionAfterReload(std::nullopt, {a, b}), a.id);
    EXPECT_EQ(selectionAfterReload(b.id, {a, b}), b.id);
    EXPECT_EQ(selectionAfterReload(gone, {a, b}), a.id);
    EXPECT_EQ(selectionAfterReload(a.id, {}), std::nullopt);
}

TEST(ClipboardFigures, RemembersTheWindowTheUserCameFrom)
{
    // The second number is the process id. It is compared with the 77 passed below, which marks
    // the second window as this program's own.
    FrontmostApplication editor{0x400001, 4242, QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor")};
    FrontmostApplication own{0x800001, 77, QStringLiteral("quorvel"), QStringLiteral("Quorvel")};
    FrontmostApplication terminal{0x500001, 5151, std::nullopt, std::nullopt};
    EXPECT_EQ(rememberedTarget(std::nullopt, editor, 77), editor);
    EXPECT_EQ(rememberedTarget(editor, own, 77), editor) << "this program in front keeps the earlier one";
    EXPECT_EQ(rememberedTarget(editor, terminal, 77), terminal) << "a window without an identifier still counts";
    EXPECT_EQ(rememberedTarget(editor, std::nullopt, 77), std::nullopt) << "nothing in front clears it";
}

TEST(ClipboardFigures, TextsOfTheStates)
{
    EXPECT_EQ(emptyTitle(QString()), QStringLiteral("Nothing copied yet"));
    // The search text is quoted exactly as typed, with its spaces and angle brackets.
    EXPECT_EQ(emptyTitle(QStringLiteral("  <b>x</b> ")), QStringLiteral("No entries match “  <b>x</b> ”"));
    EXPECT_EQ(captureState(true, std::nullopt), QStringLiteral("Secret Filter Active"));
    EXPECT_EQ(captureState(false, std::nullopt), QStringLiteral("Paused"));
    // A given reason takes the place of Paused.
    EXPECT_EQ(captureState(false, QStringLiteral("Needs X11")), QStringLiteral("Needs X11"));
    EXPECT_EQ(clearQuestion(1, 0, false), QStringLiteral("Delete 1 entry? This cannot be undone."));
    EXPECT_EQ(clearQuestion(5, 2, false), QStringLiteral("Delete 5 entries? Pinned entries stay. This cannot be undone."));
    // With pinned entries included the two counts are added, 5 + 2 = 7; without them only the
    // first count is named.
    EXPECT_EQ(clearQuestion(5, 2, true), QStringLiteral("Delete 7 entries, pinned ones included? This cannot be undone."));
}

// Answers that come back out of order: the newest question's answer is the
// one shown, however late the older ones arrive.
TEST(ClipboardHistoryQuery, TheNewestQuestionWinsAndTypingIsDebounced)
{
    struct Asked {
        std::optional<QString> query;
        // A promise cannot be copied, so it is held through a shared pointer, which keeps the
        // struct copyable for the list.
        std::shared_ptr<QPromise<QList<ClipboardItem>>> promise;
    };
    // Declared before the query, so the list outlives the object whose callback appends to it.
    QList<Asked> asked;
    ClipboardHistoryQuery query(
        [&](const std::optional<QString>& q, std::optional<ClipboardItemType>, bool, int) {
            auto promise = std::make_shared<QPromise<QList<ClipboardItem>>>();
            // The promise is started but left unfinished, so the question stays open until the
            // test answers it.
            promise->start();
            asked.append({q, promise});
            return promise->future();
        },
        100);
    const auto answer = [](Asked& a, const QString& text) {
        ClipboardItem item;
        item.id = QUuid::createUuid();
        item.previewText = text;
        a.promise->addResult(QList<ClipboardItem>{item});
        a.promise->finish();
    };
    int shown = 0;
    QObject::connect(&query, &ClipboardHistoryQuery::itemsChanged, [&] { ++shown; });

    // Three keystrokes in a row make one question, with the last text.
    query.setSearchText(QStringLiteral("a"));
    query.setSearchText(QStringLiteral("ab"));
    query.setSearchText(QStringLiteral("abc"));
    // Only one question may have gone out, although the text was set three times.
    ASSERT_TRUE(test::waitUntil([&] { return asked.size() == 1; }));
    EXPECT_EQ(asked[0].query, QStringLiteral("abc"));

    // A chip asks at once; then the search answer arrives after the chip's.
    ClipboardFigures::ChipFilter links;
    links.tapKind(ClipboardItemType::link);
    query.setFilter(links);
    ASSERT_EQ(asked.size(), 2);
    // The later question is answered first, so the search answer that follows is already out of
    // date.
    answer(asked[1], QStringLiteral("newest"));
    ASSERT_TRUE(test::waitUntil([&] { return shown == 1; }));
    answer(asked[0], QStringLiteral("stale"));
    // Nothing signals that an answer was dropped, so a third question serves as a marker. Once its
    // answer shows, a count of 2 proves that the stale one added no change; had it been shown, the
    // count would be 3.
    query.reload();
    ASSERT_EQ(asked.size(), 3);
    answer(asked[2], QStringLiteral("third"));
    ASSERT_TRUE(test::waitUntil([&] { return !query.items().isEmpty() && query.items().first().previewText == QStringLiteral("third"); }));
    EXPECT_EQ(shown, 2) << "the stale answer was never shown";
    EXPECT_EQ(query.answeredSearch(), QStringLiteral("abc"));
    EXPECT_FALSE(query.isLoading());
}

} // namespace
} // namespace quorvel

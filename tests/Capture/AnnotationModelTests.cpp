// The annotation model: colours and their text forms and readers, tools and
// stroke widths, item boxes, moves and JSON, framing presets, and the undo
// history of an editor's list.
#include "QuorvelKit/Capture/AnnotationColor.h"
#include "QuorvelKit/Capture/AnnotationItem.h"
#include "QuorvelKit/Capture/AnnotationUndoManager.h"
#include "QuorvelKit/Capture/BarcodeResult.h"
#include "QuorvelKit/Capture/CanvasBeautifierConfig.h"
#include "QuorvelKit/Foundation/Json.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorvel {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the colour's own
// namespace and not in the anonymous one below. Without it a failed comparison would not show the
// four channels in readable form.
void PrintTo(const AnnotationColor& c, std::ostream* os)
{
    *os << "(" << c.red << ", " << c.green << ", " << c.blue << ", " << c.alpha << ")";
}

namespace {

using Named = AnnotationColor::Named;

// The fatal assertion inside needs a function returning void, and it leaves just this helper, so a
// caller's loop goes on to its next case. The text is streamed into each message because all cases
// of a table fail at the same source line.
void expectColor(const std::optional<AnnotationColor>& actual, double r, double g, double b, double a,
                 const QString& text)
{
    // Stops here on an empty optional, since the checks below dereference it.
    ASSERT_TRUE(actual.has_value()) << text.toStdString();
    // The tolerance is far below one 8-bit step (1/255 is about 0.0039), so a reader that is off
    // by a single step fails.
    EXPECT_NEAR(actual->red, r, 1e-9) << text.toStdString();
    EXPECT_NEAR(actual->green, g, 1e-9) << text.toStdString();
    EXPECT_NEAR(actual->blue, b, 1e-9) << text.toStdString();
    EXPECT_NEAR(actual->alpha, a, 1e-9) << text.toStdString();
}

TEST(AnnotationColorTest, ConstructorClampsButFieldsStayWritable)
{
    // The four arguments are clamped to 1, 0, 0.5 and 1. The expected colour passes through the
    // same constructor, but with values already in range.
    AnnotationColor c(1.5, -0.2, 0.5, 2);
    EXPECT_EQ(c, AnnotationColor(1, 0, 0.5, 1));
    c.red = 3; // assigning does not clamp
    EXPECT_EQ(c.red, 3);
    // NaN compares false with everything, so a clamp made of plain comparisons could let it
    // through; the constructor has to turn it into 0.
    EXPECT_EQ(AnnotationColor(std::nan(""), 0, 0, 0).red, 0);
    // -0.0 equals 0.0, so the two colours are equal and must hash alike, or a hash table would
    // hold both.
    EXPECT_EQ(qHash(AnnotationColor(-0.0, 0, 0, 1)), qHash(AnnotationColor(0.0, 0, 0, 1)));
}

TEST(AnnotationColorTest, TextForms)
{
    struct Case {
        AnnotationColor color;
        const char* hex;
        const char* rgb;
        const char* hsl;
    };
    // Hex and rgb round to 8 bits: 0.5 * 255 = 127.5 gives 128, or 80 in hex. HSL works on the
    // unrounded channels: red's lightness is (1 + 0.19) / 2 = 59.5%, shown as 60%, where the
    // rounded 255 and 48 would give 59%. Alpha 0.998 becomes 254 (FE) and prints as 1.00, yet the
    // form stays rgba because the colour is not fully opaque. The hsl form drops alpha.
    const Case cases[] = {
        {Named::red, "#FF3B30", "rgb(255, 59, 48)", "hsl(3, 100%, 60%)"},
        {Named::blue, "#007AFF", "rgb(0, 122, 255)", "hsl(211, 100%, 50%)"},
        {Named::black, "#1A1A1A", "rgb(26, 26, 26)", "hsl(0, 0%, 10%)"},
        {Named::white, "#FFFFFF", "rgb(255, 255, 255)", "hsl(0, 0%, 100%)"},
        {{1, 0.5, 0, 1}, "#FF8000", "rgb(255, 128, 0)", "hsl(30, 100%, 50%)"},
        {{1, 0.5, 0, 0.5}, "#FF800080", "rgba(255, 128, 0, 0.50)", "hsl(30, 100%, 50%)"},
        {{1, 0.5, 0, 0.998}, "#FF8000FE", "rgba(255, 128, 0, 1.00)", "hsl(30, 100%, 50%)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.color.hexString(), QLatin1String(c.hex));
        EXPECT_EQ(c.color.rgbString(), QLatin1String(c.rgb));
        EXPECT_EQ(c.color.hslString(), QLatin1String(c.hsl));
    }
    // Prints the stored fractions to three places, not the 8-bit values: green is 0.230, although
    // its byte 59 would give 0.231.
    EXPECT_EQ(Named::red.swiftCodeString(), QStringLiteral("Color(red: 1.000, green: 0.230, blue: 0.190)"));
}

TEST(AnnotationColorTest, PaletteOrderAndDarkness)
{
    const QList<AnnotationColor> expected{Named::red,  Named::orange, Named::yellow, Named::green, Named::cyan,
                                          Named::blue, Named::purple, Named::white,  Named::black};
    EXPECT_EQ(AnnotationColor::palette(), expected);
    QList<bool> dark;
    for (const AnnotationColor& c : AnnotationColor::palette())
        dark.append(c.isDark());
    // The flags pair with the palette by position: red, blue, purple and black are dark. A change
    // to the palette's order has to be made in both lists.
    EXPECT_EQ(dark, (QList<bool>{true, false, false, false, false, true, true, false, true}));
}

TEST(AnnotationColorTest, ReadersAcceptTheirForms)
{
    struct Case {
        QString text;
        double r, g, b, a;
    };
    // Short hex doubles its digits, so A becomes AA, which is 170. Channels beyond the range
    // clamp: 300 to 1 and -5 to 0. Empty fields between commas are skipped, and an unreadable
    // alpha leaves the colour opaque. Hues wrap: 480 is 120, and -120 is 240, where 50% saturation
    // and lightness put the channels between 0.25 and 0.75. An alpha written as 50% gives 1, not a
    // half.
    const Case cases[] = {
        {QStringLiteral("  #ff0000\n"), 1, 0, 0, 1},
        {QStringLiteral("F0A"), 1, 0, 170.0 / 255, 1},
        {QStringLiteral("F0A8"), 1, 0, 170.0 / 255, 0x88 / 255.0},
        {QStringLiteral("#11223344"), 0x11 / 255.0, 0x22 / 255.0, 0x33 / 255.0, 0x44 / 255.0},
        {QStringLiteral("RGBA(255, 128, 0, 0.5)"), 1, 128 / 255.0, 0, 0.5},
        {QStringLiteral("rgb(255, 0, 0, x)"), 1, 0, 0, 1},
        {QStringLiteral("rgb(300, -5, 0)"), 1, 0, 0, 1},
        {QStringLiteral("rgb(0xff,,0, 0)"), 1, 0, 0, 1},
        {QStringLiteral("rgb(255, 0, 0, inf)"), 1, 0, 0, 1}, // a non-finite alpha is no alpha
        {QStringLiteral("hsl(-120, 50%, 50%)"), 0.25, 0.25, 0.75, 1},
        {QStringLiteral("hsl(0, 0%, 50%)"), 0.5, 0.5, 0.5, 1},
        {QStringLiteral("hsla(120, 100, 50, 50%)"), 0, 1, 0, 1},
        {QStringLiteral("hsl(480, 100%, 50%)"), 0, 1, 0, 1},
    };
    for (const Case& c : cases)
        expectColor(AnnotationColor::fromString(c.text), c.r, c.g, c.b, c.a, c.text);
}

TEST(AnnotationColorTest, ReadersRefuseWhatNamesNoColour)
{
    // Several of these have six characters once a leading # is gone, so checking the length is not
    // enough. A lenient number parser would also take the sign in +12345 or the prefix in 0X1234;
    // the reader has to check that the characters are hex digits.
    const QString hexRefused[] = {
        QStringLiteral("#12345"), QStringLiteral("##FFF"), QStringLiteral("#12G456"), QStringLiteral("0X1234"),
        QStringLiteral("0x123456"), QStringLiteral("#GGG"), QStringLiteral(""), QStringLiteral("#"),
        QStringLiteral("+12345"), QStringLiteral("# 12345"),
    };
    for (const QString& text : hexRefused) {
        EXPECT_FALSE(AnnotationColor::fromHex(text).has_value()) << text.toStdString();
        // The general reader must refuse them too, so that text refused as hex is not picked up by
        // another form.
        EXPECT_FALSE(AnnotationColor::fromString(text).has_value()) << text.toStdString();
    }
    // A colour channel or hue that is not finite refuses the whole text, unlike a bad alpha, which
    // is just dropped. 1e999 belongs here because it overflows a double to infinity. A space does
    // not separate components, so "1 2" is not a number, and fewer than three components are
    // refused.
    const QString refused[] = {
        QStringLiteral("red"),           QStringLiteral("rgb)0,0,0("),          QStringLiteral("rgb(255, 0)"),
        QStringLiteral("rgb 255, 0, 0"), QStringLiteral("rgb(nan, 0, 0)"),      QStringLiteral("rgb(inf, 0, 0)"),
        QStringLiteral("rgb(1e999, 0, 0)"), QStringLiteral("hsl(nan, 50%, 50%)"), QStringLiteral("hsl(inf, 5, 5)"),
        QStringLiteral("rgb(1 2, 3, 4)"), QStringLiteral("hsl(10, 20)"),
    };
    for (const QString& text : refused)
        EXPECT_FALSE(AnnotationColor::fromString(text).has_value()) << text.toStdString();
}

TEST(AnnotationColorTest, JsonRoundTripKeepsValuesAndRefusesBadMembers)
{
    // Built by assigning the fields, because the four-argument constructor would clamp 1.5 to 1
    // and the test could not tell whether reading clamps as well.
    const AnnotationColor unclamped = [] {
        AnnotationColor c;
        c.red = 1.5; // read values are kept as they stand
        c.green = 0.25;
        c.blue = 0;
        c.alpha = 0.5;
        return c;
    }();
    EXPECT_EQ(json::fromBytes<AnnotationColor>(json::toBytes(unclamped)), unclamped);
    // Alpha is missing here; it gets no default, although the text readers treat a colour without
    // alpha as opaque.
    EXPECT_THROW(json::fromBytes<AnnotationColor>(R"({"red":1,"green":1,"blue":1})"), DecodeError);
    // A number inside a string is not converted.
    EXPECT_THROW(json::fromBytes<AnnotationColor>(R"({"red":"1","green":1,"blue":1,"alpha":1})"), DecodeError);
}

// Sets the tool alone and leaves the other members at their defaults, so a test states just the
// geometry it is about.
AnnotationItem itemOf(AnnotationTool tool)
{
    AnnotationItem item;
    item.tool = tool;
    return item;
}

TEST(AnnotationItemTest, BoundingBoxes)
{
    struct Case {
        const char* what;
        AnnotationItem item;
        QRectF box;
    };
    auto arrow = [](QPointF a, QPointF b) {
        AnnotationItem item = itemOf(AnnotationTool::arrow);
        item.startPoint = a;
        item.endPoint = b;
        return item;
    };
    auto pen = [](QList<QPointF> points) {
        AnnotationItem item = itemOf(AnnotationTool::pen);
        item.points = std::move(points);
        return item;
    };
    // The badge and the magnifier are placed by startPoint, the rectangle and the blur by rect; a
    // case passes {} for what its tool does not need.
    auto centred = [](AnnotationTool tool, QPointF centre, QRectF rect) {
        AnnotationItem item = itemOf(tool);
        item.startPoint = centre;
        item.rect = rect;
        return item;
    };
    // A side that would be zero becomes 1, as for the vertical arrow and the one-point pen. The
    // badge is 28 across, so its corner is 100 - 14 = 86. The magnifier is a square of at least
    // 60: with no rect it starts at 50 - 30 = 20, and a rect 110 wide moves that to 50 - 55 = -5.
    // Negative sizes are normalised: x 100 with width -50 starts at 50, y 100 with height -20 at
    // 80.
    const Case cases[] = {
        {"vertical arrow", arrow({10, 10}, {10, 50}), {10, 10, 1, 40}},
        {"arrow drawn backwards", arrow({50, 60}, {20, 10}), {20, 10, 30, 50}},
        {"empty pen", pen({}), {0, 0, 0, 0}},
        {"one-point pen", pen({{5, 5}}), {5, 5, 1, 1}},
        {"pen stroke", pen({{5, 9}, {2, 3}, {8, 4}}), {2, 3, 6, 6}},
        {"step badge", centred(AnnotationTool::stepBadge, {100, 100}, {}), {86, 86, 28, 28}},
        {"small magnifier", centred(AnnotationTool::magnifier, {50, 50}, {}), {20, 20, 60, 60}},
        {"wide magnifier", centred(AnnotationTool::magnifier, {50, 50}, {0, 0, 110, 5}), {-5, -5, 110, 110}},
        {"rectangle drawn up and left", centred(AnnotationTool::rectangle, {}, {100, 100, -50, -20}), {50, 80, 50, 20}},
        {"blur region", centred(AnnotationTool::blur, {}, {1, 2, 3, 4}), {1, 2, 3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.item.boundingBox(), c.box) << c.what;
}

TEST(AnnotationItemTest, TextBoxHasItsLeastSizeAndGrowsWithText)
{
    AnnotationItem note = itemOf(AnnotationTool::text);
    note.rect = QRectF(30, 40, 0, 0);
    note.fontSize = 8;
    const QRectF empty = note.boundingBox();
    EXPECT_EQ(empty.topLeft(), QPointF(30, 40));
    // Lower bounds and not exact sizes, since text measurements depend on the fonts installed.
    EXPECT_GE(empty.width(), 40);
    EXPECT_GE(empty.height(), 24);

    AnnotationItem small = note;
    small.text = QStringLiteral("Quarterly figures\nsecond line");
    AnnotationItem twelve = small;
    twelve.fontSize = 12;
    // Both items hold the same text and rect, so the font size is the one thing that could make
    // their boxes differ.
    EXPECT_EQ(small.boundingBox(), twelve.boundingBox()); // 8 is measured as 12
    EXPECT_GT(small.boundingBox().height(), empty.height());

    AnnotationItem reversed = note;
    reversed.rect = QRectF(130, 90, -100, -50); // a box dragged up and left keeps its magnitude
    // 130 - 100 = 30 and 90 - 50 = 40 give the corner. There is no text, and the dragged 100 by 50
    // exceeds the least size, so the box is exactly what was drawn.
    EXPECT_EQ(reversed.boundingBox(), QRectF(30, 40, 100, 50));
}

TEST(AnnotationItemTest, ShiftMovesGeometryOnly)
{
    AnnotationItem item = itemOf(AnnotationTool::line);
    // The negative width shows that shifting moves the origin and does not normalise the rect; a
    // second shift or a shift back therefore loses nothing.
    item.rect = QRectF(10, 10, -5, 7);
    item.startPoint = {1, 2};
    item.endPoint = {3, 4};
    item.points = {{0, 0}, {5, 5}};
    item.text = QStringLiteral("note");
    item.stepNumber = 7;
    const AnnotationItem moved = item.shifted({20, 20});
    // The copy keeps the id, which is how the undo manager finds the item that a moved version
    // replaces.
    EXPECT_EQ(moved.id, item.id);
    EXPECT_EQ(moved.rect, QRectF(30, 30, -5, 7));
    EXPECT_EQ(moved.startPoint, QPointF(21, 22));
    EXPECT_EQ(moved.endPoint, QPointF(23, 24));
    EXPECT_EQ(moved.points, (QList<QPointF>{{20, 20}, {25, 25}}));
    EXPECT_EQ(moved.color, item.color);
    EXPECT_EQ(moved.text, item.text);
    EXPECT_EQ(moved.stepNumber, 7);
}

TEST(AnnotationItemTest, ToolsAndWidthsByRawValue)
{
    // A tool added to the enum changes this count.
    EXPECT_EQ(allCases<AnnotationTool>().size(), 14);
    EXPECT_EQ(allCases<AnnotationTool>().first(), AnnotationTool::select);
    // The raw value is the spaced title, matched with its exact case; neither the enumerator's
    // name nor a lower-case title is accepted. JSON stores this text, so changing it makes saved
    // items unreadable.
    EXPECT_EQ(fromRaw<AnnotationTool>(u"Rounded Rect"), AnnotationTool::roundedRectangle);
    EXPECT_EQ(fromRaw<AnnotationTool>(u"roundedRectangle"), std::nullopt);
    EXPECT_EQ(fromRaw<AnnotationTool>(u"rounded rect"), std::nullopt);
    EXPECT_EQ(iconName(AnnotationTool::stepBadge), QStringLiteral("1.circle.fill"));
    // Raw widths are pixel counts, and a number between two of them is refused, not rounded to the
    // nearest.
    EXPECT_EQ(annotationStrokeWidthFromRaw(14), AnnotationStrokeWidth::heavy);
    EXPECT_EQ(annotationStrokeWidthFromRaw(3), std::nullopt);
    EXPECT_EQ(label(AnnotationStrokeWidth::thin), QStringLiteral("Thin (2px)"));
}

TEST(AnnotationItemTest, JsonRoundTripAndRequiredMembers)
{
    AnnotationItem item = itemOf(AnnotationTool::roundedRectangle);
    item.rect = QRectF(1.5, -2, 30, 40);
    item.startPoint = {3, 4};
    item.endPoint = {5, 6};
    item.points = {{7, 8}, {9, 10}};
    item.color = AnnotationColor(0.2, 0.4, 0.6, 0.8);
    item.isFilled = true;
    item.text = QStringLiteral("héllo");
    // Larger than 2,147,483,647, the greatest signed 32-bit value, so a step number narrowed on
    // its way through JSON would not compare equal.
    item.stepNumber = 4'000'000'000;
    const QByteArray bytes = json::toBytes(item);
    EXPECT_EQ(json::fromBytes<AnnotationItem>(bytes), item);

    const QJsonObject object = json::parse(bytes).toObject();
    EXPECT_EQ(object.value(QStringLiteral("tool")).toString(), QStringLiteral("Rounded Rect"));
    // Ids are written in upper case without braces, while QUuid's own text is lower case.
    EXPECT_EQ(object.value(QStringLiteral("id")).toString(), item.id.toString(QUuid::WithoutBraces).toUpper());
    // A rect is a pair of pairs, origin then size; the flat four-number form is refused further
    // down.
    EXPECT_EQ(object.value(QStringLiteral("rect")).toArray(),
              (QJsonArray{QJsonArray{1.5, -2}, QJsonArray{30, 40}}));

    // Works on a copy of the valid object, with one member removed or replaced, so a refusal can
    // come from that member alone. Leaving out the replacement means removal.
    const auto without = [&](const char* key, const QJsonValue& replacement = QJsonValue::Undefined) {
        QJsonObject changed = object;
        if (replacement.isUndefined())
            changed.remove(QLatin1String(key));
        else
            changed.insert(QLatin1String(key), replacement);
        return QJsonValue(changed);
    };
    // Magnification was not set above, yet it is required: members are written even at their
    // defaults, and a missing one is not filled in.
    EXPECT_THROW(AnnotationItem::fromJson(without("magnification")), DecodeError);
    EXPECT_THROW(AnnotationItem::fromJson(without("tool", QStringLiteral("roundedRectangle"))), DecodeError);
    EXPECT_THROW(AnnotationItem::fromJson(without("rect", QJsonArray{1, 2, 3, 4})), DecodeError);
    EXPECT_THROW(AnnotationItem::fromJson(without("points", QJsonArray{QJsonArray{1}})), DecodeError);
    // A fraction is refused, not truncated to 1; likewise the number 1 below does not count as
    // true.
    EXPECT_THROW(AnnotationItem::fromJson(without("stepNumber", 1.5)), DecodeError);
    EXPECT_THROW(AnnotationItem::fromJson(without("isFilled", 1)), DecodeError);
}

TEST(AnnotationItemTest, BarcodeResultsGetFreshIds)
{
    const BarcodeResult a(QStringLiteral("https://example.org"), QStringLiteral("QRCode"), {0.1, 0.2, 0.3, 0.4});
    // Payload, symbology and box are all taken from the first result, so the ids differ because
    // each construction makes a new one, not because the contents do.
    const BarcodeResult b(a.payload(), a.symbology(), a.boundingBox());
    EXPECT_NE(a.id(), b.id());
}

TEST(CanvasPresetTest, PresetsAndFramingJson)
{
    const QList<CanvasGradientPreset> presets = allCases<CanvasGradientPreset>();
    ASSERT_EQ(presets.size(), 8);
    EXPECT_EQ(presets.first(), CanvasGradientPreset::sunset);
    EXPECT_EQ(presets.last(), CanvasGradientPreset::transparent);
    for (const CanvasGradientPreset preset : presets) {
        const QList<AnnotationColor> stops = colors(preset);
        // The transparent preset has a single, fully clear stop, so code that draws a gradient
        // cannot count on two colours.
        if (preset == CanvasGradientPreset::transparent) {
            EXPECT_EQ(stops, (QList<AnnotationColor>{{0, 0, 0, 0}}));
            continue;
        }
        ASSERT_EQ(stops.size(), 2);
        EXPECT_EQ(stops[0].alpha, 1);
        EXPECT_EQ(stops[1].alpha, 1);
    }
    // Raw value and title are the same words here, but the enumerator is just midnight, and that
    // name does not read back.
    EXPECT_EQ(fromRaw<CanvasGradientPreset>(u"Midnight Aurora"), CanvasGradientPreset::midnight);
    EXPECT_EQ(localizedTitle(CanvasGradientPreset::midnight), QStringLiteral("Midnight Aurora"));
    EXPECT_EQ(fromRaw<CanvasGradientPreset>(u"midnight"), std::nullopt);

    const CanvasBeautifierConfig standard = CanvasBeautifierConfig::standard();
    const QByteArray bytes = json::toBytes(standard);
    EXPECT_EQ(json::parse(bytes).toObject().value(QStringLiteral("preset")).toString(), QStringLiteral("Transparent"));
    EXPECT_EQ(json::fromBytes<CanvasBeautifierConfig>(bytes), standard);
    EXPECT_THROW(json::fromBytes<CanvasBeautifierConfig>(
                     R"({"preset":"Sunset","padding":0,"cornerRadius":0,"hasShadow":false,"shadowRadius":16})"),
                 DecodeError);
    // The preset is one that reads back above; the shadow members are what this object lacks, and
    // they get no defaults.
    EXPECT_THROW(json::fromBytes<CanvasBeautifierConfig>(R"({"preset":"Transparent","padding":0,"cornerRadius":0})"),
                 DecodeError);
}

// The text serves as a label for the reader. Each item gets an id of its own, so two calls with
// the same text give two different items.
AnnotationItem named(const char* text)
{
    AnnotationItem item;
    item.text = QString::fromLatin1(text);
    return item;
}

TEST(AnnotationUndoManagerTest, UndoRedoAndNewStepsDropRedo)
{
    // Made once and reused in the expected lists, since another call to named would make an item
    // with another id.
    const AnnotationItem a = named("A"), b = named("B"), c = named("C");
    AnnotationUndoManager manager;
    EXPECT_FALSE(manager.canUndo());
    manager.undo(); // empty stacks: nothing happens
    manager.redo();
    manager.add(a);
    manager.add(b);
    manager.undo();
    EXPECT_EQ(manager.items(), QList<AnnotationItem>{a});
    EXPECT_TRUE(manager.canUndo());
    EXPECT_TRUE(manager.canRedo());
    manager.redo();
    EXPECT_EQ(manager.items(), (QList<AnnotationItem>{a, b}));
    manager.undo();
    // The undone B is still waiting for redo at this point; recording a new step discards it, so B
    // cannot come back after C.
    manager.add(c);
    EXPECT_FALSE(manager.canRedo());
    EXPECT_EQ(manager.items(), (QList<AnnotationItem>{a, c}));
}

TEST(AnnotationUndoManagerTest, UnknownIdsAndEmptyClearRecordNothing)
{
    const AnnotationItem a = named("A");
    AnnotationUndoManager manager;
    manager.add(a);
    // The waiting redo step acts as a detector: recording anything would drop it, so canRedo still
    // being true below proves that the four calls left no step. The list is empty by now, which is
    // why clear has nothing to do.
    manager.undo(); // one step on the redo stack
    manager.update(named("stranger"));
    manager.remove(QUuid::createUuid());
    manager.updateSilently(named("stranger"));
    manager.clear();
    EXPECT_FALSE(manager.canUndo());
    EXPECT_TRUE(manager.canRedo());
    manager.replaceAll({}); // an equal list still records a step
    EXPECT_TRUE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());

    AnnotationItem edited = a;
    // Replaces the list and empties both stacks, including the step that replaceAll has just
    // recorded, so the undo checks below start from a clean history.
    manager.setItemsSilently({a});
    EXPECT_FALSE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());
    edited.text = QStringLiteral("edited");
    manager.update(edited);
    // The edited item still has a's id, so this removes it. The undos then run backwards: the
    // first brings back the edited item, the second its text before the edit.
    manager.remove(a.id);
    EXPECT_TRUE(manager.items().isEmpty());
    manager.undo();
    EXPECT_EQ(manager.items(), QList<AnnotationItem>{edited});
    manager.undo();
    EXPECT_EQ(manager.items(), QList<AnnotationItem>{a});
}

TEST(AnnotationUndoManagerTest, DragIsOneStepAndHistoryIsUnbounded)
{
    AnnotationItem box = named("box");
    AnnotationUndoManager manager({box});
    QSignalSpy before(&manager, &AnnotationUndoManager::itemsAboutToChange);
    // Must be taken before the first move: silent updates record nothing, so this list is the sole
    // way back to the start of the drag.
    const QList<AnnotationItem> atDragStart = manager.items();
    // Every move is measured from the original box, so the last one lies 50 to the right, not at
    // the sum of all the steps.
    for (int step = 1; step <= 50; ++step)
        manager.updateSilently(box.shifted({double(step), 0}));
    EXPECT_EQ(before.count(), 50);
    EXPECT_FALSE(manager.canUndo());
    // Puts the list from before the drag on the undo stack and leaves the current items as they
    // are, which turns fifty updates into one step.
    manager.commitDragSnapshot(atDragStart);
    EXPECT_EQ(before.count(), 50); // the snapshot alone tells no observer
    EXPECT_EQ(manager.items().first().rect, box.shifted({50, 0}).rect);
    EXPECT_TRUE(manager.canUndo());
    manager.undo();
    EXPECT_EQ(manager.items(), QList<AnnotationItem>{box});
    // Undo kept the dragged list for redo, so the end position returns without replaying the
    // moves.
    manager.redo();
    EXPECT_EQ(manager.items(), QList<AnnotationItem>{box.shifted({50, 0})});

    AnnotationUndoManager long_history;
    for (int i = 0; i < 100; ++i)
        long_history.add(named("step"));
    int undone = 0;
    // Counts the steps until none is left. A limit on the history would end the loop before 100
    // and leave items in the list.
    while (long_history.canUndo()) {
        long_history.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_TRUE(long_history.items().isEmpty());
}

TEST(AnnotationUndoManagerTest, SnapshotsShareStorageUntilChanged)
{
    AnnotationUndoManager manager({named("A"), named("B")});
    // Copying a QList shares its storage until one side changes. The comparison below uses
    // constData because non-const access could detach the list and give it a new address.
    const QList<AnnotationItem> held = manager.items();
    manager.add(named("C"));
    manager.undo();
    // The restored list is the very storage that was recorded: no item was copied.
    EXPECT_EQ(manager.items().constData(), held.constData());
    // The manager's list shares its storage with the held one here, so the silent update has to
    // detach before it writes. Editing in place would also alter lists kept in the history.
    manager.updateSilently([&] {
        AnnotationItem changed = held.first();
        changed.text = QStringLiteral("changed");
        return changed;
    }());
    EXPECT_EQ(held.first().text, QStringLiteral("A")); // a change of one list never shows in another
}

} // namespace
} // namespace quorvel

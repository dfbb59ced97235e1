#include "QuorvelWidgets/Views/BentoCardLook.h"
#include "QuorvelWidgets/Views/ColorThemeColors.h"
#include "QuorvelWidgets/Views/InstrumentSurface.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace quorvel;

namespace {

// A fixed-size block of content.
QWidget* block(int w, int h)
{
    auto* widget = new QLabel(QStringLiteral("content"));
    widget->setFixedSize(w, h);
    return widget;
}

void enter(QWidget* w)
{
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(w, &e);
}

void leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

bool showsHandCursor(const QWidget* w)
{
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

bool sameColor(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST(InstrumentSurface, ElevationTable)
{
    struct Case { InstrumentElevation e; double radius; bool raised; double shadowAlpha; double blur; QPointF offset; };
    const Case cases[] = {
        {InstrumentElevation::flat, 10, false, 0.0, 0, {0, 0}},
        {InstrumentElevation::card, 16, true, 0.28, 14, {0, 5}},
        {InstrumentElevation::floating, 26, true, 0.28, 20, {0, 8}},
    };
    for (const Case& c : cases) {
        const auto s = InstrumentSurfaceStyle::forElevation(c.e);
        EXPECT_EQ(s.cornerRadius, c.radius);
        EXPECT_EQ(s.raisedFill, c.raised);
        EXPECT_NEAR(s.shadowColor.alphaF(), c.shadowAlpha, 0.01);
        EXPECT_EQ(s.shadowRadius, c.blur);
        EXPECT_EQ(s.shadowOffset, c.offset);
        // The shadow's room covers its blur below the offset and nothing is reserved when flat.
        const QMargins m = s.shadowMargins();
        EXPECT_GE(m.bottom(), c.blur + c.offset.y());
        EXPECT_EQ(m.isNull(), c.blur == 0);
    }
}

TEST(InstrumentSurface, PlateIsTheContentsSizeAndFollowsTheTheme)
{
    for (InstrumentElevation e : {InstrumentElevation::flat, InstrumentElevation::card, InstrumentElevation::floating}) {
        QWidget* content = block(120, 60);
        InstrumentSurface surface(content, e);
        ViewEnvironment::setTheme(&surface, QuorvelTheme::dark());
        surface.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(surface.plateRect(), QRectF(content->geometry())) << int(e);

        auto fillAtCenter = [&] {
            QImage image(surface.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            content->hide();  // look at the plate itself
            surface.render(&image);
            content->show();
            return image.pixelColor(surface.plateRect().center().toPoint());
        };
        const auto style = InstrumentSurfaceStyle::forElevation(e);
        EXPECT_TRUE(sameColor(fillAtCenter(), style.fill(QuorvelTheme::dark()))) << int(e);
        ViewEnvironment::setTheme(&surface, QuorvelTheme::light());
        EXPECT_TRUE(sameColor(fillAtCenter(), style.fill(QuorvelTheme::light()))) << int(e);
        EXPECT_EQ(surface.content(), content);  // re-coloured, not rebuilt
    }
}

TEST(ColorThemeColors, GradientsPrimaryGlowAndTrack)
{
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        const SystemColors c = SystemColors::forScheme(scheme);
        EXPECT_EQ(gradient(ColorTheme::system, scheme), QList<QColor>{c.accent});
        EXPECT_EQ(gradient(ColorTheme::ocean, scheme), (QList<QColor>{c.blue, c.teal}));
        EXPECT_EQ(gradient(ColorTheme::frost, scheme), (QList<QColor>{c.cyan, c.mint}));
        EXPECT_EQ(gradient(ColorTheme::forest, scheme), (QList<QColor>{c.green, c.mint}));
        EXPECT_EQ(gradient(ColorTheme::bloom, scheme), (QList<QColor>{c.pink, c.orange}));
        for (ColorTheme theme : allCases<ColorTheme>()) {
            EXPECT_EQ(primary(theme, scheme), gradient(theme, scheme).front());
            EXPECT_EQ(glow(theme, scheme).rgb(), primary(theme, scheme).rgb());
            EXPECT_NEAR(glow(theme, scheme).alphaF(), 0.45, 0.01);
            EXPECT_EQ(track(theme, scheme), track(ColorTheme::system, scheme));
        }
    }
}

TEST(BentoCardLook, RestingHoveredAndLitLooks)
{
    const QColor cyan = color(BentoGlowAccent::cyan);
    struct Case {
        const char* name;
        BentoGlowAccent glow;
        bool clickable;
        ColorScheme scheme;
        double hover;
        double fillAlpha;
        double borderFirst;
        double borderWidth;
        double shadowRadius;
        double shadowY;
        double scale;
    };
    const Case cases[] = {
        {"resting, no glow", BentoGlowAccent::none, true, ColorScheme::dark, 0, 0.85, 0.14, 1, 4, 2, 1},
        {"resting, glow", BentoGlowAccent::cyan, true, ColorScheme::dark, 0, 0.85, 0.28, 1, 4, 2, 1},
        {"lit", BentoGlowAccent::cyan, true, ColorScheme::dark, 1, 0.95, 0.45, 1.25, 10, 4, 1.01},
        {"hovered without action: shadow only", BentoGlowAccent::cyan, false, ColorScheme::dark, 1, 0.85, 0.28, 1, 8, 4, 1},
        {"light resting", BentoGlowAccent::none, false, ColorScheme::light, 0, 0.92, 0.14, 1, 4, 2, 1},
        {"light lit", BentoGlowAccent::none, true, ColorScheme::light, 1, 1.0, 0.45, 1.25, 10, 4, 1.01},
    };
    for (const Case& c : cases) {
        const BentoCardLook look = BentoCardLook::resolve(c.glow, c.clickable, c.scheme, c.hover);
        EXPECT_NEAR(look.fill.alphaF(), c.fillAlpha, 0.01) << c.name;
        EXPECT_NEAR(look.borderStops[0].alphaF(), c.borderFirst, 0.01) << c.name;
        EXPECT_DOUBLE_EQ(look.borderWidth, c.borderWidth) << c.name;
        EXPECT_DOUBLE_EQ(look.shadowRadius, c.shadowRadius) << c.name;
        EXPECT_DOUBLE_EQ(look.shadowOffsetY, c.shadowY) << c.name;
        EXPECT_DOUBLE_EQ(look.scale, c.scale) << c.name;
    }

    // Without a glow: no corner glow and a faint white last border stop.
    const BentoCardLook plain = BentoCardLook::resolve(BentoGlowAccent::none, true, ColorScheme::dark, 0);
    EXPECT_FALSE(plain.hasCornerGlow);
    EXPECT_EQ(plain.borderStops[2].rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(plain.borderStops[2].alphaF(), 0.02, 0.01);
    // A lit glowing card's shadow and border take the accent.
    const BentoCardLook lit = BentoCardLook::resolve(BentoGlowAccent::cyan, true, ColorScheme::dark, 1);
    EXPECT_EQ(lit.shadowColor.rgb(), cyan.rgb());
    EXPECT_NEAR(lit.shadowColor.alphaF(), 0.2, 0.01);
    EXPECT_EQ(lit.borderStops[2].rgb(), cyan.rgb());
    EXPECT_NEAR(lit.cornerGlowRadius, 170, 1e-9);
    // Dark resting fill is the 0.12 grey; the shadow is black at 0.25 (0.05 in light).
    EXPECT_NEAR(plain.fill.redF(), 0.12, 0.01);
    EXPECT_NEAR(plain.shadowColor.alphaF(), 0.25, 0.01);
    EXPECT_NEAR(BentoCardLook::resolve(BentoGlowAccent::none, true, ColorScheme::light, 0).shadowColor.alphaF(), 0.05, 0.01);

    // Hovering a card without an action changes nothing but the shadow.
    BentoCardLook rest = BentoCardLook::resolve(BentoGlowAccent::amber, false, ColorScheme::dark, 0);
    BentoCardLook hovered = BentoCardLook::resolve(BentoGlowAccent::amber, false, ColorScheme::dark, 1);
    hovered.shadowRadius = rest.shadowRadius;
    hovered.shadowOffsetY = rest.shadowOffsetY;
    EXPECT_EQ(hovered, rest);
}

TEST(QuorvelBentoCard, HeaderRowAppearsOnlyWithSomethingToShow)
{
    QuorvelBentoCard bare({}, block(100, 40));
    bare.resize(300, 150);
    bare.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(bare.hasHeader());
    // Content starts 12 in from the plate.
    EXPECT_EQ(bare.content()->geometry().top() - bare.plateRect().top(), 12);
    EXPECT_EQ(bare.content()->geometry().left() - bare.plateRect().left(), 12);

    // The card hugs its content vertically: padding 12 around it, plus the shadow's room.
    const QMargins frame = BentoCardLook::frameMargins();
    EXPECT_EQ(bare.sizeHint().height(), 40 + 24 + frame.top() + frame.bottom());
    EXPECT_EQ(bare.plateRect().height(), bare.height() - frame.top() - frame.bottom());

    QuorvelBentoCard onlyAction({.action = [] {}}, block(100, 40));
    EXPECT_TRUE(onlyAction.hasHeader());  // spacer and chevron
    // A header row adds its height and the 10-point spacing.
    EXPECT_EQ(onlyAction.sizeHint().height(), 40 + 24 + 10 + onlyAction.header()->sizeHint().height() + frame.top() + frame.bottom());

    auto* trailing = new QPushButton(QStringLiteral("Edit"));
    QuorvelBentoCard both({.title = QStringLiteral("Storage"), .trailingAction = trailing, .action = [] {}}, block(100, 40));
    ASSERT_TRUE(both.hasHeader());
    EXPECT_EQ(trailing->parentWidget(), both.header());
    // The trailing view replaces the chevron: the header holds no other painted glyph at its end.
    EXPECT_EQ(both.header()->layout()->itemAt(both.header()->layout()->count() - 1)->widget(), trailing);
}

// A subtitle with a live figure changes each second: the card's layout is
// asked again only when the new text needs another line.
TEST(QuorvelBentoCard, ANewSubtitleAsksForLayoutOnlyWhenItsHeightChanges)
{
    QuorvelBentoCard card({.title = QStringLiteral("Memory"), .subtitle = QStringLiteral("12.1 GB")}, block(100, 40));
    card.resize(300, 150);
    card.show();
    QCoreApplication::processEvents();
    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::LayoutRequest;
            return false;
        }
    } requests;
    qApp->installEventFilter(&requests);
    card.setSubtitle(QStringLiteral("12.2 GB"));
    QCoreApplication::processEvents();
    EXPECT_EQ(requests.count, 0);
    card.setSubtitle(QStringLiteral("a subtitle far too long to share one line with its title"));
    QCoreApplication::processEvents();
    EXPECT_GT(requests.count, 0);
    qApp->removeEventFilter(&requests);
}

// The face at rest is drawn once and copied: a new accent or a press shows at
// once, and going back shows the first face again.
TEST(QuorvelBentoCard, TheFaceFollowsItsAccentAndPress)
{
    QuorvelBentoCard card({.title = QStringLiteral("Memory"), .action = [] {}}, block(100, 40));
    card.resize(300, 150);
    card.show();
    QCoreApplication::processEvents();
    const QImage rest = card.grab().toImage();
    card.setGlow(BentoGlowAccent::crimson);
    const QImage crimson = card.grab().toImage();
    EXPECT_NE(crimson, rest);
    card.setGlow(BentoGlowAccent::none);
    EXPECT_EQ(card.grab().toImage(), rest);
    QTest::mousePress(&card, Qt::LeftButton, {}, card.plateRect().center().toPoint());
    EXPECT_NE(card.grab().toImage(), rest);
    QTest::mouseRelease(&card, Qt::LeftButton, {}, card.plateRect().center().toPoint());
}

TEST(QuorvelBentoCard, ClicksRunTheActionExceptOnTheTrailingView)
{
    int clicks = 0;
    int trailingClicks = 0;
    auto* trailing = new QPushButton(QStringLiteral("Edit"));
    QObject::connect(trailing, &QPushButton::clicked, [&] { ++trailingClicks; });
    QWidget* content = block(100, 40);
    QuorvelBentoCard card({.title = QStringLiteral("Storage"), .trailingAction = trailing, .action = [&] { ++clicks; }}, content);
    card.resize(320, 160);
    card.show();
    QCoreApplication::processEvents();

    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(trailing, Qt::LeftButton);
    EXPECT_EQ(trailingClicks, 1);
    EXPECT_EQ(clicks, 1);
    // Pressing and releasing outside the card does not count.
    QTest::mousePress(&card, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(card.isPressed());
    QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(-50, -50));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(card.isPressed());
    // Keyboard activation.
    card.setFocus();
    QTest::keyClick(&card, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);

    // A card without an action ignores clicks.
    QuorvelBentoCard still({.title = QStringLiteral("Info")}, block(100, 40));
    still.show();
    QTest::mouseClick(&still, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_FALSE(still.isPressed());
}

TEST(QuorvelBentoCard, HandCursorIsBalancedAcrossHoverAndRemoval)
{
    // Inside a parent: a window always keeps a cursor of its own.
    QWidget host;
    auto& card = *new QuorvelBentoCard({.glow = BentoGlowAccent::cyan, .action = [] {}}, block(100, 40), &host);
    for (int i = 0; i < 3; ++i) {
        enter(&card);
        enter(&card);  // a repeated entry pushes nothing more
        EXPECT_TRUE(card.isHovered());
        EXPECT_TRUE(card.hasPushedCursor());
        EXPECT_TRUE(showsHandCursor(&card));
        leave(&card);
        EXPECT_FALSE(card.hasPushedCursor());
        EXPECT_FALSE(card.testAttribute(Qt::WA_SetCursor));
    }
    host.show();
    enter(&card);
    EXPECT_TRUE(card.hasPushedCursor());
    card.hide();  // removed while hovered
    EXPECT_FALSE(card.hasPushedCursor());
    EXPECT_FALSE(card.testAttribute(Qt::WA_SetCursor));

    // Without an action: hovered, but never the hand.
    auto& plain = *new QuorvelBentoCard({.title = QStringLiteral("Info")}, block(100, 40), &host);
    enter(&plain);
    EXPECT_TRUE(plain.isHovered());
    EXPECT_FALSE(plain.hasPushedCursor());
    EXPECT_FALSE(plain.testAttribute(Qt::WA_SetCursor));
}

TEST(QuorvelBentoCard, HoverAnimatesOnASpringToTheLitLook)
{
    // Not shown: a shown window would get enter/leave events from wherever the pointer is.
    QuorvelBentoCard card({.glow = BentoGlowAccent::violet, .action = [] {}}, block(100, 40));
    ViewEnvironment::setColorScheme(&card, ColorScheme::dark);
    const BentoCardLook rest = card.currentLook();
    enter(&card);
    EXPECT_EQ(card.currentLook(), rest);  // nothing jumps: the spring starts from rest
    // The spring moves on its own timer; wait for its first steps without assuming how fast a busy machine runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return card.currentLook().borderWidth > rest.borderWidth; }, 60000));
    card.settleAnimations();
    EXPECT_EQ(card.currentLook(), BentoCardLook::resolve(BentoGlowAccent::violet, true, ColorScheme::dark, 1.0));
}

// A card's shadow is blurred from a small rounded rectangle and stretched; it
// must match, pixel for pixel within rounding, the shadow of the whole card.
// Rows and columns get the same box passes: a point spreads alike across and
// down, and an image wider than tall keeps every pixel outside the reach dark.
TEST(CardShadow, BlurSpreadsAPointAlikeAcrossAndDown)
{
    QImage image(41, 23, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixel(20, 11, qRgba(255, 255, 255, 255));
    paint::blur(image, 2.0);
    ASSERT_EQ(image.size(), QSize(41, 23));
    EXPECT_GT(qAlpha(image.pixel(20, 11)), 0);
    for (int d = 1; d <= 10; ++d) {
        // Each pass rounds down, so across and down may part by one step.
        EXPECT_NEAR(qAlpha(image.pixel(20 + d, 11)), qAlpha(image.pixel(20, 11 + d)), 1) << d;
        EXPECT_EQ(image.pixel(20 - d, 11), image.pixel(20 + d, 11)) << d;
        EXPECT_EQ(image.pixel(20, 11 - d), image.pixel(20, 11 + d)) << d;
    }
    EXPECT_EQ(qAlpha(image.pixel(0, 11)), 0);
    EXPECT_EQ(qAlpha(image.pixel(20, 0)), 0);
}

// A shadow blurs the shape's coverage alone and tints it afterwards: it must
// match the shape filled in its colour and blurred on all four channels, at
// the edges of the image too, and keep the colour where it is faint.
TEST(CardShadow, CoverageBlurMatchesTheFullColourBlur)
{
    struct Case {
        QPainterPath shape;
        QColor color;
        double radius, scale;
    };
    QPainterPath ring;
    ring.addEllipse(QPointF(30, 30), 24, 24);
    ring.addEllipse(QPointF(30, 30), 18, 18);
    const Case cases[] = {
        {paint::roundedRect(QRectF(0, 0, 90, 40), 10), QColor::fromRgbF(0, 0, 0, 0.35f), 12, 1.0},
        {ring, QColor::fromRgbF(0.2f, 0.8f, 0.5f, 0.45f), 6, 2.0},   // the gauge's glow on a dense screen
        {paint::roundedRect(QRectF(0, 0, 7.5, 3.25), 1), QColor(255, 128, 0), 2, 1.25}, // smaller than the blur
    };
    for (const Case& c : cases) {
        const paint::ShadowImage shadow = paint::renderShadow(c.shape, c.color, c.radius, c.scale);
        const double sigma = c.radius / 2.0;
        const double pad = std::ceil(3 * sigma) + 1;
        const QRectF bounds = c.shape.boundingRect().adjusted(-pad, -pad, pad, pad);
        QImage expected(shadow.image.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(c.scale, c.scale);
            p.translate(-bounds.topLeft());
            p.fillPath(c.shape, c.color);
        }
        paint::blur(expected, sigma * c.scale);
        ASSERT_EQ(shadow.origin, bounds.topLeft());
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = shadow.image.pixel(x, y);
                worst = std::max({worst, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        // Each of the six passes of the full-colour blur rounds down.
        EXPECT_LE(worst, 4) << c.radius << " at " << c.scale;
        EXPECT_EQ(qAlpha(shadow.image.pixel(0, 0)), 0);
    }
}

// An image drawn band by band lands exactly where the whole image lands:
// no row lost, doubled or shifted at a band's edge, at any density.
TEST(CardShadow, ImageDrawnInBandsMatchesOneDraw)
{
    struct Case {
        QSize pixels;
        double dpr;
        QRectF source; // empty: the whole image
        QPointF at;
    };
    const Case cases[] = {
        {{40, 150}, 1.0, {}, {3, 5}},                // several bands and a short last one
        {{40, 150}, 2.0, {}, {0, 0}},                // on a dense screen
        {{60, 200}, 1.0, QRectF(10, 17, 30, 101), {10, 17}}, // a dirty part of a card's face
        {{30, 20}, 1.0, {}, {1, 1}},                 // fewer rows than one band
    };
    for (const Case& c : cases) {
        QImage image(c.pixels, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qPremultiply(qRgba(x * 4 % 256, y % 256, (x + y) % 256, 60 + (x * y) % 190)));
        image.setDevicePixelRatio(c.dpr);
        const auto canvas = [&] {
            QImage out(c.pixels + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
            out.fill(qRgba(20, 40, 60, 255));
            return out;
        };
        QImage whole = canvas();
        QImage banded = canvas();
        {
            QPainter p(&whole);
            if (c.source.isEmpty())
                p.drawImage(c.at, image);
            else
                p.drawImage(c.at, image, c.source);
        }
        {
            QPainter p(&banded);
            paint::drawImageInBands(p, c.at, image, c.source);
        }
        EXPECT_EQ(banded, whole) << c.pixels.width() << "x" << c.pixels.height() << " at " << c.dpr;
    }
}

TEST(CardShadow, StretchedShadowMatchesTheWholeCardsBlur)
{
    struct Case {
        QSizeF size;
        double corner, radius, scale;
    };
    const Case cases[] = {
        {{480, 200}, 16, 12, 1.0},   // a wide card
        {{480, 200}, 16, 12, 2.0},   // on a high-density screen
        {{331.5, 97.25}, 20, 18, 1.25}, // fractional sizes and scale
        {{120, 600}, 12, 6, 1.0},    // tall: only the height is stretched
        {{60, 60}, 16, 12, 1.0},     // too small to stretch: blurred whole
        {{500, 80}, 40, 24, 1.0},    // corners at half the height
    };
    const QColor color = QColor::fromRgbF(0, 0, 0, 0.35f);
    for (const Case& c : cases) {
        const paint::ShadowImage whole =
            paint::renderShadow(paint::roundedRect(QRectF(QPointF(0, 0), c.size), c.corner), color, c.radius, c.scale);
        const paint::ShadowImage stretched = paint::renderRoundedRectShadow(c.size, c.corner, color, c.radius, c.scale);
        ASSERT_EQ(stretched.image.size(), whole.image.size()) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(stretched.origin, whole.origin);
        EXPECT_EQ(stretched.image.devicePixelRatio(), whole.image.devicePixelRatio());
        int worst = 0;
        for (int y = 0; y < whole.image.height(); ++y) {
            for (int x = 0; x < whole.image.width(); ++x) {
                const QRgb a = whole.image.pixel(x, y);
                const QRgb b = stretched.image.pixel(x, y);
                worst = std::max({worst, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(worst, 2) << c.size.width() << "x" << c.size.height() << " at " << c.scale;
    }
}

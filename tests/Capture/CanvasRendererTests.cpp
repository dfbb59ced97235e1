// The screenshot canvas: pixel kernels, region effects, the frame, each kind of
// annotation and quarter turns, checked on small synthetic pictures; the
// drawn cases also go on a contact sheet in the build folder.
#include "QuorvelKit/Capture/ImageKernels.h"
#include "QuorvelKit/Capture/ScreenshotCanvasRenderer.h"

#include "tests/Views/ContactSheet.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Feeds small made-up pictures through the pixel kernels and the canvas renderer, then checks
// chosen pixels, sizes or geometry. The builders at the top supply flat or graded input and blue
// annotations; the render helper turns a composite into ARGB32 so that it can be compared. Each
// test builds its own pictures and shares no state with the others, so their order does not
// matter. Probe points are mostly placed a few pixels either side of an expected edge, which means
// that moving a shape also means moving its probes. The last test draws the cases for viewing and
// checks only that they render and that the sheet is saved.
QImage solid(QSize size, QColor color)
{
    QImage image(size, kernels::workingFormat);
    image.fill(color);
    return image;
}

// Each pixel's colour differs from its neighbours': red runs with x, green with y.
QImage ramp(QSize size)
{
    // Red wraps at x = 37 (259 % 256 = 3) and green at y = 52 (260 % 256 = 4). Neighbours still
    // differ there, but a mean taken across a wrap is not the middle colour of the cell.
    QImage image(size, kernels::workingFormat);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 7 % 256, y * 5 % 256, 128));
    return image;
}

// QImage's == is false when the formats differ, so both sides of a whole-picture comparison must
// be in one format. Pixel reads do not need this, as pixel() gives an ARGB value for either
// format.
QImage asArgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Opaque blue is what isBlue looks for; channels run from 0 to 1. Geometry and the other fields
// keep their defaults, so a test sets what its tool needs.
AnnotationItem item(AnnotationTool tool)
{
    AnnotationItem annotation;
    annotation.tool = tool;
    annotation.color = {0, 0, 1, 1};
    return annotation;
}

// A render without a result records a failure and gives a null picture, so the calling test
// carries on to its other checks instead of reading an empty optional.
QImage render(const QImage& base, const QList<AnnotationItem>& items, CanvasBeautifierConfig config = {})
{
    const auto out = ScreenshotCanvasRenderer::render(base, items, config);
    EXPECT_TRUE(out.has_value());
    return out ? asArgb(*out) : QImage();
}

// The limits on red and green are what reject a white background, since white also has blue at
// 255. The slack leaves room for blending at edges.
bool isBlue(QColor c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

TEST(ImageKernels, BlurKeepsFlatColourAndClampsAtTheEdges)
{
    // A weighted mean of equal values is that same value. If samples past the border counted as
    // black, or the weights did not add up to one, the edges would darken and the comparison would
    // fail.
    const QImage flat = solid({40, 30}, QColor(10, 120, 240));
    EXPECT_EQ(asArgb(kernels::gaussianBlur(flat, 10)), asArgb(flat));
    EXPECT_EQ(asArgb(kernels::gaussianBlur(flat, 0)), asArgb(flat));

    // A black | white step: the blur is symmetric about the edge, reaches
    // outward, and the far columns keep their colour (no fade at the border).
    QImage step = solid({40, 10}, Qt::white);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the picture is read.
    QPainter(&step).fillRect(0, 0, 20, 10, Qt::black);
    const QImage blurred = asArgb(kernels::gaussianBlur(step, 3));
    EXPECT_EQ(blurred.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(blurred.pixelColor(39, 9), QColor(Qt::white));
    const int left = qRed(blurred.pixel(19, 5));
    const int right = qRed(blurred.pixel(20, 5));
    EXPECT_GT(left, 0);
    EXPECT_LT(right, 255);
    // Columns 19 and 20 touch the edge from either side. If a share w of white reaches the left
    // one, the right one keeps 1 - w, so they add up to 255; the 2 allows for rounding.
    EXPECT_NEAR(left + right, 255, 2);

    // Only the area changes.
    const QImage partial = asArgb(kernels::gaussianBlur(step, 3, QRect(0, 0, 40, 5)));
    EXPECT_NE(partial.pixel(19, 2), step.pixel(19, 2));
    // The area covers rows 0 to 4, so row 2 is blurred across the step while row 7 keeps its hard
    // edge.
    EXPECT_EQ(partial.pixel(19, 7), asArgb(step).pixel(19, 7));
}

TEST(ImageKernels, PixellationCellsStartAtTheOriginAndAreAtLeastOnePixel)
{
    const QImage base = ramp({50, 50});
    // A cell size of 0 counts as 1, and cells of one pixel leave the picture as it was.
    EXPECT_EQ(asArgb(kernels::pixellate(base, 0)), asArgb(base));
    EXPECT_EQ(asArgb(kernels::pixellate(base, 1)), asArgb(base));

    // Cells of 8 over an area from (10,10): the cells are those of the grid
    // from (0,0), each one colour, the mean of its pixels.
    const QImage cells = asArgb(kernels::pixellate(base, 8, QRect(10, 10, 20, 20)));
    // Pixel (8,8) lies outside the area, yet it changes: the cell from 8 to 15 is touched by the
    // area and is filled as a whole.
    EXPECT_EQ(cells.pixel(8, 8), cells.pixel(15, 15));
    // The mean red is about 80 for columns 8 to 15 and about 136 for columns 16 to 23, so the two
    // cells cannot match by chance.
    EXPECT_NE(cells.pixel(15, 15), cells.pixel(16, 16));
    EXPECT_EQ(cells.pixelColor(8, 8), kernels::meanColor(base, QRect(8, 8, 8, 8)));
    // The area ends at 29 and the last cell it touches at 31, so this pixel is beyond the effect.
    EXPECT_EQ(cells.pixel(40, 40), asArgb(base).pixel(40, 40));
}

TEST(ImageKernels, MaskBlendTakesTheOverlayWhereTheMaskIsWhite)
{
    QImage base = solid({4, 1}, Qt::black);
    const QImage overlay = solid({4, 1}, Qt::white);
    QImage mask(4, 1, QImage::Format_Grayscale8);
    const uchar values[] = {0, 255, 128, 0};
    // Grayscale8 holds one byte per pixel, so four values fill this four-pixel row exactly.
    std::copy(values, values + 4, mask.scanLine(0));
    // The blend writes into base itself, so the result is converted only afterwards.
    kernels::blendWithMask(base, overlay, mask);
    const QImage out = asArgb(base);
    EXPECT_EQ(qRed(out.pixel(0, 0)), 0);
    EXPECT_EQ(qRed(out.pixel(1, 0)), 255);
    // A mask of 128 takes 128/255 of the white overlay over black: 255 * 128 / 255 = 128.
    EXPECT_EQ(qRed(out.pixel(2, 0)), 128);
}

TEST(CanvasRenderer, CanvasSizeAndFrame)
{
    const QImage base = ramp({100, 50});
    EXPECT_FALSE(ScreenshotCanvasRenderer::render(QImage(), {}, {}));
    // Unframed: the picture's own size and pixels.
    EXPECT_EQ(render(base, {}), asArgb(base));

    // Padding is added on both sides before the size becomes a whole number: 100 + 2 * 10.4 =
    // 120.8 gives 121, where rounding the padding first would give 120. Negative padding counts as
    // none.
    const struct {
        double padding;
        QSize size;
    } paddings[] = {{10.4, {121, 71}}, {10.5, {121, 71}}, {-5, {100, 50}}, {0, {100, 50}}, {20, {140, 90}}};
    for (const auto& row : paddings) {
        CanvasBeautifierConfig config;
        config.padding = row.padding;
        EXPECT_EQ(render(base, {}, config).size(), row.size) << row.padding;
    }

    CanvasBeautifierConfig config;
    config.padding = 20;
    const QImage clear = render(base, {}, config);
    EXPECT_EQ(qAlpha(clear.pixel(2, 2)), 0);
    // The picture's first pixel moves to (20,20), the width of the padding.
    EXPECT_EQ(clear.pixel(20, 20), asArgb(base).pixel(0, 0));
    config.preset = CanvasGradientPreset::sunset;
    const QImage framed = render(base, {}, config);
    // The canvas is 140 by 90, so (137,87) is as far from its bottom-right corner as (2,2) is from
    // the top-left.
    EXPECT_EQ(qAlpha(framed.pixel(2, 2)), 255);
    // The gradient runs from the top-left stop to the bottom-right one.
    EXPECT_GT(qGreen(framed.pixel(137, 87)), qGreen(framed.pixel(2, 2)));

    // Rounded corners cut the picture's corner; the shadow lies mostly above.
    config.preset = CanvasGradientPreset::transparent;
    config.cornerRadius = 12;
    config.hasShadow = true;
    config.shadowRadius = 8;
    // With a transparent background, alpha in the padding comes from the shadow alone.
    const QImage shaded = render(solid({100, 50}, Qt::white), {}, config);
    EXPECT_LT(qAlpha(shaded.pixel(20, 20)), 255);
    EXPECT_EQ(qAlpha(shaded.pixel(70, 45)), 255);
    // The picture covers rows 20 to 69, so rows 17 and 72 are each the third row outside it. Equal
    // distances make the difference in alpha show the shadow's upward shift.
    EXPECT_GT(qAlpha(shaded.pixel(70, 17)), qAlpha(shaded.pixel(70, 72)));
    EXPECT_GT(qAlpha(shaded.pixel(70, 72)), 0);
}

TEST(CanvasRenderer, CornerRadiusIsAtMostHalfTheShorterSide)
{
    const struct {
        double radius;
        QSizeF size;
        // The limit is half the shorter side: 10 by 6 allows 3, and 20 by 10 allows 5. A negative
        // radius or an empty side gives 0.
        double fitted;
    } rows[] = {{8, {100, 50}, 8}, {8, {10, 6}, 3}, {50, {20, 10}, 5}, {-1, {20, 20}, 0}, {4, {0, 20}, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(ScreenshotCanvasRenderer::fittedCornerRadius(row.radius, row.size), row.fitted) << row.radius;

    // A rounded rectangle narrower than twice its radius still draws.
    AnnotationItem narrow = item(AnnotationTool::roundedRectangle);
    narrow.rect = QRectF(10, 10, 6, 40);
    narrow.isFilled = true;
    EXPECT_TRUE(isBlue(render(solid({60, 60}, Qt::white), {narrow}).pixelColor(13, 30)));
}

TEST(CanvasRenderer, ArrowHeads)
{
    const struct {
        QPointF end;
        double stroke;
        // An empty length means no head is expected: a shaft of 4 is still too short. The head
        // grows more slowly than the stroke, from 21 to 32 when the stroke doubles from 6 to 12.
        std::optional<double> length;
    } rows[] = {{{3, 0}, 2, std::nullopt}, {{4, 0}, 2, std::nullopt}, {{50, 0}, 2, 14.0},
                {{50, 0}, 6, 21.0},        {{50, 0}, 12, 32.0}};
    for (const auto& row : rows) {
        AnnotationItem arrow = item(AnnotationTool::arrow);
        arrow.endPoint = row.end;
        arrow.strokeWidth = row.stroke;
        const auto head = ScreenshotCanvasRenderer::arrowHead(arrow);
        // This must stop the test on a mismatch, because the checks below read both optionals once
        // a head exists.
        ASSERT_EQ(head.has_value(), row.length.has_value()) << row.end.x();
        if (!head)
            continue;
        EXPECT_EQ(head->at(0), row.end);
        // Entry 0 is the tip and entries 1 and 2 are the barbs. A barb of length 14 at 30 degrees
        // reaches back 14 * cos 30 = 12.12 along the shaft, to x = 37.88 for a tip at 50.
        const QPointF side = head->at(0) - head->at(1);
        EXPECT_NEAR(std::hypot(side.x(), side.y()), *row.length, 1e-9);
        // The barbs lie 30 degrees either side of the shaft, behind the tip.
        EXPECT_NEAR(head->at(1).x(), row.end.x() - *row.length * std::cos(M_PI / 6), 1e-9);
        EXPECT_NEAR(head->at(1).y(), -head->at(2).y(), 1e-9);
    }
}

TEST(CanvasRenderer, StrokesAndItemsThatDrawNothing)
{
    const QImage white = solid({100, 100}, Qt::white);
    AnnotationItem dot = item(AnnotationTool::pen);
    dot.points = {{50, 50}};
    AnnotationItem mark = item(AnnotationTool::highlighter);
    mark.points = {{50, 50}};
    AnnotationItem emptyText = item(AnnotationTool::text);
    emptyText.rect = QRectF(10, 10, 50, 30);
    AnnotationItem ruler = item(AnnotationTool::ruler);
    ruler.startPoint = {10, 10};
    // The ruler has two distinct ends, so it is its tool, not a zero length, that leaves the
    // picture blank.
    ruler.endPoint = {90, 90};
    EXPECT_EQ(render(white, {dot, mark, emptyText, ruler, item(AnnotationTool::select)}), asArgb(white));

    // A highlighter of width 4 is drawn 14 wide, translucent.
    mark.points = {{10, 50}, {90, 50}};
    // A width of 14 centred on y = 50 reaches from 43 to 57, so row 56 is marked and row 59 is
    // not.
    mark.strokeWidth = 4;
    const QImage marked = render(white, {mark});
    EXPECT_NE(marked.pixel(50, 56), qRgb(255, 255, 255));
    EXPECT_EQ(marked.pixel(50, 59), qRgb(255, 255, 255));
    EXPECT_GT(qRed(marked.pixel(50, 50)), 100); // 35 % over white

    // A filled shape fills; an outline leaves its middle alone.
    AnnotationItem box = item(AnnotationTool::rectangle);
    // The negative size stands for the square from 30 to 70, which puts (30,50) on its left edge
    // and (50,50) in its middle.
    box.rect = QRectF(70, 70, -40, -40); // drawn from the bottom-right corner
    const QImage outlined = render(white, {box});
    EXPECT_TRUE(isBlue(outlined.pixelColor(30, 50)));
    EXPECT_EQ(outlined.pixel(50, 50), qRgb(255, 255, 255));
    box.isFilled = true;
    EXPECT_TRUE(isBlue(render(white, {box}).pixelColor(50, 50)));

    // Later items are drawn over earlier ones.
    AnnotationItem red = box;
    // The copy keeps the filled box's geometry, so red covers the same middle pixel and the list
    // order decides its colour.
    red.color = {1, 0, 0, 1};
    EXPECT_EQ(render(white, {box, red}).pixel(50, 50), qRgb(255, 0, 0));
}

TEST(CanvasRenderer, TextBoxAndStepBadge)
{
    const QImage white = solid({200, 120}, Qt::white);
    AnnotationItem note = item(AnnotationTool::text);
    note.text = QStringLiteral("Hi");
    // The box ends at (160,100); the two probes lie 5 pixels inside and outside that corner.
    note.rect = QRectF(10, 10, 150, 90);
    const QImage large = render(white, {note});
    // The box fills the whole, larger rectangle.
    EXPECT_TRUE(isBlue(large.pixelColor(155, 95)));
    EXPECT_EQ(large.pixel(165, 105), qRgb(255, 255, 255));
    // A small rectangle grows to the text plus its margins.
    note.rect = QRectF(10, 10, 1, 1);
    // Row 30 is 20 pixels below the top of a rectangle only 1 pixel high, so blue there proves
    // that the box grew. The probes stay well away from the expected edges because text size
    // depends on the font.
    const QImage small = render(white, {note});
    EXPECT_TRUE(isBlue(small.pixelColor(14, 30)));
    EXPECT_EQ(small.pixel(100, 30), qRgb(255, 255, 255));

    AnnotationItem badge = item(AnnotationTool::stepBadge);
    badge.startPoint = {50, 50};
    badge.stepNumber = 7;
    const QImage step = render(white, {badge});
    // These probes bracket the badge's upper edge, between 12 and 16 pixels above its point, and
    // stay clear of the number in the middle.
    EXPECT_TRUE(isBlue(step.pixelColor(50, 38)));
    EXPECT_EQ(step.pixel(50, 34), qRgb(255, 255, 255));
}

TEST(CanvasRenderer, BlurAndPixellationRegions)
{
    EXPECT_EQ(ScreenshotCanvasRenderer::pixellationCellSize(QRectF(0, 0, 200, 100)), 16);
    // A negative width counts by its absolute value, so this is half the size of the region above
    // and gets half its cell.
    EXPECT_EQ(ScreenshotCanvasRenderer::pixellationCellSize(QRectF(0, 0, -100, 50)), 8);
    EXPECT_EQ(ScreenshotCanvasRenderer::pixellationCellSize(QRectF(0, 0, 5, 5)), 1);
    // With no blur or pixellation item the result is empty, which differs from a returned picture
    // that happens to look the same.
    EXPECT_FALSE(ScreenshotCanvasRenderer::applyRegionEffects(ramp({10, 10}), {item(AnnotationTool::rectangle)}));

    const QImage base = ramp({120, 80});
    AnnotationItem cells = item(AnnotationTool::pixelate);
    cells.rect = QRectF(0, 0, 100, 50); // cells of 8
    const QImage pixellated = render(base, {cells});
    EXPECT_EQ(pixellated.pixel(0, 0), pixellated.pixel(7, 7));
    EXPECT_NE(pixellated.pixel(7, 7), pixellated.pixel(8, 8));
    EXPECT_EQ(pixellated.pixel(110, 70), asArgb(base).pixel(110, 70));

    // A second blur region over the first blurs the already blurred pixels.
    AnnotationItem first = item(AnnotationTool::blur);
    first.rect = QRectF(10, 10, 60, 40);
    first.blurRadius = 3;
    // The copy keeps the tool and radius. The regions overlap from (40,20) to (70,50).
    AnnotationItem second = first;
    second.rect = QRectF(40, 20, 60, 40);
    const QImage twice = render(base, {first, second});
    const QImage expected = asArgb(kernels::gaussianBlur(kernels::gaussianBlur(base, 3), 3));
    // This point is in the overlap and about 20 pixels from the first region's nearest edge, far
    // enough for the second blur to read once-blurred pixels, as in two blurs of the whole
    // picture.
    EXPECT_EQ(twice.pixel(50, 30), expected.pixel(50, 30));
    EXPECT_EQ(twice.pixel(20, 15), asArgb(kernels::gaussianBlur(base, 3)).pixel(20, 15));
    EXPECT_EQ(twice.pixel(5, 5), asArgb(base).pixel(5, 5));

    // Region effects happen under the frame's padding: picture pixels move by it.
    CanvasBeautifierConfig padded;
    padded.padding = 10;
    // Canvas pixel (13,13) is picture pixel (3,3). Cells laid out from the canvas corner instead
    // would group different pixels and give another mean.
    EXPECT_EQ(render(base, {cells}, padded).pixel(10 + 3, 10 + 3), pixellated.pixel(3, 3));
}

TEST(CanvasRenderer, Magnifier)
{
    // Left half red, right half blue.
    QImage base = solid({200, 200}, Qt::red);
    QPainter(&base).fillRect(100, 0, 100, 200, Qt::blue);
    AnnotationItem loupe = item(AnnotationTool::magnifier);
    loupe.startPoint = {90, 100};
    loupe.magnification = 2;
    // The colour edge moves from x = 100 to 90 + 2 * 10 = 110, between the probes at 105 and 115.
    // Without magnification x = 105 would already be blue.
    const QImage out = render(base, {loupe});
    // At twice the size the red–blue edge 10 px right of the point shows 20 px right of it.
    EXPECT_EQ(qRed(out.pixel(105, 100)), 255);
    EXPECT_EQ(qBlue(out.pixel(115, 100)), 255);
    // Outside the loupe the picture is unchanged.
    EXPECT_EQ(out.pixel(90, 20), qRgb(255, 0, 0));

    // At a corner only the part inside the picture shows, stretched over the loupe.
    loupe.startPoint = {0, 0};
    EXPECT_EQ(render(base, {loupe}).pixel(30, 30), qRgb(255, 0, 0));
    // This point is so far away that no part of the picture lies under the loupe, so nothing is
    // drawn.
    loupe.startPoint = {-500, -500};
    EXPECT_EQ(render(base, {loupe}), asArgb(base));
}

TEST(CanvasRenderer, QuarterTurns)
{
    const QImage base = ramp({40, 30});
    EXPECT_FALSE(ScreenshotCanvasRenderer::rotate90Degrees(QImage(), true));
    const QImage clockwise = *ScreenshotCanvasRenderer::rotate90Degrees(base, true);
    EXPECT_EQ(clockwise.size(), QSize(30, 40));
    // The top-left corner ends at the top-right.
    EXPECT_EQ(clockwise.pixel(29, 0), base.pixel(0, 0));
    const QImage counter = *ScreenshotCanvasRenderer::rotate90Degrees(base, false);
    // Turned the other way, the top-left corner ends at the bottom-left, row 39 of the new height
    // of 40.
    EXPECT_EQ(counter.pixel(0, 39), base.pixel(0, 0));
    EXPECT_EQ(asArgb(*ScreenshotCanvasRenderer::rotate90Degrees(clockwise, false)), asArgb(base));

    // Start, end, points and rectangle are all set whatever the tool, so one turn there and back
    // covers each kind of geometry.
    AnnotationItem arrow = item(AnnotationTool::pen);
    arrow.startPoint = {10, 20};
    arrow.endPoint = {100, 200};
    arrow.points = {{1, 2}, {3, 4}};
    arrow.rect = QRectF(10, 20, 30, 40);
    // For a picture 300 high, a clockwise turn maps (x, y) to (300 - y, x), so (10,20) becomes
    // (280,10). The rectangle's new left side comes from its old bottom: 300 - (20 + 40) = 240,
    // and its sides swap.
    const AnnotationItem turned = ScreenshotCanvasRenderer::rotateAnnotation90Degrees(arrow, 400, 300, true);
    EXPECT_EQ(turned.startPoint, QPointF(280, 10));
    EXPECT_EQ(turned.rect, QRectF(240, 10, 40, 30));
    EXPECT_EQ(turned.id, arrow.id);
    // Turning back takes the turned picture's size, 300 by 400. With the old order of sides the
    // points would land elsewhere.
    EXPECT_EQ(ScreenshotCanvasRenderer::rotateAnnotation90Degrees(turned, 300, 400, false), arrow);
}

TEST(CanvasRenderer, AScaledRenderIsTheSameCompositeSmaller)
{
    // A flat picture, so only the notes and the frame make edges.
    QImage base(200, 120, kernels::workingFormat);
    base.fill(QColor(40, 160, 90));
    AnnotationItem box = item(AnnotationTool::rectangle);
    box.rect = QRectF(40, 30, 100, 60);
    box.isFilled = true;
    CanvasBeautifierConfig frame;
    frame.preset = CanvasGradientPreset::ocean;
    frame.padding = 20;
    frame.cornerRadius = 12;
    frame.hasShadow = true;
    const QImage full = render(base, {box}, frame);
    const auto half = ScreenshotCanvasRenderer::render(base, {box}, frame, 0.5);
    ASSERT_TRUE(half);
    // The scale applies to the frame too: (200 + 2 * 20) / 2 = 120. Scaling the picture alone
    // would give 140.
    EXPECT_EQ(half->size(), QSize(120, 80));
    EXPECT_EQ(ScreenshotCanvasRenderer::render(base, {box}, frame, 1)->size(), full.size());
    EXPECT_EQ(ScreenshotCanvasRenderer::render(base, {box}, frame, 0)->size(), full.size()) << "no scale: full size";
    // Each pixel is close to the mean of the four it stands for.
    const QImage small = asArgb(*half);
    int far = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int red = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                red += full.pixelColor(2 * x + d.x(), 2 * y + d.y()).red();
            // The comparison adds 1 for a pixel whose red is more than 24 from the mean of its 2
            // by 2 block in the full render.
            far += std::abs(small.pixelColor(x, y).red() - red / 4) > 24;
        }
    // For 120 by 80 pixels the limit is 192, or 2 %, which leaves room for edges smoothed
    // differently at the two sizes.
    EXPECT_LT(far, small.width() * small.height() / 50) << "edges may differ, the rest may not";
    // Pixel (60,40) stands for (120,80) at full size, which is (100,60) in the picture once the
    // padding is taken off, well inside the box.
    EXPECT_EQ(small.pixelColor(60, 40), QColor(0, 0, 255)) << "the filled box";
}

TEST(CanvasRenderer, ContactSheetOfTheCases)
{
    const QImage base = ramp({160, 100});
    test::ContactSheet sheet;
    auto add = [&](const QString& caption, const QList<AnnotationItem>& items, CanvasBeautifierConfig config = {}) {
        const auto out = ScreenshotCanvasRenderer::render(base, items, config);
        // ASSERT_TRUE returns from the lambda only, so a failed case is left off the sheet and the
        // later ones are still drawn.
        ASSERT_TRUE(out);
        sheet.add(caption, *out);
    };
    AnnotationItem rect = item(AnnotationTool::rectangle);
    rect.rect = QRectF(10, 10, 60, 40);
    AnnotationItem rounded = item(AnnotationTool::roundedRectangle);
    rounded.rect = QRectF(80, 10, 70, 40);
    rounded.isFilled = true;
    AnnotationItem ellipse = item(AnnotationTool::ellipse);
    ellipse.rect = QRectF(20, 55, 60, 40);
    // The sheet uses palette entries 1 to 3, so the palette needs at least four colours.
    ellipse.color = AnnotationColor::palette().at(3);
    add(QStringLiteral("shapes"), {rect, rounded, ellipse});

    AnnotationItem arrow = item(AnnotationTool::arrow);
    arrow.startPoint = {20, 80};
    arrow.endPoint = {140, 20};
    AnnotationItem line = item(AnnotationTool::line);
    line.startPoint = {20, 20};
    line.endPoint = {80, 90};
    line.color = AnnotationColor::palette().at(1);
    AnnotationItem pen = item(AnnotationTool::pen);
    pen.points = {{100, 90}, {110, 70}, {125, 85}, {150, 60}};
    AnnotationItem marker = item(AnnotationTool::highlighter);
    marker.points = {{10, 50}, {150, 50}};
    marker.color = AnnotationColor::palette().at(2);
    add(QStringLiteral("strokes"), {arrow, line, pen, marker});

    AnnotationItem note = item(AnnotationTool::text);
    note.text = QStringLiteral("Note");
    // The rectangle is smaller than the word, so this case shows a box that grows to fit its text.
    note.rect = QRectF(10, 10, 10, 10);
    AnnotationItem badge = item(AnnotationTool::stepBadge);
    badge.startPoint = {120, 70};
    badge.stepNumber = 3;
    add(QStringLiteral("text, step"), {note, badge});

    AnnotationItem blur = item(AnnotationTool::blur);
    blur.rect = QRectF(10, 10, 60, 80);
    AnnotationItem cells = item(AnnotationTool::pixelate);
    cells.rect = QRectF(85, 10, 65, 80);
    add(QStringLiteral("blur, pixellate"), {blur, cells});

    AnnotationItem loupe = item(AnnotationTool::magnifier);
    loupe.startPoint = {80, 50};
    add(QStringLiteral("magnifier"), {loupe});

    sheet.newRow();
    // Looping over the preset list puts a newly listed preset on the sheet without a change here.
    for (CanvasGradientPreset preset : allCanvasGradientPresets()) {
        CanvasBeautifierConfig config;
        config.preset = preset;
        config.padding = 24;
        config.cornerRadius = 12;
        config.hasShadow = true;
        add(localizedTitle(preset), {}, config);
    }
    // An empty result from save counts as a failure; how the drawings look is left to whoever
    // opens the sheet.
    EXPECT_FALSE(sheet.save(QStringLiteral("capture-canvas-renderer.png")).isEmpty());
}

} // namespace
} // namespace quorvel

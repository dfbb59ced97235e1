// The Screenshot Studio's model: the canvas geometry, the drag of every tool
// (synthetic events on a canvas at scale 1), text notes, the selection's
// operations, clearing, quarter turns with their undo and redo, the toast on
// a hand-driven clock and the colour sampler's result.
#include "Quorvel/Capture/CanvasGeometry.h"
#include "Quorvel/Capture/CanvasOverlays.h"
#include "Quorvel/Capture/CanvasTool.h"
#include "Quorvel/Capture/ScreenshotEditorState.h"

#include "QuorvelKit/Capture/AnnotationUndoManager.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Runs the scheduled clears when the test says so, oldest first.
struct ManualSchedule {
    // Keeps the delay beside the work so that a test can check the time asked for. Nothing here
    // waits for it.
    struct Pending {
        int ms;
        std::function<void()> work;
    };
    // New calls go to the back and runFirst() takes from the front, so the order is that of
    // scheduling, whatever each ms says.
    QList<Pending> pending;

    // The returned callable holds `this`, so the schedule has to stay at its address for as long
    // as an editor can call it. The QObject argument is dropped: work is not cancelled when that
    // object goes, and the test has to keep alive whatever the work uses.
    std::function<void(int, QObject*, std::function<void()>)> function()
    {
        return [this](int ms, QObject*, std::function<void()> work) { pending.append({ms, std::move(work)}); };
    }
    void runFirst()
    {
        // Needs at least one pending call. The entry leaves the list before its work runs, so work
        // that schedules again only appends and does not disturb the entry being run.
        Pending first = pending.takeFirst();
        first.work();
    }
};

// A picture whose every pixel tells where it is: red = x, green = y.
QImage coordinates(QSize size)
{
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    // Red and green wrap at 256: in a 500 pixel wide picture column 300 has red 44, the same as
    // column 44. The colours are opaque, so the premultiplied format stores them unchanged.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor(x % 256, y % 256, 128));
    return image;
}

// GoogleTest builds a new fixture for each test, so the editor, the clipboard texts and the
// pending clears start empty each time. Tests act through drag() and click() and then read the
// editor's state.
class StudioState : public ::testing::Test {
protected:
    // The body runs after the members are initialised, so `schedule` and `copied` exist by the
    // time open() hands out callables that refer to them.
    explicit StudioState(QSize picture = {500, 500}) { open(picture); }

    // A new editor on a picture of that size.
    void open(QSize picture)
    {
        // A second call replaces the editor together with its notes and undo history. `copied` and
        // `schedule` are not emptied, so calls scheduled by the earlier editor would still be
        // first in the list.
        ScreenshotEditorState::Opening opening;
        opening.originalURL = QStringLiteral("/tmp/shot.png");
        opening.baseImage = coordinates(picture);
        ScreenshotEditorState::Services services;
        services.copyText = [this](const QString& text) { copied.append(text); };
        services.schedule = schedule.function();
        state = std::make_unique<ScreenshotEditorState>(std::move(opening), std::move(services));
        // The canvas the same size as the picture: view and image points coincide.
        geometry = CanvasGeometry::make(QSizeF(picture), QSizeF(picture), 0);
    }

    // A press at `from`, moves through `via`, a release at `to` (view points).
    void drag(QPointF from, QPointF to, const QList<QPointF>& via = {})
    {
        // A press is a change whose current point equals its start. Every later event repeats the
        // same `from`, which is how the editor knows where the gesture began.
        state->handleDragChanged(from, from, geometry);
        for (const QPointF& p : via)
            state->handleDragChanged(p, from, geometry);
        // Skipped for a click, which is therefore one change and one end, with no move in between.
        if (from != to)
            state->handleDragChanged(to, from, geometry);
        state->handleDragEnded(to, from, geometry);
    }
    void click(QPointF at) { drag(at, at); }

    // Returns a copy of the new note, which later changes in the editor do not touch. The
    // rectangle must be more than 3 wide and high, and its top left corner must lie clear of
    // existing notes, or the drag moves a note instead of drawing. The rectangle tool stays chosen
    // afterwards.
    AnnotationItem addRectangle(QRectF rect)
    {
        state->chooseTool(AnnotationTool::rectangle);
        drag(rect.topLeft(), rect.bottomRight());
        return state->notes().last();
    }

    // Declared before `state`, as is `copied`: members are destroyed in reverse order, so both
    // outlive the editor whose services point at them.
    ManualSchedule schedule;
    QStringList copied;
    std::unique_ptr<ScreenshotEditorState> state;
    // Passed with every event, so a test can replace it to place the picture elsewhere on the
    // canvas without making a new editor.
    CanvasGeometry geometry;
};

TEST(CanvasGeometry, FitsTheFramedPictureAndMapsBothWays)
{
    // 1000 × 800 in 500 × 500: half size, centred down the middle.
    const CanvasGeometry half = CanvasGeometry::make({500, 500}, {1000, 800}, 0);
    // The scale is the smaller of 500 / 1000 and 500 / 800, so 0.5. The picture becomes 500 × 400,
    // and the 100 left over in height is split into 50 above and 50 below.
    EXPECT_EQ(half.displayRect, QRectF(0, 50, 500, 400));
    // The offset comes off before the scale is undone: 250 / 0.5 = 500 across and (250 − 50) / 0.5
    // = 400 down.
    EXPECT_EQ(half.imagePoint({250, 250}), QPointF(500, 400));
    EXPECT_EQ(half.viewPoint({500, 400}), QPointF(250, 250));
    // Points off the picture are clamped to its edges.
    EXPECT_EQ(half.imagePoint({-20, 10}), QPointF(0, 0));
    // Unclamped this would be (1200, 1100).
    EXPECT_EQ(half.imagePoint({600, 600}), QPointF(1000, 800));
    // A small picture is enlarged to fill the canvas.
    EXPECT_EQ(CanvasGeometry::make({400, 400}, {100, 50}, 0).displayRect, QRectF(0, 100, 400, 200));

    // Padding 40 lies outside the picture: (0, 0) is the picture's corner.
    const CanvasGeometry framed = CanvasGeometry::make({500, 500}, {1000, 800}, 40);
    // The padding counts on both sides: 1000 + 2 × 40 and 800 + 2 × 40.
    EXPECT_EQ(framed.totalSize(), QSizeF(1080, 880));
    // The scale is taken from the displayed width over the framed width, 500 / 1080, so 40 picture
    // pixels of padding come to about 18.5 on the canvas.
    const QPointF corner = framed.displayRect.topLeft()
        + QPointF(40 * framed.displayRect.width() / 1080, 40 * framed.displayRect.height() / 880);
    // Compared with a tolerance because 500 / 1080 has no exact binary value.
    EXPECT_NEAR(framed.viewPoint({0, 0}).x(), corner.x(), 1e-9);
    EXPECT_NEAR(framed.viewPoint({0, 0}).y(), corner.y(), 1e-9);
    EXPECT_EQ(framed.imagePoint(framed.displayRect.topLeft()), QPointF(0, 0)) << "the padding clamps to the corner";
    EXPECT_NEAR(framed.pictureRect().width(), 1000 * framed.displayRect.width() / 1080, 1e-9);
    // A negative padding counts as none, so the frame never becomes smaller than the picture.
    EXPECT_EQ(CanvasGeometry::make({500, 500}, {100, 100}, -5).padding, 0);

    // Without area the picture fills the canvas and every point maps to (0, 0).
    for (const auto& [canvas, picture] : {std::pair{QSizeF(500, 500), QSizeF(0, 0)}, std::pair{QSizeF(0, 0), QSizeF(10, 10)},
                                          std::pair{QSizeF(300, 0), QSizeF(10, 0)}}) {
        // The three cases are an empty picture, an empty canvas, and a pair with width but no
        // height. Each would otherwise bring a division by zero or a scale of zero into the
        // mapping.
        const CanvasGeometry none = CanvasGeometry::make(canvas, picture, 0);
        EXPECT_EQ(none.displayRect, QRectF(QPointF(), canvas));
        EXPECT_EQ(none.imagePoint({40, 40}), QPointF(0, 0));
        EXPECT_EQ(none.viewPoint({40, 40}), QPointF(0, 0));
    }
}

// Later tests count on these values: the font size of 16 and the first badge's number 1 turn up
// again on the notes they draw.
TEST_F(StudioState, ANewEditorStartsAtItsDefaults)
{
    EXPECT_EQ(state->activeTool(), AnnotationTool::select);
    EXPECT_EQ(state->activeColor(), AnnotationColor::Named::red);
    EXPECT_EQ(state->strokeWidth(), AnnotationStrokeWidth::medium);
    EXPECT_FALSE(state->isShapeFilled());
    EXPECT_EQ(state->textFontSize(), 16);
    EXPECT_EQ(state->nextStepNumber(), 1);
    EXPECT_EQ(state->beautifierConfig(), CanvasBeautifierConfig::standard());
    EXPECT_FALSE(state->canUndo());
    EXPECT_FALSE(state->canRedo());
    EXPECT_FALSE(state->hasUnsavedEdits());
    EXPECT_TRUE(state->notes().isEmpty());
}

// What one tool adds for a click and for a drag of (100, 100) to (180, 150).
struct ToolCase {
    AnnotationTool tool;
    // A value other than 0 also means that the drag which follows in the test starts on a note.
    int addedByClick;
    // Compared only for tools whose click adds nothing, since otherwise the drag moves the clicked
    // note.
    int addedByDrag;
};

// Joins the editor fixture with a table row, so every row runs as its own test on a new editor.
class ToolDrags : public StudioState, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolDrags, ClickAndDragAddWhatTheToolMakes)
{
    const ToolCase& row = GetParam();
    state->chooseTool(row.tool);
    click({100, 100});
    EXPECT_EQ(state->notes().size(), row.addedByClick) << rawValue(row.tool).toStdString() << " click";
    const qsizetype before = state->notes().size();
    // The text tool's click opens an entry instead of adding a note. It is dropped here so that
    // the drag starts with no entry open.
    state->cancelTextEntry();
    drag({100, 100}, {180, 150}, {{130, 120}});
    // A drag that starts on what the click added moves it instead.
    EXPECT_EQ(state->notes().size() - before, row.addedByClick ? 0 : row.addedByDrag) << rawValue(row.tool).toStdString();
    EXPECT_EQ(state->activeTool(), row.tool) << "the tool never changes on a release";
    EXPECT_FALSE(state->dragStart()) << "every drag ends idle";
}

INSTANTIATE_TEST_SUITE_P(
    EveryTool, ToolDrags,
    ::testing::Values(ToolCase{AnnotationTool::select, 0, 0}, ToolCase{AnnotationTool::rectangle, 0, 1},
                      ToolCase{AnnotationTool::roundedRectangle, 0, 1}, ToolCase{AnnotationTool::ellipse, 0, 1},
                      ToolCase{AnnotationTool::arrow, 0, 1}, ToolCase{AnnotationTool::line, 0, 1},
                      ToolCase{AnnotationTool::pen, 1, 1}, ToolCase{AnnotationTool::highlighter, 1, 1},
                      ToolCase{AnnotationTool::stepBadge, 1, 1}, ToolCase{AnnotationTool::text, 0, 0},
                      ToolCase{AnnotationTool::blur, 0, 1}, ToolCase{AnnotationTool::pixelate, 0, 1},
                      ToolCase{AnnotationTool::magnifier, 1, 1}, ToolCase{AnnotationTool::ruler, 0, 0}),
    [](const ::testing::TestParamInfo<ToolCase>& row) {
        // GoogleTest allows only letters, digits and underscores in a parameter's name, so the
        // spaces in a tool's raw value are taken out.
        return rawValue(row.param.tool).replace(QLatin1Char(' '), QString()).toStdString();
    });

TEST_F(StudioState, ShapesBelowTheirSmallestSizeAreDropped)
{
    const struct {
        AnnotationTool tool;
        QPointF to;
        bool added;
    } cases[] = {
        {AnnotationTool::rectangle, {103, 150}, false}, // 3 wide: not more than 3
        {AnnotationTool::rectangle, {104, 104}, true},
        {AnnotationTool::ellipse, {150, 103}, false},
        {AnnotationTool::blur, {104, 150}, false},     // regions need more than 4
        {AnnotationTool::pixelate, {105, 105}, true},
        {AnnotationTool::arrow, {104, 100}, false},    // segments need more than 4
        {AnnotationTool::line, {103, 104}, true},      // 5 long
    };
    for (const auto& row : cases) {
        // Every row presses at (100, 100). Without the clearing, a note kept from an earlier row
        // would be picked up and moved instead of a new one being drawn.
        state->clearAllAnnotations();
        state->chooseTool(row.tool);
        drag({100, 100}, row.to);
        EXPECT_EQ(state->notes().size(), row.added ? 1 : 0) << rawValue(row.tool).toStdString() << " to " << row.to.x();
    }
}

TEST_F(StudioState, NewNotesTakeTheStyleAndTheCanvasDefaults)
{
    state->setActiveColor(AnnotationColor::Named::green);
    state->setStrokeWidth(AnnotationStrokeWidth::heavy);
    state->setShapeFilled(true);
    state->chooseTool(AnnotationTool::ellipse);
    drag({150, 160}, {100, 100}); // dragged up and left: the rectangle is normalised
    const AnnotationItem shape = state->notes().last();
    // The smaller coordinates become the corner: x runs from 100 to 150 and y from 100 to 160, so
    // the size is 50 × 60.
    EXPECT_EQ(shape.rect, QRectF(100, 100, 50, 60));
    EXPECT_EQ(shape.color, AnnotationColor::Named::green);
    EXPECT_EQ(shape.strokeWidth, 14);
    EXPECT_TRUE(shape.isFilled);
    EXPECT_EQ(shape.fontSize, 16);
    EXPECT_EQ(shape.blurRadius, 10);
    EXPECT_EQ(shape.magnification, 2);
    EXPECT_EQ(state->selectedAnnotationID(), shape.id) << "a new note is selected";

    // Regions and loupes are red and 4 wide whatever the style; loupes enlarge 2.5 times.
    state->chooseTool(AnnotationTool::blur);
    drag({300, 300}, {360, 340});
    // Green, heavy and filled are still set in the editor here, which shows that the region takes
    // none of them.
    EXPECT_EQ(state->notes().last().color, AnnotationColor::Named::red);
    EXPECT_EQ(state->notes().last().strokeWidth, 4);
    EXPECT_FALSE(state->notes().last().isFilled);
    state->chooseTool(AnnotationTool::magnifier);
    click({420, 420});
    EXPECT_EQ(state->notes().last().startPoint, QPointF(420, 420));
    EXPECT_EQ(state->notes().last().magnification, 2.5);
    EXPECT_EQ(state->notes().last().color, AnnotationColor::Named::red);
}

TEST_F(StudioState, StrokesStartWithTheirFirstPointTwiceAndBadgesCount)
{
    state->chooseTool(AnnotationTool::pen);
    click({40, 40});
    // The press alone puts the point in twice, so even a click leaves a stroke with two points.
    EXPECT_EQ(state->notes().last().points, (QList<QPointF>{{40, 40}, {40, 40}}));
    drag({200, 200}, {260, 220}, {{230, 210}});
    // The press gives (200, 200) twice, the two moves add one point each, and the release at the
    // last point adds nothing more.
    EXPECT_EQ(state->notes().last().points, (QList<QPointF>{{200, 200}, {200, 200}, {230, 210}, {260, 220}}));

    state->chooseTool(AnnotationTool::stepBadge);
    click({300, 100});
    // Far enough from the first badge not to press on it, which would move that badge instead of
    // adding the next.
    click({350, 100});
    EXPECT_EQ(state->notes().at(state->notes().size() - 2).stepNumber, 1);
    EXPECT_EQ(state->notes().last().stepNumber, 2);
    EXPECT_EQ(state->notes().last().strokeWidth, 4);
    EXPECT_EQ(state->nextStepNumber(), 3);
}

TEST_F(StudioState, EventsOffThePictureAreIgnoredButTheReleaseCommitsClamped)
{
    // The picture sits in the middle of a wider canvas: x 100 … 600.
    geometry = CanvasGeometry::make({700, 500}, {500, 500}, 0);
    ASSERT_EQ(geometry.displayRect, QRectF(100, 0, 500, 500));
    state->chooseTool(AnnotationTool::rectangle);
    // The press lies in the margin: no preview until the pointer enters.
    state->handleDragChanged({50, 50}, {50, 50}, geometry);
    EXPECT_FALSE(state->dragStart());
    // The preview begins at the first event inside the picture, not at the press, although the
    // event still carries the press point.
    state->handleDragChanged({200, 150}, {50, 50}, geometry);
    EXPECT_EQ(state->dragStart(), QPointF(200, 150));
    state->handleDragChanged({650, 150}, {50, 50}, geometry); // outside again: frozen
    EXPECT_EQ(state->dragCurrent(), QPointF(200, 150));
    state->handleDragEnded({650, 150}, {50, 50}, geometry);
    ASSERT_EQ(state->notes().size(), 1);
    // From the clamped press to the clamped release.
    EXPECT_EQ(state->notes().last().rect, QRectF(0, 50, 500, 100));
}

TEST_F(StudioState, APressOnANoteMovesItAsOneStep)
{
    const AnnotationItem rect = addRectangle({100, 100, 80, 60});
    ASSERT_TRUE(state->canUndo());
    // Undo and redo leave the note in place with its drawing as the one step, so the undo after
    // the short move can show that the move added none.
    state->undo();
    state->redo();

    // A move of 1 pixel (with the select tool) leaves no step.
    state->chooseTool(AnnotationTool::select);
    drag({140, 130}, {141, 130});
    EXPECT_EQ(state->notes().last().rect.topLeft(), QPointF(101, 100));
    state->undo();
    EXPECT_TRUE(state->notes().isEmpty()) << "the only step left was the drawing";
    // The redo brings the note back at (101, 100), where the short move left it, not at (100, 100)
    // where it was drawn.
    state->redo();

    // With the text tool a press on a note moves it and opens no entry.
    state->chooseTool(AnnotationTool::text);
    drag({140, 130}, {200, 180}, {{170, 150}});
    EXPECT_FALSE(state->isEnteringText());
    EXPECT_EQ(state->notes().size(), 1);
    // The whole way from press to release counts, (60, 50), whatever points came between: 101 + 60
    // = 161 and 100 + 50 = 150.
    EXPECT_EQ(state->notes().last().rect, QRectF(161, 150, 80, 60)) << "moved from where the short move left it";
    EXPECT_EQ(state->selectedAnnotationID(), rect.id);
    state->undo();
    EXPECT_EQ(state->notes().last().rect, QRectF(101, 100, 80, 60)) << "one undo takes the whole move back";

    // An empty press with the select tool only clears the selection.
    state->chooseTool(AnnotationTool::select);
    drag({400, 400}, {450, 450});
    EXPECT_FALSE(state->selectedAnnotationID());
    EXPECT_EQ(state->notes().size(), 1);
    // The most recent note under the point wins, and the hit area is 10 pixels wider.
    state->chooseTool(AnnotationTool::rectangle);
    // The first note ends at x 181, and with the 10 pixel margin its hit area ends at 191. A press
    // at 200 therefore draws, though the new rectangle overlaps the old one.
    drag({200, 170}, {150, 140}); // starts beside the first, ends over it
    const AnnotationItem top = state->notes().last();
    ASSERT_NE(top.id, rect.id);
    EXPECT_EQ(state->hitTestAnnotation({160, 150})->id, top.id);
    // The first note starts at (101, 100), so its hit area starts at (91, 90): (95, 95) is inside,
    // and (85, 85) below is not.
    EXPECT_EQ(state->hitTestAnnotation({95, 95})->id, rect.id);
    EXPECT_FALSE(state->hitTestAnnotation({85, 85}));
}

TEST_F(StudioState, TheRulerKeepsItsStartAndSurvivesOtherTools)
{
    state->chooseTool(AnnotationTool::ruler);
    // Legs of 3 and 4 give a distance of exactly 5, so the figure can be compared without a
    // tolerance.
    drag({10, 10}, {13, 14});
    EXPECT_EQ(state->rulerStart(), QPointF(10, 10));
    EXPECT_EQ(state->rulerEnd(), QPointF(13, 14));
    const RulerFigure figure = RulerFigure::make(*state->rulerStart(), *state->rulerEnd(), geometry);
    EXPECT_EQ(figure.distance, 5);
    EXPECT_EQ(figure.across, 3);
    EXPECT_EQ(figure.down, 4);
    EXPECT_EQ(figure.label, QStringLiteral("5 px (3 × 4)"));
    EXPECT_EQ(RulerFigure::make({10, 10}, {10, 10}, geometry).label, QStringLiteral("0 px (0 × 0)"));
    EXPECT_EQ(figure.labelCentre, QPointF(11.5, 12)) << "never closer than 12 to the top";

    drag({100, 100}, {200, 100});
    EXPECT_EQ(state->rulerStart(), QPointF(10, 10)) << "a second ruler drag keeps the start";
    state->chooseTool(AnnotationTool::pen);
    EXPECT_TRUE(state->rulerEnd());
    EXPECT_TRUE(state->notes().isEmpty()) << "a ruler drag never picks up a note";
}

TEST_F(StudioState, TextEntryCommitsCancelsAndEdits)
{
    state->setActiveColor(AnnotationColor::Named::blue);
    state->chooseTool(AnnotationTool::text);
    click({60, 70});
    ASSERT_TRUE(state->isEnteringText());
    // A view point, where the entry field is shown. It equals the click here.
    EXPECT_EQ(state->textPlacementScreenPoint(), QPointF(60, 70));
    EXPECT_FALSE(state->editingAnnotationID());

    struct Case {
        const char* typed;
        bool commit;
        int notes;
    };
    // The rows share one editor, so `notes` is the running total, and the row that adds a note has
    // to come last. Text of nothing but white space commits to no note, and outer white space is
    // trimmed from the rest.
    const Case cases[] = {{"", true, 0}, {" \n\t", true, 0}, {"dropped", false, 0}, {"  hello \n", true, 1}};
    for (const Case& row : cases) {
        // The first row uses the entry opened above. Each row closes its entry, so the later ones
        // click again.
        if (!state->isEnteringText())
            click({60, 70});
        state->setTextInputBuffer(QString::fromUtf8(row.typed));
        row.commit ? state->commitTextEntry() : state->cancelTextEntry();
        EXPECT_FALSE(state->isEnteringText()) << row.typed;
        EXPECT_EQ(state->notes().size(), row.notes) << row.typed;
    }
    const AnnotationItem note = state->notes().last();
    EXPECT_EQ(note.tool, AnnotationTool::text);
    EXPECT_EQ(note.text, QStringLiteral("hello"));
    EXPECT_EQ(note.rect, QRectF(60, 70, 140, 36));
    EXPECT_EQ(note.color, AnnotationColor::Named::blue);
    EXPECT_EQ(note.fontSize, 16);
    EXPECT_EQ(state->selectedAnnotationID(), note.id);
    EXPECT_EQ(state->activeTool(), AnnotationTool::select) << "a new note returns to the select tool";
    EXPECT_TRUE(state->textInputBuffer().isEmpty());

    // Editing loads the note, then writes text, colour and the loaded size back in place.
    state->chooseTool(AnnotationTool::pen);
    // Raises the stored note from 16 to 18. The local `note` keeps 16, which is why the stored
    // note is fetched again for editing.
    state->increaseFontSize(note);
    state->beginEditingText(state->notes().last(), geometry);
    EXPECT_EQ(state->textInputBuffer(), QStringLiteral("hello"));
    // Loading a note also sets the editor's text size, and the commit writes that size back.
    EXPECT_EQ(state->textFontSize(), 18);
    EXPECT_EQ(state->textPlacementScreenPoint(), QPointF(60, 70));
    state->setActiveColor(AnnotationColor::Named::orange);
    state->setTextInputBuffer(QStringLiteral("changed"));
    state->commitTextEntry();
    const AnnotationItem edited = state->notes().last();
    EXPECT_EQ(state->notes().size(), 1);
    EXPECT_EQ(edited.id, note.id);
    EXPECT_EQ(edited.text, QStringLiteral("changed"));
    EXPECT_EQ(edited.color, AnnotationColor::Named::orange);
    EXPECT_EQ(edited.fontSize, 18);
    EXPECT_EQ(edited.rect, note.rect);
    EXPECT_EQ(state->toastMessage(), QStringLiteral("Note updated"));
    EXPECT_EQ(state->activeTool(), AnnotationTool::pen) << "an edit leaves the tool";

    // A note removed while it was edited comes back as a new one.
    state->beginEditingText(edited, geometry);
    // Three steps are on the stack: adding the note, the larger font and the edit. Undoing them
    // all removes the note while its entry is still open.
    state->undo();
    state->undo();
    state->undo();
    EXPECT_TRUE(state->notes().isEmpty());
    state->setTextInputBuffer(QStringLiteral("again"));
    state->commitTextEntry();
    ASSERT_EQ(state->notes().size(), 1);
    // The edited id is no longer among the notes, so the commit adds a note with a new id instead
    // of losing the text.
    EXPECT_NE(state->notes().last().id, note.id);
    EXPECT_EQ(state->notes().last().text, QStringLiteral("again"));
}

TEST_F(StudioState, FontSizesStepWithinTenAndFortyEight)
{
    state->chooseTool(AnnotationTool::text);
    click({60, 70});
    state->setTextInputBuffer(QStringLiteral("size"));
    state->commitTextEntry();
    AnnotationItem note = state->notes().last();
    // A step is 2 and the result is held within 10 to 48: 11 − 2 = 9 becomes 10, and 47 + 2 = 49
    // becomes 48.
    const struct {
        double from;
        bool up;
        double to;
    } cases[] = {{17, false, 15}, {17, true, 19}, {48, true, 48}, {10, false, 10}, {11, false, 10}, {47, true, 48}};
    for (const auto& row : cases) {
        note.fontSize = row.from;
        // Writes the row's size into the stored note as well as the local copy, so each row starts
        // from its own size, whatever the row before left.
        state->undoManager().updateSilently(note);
        const bool couldUndo = state->canUndo();
        row.up ? state->increaseFontSize(note) : state->decreaseFontSize(note);
        EXPECT_EQ(state->notes().last().fontSize, row.to) << row.from;
        EXPECT_TRUE(couldUndo && state->canUndo()) << "a step at a bound still records one";
    }
}

TEST_F(StudioState, DuplicateRecolourDeleteAndClear)
{
    const AnnotationItem rect = addRectangle({50, 60, 40, 40});
    state->duplicateAnnotation(rect);
    ASSERT_EQ(state->notes().size(), 2);
    const AnnotationItem copy = state->notes().last();
    EXPECT_NE(copy.id, rect.id);
    // The copy is set off by 20 both ways, so it does not hide the original.
    EXPECT_EQ(copy.rect, QRectF(70, 80, 40, 40));
    EXPECT_EQ(state->selectedAnnotationID(), copy.id);
    state->undo();
    EXPECT_EQ(state->notes().size(), 1) << "one undo removes the copy";

    // Recolouring a note also changes the active colour, so the next drawing matches it.
    state->recolor(rect, AnnotationColor::Named::purple);
    EXPECT_EQ(state->notes().last().color, AnnotationColor::Named::purple);
    EXPECT_EQ(state->activeColor(), AnnotationColor::Named::purple);

    // Delete with nothing selected does nothing and says nothing.
    state->chooseTool(AnnotationTool::select);
    // An empty press with the select tool drops the selection that the drawing and the copy had
    // left.
    click({400, 400});
    state->deleteSelectedAnnotation();
    EXPECT_EQ(state->notes().size(), 1);
    // No scheduled clear has run, so this also shows that neither duplicating nor recolouring puts
    // up a toast.
    EXPECT_FALSE(state->toastMessage());
    click({60, 70});
    state->deleteSelectedAnnotation();
    EXPECT_TRUE(state->notes().isEmpty());
    EXPECT_FALSE(state->selectedAnnotationID());
    EXPECT_EQ(state->toastMessage(), QStringLiteral("Note deleted"));
    state->undo();
    EXPECT_EQ(state->notes().size(), 1) << "one step brings it back";

    // Clear all: the notes as one step, the step numbers and the ruler start again.
    state->chooseTool(AnnotationTool::stepBadge);
    click({300, 300});
    click({340, 300});
    state->chooseTool(AnnotationTool::ruler);
    drag({10, 10}, {50, 50});
    state->clearAllAnnotations();
    EXPECT_TRUE(state->notes().isEmpty());
    EXPECT_EQ(state->nextStepNumber(), 1);
    EXPECT_FALSE(state->rulerStart());
    state->undo();
    // The rectangle restored above and the two badges come back together.
    EXPECT_EQ(state->notes().size(), 3);
    EXPECT_EQ(state->nextStepNumber(), 1) << "undo gives back the notes, not the step number";

    // On an editor without notes clear all records nothing but still resets.
    open({500, 500});
    state->chooseTool(AnnotationTool::stepBadge);
    click({10, 10});
    state->undo();
    // Undoing a badge does not give its number back, so the reset below has something to do even
    // though no notes are left.
    EXPECT_EQ(state->nextStepNumber(), 2);
    state->clearAllAnnotations();
    EXPECT_FALSE(state->canUndo());
    EXPECT_EQ(state->nextStepNumber(), 1);
}

// Unequal sides make a quarter turn visible in the picture's size, which a square picture would
// not show.
class TurnedState : public StudioState {
protected:
    TurnedState() : StudioState({300, 200}) {}
};

TEST_F(TurnedState, TurnsAreOneStepWithThePicture)
{
    // A magenta block on grey, which the note covers.
    QImage picture(300, 200, QImage::Format_RGBA8888_Premultiplied);
    picture.fill(Qt::gray);
    // The temporary painter ends with this statement, so it has let go of the image before the
    // editor gets it. The block runs 5 pixels past the note on every side, so rounding the note's
    // centre to a pixel still lands on magenta.
    QPainter(&picture).fillRect(QRect(15, 25, 50, 20), Qt::magenta);
    state->replacePicture(picture);
    const AnnotationItem rect = addRectangle({20, 30, 40, 10});
    EXPECT_EQ(state->baseImage().pixelColor(rect.rect.center().toPoint()), QColor(Qt::magenta));
    state->chooseTool(AnnotationTool::ruler);
    drag({5, 5}, {50, 5});

    state->rotateClockwise();
    EXPECT_EQ(state->baseImage().size(), QSize(200, 300));
    EXPECT_FALSE(state->rulerStart()) << "a turn takes the ruler away";
    EXPECT_EQ(state->selectedAnnotationID(), rect.id) << "and keeps the selection";
    EXPECT_EQ(state->toastMessage(), QStringLiteral("Rotated 90° Clockwise"));
    const QRectF turned = state->notes().last().rect;
    EXPECT_EQ(turned.size(), QSizeF(10, 40));
    // A clockwise turn of a picture 200 high takes (x, y) to (200 − y, x), so the note's centre
    // goes from (40, 35) to (165, 40).
    EXPECT_EQ(state->baseImage().pixelColor(turned.center().toPoint()), QColor(Qt::magenta))
        << "the note stays over the same pixels";

    // Undo turns picture and notes back together; redo turns both again.
    state->undo();
    EXPECT_EQ(state->baseImage().size(), QSize(300, 200));
    EXPECT_EQ(state->notes().last().rect, rect.rect);
    state->redo();
    EXPECT_EQ(state->baseImage().size(), QSize(200, 300));
    EXPECT_EQ(state->notes().last().rect, turned);
    // Between two turns, a drawing; each undo takes one step back.
    const AnnotationItem second = addRectangle({10, 10, 30, 30});
    state->rotateClockwise();
    EXPECT_EQ(state->baseImage().size(), QSize(300, 200));
    state->undo();
    EXPECT_EQ(state->baseImage().size(), QSize(200, 300));
    EXPECT_EQ(state->notes().last().rect, second.rect);
    // Takes back the second drawing only. The first turn stays, so the picture keeps its 200 ×
    // 300.
    state->undo();
    EXPECT_EQ(state->notes().size(), 1);
    EXPECT_EQ(state->baseImage().size(), QSize(200, 300));

    // Four turns give back the first picture.
    const QImage start = state->baseImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    for (int i = 0; i < 4; ++i)
        state->rotateClockwise();
    EXPECT_EQ(state->baseImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied), start);
}

TEST(StudioStateFailures, APictureWithoutPixelsCannotTurn)
{
    // The services keep their defaults, so this toast does not go through the hand-driven
    // schedule.
    ScreenshotEditorState state({QStringLiteral("/tmp/none.png"), QImage(), {}, {}}, {});
    EXPECT_EQ(state.baseCGImage().size(), QSize(1, 1)) << "a blank bitmap stands in";
    state.rotateClockwise();
    EXPECT_EQ(state.toastMessage(), QStringLiteral("Could not read image pixels"));
    // A turn that fails must leave no step, or an undo would try to turn back a picture that never
    // turned.
    EXPECT_FALSE(state.canUndo());
}

TEST_F(StudioState, EachToastHasItsOwnClearThatRemovesWhateverShows)
{
    state->showToast(QStringLiteral("first"));
    state->showToast(QStringLiteral("second"));
    // Showing the second toast neither cancels nor replaces the first one's clear.
    ASSERT_EQ(schedule.pending.size(), 2);
    EXPECT_EQ(schedule.pending.first().ms, ScreenshotEditorState::toastMs);
    schedule.runFirst(); // the first one's clear, 2.2 s after the first
    EXPECT_FALSE(state->toastMessage()) << "the second text goes with the first clear";
    // The second clear finds no text and has to leave it that way.
    schedule.runFirst();
    EXPECT_FALSE(state->toastMessage());
}

TEST_F(StudioState, ASampledColourBecomesTheActiveOneAndIsCopied)
{
    state->applySampledColor({QColor(255, 0, 0), std::nullopt});
    EXPECT_EQ(state->activeColor(), AnnotationColor(1, 0, 0, 1));
    EXPECT_EQ(state->sampledColor(), AnnotationColor(1, 0, 0, 1));
    EXPECT_EQ(copied, QStringList{QStringLiteral("#FF0000")});
    EXPECT_EQ(state->toastMessage(), QStringLiteral("Sampled & Copied #FF0000"));

    state->copySampledColorHex(*state->sampledColor());
    EXPECT_EQ(copied.last(), QStringLiteral("#FF0000"));
    EXPECT_EQ(state->toastMessage(), QStringLiteral("Copied #FF0000!"));

    // A cancelled pick changes nothing; one that could not start says why.
    state->setActiveColor(AnnotationColor::Named::green);
    // Neither a colour nor a message: this is how a cancelled pick arrives.
    state->applySampledColor({});
    EXPECT_EQ(state->activeColor(), AnnotationColor::Named::green);
    state->applySampledColor({std::nullopt, QStringLiteral("No colours here.")});
    EXPECT_EQ(state->activeColor(), AnnotationColor::Named::green);
    EXPECT_EQ(state->toastMessage(), QStringLiteral("No colours here."));
    // One copy came from the sampling and one from copySampledColorHex(). The cancelled and the
    // failed pick added none.
    EXPECT_EQ(copied.size(), 2);
}

TEST(CanvasOverlayFigures, TheSelectionBarStaysInsideAndMovesBelowNearTheTop)
{
    const CanvasGeometry g = CanvasGeometry::make({600, 400}, {600, 400}, 0);
    AnnotationItem rect = CanvasTool::blankItem(AnnotationTool::rectangle);
    rect.rect = QRectF(300, 200, 40, 40);
    SelectionFigure figure = SelectionFigure::make(rect, g, {600, 400});
    // The selection lies 5 outside the note on each side: 300 − 5 = 295 and 40 + 2 × 5 = 50.
    EXPECT_EQ(figure.selection, QRectF(295, 195, 50, 50));
    EXPECT_EQ(figure.barCentre, QPointF(320, 169)) << "26 above the selection";
    rect.rect = QRectF(5, 20, 10, 10); // near the top and the left edge
    figure = SelectionFigure::make(rect, g, {600, 400});
    // The selection is (0, 15, 20, 20). A centre 26 above it would be at −11, off the canvas, so
    // the bar goes 26 below its bottom edge at 35. Across, the centre of 10 is pushed in to 117.
    EXPECT_EQ(figure.barCentre, QPointF(12 + 105, 35 + 26)) << "below, and 12 plus the half-width from the edge";
    AnnotationItem note = CanvasTool::blankItem(AnnotationTool::text);
    note.text = QStringLiteral("x");
    note.rect = QRectF(590, 380, 10, 10);
    figure = SelectionFigure::make(note, g, {600, 400});
    EXPECT_EQ(figure.barCentre.x(), 600 - 165 - 12) << "a text note's bar is wider";
    // A one-pixel line seen small still gets an outline of 24 × 24.
    AnnotationItem line = CanvasTool::blankItem(AnnotationTool::line);
    line.startPoint = {100, 100};
    line.endPoint = {100, 100};
    // At a tenth of the size the line covers next to nothing on the canvas, so the smallest
    // outline decides.
    figure = SelectionFigure::make(line, CanvasGeometry::make({60, 40}, {600, 400}, 0), {60, 40});
    EXPECT_EQ(figure.outline.size(), QSizeF(24, 24));

    // The card sits 48 above its point, and its centre is then kept within 161 to 439 across and
    // 75 to 325 down. Here 5 − 48 is above the range and becomes 75; in the last case 399 − 48 =
    // 351 becomes 325.
    EXPECT_EQ(textCardCentre({5, 5}, {600, 400}), QPointF(161, 75));
    EXPECT_EQ(textCardCentre({300, 200}, {600, 400}), QPointF(300, 152));
    EXPECT_EQ(textCardCentre({590, 399}, {600, 400}), QPointF(439, 325));
}

TEST(CanvasToolPreviews, ArrowHeadsAndHighlighterWidths)
{
    EXPECT_FALSE(CanvasTool::previewArrowHead({0, 0}, {4, 0}, 4));
    const auto heavy = CanvasTool::previewArrowHead({0, 0}, {100, 0}, 14);
    ASSERT_TRUE(heavy);
    // Measures from the tip to the middle of the head's base. Sides of 32 at 30° to the shaft give
    // 32 × cos 30°, about 27.7.
    EXPECT_NEAR(QLineF(heavy->at(0), (heavy->at(1) + heavy->at(2)) / 2).length(), 32 * std::cos(M_PI / 6), 1e-9)
        << "a heavy arrow's head is 32 long, not 49";
    const auto thin = CanvasTool::previewArrowHead({0, 0}, {100, 0}, 2);
    // Measured along one side of the head, so the length shows directly, without the cosine.
    EXPECT_NEAR(QLineF(thin->at(0), thin->at(1)).length(), 14, 1e-9);
    EXPECT_EQ(CanvasTool::highlighterPreviewWidth(2), 14);
    // The widths checked here fit 2.5 times the stroke with 14 as the least: 4 × 2.5 = 10 becomes
    // 14, while 8 gives 20 and 14 gives 35.
    EXPECT_EQ(CanvasTool::highlighterPreviewWidth(4), 14);
    EXPECT_EQ(CanvasTool::highlighterPreviewWidth(8), 20);
    EXPECT_EQ(CanvasTool::highlighterPreviewWidth(14), 35);
}

} // namespace
} // namespace quorvel

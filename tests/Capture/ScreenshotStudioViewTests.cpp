// The Screenshot Studio's screens offscreen: its window and openings (the
// question before edits are discarded, pinned pictures' private copies), the
// rows of controls, the selection bar, the text card driven by keys, drags
// through real mouse events, the beautifier's panel, the preview drawn off
// the main thread, the barcode alert's offers, and a contact sheet of what
// the canvas shows.
#include "tests/Views/ContactSheet.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/IdleEditorActions.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Capture/BarcodeAlert.h"
#include "Quorvel/Capture/BeautifierPanel.h"
#include "Quorvel/Capture/CanvasOverlays.h"
#include "Quorvel/Capture/CanvasTool.h"
#include "Quorvel/Capture/EditorActionBar.h"
#include "Quorvel/Capture/EditorCanvas.h"
#include "Quorvel/Capture/EditorOptionsRow.h"
#include "Quorvel/Capture/EditorPreviewRenderer.h"
#include "Quorvel/Capture/EditorSelectionBar.h"
#include "Quorvel/Capture/EditorTextCard.h"
#include "Quorvel/Capture/EditorToast.h"
#include "Quorvel/Capture/EditorToolbar.h"
#include "Quorvel/Capture/ScreenshotEditorState.h"
#include "Quorvel/Capture/ScreenshotEditorView.h"
#include "Quorvel/Capture/ScreenshotEditorWindowController.h"
#include "Quorvel/Capture/StudioControls.h"
#include "QuorvelWidgets/Views/ConfirmationSheet.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelKit/Capture/ScreenshotCanvasRenderer.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/ColorSampler.h"
#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quorvel {
namespace {

// Draws squares of 40 pixels in two colours. Both x and y step by 40, so (x + y) / 40 is column
// plus row, and its parity picks the colour: (40, 0) gives 1 and is blue, (40, 40) gives 2 and is
// light. A new QImage has undefined pixels, so the loops must reach the right and bottom edges.
// With a width of 300 the last square starts at 280 and is clipped.
QImage checkerPicture(QSize size)
{
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    QPainter p(&image);
    for (int y = 0; y < size.height(); y += 40)
        for (int x = 0; x < size.width(); x += 40)
            p.fillRect(x, y, 40, 40, ((x + y) / 40) % 2 ? QColor(70, 110, 160) : QColor(230, 232, 236));
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(), size), Qt::AlignCenter, QStringLiteral("Quorvel"));
    return image;
}

// Keeps the callback of each pick instead of answering it. A test takes it from the list and calls
// it with a colour of its choice, so the moment and the result of the pick are both in its hands.
class FakeColorSampler final : public ColorSampler {
public:
    QList<std::function<void(ColorPick)>> picks;
    void pick(std::function<void(ColorPick)> done) override { picks.append(std::move(done)); }
};

// One editor in a themed window of the Studio's first size.
class StudioView : public ::testing::Test {
protected:
    // The assertion inside open() is fatal, and googletest skips the test body after a fatal
    // failure in SetUp. So the tests can rely on a finished first preview.
    void SetUp() override { open(checkerPicture({1000, 800})); }

    // Builds the state with its picture, services and actions, hands it to the view, puts the view
    // in the themed root and shows it. The actions are set before the view exists, so the view
    // finds them when it is made.
    void open(const QImage& picture, EditorActions actions = {})
    {
        ScreenshotEditorState::Opening opening;
        opening.originalURL = QStringLiteral("/tmp/studio.png");
        opening.baseImage = picture;
        ScreenshotEditorState::Services services;
        // Both services come back to the fixture: copied text is gathered in a list and colour
        // picks land in the fake sampler. The test can check them without a real clipboard or
        // screen.
        services.copyText = [this](const QString& text) { copied.append(text); };
        services.pickColor = [this](std::function<void(ColorPick)> done) { sampler.pick(std::move(done)); };
        auto state = std::make_unique<ScreenshotEditorState>(std::move(opening), std::move(services));
        state->setActions(test::idleEditorActions(std::move(actions)));
        view = new ScreenshotEditorView(std::move(state));
        // The view has taken the state by now, so the tests reach it through view->state(). The
        // window has to be shown, because isVisible() on a child is false while its window is
        // hidden.
        root = std::make_unique<QuorvelThemedRoot>(scheme, view);
        root->resize(ScreenshotEditorWindowController::windowSize);
        root->show();
        // Both halves are needed. A renderer that is idle but has no picture yet would satisfy the
        // first check alone, and a test could then start without a preview.
        ASSERT_TRUE(test::waitUntil([&] { return !view->preview().isBusy() && !view->preview().preview().isNull(); }));
    }

    ScreenshotEditorState& state() { return view->state(); }
    EditorCanvas& canvas() { return *view->canvas(); }
    // Turns a picture point into a widget point and rounds it to whole pixels. What is drawn
    // through the mouse can therefore differ slightly from the numbers given, which is why the
    // tests compare it with a tolerance of 2.
    QPoint viewAt(QPointF imagePoint) { return canvas().canvasGeometry().viewPoint(imagePoint).toPoint(); }

    // A drag on the canvas through mouse events, from and to picture points.
    void drag(QPointF from, QPointF to)
    {
        // The move to the halfway point comes before the one to the end, so the canvas sees a drag
        // in progress rather than a single jump. With equal start and end points the four events
        // amount to a click, and that is how the tests place text notes and badges.
        QTest::mousePress(&canvas(), Qt::LeftButton, {}, viewAt(from));
        QTest::mouseMove(&canvas(), viewAt((from + to) / 2));
        QTest::mouseMove(&canvas(), viewAt(to));
        QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, viewAt(to));
    }
    // Waits for the preview of what the notes are now.
    QImage settledPreview()
    {
        // A fatal ASSERT needs a function that returns nothing, so a timeout is recorded here as a
        // plain failure and the preview as it stands is still returned.
        EXPECT_TRUE(test::waitUntil([&] { return !view->preview().isBusy(); }));
        return view->preview().preview();
    }

    // Members are destroyed in reverse order. The root comes after the scheme, the sampler and the
    // copied texts, so the window goes first while the things it refers to still exist. The view
    // is a plain pointer that the fixture does not delete.
    ColorSchemeSource scheme{ColorScheme::dark};
    FakeColorSampler sampler;
    QStringList copied;
    std::unique_ptr<QuorvelThemedRoot> root;
    ScreenshotEditorView* view = nullptr;
};

TEST_F(StudioView, ANewEditorShowsItsDefaults)
{
    EditorToolbar& bar = *view->toolbar();
    EXPECT_TRUE(bar.toolButton(AnnotationTool::select)->look().fill) << "select is highlighted";
    EXPECT_FALSE(bar.toolButton(AnnotationTool::pen)->look().fill);
    EXPECT_FALSE(bar.undoButton()->isEnabled());
    EXPECT_FALSE(bar.redoButton()->isEnabled());
    EXPECT_TRUE(bar.clearButton()->isEnabled());
    EXPECT_TRUE(bar.samplerButton()->isEnabled());
    // Redaction, text and codes come with the picture's actions.
    for (StudioButton* smart : {bar.redactButton(), bar.textButton(), bar.scanButton()})
        EXPECT_TRUE(smart->isEnabled()) << smart->objectName().toStdString();
    EXPECT_EQ(bar.textButton()->toolTip(), QStringLiteral("1-Click OCR Text Extraction"));
    EXPECT_EQ(bar.toolButton(AnnotationTool::ruler)->toolTip(), QStringLiteral("2D Pixel Distance Ruler"));

    EditorOptionsRow& options = *view->optionsRow();
    // Comparing the two truths checks both directions in one line: red must be ringed, and a ring
    // on another swatch fails as well. The loop over the widths works the same way.
    for (ColorSwatchButton* swatch : options.swatches())
        EXPECT_EQ(swatch->isRinged(), swatch->color() == AnnotationColor::Named::red);
    for (TextChipButton* width : options.widthButtons())
        EXPECT_EQ(width->isChosen(), width->text() == QStringLiteral("Medium (4px)")) << width->text().toStdString();
    EXPECT_FALSE(options.fillSwitch()->isVisible());
    EXPECT_FALSE(options.stepReadout()->isVisible());
    EXPECT_FALSE(options.sampledColorReadout()->isVisible());
    EXPECT_EQ(view->actionBar()->sizeReadout()->text(), QStringLiteral("1000 × 800 px"));
    EXPECT_GE(root->width(), ScreenshotEditorView::minimumViewSize.width());
}

TEST_F(StudioView, ABusySmartActionIsDisabledWhileTheOthersStayUsable)
{
    int presses = 0;
    EditorActions counted;
    // The three smart actions share one counter. It tells how many of them ran in total, not which
    // one, so the test presses one button at a time.
    counted.redact = counted.recognizeText = counted.scanCodes = [&presses] { ++presses; };
    // Replaces the actions that open() gave the state. The toolbar already exists at this point,
    // so the click below also shows that it uses the actions set last.
    state().setActions(test::idleEditorActions(counted));
    EditorToolbar& bar = *view->toolbar();
    bar.textButton()->click();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(bar.redactButton()->toolTip(), QStringLiteral("1-Click AI Auto-Redact Sensitive Data"));
    // The flag is set directly and no redaction runs. The test can look at the buttons in the busy
    // state for as long as it needs, then end it with setRedacting(false).
    state().setRedacting(true);
    EXPECT_TRUE(bar.redactButton()->isBusy());
    EXPECT_FALSE(bar.redactButton()->isEnabled());
    EXPECT_TRUE(bar.textButton()->isEnabled());
    EXPECT_TRUE(bar.scanButton()->isEnabled());
    state().setRedacting(false);
    EXPECT_FALSE(bar.redactButton()->isBusy());
    EXPECT_TRUE(bar.redactButton()->isEnabled());
    // Ctrl+T pins only where pinning is available.
    QTest::keyClick(view, Qt::Key_T, Qt::ControlModifier);
    // The count is still the 1 from the text button, so the shortcut did not fall through to
    // redaction, text or codes either.
    EXPECT_EQ(presses, 1);
}

TEST_F(StudioView, TheOptionsRowFollowsTheTool)
{
    EditorOptionsRow& options = *view->optionsRow();
    state().chooseTool(AnnotationTool::rectangle);
    EXPECT_TRUE(options.fillSwitch()->isVisible());
    // The fill is switched on with the rectangle, then hidden by the pen. The ellipse brings the
    // same switch back, and it must still be checked, because the value belongs to the state and
    // not to the tool.
    options.fillSwitch()->click();
    EXPECT_TRUE(state().isShapeFilled());
    state().chooseTool(AnnotationTool::pen);
    EXPECT_FALSE(options.fillSwitch()->isVisible());
    state().chooseTool(AnnotationTool::ellipse);
    EXPECT_TRUE(options.fillSwitch()->isChecked()) << "the hidden switch kept its value";
    state().chooseTool(AnnotationTool::stepBadge);
    EXPECT_TRUE(options.stepReadout()->isVisible());
    EXPECT_EQ(options.stepReadout()->text(), QStringLiteral("Next Step: 1"));
    options.widthButtons().last()->click();
    EXPECT_EQ(state().strokeWidth(), AnnotationStrokeWidth::heavy);

    // A colour picked off the palette rings no swatch; its readout copies its text.
    view->toolbar()->samplerButton()->click();
    // Fatal, because takeFirst() below must not be called on an empty list.
    ASSERT_EQ(sampler.picks.size(), 1);
    // Answers the waiting pick. The colour is chosen so that its text can be worked out by hand:
    // 12 is 0C, 200 is C8 and 99 is 63, which gives #0CC863. The zero in front shows that small
    // values keep two digits.
    sampler.picks.takeFirst()(ColorPick{QColor(12, 200, 99), std::nullopt});
    EXPECT_EQ(state().activeTool(), AnnotationTool::stepBadge) << "the sampler is no tool";
    for (ColorSwatchButton* swatch : options.swatches())
        EXPECT_FALSE(swatch->isRinged());
    ASSERT_TRUE(options.sampledColorReadout()->isVisible());
    options.sampledColorReadout()->click();
    EXPECT_EQ(copied.last(), QStringLiteral("#0CC863"));
    EXPECT_EQ(state().toastMessage(), QStringLiteral("Copied #0CC863!"));
    EXPECT_EQ(view->toast()->text(), QStringLiteral("Copied #0CC863!"));
    options.swatches().at(5)->click();
    EXPECT_EQ(state().activeColor(), AnnotationColor::Named::blue);
}

TEST_F(StudioView, MouseDragsDrawMoveAndSelect)
{
    state().chooseTool(AnnotationTool::rectangle);
    drag({100, 100}, {300, 250});
    ASSERT_EQ(state().notes().size(), 1);
    // A copy, not a reference. The later steps move and delete the note, and they are compared
    // with the rectangle as it was first drawn.
    const QRectF drawn = state().notes().last().rect;
    EXPECT_NEAR(drawn.width(), 200, 2);
    EXPECT_NEAR(drawn.height(), 150, 2);
    EXPECT_TRUE(view->toolbar()->undoButton()->isEnabled());
    EditorSelectionBar* bar = canvas().selectionBar();
    EXPECT_TRUE(bar->isVisible()) << "the new note is selected";
    EXPECT_FALSE(bar->editButton()->isVisible()) << "only text notes have Edit";
    EXPECT_FALSE(bar->smallerButton()->isVisible());
    EXPECT_TRUE(bar->duplicateButton()->isVisible());

    // Dragging the note moves it; the bar follows it.
    const QPoint barBefore = bar->pos();
    // The tool has to be select here, so that the drag takes hold of the note and does not draw
    // another. The start (200, 170) lies inside the drawn rectangle of about 100 to 300 by 100 to
    // 250, and the drag shifts it by 200 both ways.
    state().chooseTool(AnnotationTool::select);
    drag({200, 170}, {400, 370});
    EXPECT_NEAR(state().notes().last().rect.left(), drawn.left() + 200, 2);
    EXPECT_NE(bar->pos(), barBefore);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    // Undo restores the stored rectangle with no mouse rounding, so the tolerance can be tiny. The
    // redo below is compared with a distance that came from rounded mouse points and needs the
    // wider 2.
    EXPECT_NEAR(state().notes().last().rect.left(), drawn.left(), 0.01);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NEAR(state().notes().last().rect.left(), drawn.left() + 200, 2);

    // Delete removes the selected note; Ctrl+R turns the picture.
    QTest::keyClick(&canvas(), Qt::Key_Delete);
    EXPECT_TRUE(state().notes().isEmpty());
    EXPECT_FALSE(bar->isVisible());
    QTest::keyClick(view, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(state().baseImage().size(), QSize(800, 1000));
    EXPECT_EQ(view->actionBar()->sizeReadout()->text(), QStringLiteral("800 × 1000 px"));
}

TEST_F(StudioView, TheTextCardTakesKeysAndTheBarEditsTheNote)
{
    state().chooseTool(AnnotationTool::text);
    // Start and end are the same point, so this is a click. With the text tool it opens the card
    // and does not make a note yet.
    drag({400, 300}, {400, 300});
    EditorTextCard* card = canvas().textCard();
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->title()->text(), QStringLiteral("Add Note at Location"));
    EXPECT_EQ(card->primaryButton()->text(), QStringLiteral("Add Note (↵)"));
    EXPECT_EQ(card->width(), EditorTextCard::cardWidth);
    // The expected place is computed with the function textCardCentre from the clicked point and
    // the canvas size. The widget's geometry is in whole pixels, hence the tolerance of 1.5.
    const QPointF centre = textCardCentre(canvas().canvasGeometry().viewPoint({400, 300}), QSizeF(canvas().size()));
    EXPECT_NEAR(card->geometry().center().x(), centre.x(), 1.5);
    EXPECT_NEAR(card->geometry().center().y(), centre.y(), 1.5);

    // Esc closes it without a note.
    QTest::keyClicks(card->field(), QStringLiteral("dropped"));
    QTest::keyClick(card->field(), Qt::Key_Escape);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(state().notes().isEmpty());

    drag({400, 300}, {400, 300});
    ASSERT_TRUE(card->isVisible());
    EXPECT_TRUE(card->field()->text().isEmpty()) << "the dropped text does not come back";
    // The blanks at both ends are there on purpose: the note must hold "Hello" without them.
    QTest::keyClicks(card->field(), QStringLiteral("  Hello "));
    QTest::keyClick(card->field(), Qt::Key_Return);
    EXPECT_FALSE(card->isVisible());
    ASSERT_EQ(state().notes().size(), 1);
    EXPECT_EQ(state().notes().last().text, QStringLiteral("Hello"));
    EXPECT_EQ(state().activeTool(), AnnotationTool::select);

    // The bar of a text note: Edit, the sizes, then the swatches.
    EditorSelectionBar* bar = canvas().selectionBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->editButton()->isVisible());
    EXPECT_EQ(bar->fontSizeLabel()->text(), QStringLiteral("16"));
    // One press goes from 16 to 18, so a step is 2 points. The label is read from the bar and not
    // from the note, which shows that the bar was refreshed after the change.
    bar->largerButton()->click();
    EXPECT_EQ(bar->fontSizeLabel()->text(), QStringLiteral("18")) << "the bar shows the note's new value";
    bar->swatches().at(3)->click();
    EXPECT_EQ(state().notes().last().color, AnnotationColor::Named::green);
    EXPECT_TRUE(bar->swatches().at(3)->isRinged());
    bar->editButton()->click();
    ASSERT_TRUE(card->isVisible());
    EXPECT_FALSE(bar->isVisible()) << "the entry hides the bar";
    EXPECT_EQ(card->title()->text(), QStringLiteral("Modify Note"));
    EXPECT_EQ(card->field()->text(), QStringLiteral("Hello"));
    card->field()->selectAll();
    QTest::keyClicks(card->field(), QStringLiteral("Changed"));
    card->primaryButton()->click();
    EXPECT_EQ(state().notes().last().text, QStringLiteral("Changed"));
    // The size was raised before the text was edited, so 18 shows that the entry changes the text
    // of the same note and does not build a new one with the default size of 16.
    EXPECT_EQ(state().notes().last().fontSize, 18);
    EXPECT_TRUE(bar->isVisible()) << "the edited note is selected again";
    bar->duplicateButton()->click();
    EXPECT_EQ(state().notes().size(), 2);
    // Delete takes away one note of the two. The edited note and its duplicate do not go together,
    // although they carry the same text.
    bar->deleteButton()->click();
    EXPECT_EQ(state().notes().size(), 1);
    EXPECT_EQ(view->toast()->text(), QStringLiteral("Note deleted"));
}

TEST_F(StudioView, TheBeautifierPanelSetsTheFrameInSteps)
{
    EditorToolbar& bar = *view->toolbar();
    bar.beautifierButton()->click();
    BeautifierPopover* popover = bar.beautifierPopover();
    ASSERT_TRUE(popover->isVisible());
    BeautifierPanel* panel = popover->panel();
    EXPECT_TRUE(static_cast<QAbstractButton*>(panel->presetCell(CanvasGradientPreset::transparent))->isChecked());

    // The slider is driven by its range and its own steps, so the test does not depend on the
    // slider's units. The results are read from the state: the top is 64 and one step down gives
    // 56, a step of 8.
    panel->paddingSlider()->setValue(panel->paddingSlider()->maximum());
    EXPECT_EQ(state().beautifierConfig().padding, 64);
    EXPECT_EQ(panel->paddingReadout()->text(), QStringLiteral("64 px"));
    panel->paddingSlider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(state().beautifierConfig().padding, 56);
    panel->cornerSlider()->setValue(panel->cornerSlider()->maximum());
    EXPECT_EQ(state().beautifierConfig().cornerRadius, 24);
    // The same check for the corners: 24 at the top and 20 one step lower, so a step here is 4.
    panel->cornerSlider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(state().beautifierConfig().cornerRadius, 20);
    // The box is clicked twice, on and off again, and ends without a shadow. The radius has to be
    // the same as before, so switching the shadow does not overwrite its size.
    const double shadowRadius = state().beautifierConfig().shadowRadius;
    panel->shadowBox()->click();
    panel->shadowBox()->click();
    EXPECT_FALSE(state().beautifierConfig().hasShadow);
    EXPECT_EQ(state().beautifierConfig().shadowRadius, shadowRadius);

    panel->presetCell(CanvasGradientPreset::ocean)->click();
    EXPECT_EQ(state().beautifierConfig().preset, CanvasGradientPreset::ocean);
    EXPECT_TRUE(bar.beautifierButton()->look().fill) << "a frame lights the button";
    // The padding stays at 56 while the button goes dark again. The light follows the chosen
    // preset, not the presence of padding.
    panel->presetCell(CanvasGradientPreset::transparent)->click();
    EXPECT_EQ(state().beautifierConfig().padding, 56) << "a preset keeps the other settings";
    EXPECT_FALSE(bar.beautifierButton()->look().fill);

    // The preview follows the frame: the picture plus the padding on both
    // sides, drawn the size the canvas shows it at.
    const QImage framed = settledPreview();
    EXPECT_EQ(view->preview().previewFullSize(), QSize(1000 + 2 * 56, 800 + 2 * 56));
    EXPECT_NEAR(framed.width(), canvas().canvasGeometry().displayRect.width() * canvas().devicePixelRatioF(), 1.5);
    bar.toggleBeautifier();
    EXPECT_FALSE(popover->isVisible());
}

TEST_F(StudioView, ThePreviewIsNeverBlankAndReusesTheBlurredPicture)
{
    // A failed drawing shows the plain picture.
    EditorPreviewRenderer failing([](const QImage&, const QList<AnnotationItem>&, const CanvasBeautifierConfig&) {
        return std::optional<QImage>();
    });
    const QImage picture = checkerPicture({200, 100});
    failing.request(picture, {}, {});
    failing.waitUntilCurrent();
    EXPECT_EQ(failing.preview(), picture);
    // The image comparison above looks at pixels. The cache key identifies the image data itself,
    // so this tells which picture the preview belongs to.
    EXPECT_EQ(failing.previewPictureKey(), picture.cacheKey());

    // The same result as the whole renderer, while the blurred picture is kept between moves.
    EditorPreviewRenderer preview;
    AnnotationItem blur = CanvasTool::blankItem(AnnotationTool::blur);
    blur.rect = QRectF(20, 20, 80, 50);
    AnnotationItem arrow = CanvasTool::blankItem(AnnotationTool::arrow);
    arrow.startPoint = {10, 90};
    arrow.endPoint = {180, 10};
    AnnotationItem loupe = CanvasTool::blankItem(AnnotationTool::magnifier);
    loupe.startPoint = {60, 45};
    // The list holds copies. Changing the arrow or the blur later does not reach it, so the
    // following requests build new lists from the changed items.
    const QList<AnnotationItem> notes{blur, arrow, loupe};
    CanvasBeautifierConfig frame;
    frame.preset = CanvasGradientPreset::sunset;
    frame.padding = 16;
    preview.request(picture, notes, frame);
    preview.waitUntilCurrent();
    EXPECT_EQ(preview.preview(), *ScreenshotCanvasRenderer::render(picture, notes, frame));
    // The count runs up over the renderer's life. It is 0 after the first request, because nothing
    // was kept yet, becomes 1 when the arrow moves and stays 1 when the blur itself moves. A count
    // per request would have gone back to 0.
    EXPECT_EQ(preview.reusedRegionCount(), 0);
    arrow.endPoint = {150, 30};
    preview.request(picture, {blur, arrow, loupe}, frame);
    preview.waitUntilCurrent();
    EXPECT_EQ(preview.reusedRegionCount(), 1) << "a moved arrow leaves the blur as it was";
    // The reused region must not show in the result. The preview has to equal a full render of the
    // same notes, pixel for pixel, so a kept blur that no longer fitted would fail here.
    EXPECT_EQ(preview.preview(), *ScreenshotCanvasRenderer::render(picture, {blur, arrow, loupe}, frame));
    blur.rect.translate(5, 0);
    preview.request(picture, {blur, arrow, loupe}, frame);
    preview.waitUntilCurrent();
    EXPECT_EQ(preview.reusedRegionCount(), 1) << "a moved blur is blurred again";
    // Drawn the size the canvas shows it at, it is the renderer's smaller composite.
    preview.request(picture, {blur, arrow, loupe}, frame, 0.5);
    preview.waitUntilCurrent();
    EXPECT_EQ(preview.preview(), *ScreenshotCanvasRenderer::render(picture, {blur, arrow, loupe}, frame, 0.5));
    // The scale of 0.5 does not change the full size: 200 + 2 * 16 is 232 and 100 + 2 * 16 is 132.
    EXPECT_EQ(preview.previewFullSize(), QSize(232, 132));

    // Requests that come faster than a frame fold into the newest.
    int drawings = 0;
    EditorPreviewRenderer counting([&drawings](const QImage& p, const QList<AnnotationItem>&, const CanvasBeautifierConfig&) {
        ++drawings;
        return std::optional<QImage>(p);
    });
    // Twenty requests are made without returning to the event loop. At most two drawings may come
    // of them: one already begun for an early request and one for the newest.
    for (int i = 0; i < 20; ++i)
        counting.request(picture, {}, {});
    ASSERT_TRUE(test::waitUntil([&] { return !counting.isBusy(); }));
    EXPECT_LE(drawings, 2);
}

TEST(StudioBarcodeAlert, OffersTheBrowserForWebAddressesOnly)
{
    const struct {
        const char* payload;
        bool browser;
    } cases[] = {
        {"https://example.com/path?q=1", true}, {"HTTP://EXAMPLE.COM", true}, {"plain words", false},
        {"mailto:someone@example.com", false},  {"javascript:alert(1)", false}, {"file:///etc/passwd", false},
        {"http://", false},
    };
    for (const auto& row : cases) {
        const BarcodeAlertFigure figure =
            BarcodeAlertFigure::make(BarcodeResult(QString::fromLatin1(row.payload), QStringLiteral("QR Code"), {}));
        EXPECT_EQ(figure.browserURL.has_value(), row.browser) << row.payload;
        EXPECT_EQ(figure.title, QStringLiteral("QR Code / Barcode Detected"));
        EXPECT_EQ(figure.message, QStringLiteral("Symbology: QR Code\n\nPayload:\n") + QString::fromLatin1(row.payload));
    }
}

TEST_F(StudioView, ABarcodeIsPresentedWithItsPayloadInFull)
{
    state().presentBarcode(BarcodeResult(QStringLiteral("https://example.com/a/very/long/address"), QStringLiteral("QR Code"), {}));
    ConfirmationSheet* alert = nullptr;
    // The assignment inside the condition is intended: the wait goes on while the search returns
    // null, and once the sheet is found its pointer is left in alert for the checks below.
    ASSERT_TRUE(test::waitUntil([&] { return (alert = view->findChild<ConfirmationSheet*>(QStringLiteral("barcodeAlert"))); }));
    EXPECT_TRUE(alert->detail().contains(QStringLiteral("https://example.com/a/very/long/address")));
    QStringList buttons;
    for (QAbstractButton* b : alert->buttons())
        buttons.append(b->text());
    EXPECT_TRUE(buttons.contains(QStringLiteral("Open in Browser")));
    // The button is found by its label, and its click ends in the fixture's copyText service. The
    // copied text must be the whole payload, not the message around it.
    for (QAbstractButton* b : alert->buttons())
        if (b->text() == QStringLiteral("Copy Payload"))
            b->click();
    EXPECT_EQ(copied.last(), QStringLiteral("https://example.com/a/very/long/address"));
    EXPECT_EQ(state().toastMessage(), QStringLiteral("Copied to clipboard!"));
}

// Runs the window controller with its questions and its saving answered by the test. The callbacks
// read discard, closeAnswer and saveWorks when they are called, so a test can change an answer
// between two steps without making a new controller.
class StudioWindowTest : public ::testing::Test {
protected:
    // The controller is made at the first call, not in SetUp, so a test can fill the pins folder
    // before the controller looks at it. Later calls return the same one.
    ScreenshotEditorWindowController& controller()
    {
        if (!m_controller)
            m_controller = std::make_unique<ScreenshotEditorWindowController>(ScreenshotEditorWindowController::Dependencies{
                scheme, guard, clipboard, nullptr, {}, pins.path() + QStringLiteral("/pins"),
                [this](QWidget*, const QString& name) {
                    // Called when another opening would replace unsaved edits. It notes the file
                    // name it was given and returns whether those edits may go. The callback after
                    // it does the same for closing, with three possible answers.
                    asked.append(name);
                    return discard;
                },
                [this](QWidget*, const QString& name) {
                    askedOnClose.append(name);
                    return closeAnswer;
                },
                [this](ScreenshotEditorState& state) {
                    // A save that is written a moment later, or fails.
                    EditorActions actions;
                    actions.save = [this, &state] {
                        ++saves;
                        state.setSaving(true);
                        // The history position is taken when the save begins, and that position is
                        // marked as saved at the end, not whatever is current by then. The state
                        // is the timer's context object, so the callback does not run if the state
                        // has been destroyed in the meantime.
                        QTimer::singleShot(0, &state, [this, &state, at = state.historyPosition()] {
                            if (saveWorks)
                                state.markSaved(at);
                            // Comes after markSaved(), so whoever reacts to the end of saving
                            // already finds the edits marked as saved. When the save fails the
                            // mark is left out, and the edits are still unsaved at this point.
                            state.setSaving(false);
                        });
                    };
                    return test::idleEditorActions(actions);
                },
                {}, [this] { ++editorsGone; }});
        return *m_controller;
    }
    QString writePicture(const QString& name, QSize size)
    {
        const QString path = files.filePath(name);
        checkerPicture(size).save(path);
        return path;
    }

    ColorSchemeSource scheme{ColorScheme::light};
    PopoverDismissGuard guard;
    test::FakeClipboardSource clipboard;
    QTemporaryDir files;
    QTemporaryDir pins;
    QStringList asked;
    // The starting answers, false here and cancel below, keep the edits. A test that wants them
    // gone has to say so.
    bool discard = false;
    QStringList askedOnClose;
    ScreenshotEditorWindowController::CloseAnswer closeAnswer = ScreenshotEditorWindowController::CloseAnswer::cancel;
    int saves = 0;
    bool saveWorks = true;
    int editorsGone = 0;
    // Declared last and therefore destroyed first, while the scheme, the guard, the clipboard, the
    // folders and the counters that it uses are still there.
    std::unique_ptr<ScreenshotEditorWindowController> m_controller;
};

TEST_F(StudioWindowTest, ClosingWithUnsavedEditsAsksSaveDiscardOrCancel)
{
    using Answer = ScreenshotEditorWindowController::CloseAnswer;
    const QString file = writePicture(QStringLiteral("shot.png"), {300, 200});
    ASSERT_EQ(controller().show(file), ScreenshotEditorWindowController::OpenResult::opened);
    // Nothing to lose: it closes without a question.
    controller().window()->close();
    EXPECT_FALSE(controller().isVisible());
    EXPECT_TRUE(askedOnClose.isEmpty());

    ASSERT_EQ(controller().show(file), ScreenshotEditorWindowController::OpenResult::opened);
    ScreenshotEditorState* state = controller().state();
    // Turning the picture is the edit in this test. It needs no mouse and leaves the state with
    // something unsaved.
    state->rotateClockwise();
    // Cancel keeps the window and the edits.
    closeAnswer = Answer::cancel;
    controller().window()->close();
    EXPECT_EQ(askedOnClose, QStringList{QStringLiteral("shot.png")});
    EXPECT_TRUE(controller().isVisible());
    EXPECT_EQ(controller().state(), state);
    EXPECT_TRUE(state->hasUnsavedEdits());

    // Save: written first, then the window closes.
    closeAnswer = Answer::save;
    controller().window()->close();
    // The save has been counted but not finished, since its timer needs the event loop. That is
    // why the window can still be seen open on the next line.
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(controller().isVisible()) << "open while the save is written";
    ASSERT_TRUE(test::waitUntil([&] { return !controller().isVisible(); }));
    EXPECT_FALSE(state->hasUnsavedEdits());

    // A save that fails keeps the window open with the edits.
    ASSERT_EQ(controller().show(file), ScreenshotEditorWindowController::OpenResult::opened);
    EXPECT_TRUE(asked.isEmpty()) << "the saved editing is not asked about";
    // Each opening has its own state, so the pointer from the earlier opening must be replaced
    // before it is used again.
    state = controller().state();
    state->rotateClockwise();
    // Read when the save's timer fires, not when the save begins, so it has to keep this value
    // until the wait below is over.
    saveWorks = false;
    controller().window()->close();
    EXPECT_EQ(saves, 2);
    ASSERT_TRUE(test::waitUntil([&] { return !state->isSaving(); }));
    EXPECT_TRUE(controller().isVisible());
    EXPECT_TRUE(state->hasUnsavedEdits());

    // Discard closes and the edits go.
    closeAnswer = Answer::discard;
    controller().window()->close();
    EXPECT_FALSE(controller().isVisible());
    EXPECT_EQ(askedOnClose.size(), 4); // cancel, save, the failed save, discard
    // The next opening asks nothing about the edits given up at closing.
    ASSERT_EQ(controller().show(file), ScreenshotEditorWindowController::OpenResult::opened);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(controller().state()->hasUnsavedEdits());
}

TEST(StudioCloseQuestion, SaveDiscardOrCancelWithCancelTheDefault)
{
    QWidget parent;
    parent.resize(600, 400);
    // Declared after the parent and so deleted before it. A child widget that is deleted takes
    // itself off its parent's list, and the parent does not delete it a second time.
    const std::unique_ptr<ConfirmationSheet> question = ScreenshotEditorWindowController::makeCloseQuestion(&parent, QStringLiteral("shot.png"));
    EXPECT_EQ(question->question(), QStringLiteral("The edits to “shot.png” are not saved."));
    EXPECT_EQ(question->detail(), QStringLiteral("Closing the Studio discards them."));
    QStringList buttons;
    for (QAbstractButton* button : question->buttons())
        buttons.append(button->text());
    // Sorted, so the check is about which buttons exist and not about their order on the sheet.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Discard Edits"), QStringLiteral("Save")}));
    ASSERT_NE(question->defaultButton(), nullptr);
    EXPECT_EQ(question->defaultButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(question->escapeButton(), question->defaultButton());
    // Asked before any button is pressed. A question that ends without a choice therefore counts
    // as cancel, and the edits are kept.
    EXPECT_EQ(ScreenshotEditorWindowController::answerOf(*question), ScreenshotEditorWindowController::CloseAnswer::cancel);
    question->show();
    test::saveScreenshot(question.get(), QStringLiteral("studio-close-question"));
    // Found by its object name, not its label. After the click the same sheet gives the save
    // answer, so answerOf() reads the choice from the sheet.
    question->findChild<QPushButton*>(QStringLiteral("save"))->click();
    EXPECT_EQ(ScreenshotEditorWindowController::answerOf(*question), ScreenshotEditorWindowController::CloseAnswer::save);
}

TEST_F(StudioWindowTest, OpensPicturesAndAsksBeforeEditsAreLost)
{
    const QString broken = files.filePath(QStringLiteral("broken.png"));
    // The name ends in .png but the content is plain text, so the opening has to judge the
    // content. A failed opening must not bring up a window.
    test::writeFile(broken, "not a picture");
    EXPECT_EQ(controller().show(broken), ScreenshotEditorWindowController::OpenResult::notAPicture);
    EXPECT_FALSE(controller().isVisible());

    const QString first = writePicture(QStringLiteral("first.png"), {300, 200});
    ASSERT_EQ(controller().show(first), ScreenshotEditorWindowController::OpenResult::opened);
    EXPECT_TRUE(controller().isVisible());
    EXPECT_EQ(controller().window()->windowTitle(), QStringLiteral("Quorvel — Screenshot Studio"));
    EXPECT_EQ(controller().window()->size(), ScreenshotEditorWindowController::windowSize);
    EXPECT_EQ(controller().window()->minimumSize(), ScreenshotEditorWindowController::minimumWindowSize);

    // Without edits the next picture replaces the first without a question.
    const QString second = writePicture(QStringLiteral("second.png"), {200, 100});
    ASSERT_EQ(controller().show(second), ScreenshotEditorWindowController::OpenResult::opened);
    EXPECT_TRUE(asked.isEmpty());
    ScreenshotEditorState* state = controller().state();
    // Tool and colour are changed as well as the picture, so the later checks on the fresh state
    // prove that it starts from the defaults and does not inherit them.
    state->chooseTool(AnnotationTool::pen);
    state->setActiveColor(AnnotationColor::Named::black);
    state->rotateClockwise();

    // With edits it asks, naming the file; kept, nothing changes.
    EXPECT_EQ(controller().show(first), ScreenshotEditorWindowController::OpenResult::keptEarlierEditing);
    // The question names second.png, the picture whose edits would be lost, not first.png, which
    // is the one being opened.
    EXPECT_EQ(asked, QStringList{QStringLiteral("second.png")});
    EXPECT_EQ(controller().state(), state);
    discard = true;
    ASSERT_EQ(controller().show(first), ScreenshotEditorWindowController::OpenResult::opened);
    ScreenshotEditorState* fresh = controller().state();
    EXPECT_EQ(fresh->originalURL(), first);
    EXPECT_EQ(fresh->activeTool(), AnnotationTool::select);
    EXPECT_EQ(fresh->activeColor(), AnnotationColor::Named::red);
    EXPECT_EQ(fresh->strokeWidth(), AnnotationStrokeWidth::medium);
    EXPECT_EQ(fresh->textFontSize(), 16);
    EXPECT_EQ(fresh->nextStepNumber(), 1);
    EXPECT_EQ(fresh->beautifierConfig(), CanvasBeautifierConfig::standard());
    EXPECT_FALSE(fresh->canUndo());

    // Closing hides the same window, which comes back at its place; its
    // editor goes, and what it freed is handed back once it has gone.
    QWidget* window = controller().window();
    window->move(40, 30);
    // A QPointer becomes null when its object is deleted. The test can therefore wait for the
    // editor to go without touching a dead pointer.
    const QPointer<ScreenshotEditorView> editor = controller().editor();
    // Closes through the callback that the opening carries, not through the window. The state is
    // gone from the controller at once, while the editor widget may go a little later, hence the
    // wait.
    fresh->opening().onClose();
    EXPECT_FALSE(controller().isVisible());
    EXPECT_EQ(controller().state(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return editor.isNull() && editorsGone == 1; }));
    ASSERT_EQ(controller().show(second), ScreenshotEditorWindowController::OpenResult::opened);
    EXPECT_EQ(controller().window(), window);
    EXPECT_EQ(window->pos(), QPoint(40, 30));
}

TEST_F(StudioWindowTest, PinnedPicturesLiveInAPrivateFolderUntilTheEditorGoes)
{
    // Copies an earlier run left are swept when the controller is made; other files stay.
    const QString folder = pins.path() + QStringLiteral("/pins");
    QDir().mkpath(folder);
    // Private, as the earlier run made it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    test::writeFile(folder + QStringLiteral("/pin_OLD.png"), "old");
    test::writeFile(folder + QStringLiteral("/notes.txt"), "kept");
    // The call is made for its side effect: it builds the controller, and that sweeps the folder.
    // It has to come after the files above are written, or there would be nothing to sweep.
    controller();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/pin_OLD.png")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/notes.txt")));

    QList<QImage> updates;
    // This form of show() takes a picture in memory, a window title and a function for the updated
    // picture. The controller writes a copy of its own and gives its path to the state as the
    // original.
    ASSERT_EQ(controller().show(checkerPicture({120, 80}), QStringLiteral("Quorvel — Edit Pinned Screenshot"),
                                [&updates](const QImage& image) { updates.append(image); }),
              ScreenshotEditorWindowController::OpenResult::opened);
    EXPECT_EQ(controller().window()->windowTitle(), QStringLiteral("Quorvel — Edit Pinned Screenshot"));
    ScreenshotEditorState* state = controller().state();
    ASSERT_TRUE(state->isPinnedPicture());
    const QString copy = state->originalURL();
    EXPECT_TRUE(QFileInfo(copy).fileName().startsWith(QStringLiteral("pin_")));
    EXPECT_EQ(QFileInfo(copy).path(), folder);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &info), 0);
    // st_mode also holds the file type, and the mask 0777 leaves the permission bits. 0600 lets
    // the owner read and write and gives nobody else access; 0700 on the folder adds the right to
    // enter it, again for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(QImage(copy).size(), QSize(120, 80));
    // Calls the opening's callback directly, as the test has no button for it here. The picture's
    // content does not matter, since the check is that the function given to show() was reached
    // once.
    state->opening().onUpdatePinnedImage(QImage(10, 10, QImage::Format_ARGB32));
    EXPECT_EQ(updates.size(), 1);

    // Replaced by another opening, the copy goes; so does the next one when the window closes.
    ASSERT_EQ(controller().show(checkerPicture({60, 60}), QStringLiteral("Pin"), [](const QImage&) {}),
              ScreenshotEditorWindowController::OpenResult::opened);
    // Checked without a wait, so the old copy has to be removed by the time show() returns. The
    // same holds for close() further down.
    EXPECT_FALSE(QFile::exists(copy));
    const QString next = controller().state()->originalURL();
    EXPECT_TRUE(QFile::exists(next));
    controller().close();
    EXPECT_FALSE(QFile::exists(next));
}

// What the canvas shows over the picture, on one sheet in the build folder:
// each tool's preview while it is drawn, the selection bar away from and near
// the edges, the ruler, and the eight frames.
TEST_F(StudioView, ContactSheetOfTheCanvas)
{
    test::ContactSheet sheet;
    // Pending events are handled first, so that the canvas has taken in the latest state before it
    // is grabbed. All shots are scaled to a width of 420, which keeps the cells of the sheet
    // alike.
    const auto shot = [&](const QString& caption) {
        QCoreApplication::processEvents();
        sheet.add(caption, canvas().grab().toImage().scaledToWidth(420, Qt::SmoothTransformation));
    };
    for (const AnnotationTool tool : allCases<AnnotationTool>()) {
        if (tool == AnnotationTool::select || tool == AnnotationTool::text || tool == AnnotationTool::ruler)
            continue;
        state().chooseTool(tool);
        const QPoint from = viewAt({300, 250});
        const QPoint to = viewAt({600, 520});
        QTest::mousePress(&canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&canvas(), viewAt({420, 300}));
        QTest::mouseMove(&canvas(), to);
        // The shot must fall between the last move and the release, while the note is still being
        // drawn. After the release the canvas would show a finished note instead.
        shot(rawValue(tool) + QStringLiteral(" (drawing)"));
        QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, to);
        // Clears the canvas for the next tool. Without it, the notes of earlier tools would pile
        // up in the later shots.
        state().clearAllAnnotations();
        if (tool == AnnotationTool::pen)
            sheet.newRow();
    }
    sheet.newRow();
    // Notes of every kind with a selection in the middle, at the top edge and at the right edge.
    state().chooseTool(AnnotationTool::rectangle);
    drag({420, 340}, {620, 480});
    settledPreview();
    shot(QStringLiteral("selection"));
    state().chooseTool(AnnotationTool::text);
    drag({20, 10}, {20, 10});
    canvas().textCard()->field()->setText(QStringLiteral("Top edge"));
    // QLineEdit::setText() does not emit textEdited, the signal for typing. The buffer in the
    // state is therefore set here as well, and commitTextEntry() has the text whichever way the
    // field is connected.
    state().setTextInputBuffer(QStringLiteral("Top edge"));
    state().commitTextEntry();
    settledPreview();
    shot(QStringLiteral("text note at the top edge"));
    state().chooseTool(AnnotationTool::stepBadge);
    // The picture is 1000 wide, so x = 990 leaves 10 pixels to the edge. The selection bar has no
    // room to its right and must still find a place.
    drag({990, 400}, {990, 400});
    settledPreview();
    shot(QStringLiteral("badge at the right edge"));
    state().chooseTool(AnnotationTool::ruler);
    drag({100, 700}, {700, 520});
    shot(QStringLiteral("ruler"));
    state().chooseTool(AnnotationTool::text);
    drag({500, 600}, {500, 600});
    shot(QStringLiteral("text card"));
    // Closes the open card without a note, so that it does not cover the frames in the shots that
    // follow.
    state().cancelTextEntry();
    sheet.newRow();
    int column = 0;
    for (const CanvasGradientPreset preset : allCanvasGradientPresets()) {
        // Starts from the current settings and replaces four of them, so the frames differ by
        // their preset alone. The wait for the preview comes before each shot, or the shot could
        // still show the frame before.
        CanvasBeautifierConfig frame = state().beautifierConfig();
        frame.preset = preset;
        frame.padding = 48;
        frame.cornerRadius = 16;
        frame.hasShadow = true;
        state().setBeautifierConfig(frame);
        settledPreview();
        shot(localizedTitle(preset));
        if (++column == 4)
            sheet.newRow();
    }
    // save() returns the path it wrote to, and an empty one means failure. The folder of that path
    // is used again below, so the picture of the whole window lands beside the sheet.
    const QString saved = sheet.save(QStringLiteral("studio-canvas.png"));
    EXPECT_FALSE(saved.isEmpty());
    // The whole editor, as it opens from the tray.
    QCoreApplication::processEvents();
    EXPECT_TRUE(root->grab().save(QFileInfo(saved).dir().filePath(QStringLiteral("studio-window.png"))));
}

} // namespace
} // namespace quorvel

// The Studio's actions offscreen, over fake engines: saving (compressed,
// PNG over the file after asking once, a new PNG beside another format, a
// pinned picture's save, failures that keep the last saved file), copy, pin
// and apply to the pin, redaction (busy, a second press ignored, dropped
// when the picture turned meanwhile, and kept through the undo of a turn),
// text and codes in the engines' words, and the action bar that shows them.
#include "tests/support/FakeClipboard.h"
#include "tests/support/IdleEditorActions.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Capture/EditorActionBar.h"
#include "Quorvel/Capture/EditorToolbar.h"
#include "Quorvel/Capture/ScreenshotEditorState.h"
#include "Quorvel/Capture/ScreenshotEditorView.h"
#include "Quorvel/Capture/StudioActions.h"
#include "Quorvel/Capture/StudioControls.h"

#include "QuorvelKit/Capture/OCREngine.h"
#include "QuorvelKit/Capture/SensitiveDataRedactor.h"
#include "QuorvelKit/Platform/BarcodeDetector.h"
#include "QuorvelKit/Platform/CaptureTool.h"
#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvel {
namespace {

// Lines read from any picture; with `gated` each read waits for a permit.
class GatedRecognizer final : public TextLineRecognizer {
public:
    QList<RecognizedTextLine> lines;
    std::optional<QString> failure;
    bool gated = false;
    mutable QSemaphore gate;
    mutable QAtomicInt reads = 0;

    QList<RecognizedTextLine> recognizeLines(const QImage&, const QStringList&) const override
    {
        reads.fetchAndAddRelaxed(1);
        if (gated)
            gate.acquire();
        if (failure)
            throw TextRecognitionError(*failure);
        return lines;
    }
};

// Codes found in any picture; with `gated` each scan waits for a permit.
class FakeCodes final : public BarcodeDetector {
public:
    QList<DetectedBarcode> found;
    bool gated = false;
    mutable QSemaphore gate;
    QList<DetectedBarcode> detect(const QImage&) const override
    {
        if (gated)
            gate.acquire();
        return found;
    }
};

class NoCapture final : public CaptureTool {
public:
    void capture(CaptureMode, const QString&, std::function<void(CaptureOutcome)> done) override
    {
        done({CaptureOutcome::Kind::cancelled, {}});
    }
};

QImage checker(QSize size)
{
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    QPainter p(&image);
    for (int y = 0; y < size.height(); y += 20)
        for (int x = 0; x < size.width(); x += 20)
            p.fillRect(x, y, 20, 20, ((x + y) / 20) % 2 ? QColor(70, 110, 160) : QColor(230, 232, 236));
    return image;
}

class Actions : public ::testing::Test {
protected:
    Actions() { open(QStringLiteral("a.png")); }
    ~Actions() override
    {
        // A read still waiting is let go before the engines go.
        recognizer.gate.release(100);
        state.reset();
        QThreadPool::globalInstance()->waitForDone();
    }

    // An editor on `name` in the folder (written first unless `write` is false).
    void open(const QString& name, bool write = true, bool pinned = false)
    {
        state.reset();
        closed = 0;
        const QString file = folder.filePath(name);
        if (write)
            ASSERT_TRUE(checker({200, 120}).save(file, "PNG"));
        ScreenshotEditorState::Opening opening;
        opening.originalURL = file;
        opening.baseImage = checker({200, 120});
        opening.onClose = [this] { ++closed; };
        if (pinned)
            opening.onUpdatePinnedImage = [this](const QImage& image) { applied.append(image); };
        state = std::make_unique<ScreenshotEditorState>(std::move(opening), ScreenshotEditorState::Services{});

        StudioActions::Dependencies d;
        d.clipboard = &clipboard;
        d.ocr = &ocr;
        d.redactor = &redactor;
        d.pin = [this](const QImage& image) { pinned_.append(image); };
        d.writeCompressed = [this](const QImage& image, const QString& inFolder, const QString& baseName,
                                   ImageCompressionFormat format, double quality) {
            if (compressedFailure)
                throw Error(*compressedFailure);
            compressedCalls.append({inFolder, baseName, format, quality, image.size()});
            return QDir(inFolder).filePath(baseName + QStringLiteral(".heic"));
        };
        d.saveChoice = [this] { return choice; };
        d.reveal = [this](const QString& file, std::function<void(const QString&)> failed) {
            revealed.append(file);
            failed(QStringLiteral("no file manager"));
        };
        d.pinnedSaveTarget = [this] { return std::pair(pinFolder.path(), QStringLiteral("Quorvel Screenshot X")); };
        d.confirmReplace = [this](QWidget*, const QString& fileName) {
            asked.append(fileName);
            return replaceAnswer;
        };
        actions = new StudioActions(std::move(d), *state);
        state->setActions(actions->actions());
    }

    // Waits for the toast `text`.
    bool toast(const QString& text)
    {
        return test::waitUntil([&] { return state->toastMessage() == text; });
    }
    bool saved()
    {
        return test::waitUntil([&] { return !state->isSaving(); });
    }

    struct CompressedCall {
        QString folder;
        QString baseName;
        ImageCompressionFormat format;
        double quality;
        QSize size;
    };

    QTemporaryDir folder;
    QTemporaryDir pinFolder;
    test::FakeClipboardSource clipboard;
    GatedRecognizer recognizer;
    FakeCodes codes;
    NoCapture capture;
    OCREngine ocr{{recognizer, codes, capture, clipboard, [] { return QStringList{QStringLiteral("en-US")}; }, {}}};
    SensitiveDataRedactor redactor{recognizer};
    StudioActions::SaveChoice choice;
    std::optional<QString> compressedFailure;
    QList<CompressedCall> compressedCalls;
    QStringList asked;
    bool replaceAnswer = true;
    QStringList revealed;
    QList<QImage> pinned_;
    QList<QImage> applied;
    int closed = 0;
    std::unique_ptr<ScreenshotEditorState> state;
    StudioActions* actions = nullptr;
};

TEST(StudioSavePlan, WhereEachSaveGoes)
{
    using PlanKind = StudioActions::SavePlan::Kind;
    const StudioActions::SaveChoice off;
    StudioActions::SaveChoice on;
    on.compress = true;
    const std::pair<QString, QString> pins{QStringLiteral("/shots"), QStringLiteral("Quorvel Screenshot X")};
    const struct {
        QString file;
        bool pinned;
        StudioActions::SaveChoice choice;
        bool confirmed, exists;
        StudioActions::SavePlan plan;
    } rows[] = {
        {QStringLiteral("/d/a.png"), false, on, false, true, {PlanKind::compressedCopy, QStringLiteral("/d"), QStringLiteral("a"), {}, false}},
        {QStringLiteral("/d/a.png"), false, off, false, true, {PlanKind::overwrite, QStringLiteral("/d"), QStringLiteral("a"), QStringLiteral("/d/a.png"), true}},
        {QStringLiteral("/d/a.PNG"), false, off, true, true, {PlanKind::overwrite, QStringLiteral("/d"), QStringLiteral("a"), QStringLiteral("/d/a.PNG"), false}},
        {QStringLiteral("/d/gone.png"), false, off, false, false, {PlanKind::overwrite, QStringLiteral("/d"), QStringLiteral("gone"), QStringLiteral("/d/gone.png"), false}},
        {QStringLiteral("/d/b.shot.heic"), false, off, false, true, {PlanKind::newPng, QStringLiteral("/d"), QStringLiteral("b.shot"), {}, false}},
        {QStringLiteral("/run/pin_X.png"), true, off, false, true, {PlanKind::newPng, pins.first, pins.second, {}, false}},
        {QStringLiteral("/run/pin_X.png"), true, on, false, true, {PlanKind::compressedCopy, pins.first, pins.second, {}, false}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StudioActions::planSave(row.file, row.pinned, row.choice, pins, row.confirmed, row.exists), row.plan)
            << row.file.toStdString();
}

TEST_F(Actions, CompressedSavesMakeNewFilesAndLeaveTheOpenedOneAlone)
{
    choice = {true, ImageCompressionFormat::webp, 0.4};
    const QByteArray before = test::readFile(folder.filePath(QStringLiteral("a.png")));
    state->setBeautifierConfig({CanvasGradientPreset::ocean, 20, 0, false, 16});
    state->actions().save();
    EXPECT_TRUE(state->isSaving());
    ASSERT_TRUE(saved());
    ASSERT_EQ(compressedCalls.size(), 1);
    EXPECT_EQ(compressedCalls[0].folder, folder.path());
    EXPECT_EQ(compressedCalls[0].baseName, QStringLiteral("a"));
    EXPECT_EQ(compressedCalls[0].format, ImageCompressionFormat::webp);
    EXPECT_EQ(compressedCalls[0].quality, 0.4);
    EXPECT_EQ(compressedCalls[0].size, QSize(240, 160)) << "the flattened picture, frame included";
    EXPECT_EQ(state->savedURL(), folder.filePath(QStringLiteral("a.heic")));
    EXPECT_EQ(state->toastMessage(), QStringLiteral("Saved as a.heic"));
    EXPECT_EQ(test::readFile(folder.filePath(QStringLiteral("a.png"))), before);
    EXPECT_TRUE(asked.isEmpty());

    // A failed write says why and where, and keeps the last saved file named.
    compressedFailure = QStringLiteral("Compression failed: no encoder");
    state->actions().save();
    ASSERT_TRUE(saved());
    EXPECT_EQ(state->toastMessage(),
              QStringLiteral("Save failed: Compression failed: no encoder (folder %1)").arg(folder.path()));
    EXPECT_EQ(state->savedURL(), folder.filePath(QStringLiteral("a.heic")));
}

TEST_F(Actions, ThePngSaveAsksOnceBeforeReplacingTheFile)
{
    replaceAnswer = false;
    state->actions().save();
    EXPECT_EQ(asked, QStringList{QStringLiteral("a.png")});
    EXPECT_FALSE(state->isSaving()) << "answered no: nothing is written";
    EXPECT_FALSE(state->savedURL());

    replaceAnswer = true;
    state->chooseTool(AnnotationTool::rectangle);
    AnnotationItem note;
    note.tool = AnnotationTool::rectangle;
    note.rect = QRectF(10, 10, 50, 40);
    note.color = AnnotationColor::Named::red;
    note.strokeWidth = 4;
    state->undoManager().add(note);
    state->actions().save();
    ASSERT_TRUE(saved());
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(state->savedURL(), folder.filePath(QStringLiteral("a.png")));
    EXPECT_EQ(state->toastMessage(), QStringLiteral("Saved to a.png"));
    const QImage written(folder.filePath(QStringLiteral("a.png")));
    EXPECT_EQ(written.size(), QSize(200, 120));
    EXPECT_NE(written.pixelColor(10, 30), checker({200, 120}).pixelColor(10, 30)) << "the note is drawn in";
    state->actions().save();
    ASSERT_TRUE(saved());
    EXPECT_EQ(asked.size(), 2) << "later saves of the same editing do not ask again";
}

TEST_F(Actions, AnotherFormatGetsANewPngBesideIt)
{
    open(QStringLiteral("b.jpg"), false);
    test::writeFile(folder.filePath(QStringLiteral("b.jpg")), "jpeg bytes");
    state->actions().save();
    ASSERT_TRUE(saved());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(state->savedURL(), folder.filePath(QStringLiteral("b.png")));
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("b.png"))).size(), QSize(200, 120));
    EXPECT_EQ(test::readFile(folder.filePath(QStringLiteral("b.jpg"))), QByteArray("jpeg bytes"));
    state->actions().save();
    ASSERT_TRUE(saved());
    EXPECT_EQ(state->savedURL(), folder.filePath(QStringLiteral("b 2.png")));
    EXPECT_EQ(state->toastMessage(), QStringLiteral("Saved as b 2.png"));
}

TEST_F(Actions, AFailedWriteNamesTheFolderAndKeepsTheLastSavedFile)
{
    // The opened file's folder went away: nothing can be written there.
    const QString missing = folder.filePath(QStringLiteral("gone"));
    open(QStringLiteral("gone/c.png"), false);
    state->setSavedURL(QStringLiteral("/earlier/c.png"));
    state->actions().save();
    ASSERT_TRUE(saved());
    ASSERT_TRUE(state->toastMessage());
    EXPECT_TRUE(state->toastMessage()->startsWith(QStringLiteral("Save failed: "))) << state->toastMessage()->toStdString();
    EXPECT_TRUE(state->toastMessage()->contains(missing)) << state->toastMessage()->toStdString();
    EXPECT_EQ(state->savedURL(), QStringLiteral("/earlier/c.png"));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(Actions, APinnedPicturesSaveIsANewFileWhereScreenshotsGo)
{
    open(QStringLiteral("pin_ABC.png"), true, true);
    state->actions().save();
    ASSERT_TRUE(saved());
    EXPECT_TRUE(asked.isEmpty());
    const QString expected = QDir(pinFolder.path()).filePath(QStringLiteral("Quorvel Screenshot X.png"));
    EXPECT_EQ(state->savedURL(), expected);
    EXPECT_EQ(QImage(expected).size(), QSize(200, 120));
    // The Saved-as label shows the file in the file manager; a failure is told.
    state->actions().revealSaved();
    EXPECT_EQ(revealed, QStringList{expected});
    EXPECT_EQ(state->toastMessage(), QStringLiteral("no file manager"));
}

TEST_F(Actions, CopyPinAndApplyHandOnTheFlattenedPicture)
{
    state->setBeautifierConfig({CanvasGradientPreset::sunset, 30, 0, false, 16});
    state->actions().copyImage();
    ASSERT_TRUE(toast(QStringLiteral("Copied image to clipboard!")));
    ASSERT_EQ(clipboard.writes.size(), 1);
    EXPECT_EQ(QImage::fromData(*clipboard.writes[0].pngImage, "PNG").size(), QSize(260, 180));
    state->actions().pinToScreen();
    ASSERT_TRUE(toast(QStringLiteral("Pinned to screen!")));
    ASSERT_EQ(pinned_.size(), 1);
    EXPECT_EQ(pinned_[0].size(), QSize(260, 180));
    EXPECT_EQ(pinned_[0].devicePixelRatio(), 1.0) << "a pixel is a point";
    EXPECT_EQ(closed, 0) << "the editor stays open";
    EXPECT_FALSE(state->actions().applyToPin) << "a file's editor has no pin to apply to";

    open(QStringLiteral("pin_1.png"), true, true);
    ASSERT_TRUE(state->actions().applyToPin);
    state->actions().applyToPin();
    ASSERT_TRUE(test::waitUntil([&] { return closed == 1; }));
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied[0].size(), QSize(200, 120));
    EXPECT_EQ(state->toastMessage(), QStringLiteral("Pinned image updated!"));

    // A picture without pixels hands nothing on.
    ScreenshotEditorState empty({QStringLiteral("/tmp/none.png"), QImage(), {}, {}}, {});
    StudioActions::Dependencies d;
    d.clipboard = &clipboard;
    d.ocr = &ocr;
    d.redactor = &redactor;
    d.pin = [this](const QImage& image) { pinned_.append(image); };
    d.saveChoice = [this] { return choice; };
    d.reveal = [](const QString&, std::function<void(const QString&)>) {};
    auto* none = new StudioActions(std::move(d), empty);
    none->copyImageToClipboard();
    none->pinToScreen();
    none->startTextRecognition();
    EXPECT_EQ(empty.toastMessage(), QStringLiteral("Could not read image pixels"));
    EXPECT_EQ(clipboard.writes.size(), 1);
    EXPECT_EQ(pinned_.size(), 1) << "only the first picture was pinned";
}

TEST_F(Actions, RedactionIsBusyOnceAndCoversWhatItFound)
{
    recognizer.lines = {{QStringLiteral("Mail me: someone@example.org"), QRectF(0.1, 0.4, 0.6, 0.2)}};
    recognizer.gated = true;
    const QImage before = state->baseImage();
    state->actions().redact();
    EXPECT_TRUE(state->isRedacting());
    EXPECT_EQ(state->toastMessage(), QStringLiteral("Reading text…"));
    state->actions().redact();
    ASSERT_TRUE(test::waitUntil([&] { return recognizer.reads.loadRelaxed() == 1; }));
    recognizer.gate.release();
    ASSERT_TRUE(test::waitUntil([&] { return !state->isRedacting(); }));
    EXPECT_EQ(recognizer.reads.loadRelaxed(), 1) << "a second press while busy does nothing";
    EXPECT_EQ(state->toastMessage(), QStringLiteral("Redacted 1 sensitive regions. The file and the clipboard keep the "
                                                    "original until you save or copy."));
    EXPECT_NE(state->baseImage(), before);
    EXPECT_EQ(state->baseImage().size(), before.size());
    // One step of the history: undone, the picture as it was; redone, covered again.
    EXPECT_TRUE(state->hasUnsavedEdits());
    ASSERT_TRUE(state->canUndo());
    const QImage covered = state->baseImage();
    state->undo();
    EXPECT_EQ(state->baseImage(), before);
    EXPECT_FALSE(state->hasUnsavedEdits());
    state->redo();
    EXPECT_EQ(state->baseImage(), covered);

    // Nothing found: the engine's words, the picture as it was.
    recognizer.gated = false;
    recognizer.lines = {{QStringLiteral("Nothing to hide"), QRectF(0.1, 0.4, 0.6, 0.2)}};
    const QImage redacted = state->baseImage();
    state->actions().redact();
    ASSERT_TRUE(toast(QStringLiteral("No emails, cards, passwords, or tokens were found.")));
    EXPECT_EQ(state->baseImage(), redacted);
}

TEST_F(Actions, ARedactionOfAPictureTurnedMeanwhileIsDropped)
{
    recognizer.lines = {{QStringLiteral("token = abcdefghijklmnopqrstuvwxyz123456"), QRectF(0.1, 0.4, 0.6, 0.2)}};
    recognizer.gated = true;
    state->actions().redact();
    ASSERT_TRUE(test::waitUntil([&] { return recognizer.reads.loadRelaxed() == 1; }));
    state->rotateClockwise();
    const QImage turned = state->baseImage();
    recognizer.gate.release();
    ASSERT_TRUE(toast(QStringLiteral("The picture changed while it was read, so nothing was covered. Redact it again.")));
    EXPECT_EQ(state->baseImage(), turned);
    EXPECT_FALSE(state->isRedacting());

    // Redacted after the turn: undone, the redaction goes first, then the turn;
    // redone, both come back in their order.
    recognizer.gated = false;
    state->actions().redact();
    ASSERT_TRUE(test::waitUntil([&] { return !state->isRedacting(); }));
    ASSERT_NE(state->baseImage(), turned);
    const QImage covered = state->baseImage();
    const auto same = [](const QImage& a, const QImage& b) {
        return a.convertToFormat(QImage::Format_RGBA8888_Premultiplied) == b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    };
    state->undo();
    EXPECT_TRUE(same(state->baseImage(), turned));
    state->undo();
    EXPECT_TRUE(same(state->baseImage(), checker({200, 120})));
    EXPECT_FALSE(state->canUndo());
    state->redo();
    state->redo();
    EXPECT_TRUE(same(state->baseImage(), covered));
}

TEST_F(Actions, ALineAtThePicturesEdgeIsCoveredUpToTheEdge)
{
    // Grown past the top and right edges, the cover stops at them: the
    // picture keeps its size and the far side of the picture keeps its pixels.
    recognizer.lines = {{QStringLiteral("password: hunter22"), QRectF(0.7, 0.85, 0.3, 0.15)}};
    state->actions().redact();
    ASSERT_TRUE(test::waitUntil([&] { return !state->isRedacting(); }));
    const QImage redacted = state->baseImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage original = checker({200, 120}).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    ASSERT_EQ(redacted.size(), QSize(200, 120));
    const QRectF covered = SensitiveDataRedactor::coveredPixels({QRectF(0.7, 0.85, 0.3, 0.15)}, {200, 120});
    EXPECT_EQ(covered.top(), 0);
    EXPECT_EQ(covered.right(), 200);
    EXPECT_NEAR(covered.left(), 131, 1e-6);
    EXPECT_NEAR(covered.bottom(), 28.8, 1e-6);
    EXPECT_EQ(redacted.pixelColor(199, 0), redacted.pixelColor(135, 25)) << "one flat fill up to the corner";
    EXPECT_NE(redacted.pixelColor(199, 0), original.pixelColor(199, 0));
    EXPECT_EQ(redacted.pixelColor(10, 100), original.pixelColor(10, 100));
    EXPECT_EQ(redacted.pixelColor(128, 10), original.pixelColor(128, 10)) << "left of the cover";
}

TEST_F(Actions, WhatASaveWroteIsNoLongerAnUnsavedEdit)
{
    choice.compress = true;
    state->rotateClockwise();
    EXPECT_TRUE(state->hasUnsavedEdits());
    state->actions().save();
    ASSERT_TRUE(saved());
    EXPECT_FALSE(state->hasUnsavedEdits());
    state->rotateClockwise();
    EXPECT_TRUE(state->hasUnsavedEdits());
    state->undo();
    EXPECT_FALSE(state->hasUnsavedEdits()) << "back where it was saved";
    state->undo();
    EXPECT_TRUE(state->hasUnsavedEdits()) << "before the save is not what was written";

    // A failed save leaves the edits unsaved.
    compressedFailure = QStringLiteral("disk full");
    state->actions().save();
    ASSERT_TRUE(saved());
    EXPECT_TRUE(state->hasUnsavedEdits());
}

TEST_F(Actions, TextAndCodesSpeakTheEnginesWords)
{
    // Held until the busy flags are seen: an engine done at once may report before the press returns.
    recognizer.lines = {{QStringLiteral("Hello Studio"), QRectF(0.1, 0.4, 0.6, 0.2)}};
    recognizer.gated = true;
    state->actions().recognizeText();
    EXPECT_TRUE(state->isScanningOCR());
    recognizer.gated = false;
    recognizer.gate.release();
    ASSERT_TRUE(toast(QStringLiteral("Extracted and copied text to clipboard!")));
    EXPECT_FALSE(state->isScanningOCR());
    EXPECT_EQ(clipboard.writes.last().plainText, QStringLiteral("Hello Studio"));

    recognizer.lines.clear();
    const qsizetype writes = clipboard.writes.size();
    state->actions().recognizeText();
    ASSERT_TRUE(toast(OCRFailure(OCRFailure::Kind::noTextFound).description()));
    EXPECT_EQ(clipboard.writes.size(), writes) << "the clipboard is left alone";

    codes.gated = true;
    state->actions().scanCodes();
    EXPECT_TRUE(state->isScanningCodes());
    codes.gated = false;
    codes.gate.release();
    ASSERT_TRUE(toast(OCRFailure(OCRFailure::Kind::noBarcodesFound).description()));
    EXPECT_FALSE(state->isScanningCodes());

    codes.found = {{QStringLiteral("https://example.org/one"), QStringLiteral("QRCode"), QRectF(0.1, 0.1, 0.2, 0.2)},
                   {QStringLiteral("4006381333931"), QStringLiteral("EAN-13"), QRectF(0.5, 0.5, 0.2, 0.1)}};
    int presented = 0;
    QObject::connect(state.get(), &ScreenshotEditorState::barcodeDetected, [&] { ++presented; });
    state->actions().scanCodes();
    ASSERT_TRUE(test::waitUntil([&] { return presented == 1; }));
    EXPECT_EQ(state->detectedBarcode()->payload(), QStringLiteral("https://example.org/one")) << "the engine's first";
}

TEST_F(Actions, ProgressStaysUntilTheOutcomeReplacesIt)
{
    QList<std::function<void()>> clears;
    ScreenshotEditorState::Services services;
    services.schedule = [&](int, QObject*, std::function<void()> work) { clears.append(std::move(work)); };
    ScreenshotEditorState toasts({QStringLiteral("/tmp/t.png"), checker({10, 10}), {}, {}}, services);
    toasts.showToast(QStringLiteral("earlier"));
    toasts.showProgress(QStringLiteral("Reading text…"));
    clears.takeFirst()();
    EXPECT_EQ(toasts.toastMessage(), QStringLiteral("Reading text…")) << "an earlier clear leaves work in progress";
    toasts.showToast(QStringLiteral("done"));
    clears.takeFirst()();
    EXPECT_FALSE(toasts.toastMessage());
}

TEST_F(Actions, TheBarShowsTheActionsAndTheSavedFile)
{
    ColorSchemeSource scheme{ColorScheme::dark};
    auto* barWidget = new EditorActionBar(*state);
    EditorActionBar& bar = *barWidget;
    QuorvelThemedRoot root(scheme, barWidget);
    root.resize(980, 44);
    root.show();
    EXPECT_TRUE(bar.saveButton()->isEnabled());
    EXPECT_TRUE(bar.copyButton()->isEnabled());
    EXPECT_TRUE(bar.pinButton()->isEnabled());
    EXPECT_TRUE(bar.applyButton()->isHidden()) << "no pin to apply to";
    EXPECT_TRUE(bar.savedLabel()->isHidden());
    EXPECT_EQ(bar.saveButton()->toolTip(), QStringLiteral("Save (Ctrl+S)"));
    state->setSaving(true);
    EXPECT_FALSE(bar.saveButton()->isEnabled()) << "one save at a time";
    EXPECT_TRUE(bar.saveButton()->isBusy());
    state->setSaving(false);
    state->setSavedURL(folder.filePath(QStringLiteral("a.heic")));
    EXPECT_FALSE(bar.savedLabel()->isHidden());
    EXPECT_EQ(bar.savedLabel()->look().text, QStringLiteral("Saved as a.heic"));
    bar.savedLabel()->click();
    EXPECT_EQ(revealed, QStringList{folder.filePath(QStringLiteral("a.heic"))});
}

TEST_F(Actions, AnEditorWithoutEveryActionFailsWhenItIsMade)
{
    // Pinned or not, a set with one action missing is refused.
    EXPECT_THROW(state->setActions({}), std::logic_error);
    EditorActions noSave = test::idleEditorActions();
    noSave.save = {};
    EXPECT_THROW(state->setActions(noSave), std::logic_error);
    open(QStringLiteral("pinned.png"), true, true);
    EditorActions noApply = test::idleEditorActions();
    noApply.applyToPin = {};
    EXPECT_THROW(state->setActions(noApply), std::logic_error);
    EXPECT_TRUE(bool(state->actions().applyToPin)) << "a pinned picture's actions apply to its pin";

    // Views are made over a state whose actions are given.
    ScreenshotEditorState bare({QStringLiteral("/tmp/a.png"), checker({20, 20}), {}, {}}, {});
    EXPECT_THROW(EditorActionBar{bare}, std::logic_error);
    EXPECT_THROW(EditorToolbar{bare}, std::logic_error);

    // Each engine the actions run over is required.
    StudioActions::Dependencies noText;
    noText.clipboard = &clipboard;
    noText.redactor = &redactor;
    noText.pin = [](const QImage&) {};
    noText.saveChoice = [] { return StudioActions::SaveChoice{}; };
    noText.reveal = [](const QString&, std::function<void(const QString&)>) {};
    EXPECT_THROW(StudioActions(noText, bare), std::logic_error);
}

} // namespace
} // namespace quorvel

/*
 * Lays the Studio's rows over one editing state and keeps the preview in step with it. Keys call
 * the state's operations or its EditorActions; the state answers with signals, and those for
 * notes, picture and frame end in refreshPreview(), which sends the renderer a new request. The
 * connections to the state are made once, while the rows can be deleted and made again, so code
 * that outlives a rebuild must read the row pointers when it runs. The rows must exist before the
 * first preview, which asks the canvas for its scale.
 */
#include "Quorvel/Capture/ScreenshotEditorView.h"

#include "Quorvel/Parts/LanguageFollower.h"

#include "Quorvel/Capture/BarcodeAlert.h"
#include "Quorvel/Capture/EditorActionBar.h"
#include "Quorvel/Capture/EditorCanvas.h"
#include "Quorvel/Capture/EditorOptionsRow.h"
#include "Quorvel/Capture/EditorPreviewRenderer.h"
#include "Quorvel/Capture/EditorToast.h"
#include "Quorvel/Capture/EditorToolbar.h"
#include "Quorvel/Capture/ScreenshotEditorState.h"
#include "Quorvel/Capture/StudioControls.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcStudio)

namespace quorvel {

ScreenshotEditorView::ScreenshotEditorView(std::unique_ptr<ScreenshotEditorState> state, QWidget* parent)
    : QWidget(parent), m_state(std::move(state)), m_preview(std::make_unique<EditorPreviewRenderer>())
{
    setObjectName(QStringLiteral("screenshotEditor"));
    setMinimumSize(minimumViewSize);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildRows();
    // The rows are made again in a new language; the editing, in the state, stays.
    new LanguageFollower(*this, [this] {
        buildRows();
        refreshPreview();
    });

    ScreenshotEditorState* s = m_state.get();
    connect(s, &ScreenshotEditorState::notesChanged, this, &ScreenshotEditorView::refreshPreview);
    connect(s, &ScreenshotEditorState::pictureChanged, this, &ScreenshotEditorView::refreshPreview);
    connect(s, &ScreenshotEditorState::beautifierChanged, this, &ScreenshotEditorView::refreshPreview);
    // m_toast is read when the signal arrives, not captured as a pointer, because buildRows()
    // replaces the toast.
    connect(s, &ScreenshotEditorState::toastChanged, this, [this] { m_toast->present(m_state->toastMessage()); });
    connect(s, &ScreenshotEditorState::barcodeDetected, this, [this] {
        if (const std::optional<BarcodeResult>& code = m_state->detectedBarcode())
            presentBarcodeAlert(
                this, *code, [this](const QString& payload) { m_state->copyBarcodePayload(payload); },
                [this](const QUrl& url) { m_state->openBarcodeURL(url); });
    });

    // The first preview of each picture and of each number of notes, for
    // whoever follows the editor in the log (a move draws many, logged never).
    connect(m_preview.get(), &EditorPreviewRenderer::previewChanged, this, [this] {
        // The start value {0, -1} matches no real preview, so a picture without notes is still
        // logged once, with 0 notes. Dragging a note leaves the count alone and logs nothing;
        // going from 3 notes to 2 and back logs twice, as just the last pair is kept.
        const auto shown = std::tuple(m_preview->previewPictureKey(), m_preview->previewNoteCount());
        if (shown == m_loggedPreview)
            return;
        m_loggedPreview = shown;
        qCDebug(lcStudio).nospace() << "studio preview: " << m_state->baseImage().width() << "x"
                                    << m_state->baseImage().height() << ", " << m_preview->previewNoteCount() << " notes";
    });

    const auto bind = [this](const QKeySequence& keys, std::function<void()> run) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, std::move(run));
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_R), [s] { s->rotateClockwise(); });
    // The keys the action bar's help texts name (a text field that has the
    // focus keeps its own Ctrl+C).
    const auto run = [s](std::function<void()> EditorActions::*action) {
        // The member is looked up at the key press, so setActions() may come later; an empty
        // action, such as applyToPin for a picture file, makes the key do nothing.
        return [s, action] {
            if (const std::function<void()>& act = s->actions().*action)
                act();
        };
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_T), run(&EditorActions::pinToScreen));
    bind(QKeySequence(Qt::CTRL | Qt::Key_S), run(&EditorActions::save));
    bind(QKeySequence(Qt::CTRL | Qt::Key_C), run(&EditorActions::copyImage));
    bind(QKeySequence(Qt::CTRL | Qt::Key_Return), run(&EditorActions::applyToPin));
    // Qt tells the keypad's Enter from the main Return key, so both are bound.
    bind(QKeySequence(Qt::CTRL | Qt::Key_Enter), run(&EditorActions::applyToPin));
    bind(QKeySequence(Qt::Key_Delete), [s] { s->deleteSelectedAnnotation(); });
    bind(QKeySequence(Qt::Key_Backspace), [s] { s->deleteSelectedAnnotation(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_Z), [s] { s->undo(); });
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [s] { s->redo(); });

    refreshPreview();
}

void ScreenshotEditorView::buildRows()
{
    // The column layout and the shortcuts are no widgets and stay; a deleted row leaves the layout
    // by itself. Without this a rebuild would stack a second set below the first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    auto* column = static_cast<QVBoxLayout*>(layout());
    m_toolbar = new EditorToolbar(*m_state, this);
    column->addWidget(m_toolbar);
    column->addWidget(new Divider(ink::primary(), 0.1, QSizePolicy::Preferred, this));
    m_options = new EditorOptionsRow(*m_state, this);
    column->addWidget(m_options);
    column->addWidget(new Divider(ink::primary(), 0.1, QSizePolicy::Preferred, this));
    m_canvas = new EditorCanvas(*m_state, *m_preview, this);
    column->addWidget(m_canvas, 1);
    column->addWidget(new Divider(ink::primary(), 0.1, QSizePolicy::Preferred, this));
    m_actionBar = new EditorActionBar(*m_state, this);
    column->addWidget(m_actionBar);
    // The toast joins no layout, so it floats; made last, it lies above the rows.
    m_toast = new EditorToast(this);
    // This connection ends with the canvas it comes from, so a rebuild does not double it.
    connect(m_canvas, &EditorCanvas::resized, this, &ScreenshotEditorView::refreshPreview);
}

// m_preview and m_state are destroyed before ~QWidget() would delete the children, which would
// leave the rows with dangling references.
ScreenshotEditorView::~ScreenshotEditorView()
{
    // The canvas and the rows read the state and the renderer: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void ScreenshotEditorView::refreshPreview()
{
    m_preview->request(m_state->baseCGImage(), m_state->notes(), m_state->beautifierConfig(), m_canvas->previewScale());
}

bool ScreenshotEditorView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        applyStudioPalette(this);
    return QWidget::event(event);
}

void ScreenshotEditorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The column does not manage the toast, so its place is worked out again for the new size.
    m_toast->reposition();
}

void ScreenshotEditorView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ViewEnvironment::theme(this).surface);
}

} // namespace quorvel

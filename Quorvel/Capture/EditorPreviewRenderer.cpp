#include "Quorvel/Capture/EditorPreviewRenderer.h"

#include "QuorvelKit/Capture/ScreenshotCanvasRenderer.h"

#include <QtConcurrent>

namespace quorvel {
namespace {

bool isRegion(const AnnotationItem& item)
{
    return item.tool == AnnotationTool::blur || item.tool == AnnotationTool::pixelate;
}

} // namespace

EditorPreviewRenderer::EditorPreviewRenderer(Render render, QObject* parent)
    : QObject(parent), m_render(std::move(render))
{
    m_frame.setSingleShot(true);
    connect(&m_frame, &QTimer::timeout, this, &EditorPreviewRenderer::start);
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &EditorPreviewRenderer::finish);
}

EditorPreviewRenderer::~EditorPreviewRenderer()
{
    // The drawing holds only its own copies; it is waited for so no thread outlives the editor.
    if (m_running)
        m_future.waitForFinished();
}

void EditorPreviewRenderer::request(const QImage& picture, const QList<AnnotationItem>& notes,
                                    const CanvasBeautifierConfig& config)
{
    m_pending = Job{picture, notes, config};
    scheduleNext();
}

void EditorPreviewRenderer::scheduleNext()
{
    if (m_running || !m_pending || m_frame.isActive())
        return;
    const qint64 elapsed = m_sinceStart.isValid() ? m_sinceStart.elapsed() : frameMs;
    m_frame.start(int(std::max<qint64>(0, frameMs - elapsed)));
}

EditorPreviewRenderer::Outcome EditorPreviewRenderer::draw(const Job& job, Regions kept, const Render& render)
{
    Outcome outcome;
    outcome.pictureKey = job.picture.cacheKey();
    outcome.noteCount = job.notes.size();
    std::optional<QImage> drawn;
    if (render) {
        drawn = render(job.picture, job.notes, job.config);
    } else {
        QList<AnnotationItem> regions;
        QList<AnnotationItem> others;
        for (const AnnotationItem& item : job.notes)
            (isRegion(item) ? regions : others).append(item);
        QImage picture = job.picture;
        if (!regions.isEmpty()) {
            if (kept.pictureKey == outcome.pictureKey && kept.regions == regions && !kept.applied.isNull()) {
                outcome.reused = true;
            } else {
                kept.pictureKey = outcome.pictureKey;
                kept.regions = regions;
                kept.applied = ScreenshotCanvasRenderer::applyRegionEffects(job.picture, regions).value_or(job.picture);
            }
            picture = kept.applied;
            outcome.regions = std::move(kept);
        }
        // The regions are already in `picture`; the other notes keep their order.
        drawn = ScreenshotCanvasRenderer::render(picture, others, job.config);
    }
    outcome.preview = drawn.value_or(job.picture);
    return outcome;
}

void EditorPreviewRenderer::start()
{
    if (m_running || !m_pending)
        return;
    Job job = std::move(*m_pending);
    m_pending.reset();
    m_running = true;
    m_sinceStart.start();
    m_future = QtConcurrent::run([job = std::move(job), kept = m_regions, render = m_render] {
        return draw(job, kept, render);
    });
    // A new future drops what the watcher had not told of the last one.
    m_watcher.setFuture(m_future);
}

void EditorPreviewRenderer::finish()
{
    // Also called straight from waitUntilCurrent(): the watcher's word that
    // follows finds nothing running and is ignored.
    if (!m_running || !m_future.isFinished())
        return;
    m_running = false;
    Outcome outcome = m_future.result();
    m_regions = std::move(outcome.regions);
    if (outcome.reused)
        ++m_reusedRegions;
    m_preview = std::move(outcome.preview);
    m_previewPictureKey = outcome.pictureKey;
    m_previewNoteCount = outcome.noteCount;
    emit previewChanged();
    scheduleNext();
}

void EditorPreviewRenderer::waitUntilCurrent()
{
    while (isBusy()) {
        if (!m_running) {
            m_frame.stop();
            start();
        }
        m_future.waitForFinished();
        finish();
    }
}

} // namespace quorvel

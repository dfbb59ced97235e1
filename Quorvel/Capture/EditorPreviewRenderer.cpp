/*
 * Draws previews on a worker thread, one at a time, and takes each result over on the renderer's
 * own thread. A request waits in a single slot until the frame timer fires; start() then moves it
 * into a drawing, and finish() publishes the result and schedules whatever was asked for
 * meanwhile. The drawing works on copies and returns the kept images inside its outcome, so the
 * members need no lock.
 */
#include "Quorvel/Capture/EditorPreviewRenderer.h"

#include "QuorvelKit/Capture/ImageKernels.h"
#include "QuorvelKit/Capture/ScreenshotCanvasRenderer.h"

#include <QPainter>
#include <QtConcurrent>

namespace quorvel {
namespace {

// These notes change the pixels of the picture itself, so draw() applies them before the frame and
// the other notes.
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
                                    const CanvasBeautifierConfig& config, double scale)
{
    // A waiting request is overwritten: five requests during one drawing lead to a single further
    // drawing, of the fifth. The images and lists are implicitly shared, so storing them copies no
    // pixels.
    m_pending = Job{picture, notes, config, scale};
    scheduleNext();
}

void EditorPreviewRenderer::scheduleNext()
{
    // While a drawing runs, finish() calls this again; while the timer runs, start() will pick up
    // the newest request by itself.
    if (m_running || !m_pending || m_frame.isActive())
        return;
    // The time counts from the start of the last drawing, not its end. Started 5 ms ago, the next
    // waits 11 ms; started 40 ms ago, or never, it waits 0.
    const qint64 elapsed = m_sinceStart.isValid() ? m_sinceStart.elapsed() : frameMs;
    m_frame.start(int(std::max<qint64>(0, frameMs - elapsed)));
}

EditorPreviewRenderer::Outcome EditorPreviewRenderer::draw(const Job& job, Regions kept, const Render& render)
{
    Outcome outcome;
    outcome.pictureKey = job.picture.cacheKey();
    outcome.noteCount = job.notes.size();
    // Padding is rounded to whole pixels and counts on both sides: 12.6 becomes 13 and adds 26 to
    // width and height.
    const int padding = job.config.padding > 0 ? int(std::lround(job.config.padding)) : 0;
    outcome.fullSize = job.picture.size() + QSize(2 * padding, 2 * padding);
    std::optional<QImage> drawn;
    if (render) {
        // A supplied renderer gets neither the scale nor the kept images, and the outcome's
        // regions stay empty.
        drawn = render(job.picture, job.notes, job.config);
    } else {
        QList<AnnotationItem> regions;
        QList<AnnotationItem> others;
        for (const AnnotationItem& item : job.notes)
            (isRegion(item) ? regions : others).append(item);
        const bool samePicture = kept.pictureKey == outcome.pictureKey && kept.regions == regions;
        if (!samePicture || kept.applied.isNull()) {
            kept.pictureKey = outcome.pictureKey;
            kept.regions = regions;
            kept.applied = ScreenshotCanvasRenderer::applyRegionEffects(job.picture, regions)
                               .value_or(kernels::toWorkingFormat(job.picture));
            // The framed picture was made from the old regions, so it must be made anew as well.
            kept.framed = QImage();
        } else if (!regions.isEmpty()) {
            outcome.reused = true;
        }
        // A failed framing leaves a null image, so the next drawing tries again instead of reusing
        // it.
        if (kept.framed.isNull() || !(kept.config == job.config) || kept.scale != job.scale) {
            kept.config = job.config;
            kept.scale = job.scale;
            // The regions are already in the picture.
            kept.framed = ScreenshotCanvasRenderer::render(kept.applied, {}, job.config, job.scale).value_or(QImage());
        }
        if (!kept.framed.isNull()) {
            // The other notes over a copy of the framed picture, placed as the
            // renderer places them: from the bottom edge, scaled, inside the padding.
            QImage composed = kept.framed.copy();
            const double s = job.scale > 0 && job.scale < 1 ? job.scale : 1;
            const double inset = job.config.padding > 0 ? job.config.padding : 0;
            const double fullHeight = job.picture.height() + 2 * inset;
            QPainter painter(&composed);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // For a picture 401 high with padding 50 at scale 0.5, the full height is 501, or
            // 250.5 scaled; in an image 251 high the origin moves down by 0.5. The inset follows
            // the scaling, so it is given in unscaled pixels.
            painter.translate(0, composed.height() - fullHeight * s);
            painter.scale(s, s);
            painter.translate(inset, inset);
            ScreenshotCanvasRenderer::drawAnnotations(painter, others, kept.applied);
            // The painter must let go of the image before it is moved away.
            painter.end();
            drawn = std::move(composed);
        }
        outcome.regions = std::move(kept);
    }
    if (drawn) {
        outcome.preview = std::move(*drawn);
    } else {
        // The plain picture, in its place inside the frame.
        outcome.preview = job.picture;
        // The plain picture has no frame, so the padding added above is dropped again.
        outcome.fullSize = job.picture.size();
    }
    return outcome;
}

void EditorPreviewRenderer::start()
{
    if (m_running || !m_pending)
        return;
    Job job = std::move(*m_pending);
    // The slot is emptied before the drawing starts, so a request made during it counts as new
    // work.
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
    m_previewFullSize = outcome.fullSize;
    // Listeners find all preview values already replaced, and may call request() from here:
    // nothing is running, and scheduleNext() below does nothing if the timer is already set.
    emit previewChanged();
    scheduleNext();
}

// Blocks the calling thread. With one drawing running and another waiting it takes two rounds;
// stopping the timer skips the wait for the next frame.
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

#pragma once

#include "QuorvelKit/Capture/AnnotationItem.h"
#include "QuorvelKit/Capture/CanvasBeautifierConfig.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace quorvel {

// Draws the Studio's preview (the picture with its notes and frame) off the
// main thread, at most once per frame: requests that come faster are folded
// into the newest one, which is drawn when the last drawing is done. The last
// preview stays available until the next one is ready, so the canvas never
// goes blank while a large picture with blurs is drawn.
//
// Blur and pixellation regions are the slow part, then the picture itself.
// The picture with its regions applied, and that picture in its frame at the
// preview's size, are kept between drawings and reused while the picture, its
// regions, the frame and the size are unchanged (a note moved, recoloured or
// added): only the other notes are drawn again, over a copy. The result is the
// canvas renderer's own. When a drawing fails, the preview is the plain picture.
class EditorPreviewRenderer : public QObject {
    Q_OBJECT
public:
    static constexpr int frameMs = 16;

    // How a preview is drawn; none when drawing fails.
    using Render = std::function<std::optional<QImage>(const QImage& picture, const QList<AnnotationItem>& notes,
                                                       const CanvasBeautifierConfig& config)>;

    // `render` empty: the canvas renderer, with the regions kept as said above.
    explicit EditorPreviewRenderer(Render render = {}, QObject* parent = nullptr);
    ~EditorPreviewRenderer() override;

    // `scale` below 1 draws the preview that much smaller than the picture
    // with its frame: the size it is shown at.
    void request(const QImage& picture, const QList<AnnotationItem>& notes, const CanvasBeautifierConfig& config,
                 double scale = 1);

    // The newest finished preview, null before the first; and the picture it was drawn over.
    const QImage& preview() const { return m_preview; }
    qint64 previewPictureKey() const { return m_previewPictureKey; }
    // How many notes the newest preview shows.
    qsizetype previewNoteCount() const { return m_previewNoteCount; }
    // The size of the picture with its frame that the newest preview shows
    // (the preview itself may be smaller).
    QSize previewFullSize() const { return m_previewFullSize; }
    // Whether a drawing runs or waits.
    bool isBusy() const { return m_running || m_pending.has_value(); }
    // Draws what was asked for last, now, and returns once it is the preview
    // (the benchmark and tests that measure a whole frame).
    void waitUntilCurrent();
    // How many drawings reused the kept regions (tests).
    int reusedRegionCount() const { return m_reusedRegions; }

signals:
    void previewChanged();

private:
    struct Job {
        QImage picture;
        QList<AnnotationItem> notes;
        CanvasBeautifierConfig config;
        double scale = 1;
    };
    // The picture with its regions applied and in its frame, and what they were made from.
    struct Regions {
        qint64 pictureKey = 0;
        QList<AnnotationItem> regions;
        QImage applied;
        CanvasBeautifierConfig config;
        double scale = 0;
        QImage framed;
    };
    struct Outcome {
        QImage preview;
        qint64 pictureKey = 0;
        qsizetype noteCount = 0;
        QSize fullSize;
        Regions regions;
        bool reused = false;
    };

    void scheduleNext();
    void start();
    void finish();
    static Outcome draw(const Job& job, Regions kept, const Render& render);

    Render m_render;
    std::optional<Job> m_pending;
    bool m_running = false;
    QFuture<Outcome> m_future;
    // Tells of the drawing's end on the main thread; it goes with the renderer.
    QFutureWatcher<Outcome> m_watcher;
    Regions m_regions;
    QImage m_preview;
    qint64 m_previewPictureKey = 0;
    qsizetype m_previewNoteCount = 0;
    QSize m_previewFullSize;
    QTimer m_frame;
    QElapsedTimer m_sinceStart;
    int m_reusedRegions = 0;
};

} // namespace quorvel

#include "QuorvelKit/Platform/Linux/Media/QtMoviePreviewPlayer.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Platform/Linux/Media/YuvPicture.h"
#include "QuorvelKit/Platform/Linux/Proc/FreedHeapPages.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quorvel {

namespace {

// What the sink's thread and the main thread share: the newest picture
// waiting to be converted, and whether a conversion is already posted. Kept
// alive by whoever holds it, so a picture arriving while the player goes away
// finds it still there.
struct PendingPicture {
    QMutex mutex;
    QVideoFrame frame;
    bool posted = false;
};

// The widest picture the preview converts; the editor shows it smaller.
constexpr int previewWidth = 1280;
// How long after a player went its pipeline's last pieces are gone.
constexpr int teardownSettleMs = 2000;

// The frame as a picture, converted here for the layouts decoders hand over:
// Qt's own conversion makes a graphics context on the thread that asks,
// which on a computer without a graphics driver starts a software renderer
// whose threads and memory stay for the program's life. Other layouts are
// left to Qt.
QImage pictureOf(QVideoFrame frame)
{
    if (!frame.map(QVideoFrame::ReadOnly))
        return {};
    const QVideoFrameFormat format = frame.surfaceFormat();
    YuvPicture yuv;
    yuv.size = frame.size();
    yuv.luma = frame.bits(0);
    yuv.lumaStride = frame.bytesPerLine(0);
    yuv.fullRange = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    // Untagged: the matrix players take for a picture of that size.
    yuv.bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709
        || (format.colorSpace() != QVideoFrameFormat::ColorSpace_BT601 && frame.height() > 576);
    QImage picture;
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12: {
        const bool swapped = frame.pixelFormat() == QVideoFrameFormat::Format_YV12;
        yuv.chroma = YuvPicture::Chroma::planar;
        yuv.chromaU = frame.bits(swapped ? 2 : 1);
        yuv.chromaUStride = frame.bytesPerLine(swapped ? 2 : 1);
        yuv.chromaV = frame.bits(swapped ? 1 : 2);
        yuv.chromaVStride = frame.bytesPerLine(swapped ? 1 : 2);
        picture = yuv.toImage(previewWidth);
        break;
    }
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
        yuv.chroma = frame.pixelFormat() == QVideoFrameFormat::Format_NV12 ? YuvPicture::Chroma::interleavedUV
                                                                            : YuvPicture::Chroma::interleavedVU;
        yuv.chromaU = frame.bits(1);
        yuv.chromaUStride = frame.bytesPerLine(1);
        picture = yuv.toImage(previewWidth);
        break;
    default: {
        const QImage::Format rgb = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
        if (rgb != QImage::Format_Invalid)
            picture = QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), rgb).copy();
        break;
    }
    }
    frame.unmap();
    return picture.isNull() ? frame.toImage() : picture;
}

} // namespace

struct QtMoviePreviewPlayer::Impl {
    explicit Impl(Events e) : events(std::move(e)) {}

    Events events;
    // The receiver of every report: reports posted to it die with it.
    QObject context;
    QMediaPlayer player;
    QAudioOutput audio;
    QVideoSink sink;
    std::shared_ptr<PendingPicture> pending = std::make_shared<PendingPicture>();
    bool failed = false;
    std::optional<qint64> seekWhenSeekable; // ms

    void fail(const QString& reason)
    {
        if (failed)
            return;
        failed = true;
        if (events.failed)
            events.failed(reason);
    }

    void showNewest()
    {
        QVideoFrame frame;
        {
            QMutexLocker lock(&pending->mutex);
            frame = std::exchange(pending->frame, QVideoFrame());
            pending->posted = false;
        }
        if (failed || !frame.isValid())
            return;
        const QImage picture = pictureOf(frame);
        if (!picture.isNull() && events.frame)
            events.frame(picture);
    }
};

QtMoviePreviewPlayer::QtMoviePreviewPlayer(Events events) : m_impl(std::make_unique<Impl>(std::move(events)))
{
    Impl* d = m_impl.get();
    d->player.setAudioOutput(&d->audio);
    d->player.setVideoSink(&d->sink);

    // Pictures may arrive on the decoder's thread: only the newest is kept,
    // and one conversion at a time is posted to the main thread.
    QPointer<QObject> context(&d->context);
    QObject::connect(&d->sink, &QVideoSink::videoFrameChanged, &d->sink,
                     [pending = d->pending, context, d](const QVideoFrame& frame) {
                         {
                             QMutexLocker lock(&pending->mutex);
                             pending->frame = frame;
                             if (pending->posted)
                                 return;
                             pending->posted = true;
                         }
                         QMetaObject::invokeMethod(
                             context.data(), [d] { d->showNewest(); }, Qt::QueuedConnection);
                     },
                     Qt::DirectConnection);
    // Queued, so no report comes from inside one of our own calls.
    QObject::connect(&d->player, &QMediaPlayer::positionChanged, &d->context, [d](qint64 ms) {
        if (!d->failed && d->events.position)
            d->events.position(double(ms) / 1000.0);
    }, Qt::QueuedConnection);
    QObject::connect(&d->player, &QMediaPlayer::mediaStatusChanged, &d->context, [d](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && !d->failed && d->events.ended)
            d->events.ended();
        else if (status == QMediaPlayer::InvalidMedia)
            d->fail(d->player.errorString().isEmpty() ? QStringLiteral("the movie cannot be played here")
                                                      : d->player.errorString());
    }, Qt::QueuedConnection);
    QObject::connect(&d->player, &QMediaPlayer::seekableChanged, &d->context, [d](bool seekable) {
        if (seekable && d->seekWhenSeekable)
            d->player.setPosition(*std::exchange(d->seekWhenSeekable, std::nullopt));
    });
    QObject::connect(&d->player, &QMediaPlayer::errorOccurred, &d->context,
                     [d](QMediaPlayer::Error, const QString& message) {
                         d->fail(message.isEmpty() ? QStringLiteral("the movie cannot be played here") : message);
                     },
                     Qt::QueuedConnection);
}

QtMoviePreviewPlayer::~QtMoviePreviewPlayer()
{
    // The sink lets go of the pipeline before the player is torn down.
    m_impl->player.stop();
    m_impl->player.setVideoSink(nullptr);
    m_impl.reset();
    // The decoders' pictures were freed in blocks the C library would keep:
    // they go back to the system once the rest of the pipeline, taken down
    // after this, has gone too.
    QTimer::singleShot(teardownSettleMs, QCoreApplication::instance(), [] { FreedHeapPages::giveBack(); });
}

void QtMoviePreviewPlayer::open(const QString& path)
{
    m_impl->player.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void QtMoviePreviewPlayer::play()
{
    m_impl->player.play();
}

void QtMoviePreviewPlayer::pause()
{
    m_impl->player.pause();
}

void QtMoviePreviewPlayer::seek(double seconds)
{
    const qint64 ms = std::max<qint64>(0, saturatingRound<qint64>(seconds * 1000.0));
    // The player drops a seek made before the movie is known to be seekable
    // (it may already be showing pictures): it is made once it is.
    if (!m_impl->player.isSeekable())
        m_impl->seekWhenSeekable = ms;
    else
        m_impl->player.setPosition(ms);
}

void QtMoviePreviewPlayer::setVolume(double volume)
{
    m_impl->audio.setVolume(float(std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0));
}

void QtMoviePreviewPlayer::setMuted(bool muted)
{
    m_impl->audio.setMuted(muted);
}

std::unique_ptr<MoviePreviewPlayer> QtMoviePreviewPlayerFactory::makePlayer(MoviePreviewPlayer::Events events)
{
    return std::make_unique<QtMoviePreviewPlayer>(std::move(events));
}

} // namespace quorvel

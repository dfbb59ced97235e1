/*
 * Records a window or a part of a display as a steady run of images, with sound beside it if
 * asked. startCapture() checks the server and prepares the window on the caller's thread, then
 * hands the connection to the capture thread, which grabs, stamps and delivers one frame per
 * period. stopCapture() takes the connection back by joining that thread before it undoes the
 * preparation. The handlers for pictures and for errors run on the capture thread. An atomic flag
 * tells it to end and also keeps a wanted stop from being reported as an error.
 */
#include "QuorvelKit/Platform/Linux/X11/X11ScreenStream.h"

#include "QuorvelKit/Platform/Linux/Media/PulseRecordStream.h"
#include "QuorvelKit/Platform/Linux/X11/X11RootGrab.h"
#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <xcb/composite.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <QPainter>

#include <cstring>
#include <ctime>
#include <pthread.h>

namespace quorvel {

namespace {

constexpr int streamReplyTimeoutMs = 2000;

// This clock does not jump when the time of day is set, which both the frame pacing and the time
// stamps depend on.
qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

} // namespace

// The X side of the stream; used on the capture thread only once started.
struct X11ScreenStream::Grabber {
    XcbDisplayConnection display{streamReplyTimeoutMs};
    // True while the window is redirected by us; stopCapture() undoes that once and clears it.
    bool composite = false;
    // Whether the server answered for XFIXES, which supplies the pointer's picture.
    bool cursor = false;
    // Declared after `display`, so that it detaches while the connection is still open.
    std::unique_ptr<X11SharedSegment> segment;
    size_t segmentBytes = 0;

    template <typename T>
    XcbDisplayConnection::Reply<T> reply(unsigned int sequence)
    {
        // Each request gets a new deadline, so a frame that needs several replies can wait longer
        // than one timeout.
        return XcbDisplayConnection::Reply<T>(static_cast<T*>(display.replyBefore(sequence, display.replyDeadline())));
    }

    // The pixels of `area` of `drawable`; a null image when the server refused.
    QImage grab(xcb_drawable_t drawable, QRect area)
    {
        xcb_connection_t* c = display.get();
        const size_t bytes = size_t(area.width()) * size_t(area.height()) * 4;
        // The segment only grows. After a 1920 x 1080 frame (8294400 bytes), an 800 x 600 one
        // (1920000 bytes) reuses it. The size is noted even if the server refused the segment, so
        // a refusal is not tried again until a larger area comes.
        if (!segment || segmentBytes < bytes) {
            segment = std::make_unique<X11SharedSegment>(c, bytes);
            segmentBytes = bytes;
        }
        QImage image(area.size(), QImage::Format_RGB32);
        if (image.isNull())
            return {};
        const int rowBytes = area.width() * 4;
        if (segment->usable()) {
            const auto cookie = xcb_shm_get_image(c, drawable, int16_t(area.x()), int16_t(area.y()),
                                                  uint16_t(area.width()), uint16_t(area.height()), ~0u,
                                                  XCB_IMAGE_FORMAT_Z_PIXMAP, segment->id(), 0);
            auto r = reply<xcb_shm_get_image_reply_t>(cookie.sequence);
            // A short reply would leave pixels of an earlier frame in the segment, so the frame is
            // dropped.
            if (!r || r->size < bytes)
                return {};
            for (int y = 0; y < area.height(); ++y)
                std::memcpy(image.scanLine(y), segment->memory() + size_t(y) * size_t(rowBytes), size_t(rowBytes));
            return image;
        }
        // Without a usable segment the pixels come through the socket, which is slower but gives
        // the same rows.
        const auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(area.x()), int16_t(area.y()),
                                          uint16_t(area.width()), uint16_t(area.height()), ~0u);
        auto r = reply<xcb_get_image_reply_t>(cookie.sequence);
        // Checked before copying, or memcpy() would read past the end of the reply.
        if (!r || size_t(xcb_get_image_data_length(r.get())) < bytes)
            return {};
        const uint8_t* data = xcb_get_image_data(r.get());
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(image.scanLine(y), data + size_t(y) * size_t(rowBytes), size_t(rowBytes));
        return image;
    }

    // Draws the pointer into `image`, whose top-left lies at `origin` on the root.
    void drawCursor(QImage& image, QPoint origin)
    {
        xcb_connection_t* c = display.get();
        auto r = reply<xcb_xfixes_get_cursor_image_reply_t>(xcb_xfixes_get_cursor_image(c).sequence);
        if (!r || r->width == 0 || r->height == 0)
            return;
        const uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(r.get());
        // The image only wraps the reply's memory, so `r` has to live until the drawing is done.
        QImage pointer(reinterpret_cast<const uchar*>(pixels), r->width, r->height, r->width * 4,
                       QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // The server reports where the hot spot is. With it at (500, 300), a hot spot offset of
        // (4, 2) and an origin of (100, 100), the picture is drawn at (396, 198).
        painter.drawImage(QPoint(r->x - r->xhot - origin.x(), r->y - r->yhot - origin.y()), pointer);
    }
};

X11ScreenStream::X11ScreenStream(ScreenStreamConfiguration configuration, Output output,
                                 StopHandler didStopWithError)
    : m_configuration(std::move(configuration)), m_output(std::move(output)), m_didStop(std::move(didStopWithError)),
      m_grabber(std::make_unique<Grabber>())
{
}

X11ScreenStream::~X11ScreenStream()
{
    stopCapture();
}

void X11ScreenStream::startCapture()
{
    // A thread that ended by itself, for example after its window closed, is still joinable, so
    // stopCapture() has to be called before a new start.
    if (m_thread.joinable())
        return;
    Grabber& g = *m_grabber;
    if (!g.display.ensureConnected())
        throw Error(QStringLiteral("Cannot connect to the X display."));
    xcb_connection_t* c = g.display.get();
    // grab() copies 4 bytes for each pixel and converts nothing.
    if (!x11Uses32BitPixels(c))
        throw Error(QStringLiteral("The X display does not use 32-bit pixels."));
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        // A client has to agree on a version before it uses XFIXES, and Composite below asks the
        // same. Without an answer only the pointer is missing from the pictures.
        auto r = g.reply<xcb_xfixes_query_version_reply_t>(xcb_xfixes_query_version(c, 4, 0).sequence);
        g.cursor = r != nullptr;
    }
    if (m_configuration.window) {
        const xcb_query_extension_reply_t* composite = xcb_get_extension_data(c, &xcb_composite_id);
        if (composite && composite->present) {
            auto r = g.reply<xcb_composite_query_version_reply_t>(xcb_composite_query_version(c, 0, 4).sequence);
            if (r) {
                // The server keeps the window's contents off screen while we record it.
                xcb_composite_redirect_window(c, *m_configuration.window, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
                xcb_flush(c);
                g.composite = true;
            }
        }
    }
    if (m_configuration.capturesAudio) {
        try {
            m_sound = std::make_unique<PulseRecordStream>(
                QString::fromLatin1(PulseRecordStream::defaultMonitor), 2, "capture.audio",
                [this](const CaptureSample& sample) { m_output(sample, CaptureOutputType::audio); }, [] {});
        } catch (const Error&) {
            // No sound server: the movie gets pictures only.
        }
    }
    // Cleared before the thread exists, because run() tests it at once and an earlier stop leaves
    // it set.
    m_stopping.store(false);
    m_thread = std::thread([this] {
        pthread_setname_np(pthread_self(), "capture.video");
        run();
    });
    if (m_sound)
        m_sound->start();
}

void X11ScreenStream::stopCapture()
{
    // Set first, so the capture thread is already on its way out when it is joined. The join waits
    // for the current sleep and grab to end. This must not be called from a handler running on the
    // capture thread, which would then wait for itself.
    m_stopping.store(true);
    if (m_sound)
        m_sound->stop();
    if (m_thread.joinable())
        m_thread.join();
    // After the join nobody else uses the connection. The redirection stays until here because the
    // frames are read from the pixmap it provides.
    if (m_configuration.window && m_grabber->composite && m_grabber->display.get()) {
        xcb_composite_unredirect_window(m_grabber->display.get(), *m_configuration.window,
                                        XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        xcb_flush(m_grabber->display.get());
        m_grabber->composite = false;
    }
}

void X11ScreenStream::run()
{
    Grabber& g = *m_grabber;
    xcb_connection_t* c = g.display.get();
    // At 30 frames a second this is 33333333 ns. Zero or a negative rate counts as 1, which avoids
    // a division by zero.
    const qint64 periodNs = 1000000000 / std::max(1, m_configuration.fps);
    const QRect rootArea = [&] {
        const QRect display = m_configuration.display.frame;
        if (!m_configuration.sourceRect)
            return display;
        const QRectF r = *m_configuration.sourceRect;
        const double s = m_configuration.pointScale;
        // The source rectangle is in points from the display's corner. With a display at (1920, 0)
        // and a scale of 2, a source of 300 x 200 at (10, 20) becomes 600 x 400 at (1940, 40).
        // What lies outside the display is cut off, and nothing may be left.
        return QRect(display.x() + qRound(r.x() * s), display.y() + qRound(r.y() * s), qRound(r.width() * s),
                     qRound(r.height() * s))
            .intersected(display);
    }();
    qint64 next = monotonicNs();
    while (!m_stopping.load()) {
        // Counted from the previous target, not from now, so the time a grab takes does not slow
        // the rate.
        next += periodNs;
        const qint64 now = monotonicNs();
        if (next < now)
            next = now; // a slow grab skips the frames it missed
        const timespec until{time_t(next / 1000000000), long(next % 1000000000)};
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
        // The stop may have come during the sleep.
        if (m_stopping.load())
            return;
        // Taken before the grab, so the stamp does not include the time spent on copying.
        const qint64 stamp = monotonicNs();
        QImage image;
        QPoint origin;
        if (m_configuration.window) {
            const xcb_window_t window = *m_configuration.window;
            // Asked for every frame, because the window can move or change its size, and the
            // pointer is placed by its position.
            auto geometry = g.reply<xcb_get_geometry_reply_t>(xcb_get_geometry(c, window).sequence);
            auto translated = geometry ? g.reply<xcb_translate_coordinates_reply_t>(
                                             xcb_translate_coordinates(c, window, g.display.root(), 0, 0).sequence)
                                       : nullptr;
            // No geometry or no position means that the window cannot be followed any more, which
            // ends the stream.
            if (!geometry || !translated) {
                if (m_didStop && !m_stopping.load())
                    m_didStop(Error(QStringLiteral("Selected window is no longer available")));
                return;
            }
            origin = QPoint(translated->dst_x, translated->dst_y);
            const QRect area(0, 0, geometry->width, geometry->height);
            if (g.composite) {
                // Named anew for each frame: a resized window gets a new pixmap, and an old name
                // would go on showing the old one.
                const xcb_pixmap_t pixmap = xcb_generate_id(c);
                xcb_composite_name_window_pixmap(c, window, pixmap);
                image = g.grab(pixmap, area);
                // Gives up our name only; the window keeps its contents. Without this each frame
                // would leave a pixmap behind on the server.
                xcb_free_pixmap(c, pixmap);
            } else {
                image = g.grab(window, area);
            }
        } else {
            origin = rootArea.topLeft();
            if (!rootArea.isEmpty())
                image = g.grab(g.display.root(), rootArea);
        }
        // Tested before the null image, to tell a dead connection, which ends the stream, from a
        // single refused grab, which only skips a frame.
        if (g.display.failed()) {
            if (m_didStop && !m_stopping.load())
                m_didStop(Error(QStringLiteral("The X display stopped answering.")));
            return;
        }
        if (image.isNull())
            continue;
        if (m_configuration.showsCursor && g.cursor)
            g.drawCursor(image, origin);
        CaptureSample sample;
        sample.presentationTimeNs = stamp;
        sample.image = std::move(image);
        // A stop during the grab drops this frame.
        if (!m_stopping.load())
            m_output(sample, CaptureOutputType::screen);
    }
}

} // namespace quorvel

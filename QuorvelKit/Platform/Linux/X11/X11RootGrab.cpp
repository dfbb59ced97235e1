/*
 * Reads the desktop's pixels into one QImage. The fast way has the server write the root window
 * into a shared segment, from which the rows are copied. It is taken only if the extension is
 * there and the pixel layout matches RGB32 exactly, since nothing is converted. Each failure on
 * that way gives no image, and x11GrabDesktop() then paints the picture together from Qt's grabs
 * of the single screens.
 */
#include "QuorvelKit/Platform/Linux/X11/X11RootGrab.h"

#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace quorvel {
namespace {

constexpr int rootGrabReplyTimeoutMs = 2000;

} // namespace

// 24-bit true colour in 32-bit little-endian words is exactly QImage's RGB32.
bool x11RootIsRgb32(xcb_connection_t* connection, xcb_window_t root)
{
    // Visuals are listed under their depth, so finding the root's visual means walking the depths
    // of its screen. A root that belongs to no screen of this server gives false.
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens)) {
        const xcb_screen_t* screen = screens.data;
        if (screen->root != root)
            continue;
        for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t* visual = visuals.data;
                if (visual->visual_id != screen->root_visual)
                    continue;
                return screen->root_depth == 24 && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR
                    && visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
            }
        }
    }
    return false;
}

bool x11Uses32BitPixels(xcb_connection_t* connection)
{
    // A depth of 24 does not tell how pixels are stored, as a server may pack them into 3 bytes.
    // The pixmap format does, and code that copies rows of width times 4 bytes relies on this
    // answer.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
        if (formats.data->depth == 24)
            return formats.data->bits_per_pixel == 32;
    return false;
}

X11SharedSegment::X11SharedSegment(xcb_connection_t* connection, size_t bytes) : m_connection(connection)
{
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0)
        return;
    void* memory = shmat(id, nullptr, 0);
    // shmat() reports failure as -1, not as null.
    if (memory != reinterpret_cast<void*>(-1))
        m_memory = static_cast<uchar*>(memory);
    if (m_memory) {
        m_segment = xcb_generate_id(connection);
        const auto cookie = xcb_shm_attach_checked(connection, m_segment, static_cast<uint32_t>(id), 0);
        // Waits for the server's answer, so the server has attached or refused before the segment
        // is marked for removal below. A server on another machine cannot reach the segment and
        // refuses here.
        xcb_generic_error_t* error = xcb_request_check(connection, cookie);
        m_attached = error == nullptr;
        std::free(error);
    }
    // Marked for removal now: it goes when both sides detach, even after a crash.
    shmctl(id, IPC_RMID, nullptr);
}

X11SharedSegment::~X11SharedSegment()
{
    if (m_attached) {
        xcb_shm_detach(m_connection, m_segment);
        // Sent at once, or a connection that lives on could leave the server holding the segment.
        xcb_flush(m_connection);
    }
    // Our own mapping exists even when the server refused, so it does not depend on m_attached.
    if (m_memory)
        shmdt(m_memory);
}

std::optional<QImage> x11GrabRootThroughSharedMemory(QRect area)
{
    // Sizes travel in 16-bit fields, and a larger one would be cut by the casts below.
    if (area.isEmpty() || area.width() > 32767 || area.height() > 32767)
        return std::nullopt;
    XcbDisplayConnection display(rootGrabReplyTimeoutMs);
    if (!display.ensureConnected())
        return std::nullopt;
    xcb_connection_t* connection = display.get();
    // Asked before any request of the extension, because xcb shuts the connection when one is sent
    // to a server without it.
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!shm || !shm->present || !x11RootIsRgb32(connection, display.root()) || !x11Uses32BitPixels(connection))
        return std::nullopt;
    const size_t bytes = static_cast<size_t>(area.width()) * static_cast<size_t>(area.height()) * 4;
    // Declared after `display`, so it is destroyed first, while the connection it detaches through
    // is still open. A 3840 x 2160 area takes 33177600 bytes.
    X11SharedSegment segment(connection, bytes);
    if (!segment.usable())
        return std::nullopt;
    const auto cookie = xcb_shm_get_image(connection, display.root(), static_cast<int16_t>(area.x()),
                                          static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                                          static_cast<uint16_t>(area.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                          segment.id(), 0);
    XcbDisplayConnection::Reply<xcb_shm_get_image_reply_t> reply(
        static_cast<xcb_shm_get_image_reply_t*>(display.replyBefore(cookie.sequence, display.replyDeadline())));
    if (!reply || reply->size < bytes)
        return std::nullopt;
    // A copy of its own, since the segment goes away on return.
    QImage image(area.size(), QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    const int rowBytes = area.width() * 4;
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(image.scanLine(y), segment.memory() + static_cast<size_t>(y) * rowBytes, rowBytes);
    return image;
}

QRect X11DesktopPicture::inPixels(QRect logicalRect) const
{
    // For a desktop that starts at (-1920, 0) with a scale of 2, the 1920 x 1080 screen at (0, 0)
    // lies at (3840, 0) in the picture and is 3840 x 2160 large.
    return QRect((logicalRect.topLeft() - logical.topLeft()) * scale, logicalRect.size() * scale);
}

X11DesktopPicture x11GrabDesktop()
{
    X11DesktopPicture desktop;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return desktop;
    QScreen* primary = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen() : screens.first();
    desktop.scale = primary->devicePixelRatio();
    // The union can start at negative coordinates and can contain areas that no screen covers.
    for (QScreen* screen : screens)
        desktop.logical |= screen->geometry();
    const QSize pixels = (desktop.logical.size().toSizeF() * desktop.scale).toSize();
    if (auto whole = x11GrabRootThroughSharedMemory(QRect(desktop.logical.topLeft() * desktop.scale, pixels))) {
        desktop.pixels = std::move(*whole);
        return desktop;
    }
    desktop.pixels = QImage(pixels, QImage::Format_RGB32);
    // Areas between screens of different sizes are not painted below and would otherwise hold
    // random memory.
    desktop.pixels.fill(Qt::black);
    QPainter painter(&desktop.pixels);
    // Drawing into a target rectangle scales a screen whose own ratio differs from the primary
    // one's.
    for (QScreen* screen : screens)
        painter.drawImage(desktop.inPixels(screen->geometry()), screen->grabWindow(0).toImage());
    return desktop;
}

} // namespace quorvel

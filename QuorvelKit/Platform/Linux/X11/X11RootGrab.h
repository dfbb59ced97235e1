#pragma once

#include <QImage>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace quorvel {

// Whether the root window's pixels are 24-bit true colour in 32-bit
// little-endian words, exactly QImage's RGB32.
bool x11RootIsRgb32(xcb_connection_t* connection, std::uint32_t root);
bool x11Uses32BitPixels(xcb_connection_t* connection);

// A System V shared-memory segment attached here and at the server, for the
// life of the object. usable() is false when either side refused it.
class X11SharedSegment {
public:
    X11SharedSegment(xcb_connection_t* connection, size_t bytes);
    ~X11SharedSegment();
    X11SharedSegment(const X11SharedSegment&) = delete;
    X11SharedSegment& operator=(const X11SharedSegment&) = delete;

    bool usable() const { return m_attached; }
    std::uint32_t id() const { return m_segment; }
    const uchar* memory() const { return m_memory; }

private:
    xcb_connection_t* m_connection;
    uchar* m_memory = nullptr;
    std::uint32_t m_segment = 0;
    bool m_attached = false;
};

// The pixels of `area` of the root window of the X display named by $DISPLAY
// (root-window pixels), read through shared memory (MIT-SHM), which copies a
// 4K screen in milliseconds where a plain GetImage streams it over the socket.
// None when the server has no shared memory for us (a remote display), its
// pixels are not 24-bit true colour in 32-bit words, or it does not answer in time:
// callers then grab the ordinary way.
std::optional<QImage> x11GrabRootThroughSharedMemory(QRect area);

// Every screen of the virtual desktop at one moment: the pixels (device
// pixels of the primary screen's ratio), the desktop's rectangle in logical
// pixels and the ratio between the two.
struct X11DesktopPicture {
    QImage pixels;
    QRect logical;
    double scale = 1;

    // A rectangle of the virtual desktop (logical pixels) in `pixels`.
    QRect inPixels(QRect logicalRect) const;
};

// The whole desktop, read at once through shared memory when the server
// offers it, else screen by screen through Qt. Needs at least one screen.
X11DesktopPicture x11GrabDesktop();

} // namespace quorvel

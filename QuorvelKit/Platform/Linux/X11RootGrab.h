#pragma once

#include <QImage>
#include <QRect>

#include <optional>

namespace quorvel {

// The pixels of `area` of the root window of the X display named by $DISPLAY
// (root-window pixels), read through shared memory (MIT-SHM), which copies a
// 4K screen in milliseconds where a plain GetImage streams it over the socket.
// None when the server has no shared memory for us (a remote display), its
// pixels are not 24-bit true colour in 32-bit words, or it does not answer in time:
// callers then grab the ordinary way.
std::optional<QImage> x11GrabRootThroughSharedMemory(QRect area);

} // namespace quorvel

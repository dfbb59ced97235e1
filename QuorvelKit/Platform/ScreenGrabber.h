#pragma once

#include <QImage>
#include <QString>

namespace quorvel {

// One still of the main display, or why there is none.
struct ScreenGrab {
    QImage image;    // null on failure
    QString failure; // a short reason the user can read, on failure
};

// Captures the main display in memory (nothing is written to disk). Main thread.
class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    virtual ScreenGrab grabMainScreen() = 0;
};

} // namespace quorvel

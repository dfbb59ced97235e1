#pragma once

#include "QuorvelKit/Capture/RecordingSourceOptions.h"
#include "QuorvelKit/Platform/ScreenRecording.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <optional>

namespace quorvel {

// A screen as the toolkit shows it, for the display list and for finding the
// recorder's display of a window on it.
struct RecorderScreen {
    QString name;          // the output's name ("eDP-1"), as the capture layer names its displays
    QString localizedName; // the monitor's own name; empty when unknown
    QSizeF size;           // points
    double scale = 1.0;    // pixels per point
    bool isPrimary = false;
    // The top-left corner: the window system's pixels, as the toolkit keeps a
    // screen's own corner unscaled.
    QPoint origin;

    bool operator==(const RecorderScreen&) const = default;
};

// The recorder's displays as its pickers list them, and which screen of the
// toolkit each one is. A display and a screen are the same when the
// display's output has the screen's name, else when they cover the same
// pixels; names never decide it (a display's shown name is not its screen's).
class RecorderDisplays {
public:
    RecorderDisplays() = delete;

    // The capture layer's displays (named and measured after the screens
    // they are) when it answered, else the screens themselves.
    static QList<DisplayOption> options(const std::optional<ShareableContent>& content,
                                        const QList<RecorderScreen>& screens);
    // The display that `screen` is.
    static std::optional<ShareableDisplay> displayOf(const QList<ShareableDisplay>& displays, const RecorderScreen& screen);
    // The screen that `display` is.
    static std::optional<RecorderScreen> screenOf(const QList<RecorderScreen>& screens, const ShareableDisplay& display);
    // Why `screen` is none of `displays`, naming the screen and each display.
    static QString noDisplayReason(const RecorderScreen& screen, const QList<ShareableDisplay>& displays);
    // The screen's frame in the window system's pixels.
    static QRect pixelFrame(const RecorderScreen& screen);
};

} // namespace quorvel

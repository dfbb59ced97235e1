#pragma once

#include <QString>

#include <functional>

namespace quorvel {

// What a screenshot takes: an area the user drags, the whole screen at once,
// or a window the user picks.
enum class CaptureMode { interactiveSelection, fullScreen, window };

// How one capture ended. `written`: the PNG is at the path. `cancelled`: the
// user gave up (Esc); nothing was written. `launchFailed`: the capture could
// not start at all; `message` says why in words a user can read.
struct CaptureOutcome {
    enum class Kind { written, cancelled, launchFailed };
    Kind kind = Kind::cancelled;
    QString message;

    bool operator==(const CaptureOutcome&) const = default;
};

// A window of ours whose QWindow carries this property set to true (the
// heads-up card, pinned pictures) is left out of our own screenshots.
inline constexpr const char* excludedFromCaptureProperty = "quorvelExcludedFromCapture";

// The screen-capture layer. capture() starts at once and returns; `done` runs
// once, later, on the main thread, with the outcome. The file at `pngPath`
// already exists (reserved, empty) and is replaced only on `written`. Our own
// heads-up card and pinned pictures are left out of what is captured. Main
// thread only.
class CaptureTool {
public:
    virtual ~CaptureTool() = default;
    virtual void capture(CaptureMode mode, const QString& pngPath, std::function<void(CaptureOutcome)> done) = 0;
};

} // namespace quorvel

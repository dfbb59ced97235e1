#pragma once

#include "QuorvelKit/Platform/CaptureTool.h"

#include <optional>

namespace quorvel {

// The capture flows every way in starts: the tray menu's entries, the quick
// toggles' tiles and the hot keys call these, so each entry point runs the
// same flow with the same cards. Declared here, below the shell and the
// screens that call it; the flows themselves are the capture part's
// (ScreenCaptureFlows), made once by the program's root and handed by
// reference. Main thread.
class CaptureFlows {
public:
    virtual ~CaptureFlows() = default;

    // Closes the popover, then takes a screenshot (copied to the clipboard)
    // and says where it went.
    virtual void takeScreenshot(CaptureMode mode) = 0;
    // Takes a screenshot of an area and opens it in the Screenshot Studio.
    virtual void captureAreaAndEdit() = 0;
    // Reads the text of a dragged area onto the clipboard.
    virtual void extractText() = 0;
    // Pins what the clipboard holds, else a captured area.
    virtual void pinToScreen() = 0;
    // Starts a recording of the whole display, or stops the one under way.
    virtual void toggleRecording() = 0;
    // Whether a recording is under way; none while the recorder is not made.
    virtual std::optional<bool> recordingUnderWay() const = 0;
};

} // namespace quorvel

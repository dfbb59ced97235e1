#pragma once

#include <QString>
#include <optional>

namespace quorvel {

// Facts of the primary screen as the window system reports them.
struct ScreenFacts {
    QString name;                // the monitor's own name ("DELL U2720Q"), may be empty
    double widthMillimetres = 0; // physical size; 0 when unknown
    double heightMillimetres = 0;
    int pixelWidth = 0;          // pixels of the current mode
    int pixelHeight = 0;
    bool isBuiltIn = false;      // a laptop panel (eDP, LVDS, DSI connectors)

    bool operator==(const ScreenFacts&) const = default;
};

// The primary screen. The kit does not link the GUI libraries; the programs
// install a source backed by QScreen (ScreenDisplaySource in the views library).
// Implementations may be called from any thread.
class MainDisplaySource {
public:
    virtual ~MainDisplaySource() = default;
    // Absent when there is no screen.
    virtual std::optional<ScreenFacts> mainScreen() = 0;
};

} // namespace quorvel

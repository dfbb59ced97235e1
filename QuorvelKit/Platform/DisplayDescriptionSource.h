#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One screen as the window system lists it, with the EDID of the monitor
// behind it when that can be read.
struct DisplayReading {
    std::optional<quint32> displayNumber; // the window system's id of the output; absent when it has none
    QString name;                         // the monitor's own name, else the output's
    QString connector;                    // "eDP-1", "HDMI-1"
    int pixelWidth = 0;                   // pixels of the current mode
    int pixelHeight = 0;
    bool isBuiltIn = false;               // an eDP, LVDS or DSI panel
    std::optional<double> refreshRate;    // hertz, as the window system reports it
    QByteArray edid;                      // empty when it cannot be read

    bool operator==(const DisplayReading&) const = default;
};

// The screens in the window system's order. Main thread.
class DisplayDescriptionSource {
public:
    virtual ~DisplayDescriptionSource() = default;
    virtual QList<DisplayReading> displays() = 0;
};

} // namespace quorvel

#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// The one name each display goes by wherever the program shows it (the
// recorder's lists, the display controls, the system facts): the monitor's
// own name when it tells one (its EDID monitor name); else "Built-in
// Display" for a laptop's own panel (an eDP, LVDS or DSI connector); else
// "External Display n", n counting the session's other connectors from 1 in
// the order of their names, so the same screen gets the same number whichever list
// asks and in whatever order that list holds them.
class DisplayNaming {
public:
    DisplayNaming() = delete;

    // eDP, LVDS and DSI connectors drive a laptop's own panel.
    static bool isBuiltInConnector(const QString& connector);
    // The name of the display on `connector`, among the displays on `connectors`
    // (all of the session's; the display's own among them).
    static QString name(const QString& monitorName, const QString& connector, const QStringList& connectors);
};

} // namespace quorvel

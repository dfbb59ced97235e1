/*
 * Picks a display's name from the first rule that fits: the monitor's own trimmed name, the
 * built-in label, then a number among the external connectors.
 */
#include "QuorvelKit/Platform/DisplayNaming.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <algorithm>

namespace quorvel {

bool DisplayNaming::isBuiltInConnector(const QString& connector)
{
    for (const char* prefix : {"eDP", "LVDS", "DSI"})
        if (connector.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    return false;
}

QString DisplayNaming::name(const QString& monitorName, const QString& connector, const QStringList& connectors)
{
    const QString own = monitorName.trimmed();
    if (!own.isEmpty())
        return own;
    if (isBuiltInConnector(connector))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Built-in Display"));
    // Numbered in the connectors' name order, the same in every list.
    QStringList external;
    // Built-in panels use up no number, and a connector listed twice takes one.
    for (const QString& other : connectors)
        if (!isBuiltInConnector(other) && !external.contains(other))
            external.append(other);
    // Without this, a connector absent from the list would get index -1 and the number 0.
    if (!external.contains(connector))
        external.append(connector);
    // With HDMI-1 and DP-2 attached, DP-2 becomes 1 and HDMI-1 becomes 2.
    std::sort(external.begin(), external.end());
    return QStringLiteral("External Display %1").arg(external.indexOf(connector) + 1);
}

} // namespace quorvel

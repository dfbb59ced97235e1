/*
 * Derives a display's number from its name and builds the display list; the executor hashes
 * connector names the same way to find a command's target.
 */
#include "QuorvelKit/Sync/LocalDisplayInfos.h"

#include <algorithm>
#include <cmath>

namespace quorvel::LocalDisplayInfos {

quint32 displayNumber(const QString& name)
{
    // 32-bit FNV-1a over the UTF-8 bytes: fixed, so every machine and every
    // run agrees on it (qHash is seeded per process).
    quint32 hash = 2166136261u;
    for (const char byte : name.toUtf8()) {
        // Without the cast, bytes from 0x80 up would be sign-extended where char is signed and
        // would flip the upper 24 bits too.
        hash ^= static_cast<quint8>(byte);
        hash *= 16777619u;
    }
    return hash == 0 ? 1 : hash;
}

QList<RemoteDisplayInfo> build(const std::optional<QString>& builtInBacklight,
                               const std::optional<double>& builtInBrightness,
                               const QList<ExternalDisplayControlItem>& externalDisplays)
{
    QList<RemoteDisplayInfo> displays;
    if (builtInBacklight && builtInBrightness)
        displays.append({displayNumber(*builtInBacklight), QStringLiteral("Built-in Display"), true, *builtInBrightness, true});
    for (const ExternalDisplayControlItem& item : externalDisplays) {
        // 150 % gives 1.0 and 2 % gives 0.05. NaN passes through both comparisons, so it is
        // replaced below.
        const double fraction = std::max(std::min(item.brightness / 100.0, 1.0), 0.05);
        displays.append({displayNumber(item.id), item.name, false, std::isnan(fraction) ? 0.05 : fraction,
                         item.supportsHardwareDDC});
    }
    return displays;
}

} // namespace quorvel::LocalDisplayInfos

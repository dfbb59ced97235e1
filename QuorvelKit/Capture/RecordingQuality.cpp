/*
 * Turns a quality preset into the numbers and texts used for a recording: frame rate, scale,
 * labels and video bit rate. Nothing is stored, so the functions can be called in any order, and
 * the returns after the switches are reached only by a value outside the enum.
 */
#include "QuorvelKit/Capture/RecordingQuality.h"

#include <algorithm>

namespace quorvel {

int fps(RecordingQuality quality)
{
    return quality == RecordingQuality::standard ? 30 : 60;
}

double scaleFactor(RecordingQuality quality)
{
    switch (quality) {
    case RecordingQuality::ultra: return 1.0;
    case RecordingQuality::high: return 0.75;
    case RecordingQuality::standard: return 0.5;
    }
    return 1.0;
}

QString shortName(RecordingQuality quality)
{
    switch (quality) {
    case RecordingQuality::ultra: return QStringLiteral("4K (60 FPS)");
    case RecordingQuality::high: return QStringLiteral("1080p (60 FPS)");
    case RecordingQuality::standard: return QStringLiteral("720p (30 FPS)");
    }
    return {};
}

QString frameText(RecordingQuality quality, const std::optional<QSize>& size)
{
    if (!size || size->isEmpty())
        return QStringLiteral("%1 FPS").arg(fps(quality));
    return QStringLiteral("%1×%2 (%3 FPS)").arg(size->width()).arg(size->height()).arg(fps(quality));
}

QString localizedTitle(RecordingQuality quality)
{
    return displayName(quality);
}

// The preset's minimum wins for small frames: high at 1920x1080 gives 2073600 x 3 = 6220800, so
// 7000000 is returned. Ultra at 3840x2160 gives 8294400 x 5 = 41472000, above its minimum of
// 14000000.
qint64 calculateBitRate(RecordingQuality quality, qint64 width, qint64 height)
{
    // Sizes are frame pixels; capped so the product stays far inside 64 bits.
    const qint64 w = std::clamp<qint64>(width, 0, 1 << 20);
    const qint64 h = std::clamp<qint64>(height, 0, 1 << 20);
    switch (quality) {
    case RecordingQuality::ultra: return std::max<qint64>(w * h * 5, 14000000);
    case RecordingQuality::high: return std::max<qint64>(w * h * 3, 7000000);
    case RecordingQuality::standard: return std::max<qint64>(w * h * 2, 2500000);
    }
    return 0;
}

} // namespace quorvel

#include "QuorvelKit/Capture/AudioLevelMeter.h"

#include <cmath>
#include <cstring>

namespace quorvel {

float audioLevel(const char* data, qsizetype byteCount)
{
    if (!data || byteCount < 4)
        return 0.0f;
    const qsizetype n = byteCount / 4;
    const qsizetype stride = byteCount <= 512 ? 1 : byteCount / 512;
    // Sums in 32-bit floats, as the meter has always measured.
    float sum = 0.0f;
    qsizetype count = 0;
    for (qsizetype i = 0; i < n; i += stride) {
        float v = 0.0f;
        std::memcpy(&v, data + i * 4, sizeof v); // the buffer need not be aligned
        sum += v * v;
        ++count;
    }
    const float level = std::sqrt(sum / static_cast<float>(count)) * 5.0f;
    if (!std::isfinite(level))
        return 0.0f;
    return std::min(level, 1.0f);
}

float audioLevel(const std::optional<QByteArray>& data)
{
    if (!data)
        return 0.0f;
    return audioLevel(data->constData(), data->size());
}

} // namespace quorvel

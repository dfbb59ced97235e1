#pragma once

namespace quorvel {

// How hard a recording is squeezed: the share of the source's bit rate the new encoding aims at.
enum class VideoCompressionPreset { maximumQuality, balanced, smallest };

constexpr double bitRateRatio(VideoCompressionPreset preset)
{
    switch (preset) {
    case VideoCompressionPreset::maximumQuality: return 0.75;
    case VideoCompressionPreset::balanced: return 0.5;
    case VideoCompressionPreset::smallest: return 0.3;
    }
    return 0.5;
}

} // namespace quorvel

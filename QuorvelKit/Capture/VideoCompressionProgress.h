#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <functional>

namespace quorvel {

// The stage a movie re-encode is in; the stored value is also the text shown for it.
enum class VideoCompressionStage { inspecting, encoding, verifying, done };

template <>
struct EnumTraits<VideoCompressionStage> {
    static constexpr std::array<EnumCase<VideoCompressionStage>, 4> cases{{
        {VideoCompressionStage::inspecting, "Inspecting recording", QT_TRANSLATE_NOOP("Quorvel", "Inspecting recording")},
        {VideoCompressionStage::encoding, "Compressing", QT_TRANSLATE_NOOP("Quorvel", "Compressing")},
        {VideoCompressionStage::verifying, "Verifying output", QT_TRANSLATE_NOOP("Quorvel", "Verifying output")},
        {VideoCompressionStage::done, "Done", QT_TRANSLATE_NOOP("Quorvel", "Done")},
    }};
};

// A stage and how far it is, the fraction clamped into 0…1 (not a number gives 0).
struct VideoCompressionProgress {
    VideoCompressionProgress(VideoCompressionStage stage, double fractionCompleted);

    VideoCompressionStage stage;
    double fractionCompleted;

    bool operator==(const VideoCompressionProgress&) const = default;
};

// Called from whichever thread the work is on: a screen must hop to its own thread itself.
using VideoCompressionProgressCallback = std::function<void(const VideoCompressionProgress&)>;

} // namespace quorvel

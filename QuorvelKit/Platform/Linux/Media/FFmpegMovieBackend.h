#pragma once

#include "QuorvelKit/Platform/MovieMediaBackend.h"

namespace quorvel {

// Movies through FFmpeg's libraries: the demuxer's facts for probing; a
// re-encode (FFmpegMovieTranscode) decodes the first video track, converts
// each picture to 8-bit 4:2:0 (video range) at the chosen size, encodes it
// with x265 (Main profile, the average bit rate and key-frame interval asked
// for, the source's colour tags), copies every audio track a QuickTime file
// can hold as stored, and writes a QuickTime movie whose video is tagged
// 'hvc1' and keeps the source's display matrix.
class FFmpegMovieBackend final : public MovieMediaBackend {
public:
    // The x265 speed preset the re-encode uses; see the benchmark for why.
    static constexpr const char* encoderPreset = "ultrafast";

    std::optional<MovieProbe> probe(const QString& path) override;
    std::unique_ptr<MovieTranscode> prepareTranscode(const QString& source, const QString& output,
                                                     const VideoEncodeSettings& settings) override;
    bool isPlayable(const QString& path) override;
    // H.264 by libx264 at this constant rate factor (visually lossless), the
    // MPEG-4 index at the front so the file plays while it downloads.
    static constexpr int trimQuality = 18;
    bool exportTrimmedMP4(const QString& source, const QString& output, double startSeconds, double endSeconds,
                          const std::function<void(double)>& progress, const std::function<bool()>& shouldStop) override;
    // Decoded once; each chosen picture turned upright, scaled, given its
    // own palette (libavfilter's palettegen and paletteuse) and written by
    // FFmpeg's GIF encoder and muxer.
    bool exportAnimatedGIF(const QString& source, const QString& output, double startSeconds, double endSeconds,
                           int longestSide, const std::function<void(double)>& progress,
                           const std::function<bool()>& shouldStop) override;
};

} // namespace quorvel

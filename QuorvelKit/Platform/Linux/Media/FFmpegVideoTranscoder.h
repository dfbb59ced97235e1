#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/VideoTranscoder.h"

#include <optional>

namespace quorvel {

// What a video file says about itself.
struct VideoFacts {
    double durationSeconds = 0;
    int width = 0;
    int height = 0;
    std::optional<Date> creationTime; // the container's "creation_time"
};

// Re-encodes with FFmpeg's libraries: the video stream to HEVC (x265, 8-bit
// 4:2:0, tagged "hvc1"), sound copied when MP4 can hold it (the encode fails
// rather than drop it; data tracks are left out), the container's and
// streams' tags kept (creation time, location), and the index moved to the
// front of the file. The token is checked between packets and by the
// demuxer's interrupt callback.
class FFmpegVideoTranscoder final : public VideoTranscoder {
public:
    void transcodeToHevc(const QString& input, const QString& output, const CancellationToken& cancellation) override;
    bool decodes(const QString& file) override;

    // Absent when the file does not open as a video.
    static std::optional<VideoFacts> probe(const QString& file);
};

} // namespace quorvel

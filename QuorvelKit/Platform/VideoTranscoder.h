#pragma once

#include "QuorvelKit/Foundation/CancellationToken.h"
#include "QuorvelKit/Foundation/Error.h"

#include <QString>

namespace quorvel {

class VideoTranscodeError : public Error {
public:
    using Error::Error;
};

// Re-encodes videos for the photo cleaner.
class VideoTranscoder {
public:
    virtual ~VideoTranscoder() = default;

    // Writes `input` re-encoded with HEVC into an MP4 file at `output`, laid
    // out for streaming, with the input's creation time and location tags.
    // Throws VideoTranscodeError when it cannot, CancellationError once the
    // token is cancelled; `output` may then hold a partial file.
    virtual void transcodeToHevc(const QString& input, const QString& output, const CancellationToken& cancellation) = 0;
    // Whether `file` opens as a video whose frames decode.
    virtual bool decodes(const QString& file) = 0;
};

} // namespace quorvel

#pragma once

#include "Quorvel/Media/OnFirstUse.h"
#include "QuorvelKit/Platform/VideoTranscoder.h"

namespace quorvel {

// The photo cleaner's HEVC re-encoder, made on the first call (opening the
// media module). While it cannot be made, a re-encode throws
// VideoTranscodeError saying why and no file decodes.
class OnDemandVideoTranscoder final : public VideoTranscoder {
public:
    explicit OnDemandVideoTranscoder(OnFirstUse<VideoTranscoder>::Maker maker) : m_real(std::move(maker)) {}

    void transcodeToHevc(const QString& input, const QString& output, const CancellationToken& cancellation) override;
    bool decodes(const QString& file) override;

private:
    OnFirstUse<VideoTranscoder> m_real;
};

} // namespace quorvel

/*
 * Passes re-encoding and decode checks to a transcoder made on first use.
 */
#include "Quorvel/Media/OnDemandVideoTranscoder.h"

namespace quorvel {

void OnDemandVideoTranscoder::transcodeToHevc(const QString& input, const QString& output, const CancellationToken& cancellation)
{
    VideoTranscoder* real = nullptr;
    try {
        real = &m_real.get();
    } catch (const Error& error) {
        throw VideoTranscodeError(error.description());
    }
    real->transcodeToHevc(input, output, cancellation);
}

bool OnDemandVideoTranscoder::decodes(const QString& file)
{
    try {
        // The check itself runs inside the try block too, so an Error it throws also answers
        // false.
        return m_real.get().decodes(file);
    } catch (const Error&) {
        return false;
    }
}

} // namespace quorvel

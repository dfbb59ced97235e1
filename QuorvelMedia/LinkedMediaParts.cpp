/*
 * Supplies the recording backend with factories for the FFmpeg writer and the PipeWire stream,
 * returned as their interface types. No writer or stream exists until its factory is called.
 */
#include "QuorvelMedia/LinkedMediaParts.h"

#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieWriter.h"
#include "QuorvelKit/Platform/Linux/Media/PipeWireScreenStream.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"

namespace quorvel {

LinuxScreenRecordingBackend::MediaParts linkedRecordingMediaParts()
{
    LinuxScreenRecordingBackend::MediaParts parts;
    parts.makeWriter = [](const QString& path) -> std::unique_ptr<MovieWriter> {
        return std::make_unique<FFmpegMovieWriter>(path);
    };
    // The grant is moved into the stream, so each call needs one of its own and the caller's
    // pointer is empty afterwards.
    parts.makePipeWireStream = [](std::unique_ptr<ScreenCastGrant> grant, const ScreenStreamConfiguration& configuration,
                                  ScreenStream::Output output,
                                  ScreenStream::StopHandler didStopWithError) -> std::unique_ptr<ScreenStream> {
        return std::make_unique<PipeWireScreenStream>(std::move(grant), configuration, std::move(output),
                                                      std::move(didStopWithError));
    };
    return parts;
}

} // namespace quorvel

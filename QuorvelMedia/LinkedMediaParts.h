#pragma once

#include "QuorvelKit/Platform/Linux/X11/LinuxScreenRecordingBackend.h"

namespace quorvel {

// The screen recorder's FFmpeg writer and PipeWire stream as linked into this
// library, for the media module and for programs that link it directly.
LinuxScreenRecordingBackend::MediaParts linkedRecordingMediaParts();

} // namespace quorvel

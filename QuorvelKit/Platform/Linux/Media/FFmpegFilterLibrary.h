#pragma once

#include <cstdint>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

namespace quorvel {

// FFmpeg's filter library (libavfilter), opened on the first call that needs
// it rather than linked: only an animated GIF's palette needs it, and it
// brings speech synthesis, audio effects and GPU filters along (some forty
// libraries and their relocated tables) that a recording or its editor would
// otherwise keep mapped for the program's life. Opened once, never closed.
//
// Each entry point keeps the library's name: filters().avfilter_graph_alloc()
// calls avfilter_graph_alloc.
#define QUORVEL_AVFILTER_CALLS(X)                                                                                    \
    X(av_buffersink_get_frame)                                                                                       \
    X(av_buffersink_get_h)                                                                                           \
    X(av_buffersink_get_w)                                                                                           \
    X(av_buffersrc_add_frame_flags)                                                                                  \
    X(avfilter_get_by_name)                                                                                          \
    X(avfilter_graph_alloc)                                                                                          \
    X(avfilter_graph_config)                                                                                         \
    X(avfilter_graph_create_filter)                                                                                  \
    X(avfilter_graph_free)                                                                                           \
    X(avfilter_graph_parse_ptr)                                                                                      \
    X(avfilter_inout_alloc)                                                                                          \
    X(avfilter_inout_free)

struct FFmpegFilterLibrary {
#define QUORVEL_AVFILTER_ENTRY(name) decltype(&::name) name = nullptr;
    QUORVEL_AVFILTER_CALLS(QUORVEL_AVFILTER_ENTRY)
#undef QUORVEL_AVFILTER_ENTRY

    // The library of the version these headers describe, opened on the
    // first call; null when it is not installed (or lacks an entry point). Any thread.
    static const FFmpegFilterLibrary* get();
};

} // namespace quorvel

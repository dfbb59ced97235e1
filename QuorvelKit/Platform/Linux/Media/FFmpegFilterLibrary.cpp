/*
 * Opens libavfilter at run time and fills a table of its entry points, kept for the life of the
 * program.
 */
#include "QuorvelKit/Platform/Linux/Media/FFmpegFilterLibrary.h"

#include "QuorvelKit/Foundation/LibraryEntries.h"

extern "C" {
#include <libavutil/macros.h>
}

#include <optional>

namespace quorvel {

const FFmpegFilterLibrary* FFmpegFilterLibrary::get()
{
    // The major version comes from the headers compiled against, so the entries match their
    // declared types: major 10 gives "libavfilter.so.10".
    static constexpr const char* soname = "libavfilter.so." AV_STRINGIFY(LIBAVFILTER_VERSION_MAJOR);
    // Initialised once, even with several threads calling; a failed opening is remembered too and
    // not retried.
    static const std::optional<FFmpegFilterLibrary> library =
        openLibraryEntries<FFmpegFilterLibrary>(soname, [](FFmpegFilterLibrary& l, const auto& find) {
#define QUORVEL_AVFILTER_FIND(name) find(l.name, #name);
            QUORVEL_AVFILTER_CALLS(QUORVEL_AVFILTER_FIND)
#undef QUORVEL_AVFILTER_FIND
        });
    return library ? &*library : nullptr;
}

} // namespace quorvel

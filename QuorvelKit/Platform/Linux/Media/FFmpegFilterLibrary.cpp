#include "QuorvelKit/Platform/Linux/Media/FFmpegFilterLibrary.h"

extern "C" {
#include <libavutil/macros.h>
}

#include <dlfcn.h>

#include <optional>

namespace quorvel {

const FFmpegFilterLibrary* FFmpegFilterLibrary::get()
{
    static const std::optional<FFmpegFilterLibrary> library = []() -> std::optional<FFmpegFilterLibrary> {
        void* handle = dlopen("libavfilter.so." AV_STRINGIFY(LIBAVFILTER_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return std::nullopt;
        FFmpegFilterLibrary l;
        bool complete = true;
        const auto find = [&](auto& entry, const char* symbol) {
            entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(handle, symbol));
            complete = complete && entry != nullptr;
        };
#define QUORVEL_AVFILTER_FIND(name) find(l.name, #name);
        QUORVEL_AVFILTER_CALLS(QUORVEL_AVFILTER_FIND)
#undef QUORVEL_AVFILTER_FIND
        if (!complete)
            return std::nullopt; // the handle stays: closing a half-used library gains nothing
        return l;
    }();
    return library ? &*library : nullptr;
}

} // namespace quorvel

#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <pulse/pulseaudio.h>
#include <pulse/simple.h>

namespace quorvel {

// The sound server's client library (libpulse, which PipeWire's server also
// answers), opened on the first call that needs it rather than linked: it
// brings libsndfile and its codecs (FLAC, Vorbis, Opus, MP3) along, which a
// tray that never reaches a sound server has no use for. Opened once and
// never closed (it keeps threads and process-wide state).
//
// Each entry point keeps the library's name without its "pa_" prefix:
// pulse().context_connect(...) calls pa_context_connect.
#define QUORVEL_PULSE_CALLS(X)                                                                                       \
    X(context_connect)                                                                                               \
    X(context_disconnect)                                                                                            \
    X(context_errno)                                                                                                 \
    X(context_get_module_info_list)                                                                                  \
    X(context_get_server_info)                                                                                       \
    X(context_get_sink_info_by_name)                                                                                 \
    X(context_get_sink_info_list)                                                                                    \
    X(context_get_source_info_by_name)                                                                               \
    X(context_get_source_info_list)                                                                                  \
    X(context_get_source_output_info_list)                                                                           \
    X(context_get_state)                                                                                             \
    X(context_load_module)                                                                                           \
    X(context_new_with_proplist)                                                                                     \
    X(context_rttime_new)                                                                                            \
    X(context_set_default_sink)                                                                                      \
    X(context_set_default_source)                                                                                    \
    X(context_set_sink_mute_by_name)                                                                                 \
    X(context_set_sink_volume_by_name)                                                                               \
    X(context_set_source_mute_by_name)                                                                               \
    X(context_set_source_volume_by_name)                                                                             \
    X(context_set_state_callback)                                                                                    \
    X(context_set_subscribe_callback)                                                                                \
    X(context_subscribe)                                                                                             \
    X(context_unload_module)                                                                                         \
    X(context_unref)                                                                                                 \
    X(cvolume_max)                                                                                                   \
    X(cvolume_scale)                                                                                                 \
    X(operation_cancel)                                                                                              \
    X(operation_get_state)                                                                                           \
    X(operation_unref)                                                                                               \
    X(proplist_free)                                                                                                 \
    X(proplist_gets)                                                                                                 \
    X(proplist_new)                                                                                                  \
    X(proplist_sets)                                                                                                 \
    X(rtclock_now)                                                                                                   \
    X(strerror)                                                                                                      \
    X(threaded_mainloop_free)                                                                                        \
    X(threaded_mainloop_get_api)                                                                                     \
    X(threaded_mainloop_lock)                                                                                        \
    X(threaded_mainloop_new)                                                                                         \
    X(threaded_mainloop_signal)                                                                                      \
    X(threaded_mainloop_start)                                                                                       \
    X(threaded_mainloop_stop)                                                                                        \
    X(threaded_mainloop_unlock)                                                                                      \
    X(threaded_mainloop_wait)

// The blocking record and playback streams' calls (libpulse-simple).
#define QUORVEL_PULSE_SIMPLE_CALLS(X)                                                                                \
    X(simple_flush)                                                                                                  \
    X(simple_free)                                                                                                   \
    X(simple_get_latency)                                                                                            \
    X(simple_new)                                                                                                    \
    X(simple_read)                                                                                                   \
    X(simple_write)

struct PulseLibrary {
#define QUORVEL_PULSE_ENTRY(name) decltype(&::pa_##name) name = nullptr;
    QUORVEL_PULSE_CALLS(QUORVEL_PULSE_ENTRY)
#undef QUORVEL_PULSE_ENTRY

    // The library, opened on the first call; null when it is not installed
    // (or lacks an entry point). Any thread.
    static const PulseLibrary* get();
};

struct PulseSimpleLibrary {
#define QUORVEL_PULSE_ENTRY(name) decltype(&::pa_##name) name = nullptr;
    QUORVEL_PULSE_SIMPLE_CALLS(QUORVEL_PULSE_ENTRY)
#undef QUORVEL_PULSE_ENTRY

    static const PulseSimpleLibrary* get();
};

// Whether the client library could find a sound server to connect to, asked
// before the library is opened. It looks where the library looks when it
// may not start a server itself: a server named by $PULSE_SERVER or by a
// client.conf ("default-server", or "auto-connect-localhost = yes"), the
// user's socket ($PULSE_RUNTIME_PATH/native, else
// $XDG_RUNTIME_DIR/pulse/native) and the system-wide one (/run/pulse/native).
// Files are read below `root`. A socket that is there but dead still answers
// true: connecting finds that out.
bool pulseServerMayBeReachable(const QProcessEnvironment& environment, const QString& root = QStringLiteral("/"));

} // namespace quorvel

#pragma once

// GIO's headers come first: one of their structures has a member named like
// a Qt keyword macro.
#include <gio/gio.h>

namespace quorvel {

// GIO and GObject (GSettings), opened on the first call that needs them
// rather than linked: they bring libmount, libblkid, libselinux and libffi
// along, which the tray at rest has no use for. Only the quick toggles'
// desktop switches and the hidden tweaks ask them. GLib itself (GVariant) is
// linked, as Qt's event loop maps it anyway. Opened once and never closed
// (GObject's type system cannot be unloaded).
//
// Each entry point keeps the library's name without its "g_" prefix:
// gio().settings_sync() calls g_settings_sync.
#define QUORVEL_GIO_CALLS(X)                                                                                         \
    X(object_unref)                                                                                                  \
    X(settings_get_value)                                                                                            \
    X(settings_new_full)                                                                                             \
    X(settings_reset)                                                                                                \
    X(settings_schema_get_key)                                                                                       \
    X(settings_schema_has_key)                                                                                       \
    X(settings_schema_key_get_value_type)                                                                            \
    X(settings_schema_key_range_check)                                                                               \
    X(settings_schema_key_unref)                                                                                     \
    X(settings_schema_source_get_default)                                                                            \
    X(settings_schema_source_lookup)                                                                                 \
    X(settings_schema_unref)                                                                                         \
    X(settings_set_value)                                                                                            \
    X(settings_sync)

struct GioLibrary {
#define QUORVEL_GIO_ENTRY(name) decltype(&::g_##name) name = nullptr;
    QUORVEL_GIO_CALLS(QUORVEL_GIO_ENTRY)
#undef QUORVEL_GIO_ENTRY

    // The library, opened on the first call; null when it is not installed
    // (or lacks an entry point). Any thread.
    static const GioLibrary* get();
};

// The library, for calls on what it gave (a schema, a settings object):
// get() answered before they were made.
inline const GioLibrary& gio()
{
    return *GioLibrary::get();
}

} // namespace quorvel

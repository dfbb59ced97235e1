// GIO's headers (through GioLibrary.h) come first: one of their structures
// has a member named like a Qt keyword macro.
#include "QuorvelKit/Platform/Linux/Desktop/GioLibrary.h"

#include "QuorvelKit/Platform/Linux/Desktop/GSettingsKeys.h"

#include <memory>

namespace quorvel {
namespace {

// The deleters need GIO loaded; handles are made only after find() has checked GioLibrary::get().
struct SchemaUnref {
    void operator()(GSettingsSchema* schema) const { gio().settings_schema_unref(schema); }
};
struct KeyUnref {
    void operator()(GSettingsSchemaKey* key) const { gio().settings_schema_key_unref(key); }
};
struct ObjectUnref {
    void operator()(gpointer object) const { gio().object_unref(object); }
};
struct VariantUnref {
    void operator()(GVariant* value) const { g_variant_unref(value); }
};
using SchemaHandle = std::unique_ptr<GSettingsSchema, SchemaUnref>;
using KeyHandle = std::unique_ptr<GSettingsSchemaKey, KeyUnref>;
using SettingsHandle = std::unique_ptr<GSettings, ObjectUnref>;
using VariantHandle = std::unique_ptr<GVariant, VariantUnref>;

// One key of an installed schema, with the settings object that reads it.
struct Found {
    // Members are destroyed in reverse order: settings first, then the key, then the schema.
    SchemaHandle schema;
    KeyHandle key;
    SettingsHandle settings;
};

// All four public methods start here. None means that GIO, the schema source, the schema or the
// key is absent.
std::optional<Found> find(const QString& schemaId, const QString& keyName)
{
    if (!GioLibrary::get())
        return std::nullopt;
    GSettingsSchemaSource* source = gio().settings_schema_source_get_default();
    if (!source)
        return std::nullopt;
    // TRUE searches the parent sources too.
    SchemaHandle schema(gio().settings_schema_source_lookup(source, schemaId.toUtf8().constData(), TRUE));
    const QByteArray name = keyName.toUtf8();
    // This check must come first: GLib treats asking for a key the schema lacks as a programming
    // error and aborts the process.
    if (!schema || !gio().settings_schema_has_key(schema.get(), name.constData()))
        return std::nullopt;
    KeyHandle key(gio().settings_schema_get_key(schema.get(), name.constData()));
    // The null backend and path select the default backend and the schema's own path.
    SettingsHandle settings(gio().settings_new_full(schema.get(), nullptr, nullptr));
    return Found{std::move(schema), std::move(key), std::move(settings)};
}

// The text as a value of the key's type and inside its range; none otherwise.
VariantHandle valueFor(const Found& found, const QString& text)
{
    // The text is in GVariant's text format, read as the key's type: a boolean key accepts "true"
    // but not "1", and a string needs its quotes, as in "'dark'".
    const GVariantType* type = gio().settings_schema_key_get_value_type(found.key.get());
    GVariant* parsed = g_variant_parse(type, text.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (!parsed)
        return nullptr;
    VariantHandle value(parsed); // already a full reference
    // Parsing checks just the type. For a key limited to 0 to 100, "150" parses and is turned down
    // here.
    if (!gio().settings_schema_key_range_check(found.key.get(), value.get()))
        return nullptr;
    return value;
}

} // namespace

bool GSettingsKeys::hasKey(const QString& schema, const QString& key)
{
    return find(schema, key).has_value();
}

// None means the question makes no sense, because the key is absent or the text does not fit it;
// false means that the key holds another value.
std::optional<bool> GSettingsKeys::holds(const QString& schema, const QString& key, const QString& value)
{
    const std::optional<Found> found = find(schema, key);
    if (!found)
        return std::nullopt;
    const VariantHandle wanted = valueFor(*found, value);
    if (!wanted)
        return std::nullopt;
    const VariantHandle current(gio().settings_get_value(found->settings.get(), key.toUtf8().constData()));
    // Values are compared, not texts: for a double key "1" and "1.0" are equal.
    return current && g_variant_equal(current.get(), wanted.get());
}

bool GSettingsKeys::write(const QString& schema, const QString& key, const QString& value)
{
    const std::optional<Found> found = find(schema, key);
    if (!found)
        return false;
    const VariantHandle wanted = valueFor(*found, value);
    if (!wanted || !gio().settings_set_value(found->settings.get(), key.toUtf8().constData(), wanted.get()))
        return false;
    // The store writes in the background: wait for it.
    gio().settings_sync();
    // Reads the key back through a new settings object, so success means that the value is now in
    // force, not just that the write was accepted.
    return holds(schema, key, value).value_or(false);
}

bool GSettingsKeys::reset(const QString& schema, const QString& key)
{
    const std::optional<Found> found = find(schema, key);
    if (!found)
        return false;
    // Drops the user's value so that the default applies again. The result tells that the key
    // exists; the value is not read back as in write().
    gio().settings_reset(found->settings.get(), key.toUtf8().constData());
    gio().settings_sync();
    return true;
}

} // namespace quorvel

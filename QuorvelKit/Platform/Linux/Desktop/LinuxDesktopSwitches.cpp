// GIO's headers (through GioLibrary.h) come first: one of their structures
// has a member named like a Qt keyword macro.
#include "QuorvelKit/Platform/Linux/Desktop/GioLibrary.h"

#include "QuorvelKit/Platform/Linux/Desktop/LinuxDesktopSwitches.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Platform/DesktopControl.h"

#include <QStandardPaths>
#include <QStringList>

#include <memory>

namespace quorvel {
namespace {

QString unavailableHere()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable on this desktop"));
}

QString notTaken()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The desktop did not take the setting"));
}

struct SchemaUnref {
    void operator()(GSettingsSchema* schema) const { gio().settings_schema_unref(schema); }
};
struct ObjectUnref {
    void operator()(gpointer object) const { gio().object_unref(object); }
};
using SchemaHandle = std::unique_ptr<GSettingsSchema, SchemaUnref>;
using SettingsHandle = std::unique_ptr<GSettings, ObjectUnref>;

// The installed schema, looked up without GIO's abort on a missing one.
SchemaHandle lookUp(const QString& schema)
{
    if (!GioLibrary::get())
        return nullptr;
    GSettingsSchemaSource* source = gio().settings_schema_source_get_default();
    if (!source)
        return nullptr;
    return SchemaHandle(gio().settings_schema_source_lookup(source, schema.toUtf8().constData(), TRUE));
}

SettingsHandle settingsFor(GSettingsSchema* schema)
{
    return SettingsHandle(gio().settings_new_full(schema, nullptr, nullptr));
}

// Whether a current-desktop list (colon separated) names any of `names`.
bool listsAnyOf(const QString& currentDesktop, std::initializer_list<const char*> names)
{
    for (const QString& desktop : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        for (const char* name : names) {
            if (desktop.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

GSettingsSwitch::GSettingsSwitch(QList<Key> keys, std::optional<TextValues> texts)
    : m_keys(std::move(keys)), m_texts(std::move(texts))
{
}

bool GSettingsSwitch::hasKey(const QString& schema, const QString& key)
{
    const SchemaHandle handle = lookUp(schema);
    return handle && gio().settings_schema_has_key(handle.get(), key.toUtf8().constData());
}

QList<GSettingsSwitch::Key> GSettingsSwitch::installedKeys() const
{
    QList<Key> installed;
    for (const Key& key : m_keys) {
        if (hasKey(key.schema, key.key))
            installed.append(key);
    }
    return installed;
}

std::optional<bool> GSettingsSwitch::read()
{
    const QList<Key> installed = installedKeys();
    if (installed.isEmpty())
        return std::nullopt;
    const SchemaHandle schema = lookUp(installed.front().schema);
    if (!schema)
        return std::nullopt;
    const SettingsHandle settings = settingsFor(schema.get());
    const QByteArray key = installed.front().key.toUtf8();
    GVariant* value = gio().settings_get_value(settings.get(), key.constData());
    std::optional<bool> on;
    if (!m_texts && g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
        on = g_variant_get_boolean(value) != FALSE;
    else if (m_texts && g_variant_is_of_type(value, G_VARIANT_TYPE_STRING))
        on = QString::fromUtf8(g_variant_get_string(value, nullptr)) == m_texts->on;
    g_variant_unref(value);
    return on;
}

DesktopActionOutcome GSettingsSwitch::write(bool on)
{
    const QList<Key> installed = installedKeys();
    if (installed.isEmpty())
        return DesktopActionOutcome::unavailable(unavailableHere());
    for (const Key& key : installed) {
        const SchemaHandle schema = lookUp(key.schema);
        if (!schema)
            return DesktopActionOutcome::unavailable(unavailableHere());
        const QByteArray name = key.key.toUtf8();
        GVariant* value = m_texts ? g_variant_new_string((on ? m_texts->on : m_texts->off).toUtf8().constData())
                                  : g_variant_new_boolean(on ? TRUE : FALSE);
        g_variant_ref_sink(value);
        // A value outside the key's type or range would be a programming
        // error to GIO; it is checked first and reported instead.
        GSettingsSchemaKey* schemaKey = gio().settings_schema_get_key(schema.get(), name.constData());
        const bool fits = g_variant_is_of_type(value, gio().settings_schema_key_get_value_type(schemaKey))
            && gio().settings_schema_key_range_check(schemaKey, value);
        gio().settings_schema_key_unref(schemaKey);
        bool written = false;
        if (fits) {
            const SettingsHandle settings = settingsFor(schema.get());
            written = gio().settings_set_value(settings.get(), name.constData(), value) != FALSE;
        }
        g_variant_unref(value);
        if (!fits || !written)
            return DesktopActionOutcome::failed(notTaken());
    }
    // The settings store writes in the background: wait for it, then read back.
    gio().settings_sync();
    return read() == on ? DesktopActionOutcome::done() : DesktopActionOutcome::failed(notTaken());
}

std::unique_ptr<GSettingsSwitch> GSettingsSwitch::colorScheme()
{
    return std::make_unique<GSettingsSwitch>(
        QList<Key>{{QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme")}},
        TextValues{QStringLiteral("prefer-dark"), QStringLiteral("default")});
}

std::unique_ptr<GSettingsSwitch> GSettingsSwitch::fileChooserHiddenFiles()
{
    return std::make_unique<GSettingsSwitch>(
        QList<Key>{{QStringLiteral("org.gtk.gtk4.Settings.FileChooser"), QStringLiteral("show-hidden")},
                   {QStringLiteral("org.gtk.Settings.FileChooser"), QStringLiteral("show-hidden")}});
}

// ---- Plasma ------------------------------------------------------------------

PlasmaColorSchemeSwitch::PlasmaColorSchemeSwitch(ToolRunner& tools, QString tool) : m_tools(tools), m_tool(std::move(tool)) {}

std::optional<QString> PlasmaColorSchemeSwitch::currentScheme(const QByteArray& listing)
{
    static const QString marker = QStringLiteral("(current color scheme)");
    for (const QString& raw : QString::fromUtf8(listing).split(QLatin1Char('\n'))) {
        QString line = raw.trimmed();
        if (!line.endsWith(marker))
            continue;
        line.chop(marker.size());
        if (line.startsWith(QLatin1Char('*')))
            line.remove(0, 1);
        line = line.trimmed();
        if (!line.isEmpty())
            return line;
    }
    return std::nullopt;
}

bool PlasmaColorSchemeSwitch::isDarkScheme(const QString& name)
{
    return name.contains(QLatin1String("dark"), Qt::CaseInsensitive);
}

std::optional<bool> PlasmaColorSchemeSwitch::read()
{
    if (m_tool.isEmpty())
        return std::nullopt;
    try {
        const CapturedProcessOutput listed =
            m_tools.runCapturingOutput(m_tool, {QStringLiteral("--list-schemes")}, toolTimeoutSeconds);
        if (!listed.succeeded())
            return std::nullopt;
        const std::optional<QString> current = currentScheme(listed.output);
        if (!current)
            return std::nullopt;
        return isDarkScheme(*current);
    } catch (const Error&) {
        return std::nullopt;
    }
}

DesktopActionOutcome PlasmaColorSchemeSwitch::write(bool on)
{
    if (m_tool.isEmpty())
        return DesktopActionOutcome::unavailable(unavailableHere());
    try {
        const ProcessTermination applied =
            m_tools.run(m_tool, {QLatin1String(on ? darkScheme : lightScheme)}, toolTimeoutSeconds);
        // The tool also ends with a failure when the scheme was already set:
        // what counts is the scheme it reports afterwards.
        if (read() == on)
            return DesktopActionOutcome::done();
        return DesktopActionOutcome::failed(applied.succeeded() ? notTaken()
                                                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "plasma-apply-colorscheme failed")));
    } catch (const Error& error) {
        return DesktopActionOutcome::failed(error.description());
    }
}

// ---- desktop icons -----------------------------------------------------------

DesktopIconsSwitch::DesktopIconsSwitch(DesktopControl& desktop, QString currentDesktop)
    : m_desktop(desktop), m_currentDesktop(std::move(currentDesktop))
{
}

bool DesktopIconsSwitch::drawsDesktopIcons(const QString& currentDesktop)
{
    return listsAnyOf(currentDesktop, {"XFCE", "MATE", "X-Cinnamon"});
}

std::optional<bool> DesktopIconsSwitch::read()
{
    if (!drawsDesktopIcons(m_currentDesktop))
        return std::nullopt;
    return m_desktop.desktopIconsVisible();
}

DesktopActionOutcome DesktopIconsSwitch::write(bool on)
{
    if (!drawsDesktopIcons(m_currentDesktop) || !m_desktop.desktopIconsVisible())
        return DesktopActionOutcome::unavailable(unavailableHere());
    if (!m_desktop.setDesktopIconsVisible(on) || m_desktop.desktopIconsVisible() != on)
        return DesktopActionOutcome::failed(notTaken());
    return DesktopActionOutcome::done();
}

std::unique_ptr<DesktopSwitch> makeColorSchemeSwitch(const QString& currentDesktop, ToolRunner& tools)
{
    if (listsAnyOf(currentDesktop, {"GNOME", "Unity", "Budgie", "Pantheon", "ubuntu", "GNOME-Flashback"}))
        return GSettingsSwitch::colorScheme();
    if (listsAnyOf(currentDesktop, {"KDE"})) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("plasma-apply-colorscheme"));
        if (!tool.isEmpty())
            return std::make_unique<PlasmaColorSchemeSwitch>(tools, tool);
    }
    return nullptr;
}

} // namespace quorvel

/*
 * Reads and changes desktop settings by turning each request into an argument list for a
 * command-line tool. Requests pass through run to desktopToolOutput, which folds a missing tool, a
 * failed run and a thrown Error into one absent result, so callers cannot tell them apart. Values
 * are compared as parsed GVariants, and write reads the key back through holds before it reports
 * success.
 */
#include "QuorvelKit/Platform/Linux/Desktop/GSettingsTool.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/ProcessHelpers.h"

#include <QFileInfo>
#include <QStringList>

#include <glib.h>

#include <memory>

namespace quorvel {
namespace {

struct VariantUnref {
    void operator()(GVariant* value) const { g_variant_unref(value); }
};
using VariantHandle = std::unique_ptr<GVariant, VariantUnref>;

VariantHandle parse(const GVariantType* type, const QString& text)
{
    return VariantHandle(g_variant_parse(type, text.toUtf8().constData(), nullptr, nullptr, nullptr));
}

} // namespace

GSettingsTool::GSettingsTool(QString tool) : m_tool(std::move(tool)) {}

std::optional<QString> desktopToolOutput(const QString& tool, const QStringList& arguments, double timeoutSeconds)
{
    // A relative path is tested against the working directory and not searched in PATH, so the
    // tool is best named by its full path.
    if (!QFileInfo(tool).isExecutable())
        return std::nullopt;
    try {
        const CapturedProcessOutput out = runProcessSafelyCapturingOutput(tool, arguments, timeoutSeconds);
        if (!out.succeeded())
            return std::nullopt;
        return QString::fromUtf8(out.output).trimmed();
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<QString> GSettingsTool::run(const QStringList& arguments)
{
    return desktopToolOutput(m_tool, arguments, toolTimeoutSeconds);
}

std::optional<QString> GSettingsTool::get(const QString& schema, const QString& key)
{
    return run({QStringLiteral("get"), schema, key});
}

bool GSettingsTool::set(const QString& schema, const QString& key, const QString& value)
{
    // A run that succeeds without printing gives an empty string, which still counts as success;
    // only an absent result is a failure.
    return run({QStringLiteral("set"), schema, key, value}).has_value();
}

bool GSettingsTool::hasKey(const QString& schema, const QString& key)
{
    return run({QStringLiteral("range"), schema, key}).has_value();
}

std::optional<bool> GSettingsTool::holds(const QString& schema, const QString& key, const QString& value)
{
    // The tool prints the value with its type where the text alone would
    // read as another ("uint32 5"); the wanted text is read as that type.
    const std::optional<QString> printed = get(schema, key);
    if (!printed)
        return std::nullopt;
    const VariantHandle current = parse(nullptr, *printed);
    if (!current)
        return std::nullopt;
    // Text that does not fit the current type, such as "abc" for a uint32, parses to null and
    // gives no answer rather than false.
    const VariantHandle wanted = parse(g_variant_get_type(current.get()), value);
    if (!wanted)
        return std::nullopt;
    // Type and value are compared, not spelling: 'a' and "a" are the same string.
    return g_variant_equal(current.get(), wanted.get()) != FALSE;
}

bool GSettingsTool::write(const QString& schema, const QString& key, const QString& value)
{
    // The tool refuses a value outside the key's type or range.
    return set(schema, key, value) && holds(schema, key, value).value_or(false);
}

bool GSettingsTool::reset(const QString& schema, const QString& key)
{
    return run({QStringLiteral("reset"), schema, key}).has_value();
}

} // namespace quorvel

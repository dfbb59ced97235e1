/*
 * Defines the widgets' configuration intents and turns stored choices into usable ones. resolved()
 * cleans a whole set of values against an intent's options, while selectedMetric() reads one
 * metric and falls back by itself, so it also accepts values that were never resolved.
 */
#include "QuorvelWidgets/Widgets/WidgetIntent.h"

namespace quorvel {

WidgetIntentValues WidgetIntentDefinition::resolved(const WidgetIntentValues& stored) const
{
    WidgetIntentValues out;
    for (const WidgetIntentParameter& parameter : parameters) {
        // An absent name yields a null string, which is then checked like any other value. Stored
        // {metric: "gpu", size: "2"} resolves to {metric: "cpu"} for the metric intent.
        const QString value = stored.value(parameter.name);
        const bool offered = std::any_of(parameter.options.cbegin(), parameter.options.cend(),
                                         [&](const WidgetIntentParameter::Option& o) { return o.raw == value; });
        out.insert(parameter.name, offered ? value : parameter.defaultRaw);
    }
    return out;
}

WidgetIntentDefinition emptyWidgetIntent()
{
    return {QStringLiteral("EmptyWidgetIntent"), QT_TRANSLATE_NOOP("Quorvel", "Quorvel"), {}};
}

WidgetIntentDefinition selectMetricIntent()
{
    WidgetIntentParameter metric{QStringLiteral("metric"), QT_TRANSLATE_NOOP("Quorvel", "Metric"), {},
                                 rawValue(WidgetMetricKind::cpu)};
    // The options come from the enum's own table, so raw texts offered here are those fromRaw()
    // can read back.
    for (const auto& c : EnumTraits<WidgetMetricKind>::cases)
        metric.options.append({QString::fromUtf8(c.raw), c.displayName});
    return {QStringLiteral("SelectMetricIntent"), QT_TRANSLATE_NOOP("Quorvel", "Select Metric"), {metric}};
}

WidgetMetricKind selectedMetric(const WidgetIntentValues& values)
{
    return fromRaw<WidgetMetricKind>(values.value(QStringLiteral("metric"))).value_or(WidgetMetricKind::cpu);
}

} // namespace quorvel

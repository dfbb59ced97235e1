#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

namespace quorvel {

// The metric the system snapshot widget shows. Its cases are, in order, the
// first three dashboard metrics of the same names.
enum class WidgetMetricKind { cpu, memory, disk };

template <>
struct EnumTraits<WidgetMetricKind> {
    static constexpr std::array<EnumCase<WidgetMetricKind>, 3> cases{{
        {WidgetMetricKind::cpu, "cpu", QT_TRANSLATE_NOOP("Quorvel", "CPU")},
        {WidgetMetricKind::memory, "memory", QT_TRANSLATE_NOOP("Quorvel", "Memory")},
        {WidgetMetricKind::disk, "disk", QT_TRANSLATE_NOOP("Quorvel", "Disk")},
    }};
};

// The values a user chose for one widget's parameters, by parameter name, as
// raw texts ("metric" -> "memory"). Kept per placed widget.
using WidgetIntentValues = QMap<QString, QString>;

// One parameter of a configuration intent, as the edit form shows it: a
// titled choice among fixed options.
struct WidgetIntentParameter {
    struct Option {
        QString raw;
        const char* title; // English key
        bool operator==(const Option& other) const { return raw == other.raw && QByteArray(title) == other.title; }
    };

    QString name;
    const char* title; // English key
    QList<Option> options;
    QString defaultRaw;

    bool operator==(const WidgetIntentParameter& other) const
    {
        return name == other.name && QByteArray(title) == other.title && options == other.options
            && defaultRaw == other.defaultRaw;
    }
};

// A widget's configuration intent: its title and parameters. The edit form
// is built from the parameters alone, so an intent without any shows none.
struct WidgetIntentDefinition {
    QString typeName;
    const char* title; // English key
    QList<WidgetIntentParameter> parameters;

    bool operator==(const WidgetIntentDefinition& other) const
    {
        return typeName == other.typeName && QByteArray(title) == other.title && parameters == other.parameters;
    }

    // `stored` reduced to this intent's parameters, each holding one of its
    // options: a missing or unknown value takes the parameter's default, names
    // the intent does not have are dropped.
    WidgetIntentValues resolved(const WidgetIntentValues& stored) const;
};

// The intent without parameters ("Quorvel").
WidgetIntentDefinition emptyWidgetIntent();

// The intent of the system snapshot widget ("Select Metric"): one parameter
// "metric" titled "Metric", options CPU, Memory, Disk, default CPU.
WidgetIntentDefinition selectMetricIntent();

// The metric of resolved or stored values; CPU when absent or unknown.
WidgetMetricKind selectedMetric(const WidgetIntentValues& values);

} // namespace quorvel

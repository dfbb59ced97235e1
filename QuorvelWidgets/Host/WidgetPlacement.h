#pragma once

#include "QuorvelWidgets/Widgets/WidgetFamily.h"
#include "QuorvelWidgets/Widgets/WidgetIntent.h"

#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <QUuid>

namespace quorvel {

// One widget the user placed on the desktop: which widget, its size, where
// it sits (the screen's name and the top-left corner in desktop
// coordinates) and its configuration values.
struct WidgetPlacement {
    QUuid instanceID;
    QString kind;
    WidgetFamily family = WidgetFamily::systemSmall;
    QString screen;
    QPoint position;
    WidgetIntentValues intent;

    bool operator==(const WidgetPlacement&) const = default;

    // {"instanceID", "kind", "family", "screen", "x", "y", "intent": {name: value}};
    // the id in upper case without braces.
    QJsonObject toJson() const;
    // Throws DecodeError for a missing or mistyped member, a bad id or an
    // unknown family.
    static WidgetPlacement fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel

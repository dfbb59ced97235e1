#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QTimeZone>

namespace quorvel {

// A weekly window in which keep-awake starts by itself. Weekdays are numbered
// 1 = Sunday ... 7 = Saturday. The window runs from startMinutes up to (not
// including) endMinutes after midnight; an end before the start makes a night
// window that belongs to the weekday on which it starts.
struct KeepAwakeSchedule {
    bool isEnabled = false;
    QSet<int> weekdays;
    int startMinutes = 0;
    int endMinutes = 0;

    bool operator==(const KeepAwakeSchedule&) const = default;

    // Disabled, Monday to Friday, 09:00-18:00.
    static KeepAwakeSchedule defaultSchedule();

    // "09:00–18:00": the window only, not localized.
    QString summaryText() const;
    // Whether `date`, seen in `zone`, falls inside the window.
    bool contains(Date date, const QTimeZone& zone) const;

    // {"isEnabled", "weekdays", "startMinutes", "endMinutes"}, all four required.
    QJsonObject toJson() const;
    static KeepAwakeSchedule fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel

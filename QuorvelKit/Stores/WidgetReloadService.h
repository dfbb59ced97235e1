#pragma once

#include <QString>

namespace quorvel {

// Asks the widget program to reload widget timelines after a shared file
// changed: every widget after the shared history file, or the widgets of one
// kind ("DataPlanWidget") after the file only they read. WidgetReloadFiles
// carries the requests to the widget program; this base reloads nothing, for
// callers with no widget program to tell (the widget program still picks the
// file up on its own next refresh). May be called from any thread and returns
// at once.
class WidgetReloadService {
public:
    virtual ~WidgetReloadService() = default;

    virtual void reloadAllTimelines() {}
    virtual void reloadTimelines(const QString& kind) { Q_UNUSED(kind); }
};

} // namespace quorvel

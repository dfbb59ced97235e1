#pragma once

namespace quorvel {

// Asks the widget program to reload every widget timeline after the shared
// history file changed. The platform layer's widget centre implements it;
// until that layer is part of the kit, this base reloads nothing (the widget
// program still picks the file up on its own next refresh). May be called from
// any thread and returns at once.
class WidgetReloadService {
public:
    virtual ~WidgetReloadService() = default;

    virtual void reloadAllTimelines() {}
};

} // namespace quorvel

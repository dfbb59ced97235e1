#pragma once

#include "Quorvel/Shortcuts/HotKeyAction.h"

#include <QMap>

#include <functional>

namespace quorvel::test {

// A handler for every shortcut action (the mute's too), doing nothing unless
// `given` names it: what the shortcuts controller requires to be made.
inline QMap<HotKeyAction, std::function<void()>> idleShortcutHandlers(QMap<HotKeyAction, std::function<void()>> given = {})
{
    for (HotKeyAction action : hotkey_actions::all())
        if (!given.contains(action))
            given.insert(action, [] {});
    return given;
}

} // namespace quorvel::test

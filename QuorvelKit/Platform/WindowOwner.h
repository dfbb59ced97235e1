#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel {

// A top-level window of the desktop and the process that owns it.
struct WindowOwner {
    qint32 pid = 0;
    QString windowClass;    // WM_CLASS class ("Firefox")
    QString windowInstance; // WM_CLASS instance ("Navigator")

    bool operator==(const WindowOwner&) const = default;
};

} // namespace quorvel

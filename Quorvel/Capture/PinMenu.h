#pragma once

#include <QList>
#include <QString>

#include <functional>

class QMenu;

namespace quorvel {

class PinnedScreenshotWindowController;

// A pin's context menu, built from the pin's state when it opens: close,
// edit, collapse, the scale and opacity presets, the turns and flips, text
// recognition, copying, click-through (where it is offered) and closing
// every pin.
namespace PinMenu {

struct Entry {
    QString text;                // empty: a divider
    std::function<void()> run;   // empty for a divider or a submenu
    QList<Entry> submenu;
};

QList<Entry> entries(PinnedScreenshotWindowController& controller);
QList<Entry> scalePresets(PinnedScreenshotWindowController& controller);
QList<Entry> opacityPresets(PinnedScreenshotWindowController& controller);
void populate(QMenu& menu, const QList<Entry>& entries);

} // namespace PinMenu
} // namespace quorvel

#pragma once

#include <QColor>
#include <QString>

#include <functional>

namespace quorvel {

// A small confirmation card shown near the bottom of the screen under the
// pointer (after a screenshot was saved, for example). It never takes focus,
// dismisses itself after `durationSeconds`, and a click runs `onTap` and then
// dismisses it. `systemImage` names a symbol of the program's icon set.
struct HeadsUpCard {
    QString title;
    QString subtitle;
    QString systemImage;
    QColor tint;
    double durationSeconds = 3;
    std::function<void()> onTap;
};

// Where kit code shows such cards; the program's composition root installs the
// view that draws them. At most one card is visible: a new one replaces the
// old at once. Main thread.
class HeadsUpPresenter {
public:
    virtual ~HeadsUpPresenter() = default;
    virtual void show(const HeadsUpCard& card) = 0;
    // Removes the visible card, faded or at once; nothing when none is shown.
    virtual void dismiss(bool animated) = 0;
};

} // namespace quorvel

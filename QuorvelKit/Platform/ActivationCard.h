#pragma once

#include <QColor>
#include <QString>

#include <functional>

namespace quorvel {

// A short-lived card telling the user that something just happened, which the
// user may click. Main thread.
class ActivationCard {
public:
    virtual ~ActivationCard() = default;
    // Replaces any card showing. It goes by itself after `durationSeconds`;
    // a click runs `onTap` (main thread) and closes it. Texts are plain text.
    virtual void show(const QString& title, const QString& subtitle, const QString& systemImage, const QColor& tint,
                      double durationSeconds, std::function<void()> onTap) = 0;
    // Removes the card showing, if any.
    virtual void dismiss() = 0;
};

} // namespace quorvel

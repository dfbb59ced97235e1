#pragma once

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Platform/ActivationCard.h"

#include <functional>

namespace quorvel {

// An activation card drawn in the program's own heads-up window, for a
// desktop that shows no notifications. The presenter is looked up at each
// call: the window is made after the engines that show cards. Main thread.
class HeadsUpActivationCard final : public ActivationCard {
public:
    explicit HeadsUpActivationCard(std::function<HeadsUpPresenter*()> presenter);

    void show(const QString& title, const QString& subtitle, const QString& systemImage, const QColor& tint,
              double durationSeconds, std::function<void()> onTap) override;
    void dismiss() override;

private:
    std::function<HeadsUpPresenter*()> m_presenter;
};

} // namespace quorvel

/*
 * Forwards card requests to a presenter looked up anew on each call, so the presenter may appear,
 * change or go away between calls. With an empty lookup function or a null result, the request is
 * dropped silently and onTap is not kept.
 */
#include "QuorvelKit/Capture/HeadsUpActivationCard.h"

namespace quorvel {

HeadsUpActivationCard::HeadsUpActivationCard(std::function<HeadsUpPresenter*()> presenter) : m_presenter(std::move(presenter)) {}

void HeadsUpActivationCard::show(const QString& title, const QString& subtitle, const QString& systemImage, const QColor& tint,
                                 double durationSeconds, std::function<void()> onTap)
{
    if (HeadsUpPresenter* presenter = m_presenter ? m_presenter() : nullptr)
        presenter->show(HeadsUpCard{title, subtitle, systemImage, tint, durationSeconds, std::move(onTap)});
}

void HeadsUpActivationCard::dismiss()
{
    if (HeadsUpPresenter* presenter = m_presenter ? m_presenter() : nullptr)
        presenter->dismiss(true);
}

} // namespace quorvel

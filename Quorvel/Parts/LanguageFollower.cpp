/*
 * Collapses the run of language-change events into one queued callback, and uses that to replace
 * whole windows, giving each replacement a follower of its own.
 */
#include "Quorvel/Parts/LanguageFollower.h"

#include <QEvent>
#include <QWidget>

namespace quorvel {

LanguageFollower::LanguageFollower(QWidget& watched, std::function<void()> retranslate)
    : QObject(&watched), m_retranslate(std::move(retranslate))
{
    watched.installEventFilter(this);
}

bool LanguageFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == parent() && !m_pending) {
        m_pending = true;
        QMetaObject::invokeMethod(this, &LanguageFollower::run, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void LanguageFollower::run()
{
    // Cleared before the callback, so a language change arriving while it runs queues another run.
    m_pending = false;
    m_retranslate();
}

void remakeOnLanguageChange(QWidget& window, std::function<QWidget*()> make, std::function<void(QWidget*)> adopt)
{
    new LanguageFollower(window, [old = &window, make = std::move(make), adopt = std::move(adopt)] {
        QWidget* fresh = make();
        fresh->resize(old->size());
        fresh->move(old->pos());
        if (old->isVisible())
            fresh->show();
        adopt(fresh);
        remakeOnLanguageChange(*fresh, make, adopt);
        old->hide();
        // The follower running this lambda is a child of the old window, so deleting the window at
        // once would destroy the lambda mid-call.
        old->deleteLater();
    });
}

} // namespace quorvel

#include "QuorvelWidgets/Views/PressLog.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace quorvel {

PressLog::PressLog(QWidget* window, const QLoggingCategory& category, QString name)
    : QObject(window), m_window(window), m_category(category), m_name(std::move(name))
{
}

void PressLog::watch(QWidget* window, const QLoggingCategory& category, const QString& name)
{
    if (!window || !category.isDebugEnabled())
        return;
    auto* log = new PressLog(window, category, name);
    // The window system's window, which takes the presses before any
    // control does, exists once the window is shown.
    window->installEventFilter(log);
    if (window->windowHandle()) {
        window->windowHandle()->installEventFilter(log);
        log->m_watchingHandle = true;
    }
}

bool PressLog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show && !m_watchingHandle && m_window->windowHandle()) {
            m_window->windowHandle()->installEventFilter(this);
            m_watchingHandle = true;
        }
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QLatin1String what(event->type() == QEvent::MouseButtonPress ? "press" : "release");
        // Queued twice: said after the press or release has reached its
        // control, and after the work that control queued in turn (a tile's
        // click switches its section on a queued connection).
        QMetaObject::invokeMethod(this, [this, at, what] {
            QMetaObject::invokeMethod(this, [this, at, what] {
                qCDebug(m_category).noquote()
                    << QStringLiteral("%1 %2 handled at %3,%4").arg(m_name, what).arg(at.x()).arg(at.y());
            }, Qt::QueuedConnection);
        }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorvel

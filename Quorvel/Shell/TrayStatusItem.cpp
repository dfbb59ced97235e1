#include "Quorvel/Shell/TrayStatusItem.h"

#include <QCursor>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTray, "quorvel.app.tray")

namespace quorvel {

TrayStatusItem::TrayStatusItem(QObject* parent) : StatusItem(parent)
{
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        qCDebug(lcTray) << "activated" << reason;
        // The second press of a quick pair arrives as a double click alone:
        // it is a click all the same, so each press toggles the popover.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            emit leftClicked(QCursor::pos());
    });
}

bool TrayStatusItem::isAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayStatusItem::setIcon(const QIcon& icon)
{
    m_icon.setIcon(icon);
}

void TrayStatusItem::setToolTip(const QString& text)
{
    m_icon.setToolTip(text);
}

void TrayStatusItem::setContextMenu(QMenu* menu)
{
    m_icon.setContextMenu(menu);
}

void TrayStatusItem::setVisible(bool visible)
{
    m_icon.setVisible(visible);
}

QRect TrayStatusItem::geometry() const
{
    return m_icon.geometry();
}

bool TrayStatusItem::isUnderPointer() const
{
    const QRect icon = m_icon.geometry();
    return icon.isValid() && icon.contains(QCursor::pos());
}

} // namespace quorvel

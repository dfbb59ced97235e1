#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QMenu;

namespace quorvel {

// The application's icon in the desktop's tray: an image, a tooltip, a
// context menu and the user's clicks. No tray shows text beside an icon, so
// the title lives in the tooltip and a short value may be drawn into the image.
// Main thread only.
class StatusItem : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setToolTip(const QString& text) = 0;
    // The menu the tray opens on a right click; not owned.
    virtual void setContextMenu(QMenu* menu) = 0;
    virtual void setVisible(bool visible) = 0;
    // The icon's rectangle on screen, or an invalid one when the tray does
    // not say (trays that host items over D-Bus).
    virtual QRect geometry() const = 0;
    // Whether the pointer is on the icon now (false where the tray does not say).
    virtual bool isUnderPointer() const { return false; }

signals:
    // A primary click; `pointer` is where the pointer was at that moment.
    void leftClicked(QPoint pointer);
};

} // namespace quorvel

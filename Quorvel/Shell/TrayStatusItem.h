#pragma once

#include "Quorvel/Shell/StatusItem.h"

#include <QSystemTrayIcon>

namespace quorvel {

// The status item over Qt's tray icon: a StatusNotifierItem over D-Bus where a
// watcher runs, an XEmbed icon otherwise. A right click opens the context
// menu through the tray itself; a double click is two clicks.
class TrayStatusItem final : public StatusItem {
    Q_OBJECT
public:
    explicit TrayStatusItem(QObject* parent = nullptr);

    // Whether the desktop offers a tray at all.
    static bool isAvailable();

    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setContextMenu(QMenu* menu) override;
    void setVisible(bool visible) override;
    QRect geometry() const override;
    bool isUnderPointer() const override;

private:
    QSystemTrayIcon m_icon;
};

} // namespace quorvel

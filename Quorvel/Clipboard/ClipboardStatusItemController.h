#pragma once

#include "QuorvelKit/Foundation/ClipboardItem.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/FrontmostApplication.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace quorvel {

class ClipboardMenuBarPopoverView;
class ClipboardMonitor;
class ColorSchemeSource;
class ClipboardVaultEngine;
class ClipboardVaultWindowController;
class MenuBarOverflowController;
class Settings;
class StatusItem;

// The clipboard history's own tray icon: a click opens its quick view
// (380 × 470) by the icon, having first remembered the window the user was
// in, so that an entry can be pasted back there. The user switches the icon
// from the main icon's menu; the choice is kept under "clipboardHUDEnabled"
// (on when missing: the first start writes true). While shown it is one of
// the overflow controller's secondary icons.
// Main thread only; lives as long as the process.
class ClipboardStatusItemController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* enabledKey = "clipboardHUDEnabled";
    static constexpr const char* symbol = "list.clipboard";

    struct Dependencies {
        Settings* settings = nullptr;
        MenuBarOverflowController* overflow = nullptr;
        // A new tray icon; none while the desktop has no tray.
        std::function<std::unique_ptr<StatusItem>()> makeStatusItem;
        ClipboardVaultEngine* vault = nullptr;
        ClipboardMonitor* monitor = nullptr;
        FrontmostApplicationControl* frontmost = nullptr;
        ClipboardVaultWindowController* vaultWindow = nullptr;
        std::function<Date()> clock;
        // The desktop's scheme the screen follows; none: the application
        // palette's lightness decides.
        ColorSchemeSource* colorScheme = nullptr;
        qint64 ownPid = 0; // this program's process: its windows are never a paste target
    };

    explicit ClipboardStatusItemController(Dependencies dependencies, QObject* parent = nullptr);
    // Sets the icon's tooltip again in the interface language now.
    void retranslate();
    ~ClipboardStatusItemController() override;

    bool isEnabled() const { return m_enabled; }
    // Stores the choice and shows or removes the icon; the same value again
    // changes nothing.
    void setEnabled(bool enabled);
    void trayHostAppeared();

    // The icon's click: remembers the window in front and opens the quick
    // view near `pointer`, or closes it when open.
    void togglePopover(const QPoint& pointer);
    bool isPopoverShown() const;
    void closePopover();
    // Closes the quick view and pastes into the remembered window.
    std::optional<QString> paste(const ClipboardItem& item);

    StatusItem* statusItem() const { return m_item.get(); }
    // The quick view and its window, built on first use.
    ClipboardMenuBarPopoverView* view()
    {
        ensurePopover();
        return m_view;
    }
    QWidget* popoverWindow();
    const std::optional<FrontmostApplication>& previousApp() const { return m_previousApp; }

signals:
    void enabledChanged(bool enabled);

private:
    void installStatusItem();
    void removeStatusItem();
    void ensurePopover();

    class Popover;

    Dependencies m_deps;
    bool m_enabled = true;
    std::unique_ptr<StatusItem> m_item;
    // Held while the quick view asks a question in a window of its own, so
    // the quick view does not close under it.
    PopoverDismissGuard m_guard;
    std::unique_ptr<Popover> m_popover;
    ClipboardMenuBarPopoverView* m_view = nullptr;
    std::optional<FrontmostApplication> m_previousApp;
};

} // namespace quorvel

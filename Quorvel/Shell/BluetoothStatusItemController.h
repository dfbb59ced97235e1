#pragma once

#include "Quorvel/Bluetooth/BluetoothBatteries.h"

#include "QuorvelKit/Foundation/Date.h"

#include <QFuture>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace quorvel {

class BluetoothBatteryList;
class BluetoothBatteryWatch;
class ColorSchemeSource;
class MenuBarOverflowController;
class Settings;
class StatusItem;

// The optional second tray icon: the lowest battery level among the
// Bluetooth peripherals and earphones, and on a click a small window with
// the full list. The user switches it on and off from the main icon's menu;
// the choice is kept under "bluetoothHUDEnabled" (off when missing). While
// shown it is one of the overflow controller's secondary icons.
//
// No panel shows text beside a tray icon: the level ("12") is drawn into the
// icon and the title (" 12%") goes into its tooltip. The title is read again
// when the item is shown, when its window opens and whenever the watch says a
// battery changed.
//
// Main thread only; lives as long as the process.
class BluetoothStatusItemController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* enabledKey = "bluetoothHUDEnabled";
    static constexpr const char* symbol = "personalhotspot";

    struct Dependencies {
        Settings* settings = nullptr;
        MenuBarOverflowController* overflow = nullptr;
        // A new tray icon; none while the desktop has no tray (the choice is
        // kept, nothing is shown until a tray comes up).
        std::function<std::unique_ptr<StatusItem>()> makeStatusItem;
        // Both lists, read off the main thread.
        std::function<QFuture<BluetoothBatteries>()> read;
        BluetoothBatteryWatch* watch = nullptr;
        std::function<Date()> clock; // default: the wall clock
        // The desktop's scheme the panel follows; none: the application
        // palette's lightness decides.
        ColorSchemeSource* colorScheme = nullptr;
    };

    explicit BluetoothStatusItemController(Dependencies dependencies, QObject* parent = nullptr);
    ~BluetoothStatusItemController() override;

    bool isEnabled() const { return m_enabled; }
    // Stores the choice and shows or removes the tray icon; the same value
    // again changes nothing and writes nothing.
    void setEnabled(bool enabled);
    // Sets the icon's tooltip again in the interface language now.
    void retranslate();
    // A tray host came up, after launch or again after a restart: when
    // switched on, the icon is made anew so that it shows there.
    void trayHostAppeared();

    // The icon's click: opens the window near `pointer` with a fresh read, or
    // closes it when it is open.
    void togglePopover(const QPoint& pointer);
    bool isPopoverShown() const;
    void closePopover();

    StatusItem* statusItem() const { return m_item.get(); }
    // " 12%" for the lowest level, empty when nothing reports one.
    const QString& title() const { return m_title; }
    // The list of the open window; null while closed.
    BluetoothBatteryList* list() const;
    QWidget* popoverWindow() const;

    static QString titleFor(const BluetoothBatteries& batteries);

signals:
    void enabledChanged(bool enabled);
    void titleChanged();

private:
    void installStatusItem();
    void removeStatusItem();
    void refreshTitle(std::function<void(const BluetoothBatteries&)> then = {});
    void applyTitle(const BluetoothBatteries& batteries);

    class Popover;

    Dependencies m_deps;
    bool m_enabled = false;
    std::unique_ptr<StatusItem> m_item;
    std::unique_ptr<Popover> m_popover;
    QString m_title;
    std::optional<int> m_lowest;
};

} // namespace quorvel

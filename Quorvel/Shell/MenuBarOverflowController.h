#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace quorvel {

class Settings;
class StatusItem;

// One small chevron icon in the tray that hides or shows the program's
// secondary tray icons (the Bluetooth batteries, the clipboard) at once, and
// remembers the choice under "menuBarOverflowCollapsed".
//
// Owners register a secondary item right after making it and unregister it
// just before removing it; the controller only shows and hides them. After
// each registration or toggle every registered item is visible exactly when
// the group is not collapsed; the chevron is visible exactly while at least one
// item is registered, and points left while collapsed, right otherwise.
//
// The panel decides where tray icons go: the chevron is one more icon at a
// place of the panel's choosing, not a fold that holds the others.
//
// Main thread only; lives as long as the process.
class MenuBarOverflowController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* collapsedKey = "menuBarOverflowCollapsed";

    // `chevron`: the controller's own tray icon; none where the desktop has no
    // tray (then the state is kept and applied all the same).
    MenuBarOverflowController(Settings& settings, std::unique_ptr<StatusItem> chevron, QObject* parent = nullptr);
    ~MenuBarOverflowController() override;

    // A tray host came up (after launch, or again after a restart): the
    // chevron is `chevron` from now on, in the state the group is in.
    void setChevron(std::unique_ptr<StatusItem> chevron);

    void registerCollapsible(StatusItem* item);
    void unregisterCollapsible(StatusItem* item);
    // Flips the group, stores the choice and applies it (the chevron's click
    // and the context menu's entry).
    void toggle();

    bool isCollapsed() const { return m_collapsed; }
    const QList<StatusItem*>& collapsibleItems() const { return m_items; }
    bool isChevronVisible() const { return m_chevronVisible; }
    // "chevron.compact.left" while collapsed, "chevron.compact.right" otherwise.
    QString chevronSymbol() const;

    static QString toolTip();

signals:
    void collapsedChanged(bool collapsed);

private:
    void applyVisibility();
    void setChevronVisible(bool visible);
    void updateChevronImage();

    Settings& m_settings;
    std::unique_ptr<StatusItem> m_chevron;
    QList<StatusItem*> m_items;
    bool m_collapsed = false;
    bool m_chevronVisible = false;
};

} // namespace quorvel

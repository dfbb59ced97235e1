#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

namespace quorvel::toggles {

// The items the panel's menus are made of.

// Outside text (an application's or a network's name) as a menu title: an
// ampersand stays an ampersand instead of marking a shortcut.
QString menuText(const QString& text);

// An item that runs `run`; ticked items are checkable and checked.
QAction* addItem(QMenu& menu, const QString& title, std::function<void()> run);
QAction* addTicked(QMenu& menu, const QString& title, bool ticked, std::function<void()> run);
// An item that ends something (red symbol, marked "destructive").
QAction* addDestructive(QMenu& menu, const QString& title, const QString& symbol, std::function<void()> run);
// A line of text that cannot be chosen.
QAction* addNote(QMenu& menu, const QString& text);

// The menu's items as texts, one per line, submenus indented by two spaces
// per level: "✓ " before a ticked item, "-" for a divider, "(off) " before
// an item that cannot be chosen, "! " before a destructive one, "▸ " before
// a submenu's title.
QStringList describeMenu(const QMenu& menu);
// The item with that title (after the same indentation rules as
// describeMenu, without the markers), searched through the submenus; null
// when there is none.
QAction* findItem(const QMenu& menu, const QString& title);

} // namespace quorvel::toggles

/*
 * Builds menu items on Qt menus and reads finished menus back as plain text. Items come from
 * addItem or addNote, and the ticked and destructive variants add their state to what addItem
 * returns. Reading walks the action tree, emitting aboutToShow on each submenu before descending
 * so that submenus filled on opening have their items.
 */
#include "Quorvel/Toggles/MenuItems.h"

#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QAction>
#include <QMenu>

namespace quorvel::toggles {
namespace {

QString plainTitle(const QAction& action)
{
    return QString(action.text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void describeInto(const QMenu& menu, const QString& indent, QStringList& lines)
{
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            lines.append(indent + QStringLiteral("-"));
            continue;
        }
        // The markers add up in this fixed order, so an unavailable ticked submenu reads "▸ (off)
        // ✓ Title".
        QString line = indent;
        if (action->menu())
            line += QStringLiteral("▸ ");
        if (!action->isEnabled())
            line += QStringLiteral("(off) ");
        if (action->property("destructive").toBool())
            line += QStringLiteral("! ");
        if (action->isCheckable() && action->isChecked())
            line += QStringLiteral("✓ ");
        lines.append(line + plainTitle(*action));
        if (QMenu* sub = action->menu()) {
            // A submenu fills itself as it opens: a description opens it in thought.
            emit sub->aboutToShow();
            describeInto(*sub, indent + QStringLiteral("  "), lines);
        }
    }
}

} // namespace

QString menuText(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QAction* addItem(QMenu& menu, const QString& title, std::function<void()> run)
{
    QAction* action = menu.addAction(title);
    // The menu is the connection's context, so `run` goes away with it. `run` must hold a
    // callable, as an empty std::function throws when called.
    QObject::connect(action, &QAction::triggered, &menu, [run = std::move(run)] { run(); });
    return action;
}

QAction* addTicked(QMenu& menu, const QString& title, bool ticked, std::function<void()> run)
{
    QAction* action = addItem(menu, title, std::move(run));
    action->setCheckable(true);
    // setChecked emits toggled, not triggered, so setting the tick here doesn't call `run`.
    action->setChecked(ticked);
    return action;
}

QAction* addDestructive(QMenu& menu, const QString& title, const QString& symbol, std::function<void()> run)
{
    QAction* action = addItem(menu, title, std::move(run));
    action->setProperty("destructive", true);
    action->setIcon(QIcon(SymbolIcons::pixmap(symbol, 14, ViewEnvironment::colors(&menu).red, menu.devicePixelRatioF())));
    return action;
}

QAction* addNote(QMenu& menu, const QString& text)
{
    QAction* action = menu.addAction(text);
    action->setEnabled(false);
    return action;
}

QStringList describeMenu(const QMenu& menu)
{
    QStringList lines;
    describeInto(menu, QString(), lines);
    return lines;
}

// Searches depth first and returns the first match. A submenu's own title never matches, only the
// items inside it.
QAction* findItem(const QMenu& menu, const QString& title)
{
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (plainTitle(*action) == title && !action->menu())
            return action;
        if (QMenu* sub = action->menu()) {
            emit sub->aboutToShow();
            if (QAction* found = findItem(*sub, title))
                return found;
        }
    }
    return nullptr;
}

} // namespace quorvel::toggles

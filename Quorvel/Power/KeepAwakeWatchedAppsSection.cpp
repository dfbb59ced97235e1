/*
 * Lets the user decide which applications the controller watches: through a menu, by picking a
 * desktop entry, or by typing a name. All three routes end in a call on the controller, which
 * holds the list. The menu is refilled by buildMenu() whenever it opens, so it reads the current
 * lists, while the count on the button changes only with render(), which neither the constructor
 * nor the handlers call. menuItems() and chooseMenuItem() use the same buildMenu() and thus see
 * what a user would see.
 */
#include "Quorvel/Power/KeepAwakeWatchedAppsSection.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Power/KeepAwakeCardCommon.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Power/SleepBlockersCard.h"

#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Names are outside text: an ampersand must not become a shortcut.
QString menuText(const QString& name)
{
    // Qt draws a doubled ampersand as a single one: "R&D" is stored as "R&&D" and reads "R&D". The
    // copy is needed because replace() changes the string it is called on.
    return QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// The controller and the dismiss guard are not owned here and must outlive this widget.
KeepAwakeWatchedAppsSection::KeepAwakeWatchedAppsSection(KeepAwakeController& keepAwake, Dependencies dependencies,
                                                         QWidget* parent)
    : QWidget(parent), m_keepAwake(keepAwake), m_deps(std::move(dependencies))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);

    auto* first = new QHBoxLayout;
    first->setSpacing(6);
    m_menuButton = new QToolButton;
    m_menuButton->setFont(CardStyle::caption2(QFont::Medium));
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setAutoRaise(true);
    // Hides Qt's own menu arrow, since render() puts one into the button's text.
    m_menuButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    followCardScheme(m_menuButton);
    auto* menu = new QMenu(m_menuButton);
    m_menuButton->setMenu(menu);
    // aboutToShow comes before the menu appears, so the items are fresh when it is drawn. This
    // connection is tied to this one QMenu, which is why buildMenu() refills it instead of making
    // another.
    connect(menu, &QMenu::aboutToShow, this, &KeepAwakeWatchedAppsSection::buildMenu);
    first->addWidget(m_menuButton);
    first->addStretch(1);
    m_addApp = keepawake::borderedButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add App…")));
    first->addWidget(m_addApp);
    column->addLayout(first);
    connect(m_addApp, &QAbstractButton::clicked, this, &KeepAwakeWatchedAppsSection::addAppFromFile);

    auto* second = new QHBoxLayout;
    second->setSpacing(4);
    m_appField = new QLineEdit;
    m_appField->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Type an application name (e.g. Signal)")));
    m_appField->setFont(CardStyle::caption2());
    followCardScheme(m_appField);
    second->addWidget(m_appField, 1);
    m_watch = keepawake::borderedButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Watch")));
    second->addWidget(m_watch);
    column->addLayout(second);
    // Watch works only while the trimmed text is not empty. The call below sets the first state,
    // as textChanged has not fired yet.
    const auto updateWatch = [this] {
        m_watch->setEnabled(!SleepBlockersCard::trimmedInput(m_appField->text()).isEmpty());
    };
    connect(m_appField, &QLineEdit::textChanged, this, updateWatch);
    updateWatch();
    connect(m_watch, &QAbstractButton::clicked, this, [this] {
        // Must come before the clear, which would leave no name to pass on.
        m_keepAwake.addManualApp(m_appField->text(), std::nullopt, true);
        m_appField->clear();
    });
}

void KeepAwakeWatchedAppsSection::render()
{
    m_menuButton->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Watched Apps (%@)"),
                                  {kit::locale().toString(qint64(m_keepAwake.watchedApps().size()))})
                          + QStringLiteral(" ▾"));
}

void KeepAwakeWatchedAppsSection::buildMenu()
{
    QMenu* menu = m_menuButton->menu();
    // Deletes the actions the menu owns, together with their connections, so pointers to items
    // must not be kept from one build to the next.
    menu->clear();
    const QList<KeepAwakeAppTarget> discovered = m_keepAwake.discoverAvailableApps(true);
    if (discovered.isEmpty()) {
        QAction* none = menu->addAction(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No apps discovered")));
        // A disabled item cannot be chosen, and chooseMenuItem() passes over it too.
        none->setEnabled(false);
    }
    for (const KeepAwakeAppTarget& app : discovered) {
        QAction* action = menu->addAction(menuText(app.name));
        action->setCheckable(true);
        // setChecked() does not emit triggered, so filling the menu toggles nothing.
        action->setChecked(m_keepAwake.isAppWatched(app.bundleIdentifier));
        connect(action, &QAction::triggered, this, [this, app] { m_keepAwake.toggleWatchedApp(app); });
    }
    const QList<KeepAwakeAppTarget> watched = m_keepAwake.watchedApps();
    // This second list also reaches watched applications that were not discovered. One that is
    // both found and watched appears twice, once ticked above and once as a Remove item here.
    if (!watched.isEmpty()) {
        menu->addSeparator();
        for (const KeepAwakeAppTarget& app : watched) {
            QAction* action = menu->addAction(
                QIcon(SymbolIcons::pixmap(u"trash", 12, ViewEnvironment::colors(this).red, devicePixelRatioF())),
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Remove %@"), {menuText(app.name)}));
            // The toggle acts as a removal because these items are made only for watched
            // applications.
            connect(action, &QAction::triggered, this, [this, app] { m_keepAwake.toggleWatchedApp(app); });
        }
    }
}

// Undoes the doubling of menuText() and marks ticked items, so a watched application reads "✓
// Signal". chooseMenuItem() expects the text without the tick: "Signal".
QStringList KeepAwakeWatchedAppsSection::menuItems()
{
    buildMenu();
    QStringList items;
    for (QAction* action : m_menuButton->menu()->actions()) {
        if (action->isSeparator())
            items.append(QStringLiteral("-"));
        else
            items.append((action->isChecked() ? QStringLiteral("✓ ") : QString())
                         + QString(action->text()).replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
    return items;
}

bool KeepAwakeWatchedAppsSection::chooseMenuItem(const QString& text)
{
    buildMenu();
    for (QAction* action : m_menuButton->menu()->actions()) {
        // The first enabled item with this text wins, so of two applications with the same name
        // the earlier one is chosen. trigger() runs the same handler as a click.
        if (!action->isSeparator() && action->isEnabled()
            && QString(action->text()).replace(QStringLiteral("&&"), QStringLiteral("&")) == text) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void KeepAwakeWatchedAppsSection::addAppFromFile()
{
    const auto pick = [this]() -> std::optional<QString> {
        // A picker that was supplied replaces the file dialog entirely.
        if (m_deps.pickDesktopFile)
            return m_deps.pickDesktopFile();
        const QString file = QFileDialog::getOpenFileName(
            this, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add Application to Keep Awake")),
            QStringLiteral("/usr/share/applications"),
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Applications")) + QStringLiteral(" (*.desktop)"));
        // The dialog reports a cancel as an empty string; it becomes no value here, the same
        // answer a supplied picker gives.
        if (file.isEmpty())
            return std::nullopt;
        return file;
    };
    // With a guard, the picker runs inside whileModal(), so that the guard covers the time the
    // dialog is up; without one it is called directly.
    const std::optional<QString> file = m_deps.dismissGuard ? m_deps.dismissGuard->whileModal(pick) : pick();
    // Cancelled, or answered without a file: nothing changes.
    if (!file || file->isEmpty())
        return;
    m_keepAwake.addManualApp(*file, true);
}

} // namespace quorvel

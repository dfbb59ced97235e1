/*
 * Shows or hides a group of registered tray icons together, driven by one collapsed flag that is
 * loaded from the settings and flipped by the chevron's click. Registration and toggling push the
 * flag out to the items, and the chevron's visibility follows whether the list is empty. The
 * chevron may be null, so the state is kept apart from it and applied whenever one arrives.
 */
#include "Quorvel/Shell/MenuBarOverflowController.h"

#include "Quorvel/Shell/StatusItem.h"
#include "Quorvel/Shell/TrayIconPainter.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Settings.h"

#include <utility>

namespace quorvel {

MenuBarOverflowController::MenuBarOverflowController(Settings& settings, std::unique_ptr<StatusItem> chevron,
                                                     QObject* parent)
    : QObject(parent), m_settings(settings)
{
    // Must be read before setChevron(), which picks the chevron's symbol from this flag.
    m_collapsed = m_settings.boolValue(QLatin1String(collapsedKey));
    setChevron(std::move(chevron));
}

void MenuBarOverflowController::setChevron(std::unique_ptr<StatusItem> chevron)
{
    // The old chevron (if any) goes with its tray.
    m_chevron = std::move(chevron);
    if (m_chevron) {
        m_chevron->setToolTip(toolTip());
        connect(m_chevron.get(), &StatusItem::leftClicked, this, &MenuBarOverflowController::toggle);
    }
    updateChevronImage();
    // Items may have been registered while there was no chevron, so visibility is worked out from
    // the list.
    setChevronVisible(!m_items.isEmpty());
}

MenuBarOverflowController::~MenuBarOverflowController() = default;

QString MenuBarOverflowController::toolTip()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show/Hide Secondary Menu Bar Icons"));
}

QString MenuBarOverflowController::chevronSymbol() const
{
    return m_collapsed ? QStringLiteral("chevron.compact.left") : QStringLiteral("chevron.compact.right");
}

void MenuBarOverflowController::registerCollapsible(StatusItem* item)
{
    // A null or repeated item is ignored, so the list holds an item at most once.
    if (!item || m_items.contains(item))
        return;
    m_items.append(item);
    setChevronVisible(true);
    applyVisibility();
    updateChevronImage();
}

void MenuBarOverflowController::unregisterCollapsible(StatusItem* item)
{
    // The list holds plain pointers that applyVisibility() follows, so an item has to be taken out
    // before it is destroyed. Its own visibility is left as it is.
    m_items.removeAll(item);
    setChevronVisible(!m_items.isEmpty());
}

void MenuBarOverflowController::toggle()
{
    m_collapsed = !m_collapsed;
    // Stored and applied before the signal, so a listener finds the setting, the items and the
    // chevron already in the new state.
    m_settings.setValue(QLatin1String(collapsedKey), m_collapsed);
    applyVisibility();
    updateChevronImage();
    emit collapsedChanged(m_collapsed);
}

void MenuBarOverflowController::applyVisibility()
{
    for (StatusItem* item : std::as_const(m_items))
        item->setVisible(!m_collapsed);
}

void MenuBarOverflowController::setChevronVisible(bool visible)
{
    m_chevronVisible = visible;
    if (m_chevron)
        m_chevron->setVisible(visible);
}

void MenuBarOverflowController::updateChevronImage()
{
    if (!m_chevron)
        return;
    // Drawn like the program's own tray icon, which reads on any panel.
    m_chevron->setIcon(TrayIconPainter::icon(std::nullopt, chevronSymbol()));
}

} // namespace quorvel

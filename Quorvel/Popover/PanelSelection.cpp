/*
 * Restores the selected panel from the settings at construction. Each real change is held in
 * memory and handed to the settings before the signal goes out, so receivers already read the new
 * panel.
 */
#include "Quorvel/Popover/PanelSelection.h"

#include "QuorvelKit/Platform/Settings.h"

namespace quorvel {

PanelSelection::PanelSelection(Settings& settings, QObject* parent) : QObject(parent), m_settings(settings)
{
    if (const std::optional<QString> stored = m_settings.string(QLatin1String(key)))
        m_selection = fromRaw<QuorvelPanel>(*stored).value_or(QuorvelPanel::overview);
}

void PanelSelection::setSelection(QuorvelPanel panel)
{
    if (panel == m_selection)
        return;
    m_selection = panel;
    m_settings.setValue(QLatin1String(key), rawValue(panel));
    emit selectionChanged(panel);
}

} // namespace quorvel

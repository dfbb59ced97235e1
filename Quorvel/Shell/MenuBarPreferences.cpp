/*
 * Keeps the tray title's three choices in memory, loaded once from the settings at construction.
 * Each setter compares first, then updates the member, stores the value, posts the shared
 * notification and finally emits its own signal, so receivers of either find the new value in
 * place. toggle() and clearSelection() go through setSelected() to make their changes.
 */
#include "Quorvel/Shell/MenuBarPreferences.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QVariantList>

namespace quorvel {

MenuBarPreferences::MenuBarPreferences(Settings& settings, NotificationCenter& notifications, QObject* parent)
    : QObject(parent), m_settings(settings), m_notifications(notifications)
{
    m_selected = loadSelection();
    m_showMiniBars = m_settings.boolValue(QLatin1String(showMiniBarsKey));
    m_showThermalAndPower = m_settings.boolValue(QLatin1String(showThermalAndPowerKey));
}

QSet<MetricKind> MenuBarPreferences::loadSelection() const
{
    const QString key = QLatin1String(selectedKey);
    // A key that was never stored gives the default, whereas a stored empty list is a real choice
    // of no metrics and must stay empty.
    if (!m_settings.hasStoredValue(key))
        return defaultSelection();
    const QVariant stored = m_settings.object(key);
    QStringList texts;
    switch (stored.typeId()) {
    case QMetaType::UnknownType:
        // How the settings file keeps an empty list.
        return {};
    case QMetaType::QStringList:
        texts = stored.toStringList();
        break;
    case QMetaType::QVariantList:
        for (const QVariant& element : stored.toList()) {
            // One element that is not a text discards the whole list, not just that element.
            if (element.typeId() != QMetaType::QString)
                return defaultSelection();
            texts.append(element.toString());
        }
        break;
    default:
        return defaultSelection();
    }
    QSet<MetricKind> result;
    // Texts that name no known metric are skipped and duplicates merge in the set. A list of
    // unknown texts alone therefore gives an empty selection, not the default.
    for (const QString& text : texts)
        if (const std::optional<MetricKind> kind = fromRaw<MetricKind>(text))
            result.insert(*kind);
    return result;
}

void MenuBarPreferences::setSelected(const QSet<MetricKind>& selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    QVariantList raw;
    for (MetricKind kind : m_selected)
        raw.append(rawValue(kind));
    m_settings.setValue(QLatin1String(selectedKey), raw);
    post();
    emit selectedChanged();
}

void MenuBarPreferences::setShowMiniBars(bool on)
{
    if (on == m_showMiniBars)
        return;
    m_showMiniBars = on;
    m_settings.setValue(QLatin1String(showMiniBarsKey), on);
    post();
    emit showMiniBarsChanged();
}

void MenuBarPreferences::setShowThermalAndPower(bool on)
{
    if (on == m_showThermalAndPower)
        return;
    m_showThermalAndPower = on;
    m_settings.setValue(QLatin1String(showThermalAndPowerKey), on);
    post();
    emit showThermalAndPowerChanged();
}

void MenuBarPreferences::toggle(MetricKind kind)
{
    QSet<MetricKind> next = m_selected;
    // remove() returns false when the metric was absent, which is the case that adds it. Toggling
    // the last selected metric leaves an empty set.
    if (!next.remove(kind))
        next.insert(kind);
    setSelected(next);
}

void MenuBarPreferences::clearSelection()
{
    // setSelected() would return silently for an unchanged empty set, so the signal is sent from
    // here.
    if (m_selected.isEmpty()) {
        emit selectedChanged();
        return;
    }
    setSelected({});
}

void MenuBarPreferences::post()
{
    m_notifications.post(QLatin1String(changedNotification));
}

} // namespace quorvel

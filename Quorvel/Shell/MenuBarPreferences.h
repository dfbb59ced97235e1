#pragma once

#include "QuorvelKit/Foundation/MetricKind.h"

#include <QObject>
#include <QSet>

#include <array>

namespace quorvel {

class NotificationCenter;
class Settings;

// What the tray title shows: which metrics, whether each value gets a small
// bar glyph, and whether the processor temperature and the battery power are
// added. Every change is written to the settings at once and announced with
// "Quorvel.MenuBarPreferencesChanged", on which the status item controller
// restarts its title updates and re-evaluates the sampling cadence.
//
// The metric set is stored as a list of raw values. The settings file cannot
// tell a one-element list of texts from a single text, so it is always
// written as a variant list, which keeps its form for every length; a single
// text read back is not a list and gives the default.
//
// Main thread only.
class MenuBarPreferences : public QObject {
    Q_OBJECT
public:
    static constexpr const char* selectedKey = "menubarMetrics";
    static constexpr const char* showMiniBarsKey = "menubarMiniBars";
    static constexpr const char* showThermalAndPowerKey = "menubarThermalPower";
    static constexpr const char* changedNotification = "Quorvel.MenuBarPreferencesChanged";

    // The metrics the tray can show, in menu and title order. The disk is
    // never offered, though it may be stored.
    static constexpr std::array<MetricKind, 4> availableMetrics{MetricKind::cpu, MetricKind::memory,
                                                                MetricKind::network, MetricKind::battery};

    // Reads the three settings; writes and posts nothing.
    MenuBarPreferences(Settings& settings, NotificationCenter& notifications, QObject* parent = nullptr);

    const QSet<MetricKind>& selected() const { return m_selected; }
    bool showMiniBars() const { return m_showMiniBars; }
    bool showThermalAndPower() const { return m_showThermalAndPower; }

    // Each setter stores, posts and signals only when the value changes.
    void setSelected(const QSet<MetricKind>& selected);
    void setShowMiniBars(bool on);
    void setShowThermalAndPower(bool on);

    // Adds the metric when absent, else removes it.
    void toggle(MetricKind kind);
    // Icon only: no metric. Signals in every case; stores and posts only when
    // something was selected.
    void clearSelection();

    // The selection that stands when nothing usable is stored: the processor alone.
    static QSet<MetricKind> defaultSelection() { return {MetricKind::cpu}; }

signals:
    void selectedChanged();
    void showMiniBarsChanged();
    void showThermalAndPowerChanged();

private:
    QSet<MetricKind> loadSelection() const;
    void post();

    Settings& m_settings;
    NotificationCenter& m_notifications;
    QSet<MetricKind> m_selected;
    bool m_showMiniBars = false;
    bool m_showThermalAndPower = false;
};

} // namespace quorvel

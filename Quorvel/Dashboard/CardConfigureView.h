#pragma once

#include "QuorvelKit/Foundation/CardPreferences.h"
#include "QuorvelKit/Foundation/MetricKind.h"

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace quorvel {

class CardLabel;
class CardPreferencesStore;
class SegmentedPicker;
class SwitchToggle;

// The sheet in which the user sets one card's display preferences: colour
// theme, graph type, timeline density, the network card's own settings,
// refresh rate and cloud sync. Every choice is written through the store at
// once (there is no cancel and no save), so the card behind the sheet follows
// while the sheet is open. 380 points wide; 540 high for the network card,
// 340 for the others (the form scrolls).
class CardConfigureView : public QWidget {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 380;
    static int sheetHeight(MetricKind kind) { return kind == MetricKind::network ? 540 : 340; }

    // `publicAddressHost` is named in the public address notice; `onDone`
    // runs when the user presses Done.
    CardConfigureView(MetricKind kind, CardPreferencesStore& store, QString publicAddressHost, std::function<void()> onDone,
                      QWidget* parent = nullptr);

    MetricKind kind() const { return m_kind; }
    QString title() const;

    // The controls, for tests and keyboard focus.
    SegmentedPicker* colorThemePicker() const { return m_colorTheme; }
    SegmentedPicker* timelinePicker() const { return m_timeline; }
    SegmentedPicker* refreshPicker() const { return m_refresh; }
    SegmentedPicker* interfacePicker() const { return m_interface; }
    QList<QAbstractButton*> graphStyleTiles() const { return m_tiles; }
    QAbstractButton* thresholdPicker() const { return m_threshold; }
    QAbstractButton* orderPicker() const { return m_order; }
    QAbstractButton* unitPicker() const { return m_unit; }
    SwitchToggle* publicAddressToggle() const { return m_publicIP; }
    SwitchToggle* cloudSyncToggle() const { return m_cloudSync; }
    QAbstractButton* doneButton() const { return m_done; }
    QString cloudFooter() const;
    // The section headers, top to bottom.
    QStringList sectionTitles() const { return m_sectionTitles; }

    // Label of an interface filter choice: the Wi-Fi share counts every
    // interface that is not cellular, wired ones included, and says so.
    static QString interfaceFilterLabel(InterfaceFilter filter);

private:
    CardPreferences current() const;
    void change(const std::function<void(CardPreferences&)>& edit);
    void refresh();

    MetricKind m_kind;
    CardPreferencesStore& m_store;
    QString m_publicAddressHost;
    std::function<void()> m_onDone;
    QStringList m_sectionTitles;

    SegmentedPicker* m_colorTheme = nullptr;
    SegmentedPicker* m_timeline = nullptr;
    SegmentedPicker* m_refresh = nullptr;
    SegmentedPicker* m_interface = nullptr;
    QList<QAbstractButton*> m_tiles;
    QAbstractButton* m_threshold = nullptr;
    QAbstractButton* m_order = nullptr;
    QAbstractButton* m_unit = nullptr;
    SwitchToggle* m_publicIP = nullptr;
    SwitchToggle* m_cloudSync = nullptr;
    CardLabel* m_cloudFooter = nullptr;
    QAbstractButton* m_done = nullptr;
};

// What a card presents as its configuration sheet: the form for its kind.
class CardConfigureSheet : public QWidget {
    Q_OBJECT
public:
    CardConfigureSheet(MetricKind kind, CardPreferencesStore& store, QString publicAddressHost, std::function<void()> onDone,
                       QWidget* parent = nullptr);

    MetricKind kind() const { return m_kind; }
    CardConfigureView* view() const { return m_view; }

private:
    MetricKind m_kind;
    CardConfigureView* m_view;
};

} // namespace quorvel

#pragma once

#include "Quorvel/Settings/PreferencesSection.h"
#include "Quorvel/Settings/PreferencesServices.h"

#include "QuorvelKit/Foundation/CardPreferences.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"

#include <QMap>
#include <QPointer>

namespace quorvel { class SwitchToggle; }
class QComboBox;
class QGraphicsOpacityEffect;
class QLabel;
class QMenu;
class QParallelAnimationGroup;
namespace quorvel { class CapsuleButton; }
class QToolButton;

namespace quorvel {

class PreferencesRow;

// The sections of the General tab and the screenshot folder of the Media &
// Keys tab. None keeps a copy of a setting: each control shows its engine's
// value and writes it back, and each section redraws from its engine's change
// signals, so a change made elsewhere (the tray's menu, another window) shows
// at once. Main thread only.

// The first section, without a header: the "Launch at Login" switch, the
// interface language and, while the chosen language is not the one this
// launch runs in, the row that relaunches the program.
class LaunchAtLoginSection : public PreferencesSection {
    Q_OBJECT
public:
    // `services` hold the login item and the language store.
    explicit LaunchAtLoginSection(const PreferencesServices& services, QWidget* parent = nullptr);

    SwitchToggle* launchSwitch() const { return m_launch; }
    PreferencesRow* launchRow() const { return m_launchRow; }
    QComboBox* languagePicker() const { return m_picker; }
    PreferencesRow* languageRow() const { return m_languageRow; }
    QWidget* relaunchRow() const { return m_relaunchRow; }
    CapsuleButton* relaunchButton() const { return m_relaunch; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshLaunch();
    void refreshLanguage();

    PreferencesServices m_services;
    PreferencesRow* m_launchRow;
    SwitchToggle* m_launch;
    // Set when the last switch-on did not leave an entry behind.
    bool m_launchRefused = false;
    PreferencesRow* m_languageRow;
    QComboBox* m_picker;
    QWidget* m_relaunchRow;
    CapsuleButton* m_relaunch;
};

// "Panel Display": the extras of the tray title, then the tray's own
// extras (the Bluetooth batteries icon and the collapsing chevron), which are
// disabled with a line saying why where the desktop has no tray.
class MenuBarSection : public PreferencesSection {
    Q_OBJECT
public:
    explicit MenuBarSection(const PreferencesServices& services, QWidget* parent = nullptr);

    SwitchToggle* miniBarsSwitch() const { return m_miniBars; }
    SwitchToggle* powerSwitch() const { return m_power; }
    SwitchToggle* bluetoothSwitch() const { return m_bluetooth; }
    SwitchToggle* collapseSwitch() const { return m_collapse; }
    PreferencesRow* bluetoothRow() const { return m_bluetoothRow; }
    PreferencesRow* collapseRow() const { return m_collapseRow; }

private:
    void refresh();

    PreferencesServices m_services;
    SwitchToggle* m_miniBars;
    SwitchToggle* m_power;
    PreferencesRow* m_bluetoothRow;
    SwitchToggle* m_bluetooth;
    PreferencesRow* m_collapseRow;
    SwitchToggle* m_collapse;
};

// "Visible Modules & Popover Tabs": one switch per module, window snapping
// included (the Core preset turns it off, and this is where it comes back).
// Window snapping's row says why it cannot work in this session, when it cannot.
class ModulesSection : public PreferencesSection {
    Q_OBJECT
public:
    // The switches in the order shown.
    static const QList<FeatureVisibilityStore::Switch>& shownSwitches();

    explicit ModulesSection(FeatureVisibilityStore& store,
                            const std::function<std::optional<QString>()>& windowSnapUnavailable = {},
                            QWidget* parent = nullptr);

    SwitchToggle* moduleSwitch(FeatureVisibilityStore::Switch which) const { return m_switches.value(which); }
    PreferencesRow* moduleRow(FeatureVisibilityStore::Switch which) const { return m_rows.value(which); }

private:
    FeatureVisibilityStore& m_store;
    QMap<FeatureVisibilityStore::Switch, SwitchToggle*> m_switches;
    QMap<FeatureVisibilityStore::Switch, PreferencesRow*> m_rows;
};

// "Card Visualization": one graph style, or one colour theme, for all cards
// at once, each row showing the value the cards share (or "Mixed") and a
// confirmation line under the rows for three seconds after every apply. A
// later apply replaces the line and restarts the three seconds; the earlier
// wait then finds its token outdated and leaves the line alone.
class CardVisualizationSection : public PreferencesSection {
    Q_OBJECT
public:
    static constexpr int feedbackMs = 3000;
    static constexpr int feedbackMotionMs = 200;

    // `services` hold the card store and the clock (`after`).
    explicit CardVisualizationSection(const PreferencesServices& services, QWidget* parent = nullptr);

    void applyGraphStyle(GraphStyle style);
    void applyColorTheme(ColorTheme theme);

    // The message of an apply, in the interface language.
    static QString graphStyleMessage(GraphStyle style);
    static QString colorThemeMessage(ColorTheme theme);

    QToolButton* graphButton() const { return m_graphButton; }
    QToolButton* themeButton() const { return m_themeButton; }
    QMenu* graphMenu() const { return m_graphMenu; }
    QMenu* themeMenu() const { return m_themeMenu; }
    QString graphValueText() const;
    QString themeValueText() const;
    // The confirmation shown, empty while none is.
    QString feedback() const;

private:
    void showFeedback(const QString& message);
    void moveFeedback(bool in);
    void refresh();

    PreferencesServices m_services;
    CardPreferencesStore& m_store;
    QToolButton* m_graphButton;
    QToolButton* m_themeButton;
    QMenu* m_graphMenu;
    QMenu* m_themeMenu;
    QLabel* m_graphValue;
    QLabel* m_themeSwatch;
    QLabel* m_themeValue;
    QWidget* m_feedbackRow;
    QLabel* m_feedback;
    qint64 m_feedbackToken = 0;
    // The line's message while it is meant to show (empty from the moment it starts to leave).
    QString m_feedbackShown;
    QGraphicsOpacityEffect* m_feedbackOpacity = nullptr;
    QParallelAnimationGroup* m_feedbackMotion = nullptr;
};

// "Screenshots" in the Media & Keys tab: the folder captures go to and a way
// back to the default one. A chosen folder that cannot be written is kept
// (so is the reset button), and the row names the folder captures really go to.
class ScreenshotsSection : public PreferencesSection {
    Q_OBJECT
public:
    explicit ScreenshotsSection(const PreferencesServices& services, QWidget* parent = nullptr);

    void chooseFolder();
    void resetFolder();

    PreferencesRow* locationRow() const { return m_location; }
    CapsuleButton* resetButton() const { return m_reset; }
    // The folder the row names.
    const QString& shownFolder() const { return m_folder; }

private:
    void refresh();

    PreferencesServices m_services;
    ScreenshotService& m_screenshots;
    // What the row shows: the folder captures went to when last chosen or reset.
    QString m_folder;
    PreferencesRow* m_location;
    CapsuleButton* m_reset;
};

} // namespace quorvel

/*
 * Builds the settings sections for login launch and language, tray display, visible modules, card
 * appearance and the screenshot folder. Each section creates its rows once, sends a user's change
 * to the store or controller that owns the value, and redraws from that owner. Most redraws come
 * through the owner's change signal; the login entry and the screenshot folder are read again
 * after each write instead. Switches and the language picker are redrawn with their signals
 * blocked, so showing a value does not write it back. A bulk card change goes to the store first,
 * and then raises a confirmation line that leaves after a set time.
 */
#include "Quorvel/Settings/PreferencesGeneralSections.h"

#include "Quorvel/Shell/AppLanguageStore.h"
#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Settings/PreferencesWindow.h"
#include "Quorvel/Shell/BluetoothStatusItemController.h"
#include "Quorvel/Shell/MenuBarOverflowController.h"
#include "Quorvel/Shell/MenuBarPreferences.h"

#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/ColorThemeColors.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Stores/LaunchAtLoginPreference.h"

#include "QuorvelWidgets/Views/SwitchToggle.h"
#include <QComboBox>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMetaEnum>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include "Quorvel/Parts/PowerControls.h"
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace quorvel {

namespace {

// The object name is also output: the modules section logs it to say which switch was moved.
SwitchToggle* makeSwitch(const QString& objectName)
{
    auto* box = new SwitchToggle;
    box->setObjectName(objectName);
    return box;
}

// Shows `on` without writing it back.
void showChecked(SwitchToggle* box, bool on)
{
    // The sections hang their writes on toggled, so blocking signals for the length of this call
    // keeps a redraw away from those handlers. The former state returns when the function ends,
    // and the user's next click is reported as usual.
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

// The text is plain, so characters that look like markup are shown as they are. The colour is
// given as a palette role rather than a fixed value, so the label takes it from the palette in
// force.
QLabel* captionLabel(const QString& text, QPalette::ColorRole role = QPalette::PlaceholderText)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(QuorvelFont::system(11, QFont::Normal));
    label->setForegroundRole(role);
    return label;
}

// The symbol is drawn once in the given colour, so a later palette change does not recolour it.
// The label is two units larger than the symbol each way: size 14 gives a label of 16 by 16.
QLabel* symbolLabel(const char* symbol, const QColor& color, int size)
{
    auto* label = new QLabel;
    label->setPixmap(SymbolIcons::pixmap(QString::fromLatin1(symbol), size, color, 2));
    label->setFixedSize(size + 2, size + 2);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The language picker; its list opening, closing and the entry the keys
// reach are logged for the end-to-end runs.
class LanguagePicker : public QComboBox {
public:
    LanguagePicker()
    {
        // highlighted follows the pointer or the arrow keys before anything is chosen. The entry's
        // raw value is logged instead of its visible name, so the line does not vary with the
        // displayed text.
        connect(this, &QComboBox::highlighted, this, [this](int index) {
            qCDebug(lcSettings).noquote() << "settings popup entry:" << itemData(index).toString();
        });
    }
    void showPopup() override
    {
        // Written before the list opens, while the hidden line below is written after the list has
        // closed; the two lines therefore enclose the whole time the popup is up.
        qCDebug(lcSettings) << "settings popup shown: appLanguage";
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        qCDebug(lcSettings) << "settings popup hidden: appLanguage";
    }
};

QString languageName(AppLanguage language)
{
    return AppLanguages::displayName(language);
}

} // namespace

// --- Launch at login and the interface language ---

LaunchAtLoginSection::LaunchAtLoginSection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::launchAtLogin, {}, Look::plate, parent), m_services(services)
{
    m_launchRow = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Launch at Login")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Start Quorvel automatically in the tray when you log in.")),
        "bolt.badge.clock.fill", PreferencesTint::yellow);
    m_launchRow->setObjectName(QStringLiteral("launchAtLoginRow"));
    m_launch = makeSwitch(QStringLiteral("launchAtLogin"));
    m_launchRow->setControl(m_launch);
    addRow(m_launchRow);
    // A toggle writes the entry, reads it back and redraws. If "on" is asked and the entry is
    // still absent, m_launchRefused becomes true, and refreshLaunch() turns the switch off again
    // and adds the reason to the subtitle. Switching off cannot set the flag, since it needs `on`.
    connect(m_launch, &SwitchToggle::toggled, this, [this](bool on) {
        m_services.launchAtLogin->setEnabled(on);
        // The switch shows what the autostart folder now holds, not what was asked.
        m_launchRefused = on && !m_services.launchAtLogin->isEnabled();
        qCDebug(lcSettings) << "launch at login:" << on << "now" << m_services.launchAtLogin->isEnabled();
        refreshLaunch();
    });

    m_languageRow = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "App Language")), {}, "globe",
                                       PreferencesTint::teal);
    m_languageRow->setObjectName(QStringLiteral("appLanguageRow"));
    m_picker = new LanguagePicker;
    m_picker->setObjectName(QStringLiteral("appLanguage"));
    // The separator takes an index of its own right below the system entry, which must be the
    // first case for index 1 to be the correct place. Positions in the picker therefore do not
    // match positions in the enum, and the code finds languages by their item data.
    for (AppLanguage language : allCases<AppLanguage>()) {
        m_picker->addItem(languageName(language), rawValue(language));
        if (language == AppLanguage::system)
            m_picker->insertSeparator(1);
    }
    m_languageRow->setControl(m_picker);
    addRow(m_languageRow);
    // activated comes only from a choice by the user, not from the setCurrentIndex call in
    // refreshLanguage(), so a redraw cannot choose a language. Item data that names no language is
    // ignored.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        const std::optional<AppLanguage> chosen = fromRaw<AppLanguage>(m_picker->itemData(index).toString());
        if (!chosen)
            return;
        qCDebug(lcSettings) << "language chosen:" << rawValue(*chosen);
        // The store ignores the language already chosen; a new one is
        // installed, which makes the whole window retranslate.
        m_services.language->setSelectedLanguage(*chosen);
    });

    // Shown while the chosen language is not the one this launch runs in.
    m_relaunchRow = new QWidget;
    m_relaunchRow->setObjectName(QStringLiteral("relaunchRow"));
    auto* relaunchLayout = new QHBoxLayout(m_relaunchRow);
    relaunchLayout->setContentsMargins(14, 4, 14, 6);
    relaunchLayout->setSpacing(10);
    relaunchLayout->addWidget(symbolLabel("arrow.triangle.2.circlepath",
                                          preferencesTintColor(PreferencesTint::teal, ViewEnvironment::colors(this)), 14));
    relaunchLayout->addWidget(
        // Nothing of this program waits for the relaunch: its windows, menus and
        // tray icons change at once. The desktop widgets are a program of their own.
        captionLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open windows and the tray have changed already; desktop widgets "
                                                          "change when they next start."))),
        1);
    m_relaunch = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Relaunch Now")));
    m_relaunch->setObjectName(QStringLiteral("relaunchNow"));
    m_relaunch->setTint(ViewEnvironment::colors(this).accent);
    relaunchLayout->addWidget(m_relaunch);
    addRow(m_relaunchRow);
    connect(m_relaunch, &CapsuleButton::clicked, this, [this] {
        qCDebug(lcSettings) << "relaunch asked in" << rawValue(m_services.language->selectedLanguage());
        m_services.language->relaunch();
    });
    // A language without a catalogue installs nothing new, so no
    // retranslation comes: the rows follow the store themselves.
    connect(m_services.language, &AppLanguageStore::selectedLanguageChanged, this,
            &LaunchAtLoginSection::refreshLanguage);
    // Both calls need every widget above to exist: one fills the switch and its subtitle, the
    // other the picker, the language row's still empty subtitle and the visibility of the relaunch
    // row.
    refreshLaunch();
    refreshLanguage();
}

// Only the login entry is read again on show; the language rows already follow their store's
// signal.
void LaunchAtLoginSection::showEvent(QShowEvent* event)
{
    PreferencesSection::showEvent(event);
    // The entry may have been written or removed by hand while the window was closed.
    refreshLaunch();
}

// A refusal outlives a redraw: the flag is dropped here only once the entry is found enabled, so
// closing and reopening the window still shows why the switch is off.
void LaunchAtLoginSection::refreshLaunch()
{
    const bool enabled = m_services.launchAtLogin->isEnabled();
    showChecked(m_launch, enabled);
    if (enabled)
        m_launchRefused = false;
    QString subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Start Quorvel automatically in the tray when you log in."));
    if (m_launchRefused) {
        // The folder only completes the message. When the services name none, the usual autostart
        // path is shown in its place.
        const QString folder = m_services.autostartFolder.isEmpty() ? QStringLiteral("~/.config/autostart")
                                                                    : m_services.autostartFolder;
        subtitle += QLatin1Char('\n')
            + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The autostart entry could not be written in %@."), {folder});
    }
    m_launchRow->setSubtitle(subtitle);
}

void LaunchAtLoginSection::refreshLanguage()
{
    const AppLanguageStore& store = *m_services.language;
    {
        const QSignalBlocker quiet(m_picker);
        // The lookup goes by raw value because of the separator: system is at 0, the separator at
        // 1 and the next language at 2.
        m_picker->setCurrentIndex(m_picker->findData(rawValue(store.selectedLanguage())));
    }
    QString subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Switch Quorvel's interface language immediately."));
    const QString code = store.localizationCode();
    if (!m_services.translatedLanguages().contains(code)) {
        // The texts stay English; dates and numbers still follow the language.
        const std::optional<AppLanguage> shown = fromRaw<AppLanguage>(code);
        // The sentence names the language twice, so both placeholders get the same name. A code
        // that matches no AppLanguage is shown as it stands.
        subtitle += QLatin1Char('\n')
            + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ has no translation yet: texts are in English, dates and "
                                                   "numbers in %@."),
                      {shown ? languageName(*shown) : code, shown ? languageName(*shown) : code});
    }
    m_languageRow->setSubtitle(subtitle);
    // Asked again on every redraw, so a further choice of language can hide the row as well as
    // show it.
    m_relaunchRow->setVisible(store.needsRelaunch());
}

// --- Menu bar display ---

MenuBarSection::MenuBarSection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::menuBar, kit::tr(preferencesSectionTitle(PreferencesSectionID::menuBar)),
                         Look::plate, parent),
      m_services(services)
{
    // The preferences object is required, as it is dereferenced here and in refresh(). The
    // Bluetooth item and the overflow controller may be null: their rows are still added, but get
    // no connections, and refresh() disables them.
    MenuBarPreferences& prefs = *m_services.menuBar;
    auto* miniRow = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Panel Mini Spark Bars (▁▂▄▆█)")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compact live CPU/memory activity bars next to the icon.")),
        "chart.bar.xaxis", PreferencesTint::cyan);
    m_miniBars = makeSwitch(QStringLiteral("menuBarMiniBars"));
    miniRow->setControl(m_miniBars);
    addRow(miniRow);
    // The round trip ends by itself: toggled writes the preference, its change signal calls
    // refresh(), and refresh() sets the switches with their signals blocked. The power switch
    // works the same way.
    connect(m_miniBars, &SwitchToggle::toggled, &prefs, &MenuBarPreferences::setShowMiniBars);
    connect(&prefs, &MenuBarPreferences::showMiniBarsChanged, this, &MenuBarSection::refresh);

    auto* powerRow = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Panel Power Watts")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Display the processor temperature and live battery watts in the tray "
                                             "title; temperatures come from hwmon.")),
        "thermometer.medium", PreferencesTint::orange);
    m_power = makeSwitch(QStringLiteral("menuBarPowerWatts"));
    powerRow->setControl(m_power);
    addRow(powerRow);
    connect(m_power, &SwitchToggle::toggled, &prefs, &MenuBarPreferences::setShowThermalAndPower);
    connect(&prefs, &MenuBarPreferences::showThermalAndPowerChanged, this, &MenuBarSection::refresh);

    m_bluetoothRow = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Bluetooth Batteries")), {}, "headphones",
                                        PreferencesTint::blue);
    m_bluetooth = makeSwitch(QStringLiteral("bluetoothBatteries"));
    m_bluetoothRow->setControl(m_bluetooth);
    addRow(m_bluetoothRow);
    m_collapseRow = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Collapse Tray Extras")), {},
                                       "chevron.compact.left", PreferencesTint::gray);
    m_collapse = makeSwitch(QStringLiteral("collapseTrayExtras"));
    m_collapseRow->setControl(m_collapse);
    addRow(m_collapseRow);
    if (BluetoothStatusItemController* item = m_services.bluetoothItem) {
        connect(m_bluetooth, &SwitchToggle::toggled, item, &BluetoothStatusItemController::setEnabled);
        connect(item, &BluetoothStatusItemController::enabledChanged, this, &MenuBarSection::refresh);
    }
    if (MenuBarOverflowController* overflow = m_services.overflow) {
        // The controller offers a flip rather than a setter here, so the wanted state is compared
        // first: "on" while already collapsed does nothing, "on" while expanded toggles. With the
        // controller as context object, the connection ends when it is destroyed, and the captured
        // pointer is not used after that.
        connect(m_collapse, &SwitchToggle::toggled, overflow, [overflow](bool on) {
            if (on != overflow->isCollapsed())
                overflow->toggle();
        });
        connect(overflow, &MenuBarOverflowController::collapsedChanged, this, &MenuBarSection::refresh);
    }
    refresh();
}

// Redraws all four rows whichever owner changed. A row without its controller is disabled, shows
// its switch off and says in the subtitle that the desktop has no tray icons; the null tests come
// first in each condition, so a missing controller is not called.
void MenuBarSection::refresh()
{
    showChecked(m_miniBars, m_services.menuBar->showMiniBars());
    showChecked(m_power, m_services.menuBar->showThermalAndPower());
    const QString noTray = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not available: this desktop shows no tray icons."));
    BluetoothStatusItemController* item = m_services.bluetoothItem;
    m_bluetoothRow->setEnabled(item != nullptr);
    showChecked(m_bluetooth, item && item->isEnabled());
    m_bluetoothRow->setSubtitle(
        item ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A tray icon with the charge of connected Bluetooth devices."))
             : noTray);
    MenuBarOverflowController* overflow = m_services.overflow;
    m_collapseRow->setEnabled(overflow != nullptr);
    showChecked(m_collapse, overflow && overflow->isCollapsed());
    m_collapseRow->setSubtitle(
        overflow ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hide the extra tray icons behind the chevron.")) : noTray);
}

// --- Visible modules ---

namespace {

// `title` holds the untranslated text: QT_TRANSLATE_NOOP only marks it for the translation tools.
// The constructor of the section passes it through kit::tr, so the language in force when the row
// is built applies.
struct ModuleRow {
    FeatureVisibilityStore::Switch which;
    const char* title;
    const char* symbol;
    PreferencesTint tint;
};

using Switch = FeatureVisibilityStore::Switch;

// The order here is the order of the rows and of shownSwitches(), and a new entry is enough to add
// a module to both. Each switch may appear only once: the section's maps are keyed by it, so a
// second entry would cut the first row's toggle off from later store changes.
const ModuleRow moduleRows[] = {
    {Switch::showQuickTogglesTab, QT_TRANSLATE_NOOP("Quorvel", "Quick Toggles Tab"), "switch.2", PreferencesTint::blue},
    {Switch::showCleanerTab, QT_TRANSLATE_NOOP("Quorvel", "Cleaner Tab"), "sparkles", PreferencesTint::mint},
    {Switch::showScreenRecorder, QT_TRANSLATE_NOOP("Quorvel", "Screen Recorder"), "record.circle", PreferencesTint::red},
    {Switch::showScreenshotStudio, QT_TRANSLATE_NOOP("Quorvel", "Screenshot Studio & Pin HUD"), "camera.viewfinder",
     PreferencesTint::green},
    {Switch::showQuickMirror, QT_TRANSLATE_NOOP("Quorvel", "Quick Mirror"), "person.crop.square", PreferencesTint::teal},
    {Switch::showClipboardVault, QT_TRANSLATE_NOOP("Quorvel", "Clipboard Vault"), "doc.on.clipboard.fill",
     PreferencesTint::indigo},
    {Switch::showPrivacyShields, QT_TRANSLATE_NOOP("Quorvel", "Privacy Shields (Guard & Presentation)"),
     "hand.raised.fill", PreferencesTint::purple},
    {Switch::showDualAudioShare, QT_TRANSLATE_NOOP("Quorvel", "Dual Audio Share"), "headphones", PreferencesTint::pink},
    {Switch::showWindowSnap, QT_TRANSLATE_NOOP("Quorvel", "Window Snapping"), "rectangle.split.3x1",
     PreferencesTint::orange},
};

} // namespace

// Built from the table on the first call and kept, so the list cannot disagree with the rows, and
// the returned reference stays valid for later use.
const QList<FeatureVisibilityStore::Switch>& ModulesSection::shownSwitches()
{
    static const QList<Switch> shown = [] {
        QList<Switch> out;
        for (const ModuleRow& row : moduleRows)
            out.append(row.which);
        return out;
    }();
    return shown;
}

ModulesSection::ModulesSection(FeatureVisibilityStore& store,
                               const std::function<std::optional<QString>()>& windowSnapUnavailable, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::modules, kit::tr(preferencesSectionTitle(PreferencesSectionID::modules)),
                         Look::plate, parent),
      m_store(store)
{
    for (const ModuleRow& module : moduleRows) {
        QString subtitle;
        // The reason is asked for once, while the row is built, and only for window snapping. An
        // empty function or an empty result leaves the subtitle blank; a reason is shown as text
        // and does not disable the switch.
        if (module.which == Switch::showWindowSnap && windowSnapUnavailable)
            subtitle = windowSnapUnavailable().value_or(QString());
        auto* row = new PreferencesRow(kit::tr(module.title), subtitle, module.symbol, module.tint);
        m_rows.insert(module.which, row);
        // The switch is named after its enum key, so Switch::showCleanerTab gives
        // "showCleanerTab". This needs the enum to be registered with Qt's meta-object system, and
        // renaming a key changes both the object name and the log line.
        SwitchToggle* box = makeSwitch(QLatin1String(QMetaEnum::fromType<Switch>().valueToKey(int(module.which))));
        // Set before toggled is connected, so loading the stored value does not write it to the
        // store again.
        box->setChecked(m_store.value(module.which));
        row->setControl(box);
        addRow(row);
        m_switches.insert(module.which, box);
        connect(box, &SwitchToggle::toggled, this, [this, box, which = module.which](bool on) {
            qCDebug(lcSettings) << "module" << box->objectName() << "shown:" << on;
            m_store.setValue(which, on);
        });
    }
    // Only the switch that changed is redrawn. A store switch without a row gives a null pointer
    // here and is skipped. The change may also be the echo of this section's own setValue, which
    // showChecked absorbs.
    connect(&m_store, &FeatureVisibilityStore::switchChanged, this, [this](Switch which, bool on) {
        if (SwitchToggle* box = m_switches.value(which))
            showChecked(box, on);
    });
}

// --- Card visualization ---

QString CardVisualizationSection::graphStyleMessage(GraphStyle style)
{
    // The cards that cannot draw the style are named, so the message does not claim more than was
    // applied. With two lacking kinds A and B, the second placeholder becomes "A, B"; with none,
    // the shorter sentence is used.
    const QList<MetricKind> lacking = CardPreferencesStore::metricKindsLacking(style);
    if (lacking.isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ applied to all cards"), {displayName(style)});
    QStringList names;
    for (MetricKind kind : lacking)
        names.append(displayName(kind));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ applied · %@ kept its style (not supported)"),
                   {displayName(style), names.join(QStringLiteral(", "))});
}

QString CardVisualizationSection::colorThemeMessage(ColorTheme theme)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ theme applied to all cards"), {displayName(theme)});
}

namespace {

// A menu button whose face is the row it holds: it draws no frame or arrow of
// its own. Painting nothing (rather than a style sheet saying so) keeps the
// row's labels in the window's palette: a style sheet would give them the
// application's.
class MenuRowToolButton final : public QToolButton {
protected:
    void paintEvent(QPaintEvent*) override {}
};

// A row that is wholly the trigger of its pull-down menu.
QToolButton* menuRowButton(PreferencesRow* row, QMenu* menu, QLabel* value, QWidget* extra = nullptr)
{
    // The button holds, from left to right, the stretched row, the optional extra widget, the
    // current value and a chevron. Its size policy lets it span the section, where a plain tool
    // button would keep to its fixed size.
    auto* button = new MenuRowToolButton;
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    button->setMenu(menu);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The row covers most of the button and would otherwise receive the clicks itself. The
    // attribute holds for its child widgets too, so a press on the icon, title or subtitle reaches
    // the button and opens the menu.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The button has no text of its own, so assistive tools are given the row's. Both strings are
    // read once, so the row must have its title and subtitle before it is passed in.
    button->setAccessibleName(row->title());
    button->setAccessibleDescription(row->subtitle());
    layout->addWidget(row, 1);
    if (extra)
        layout->addWidget(extra);
    layout->addWidget(value);
    auto* chevron = symbolLabel("chevron.up.chevron.down", QColor(142, 142, 147), 10);
    layout->addWidget(chevron);
    layout->addSpacing(14);
    return button;
}

// A menu's opening, closing and the entry the pointer or the keys reach, for the end-to-end runs.
void logMenu(QMenu* menu, const char* name)
{
    // The lambdas keep the `name` pointer and not a copy of the text, so it must live as long as
    // the menu; the callers pass string literals.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [name] { qCDebug(lcSettings).nospace() << "card menu shown: " << name; });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [name] { qCDebug(lcSettings).nospace() << "card menu hidden: " << name; });
    // The data read here is the raw value that refresh() attaches to each entry.
    QObject::connect(menu, &QMenu::hovered, menu, [](QAction* action) {
        qCDebug(lcSettings).noquote() << "card menu entry:" << action->data().toString();
    });
}

} // namespace

// The menus start out empty: refresh(), called last, fills them along with the value labels and
// the swatch, so those widgets must exist before it runs. The card store and the colour scheme
// source are dereferenced and must be present.
CardVisualizationSection::CardVisualizationSection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::cardVisualization,
                         kit::tr(preferencesSectionTitle(PreferencesSectionID::cardVisualization)), Look::plate, parent),
      m_services(services), m_store(*services.cards)
{
    auto* graphRow = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Apply Graph Type to All Cards…")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Set LED Arc, Liquid Orb, Telemetry EQ, Gauge, or Ring globally.")),
        "chart.pie.fill", PreferencesTint::purple);
    m_graphMenu = new QMenu(this);
    m_graphMenu->setObjectName(QStringLiteral("graphStyleMenu"));
    m_graphValue = new QLabel;
    m_graphValue->setFont(QuorvelFont::system(11, QFont::DemiBold));
    m_graphButton = menuRowButton(graphRow, m_graphMenu, m_graphValue);
    m_graphButton->setObjectName(QStringLiteral("applyGraphStyle"));
    logMenu(m_graphMenu, "graph style");
    addRow(m_graphButton);

    auto* themeRow = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Apply Color Theme to All Cards…")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Apply one palette across CPU, Memory, Disk, Network & Battery.")),
        "paintpalette.fill", PreferencesTint::pink);
    m_themeMenu = new QMenu(this);
    m_themeMenu->setObjectName(QStringLiteral("colorThemeMenu"));
    m_themeSwatch = new QLabel;
    m_themeSwatch->setFixedSize(10, 10);
    m_themeValue = new QLabel;
    m_themeValue->setFont(QuorvelFont::system(11, QFont::DemiBold));
    m_themeButton = menuRowButton(themeRow, m_themeMenu, m_themeValue, m_themeSwatch);
    m_themeButton->setObjectName(QStringLiteral("applyColorTheme"));
    logMenu(m_themeMenu, "colour theme");
    addRow(m_themeButton);

    m_feedbackRow = new QWidget;
    m_feedbackRow->setObjectName(QStringLiteral("bulkApplyFeedback"));
    auto* feedbackLayout = new QHBoxLayout(m_feedbackRow);
    feedbackLayout->setContentsMargins(14, 6, 14, 8);
    feedbackLayout->setSpacing(6);
    const QColor green = ViewEnvironment::colors(this).green;
    feedbackLayout->addWidget(symbolLabel("checkmark.circle.fill", green, 12));
    m_feedback = new QLabel;
    m_feedback->setTextFormat(Qt::PlainText);
    m_feedback->setFont(QuorvelFont::system(11, QFont::DemiBold));
    m_feedback->setWordWrap(true);
    m_feedback->setStyleSheet(
        QStringLiteral("color: %1;").arg(textHue(green, m_services.colorScheme->colorScheme()).name()));
    feedbackLayout->addWidget(m_feedback, 1);
    // Hidden from the start, and the state matters beyond looks: moveFeedback() takes a hidden row
    // as the sign that the line has to come in from zero height and opacity.
    m_feedbackRow->hide();
    addRow(m_feedbackRow);
    // The line comes in from the top edge and fades in, and leaves the same way.
    m_feedbackOpacity = new QGraphicsOpacityEffect(m_feedbackRow);
    m_feedbackRow->setGraphicsEffect(m_feedbackOpacity);
    m_feedbackMotion = new QParallelAnimationGroup(this);
    // The order in the group is relied on: moveFeedback() fetches the fade as animation 0 and the
    // height as animation 1 and casts both without a check. Adding another animation before them
    // would break that.
    auto* fade = new QPropertyAnimation(m_feedbackOpacity, "opacity");
    auto* drop = new QPropertyAnimation(m_feedbackRow, "maximumHeight");
    for (QPropertyAnimation* a : {fade, drop}) {
        a->setDuration(feedbackMotionMs);
        a->setEasingCurve(QEasingCurve::InOutQuad);
        m_feedbackMotion->addAnimation(a);
    }
    // Runs when a movement reaches its end; stopping the group from moveFeedback() does not emit
    // finished. An empty m_feedbackShown tells that the movement was the way out, anything else
    // that the line has come in.
    connect(m_feedbackMotion, &QAbstractAnimation::finished, this, [this] {
        // The limit served only the movement. Left in place, it would cut off the message if a
        // narrower window later wrapped it onto more lines.
        m_feedbackRow->setMaximumHeight(QWIDGETSIZE_MAX);
        if (m_feedbackShown.isEmpty()) {
            m_feedbackRow->hide();
            PreferencesWindow::announcePainted(this, QStringLiteral("confirmation gone"));
            return;
        }
        // The line sits under the last rows, which may end at the bottom of
        // the view: once the form has its new height, it is scrolled into sight.
        QTimer::singleShot(0, this, [this] {
            // Climbs to the nearest scroll area and leaves a margin of 12 above or below the line.
            // Without a scroll area nothing moves, but the confirmation is still announced.
            for (QWidget* up = parentWidget(); up; up = up->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(up)) {
                    area->ensureWidgetVisible(m_feedbackRow, 0, 12);
                    break;
                }
            PreferencesWindow::announcePainted(this, QStringLiteral("confirmation"));
        });
    });

    // Rebuilt from the store whenever any card's preferences change.
    connect(&m_store, &CardPreferencesStore::preferencesChanged, this, &CardVisualizationSection::refresh);
    refresh();
}

QString CardVisualizationSection::graphValueText() const
{
    return m_graphValue->text();
}

QString CardVisualizationSection::themeValueText() const
{
    return m_themeValue->text();
}

// Empty from the moment the line begins to leave, while the label keeps its text so that there is
// something to see fading out.
QString CardVisualizationSection::feedback() const
{
    return m_feedbackShown;
}

// `style` is taken by value because the store's change signal can rebuild the menu, including the
// entry that started this call, before the message is made. The store goes first, so the value
// shown in the row is current when the confirmation appears.
void CardVisualizationSection::applyGraphStyle(GraphStyle style)
{
    m_store.applyGraphStyleToAllCards(style);
    qCDebug(lcSettings) << "graph style applied to all cards:" << rawValue(style);
    showFeedback(graphStyleMessage(style));
}

void CardVisualizationSection::applyColorTheme(ColorTheme theme)
{
    m_store.applyColorThemeToAllCards(theme);
    qCDebug(lcSettings) << "colour theme applied to all cards:" << rawValue(theme);
    showFeedback(colorThemeMessage(theme));
}

void CardVisualizationSection::showFeedback(const QString& message)
{
    // Each message gets a number, and its timer clears the line only if that number is still the
    // latest. If message 2 replaces message 1 early, timer 1 finds 1 against 2 and does nothing;
    // timer 2 removes the line, so the second message gets its full time.
    const qint64 token = ++m_feedbackToken;
    m_feedback->setText(message);
    m_feedbackShown = message;
    moveFeedback(true);
    m_services.after(this, feedbackMs, [this, token] {
        // A later apply owns the line now.
        if (token != m_feedbackToken)
            return;
        m_feedbackShown.clear();
        moveFeedback(false);
    });
}

void CardVisualizationSection::moveFeedback(bool in)
{
    // isHidden() reports whether the row itself was hidden, even when the window is closed;
    // isVisible() would be false then as well and would restart a line that is already in place.
    // It is read before show() changes the answer.
    const bool wasHidden = m_feedbackRow->isHidden();
    // Stopping leaves opacity and height where they are, and both are used as start values below,
    // so a reversed or repeated movement goes on from there without a jump.
    m_feedbackMotion->stop();
    if (!in && wasHidden)
        return;
    // Measured after showFeedback() has set the new text, so the target height belongs to the new
    // message.
    const int full = m_feedbackRow->sizeHint().height();
    // Both values are set to zero before the row is shown, otherwise it could appear at full size
    // for a moment before the movement starts.
    if (in && wasHidden) {
        m_feedbackOpacity->setOpacity(0);
        m_feedbackRow->setMaximumHeight(0);
        m_feedbackRow->show();
    }
    auto* fade = static_cast<QPropertyAnimation*>(m_feedbackMotion->animationAt(0));
    auto* drop = static_cast<QPropertyAnimation*>(m_feedbackMotion->animationAt(1));
    fade->setStartValue(m_feedbackOpacity->opacity());
    fade->setEndValue(in ? 1.0 : 0.0);
    // A line at rest has its height limit lifted to QWIDGETSIZE_MAX, so the start is capped at the
    // real height. With a full height of 30, a resting line leaves from 30 to 0, not from
    // 16777215; one interrupted at 12 starts from 12.
    drop->setStartValue(std::min(m_feedbackRow->maximumHeight(), full));
    drop->setEndValue(in ? full : 0);
    m_feedbackMotion->start();
}

void CardVisualizationSection::refresh()
{
    // The window's scheme: the section may not be in the window yet.
    const ColorScheme inkScheme = m_services.colorScheme->colorScheme();
    const SystemColors colors = SystemColors::forScheme(inkScheme);
    // A common choice reads in its row's hue at text depth, "Mixed" in the window's secondary text colour.
    const QColor secondary = colors.secondary;
    const QString mixed = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mixed"));
    // A style sheet of the label's own: inside the button it would take the button's text role.
    const auto setColor = [](QLabel* label, const QColor& color) {
        label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
    };
    const QColor checkColor = palette().color(QPalette::WindowText);

    const std::optional<GraphStyle> commonStyle = m_store.commonGraphStyle();
    m_graphValue->setText(commonStyle ? displayName(*commonStyle) : mixed);
    setColor(m_graphValue, commonStyle ? textHue(colors.purple, inkScheme) : secondary);
    // The menu is built anew each time, because the tick moves with the choice. Clearing drops the
    // old entries and their connections, so one click does not apply a style twice.
    m_graphMenu->clear();
    for (GraphStyle style : allCases<GraphStyle>()) {
        // An empty optional equals no style, so while the cards differ and the row reads "Mixed",
        // no entry is ticked. The theme menu below compares in the same way.
        const bool current = commonStyle == style;
        QAction* action = m_graphMenu->addAction(
            QIcon(SymbolIcons::pixmap(current ? QStringLiteral("checkmark") : systemImage(style), 14, checkColor, 2)),
            displayName(style));
        action->setData(rawValue(style));
        connect(action, &QAction::triggered, this, [this, style] { applyGraphStyle(style); });
    }

    const std::optional<ColorTheme> commonTheme = m_store.commonColorTheme();
    m_themeValue->setText(commonTheme ? displayName(*commonTheme) : mixed);
    setColor(m_themeValue, commonTheme ? textHue(colors.pink, inkScheme) : secondary);
    // Without a common theme there is no single gradient to show, so the swatch is hidden and its
    // last picture is left alone.
    m_themeSwatch->setVisible(commonTheme.has_value());
    if (commonTheme) {
        const ColorScheme scheme = m_services.colorScheme ? m_services.colorScheme->colorScheme() : ColorScheme::light;
        QList<QColor> stops = gradient(*commonTheme, scheme);
        // The swatch needs two ends. A theme with fewer than two stops gets its primary colour at
        // both, which gives a plain disc; of a longer gradient only the first and last colours are
        // used.
        if (stops.size() < 2)
            stops = {primary(*commonTheme, scheme), primary(*commonTheme, scheme)};
        const qreal ratio = devicePixelRatioF();
        // The pixmap is sized in device pixels but drawn in units of 10 by 10: at a ratio of 2 it
        // holds 20 by 20 pixels and the circle stays sharp. It must be filled before drawing, as a
        // new pixmap has undefined content.
        QPixmap dot(QSize(10, 10) * ratio);
        dot.setDevicePixelRatio(ratio);
        dot.fill(Qt::transparent);
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 5, 10, 5);
        fill.setColorAt(0, stops.first());
        fill.setColorAt(1, stops.last());
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(QRectF(0, 0, 10, 10));
        // The painter has to let go of the pixmap before the label takes it.
        p.end();
        m_themeSwatch->setPixmap(dot);
    }
    m_themeMenu->clear();
    for (ColorTheme theme : allCases<ColorTheme>()) {
        const bool current = commonTheme == theme;
        QAction* action = current
            ? m_themeMenu->addAction(QIcon(SymbolIcons::pixmap(u"checkmark", 14, checkColor, 2)), displayName(theme))
            : m_themeMenu->addAction(displayName(theme));
        action->setData(rawValue(theme));
        connect(action, &QAction::triggered, this, [this, theme] { applyColorTheme(theme); });
    }
}

// --- Screenshot folder ---

ScreenshotsSection::ScreenshotsSection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::screenshots,
                         kit::tr(preferencesSectionTitle(PreferencesSectionID::screenshots)), Look::plate, parent),
      m_services(services), m_screenshots(*services.screenshots), m_folder(m_screenshots.resolvedSaveDirectory())
{
    // m_folder is the folder screenshots really go to, as the service last resolved it. It is read
    // at construction and again after each choice or reset, and refresh() relies on that having
    // been done first.
    m_location = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screenshot Location")), {},
                                    "photo.on.rectangle.angled", PreferencesTint::teal);
    m_location->setObjectName(QStringLiteral("screenshotLocation"));
    auto* choose = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose…")));
    choose->setObjectName(QStringLiteral("chooseScreenshotFolder"));
    m_location->setControl(choose);
    connect(choose, &CapsuleButton::clicked, this, &ScreenshotsSection::chooseFolder);
    addRow(m_location);
    auto* resetRow = new QWidget;
    auto* resetLayout = new QHBoxLayout(resetRow);
    resetLayout->setContentsMargins(14, 4, 14, 8);
    m_reset = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reset to Default Folder")));
    m_reset->setObjectName(QStringLiteral("resetScreenshotFolder"));
    m_reset->setFont(QuorvelFont::system(11, QFont::Normal));
    resetLayout->addWidget(m_reset);
    resetLayout->addStretch(1);
    addRow(resetRow);
    connect(m_reset, &CapsuleButton::clicked, this, &ScreenshotsSection::resetFolder);
    setFooter(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Where Quick Toggles saves screenshots. Defaults to Screenshots in "
                                                   "your Pictures folder. Every capture is also copied to the "
                                                   "clipboard, and a banner naming the folder appears on screen when "
                                                   "it's saved.")));
    refresh();
}

void ScreenshotsSection::chooseFolder()
{
    // The dialog is given the current folder and this window. No result and an empty path both
    // leave the setting as it was.
    const std::optional<QString> chosen = m_services.chooseFolder(window(), m_folder);
    if (!chosen || chosen->isEmpty())
        return;
    m_screenshots.setSaveLocationOverride(*chosen);
    // The service is asked again instead of using the chosen path, since the two can differ: when
    // the chosen folder cannot be used, the override is kept but screenshots go elsewhere, and
    // refresh() then names both.
    m_folder = m_screenshots.resolvedSaveDirectory();
    qCDebug(lcSettings) << "screenshot folder chosen:" << *chosen << "used:" << m_folder;
    refresh();
}

void ScreenshotsSection::resetFolder()
{
    // nullopt removes the override, after which the resolved folder is the default one and
    // refresh() hides the reset row.
    m_screenshots.setSaveLocationOverride(std::nullopt);
    m_folder = m_screenshots.resolvedSaveDirectory();
    refresh();
}

void ScreenshotsSection::refresh()
{
    const std::optional<QString> chosen = m_screenshots.saveLocationOverride();
    QString subtitle = m_folder;
    // Both paths are cleaned first, so "/a/Shots/" and "/a/Shots" count as the same folder and
    // bring up no warning. The cleaning works on the text only: a symbolic link and its target
    // still count as different.
    if (chosen && QDir::cleanPath(*chosen) != QDir::cleanPath(m_folder))
        subtitle += QLatin1Char('\n')
            + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ cannot be written; screenshots go to %@."),
                      {*chosen, m_screenshots.displayName(m_folder)});
    m_location->setSubtitle(subtitle);
    // Kept while a folder is chosen, usable or not.
    m_reset->parentWidget()->setVisible(chosen.has_value());
}

} // namespace quorvel

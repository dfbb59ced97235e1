// The tray hub's context menu and the actions it runs.
#include "Quorvel/Shell/StatusItemController.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "Quorvel/Parts/LanguageFollower.h"

#include "Quorvel/Shell/UpdaterController.h"
#include "Quorvel/Shell/MenuBarOverflowController.h"
#include "Quorvel/Shell/MenuBarPreferences.h"
#include "Quorvel/Shell/PopoverHost.h"
#include "Quorvel/Shell/StatusItem.h"
#include "QuorvelKit/Care/RAMPurgeReport.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "Quorvel/Shell/BluetoothStatusItemController.h"
#include "Quorvel/Clipboard/ClipboardStatusItemController.h"
#include "Quorvel/Clipboard/ClipboardVaultWindowController.h"
#include "Quorvel/Popover/PopoverServices.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QShortcut>
#include <QLoggingCategory>
#include <QVBoxLayout>

// The category is defined at global scope in StatusItemController.cpp, so this declaration has to
// stay outside the namespace as well for the linker to match the two.
Q_DECLARE_LOGGING_CATEGORY(lcStatusItem)

namespace quorvel {
namespace {

// Says "tray menu shown" when the menu is first drawn after it opens: it is
// on screen and takes the keys by then. For the end-to-end runs that walk it
// with the keys.
class MenuShownLog : public QObject {
public:
    using QObject::QObject;

protected:
    // Show arms the flag and the first Paint after it writes the line. Events go on to the base
    // filter, which does not swallow them, so the menu behaves as if nobody were watching.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_opened = true;
        else if (event->type() == QEvent::Paint && m_opened) {
            // Disarmed at once: moving along the entries repaints the menu, and each of those
            // paints would otherwise write the line again.
            m_opened = false;
            qCDebug(lcStatusItem) << "tray menu shown";
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // True only from a Show event until the Paint that follows it.
    bool m_opened = false;
};

// Object names of the entries whose state changes.
constexpr const char* recordItem = "recordScreen";
constexpr const char* micItem = "microphone";
constexpr const char* updateItem = "update";
constexpr const char* bluetoothItem = "bluetoothHUD";
constexpr const char* clipboardItem = "clipboardHUD";
constexpr const char* clipboardVaultItem = "clipboardVault";
constexpr const char* collapseItem = "collapseSecondaryIcons";
constexpr const char* iconOnlyItem = "iconOnly";
constexpr const char* captureAndEditItem = "captureAreaAndEdit";

// Draws the symbol at 16 pixels in the palette's current text colour. The colour is fixed into the
// pixmap, so a later palette change reaches an entry only when its icon is set again. A name that
// SymbolIcons does not know gives a null icon, and the entry then shows its text alone.
QIcon menuIcon(const char* symbol)
{
    const QString name = QString::fromLatin1(symbol);
    if (!SymbolIcons::entry(name))
        return {};
    return QIcon(SymbolIcons::pixmap(name, 16, QApplication::palette().color(QPalette::WindowText)));
}

// Takes the untranslated title, which callers mark with QT_TRANSLATE_NOOP, and translates it here,
// so an entry speaks the language in force when it is made. The object name is what menuAction()
// later finds it by. The menu owns the action, so clearing the menu deletes it together with its
// connections.
QAction* addItem(QMenu* menu, const char* name, const char* title, const char* symbol)
{
    QAction* action = menu->addAction(kit::tr(title));
    action->setObjectName(QLatin1String(name));
    if (symbol)
        action->setIcon(menuIcon(symbol));
    return action;
}

// The menu's shortcut text for a combination: letters, digits and Space
// only (a menu entry shows no other key); Super is Qt's Meta.
QKeySequence menuKeySequence(const KeyCombo& combo)
{
    // No equivalent means the key cannot be shown in a menu; the empty sequence returned then
    // leaves the entry without a shortcut text.
    const QString key = KeyCombo::menuKeyEquivalent(combo.keyCode);
    if (key.isEmpty())
        return {};
    const QChar c = key.at(0);
    // Space is the starting value, so whatever is neither a letter nor a digit ends up as Space.
    // Letters and digits are offsets into Qt's consecutive key codes: 'c' is 2 past 'a' and gives
    // Key_A + 2, which is Key_C, and '5' gives Key_0 + 5. The letter arithmetic counts from a
    // small 'a', so it needs a lower-case Latin letter.
    int code = Qt::Key_Space;
    if (c.isLetter())
        code = Qt::Key_A + (c.unicode() - 'a');
    else if (c.isDigit())
        code = Qt::Key_0 + (c.unicode() - '0');
    int modifiers = 0;
    if (combo.hasControl())
        modifiers |= Qt::CTRL;
    if (combo.hasOption())
        modifiers |= Qt::ALT;
    if (combo.hasShift())
        modifiers |= Qt::SHIFT;
    if (combo.hasCommand())
        modifiers |= Qt::META;
    // Qt keeps modifiers and key in separate bits of one number, so OR joins them: Control and
    // Shift with 'c' make CTRL | SHIFT | Key_C, shown as Ctrl+Shift+C.
    return QKeySequence(modifiers | code);
}

} // namespace

// The search goes through submenus too, since they are children of m_menu and own their entries.
// It returns null for an unknown name. Look an entry up again each time rather than keep the
// pointer: a language change deletes the entries and makes new ones.
QAction* StatusItemController::menuAction(const char* name) const
{
    return m_menu.findChild<QAction*>(QLatin1String(name));
}

// Runs once, from the constructor, before the menu is handed to the status item. The connections
// to long-lived objects are made here and not in fillContextMenu(), which runs again for each new
// language and would otherwise connect them a second time.
void StatusItemController::buildContextMenu()
{
    // Filled in before any entry can be chosen, so the actions below call showAlert without
    // testing it.
    if (!m_deps.showAlert)
        m_deps.showAlert = [](const QString& title, const QString& text) {
            ConfirmationSheet box;
            box.setTone(ConfirmationSheet::Tone::information);
            box.setWindowTitle(QStringLiteral("Quorvel"));
            box.setQuestion(title);
            box.setDetail(text);
            // The only button also answers Escape, so both ways out of the alert do the same.
            box.setEscapeButton(box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "OK")), ConfirmationSheet::Role::accept));
            box.exec();
        };
    fillContextMenu();
    // QMenu shows no entry tooltips unless told to, and the refresh uses them to say why an entry
    // is disabled.
    m_menu.setToolTipsVisible(true);

    // Trays that host the menu over D-Bus may keep a copy: it is brought up to
    // date whenever what it shows changes, not only when it opens.
    connect(&m_menu, &QMenu::aboutToShow, this, &StatusItemController::refreshContextMenu);
    m_menu.installEventFilter(new MenuShownLog(this));
    if (m_deps.overflow)
        connect(m_deps.overflow, &MenuBarOverflowController::collapsedChanged, this, &StatusItemController::refreshContextMenu);
    if (m_deps.bluetooth)
        connect(m_deps.bluetooth, &BluetoothStatusItemController::enabledChanged, this, &StatusItemController::refreshContextMenu);
    // Services are a required dependency, so this connection needs no null test, unlike the
    // optional collaborators around it.
    connect(m_deps.services, &PopoverServices::microphoneChanged, this, &StatusItemController::refreshContextMenu);
    if (m_deps.shortcuts)
        connect(m_deps.shortcuts, &GlobalShortcutsController::changed, this, &StatusItemController::refreshContextMenu);
    if (m_deps.updater) {
        connect(m_deps.updater, &UpdaterController::changed, this, &StatusItemController::refreshContextMenu);
        // Only a check the user asked for ends in an alert. Checks of another kind stay quiet here
        // and reach the menu through the updater's changed signal.
        connect(m_deps.updater, &UpdaterController::checkFinished, this,
                [this](const UpdaterController::CheckResult& result, UpdaterController::CheckKind kind) {
                    if (kind == UpdaterController::CheckKind::userInitiated)
                        showUpdateCheckResult(result.message(m_deps.updater->currentVersion()));
                });
    }
    // The entries are made again in a new language, and the other tray
    // icons' tooltips set again.
    new LanguageFollower(m_menu, [this] {
        // QMenu::clear() removes the submenus' entries but leaves the submenu objects as children
        // of m_menu. Left alive, an old "menuBarDisplay" could be found by name in place of the
        // new one, and the refresh would then set marks on a menu nobody sees.
        qDeleteAll(m_menu.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
        m_menu.clear();
        fillContextMenu();
        // Fresh entries carry default titles and no marks, so their states have to be set again
        // straight after filling.
        refreshContextMenu();
        if (m_deps.bluetooth)
            m_deps.bluetooth->retranslate();
        if (m_clipboardItem)
            m_clipboardItem->retranslate();
        qCDebug(lcStatusItem) << "tray menu retranslated";
    });
    // Sets the first states before the tray gets the menu. The clipboard entries come out disabled
    // here, as useClipboard() has not been called yet.
    refreshContextMenu();
}

// Expects an empty menu and builds only the fixed structure: entries, names, icons and handlers.
// Whatever depends on the program's state is left to refreshContextMenu(), which must follow each
// call.
void StatusItemController::fillContextMenu()
{
    {
        // Copied to a local so that the handlers below hold the pointer itself by value; a
        // reference to this local would dangle once the function returns.
        CaptureFlows* capture = m_deps.capture;
        QMenu* shots = m_menu.addMenu(menuIcon("camera.viewfinder"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Take Screenshot")));
        shots->setObjectName(QStringLiteral("takeScreenshot"));
        shots->menuAction()->setObjectName(QStringLiteral("takeScreenshot"));
        const struct {
            const char* name;
            const char* title;
            CaptureMode mode;
        } shotModes[] = {
            {"captureArea", QT_TRANSLATE_NOOP("Quorvel", "Capture Area"), CaptureMode::interactiveSelection},
            {"captureWindow", QT_TRANSLATE_NOOP("Quorvel", "Capture Window"), CaptureMode::window},
            {"captureFullScreen", QT_TRANSLATE_NOOP("Quorvel", "Capture Full Screen"), CaptureMode::fullScreen},
        };
        // The mode is copied into each handler, because the table is gone by the time an entry is
        // clicked.
        for (const auto& shot : shotModes)
            connect(addItem(shots, shot.name, shot.title, nullptr), &QAction::triggered, this,
                    [capture, mode = shot.mode] { capture->takeScreenshot(mode); });
        connect(addItem(shots, captureAndEditItem, QT_TRANSLATE_NOOP("Quorvel", "Capture Area and Edit…"), nullptr),
                &QAction::triggered, this, [capture] { capture->captureAreaAndEdit(); });
    }
    connect(addItem(&m_menu, "extractText", QT_TRANSLATE_NOOP("Quorvel", "Extract Text (OCR)"), "text.viewfinder"),
            &QAction::triggered, this, [capture = m_deps.capture] { capture->extractText(); });
    connect(addItem(&m_menu, recordItem, QT_TRANSLATE_NOOP("Quorvel", "Record Screen"), "record.circle"),
            &QAction::triggered, this, [capture = m_deps.capture] { capture->toggleRecording(); });
    m_menu.addSeparator();
    connect(addItem(&m_menu, "lockScreen", QT_TRANSLATE_NOOP("Quorvel", "Lock Screen"), "lock.display"),
            &QAction::triggered, this, [this] { m_deps.lockScreen(); });
    QAction* mic = addItem(&m_menu, micItem, QT_TRANSLATE_NOOP("Quorvel", "Mute Microphone"), "mic.fill");
    connect(mic, &QAction::triggered, this, &StatusItemController::toggleMicMute);
    m_menu.addSeparator();

    QMenu* tools = m_menu.addMenu(menuIcon("wrench.and.screwdriver"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quick Tools")));
    tools->setObjectName(QStringLiteral("quickTools"));
    // The entry under the pointer or the keys, by name, for the log.
    for (QMenu* menu : {&m_menu, tools, m_menu.findChild<QMenu*>(QStringLiteral("takeScreenshot"))}) {
        // The screenshot submenu is looked up by the object name given above, so the loop passes
        // over it should the name not match.
        if (!menu)
            continue;
        connect(menu, &QMenu::hovered, this, [](QAction* action) {
            // An entry that opens a submenu is logged under the submenu's name: "quickTools", for
            // one, is set on the menu and not on its action.
            qCDebug(lcStatusItem) << "menu entry:" << (action->menu() ? action->menu()->objectName() : action->objectName());
        });
    }
    connect(addItem(tools, "keyboardLock", QT_TRANSLATE_NOOP("Quorvel", "Keyboard Cleaning Mode"), "keyboard"),
            &QAction::triggered, this, &StatusItemController::activateKeyboardLock);
    connect(addItem(tools, "micMutePreferences", QT_TRANSLATE_NOOP("Quorvel", "Microphone Mute…"), "mic.slash.fill"),
            &QAction::triggered, m_deps.services, &PopoverServices::showMicMutePreferences);
    connect(addItem(tools, "ramPurge", QT_TRANSLATE_NOOP("Quorvel", "Free Inactive Memory (RAM)"), "memorychip"),
            &QAction::triggered, this, &StatusItemController::runRAMPurge);
    connect(addItem(tools, "speedTest", QT_TRANSLATE_NOOP("Quorvel", "Network Speed Test…"),
                    "gauge.with.dots.needle.bottom.50percent"),
            &QAction::triggered, this, [this] { m_deps.showSpeedTest(); });
    // Display brightness and DDC/CI: no extra-brightness (XDR) panel exists here.
    connect(addItem(tools, "brightness", QT_TRANSLATE_NOOP("Quorvel", "Display Brightness…"), "sun.max.fill"),
            &QAction::triggered, this, &StatusItemController::showXDRBrightness);
    connect(addItem(tools, "cameraMirror", QT_TRANSLATE_NOOP("Quorvel", "Quick Mirror…"), "person.crop.rectangle"),
            &QAction::triggered, this, [this] {
                // The anchor is the middle of the icon, in whole pixels: an icon of 22 by 22 at
                // (100, 0) spans 100 to 121 and 0 to 21, so its centre is (110, 10). Without an
                // icon, or where the tray does not tell its rectangle, no anchor is passed; the
                // centre of an invalid rectangle would be a made-up place.
                const QRect icon = m_deps.statusItem ? m_deps.statusItem->geometry() : QRect();
                m_deps.showCameraMirror(icon.isValid() && !icon.isEmpty() ? std::optional<QPoint>(icon.center())
                                                                          : std::nullopt);
            });
    connect(addItem(tools, clipboardVaultItem, QT_TRANSLATE_NOOP("Quorvel", "Clipboard Vault…"), "doc.on.clipboard"),
            &QAction::triggered, this, &StatusItemController::toggleClipboardVault);
    QAction* bluetooth = addItem(tools, bluetoothItem, QT_TRANSLATE_NOOP("Quorvel", "Bluetooth Battery HUD"), "airpodspro");
    // Qt flips the mark of a checkable entry before the handler runs. The handler therefore asks
    // the controller for its state, not the entry, and refreshes afterwards so that the mark shows
    // what really came of it.
    bluetooth->setCheckable(true);
    connect(bluetooth, &QAction::triggered, this, &StatusItemController::toggleBluetoothHUD);
    QAction* clipboard = addItem(tools, clipboardItem, QT_TRANSLATE_NOOP("Quorvel", "Clipboard Tray Icon"), "list.clipboard");
    clipboard->setCheckable(true);
    connect(clipboard, &QAction::triggered, this, &StatusItemController::toggleClipboardHUD);

    QMenu* display = m_menu.addMenu(menuIcon("menubar.rectangle"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Panel Display")));
    display->setObjectName(QStringLiteral("menuBarDisplay"));
    for (MetricKind kind : MenuBarPreferences::availableMetrics) {
        QAction* action = display->addAction(displayName(kind));
        action->setCheckable(true);
        // The raw value ties the entry to its metric: refreshContextMenu() reads it back to set
        // the mark, and the handler passes the same value to toggleMetric().
        action->setData(rawValue(kind));
        connect(action, &QAction::triggered, this, [this, raw = rawValue(kind)] { toggleMetric(raw); });
    }
    display->addSeparator();
    QAction* iconOnly = display->addAction(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Icon Only")));
    iconOnly->setCheckable(true);
    iconOnly->setObjectName(QLatin1String(iconOnlyItem));
    connect(iconOnly, &QAction::triggered, this, &StatusItemController::showIconOnly);
    display->addSeparator();
    QAction* collapse = display->addAction(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Collapse Secondary Icons")));
    collapse->setObjectName(QLatin1String(collapseItem));
    collapse->setCheckable(true);
    collapse->setToolTip(kit::tr(QT_TRANSLATE_NOOP(
        "Quorvel", "Hides other Quorvel tray icons (like the Bluetooth Battery HUD) and leaves one chevron to bring them "
                   "back. Your panel decides where the chevron sits.")));
    connect(collapse, &QAction::triggered, this, &StatusItemController::toggleOverflowCollapse);
    // The tooltip switch belongs to each QMenu separately, so setting it on m_menu does not cover
    // this submenu, where the collapse entry has its explanation.
    display->setToolTipsVisible(true);
    m_menu.addSeparator();

    QAction* update = addItem(&m_menu, updateItem, QT_TRANSLATE_NOOP("Quorvel", "Check for Updates…"),
                              "arrow.triangle.2.circlepath");
    connect(update, &QAction::triggered, this, &StatusItemController::checkForUpdatesFromMenu);
    QAction* preferences = addItem(&m_menu, "preferences", QT_TRANSLATE_NOOP("Quorvel", "Preferences…"), "gearshape");
    preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(preferences, &QAction::triggered, this, &StatusItemController::showPreferences);
    m_menu.addSeparator();
    QAction* quit = addItem(&m_menu, "quit", QT_TRANSLATE_NOOP("Quorvel", "Quit Quorvel"), "power");
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Without a quit function the entry stays enabled but does nothing.
    connect(quit, &QAction::triggered, this, [this] {
        if (m_deps.quit)
            m_deps.quit();
    });
    tools->setToolTipsVisible(true);
}

// Safe to repeat at any time after fillContextMenu(), which must have run: several entries are
// used below without a null test. Changing a mark from code emits toggled but not triggered, and
// the handlers are connected to triggered, so a refresh never sets off an action.
void StatusItemController::refreshContextMenu()
{
    const QSet<MetricKind>& selected = m_deps.preferences->selected();
    const QMenu* display = m_menu.findChild<QMenu*>(QStringLiteral("menuBarDisplay"));
    for (QAction* action : display->actions()) {
        // The icon-only mark is the opposite of having a selection: it is set exactly when no
        // metric is chosen. Entries that stand for no metric keep their state here.
        if (action->objectName() == QLatin1String(iconOnlyItem))
            action->setChecked(selected.isEmpty());
        else if (const std::optional<MetricKind> kind = fromRaw<MetricKind>(action->data().toString()))
            action->setChecked(selected.contains(*kind));
    }

    if (QAction* record = menuAction(recordItem)) {
        // Three states: no value means recording is not possible, false means idle and true means
        // running. The title and icon name what a click would do next, so a running recording
        // reads "Stop Recording".
        const std::optional<bool> underWay = m_deps.capture->recordingUnderWay();
        record->setEnabled(underWay.has_value());
        record->setText(underWay.value_or(false) ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stop Recording"))
                                                 : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Record Screen")));
        record->setIcon(menuIcon(underWay.value_or(false) ? "stop.circle.fill" : "record.circle"));
        // The empty text matters: it takes back the reason left by an earlier refresh once
        // recording is possible.
        record->setToolTip(underWay ? QString()
                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen recording is not available on this computer")));
    }

    // This entry is hidden rather than disabled. The test for a missing function comes first,
    // because calling an empty std::function throws.
    if (QAction* edit = menuAction(captureAndEditItem))
        edit->setVisible(!m_deps.showsScreenshotStudio || m_deps.showsScreenshotStudio());

    QAction* collapse = menuAction(collapseItem);
    // A missing collaborator disables the entry and clears its mark; the Bluetooth and clipboard
    // entries below follow the same pattern.
    collapse->setEnabled(m_deps.overflow != nullptr);
    collapse->setChecked(m_deps.overflow && m_deps.overflow->isCollapsed());

    QAction* bluetooth = menuAction(bluetoothItem);
    bluetooth->setEnabled(m_deps.bluetooth != nullptr);
    bluetooth->setChecked(m_deps.bluetooth && m_deps.bluetooth->isEnabled());

    QAction* clipboard = menuAction(clipboardItem);
    clipboard->setEnabled(m_clipboardItem != nullptr);
    clipboard->setChecked(m_clipboardItem && m_clipboardItem->isEnabled());
    menuAction(clipboardVaultItem)->setEnabled(m_clipboardVault != nullptr);

    const std::optional<bool> muted = m_deps.services->isMicrophoneMuted();
    QAction* mic = menuAction(micItem);
    // An unknown mute state makes the entry a plain, disabled one, since an empty check box would
    // claim that the microphone is live. Checkable is set before checked because a mark shows only
    // on a checkable entry.
    mic->setCheckable(muted.has_value());
    mic->setChecked(muted.value_or(false));
    mic->setEnabled(muted.has_value());
    // The most pressing message wins: first why muting is unavailable, then which microphones are
    // still live, and only then the general note. Two left live, A and B, are listed as "A, B".
    if (const std::optional<QString> why = m_deps.services->microphoneUnavailableReason())
        mic->setToolTip(*why);
    else if (const QStringList live = m_deps.services->microphonesLeftLive(); !live.isEmpty())
        mic->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Still live: %@"), {live.join(QStringLiteral(", "))}));
    else
        mic->setToolTip(kit::tr(QT_TRANSLATE_NOOP(
            "Quorvel", "Mutes every input in PulseAudio/PipeWire; no hardware cut-off")));
    if (m_deps.shortcuts) {
        // The entries of six shortcut actions show their combinations; the
        // keys themselves are grabbed system-wide, not by the menu.
        const struct {
            // Each name must equal the one given in fillContextMenu(), some of which are plain
            // literals there. A name that matches nothing is skipped without a word, and that
            // entry shows no combination.
            const char* entry;
            HotKeyAction action;
        } shortcutEntries[] = {
            {"captureArea", HotKeyAction::takeScreenshot}, {"extractText", HotKeyAction::extractTextOCR},
            {recordItem, HotKeyAction::recordScreen},      {"lockScreen", HotKeyAction::lockScreen},
            {micItem, HotKeyAction::micMute},              {clipboardVaultItem, HotKeyAction::clipboardVault},
        };
        for (const auto& entry : shortcutEntries)
            if (QAction* action = menuAction(entry.entry)) {
                // The narrow context keeps Qt from also treating the text as a window-wide
                // shortcut, which could run the action a second time beside the system-wide grab.
                action->setShortcutContext(Qt::WidgetShortcut);
                // Set on every refresh, also when the sequence is empty, so that a combination
                // changed to a key the menu cannot show does not leave the old text behind.
                action->setShortcut(menuKeySequence(m_deps.shortcuts->combo(entry.action)));
            }
    }
    qCDebug(lcStatusItem).noquote() << "microphone entry:" << mic->text() << "|"
                                    << mic->shortcut().toString(QKeySequence::NativeText) << "|"
                                    << (mic->isEnabled() ? "enabled" : "disabled");
    mic->setText(muted.value_or(false) ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmute Microphone"))
                                       : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mute Microphone")));
    mic->setIcon(menuIcon(muted.value_or(false) ? "mic.slash.fill" : "mic.fill"));

    QAction* update = menuAction(updateItem);
    const std::optional<QString> pending = m_deps.updater ? m_deps.updater->pendingUpdateVersion() : std::nullopt;
    // A known pending version changes the title and icon only; whether the entry can be clicked
    // depends on canCheck alone.
    update->setText(pending ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Install Update (v%@)…"), {*pending})
                            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Check for Updates…")));
    update->setIcon(menuIcon(pending ? "arrow.down.circle.fill" : "arrow.triangle.2.circlepath"));
    const bool canCheck = m_deps.updater && m_deps.updater->canCheckForUpdates();
    update->setEnabled(canCheck);
    update->setToolTip(canCheck ? QString() : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Updates come from your package manager.")));
}

// Reached from the menu entry and from the "Quorvel.ToggleMicMute" notification, so it goes by the
// service's state and not by the entry's mark. With the state unknown nothing is changed.
void StatusItemController::toggleMicMute()
{
    const std::optional<bool> muted = m_deps.services->isMicrophoneMuted();
    if (muted)
        m_deps.services->setMicrophoneMuted(!*muted);
    // Needed even when nothing changed: a click has already flipped the entry's mark, and this
    // puts it back to the true state.
    refreshContextMenu();
}

void StatusItemController::activateKeyboardLock()
{
    using Result = PopoverServices::KeyboardLockResult;
    // Success is silent; every other result ends in an alert saying that the keyboard was not
    // locked, each with its own reason.
    const Result result = m_deps.services->activateKeyboardLock();
    if (result == Result::started)
        return;
    if (result == Result::permissionDenied) {
        m_deps.showAlert(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keyboard Access Required")),
                         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel could not take the keyboard, so it did not lock it. "
                                                              "It needs an X11 session in which no other program holds "
                                                              "the keyboard; close that program, then try again.")));
    } else if (result == Result::unavailable) {
        m_deps.showAlert(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keyboard Cleaning Mode Unavailable")),
                         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keyboard locking is not available in this session: it "
                                                              "needs an X11 session (Wayland gives no program the whole "
                                                              "keyboard).")));
    } else {
        // This branch takes whatever result is left over, so a new value in KeyboardLockResult
        // would be reported as a missing display until it gets a branch of its own.
        m_deps.showAlert(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Display Available")),
                         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel could not put the unlock overlay on screen, so it "
                                                              "did not lock the keyboard. Reconnect a display and try again.")));
    }
}

// Three asynchronous steps, each started from the callback of the one before: read the available
// memory, purge, read again. That order keeps the two figures on either side of the purge. A step
// that yields nothing does not stop the chain; its empty value goes into the report.
void StatusItemController::runRAMPurge()
{
    // A second request during a run is dropped, as two overlapping purges would spoil each other's
    // before and after figures.
    if (m_purging)
        return;
    m_purging = true;
    const auto availableNow = [this] { return m_deps.services->availableMemoryNow(); };
    // Memory available is read before and after: the alert says what it was
    // and claims a release only when it rose.
    whenFinished(availableNow(), this, [this, availableNow](QFuture<std::optional<quint64>> before) {
        // A future can finish without a result, for instance when cancelled, and result() may be
        // called only when there is one.
        const std::optional<quint64> availableBefore = before.resultCount() ? before.result() : std::nullopt;
        whenFinished(m_deps.services->purgeInactiveMemory(), this,
                     [this, availableNow, availableBefore](QFuture<std::optional<RAMPurgeController::Result>> purged) {
                         const std::optional<RAMPurgeController::Result> result =
                             purged.resultCount() ? purged.result() : std::nullopt;
                         whenFinished(availableNow(), this, [this, availableBefore, result](QFuture<std::optional<quint64>> after) {
                             // Cleared before the alert, which is modal and may stay up for long:
                             // the run is over by then, and a new one may start.
                             m_purging = false;
                             const std::optional<quint64> availableAfter = after.resultCount() ? after.result() : std::nullopt;
                             const RAMPurgeReport report = RAMPurgeReport::describe(result, availableBefore, availableAfter);
                             m_deps.showAlert(report.title, report.message);
                         });
                     });
    });
}

// Builds the window on first use and brings the same one forward afterwards. The QPointer becomes
// null should the window be destroyed, and the next call then builds another.
void StatusItemController::showXDRBrightness()
{
    if (m_xdrWindow) {
        m_xdrWindow->show();
        m_xdrWindow->raise();
        m_xdrWindow->activateWindow();
        return;
    }
    // Made without a parent; adding it to the layout below gives it to the window, which then owns
    // it.
    QWidget* view = m_deps.services->makeBrightnessView(nullptr);
    // Kept for the rest of the process: closing only hides it.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Display Brightness & DDC/CI")));
    window->setFixedSize(350, 320);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    // Escape closes it, as the close button does (it stays, hidden).
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(close, &QShortcut::activated, window, &QWidget::close);
    // The window has no parent to delete it, so its life is tied to the controller's end here.
    connect(this, &QObject::destroyed, window, &QObject::deleteLater);
    // A new language: a new view over the displays, in place of the old one.
    new LanguageFollower(*window, [this, window, layout] {
        window->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Display Brightness & DDC/CI")));
        // takeAt() hands the item over to the caller, and deleting a layout item does not delete
        // the widget in it, so both are deleted. Without this the old view would stay in the
        // window beside the new one.
        while (QLayoutItem* item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        layout->addWidget(m_deps.services->makeBrightnessView(nullptr));
    });
    m_xdrWindow = window;
    window->show();
    window->raise();
    window->activateWindow();
}

void StatusItemController::toggleBluetoothHUD()
{
    if (m_deps.bluetooth)
        m_deps.bluetooth->setEnabled(!m_deps.bluetooth->isEnabled());
    refreshContextMenu();
}

void StatusItemController::toggleClipboardHUD()
{
    if (m_clipboardItem)
        m_clipboardItem->setEnabled(!m_clipboardItem->isEnabled());
    refreshContextMenu();
}

void StatusItemController::toggleClipboardVault()
{
    if (!m_clipboardVault)
        return;
    // The dismissal guard may refuse the close; the vault is toggled all the same, and the popover
    // then stays up beside it.
    if (isPopoverShown())
        closePopoverDirectly();
    m_clipboardVault->toggle();
}

// Both pointers are borrowed, and either may be null, which leaves its entry disabled. Each call
// adds another connection to the item's signal, so one call is enough for a given item.
void StatusItemController::useClipboard(ClipboardStatusItemController* item, ClipboardVaultWindowController* vault)
{
    m_clipboardItem = item;
    m_clipboardVault = vault;
    if (item)
        connect(item, &ClipboardStatusItemController::enabledChanged, this, &StatusItemController::refreshContextMenu);
    refreshContextMenu();
}

void StatusItemController::toggleOverflowCollapse()
{
    if (m_deps.overflow)
        m_deps.overflow->toggle();
    refreshContextMenu();
}

// A version already known to be pending is shown at once, with no new check. Otherwise a check is
// started and the method returns; the outcome arrives later through the checkFinished connection
// made in buildContextMenu().
void StatusItemController::checkForUpdatesFromMenu()
{
    if (!m_deps.updater)
        return;
    // The announced version has had the user's attention once they chose it.
    if (const std::optional<QString> pending = m_deps.updater->pendingUpdateVersion()) {
        // `pending` is a copy of its own, so the version can still be used below even if this call
        // makes the updater forget it.
        m_deps.updater->userAttendedUpdate();
        // The result is put together by hand so that the alert is worded by the same message() as
        // the outcome of a real check.
        showUpdateCheckResult(UpdaterController::CheckResult{UpdaterController::CheckResult::Outcome::updateAvailable,
                                                                *pending, {}}
                                  .message(m_deps.updater->currentVersion()));
        return;
    }
    m_deps.updater->checkForUpdates();
}

void StatusItemController::showUpdateCheckResult(const QString& message)
{
    m_deps.showAlert(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Software Update")), message);
}

void StatusItemController::showPreferences()
{
    m_deps.services->showPreferences();
}

} // namespace quorvel

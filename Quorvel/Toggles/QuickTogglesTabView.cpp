/*
 * Builds the quick-toggles panel and keeps its widgets in step with the services behind it. The
 * constructor makes the fixed rows and the keep-awake card, lets rebuildModuleCards add the cards
 * that depend on the feature switches, then connects the engines' signals to the render methods.
 * Those read current state from the services or from cached members and write it to the widgets;
 * cells that a switch may leave out are looked up by name through cell(), which can answer null.
 * Clicks go to handler methods, and showEvent asks for fresh system states when the panel appears.
 */
#include "Quorvel/Toggles/QuickTogglesTabView.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Toggles/KeepAwakeMenu.h"
#include "Quorvel/Toggles/QuickToggleButtons.h"
#include "Quorvel/Toggles/QuickTogglesFigures.h"
#include "Quorvel/Toggles/RecordingMenu.h"

#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Control/DualAudioShareEngine.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelWidgets/Views/BentoCardLook.h"
#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvel {

// The debug lines below can be turned on or off at run time with a Qt logging rule for this
// category name.
Q_LOGGING_CATEGORY(lcToggles, "quorvel.app.toggles")

namespace {

constexpr int menuButtonWidth = 155;
constexpr double rowSymbolSize = 12;

ViewInk inkOf(QColor SystemColors::*member)
{
    return ink::of(member);
}

// A card's plate stands in from the panel's edges by the room it keeps for its
// shadow; the rows between the cards stand in as far, so every edge lines up.
QMargins shadowInset()
{
    const QMargins shadow = BentoCardLook::frameMargins();
    return {shadow.left(), 0, shadow.right(), 0};
}

// The symbol of a privacy row: 12 points in a 20-point frame, in a colour of
// its state.
SymbolView* rowSymbol(QWidget* parent)
{
    // Symbol and ink are starting values: renderPrivacy sets both for each row once it has read
    // the presentation and guard states.
    return new SymbolView(QStringLiteral("shield.fill"), rowSymbolSize, ink::secondary(), QSize(20, 20), parent);
}

} // namespace

// The order of the steps counts. The header, tiles and keep-awake card come first, because
// rebuildModuleCards places its cards after the keep-awake card and the later render calls write
// to these widgets without null checks. Signals are connected once the widgets exist, and the
// closing render calls bring in the state as it stands now.
QuickTogglesTabView::QuickTogglesTabView(QuickTogglesServices services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services))
{
    // What the tiles run is required: a missing service is a wiring fault of
    // the program, found here when the panel is made, never shown to a user.
    Q_ASSERT(m_services.settings && m_services.visibility && m_services.notifications && m_services.keepAwake
             && m_services.lockScreen && m_services.freeMemory && m_services.availableMemoryNow
             && m_services.capture
             && m_services.pinFromClipboard && m_services.toggleCameraMirror && m_services.toggleClipboardVault
             && m_services.activateKeyboardLock && m_services.measureTrash && m_services.emptyTrash
             && m_services.micMute && m_services.presentation && m_services.cameraMicGuard && m_services.sheets
             && m_services.makePresentationSheet && m_services.makeCameraMicGuardSheet);
    setObjectName(QStringLiteral("quickTogglesTab"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 14);
    // The cards keep room for their shadows around their plates, which
    // already parts them; the rows above the cards keep their own room below.
    m_column->setSpacing(0);
    m_column->addWidget(makeHeader());
    m_column->addWidget(makeQuickButtons());
    // Kept as a member because it is the anchor for the module cards: rebuildModuleCards asks the
    // layout for this card's index and inserts behind it.
    m_keepAwakeCard = makeKeepAwakeCard();
    m_column->addWidget(m_keepAwakeCard);
    // The cards keep their own heights; room to spare stays below them.
    m_column->addStretch(1);
    // Runs after the stretch was added, yet the cards land above it, since they are inserted by
    // index right behind the keep-awake card. The stretch stays last through later rebuilds as
    // well.
    rebuildModuleCards();

    KeepAwakeController* keepAwake = m_services.keepAwake;
    connect(keepAwake, &KeepAwakeController::sessionChanged, this, &QuickTogglesTabView::renderKeepAwake);
    connect(keepAwake, &KeepAwakeController::settingsChanged, this, &QuickTogglesTabView::renderKeepAwake);
    // The reason stays on the card until a session really runs: renderKeepAwake hides it when it
    // finds the controller active, so a mere settings change does not wipe the message.
    connect(keepAwake, &KeepAwakeController::startFailed, this, [this](const QString& reason) {
        m_keepAwakeFailed = true;
        m_keepAwakeFailure->setText(reason);
        m_keepAwakeFailure->show();
    });
    // The recorder and the dual audio engine are optional, unlike the services asserted above.
    // Without them their signals are not connected, and renderRecording and renderDesktopCells
    // fall back to a default state and to "not streaming".
    if (ScreenRecorderEngine* recorder = m_services.recorder) {
        connect(recorder, &ScreenRecorderEngine::stateChanged, this, &QuickTogglesTabView::renderRecording);
        connect(recorder, &ScreenRecorderEngine::settingsChanged, this, &QuickTogglesTabView::renderRecording);
    }
    if (DualAudioShareEngine* dual = m_services.dualAudio)
        connect(dual, &DualAudioShareEngine::changed, this, &QuickTogglesTabView::renderDesktopCells);
    connect(m_services.presentation, &PresentationPrivacyEngine::stateChanged, this, &QuickTogglesTabView::renderPrivacy);
    connect(m_services.cameraMicGuard, &CameraMicGuardEngine::armedChanged, this, &QuickTogglesTabView::renderPrivacy);
    connect(m_services.cameraMicGuard, &CameraMicGuardEngine::blockOnArmChanged, this, &QuickTogglesTabView::renderPrivacy);
    // The module switches add and remove cells and whole cards.
    connect(m_services.visibility, &FeatureVisibilityStore::switchChanged, this, [this](FeatureVisibilityStore::Switch which) {
        using S = FeatureVisibilityStore::Switch;
        // These six switches decide which cells and cards exist. Other switches are ignored, since
        // a rebuild throws away and remakes widgets that would come out the same.
        if (which == S::showScreenRecorder || which == S::showScreenshotStudio || which == S::showQuickMirror
            || which == S::showClipboardVault || which == S::showDualAudioShare || which == S::showPrivacyShields)
            rebuildModuleCards();
    });

    // The mirror's tile follows its window, also when Escape or its close button hid it.
    if (m_services.observeCameraMirror)
        m_services.observeCameraMirror(this, [this] { renderPins(); });
    // A mute made anywhere (the tray, a hot key, the guard) shows here.
    m_services.notifications->observe(QStringLiteral("Quorvel.MicMuteStateChanged"), this, [this](const QVariantMap&) {
        // The notification's payload is not used; the engine is asked instead, so the tile shows
        // the mute as it is now even if several notices arrive close together. The answer is
        // cached because renderMic reads the member, not the engine.
        m_micMuted = m_services.micMute->isMuted();
        renderMic();
    });
    // The guard's card asks for its sheet: the panel comes forward first when
    // it is not on screen.
    m_services.notifications->observe(QStringLiteral("Quorvel.OpenCameraMicGuard"), this, [this](const QVariantMap&) {
        // The panel has to be brought forward before the sheet is requested, because the sheet is
        // shown over the popover. Without a showPanel callback the sheet is requested straight
        // away.
        if (!isVisible() && m_services.showPanel)
            m_services.showPanel();
        showCameraMicGuardSheet();
    });

    // The module cards were already drawn by rebuildModuleCards; the microphone tile and the
    // keep-awake card get their first look here. The render methods set their widgets from current
    // state, so drawing the others twice leaves the same result.
    renderMic();
    renderKeepAwake();
    renderRecording();
    renderDesktopCells();
    renderTrash();
    renderPrivacy();
}

QuickTogglesTabView::~QuickTogglesTabView()
{
    // Emptied before the sheet is dismissed, so code that runs during the dismissal and checks
    // m_alive already finds the panel on its way out.
    m_alive.reset();
    // The sheet is shown through the presenter, not in the panel's own layout, so the presenter is
    // asked to take it down. Otherwise it could stay up with callbacks into a panel that is gone.
    if (m_sheet && m_services.sheets)
        m_services.sheets->dismiss(m_sheet);
}

// ---- building ------------------------------------------------------------------

QWidget* QuickTogglesTabView::makeHeader()
{
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("togglesHeader"));
    auto* row = new QHBoxLayout(header);
    // The column has no spacing of its own, so the 12 points below the header are the whole gap to
    // the tiles.
    row->setContentsMargins(shadowInset() + QMargins(0, 0, 0, 12));
    row->setSpacing(6);
    row->addWidget(new SymbolView(QStringLiteral("switch.2"), 11, inkOf(&SystemColors::cyan), QSize(), header), 0,
                   Qt::AlignVCenter);
    QFont titleFont = QuorvelFont::system(10, QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    // Upper-casing happens after translation and with the kit's locale, so it follows the rules of
    // the language shown rather than those of the English source text.
    auto* title = new CardLabel(kit::locale().toUpper(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quick Toggles & Actions"))), titleFont,
                                CardLabel::Tone::secondary, header);
    title->setTextFormat(Qt::PlainText);
    row->addWidget(title, 0, Qt::AlignVCenter);
    m_feedback = new FeedbackLine(header);
    m_feedback->setObjectName(QStringLiteral("togglesFeedback"));
    // The stretch factor of 1 gives the feedback line the width the title leaves over, so a
    // message appearing or going away does not move the title.
    row->addWidget(m_feedback, 1, Qt::AlignVCenter);
    return header;
}

QWidget* QuickTogglesTabView::makeQuickButtons()
{
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    // The wanted gap between the tiles and the next card's plate is 14 points, and the card
    // already brings its upper shadow margin. With a margin of 6, for example, 8 are added here
    // and 8 + 6 makes 14. A card margin above 14 would make this value negative.
    row->setContentsMargins(shadowInset() + QMargins(0, 0, 0, 14 - BentoCardLook::frameMargins().top()));
    row->setSpacing(8);
    m_lock = new QuickTileButton(QStringLiteral("lock.fill"), inkOf(&SystemColors::orange),
                                 kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Lock")), strip);
    m_lock->setObjectName(QStringLiteral("tile-lock"));
    m_mic = new QuickTileButton(QStringLiteral("mic.fill"), inkOf(&SystemColors::cyan),
                                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mic Mute")), strip);
    m_mic->setObjectName(QStringLiteral("tile-mic"));
    m_freeMemory = new QuickTileButton(QStringLiteral("memorychip"), inkOf(&SystemColors::blue),
                                       kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Free RAM")), strip);
    m_freeMemory->setObjectName(QStringLiteral("tile-freeMemory"));
    m_capture = new QuickTileButton(QStringLiteral("camera.viewfinder"), inkOf(&SystemColors::green),
                                    kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Capture")), strip);
    m_capture->setObjectName(QStringLiteral("tile-capture"));
    // Equal stretch factors share the row evenly, so a longer title such as "Unmute" or its
    // translation does not take room by factor from its neighbours.
    for (QuickTileButton* tile : {m_lock, m_mic, m_freeMemory, m_capture})
        row->addWidget(tile, 1);
    connect(m_lock, &QAbstractButton::clicked, this, &QuickTogglesTabView::lockScreen);
    connect(m_mic, &QAbstractButton::clicked, this, &QuickTogglesTabView::toggleMicMute);
    connect(m_freeMemory, &QAbstractButton::clicked, this, &QuickTogglesTabView::freeMemory);
    connect(m_capture, &QAbstractButton::clicked, this, &QuickTogglesTabView::captureScreenshot);
    return strip;
}

QuorvelBentoCard* QuickTogglesTabView::makeKeepAwakeCard()
{
    // Made without a parent and handed to the card at the end, while the controls inside it get
    // body as their parent from the start.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    m_keepAwakeButton = new FilledButton(body);
    m_keepAwakeButton->setObjectName(QStringLiteral("keepAwakeButton"));
    connect(m_keepAwakeButton, &QAbstractButton::clicked, this, &QuickTogglesTabView::toggleKeepAwake);
    row->addWidget(m_keepAwakeButton, 1);
    m_keepAwakeMenuButton = new PillButton(toggles::PillKind::toggle, QStringLiteral("cup.and.saucer"),
                                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake")), inkOf(&SystemColors::orange), body);
    m_keepAwakeMenuButton->setObjectName(QStringLiteral("keepAwakeMenuButton"));
    // The pill's text changes between "Keep Awake" and "Awake" with the time left. The fixed width
    // keeps the large button beside it from changing size whenever that text does.
    m_keepAwakeMenuButton->setFixedWidth(menuButtonWidth);
    m_keepAwakeMenuButton->setToolTip(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep this computer awake (modes, timers, Wi-Fi, schedule & app triggers)")));
    m_keepAwakeMenu = new QMenu(m_keepAwakeMenuButton);
    m_keepAwakeMenu->setObjectName(QStringLiteral("keepAwakeMenu"));
    m_keepAwakeMenuButton->setMenu(m_keepAwakeMenu);
    // The menu starts empty and is filled just before it opens, so its items reflect the
    // controller's state at that moment. The same QMenu is reused, which keeps the button's link
    // to it valid.
    connect(m_keepAwakeMenu, &QMenu::aboutToShow, this, [this] {
        // The values are matched by position: Wi-Fi name, file picker, dismiss guard. The first
        // two are optional callbacks and are passed on even when empty; the menu deals with what
        // is lacking.
        KeepAwakeMenu::Dependencies menu{m_services.currentWiFiName, m_services.pickDesktopFile, m_services.dismissGuard};
        KeepAwakeMenu::fill(*m_keepAwakeMenu, *m_services.keepAwake, menu);
        qCDebug(lcToggles) << "keep-awake menu shown:" << m_keepAwakeMenu->actions().size() << "items";
    });
    row->addWidget(m_keepAwakeMenuButton, 0);
    column->addLayout(row);
    m_keepAwakeFailure = new CardLabel(QString(), CardStyle::caption2(), CardLabel::Tone::primary, body);
    m_keepAwakeFailure->setObjectName(QStringLiteral("keepAwakeFailure"));
    // The text is a reason handed over by the controller. Plain text shows characters such as <
    // and & as they are instead of letting the label take them for markup.
    m_keepAwakeFailure->setTextFormat(Qt::PlainText);
    m_keepAwakeFailure->setWordWrap(true);
    m_keepAwakeFailure->setHue(&SystemColors::orange);
    // Hidden from the start, so the empty label takes no height in the column. The startFailed
    // handler fills and shows it.
    m_keepAwakeFailure->hide();
    column->addWidget(m_keepAwakeFailure);

    BentoCardOptions options;
    // QT_TRANSLATE_NOOP marks the string for extraction and leaves it unchanged, so the title is
    // passed as source text. The subtitle on the other hand comes from keepAwakeOffSubtitle
    // already translated.
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake"));
    options.icon = QStringLiteral("cup.and.saucer.fill");
    options.subtitle = toggles::keepAwakeOffSubtitle();
    auto* card = new QuorvelBentoCard(std::move(options), body, this);
    card->setObjectName(QStringLiteral("keepAwakeCard"));
    return card;
}

// Takes the old module cards out, forgets the pointers to their cells, builds what the switches
// now allow and draws it. It serves both the first build, where there is nothing to remove, and
// later switch changes. The keep-awake card must already be in the column.
void QuickTogglesTabView::rebuildModuleCards()
{
    // Cards 4 and 5 and the disclosure follow the module switches: they are
    // made again in their place, and read their states afresh.
    const int first = m_column->indexOf(m_keepAwakeCard) + 1;
    // The casts give the three pointers one common type, which the braced list needs. On the first
    // run they are null and the loop does nothing.
    for (QWidget* old : {static_cast<QWidget*>(m_captureCard.data()), static_cast<QWidget*>(m_desktopCard.data()),
                         m_privacySection.data()}) {
        if (old) {
            // Removing a widget from the layout neither hides nor deletes it: it remains a child
            // of the panel. So it is hidden at once and deleted later from the event loop, which
            // lets a signal handler still running in one of its children finish first.
            m_column->removeWidget(old);
            old->hide();
            old->deleteLater();
        }
    }
    // Has to happen before the new cells are made and drawn. The old buttons live on until the
    // event loop deletes them and bear the same names as the new ones, so cell() would find the
    // old button first and the new one would never be updated.
    m_captureCells.clear();
    m_desktopCells.clear();
    m_recordingMenu = nullptr;
    // Advances for a card that was really inserted, so a missing one leaves no gap. With header,
    // tiles and keep-awake card at 0, 1 and 2, first is 3: capture, desktop and privacy go to 3, 4
    // and 5. Without the capture card, desktop takes 3 and privacy 4.
    int at = first;
    m_captureCard = makeCaptureCard();
    if (m_captureCard)
        m_column->insertWidget(at++, m_captureCard);
    m_desktopCard = makeDesktopCard();
    // Needs no null check, unlike its neighbours: makeDesktopCard returns a card whatever the
    // switches say, as six of its cells depend on none of them.
    m_column->insertWidget(at++, m_desktopCard);
    m_privacySection = makePrivacySection();
    if (m_privacySection)
        m_column->insertWidget(at++, m_privacySection);
    // The new widgets know nothing of the running state, such as a recording in progress or an
    // eject under way. Drawing waits until the three builders are done, so the cells and pointers
    // the renderers look for are in place.
    renderRecording();
    renderPins();
    renderDesktopCells();
    renderTrash();
    renderPrivacy();
}

QuorvelBentoCard* QuickTogglesTabView::makeCaptureCard()
{
    const FeatureVisibilityStore& v = *m_services.visibility;
    // With the four switches off the grid would have no cell, so no card is made. The null result
    // is kept in m_captureCard, and renderRecording and captureCells test for it.
    if (!v.showScreenRecorder() && !v.showScreenshotStudio() && !v.showQuickMirror() && !v.showClipboardVault())
        return nullptr;
    auto* grid = new PillGrid;
    // captureCells() finds the grid again by this name, so the two strings have to stay the same.
    grid->setObjectName(QStringLiteral("captureGrid"));
    const auto action = [](const char* symbol, const char* title) {
        return new PillButton(toggles::PillKind::action, QLatin1String(symbol), kit::tr(title));
    };
    if (v.showScreenRecorder()) {
        // A toggle pill, though it opens a menu instead of switching: the toggle kind lets
        // renderRecording tint it while the recorder is busy. An action pill would ignore its on
        // state.
        auto* record = new PillButton(toggles::PillKind::toggle, QStringLiteral("record.circle"),
                                      kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Record Screen")), inkOf(&SystemColors::red));
        record->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Record screen or meeting with audio and multi-display selection")));
        auto* menu = new QMenu(record);
        menu->setObjectName(QStringLiteral("recordingMenu"));
        record->setMenu(menu);
        m_recordingMenu = menu;
        // Capturing the raw menu pointer is fine because the menu itself sends the signal: the
        // connection ends when the menu is destroyed together with its button.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            RecordingMenu::Dependencies deps{m_services.recorder, m_services.notifications, m_services.startAreaRecording,
                                             m_services.showRecordingControls, m_services.meetingRecording};
            // The displays come from the list showEvent fetched, so opening the menu does not ask
            // the recorder for them again.
            RecordingMenu::fill(*menu, deps, m_displays);
            qCDebug(lcToggles) << "recording menu shown:" << menu->actions().size() << "items";
        });
        // The string is the key by which renderRecording asks cell() for this button. Renaming it
        // here alone would leave the button without updates and raise no error.
        m_captureCells.append(grid->add(QStringLiteral("cell-record"), record));
    }
    if (v.showScreenshotStudio()) {
        PillButton* text = grid->add(QStringLiteral("cell-extractText"),
                                     action("text.viewfinder", QT_TRANSLATE_NOOP("Quorvel", "Extract Text (OCR)")));
        connect(text, &QAbstractButton::clicked, this, &QuickTogglesTabView::extractText);
        PillButton* studio = grid->add(QStringLiteral("cell-studio"),
                                       action("photo.on.rectangle.angled", QT_TRANSLATE_NOOP("Quorvel", "Screenshot Studio")));
        connect(studio, &QAbstractButton::clicked, this, &QuickTogglesTabView::openScreenshotStudio);
        PillButton* pin = grid->add(QStringLiteral("cell-pin"), action("pin.fill", QT_TRANSLATE_NOOP("Quorvel", "Pin from Clipboard")));
        connect(pin, &QAbstractButton::clicked, this, &QuickTogglesTabView::pinFromClipboard);
        // The empty title is a placeholder: renderPins writes the number of open pins into it and
        // hides the cell while there are none. rebuildModuleCards calls it right after the cards
        // are built.
        PillButton* close = grid->add(QStringLiteral("cell-closePins"), action("xmark.circle.fill", ""));
        connect(close, &QAbstractButton::clicked, this, &QuickTogglesTabView::closeAllPins);
        m_captureCells << text << studio << pin << close;
    }
    if (v.showQuickMirror()) {
        auto* mirror = new PillButton(toggles::PillKind::toggle, QStringLiteral("person.crop.rectangle"),
                                      kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quick Mirror")), inkOf(&SystemColors::pink));
        connect(mirror, &QAbstractButton::clicked, this, &QuickTogglesTabView::toggleCameraMirror);
        m_captureCells.append(grid->add(QStringLiteral("cell-mirror"), mirror));
    }
    if (v.showClipboardVault()) {
        PillButton* vault = grid->add(QStringLiteral("cell-vault"), action("doc.on.clipboard", QT_TRANSLATE_NOOP("Quorvel", "Clipboard Vault")));
        connect(vault, &QAbstractButton::clicked, this, &QuickTogglesTabView::toggleClipboardVault);
        m_captureCells.append(vault);
    }
    BentoCardOptions options;
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Screen & Capture Studio"));
    options.icon = QStringLiteral("camera.viewfinder");
    // Without a recorder a default-constructed state stands in, as in renderRecording, so the
    // subtitle helper can be called either way.
    options.subtitle = toggles::captureCardSubtitle(m_services.recorder ? m_services.recorder->state() : RecordingState{});
    options.glow = BentoGlowAccent::amber;
    auto* card = new QuorvelBentoCard(std::move(options), grid, this);
    card->setObjectName(QStringLiteral("captureCard"));
    return card;
}

QuorvelBentoCard* QuickTogglesTabView::makeDesktopCard()
{
    auto* grid = new PillGrid;
    // desktopCells() looks the grid up by this name.
    grid->setObjectName(QStringLiteral("desktopGrid"));
    // The tint is passed as a pointer to a SystemColors member and turned into an ink by ink::of,
    // so a call names the colour rather than a fixed value.
    const auto toggle = [](const char* symbol, const char* title, QColor SystemColors::*tint) {
        return new PillButton(toggles::PillKind::toggle, QLatin1String(symbol), kit::tr(title), ink::of(tint));
    };
    const auto action = [](const char* symbol, const char* title) {
        return new PillButton(toggles::PillKind::action, QLatin1String(symbol), kit::tr(title));
    };
    PillButton* dark = grid->add(QStringLiteral("cell-darkMode"), toggle("moon.fill", QT_TRANSLATE_NOOP("Quorvel", "Dark Mode"), &SystemColors::blue));
    dark->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The desktop's dark style, which programs that follow it take")));
    connect(dark, &QAbstractButton::clicked, this, &QuickTogglesTabView::toggleDarkMode);
    PillButton* icons = grid->add(QStringLiteral("cell-desktopIcons"),
                                  toggle("macwindow", QT_TRANSLATE_NOOP("Quorvel", "Desktop Icons"), &SystemColors::blue));
    connect(icons, &QAbstractButton::clicked, this, &QuickTogglesTabView::toggleDesktopIcons);
    PillButton* hidden = grid->add(QStringLiteral("cell-hiddenFiles"), toggle("doc", QT_TRANSLATE_NOOP("Quorvel", "Hidden Files"), &SystemColors::blue));
    hidden->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hidden files in the file choosers of GTK programs and in GNOME's Files")));
    connect(hidden, &QAbstractButton::clicked, this, &QuickTogglesTabView::toggleHiddenFiles);
    PillButton* keyboard = grid->add(QStringLiteral("cell-cleanKeyboard"),
                                     action("lock.shield", QT_TRANSLATE_NOOP("Quorvel", "Clean Keyboard")));
    connect(keyboard, &QAbstractButton::clicked, this, &QuickTogglesTabView::activateKeyboardCleanMode);
    PillButton* trash = grid->add(QStringLiteral("cell-emptyTrash"), action("trash", QT_TRANSLATE_NOOP("Quorvel", "Empty Trash")));
    connect(trash, &QAbstractButton::clicked, this, &QuickTogglesTabView::emptyTrash);
    PillButton* eject = grid->add(QStringLiteral("cell-ejectDisks"),
                                  action("arrow.up.to.line", QT_TRANSLATE_NOOP("Quorvel", "Eject All Disks")));
    eject->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmounts and powers off every removable drive")));
    connect(eject, &QAbstractButton::clicked, this, &QuickTogglesTabView::ejectAllDisks);
    // The list is what cell() searches; a button missing from it would still be shown and
    // clickable, but the renderers could not reach it.
    m_desktopCells << dark << icons << hidden << keyboard << trash << eject;
    // With the switch off no such cell exists, and renderDesktopCells gets null from cell() and
    // skips it. The cell is added last, so the other six keep their places whether it is there or
    // not.
    if (m_services.visibility->showDualAudioShare()) {
        PillButton* dual = grid->add(QStringLiteral("cell-dualAudio"),
                                     toggle("headphones", QT_TRANSLATE_NOOP("Quorvel", "Dual Audio Share"), &SystemColors::cyan));
        connect(dual, &QAbstractButton::clicked, this, &QuickTogglesTabView::toggleDualAudio);
        m_desktopCells.append(dual);
    }
    // The desktop switches show once their adapter has said the desktop has them.
    for (PillButton* cell : {dark, icons, hidden})
        grid->setCellShown(cell, false);

    BentoCardOptions options;
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Desktop & System Shortcuts"));
    options.icon = QStringLiteral("macwindow");
    options.subtitle = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Files, Display & Quick Utilities"));
    options.glow = BentoGlowAccent::cyan;
    auto* card = new QuorvelBentoCard(std::move(options), grid, this);
    card->setObjectName(QStringLiteral("desktopCard"));
    return card;
}

QWidget* QuickTogglesTabView::makePrivacySection()
{
    // The previous widgets are merely scheduled for deletion when this runs, so these pointers may
    // still lead to them. They are cleared before the early return below, which would otherwise
    // leave them set although no section is made.
    m_disclosure = nullptr;
    m_privacyCard = nullptr;
    m_presentationButton = nullptr;
    m_presentationSettingsButton = nullptr;
    m_guardButton = nullptr;
    m_guardLogButton = nullptr;
    // Without the shields the card would be empty: there is no cloud row here.
    if (!m_services.visibility->showPrivacyShields())
        return nullptr;
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("privacySection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* disclosureRow = new QHBoxLayout;
    disclosureRow->setContentsMargins(shadowInset());
    auto* disclosure = new DisclosureButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Privacy Shields")), section);
    disclosure->setObjectName(QStringLiteral("privacyDisclosure"));
    // The stored state is applied before the toggled signal is connected below, so restoring it
    // does not write the setting back. Because it is read from the settings, the section also
    // keeps its open or closed state through a rebuild.
    disclosure->setChecked(m_services.settings->boolValue(QString::fromLatin1(showMoreKey)));
    disclosureRow->addWidget(disclosure);
    disclosureRow->addStretch(1);
    column->addLayout(disclosureRow);
    m_disclosure = disclosure;

    auto* rows = new QWidget;
    auto* stack = new QVBoxLayout(rows);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    // Builds one row for both shields and hands the widgets back through the QPointer references,
    // with the symbol as return value. The subtitle and the main button stay blank until
    // renderPrivacy fills them. It captures by reference, so it must not outlive this function.
    const auto makeRow = [&](const char* title, QPointer<CardLabel>& subtitle, QPointer<QAbstractButton>& first,
                             QPointer<QAbstractButton>& second, const char* secondSymbol, const char* secondHelp) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        SymbolView* symbol = rowSymbol(rows);
        row->addWidget(symbol, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* name = new CardLabel(kit::tr(title), QuorvelFont::system(11, QFont::DemiBold), CardLabel::Tone::primary, rows);
        name->setTextFormat(Qt::PlainText);
        texts->addWidget(name);
        auto* sub = new CardLabel(QString(), QuorvelFont::system(9.5, QFont::Normal), CardLabel::Tone::secondary, rows);
        sub->setTextFormat(Qt::PlainText);
        texts->addWidget(sub);
        subtitle = sub;
        // The texts take the spare width, which pushes the two buttons to the right edge and lines
        // them up across both rows.
        row->addLayout(texts, 1);
        auto* go = new FilledButton(rows);
        row->addWidget(go, 0, Qt::AlignVCenter);
        first = go;
        auto* more = new CapsuleButton(QString(), QLatin1String(secondSymbol), rows);
        more->setToolTip(kit::tr(secondHelp));
        more->setPadding(8, 5);
        row->addWidget(more, 0, Qt::AlignVCenter);
        second = more;
        stack->addLayout(row);
        return symbol;
    };
    // The connections further down rely on this call and the next one, since makeRow is what fills
    // the button pointers they use as senders.
    m_presentationSymbol = makeRow(QT_TRANSLATE_NOOP("Quorvel", "Presentation Mode"), m_presentationSubtitle,
                                   m_presentationButton, m_presentationSettingsButton, "slider.horizontal.3",
                                   QT_TRANSLATE_NOOP("Quorvel", "Configure Presentation Privacy"));
    stack->addWidget(new Divider(ink::secondary(), 0.2, QSizePolicy::Preferred, rows));
    m_guardSymbol = makeRow(QT_TRANSLATE_NOOP("Quorvel", "Camera & Mic Guard"), m_guardSubtitle, m_guardButton, m_guardLogButton,
                            "list.bullet.rectangle", QT_TRANSLATE_NOOP("Quorvel", "View Activation Log"));
    connect(m_presentationButton, &QAbstractButton::clicked, this, &QuickTogglesTabView::togglePresentation);
    connect(m_presentationSettingsButton, &QAbstractButton::clicked, this, &QuickTogglesTabView::showPresentationSheet);
    connect(m_guardButton, &QAbstractButton::clicked, this, &QuickTogglesTabView::toggleCameraMicGuard);
    connect(m_guardLogButton, &QAbstractButton::clicked, this, &QuickTogglesTabView::showCameraMicGuardSheet);

    BentoCardOptions options;
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Privacy Shields"));
    options.icon = QStringLiteral("shield.lefthalf.filled");
    options.subtitle = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Screen Share Prep & Cam/Mic Guard"));
    auto* card = new QuorvelBentoCard(std::move(options), rows, section);
    card->setObjectName(QStringLiteral("privacyCard"));
    column->addWidget(card);
    // Set from the restored state by hand, because the toggled signal is not connected yet. A
    // collapsed section still has its card, merely hidden, so renderPrivacy keeps it up to date
    // and opening it shows the current state.
    card->setVisible(disclosure->isChecked());
    m_privacyCard = card;
    // The card can be captured as a plain pointer because it and the disclosure button belong to
    // the same section and go away together.
    connect(disclosure, &QAbstractButton::toggled, this, [this, card](bool expanded) {
        card->setVisible(expanded);
        m_services.settings->setValue(QString::fromLatin1(showMoreKey), expanded);
    });
    return section;
}

// ---- rendering -----------------------------------------------------------------

void QuickTogglesTabView::renderMic()
{
    // A mute state not read yet counts as unmuted, so the tile starts with the plain microphone.
    // The title names what a click does, hence "Unmute" while muted.
    const bool muted = m_micMuted.value_or(false);
    m_mic->setFace(muted ? QStringLiteral("mic.slash.fill") : QStringLiteral("mic.fill"),
                   muted ? inkOf(&SystemColors::red) : inkOf(&SystemColors::cyan),
                   muted ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmute")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mic Mute")));
}

void QuickTogglesTabView::renderKeepAwake()
{
    const KeepAwakeController& keepAwake = *m_services.keepAwake;
    const bool active = keepAwake.isActive();
    // The failure text is cleared on success and left alone otherwise. Hiding it for an inactive
    // controller too would let the next settingsChanged signal remove the reason before the user
    // has read it.
    if (active) {
        m_keepAwakeFailed = false;
        m_keepAwakeFailure->hide();
    }
    m_keepAwakeCard->setSubtitle(active ? toggles::keepAwakeSummary(keepAwake.preferredMode(), keepAwake.timeRemaining())
                                        : toggles::keepAwakeOffSubtitle());
    m_keepAwakeCard->setGlow(active ? BentoGlowAccent::amber : BentoGlowAccent::none);
    // The large button names the action a click performs, "Turn Off" during a session, whereas the
    // menu pill beside it tells the state and the time left.
    m_keepAwakeButton->setFace(active ? QStringLiteral("bolt.fill") : QStringLiteral("power"),
                               active ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Turn Off")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake Now")),
                               active ? inkOf(&SystemColors::orange) : inkOf(&SystemColors::blue));
    const toggles::KeepAwakeMenuFace face =
        toggles::keepAwakeMenuFace(active, keepAwake.activeMode(), keepAwake.formattedRemainingTime());
    m_keepAwakeMenuButton->setFace(face.symbol, face.text);
    m_keepAwakeMenuButton->setOn(face.isOn);
}

void QuickTogglesTabView::renderRecording()
{
    // With no recorder a default-constructed state is used, so the code below needs no null checks
    // for it.
    const RecordingState state = m_services.recorder ? m_services.recorder->state() : RecordingState{};
    if (m_captureCard) {
        m_captureCard->setSubtitle(toggles::captureCardSubtitle(state));
        m_captureCard->setGlow(toggles::captureCardGlow(state));
    }
    // Card and record cell are tested separately, because the card is also there when the
    // recorder's switch is off but the studio, mirror or vault switch is on.
    if (PillButton* record = cell(QStringLiteral("cell-record"))) {
        const bool busy = toggles::isRecorderBusy(state);
        record->setFace(busy ? QStringLiteral("record.circle.fill") : QStringLiteral("record.circle"),
                        toggles::recordButtonTitle(state));
        // Busy includes a paused recording, so the pill stays lit and its title keeps showing the
        // elapsed time during a pause.
        record->setOn(busy);
    }
}

void QuickTogglesTabView::renderPins()
{
    PillButton* close = cell(QStringLiteral("cell-closePins"));
    if (!close)
        return;
    // Without the callback the count is 0, which hides the cell below, so no missing function is
    // ever called.
    const int pins = m_services.openPinCount ? m_services.openPinCount() : 0;
    close->setFace(QStringLiteral("xmark.circle.fill"), toggles::closePinsTitle(pins));
    // The grid is reached through the button's parent, and the cast guards against another kind of
    // parent. With 3 pins the cell shows "Close Pins (3)"; with 0 it is hidden through the grid
    // rather than by the button itself.
    if (auto* grid = qobject_cast<PillGrid*>(close->parentWidget()))
        grid->setCellShown(close, pins >= 1);
    if (PillButton* mirror = cell(QStringLiteral("cell-mirror"))) {
        const bool shown = m_services.isCameraMirrorShown && m_services.isCameraMirrorShown();
        // The on state and the title both come from the one answer read above, so the tint and the
        // words cannot disagree. The symbol is passed back unchanged because setFace takes symbol
        // and title together.
        mirror->setOn(shown);
        mirror->setFace(mirror->symbol(), shown ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mirror Active"))
                                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quick Mirror")));
    }
}

void QuickTogglesTabView::renderDesktopCells()
{
    // The optional carries three cases: no value hides the cell, false shows it switched off, true
    // shows it lit. A desktop that lacks a switch therefore has no dead button for it.
    const auto show = [this](const QString& name, const std::optional<bool>& state) {
        PillButton* button = cell(name);
        if (!button)
            return;
        if (auto* grid = qobject_cast<PillGrid*>(button->parentWidget()))
            grid->setCellShown(button, state.has_value());
        button->setOn(state.value_or(false));
    };
    show(QStringLiteral("cell-darkMode"), m_darkMode);
    show(QStringLiteral("cell-desktopIcons"), m_desktopIcons);
    show(QStringLiteral("cell-hiddenFiles"), m_hiddenFiles);
    if (PillButton* dual = cell(QStringLiteral("cell-dualAudio"))) {
        // Without an engine this is false and the pill stays off; the engine is not touched.
        const bool streaming = m_services.dualAudio && m_services.dualAudio->isStreaming();
        dual->setOn(streaming);
        dual->setFace(dual->symbol(), streaming ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Dual Audio Active"))
                                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Dual Audio Share")));
    }
    if (PillButton* eject = cell(QStringLiteral("cell-ejectDisks"))) {
        // Disabling the button while an eject runs keeps a second click from starting another one.
        // The flag is a member of the panel, so a cell rebuilt in the middle of an eject comes up
        // busy as well.
        eject->setBusy(m_ejecting);
        eject->setEnabled(!m_ejecting);
        eject->setFace(eject->symbol(), m_ejecting ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ejecting…"))
                                                   : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Eject All Disks")));
    }
}

void QuickTogglesTabView::renderTrash()
{
    PillButton* trash = cell(QStringLiteral("cell-emptyTrash"));
    if (!trash)
        return;
    // The defaults describe a Trash that can be emptied; the switch changes what differs for the
    // other states. Since the three values are written together at the end, nothing of an earlier
    // state lingers.
    QString title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Empty Trash"));
    bool enabled = true;
    bool busy = false;
    switch (m_trash) {
    // An unmeasured Trash leaves the button usable, the same as one known to hold items; it is
    // disabled when found empty or while work is going on.
    case TrashState::unknown:
    case TrashState::holding:
        break;
    // The title stays "Empty Trash" during measuring, with the busy mark alone showing the work,
    // so the words do not flicker for a short measurement.
    case TrashState::measuring:
        busy = true;
        enabled = false;
        break;
    case TrashState::empty:
        title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trash is empty"));
        enabled = false;
        break;
    case TrashState::emptying:
        title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Emptying Trash…"));
        busy = true;
        enabled = false;
        break;
    }
    trash->setFace(trash->symbol(), title);
    trash->setBusy(busy);
    trash->setEnabled(enabled);
}

void QuickTogglesTabView::renderPrivacy()
{
    // There is no section while the privacy switch is off. The engines' signals remain connected
    // then, so this method is still called and has to return early.
    if (!m_privacySection)
        return;
    const bool presenting = m_services.presentation->isPresentationActive();
    const bool armed = m_services.cameraMicGuard->isArmed();
    // Blocking counts while the guard is armed. A guard that is off with blockOnArm set keeps the
    // plain grey shield; armed without blocking gives a plain red one, armed with blocking a
    // slashed red one.
    const bool blocking = armed && m_services.cameraMicGuard->blockOnArm();
    // One card holds both shields, so either of them lights it and it goes dark again when both
    // are off.
    if (m_privacyCard)
        m_privacyCard->setGlow(presenting || armed ? BentoGlowAccent::violet : BentoGlowAccent::none);
    if (m_presentationSymbol) {
        m_presentationSymbol->setSymbol(QStringLiteral("theatermasks.fill"));
        m_presentationSymbol->setInk(presenting ? inkOf(&SystemColors::purple) : ink::secondary());
    }
    if (m_guardSymbol) {
        m_guardSymbol->setSymbol(blocking ? QStringLiteral("shield.slash.fill") : QStringLiteral("shield.fill"));
        m_guardSymbol->setInk(armed ? inkOf(&SystemColors::red) : ink::secondary());
    }
    if (m_presentationSubtitle)
        m_presentationSubtitle->setText(presenting
                                            ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active • Desktop hidden, banners & chat apps muted"))
                                            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hides desktop icons, pauses banners for screen sharing")));
    if (m_guardSubtitle)
        m_guardSubtitle->setText(armed ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Armed • Watching camera & mic, muting the mic"))
                                       : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Notices camera & mic use, can mute the mic")));
    // The members are typed as QAbstractButton, which has no setFace, so the button is cast back
    // to its real class. A null pointer gives a null cast and the step is skipped.
    if (auto* go = qobject_cast<FilledButton*>(m_presentationButton.data()))
        go->setFace(QStringLiteral("theatermasks.fill"),
                    presenting ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Restore")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Enable")),
                    presenting ? inkOf(&SystemColors::purple) : inkOf(&SystemColors::blue));
    // Symbol, word and colour all follow armed, not blocking: the button offers "Disarm" in red
    // even when the guard merely watches.
    if (auto* go = qobject_cast<FilledButton*>(m_guardButton.data()))
        go->setFace(armed ? QStringLiteral("shield.slash.fill") : QStringLiteral("shield.fill"),
                    armed ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disarm")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Arm")),
                    armed ? inkOf(&SystemColors::red) : inkOf(&SystemColors::blue));
}

// ---- queries -------------------------------------------------------------------

const QString& QuickTogglesTabView::feedback() const
{
    return m_feedback->text();
}

bool QuickTogglesTabView::feedbackIsFailure() const
{
    return m_feedback->isFailure();
}

QString QuickTogglesTabView::keepAwakeFailure() const
{
    // isVisibleTo asks whether the label would show if the panel did. A failure is therefore
    // reported even while the popover is closed, when isVisible would say no.
    return m_keepAwakeFailure->isVisibleTo(this) ? m_keepAwakeFailure->text() : QString();
}

QStringList QuickTogglesTabView::captureCells() const
{
    if (!m_captureCard)
        return {};
    auto* grid = m_captureCard->findChild<PillGrid*>(QStringLiteral("captureGrid"));
    // Lists the titles of the cells on show, so a hidden one, such as the button for closing pins
    // while none is open, is left out.
    return grid ? grid->shownTitles() : QStringList{};
}

QStringList QuickTogglesTabView::desktopCells() const
{
    if (!m_desktopCard)
        return {};
    auto* grid = m_desktopCard->findChild<PillGrid*>(QStringLiteral("desktopGrid"));
    // Desktop switches whose state has not been read yet are hidden in the grid and so do not
    // appear in the list.
    return grid ? grid->shownTitles() : QStringList{};
}

PillButton* QuickTogglesTabView::cell(const QString& name) const
{
    // Searches the capture cells, then the desktop cells, and answers the first match. Names must
    // be unique across both lists, and callers have to expect null, since the feature switches
    // decide which cells exist.
    for (const QList<PillButton*>* cells : {&m_captureCells, &m_desktopCells}) {
        for (PillButton* button : *cells)
            if (button->objectName() == name)
                return button;
    }
    return nullptr;
}

void QuickTogglesTabView::settleAnimations()
{
    // findChildren goes down the whole tree, so the privacy card, which sits inside its section
    // rather than directly in the panel, is reached too.
    for (QuorvelBentoCard* card : findChildren<QuorvelBentoCard*>())
        card->settleAnimations();
}

void QuickTogglesTabView::later(int delayMs, std::function<void()> call)
{
    // Both ways tie the call to this panel as context, so a delayed call is dropped when the panel
    // is destroyed first and may capture this. A service passed in replaces the timer completely,
    // which lets a test decide when the call runs.
    if (m_services.later) {
        m_services.later(delayMs, this, std::move(call));
        return;
    }
    QTimer::singleShot(delayMs, this, std::move(call));
}

void QuickTogglesTabView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    qCDebug(lcToggles) << "toggles shown";
    // Asked for again on each showing, because dark mode, hidden files and the like can be changed
    // elsewhere while the panel is closed.
    refreshSystemStates();
    // The list of apps is renewed with each showing, whereas the displays below are fetched while
    // the panel has none; an empty answer is tried again next time.
    m_services.keepAwake->refreshAvailableApps();
    // The displays are asked for once; a list the panel has is kept.
    if (m_displays.isEmpty() && m_services.recorder)
        m_displays = m_services.recorder->fetchAvailableDisplays();
}

} // namespace quorvel

#pragma once

#include "Quorvel/Toggles/QuickTogglesServices.h"

#include "Quorvel/Parts/PowerControls.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"

#include "QuorvelKit/Capture/RecordingSourceOptions.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace quorvel {

class CardLabel;
class DisclosureButton;
class FeedbackLine;
class FilledButton;
class PillButton;
class QuickTileButton;
class QuorvelBentoCard;
class SymbolView;

// The popover's Quick Toggles panel, in one column: a header with a
// transient status line; four quick buttons (lock, microphone, free memory,
// capture); the keep-awake card with its menu; the screen-and-capture card
// (recording menu, text, studio, pins, mirror, clipboard vault) while any of
// its modules is on; the desktop-and-system card (dark mode, hidden files,
// desktop icons, keyboard cleaning, the Trash, removable drives, dual audio);
// and the privacy disclosure (presentation mode and the camera and microphone
// guard) while the privacy shields are on, expanded as the user left it.
//
// The panel keeps the switches' states it last read: each time it is shown
// it reads them again (the desktop switches and the Trash off the main
// thread), and the engines' signals update the cards in place. Every action
// answers on the status line with what really happened. A desktop switch
// that this desktop does not have is not shown. Answers that come after the
// panel is gone are dropped. Main thread only.
class QuickTogglesTabView final : public QWidget {
    Q_OBJECT
public:
    // The stored expansion of the privacy disclosure.
    static constexpr const char* showMoreKey = "quorvel_toggles_show_more";
    static constexpr int feedbackMs = 2000;
    static constexpr int failureFeedbackMs = 6000;

    explicit QuickTogglesTabView(QuickTogglesServices services, QWidget* parent = nullptr);
    ~QuickTogglesTabView() override;

    // --- what the panel shows (for tests and screenshots) ----------------
    const QString& feedback() const;
    bool feedbackIsFailure() const;
    QuickTileButton* lockTile() const { return m_lock; }
    QuickTileButton* micTile() const { return m_mic; }
    QuickTileButton* freeMemoryTile() const { return m_freeMemory; }
    QuickTileButton* captureTile() const { return m_capture; }
    QuorvelBentoCard* keepAwakeCard() const { return m_keepAwakeCard; }
    FilledButton* keepAwakeButton() const { return m_keepAwakeButton; }
    PillButton* keepAwakeMenuButton() const { return m_keepAwakeMenuButton; }
    // The controller's reason a session did not start, beside the button; empty while none.
    QString keepAwakeFailure() const;
    // Card 4; null while none of its modules is on.
    QuorvelBentoCard* captureCard() const { return m_captureCard; }
    QuorvelBentoCard* desktopCard() const { return m_desktopCard; }
    // The disclosure and its card; null while the privacy shields are off.
    DisclosureButton* privacyDisclosure() const { return m_disclosure; }
    QuorvelBentoCard* privacyCard() const { return m_privacyCard; }
    // The grid cells of card 4 and card 5, in order (their titles).
    QStringList captureCells() const;
    QStringList desktopCells() const;
    // A grid cell by its object name ("cell-darkMode", "cell-emptyTrash"...); null when absent.
    PillButton* cell(const QString& name) const;
    PillButton* recordMenuButton() const { return cell(QStringLiteral("cell-record")); }
    QMenu* keepAwakeMenu() const { return m_keepAwakeMenu; }
    QMenu* recordingMenu() const { return m_recordingMenu; }
    const QList<DisplayOption>& availableDisplays() const { return m_displays; }
    bool isDarkMode() const { return m_darkMode.value_or(false); }
    bool showsHiddenFiles() const { return m_hiddenFiles.value_or(false); }
    bool showsDesktopIcons() const { return m_desktopIcons.value_or(true); }
    // The privacy rows' buttons (null while the rows are hidden).
    QAbstractButton* presentationButton() const { return m_presentationButton; }
    QAbstractButton* guardButton() const { return m_guardButton; }
    QAbstractButton* guardLogButton() const { return m_guardLogButton; }
    QAbstractButton* presentationSettingsButton() const { return m_presentationSettingsButton; }
    // The sheet over the popover while one is up.
    QWidget* presentedSheet() const { return m_sheet; }

    // Ends running transitions at their end (for callers that take a picture).
    void settleAnimations();

    // --- the one-shot actions (the tiles call them) ----------------------
    void refreshSystemStates();
    void showFeedback(const QString& message, bool isFailure = false);
    // Runs `action`; without one, says `missing` (an English key) as a failure.
    void lockScreen();
    void toggleMicMute();
    void freeMemory();
    void captureScreenshot();
    void extractText();
    void openScreenshotStudio();
    void pinFromClipboard();
    void closeAllPins();
    void toggleCameraMirror();
    void toggleClipboardVault();
    void toggleKeepAwake();
    void toggleDarkMode();
    void toggleDesktopIcons();
    void toggleHiddenFiles();
    void activateKeyboardCleanMode();
    void emptyTrash();
    void ejectAllDisks();
    void toggleDualAudio();
    void togglePresentation();
    void toggleCameraMicGuard();
    void showPresentationSheet();
    void showCameraMicGuardSheet();

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class TrashState { unknown, measuring, empty, holding, emptying };

    // Building.
    QWidget* makeHeader();
    QWidget* makeQuickButtons();
    QuorvelBentoCard* makeKeepAwakeCard();
    void rebuildModuleCards();
    QuorvelBentoCard* makeCaptureCard();
    QuorvelBentoCard* makeDesktopCard();
    QWidget* makePrivacySection();

    // Rendering from the engines.
    void renderMic();
    void renderKeepAwake();
    void renderRecording();
    void renderDesktopCells();
    void renderTrash();
    void renderPrivacy();
    void renderPins();

    // The desktop switches: read again, then written through the adapter.
    void readSwitch(const QuickToggleSwitch& service, std::optional<bool>& state);
    void flipSwitch(const QuickToggleSwitch& service, std::optional<bool>& state, const QString& onMessage,
                    const QString& offMessage);
    void measureTrash();
    void presentSheet(const std::function<QWidget*(std::function<void()>)>& make);

    void later(int delayMs, std::function<void()> call);

    QuickTogglesServices m_services;
    QVBoxLayout* m_column = nullptr;

    FeedbackLine* m_feedback = nullptr;
    QuickTileButton* m_lock = nullptr;
    QuickTileButton* m_mic = nullptr;
    QuickTileButton* m_freeMemory = nullptr;
    QuickTileButton* m_capture = nullptr;
    QuorvelBentoCard* m_keepAwakeCard = nullptr;
    FilledButton* m_keepAwakeButton = nullptr;
    PillButton* m_keepAwakeMenuButton = nullptr;
    QMenu* m_keepAwakeMenu = nullptr;
    CardLabel* m_keepAwakeFailure = nullptr;
    bool m_keepAwakeFailed = false;

    QPointer<QuorvelBentoCard> m_captureCard;
    QPointer<QuorvelBentoCard> m_desktopCard;
    QPointer<QWidget> m_privacySection;
    QList<PillButton*> m_captureCells;
    QList<PillButton*> m_desktopCells;
    QPointer<QMenu> m_recordingMenu;
    QPointer<DisclosureButton> m_disclosure;
    QPointer<QuorvelBentoCard> m_privacyCard;
    QPointer<QAbstractButton> m_presentationButton;
    QPointer<QAbstractButton> m_presentationSettingsButton;
    QPointer<QAbstractButton> m_guardButton;
    QPointer<QAbstractButton> m_guardLogButton;
    QPointer<SymbolView> m_presentationSymbol;
    QPointer<CardLabel> m_presentationSubtitle;
    QPointer<SymbolView> m_guardSymbol;
    QPointer<CardLabel> m_guardSubtitle;
    QPointer<QWidget> m_sheet;

    std::optional<bool> m_micMuted;
    std::optional<bool> m_darkMode;
    std::optional<bool> m_hiddenFiles;
    std::optional<bool> m_desktopIcons;
    TrashState m_trash = TrashState::unknown;
    quint64 m_trashItems = 0;
    quint64 m_trashBytes = 0;
    bool m_purging = false;
    bool m_ejecting = false;
    bool m_locking = false;
    QList<DisplayOption> m_displays;
    // Gone at the start of the panel's destruction, before its widgets: what
    // is told later (a sheet closing with its window) finds it gone.
    std::shared_ptr<void> m_alive = std::make_shared<int>(0);
};

} // namespace quorvel

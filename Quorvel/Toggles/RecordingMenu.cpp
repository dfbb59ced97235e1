/*
 * Builds the recording menu from the recorder's present state and runs its items, and lends a
 * meeting recording both sound sources for its length. fill() makes actions that keep copies of
 * the dependencies, so they work after the call returns, but they ask the recorder afresh when
 * triggered. The meeting and display items go through start(); the meeting item first calls
 * begin(), which saves the two sound switches and turns them on. The recorder's stateChanged
 * signal later puts them back. The recorder is held by bare pointer or reference, so it must
 * outlive the filled menu and the switches object.
 */
#include "Quorvel/Toggles/RecordingMenu.h"

#include "Quorvel/Toggles/MenuItems.h"
#include "Quorvel/Toggles/QuickTogglesFigures.h"

#include "QuorvelKit/Capture/RecordingQuality.h"
#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QMenu>

namespace quorvel {

using toggles::addDestructive;
using toggles::addItem;
using toggles::addNote;
using toggles::addTicked;
using toggles::menuText;

MeetingRecordingSwitches::MeetingRecordingSwitches(ScreenRecorderEngine& recorder, QObject* parent)
    : QObject(parent), m_recorder(recorder)
{
    // This signal alone drives the putting back: begin() has no matching end call, so without the
    // connection both sources would stay on after the meeting.
    connect(&m_recorder, &ScreenRecorderEngine::stateChanged, this, &MeetingRecordingSwitches::stateChanged);
}

void MeetingRecordingSwitches::begin()
{
    // A second meeting recording before the first one ended keeps the first's
    // saved choice: that is what the user had.
    if (!m_saved)
        m_saved = Saved{m_recorder.captureSystemAudio(), m_recorder.captureMicrophone()};
    // From idle this is false, so stateChanged() waits for a busy state before it restores
    // anything. When begun during a recording it is true at once, and the end of that recording
    // restores.
    m_sawBusy = toggles::isRecorderBusy(m_recorder.state());
    // The switches are turned on after the save above; in the other order the saved choice would
    // read on and on.
    m_recorder.setCaptureSystemAudio(true);
    m_recorder.setCaptureMicrophone(true);
}

void MeetingRecordingSwitches::stateChanged()
{
    if (!m_saved)
        return;
    if (toggles::isRecorderBusy(m_recorder.state())) {
        m_sawBusy = true;
        return;
    }
    // Not busy and not yet seen busy means the recording has still to start. Restoring here would
    // take its sound away: idle, idle keeps holding, while idle, busy, idle restores.
    if (!m_sawBusy)
        return;
    // The choice is copied and the hold dropped before the setters run, so a stateChanged signal
    // raised by either of them finds m_saved empty and returns instead of restoring a second time.
    const Saved saved = *m_saved;
    m_saved.reset();
    m_sawBusy = false;
    m_recorder.setCaptureSystemAudio(saved.systemAudio);
    m_recorder.setCaptureMicrophone(saved.microphone);
}

namespace {

QIcon menuSymbol(const QMenu& menu, const char* symbol)
{
    // Colour and pixel ratio are read from the menu at this moment and fixed in the pixmap; a
    // change of either shows after the next fill.
    return QIcon(SymbolIcons::pixmap(QString::fromLatin1(symbol), 14, ViewEnvironment::colors(&menu).primary,
                                     menu.devicePixelRatioF()));
}

QAction* addStartItem(QMenu& menu, const RecordingMenu::Dependencies& dependencies, const QString& title,
                      const char* symbol, std::function<void()> run)
{
    QAction* action = addItem(menu, title, std::move(run));
    action->setIcon(menuSymbol(menu, symbol));
    // A disabled action does not trigger, so the callbacks may use the recorder and the two start
    // functions without testing them first.
    action->setEnabled(RecordingMenu::canStart(dependencies));
    return action;
}

} // namespace

bool RecordingMenu::canStart(const Dependencies& dependencies)
{
    // notifications and meeting are not asked for, because the items that use them test for null
    // themselves.
    return dependencies.recorder && dependencies.startAreaRecording && dependencies.showRecordingControls;
}

void RecordingMenu::start(const Dependencies& dependencies, const RecordingTarget& target)
{
    // canStart() must come first: it rules out a null recorder before the state is read.
    if (!canStart(dependencies) || !dependencies.recorder->state().is<RecordingState::Idle>())
        return;
    // as() gives null for a target of another kind, and the controls then get no display id.
    const auto* display = target.as<RecordingTarget::Display>();
    dependencies.showRecordingControls(display ? std::optional<quint32>(display->id) : std::nullopt);
    dependencies.recorder->startRecording(target);
}

void RecordingMenu::fill(QMenu& menu, const Dependencies& dependencies, const QList<DisplayOption>& displays)
{
    menu.clear();
    ScreenRecorderEngine* recorder = dependencies.recorder;
    if (!recorder) {
        addNote(menu, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen recording is not available on this computer")));
        return;
    }
    if (toggles::isRecorderBusy(recorder->state())) {
        // The host decides from the recorder's state what a stop means.
        NotificationCenter* notifications = dependencies.notifications;
        addDestructive(menu, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stop Recording")), QStringLiteral("stop.circle.fill"),
                       [notifications] {
                           if (notifications)
                               notifications->post(QStringLiteral("Quorvel.ToggleScreenRecorder"));
                       });
        return;
    }

    // The recorder and its host are made together: with a recorder, both starts are there.
    Q_ASSERT(canStart(dependencies));
    addStartItem(menu, dependencies, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Record Selected Area...")), "viewfinder",
                 [dependencies] { dependencies.startAreaRecording(); });
    addStartItem(menu, dependencies, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Meeting Recording (System Audio + Mic)")),
                 "video.badge.waveform.fill", [dependencies] {
                     // The recorder may have left idle since the menu was filled. start() checks
                     // this too, but by then begin() would have switched on both sources for a
                     // recording that is not this meeting.
                     if (!dependencies.recorder->state().is<RecordingState::Idle>())
                         return;
                     // Both sources have to be on before startRecording() is reached, so begin()
                     // goes ahead of start().
                     if (dependencies.meeting)
                         dependencies.meeting->begin();
                     start(dependencies, RecordingTarget::fullDisplay());
                 });
    menu.addSeparator();
    if (displays.isEmpty()) {
        addStartItem(menu, dependencies, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Record Main Display")), "display",
                     [dependencies] { start(dependencies, RecordingTarget::fullDisplay()); });
    }
    for (const DisplayOption& display : displays) {
        // A display named "Left" of 2560 by 1440 gives "Left (2560×1440)".
        const QString title = menuText(QStringLiteral("%1 (%2×%3)").arg(display.name).arg(display.width).arg(display.height));
        // The display is captured by value, since the caller's list may be gone when the item is
        // clicked.
        addStartItem(menu, dependencies, title, display.isMain ? "display" : "display.2", [dependencies, display] {
            start(dependencies, RecordingTarget::display(display.id, display.name));
        });
    }
    menu.addSeparator();

    // What a recording of the main display would be: its size, not the preset's name.
    QMenu* quality = menu.addMenu(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quality: %@"),
                                          {frameText(recorder->selectedQuality(),
                                                     recorder->plannedSize(RecordingTarget::fullDisplay()))}));
    quality->setIcon(menuSymbol(menu, "slider.horizontal.3"));
    // Title and tick both come from the quality selected at fill time; choosing another one
    // updates the recorder, and the menu follows at the next fill.
    for (RecordingQuality option : allCases<RecordingQuality>())
        addTicked(*quality, localizedTitle(option), option == recorder->selectedQuality(),
                  [recorder, option] { recorder->setSelectedQuality(option); });
    menu.addSeparator();

    // A sound source that cannot be recorded shows off and disabled, with the reason under it.
    recorder->refreshAvailableMicrophones();
    const auto addSource = [&menu](const QString& title, bool on, const std::optional<QString>& unavailable,
                                   std::function<void()> flip) {
        // A source that is switched on but unavailable is shown unticked, while the recorder's own
        // switch is left as it is, so the choice is back once the source is. `flip` reads the
        // switch at the click, not the `on` passed here.
        QAction* item = addTicked(menu, title, on && !unavailable, std::move(flip));
        item->setEnabled(!unavailable);
        if (unavailable)
            addNote(menu, *unavailable);
    };
    addSource(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Audio (Speaker / Meeting)")), recorder->captureSystemAudio(),
              recorder->systemAudioUnavailableReason(),
              [recorder] { recorder->setCaptureSystemAudio(!recorder->captureSystemAudio()); });
    addSource(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone Audio")), recorder->captureMicrophone(),
              recorder->microphoneUnavailableReason(),
              [recorder] { recorder->setCaptureMicrophone(!recorder->captureMicrophone()); });
    addTicked(menu, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show Mouse Cursor")), recorder->captureCursor(),
              [recorder] { recorder->setCaptureCursor(!recorder->captureCursor()); });
}

} // namespace quorvel

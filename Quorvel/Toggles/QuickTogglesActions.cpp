// The quick-toggles panel's one-shot actions and their status line: each
// action says on the status line what really happened, from its engine's or
// adapter's answer. Answers that arrive after the panel is gone are dropped
// (they are taken back on the panel's own thread, with the panel as context).
#include "Quorvel/Toggles/QuickTogglesTabView.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/Shortcuts/CaptureFlows.h"
#include "Quorvel/Toggles/QuickToggleButtons.h"
#include "Quorvel/Toggles/QuickTogglesFigures.h"

#include "QuorvelKit/Care/RAMPurgeReport.h"
#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Control/DualAudioShareEngine.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"

#include <QLoggingCategory>

namespace quorvel {

Q_DECLARE_LOGGING_CATEGORY(lcToggles)

namespace {

// The value a finished future holds, or the error it failed with.
template <typename T>
std::optional<T> resultOf(const QFuture<T>& done, QString* failure)
{
    // Turns each way a future can end into a value or nullopt, so no exception leaves a callback.
    // An error fills failure when the caller passed one. A future without a result leaves it
    // untouched, which is why callers test for an empty reason and supply their own words.
    try {
        // A failed future holds its error: waiting on it throws it.
        QFuture<T>(done).waitForFinished();
        // A cancelled future can finish without a result, and asking it for one is not allowed.
        if (done.resultCount() == 0)
            return std::nullopt;
        return done.result();
    } catch (const Error& error) {
        if (failure)
            *failure = error.description();
    } catch (const std::exception& error) {
        if (failure)
            *failure = QString::fromLocal8Bit(error.what());
    }
    return std::nullopt;
}

} // namespace

// ---- the status line -------------------------------------------------------------

void QuickTogglesTabView::showFeedback(const QString& message, bool isFailure)
{
    qCDebug(lcToggles).noquote() << "feedback:" << message;
    m_feedback->setMessage(message, isFailure);
    // A newer message replaces this one at once; this one's timer then finds
    // another text and leaves it alone. The same text shown twice goes with
    // the first one's timer.
    later(isFailure ? failureFeedbackMs : feedbackMs, [this, message] {
        if (m_feedback->text() == message)
            m_feedback->clear();
    });
}

// ---- reading the switch-like states ----------------------------------------------------

void QuickTogglesTabView::refreshSystemStates()
{
    // The microphone is read at once. The switches and the Trash answer later, and their callbacks
    // render again, so the cells can change shortly after this returns.
    m_micMuted = m_services.micMute->isMuted();
    renderMic();
    readSwitch(m_services.darkMode, m_darkMode);
    readSwitch(m_services.hiddenFiles, m_hiddenFiles);
    readSwitch(m_services.desktopIcons, m_desktopIcons);
    measureTrash();
    renderPins();
    renderPrivacy();
}

void QuickTogglesTabView::readSwitch(const QuickToggleSwitch& service, std::optional<bool>& state)
{
    // Without a service the state is left as it is.
    if (!service)
        return;
    // The callback writes through this pointer after the call has returned, so state must be a
    // member of the panel, never a local. The panel is the callback's context, so the member still
    // exists when the callback runs.
    std::optional<bool>* slot = &state;
    // The result is an optional inside an optional. Flattening it makes a failed read and a switch
    // without a value both nullopt, and flipSwitch does nothing on that.
    whenFinished(service.read(), this, [this, slot](const QFuture<std::optional<bool>>& done) {
        *slot = resultOf(done, nullptr).value_or(std::nullopt);
        renderDesktopCells();
    });
}

void QuickTogglesTabView::flipSwitch(const QuickToggleSwitch& service, std::optional<bool>& state, const QString& onMessage,
                                     const QString& offMessage)
{
    // An unknown state has no opposite to ask for, so nothing is written.
    if (!service || !state)
        return;
    // The new value is fixed now but stored only once the desktop confirms it. A second click
    // before the answer therefore asks for the same value again, not for the old one.
    const bool wanted = !*state;
    std::optional<bool>* slot = &state;
    whenFinished(service.write(wanted), this,
                 [this, slot, wanted, onMessage, offMessage](const QFuture<DesktopActionOutcome>& done) {
                     QString failure;
                     // A write that failed or gave no result is folded into the failed outcome, so
                     // the switch below covers it too. resultOf runs before the argument of
                     // value_or is built, so failure is already filled when it is read.
                     const DesktopActionOutcome outcome = resultOf(done, &failure).value_or(DesktopActionOutcome::failed(failure));
                     switch (outcome.kind) {
                     case DesktopActionOutcome::Kind::done:
                         *slot = wanted;
                         showFeedback(wanted ? onMessage : offMessage);
                         break;
                     case DesktopActionOutcome::Kind::unavailable:
                         // The desktop no longer has the setting: its tile goes.
                         slot->reset();
                         showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable on this desktop")), true);
                         break;
                     case DesktopActionOutcome::Kind::failed:
                         // An empty reason gets a general sentence, so the line is not left blank.
                         showFeedback(outcome.reason.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The desktop did not take the setting"))
                                                               : outcome.reason,
                                      true);
                         break;
                     }
                     // Runs after each outcome: the cells may have to show a new value, or lose
                     // one that was reset.
                     renderDesktopCells();
                 });
}

void QuickTogglesTabView::toggleDarkMode()
{
    flipSwitch(m_services.darkMode, m_darkMode, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Dark Mode ON")),
               kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Light Mode ON")));
}

void QuickTogglesTabView::toggleDesktopIcons()
{
    // True stands for visible icons here, so the first message goes with switching to true; hidden
    // files work the same way.
    flipSwitch(m_services.desktopIcons, m_desktopIcons, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Desktop Icons Visible")),
               kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Desktop Icons Hidden")));
}

void QuickTogglesTabView::toggleHiddenFiles()
{
    flipSwitch(m_services.hiddenFiles, m_hiddenFiles, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hidden Files Visible")),
               kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hidden Files Hidden")));
}

// ---- the quick buttons -------------------------------------------------------------

void QuickTogglesTabView::lockScreen()
{
    // The flag refuses a second request even when the call does not come from the disabled button.
    if (m_locking)
        return;
    m_locking = true;
    m_lock->setEnabled(false);
    whenFinished(m_services.lockScreen(), this, [this](const QFuture<DesktopActionOutcome>& done) {
        // Flag and button are released before the outcome is looked at, so a failed lock can be
        // tried again.
        m_locking = false;
        m_lock->setEnabled(true);
        QString failure;
        const DesktopActionOutcome outcome = resultOf(done, &failure).value_or(DesktopActionOutcome::failed(failure));
        if (outcome.isDone())
            showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen Locked")));
        else
            showFeedback(outcome.reason.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not lock screen")) : outcome.reason, true);
    });
}

void QuickTogglesTabView::toggleMicMute()
{
    MicMuteController* mic = m_services.micMute;
    // Worked out before the toggle, as the state read afterwards is compared with it to tell
    // whether the change took hold.
    const bool wanted = !mic->isMuted();
    // A toggle supplied by the services takes precedence; the controller is set directly only when
    // there is none.
    if (m_services.toggleMicMute)
        m_services.toggleMicMute();
    else
        mic->setMuted(wanted, false);
    // Read back instead of assumed, so the tile shows what the controller reports even when the
    // change failed.
    m_micMuted = mic->isMuted();
    renderMic();
    if (*m_micMuted == wanted) {
        showFeedback(wanted ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone Muted")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone Active")));
        return;
    }
    // No sound server, or an input that would not go silent.
    const QStringList stayed = mic->unmutableDeviceNames();
    // Device names matter only when muting was asked for; with two of them left the message lists
    // both, separated by a comma. Otherwise a general sentence is used.
    if (wanted && !stayed.isEmpty())
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not mute %@"), {stayed.join(QStringLiteral(", "))}), true);
    else
        showFeedback(wanted ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not mute the microphone"))
                            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not unmute the microphone")),
                     true);
}

void QuickTogglesTabView::freeMemory()
{
    // One purge at a time: a second one would claim memory the first still holds.
    if (m_purging)
        return;
    m_purging = true;
    m_freeMemory->setEnabled(false);
    // The same report as the header's purge: the figures before and after,
    // and a release claimed only when memory available rose.
    const auto available = [](const QFuture<std::optional<quint64>>& read) {
        // A reading that gave no result becomes nullopt, an unknown figure, and does not stop the
        // chain below.
        return read.resultCount() > 0 ? read.result() : std::nullopt;
    };
    // Three steps run strictly one after another: memory before, the purge, memory after. Starting
    // them together would spoil the comparison, so each begins in the callback of the one before
    // and carries the earlier answers along by value.
    whenFinished(m_services.availableMemoryNow(), this, [this, available](const QFuture<std::optional<quint64>>& before) {
        const std::optional<quint64> availableBefore = available(before);
        whenFinished(m_services.freeMemory(), this, [this, available, availableBefore](const QFuture<RAMPurgeController::Result>& done) {
            // A failed purge becomes nullopt and goes on to the report, which gets it along with
            // both figures.
            const std::optional<RAMPurgeController::Result> result = resultOf(done, nullptr);
            whenFinished(m_services.availableMemoryNow(), this,
                         [this, available, availableBefore, result](const QFuture<std::optional<quint64>>& after) {
                             // Released only after the last reading, so a new purge cannot start
                             // between this one and its second measurement.
                             m_purging = false;
                             m_freeMemory->setEnabled(true);
                             const RAMPurgeReport report = RAMPurgeReport::describe(result, availableBefore, available(after));
                             showFeedback(report.toast, report.kind == RAMPurgeReport::Kind::failed);
                         });
        });
    });
}

void QuickTogglesTabView::captureScreenshot()
{
    m_services.capture->takeScreenshot(CaptureMode::interactiveSelection);
    // No result is taken back here, so the line speaks of the capture as under way, not as done.
    // The text extraction and the studio below do the same.
    showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Taking Screenshot…")));
}

// ---- card 3: keep awake --------------------------------------------------------------

void QuickTogglesTabView::toggleKeepAwake()
{
    KeepAwakeController& keepAwake = *m_services.keepAwake;
    // The state before and after the toggle tells three cases apart. Active afterwards means it
    // started; active before but not after means it stopped; inactive both times means the start
    // failed.
    const bool wasActive = keepAwake.isActive();
    keepAwake.toggle(KeepAwakeDuration::indefinite);
    if (keepAwake.isActive())
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake Enabled")));
    else if (wasActive)
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake Disabled")));
    else
        // The controller's reason stands beside the button.
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake could not start")), true);
}

// ---- card 4: screen and capture ---------------------------------------------------------

void QuickTogglesTabView::extractText()
{
    m_services.capture->extractText();
    showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Extracting Text…")));
}

void QuickTogglesTabView::openScreenshotStudio()
{
    m_services.capture->captureAreaAndEdit();
    showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Opening Screenshot Studio…")));
}

void QuickTogglesTabView::pinFromClipboard()
{
    if (m_services.pinFromClipboard())
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pinned from Clipboard!")));
    else
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No image, text, or color on clipboard")), true);
    // Rendered after success and failure alike, so the pin cells follow what is really pinned.
    renderPins();
}

void QuickTogglesTabView::closeAllPins()
{
    // Closing pins is an optional service; without it the call does nothing and says nothing.
    if (!m_services.closeAllPins)
        return;
    m_services.closeAllPins();
    renderPins();
    showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All pins closed")));
}

void QuickTogglesTabView::toggleCameraMirror()
{
    m_services.toggleCameraMirror();
    renderPins();
}

void QuickTogglesTabView::toggleClipboardVault()
{
    m_services.toggleClipboardVault();
}

// ---- card 5: desktop and system ------------------------------------------------------------

void QuickTogglesTabView::activateKeyboardCleanMode()
{
    // The test reads the other way round from usual: a returned text is the reason the lock did
    // not start, and nullopt means it did.
    if (const std::optional<QString> why = m_services.activateKeyboardLock())
        showFeedback(*why, true);
    else
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keyboard Lock Activated")));
}

void QuickTogglesTabView::measureTrash()
{
    // While measuring or emptying, another call's callback is due to set m_trash. Starting a
    // second measurement then would let two answers compete for the same state.
    if (!m_services.measureTrash || m_trash == TrashState::measuring || m_trash == TrashState::emptying)
        return;
    m_trash = TrashState::measuring;
    renderTrash();
    whenFinished(m_services.measureTrash(), this, [this](const QFuture<JunkCategory>& done) {
        QString failure;
        const std::optional<JunkCategory> trash = resultOf(done, &failure);
        // A failed measurement clears the figures too, so old numbers do not stand beside an
        // unknown state.
        m_trashItems = trash ? trash->itemCount : 0;
        m_trashBytes = trash ? trash->sizeBytes : 0;
        // A Trash that could not be measured stays on offer: a click measures
        // again and says why it cannot be emptied.
        m_trash = !trash ? TrashState::unknown : m_trashItems == 0 ? TrashState::empty : TrashState::holding;
        if (!trash)
            qCDebug(lcToggles).noquote() << "trash not measured:" << failure;
        else
            qCDebug(lcToggles) << "trash measured:" << m_trashItems << "items" << m_trashBytes << "bytes";
        renderTrash();
    });
}

void QuickTogglesTabView::emptyTrash()
{
    // The same two states block this call, so a double click leads to one question only.
    if (m_trash == TrashState::measuring || m_trash == TrashState::emptying)
        return;
    // Measured again right before the question, so it names what is there now.
    m_trash = TrashState::measuring;
    renderTrash();
    whenFinished(m_services.measureTrash(), this, [this](const QFuture<JunkCategory>& done) {
        QString failure;
        const std::optional<JunkCategory> trash = resultOf(done, &failure);
        // Here a failed measurement is told to the user, who asked for something; measureTrash()
        // only logs it.
        if (!trash) {
            m_trash = TrashState::unknown;
            renderTrash();
            showFeedback(failure.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The Trash could not be read")) : failure, true);
            return;
        }
        m_trashItems = trash->itemCount;
        m_trashBytes = trash->sizeBytes;
        // An empty Trash ends here, without asking for a confirmation that would remove nothing.
        if (m_trashItems == 0) {
            m_trash = TrashState::empty;
            renderTrash();
            showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trash is empty")));
            return;
        }
        // Set before the question, so that a cancel can simply return: state and figures are
        // already those of a full Trash.
        m_trash = TrashState::holding;
        renderTrash();
        qCDebug(lcToggles) << "empty trash asked:" << m_trashItems << "items" << m_trashBytes << "bytes";
        // Emptying needs a clear yes. When no confirmation service is set, the answer counts as no
        // and nothing is removed.
        const bool go = m_services.confirmEmptyTrash && m_services.confirmEmptyTrash(this, m_trashItems, m_trashBytes);
        if (!go) {
            qCDebug(lcToggles) << "empty trash answered: cancel";
            return;
        }
        qCDebug(lcToggles) << "empty trash answered: empty";
        // Holds off measureTrash() and further calls of this method until the emptying has
        // answered.
        m_trash = TrashState::emptying;
        renderTrash();
        whenFinished(m_services.emptyTrash(), this, [this](const QFuture<quint64>& emptied) {
            QString why;
            const std::optional<quint64> freed = resultOf(emptied, &why);
            // Must leave the emptying state before measureTrash() is called below, which would
            // otherwise return at its first check.
            m_trash = TrashState::unknown;
            if (!freed) {
                renderTrash();
                showFeedback(why.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The Trash could not be emptied")) : why, true);
                // Part of the Trash may be gone even though the emptying failed, so the figures
                // are taken again.
                measureTrash();
                return;
            }
            qCDebug(lcToggles) << "trash emptied:" << *freed << "bytes";
            // What is still there afterwards is what could not be removed.
            whenFinished(m_services.measureTrash(), this, [this](const QFuture<JunkCategory>& after) {
                const std::optional<JunkCategory> left = resultOf(after, nullptr);
                m_trashItems = left ? left->itemCount : 0;
                m_trashBytes = left ? left->sizeBytes : 0;
                m_trash = !left ? TrashState::unknown : m_trashItems == 0 ? TrashState::empty : TrashState::holding;
                renderTrash();
                showFeedback(toggles::trashFeedback(m_trashItems), m_trashItems > 0);
            });
        });
    });
}

void QuickTogglesTabView::ejectAllDisks()
{
    // Unlike the optional services that return silently, a missing one is reported here.
    if (!m_services.ejectRemovableDrives) {
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ejecting drives is not available on this computer")), true);
        return;
    }
    if (m_ejecting)
        return;
    m_ejecting = true;
    // Rendered once with the flag set and again when the answer clears it, so the cell can follow
    // the work.
    renderDesktopCells();
    whenFinished(m_services.ejectRemovableDrives(), this, [this](const QFuture<QList<DriveEjectResult>>& done) {
        m_ejecting = false;
        renderDesktopCells();
        QString failure;
        const std::optional<QList<DriveEjectResult>> results = resultOf(done, &failure);
        // This covers only a request that failed as a whole. Drives that could not be ejected one
        // by one are in the list, and the two helpers below judge them.
        if (!results) {
            showFeedback(failure.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The drives could not be ejected")) : failure, true);
            return;
        }
        showFeedback(toggles::ejectFeedback(*results), toggles::ejectFailed(*results));
    });
}

void QuickTogglesTabView::toggleDualAudio()
{
    DualAudioShareEngine* dual = m_services.dualAudio;
    if (!dual) {
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Dual audio is not available on this computer")), true);
        return;
    }
    // As with keep awake, the state before and after separates a start, a failed start and a stop.
    // A failed start prefers the engine's own message over the general one.
    const bool wasStreaming = dual->isStreaming();
    dual->toggleDualAudio();
    renderDesktopCells();
    if (dual->isStreaming())
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Dual Audio Share Active")));
    else if (!wasStreaming)
        showFeedback(dual->lastErrorMessage().value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Dual audio could not start"))), true);
    else
        showFeedback(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Audio Restored")));
}

// ---- the privacy rows -------------------------------------------------------------------

void QuickTogglesTabView::togglePresentation()
{
    PresentationPrivacyEngine* presentation = m_services.presentation;
    presentation->togglePresentationMode();
    // The other tiles are read again as well, so they do not keep showing values from before the
    // toggle.
    refreshSystemStates();
    showFeedback(presentation->isPresentationActive() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Presentation Mode Engaged"))
                                                      : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Desktop Restored")));
}

void QuickTogglesTabView::toggleCameraMicGuard()
{
    CameraMicGuardEngine* guard = m_services.cameraMicGuard;
    // The message below asks the guard again instead of trusting the value requested here, so it
    // names the state that holds.
    guard->setArmed(!guard->isArmed());
    refreshSystemStates();
    showFeedback(guard->isArmed() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera & Mic Guard Armed"))
                                  : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera & Mic Guard Disarmed")));
}

void QuickTogglesTabView::presentSheet(const std::function<QWidget*(std::function<void()>)>& make)
{
    // One sheet at a time: further requests are ignored until the open one has closed and m_sheet
    // is null again.
    if (m_sheet)
        return;
    SheetPresenter* sheets = m_services.sheets;
    // The close function has to be passed to make before the sheet it closes exists. Both share
    // this holder, which is filled once make returns; a close called earlier finds it null and
    // does nothing. The QPointer also turns null when the sheet is deleted, so a late close is
    // harmless.
    auto shown = std::make_shared<QPointer<QWidget>>();
    QWidget* sheet = make([sheets, shown] {
        if (*shown)
            sheets->dismiss(*shown);
    });
    *shown = sheet;
    m_sheet = sheet;
    // The sheet may close after the panel is gone (with the window it is drawn in).
    sheets->present(this, sheet, [alive = std::weak_ptr<void>(m_alive), this] {
        // The captured this may point to a destroyed panel, so the weak pointer is tested before
        // any member is touched.
        if (!alive.expired())
            m_sheet = nullptr;
    });
}

void QuickTogglesTabView::showPresentationSheet()
{
    presentSheet(m_services.makePresentationSheet);
}

void QuickTogglesTabView::showCameraMicGuardSheet()
{
    presentSheet(m_services.makeCameraMicGuardSheet);
}

} // namespace quorvel

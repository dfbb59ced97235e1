#pragma once

#include "Quorvel/Toggles/QuickTogglesServices.h"

#include "QuorvelKit/Capture/RecordingState.h"
#include "QuorvelKit/Control/KeepAwakeMode.h"
#include "QuorvelWidgets/Views/BentoGlowAccent.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel::toggles {

// The texts and looks of the quick-toggles panel: pure functions of what the
// engines report, so the panel only lays them out.

// --- keep awake -------------------------------------------------------------

// The keep-awake card's subtitle while a session runs: the preferred mode's
// short title, " • ", then the time left as Format::uptime gives it, or
// "Active" without a time limit (or with none left).
QString keepAwakeSummary(KeepAwakeMode preferredMode, std::optional<double> timeRemaining);
QString keepAwakeOffSubtitle();

// The face of the keep-awake menu's button.
struct KeepAwakeMenuFace {
    QString symbol;
    QString text;
    bool isOn = false;

    bool operator==(const KeepAwakeMenuFace&) const = default;
};
KeepAwakeMenuFace keepAwakeMenuFace(bool isActive, KeepAwakeMode activeMode, const QString& formattedRemainingTime);

// --- recording ----------------------------------------------------------------

// Busy: any state but idle and completed.
bool isRecorderBusy(const RecordingState& state);
// The elapsed time of a recording or a paused one ("01:15.4"); "00:00" otherwise.
QString recordingElapsedText(const RecordingState& state);
QString captureCardSubtitle(const RecordingState& state);
BentoGlowAccent captureCardGlow(const RecordingState& state);
// "Record Screen", or "Recording (01:15.4)" while busy.
QString recordButtonTitle(const RecordingState& state);

// "Close Pins (3)".
QString closePinsTitle(int openPins);

// --- one-shot actions ---------------------------------------------------------

// What an "eject all" says: "No removable drives", "Disks Ejected", or the
// first drive that stayed with the ejector's reason ("Could not eject "USB":
// in use"), and how many more stayed.
QString ejectFeedback(const QList<DriveEjectResult>& results);
// Whether that message reports a failure.
bool ejectFailed(const QList<DriveEjectResult>& results);

// The question before the Trash is emptied, naming its items and size.
QString emptyTrashQuestionTitle();
QString emptyTrashQuestion(quint64 items, quint64 bytes);
// After emptying: "Trash Emptied", or how many items stayed.
QString trashFeedback(quint64 itemsLeft);

// --- looks --------------------------------------------------------------------

// What a pill button paints: the on/off pill of the grids (a tint while on),
// the action pill of the one-shot cells (never on).
enum class PillKind { toggle, action };
struct PillLook {
    QColor fill;
    QColor border;
    QColor icon;
    QColor title;
    QFont::Weight iconWeight = QFont::Normal;
    QFont::Weight titleWeight = QFont::Medium;

    bool operator==(const PillLook&) const = default;
};
// `white` is the scheme's plain light ink (white on the dark canvas, the
// primary colour on the light one), whose faint fills the pills take while off.
// An on pill's title is its tint at text depth for `scheme`, so it reads on the tinted fill.
PillLook pillLook(PillKind kind, bool isOn, const QColor& tint, const SystemColors& colors, const QColor& white,
                  ColorScheme scheme);

// Pill sizes: 8 points left and right, 9 above and below, a 14-point icon
// frame, 6 points between icon and title, corner radius 8; titles shrink to
// no less than 80 % before they are cut.
inline constexpr double pillPadX = 8;
inline constexpr double pillPadY = 9;
inline constexpr double pillIconFrame = 14;
inline constexpr double pillGap = 6;
inline constexpr double pillRadius = 8;
inline constexpr double pillMinimumScale = 0.8;
inline constexpr double pillFontSize = 11;

} // namespace quorvel::toggles

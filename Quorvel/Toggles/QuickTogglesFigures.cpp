/*
 * Turns the states the engines report into the panel's words, symbol names and colours, keeping
 * nothing between calls. The recorder helpers build on each other: isRecorderBusy picks resting or
 * running wording, and recordingElapsedText puts the time into both the card's subtitle and the
 * button's title, so the two agree for the same state. The eject and Trash helpers fold results
 * and counts into one status line, and pillLook derives a pill's colours from its kind, state and
 * tint.
 */
#include "Quorvel/Toggles/QuickTogglesFigures.h"

#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel::toggles {

QString keepAwakeSummary(KeepAwakeMode preferredMode, std::optional<double> timeRemaining)
{
    const std::optional<QString> left = Format::uptime(timeRemaining);
    return shortTitle(preferredMode) + QStringLiteral(" \u2022 ") + left.value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active")));
}

QString keepAwakeOffSubtitle()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Off \u2014 Normal sleep schedule"));
}

KeepAwakeMenuFace keepAwakeMenuFace(bool isActive, KeepAwakeMode activeMode, const QString& formattedRemainingTime)
{
    if (!isActive)
        return {QStringLiteral("cup.and.saucer"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake")), false};
    // The mode matters here alone: a running systemOnly session shows the filled moon, another
    // mode the filled cup, while the inactive face above ignores activeMode and the time.
    return {activeMode == KeepAwakeMode::systemOnly ? QStringLiteral("moon.zzz.fill") : QStringLiteral("cup.and.saucer.fill"),
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Awake \u00b7 %@"), {formattedRemainingTime}), true};
}

bool isRecorderBusy(const RecordingState& state)
{
    // Naming the two resting states rather than the running ones makes every other state busy,
    // Paused included.
    return !state.is<RecordingState::Idle>() && !state.is<RecordingState::Completed>();
}

QString recordingElapsedText(const RecordingState& state)
{
    if (const auto* recording = state.as<RecordingState::Recording>())
        return ScreenRecorderEngine::formattedDuration(recording->duration);
    if (const auto* paused = state.as<RecordingState::Paused>())
        return ScreenRecorderEngine::formattedDuration(paused->duration);
    // A busy state that is neither recording nor paused ends up here too, so the record button
    // then reads "Recording (00:00)".
    return QStringLiteral("00:00");
}

QString captureCardSubtitle(const RecordingState& state)
{
    if (!isRecorderBusy(state))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Record, OCR, Studio & Clipboard"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording in progress (%@)"), {recordingElapsedText(state)});
}

BentoGlowAccent captureCardGlow(const RecordingState& state)
{
    return isRecorderBusy(state) ? BentoGlowAccent::crimson : BentoGlowAccent::amber;
}

QString recordButtonTitle(const RecordingState& state)
{
    if (!isRecorderBusy(state))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Record Screen"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording (%@)"), {recordingElapsedText(state)});
}

QString closePinsTitle(int openPins)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close Pins (%@)"), {QString::number(openPins)});
}

namespace {

// The ejector's reason as the status line says it: a file system that is
// busy is "in use"; other reasons in the system's own words.
QString shortReason(const QString& reason)
{
    // Matches the word anywhere and in either case, so "Target is Busy" becomes "in use".
    if (reason.contains(QLatin1String("busy"), Qt::CaseInsensitive))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "in use"));
    return reason;
}

} // namespace

bool ejectFailed(const QList<DriveEjectResult>& results)
{
    // An empty list gives false, so "No removable drives" does not count as a failure.
    return std::any_of(results.cbegin(), results.cend(),
                       [](const DriveEjectResult& r) { return r.outcome.kind == EjectOutcome::Kind::failed; });
}

QString ejectFeedback(const QList<DriveEjectResult>& results)
{
    if (results.isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No removable drives"));
    // Holds pointers into the caller's list, which outlives this local one, so no result is
    // copied.
    QList<const DriveEjectResult*> stayed;
    for (const DriveEjectResult& result : results) {
        if (result.outcome.kind == EjectOutcome::Kind::failed)
            stayed.append(&result);
    }
    if (stayed.isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disks Ejected"));
    const DriveEjectResult& first = *stayed.front();
    // The list keeps the ejector's order. With three failed drives the first is named with its
    // reason, and "(and 2 more)" follows.
    QString text = first.outcome.reason.isEmpty()
        ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not eject \"%@\""), {first.name})
        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not eject \"%@\": %@"), {first.name, shortReason(first.outcome.reason)});
    if (stayed.size() > 1)
        text += QLatin1Char(' ')
            + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "(and %@ more)"), {QString::number(stayed.size() - 1)});
    return text;
}

QString emptyTrashQuestionTitle()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Empty the Trash?"));
}

QString emptyTrashQuestion(quint64 items, quint64 bytes)
{
    const QString size = Format::bytes(bytes);
    // The plural count is signed, so the unsigned number is capped at INT64_MAX first; a larger
    // one would turn negative in the conversion.
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "The Trash holds %n items (%@). They will be deleted for good and cannot be put back."),
                    qint64(std::min<quint64>(items, INT64_MAX)), {size});
}

QString trashFeedback(quint64 itemsLeft)
{
    if (itemsLeft == 0)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trash Emptied"));
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n items could not be removed from the Trash"),
                    qint64(std::min<quint64>(itemsLeft, INT64_MAX)));
}

PillLook pillLook(PillKind kind, bool isOn, const QColor& tint, const SystemColors& colors, const QColor& white,
                  ColorScheme scheme)
{
    PillLook look;
    // An action pill drops isOn here, so it keeps the neutral colours even when the caller passes
    // true.
    const bool on = kind == PillKind::toggle && isOn;
    look.fill = on ? withOpacity(tint, 0.16) : withOpacity(white, 0.04);
    look.border = on ? withOpacity(tint, 0.5) : withOpacity(white, 0.06);
    look.icon = on ? tint : colors.secondary;
    look.title = on ? textHue(tint, scheme) : colors.primary;
    look.iconWeight = kind == PillKind::toggle ? QFont::DemiBold : QFont::Normal;
    look.titleWeight = QFont::Medium;
    return look;
}

} // namespace quorvel::toggles

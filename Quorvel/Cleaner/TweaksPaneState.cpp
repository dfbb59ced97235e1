/*
 * Reads the tweaks' states and the screenshot format from the engine services and writes changes
 * back to them. Loading is a chain of single reads that publishes its result once, at the end. A
 * toggled tweak is written and then read again, while a new format is shown at once and taken back
 * if the write fails. Numbers from a shared counter keep outdated answers from ending a load or
 * clearing a newer action's spinner.
 */
#include "Quorvel/Cleaner/TweaksPaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

using cleanerAnswer::Answer;
using cleanerAnswer::take;

TweaksPaneState::TweaksPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                                 QObject* parent)
    : QObject(parent), m_services(services), m_ask(std::move(ask))
{
}

void TweaksPaneState::set(const CleanerTweaksData& value)
{
    if (m_data == value)
        return;
    m_data = value;
    emit changed();
}

void TweaksPaneState::loadTweakStates()
{
    // The chain started below ends with the format, and only that last answer clears
    // isLoadingTweaks. Without this function the flag would stay set.
    if (!m_services.screenshotFormat)
        return;
    m_tweakLoad = ++m_serial;
    CleanerTweaksData tweaks = m_data;
    tweaks.isLoadingTweaks = true;
    set(tweaks);
    loadNextTweak(m_services.allTweaks ? m_services.allTweaks() : QList<TweakDefinition>{}, {});
}

void TweaksPaneState::toggleTweak(const TweakDefinition& tweak, bool enabled)
{
    if (!m_services.setTweakEnabled || !m_services.isTweakEnabled)
        return;
    const quint64 request = ++m_serial;
    m_tweakApply = request;
    CleanerTweaksData tweaks = m_data;
    tweaks.applyingTweakID = tweak.id;
    set(tweaks);
    whenFinished(m_services.setTweakEnabled(enabled, tweak), this, [this, request, tweak](const QFuture<bool>& applied) {
        // The read follows even a failed write, but its value is kept only if both worked. If on
        // was asked for and the desktop still reads off, off is stored.
        const bool succeeded = take(applied).value.value_or(false);
        whenFinished(m_services.isTweakEnabled(tweak), this, [this, request, tweak, succeeded](const QFuture<bool>& readBack) {
            const Answer<bool> state = take(readBack);
            CleanerTweaksData tweaks = m_data;
            // What the setting reads afterwards, not what was asked for.
            if (succeeded && state.value)
                tweaks.tweakEnabledStates.insert(tweak.id, *state.value);
            // If tweak A is request 7 and tweak B request 8, the answer for A stores A's state but
            // leaves the spinner on B.
            if (request == m_tweakApply)
                tweaks.applyingTweakID.reset();
            set(tweaks);
        });
    });
}

void TweaksPaneState::applyScreenshotFormat(ScreenshotFormat format)
{
    if (!m_services.setScreenshotFormat)
        return;
    // Remembered for the way back: the new format shows before the write is done, and a failed
    // write restores this one unless a newer request has taken over.
    const ScreenshotFormat previous = m_data.currentScreenshotFormat;
    const quint64 request = ++m_serial;
    m_formatApply = request;
    CleanerTweaksData tweaks = m_data;
    tweaks.currentScreenshotFormat = format;
    tweaks.isApplyingScreenshotFormat = true;
    set(tweaks);
    whenFinished(m_services.setScreenshotFormat(format), this, [this, request, previous](const QFuture<bool>& applied) {
        const bool succeeded = take(applied).value.value_or(false);
        CleanerTweaksData tweaks = m_data;
        if (request == m_formatApply) {
            if (!succeeded)
                tweaks.currentScreenshotFormat = previous;
            tweaks.isApplyingScreenshotFormat = false;
        }
        set(tweaks);
    });
}

void TweaksPaneState::loadNextTweak(QList<TweakDefinition> remaining, QMap<QString, bool> states)
{
    // One tweak at a time, in table order, then the screenshot format.
    const quint64 request = m_tweakLoad;
    // If the states cannot be read, the tweaks are passed over and the format is fetched directly.
    if (!remaining.isEmpty() && m_services.isTweakEnabled) {
        const TweakDefinition tweak = remaining.takeFirst();
        whenFinished(m_services.isTweakEnabled(tweak), this,
                     [this, request, tweak, remaining, states](const QFuture<bool>& future) mutable {
                         // A newer load has replaced the number, so this chain stops here and the
                         // newer one clears the loading flag.
                         if (request != m_tweakLoad)
                             return;
                         // A read that fails counts as off, so one bad tweak does not hold up the
                         // rest.
                         states.insert(tweak.id, take(future).value.value_or(false));
                         loadNextTweak(remaining, states);
                     });
        return;
    }
    whenFinished(m_services.screenshotFormat(), this, [this, request, states](const QFuture<ScreenshotFormat>& future) {
        if (request != m_tweakLoad)
            return;
        const Answer<ScreenshotFormat> format = take(future);
        CleanerTweaksData tweaks = m_data;
        tweaks.tweakEnabledStates = states;
        if (format.value)
            tweaks.currentScreenshotFormat = *format.value;
        tweaks.isLoadingTweaks = false;
        tweaks.hasLoadedTweaks = true;
        set(tweaks);
    });
}

} // namespace quorvel

/*
 * Carries out volume, mute, media, sleep and brightness commands through the platform objects that
 * m_deps points to. The volume and mute calls look up the default output, write to it and then
 * read it again, so they answer what the device reports and not what was asked. Media and sleep
 * calls hand a raw pointer to a worker thread, so the object behind it must outlive that work.
 * Requested levels are limited to their range before they reach a device.
 */
#include "QuorvelKit/Control/MediaAndPowerController.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/AudioBackend.h"
#include "QuorvelKit/Platform/BuiltInBacklight.h"
#include "QuorvelKit/Platform/MediaPlayers.h"
#include "QuorvelKit/Platform/PowerCommands.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// The default output as the sound server lists it.
std::optional<AudioDevice> defaultOutput(AudioBackend& audio)
{
    const auto name = audio.defaultDeviceName(AudioDirection::output);
    if (!name || name->isEmpty())
        return std::nullopt;
    // A list that cannot be read counts as empty, and a default name that is not in the list gives
    // no device.
    for (const AudioDevice& device : audio.devices(AudioDirection::output).value_or(QList<AudioDevice>{}))
        if (device.name == *name)
            return device;
    return std::nullopt;
}

// Sets `device` (the default output as just read) to `target`.
void setVolumeOf(AudioBackend& audio, const std::optional<AudioDevice>& device, double target)
{
    // If the volume write fails, the mute is left alone. `muted` is the value read before the
    // write, and an unknown one does not equal true, so it is not touched either.
    if (device && device->volumeSettable && audio.setVolume(AudioDirection::output, device->name, target)) {
        // Turning the volume up on a muted output means to hear it.
        if (target > 0.01 && device->muted == true)
            audio.setMuted(AudioDirection::output, device->name, false);
    }
}

MediaPlayerAction playerAction(MediaCommand command)
{
    switch (command) {
    case MediaCommand::playPause:
        return MediaPlayerAction::playPause;
    case MediaCommand::nextTrack:
        return MediaPlayerAction::next;
    case MediaCommand::previousTrack:
        return MediaPlayerAction::previous;
    }
    return MediaPlayerAction::playPause;
}

} // namespace

MediaAndPowerController::MediaAndPowerController(Dependencies dependencies) : m_deps(dependencies) {}

MediaAndPowerController& MediaAndPowerController::shared()
{
    return SharedInstance<MediaAndPowerController>::get("MediaAndPowerController::shared()");
}

double MediaAndPowerController::clampedVolume(double volume)
{
    // The finite test comes first because clamping has no useful answer for NaN and would turn an
    // infinity into full or zero volume.
    return std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.5;
}

double MediaAndPowerController::steppedVolume(double from, double delta)
{
    // From 0.95 a step of 0.08 gives 1.03, which is cut to 1.
    return clampedVolume(from + delta);
}

double MediaAndPowerController::clampedBrightness(double level)
{
    if (!std::isfinite(level))
        return 0.75;
    // A request of 0 becomes 0.05, so this path cannot turn the panel fully down.
    return std::max(std::min(level, 1.0), 0.05);
}

OutputAudioState MediaAndPowerController::readOutputAudioState()
{
    const auto device = defaultOutput(*m_deps.audio);
    if (!device)
        return {};
    return {device->volume, device->muted};
}

OutputAudioState MediaAndPowerController::setOutputVolume(double volume)
{
    setVolumeOf(*m_deps.audio, defaultOutput(*m_deps.audio), clampedVolume(volume));
    return readOutputAudioState();
}

OutputAudioState MediaAndPowerController::stepOutputVolume(double delta)
{
    // The default output is read once: the step starts from its level and goes to it.
    const auto device = defaultOutput(*m_deps.audio);
    // An unknown level counts as 0.5, so a step of 0.08 aims at 0.58. Without a device the value
    // is unused, as setVolumeOf() then does nothing.
    setVolumeOf(*m_deps.audio, device, steppedVolume(device ? device->volume.value_or(0.5) : 0.5, delta));
    return readOutputAudioState();
}

OutputAudioState MediaAndPowerController::toggleOutputMute()
{
    const auto device = defaultOutput(*m_deps.audio);
    // An unknown mute state does not equal true, so the toggle mutes in that case.
    if (device)
        m_deps.audio->setMuted(AudioDirection::output, device->name, device->muted != true);
    return readOutputAudioState();
}

QFuture<MediaCommandResult> MediaAndPowerController::triggerMedia(MediaCommand command)
{
    // Titles are looked up here, in the caller's language, not on the worker.
    const QString title = displayName(command);
    const QString noPlayer = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No media player is running on your computer."));
    const QString noAnswer = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No media player answered on your computer."));
    MediaPlayers* players = m_deps.players;
    const MediaPlayerAction action = playerAction(command);
    // The lambda copies the strings, the action and the `players` pointer but not `this`, so the
    // work does not need the controller to stay alive.
    return QtConcurrent::run([=]() -> MediaCommandResult {
        const MediaPlayerAnswer answer = players->send(action);
        if (!answer.answered)
            return {false, answer.noPlayer ? noPlayer : noAnswer};
        // A player that answered without a name still gets a prefix, as in "Media: Next Track".
        const QString player = answer.playerName.isEmpty() ? QStringLiteral("Media") : answer.playerName;
        return {true, player + QStringLiteral(": ") + title};
    });
}

QFuture<bool> MediaAndPowerController::sleepDisplayNow()
{
    // A local copy lets the lambda capture the pointer alone and not `this`.
    PowerCommands* power = m_deps.power;
    return QtConcurrent::run([power] { return power->sleepDisplay(); });
}

QFuture<bool> MediaAndPowerController::sleepSystemNow()
{
    PowerCommands* power = m_deps.power;
    return QtConcurrent::run([power] { return power->suspend(); });
}

std::optional<QString> MediaAndPowerController::builtInDisplayID()
{
    return m_deps.backlight->device();
}

std::optional<double> MediaAndPowerController::readBuiltInBrightness()
{
    // Absent without a panel: the backlight finds its device once per read.
    return m_deps.backlight->brightness();
}

std::optional<double> MediaAndPowerController::setBuiltInBrightness(double level)
{
    const double target = clampedBrightness(level);
    // Refused without a panel, so there is no separate look for one first.
    if (!m_deps.backlight->setBrightness(target))
        return std::nullopt;
    // The write has succeeded by now, so a failed read answers the limited target; an absent value
    // would tell the caller that nothing was set.
    return m_deps.backlight->brightness().value_or(target);
}

} // namespace quorvel

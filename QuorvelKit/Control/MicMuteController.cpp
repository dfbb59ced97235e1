/*
 * Mutes all audio inputs together, keeps their earlier levels for the way back, and publishes a
 * single muted flag. m_requestedMuted holds what was asked for and m_isMuted what the listed
 * devices show, so the two can differ. Requests and the backend's change signals both end in
 * updatePublishedState(), and announce() follows when listeners need to know. m_saved is filled by
 * mutePass(), and emptied by restoreLevels() or when the published state turns live through a
 * change made elsewhere.
 */
#include "QuorvelKit/Control/MicMuteController.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/SharedInstance.h"

#include <algorithm>

namespace quorvel {

const QString MicMuteController::stateChangedNotification = QStringLiteral("Quorvel.MicMuteStateChanged");

namespace {

bool isSilenced(const AudioDevice& device)
{
    // Either sign is enough; an input that reports neither mute nor volume counts as audible.
    return device.muted.value_or(false) || (device.volume && *device.volume <= MicMuteController::silentVolume);
}

} // namespace

MicMuteController::MicMuteController(AudioBackend& audio, NotificationCenter& notifications, QObject* parent)
    : QObject(parent), m_audio(audio), m_notifications(notifications)
{
    connect(&m_audio, &AudioBackend::devicesChanged, this, &MicMuteController::onDevicesChanged);
    connect(&m_audio, &AudioBackend::levelsChanged, this, &MicMuteController::onLevelsChanged);
    // Nothing is touched at start: a new process only reads where the inputs stand.
    updatePublishedState(m_audio.devices(AudioDirection::input));
}

MicMuteController& MicMuteController::shared()
{
    return SharedInstance<MicMuteController>::get("MicMuteController::shared()");
}

void MicMuteController::setMuted(bool muted, bool force)
{
    // The comparison is with the published state, not the last request: if one input could not be
    // silenced, m_isMuted is still false and another mute request runs the pass again.
    if (!force && muted == m_isMuted)
        return;
    // Set before the state is recomputed, because updatePublishedState() falls back on it when
    // there are no inputs.
    m_requestedMuted = muted;
    if (muted) {
        updatePublishedState(mutePass());
    } else {
        restoreLevels();
        updatePublishedState(m_audio.devices(AudioDirection::input));
    }
    announce();
}

std::optional<QList<AudioDevice>> MicMuteController::mutePass()
{
    const auto inputs = m_audio.devices(AudioDirection::input);
    if (!inputs) {
        m_unmutableDeviceNames.clear();
        return inputs;
    }
    for (const AudioDevice& device : *inputs) {
        // Only the first pass saves a device. A repeated pass would otherwise record the silenced
        // level, muted at 0, as the one to restore.
        if (!m_saved.contains(device.name))
            m_saved.insert(device.name, {device.volume, device.muted});
        // Mute and volume are both tried because isSilenced() accepts either, so an input that
        // ignores one can still be silenced by the other.
        m_audio.setMuted(AudioDirection::input, device.name, true);
        if (device.volumeSettable)
            m_audio.setVolume(AudioDirection::input, device.name, 0.0);
    }
    // What the devices say now decides, not what the writes answered.
    const auto after = m_audio.devices(AudioDirection::input);
    QStringList unmutable;
    for (const AudioDevice& device : after.value_or(QList<AudioDevice>{})) {
        if (!isSilenced(device))
            unmutable.append(device.description.isEmpty() ? QStringLiteral("Unknown device") : device.description);
    }
    m_unmutableDeviceNames = unmutable;
    return after;
}

void MicMuteController::restoreLevels()
{
    const auto inputs = m_audio.devices(AudioDirection::input);
    for (const AudioDevice& device : inputs.value_or(QList<AudioDevice>{})) {
        const auto saved = m_saved.constFind(device.name);
        if (saved == m_saved.cend()) {
            // An input this program never silenced: unmuting means audible.
            m_audio.setMuted(AudioDirection::input, device.name, false);
            continue;
        }
        // The volume goes back before the mute is changed, so an input does not open at the zero
        // level left by the mute pass.
        if (saved->volume && device.volumeSettable)
            m_audio.setVolume(AudioDirection::input, device.name, *saved->volume);
        m_audio.setMuted(AudioDirection::input, device.name, saved->muted.value_or(false));
    }
    // Emptied so that the next mute records the levels of that moment.
    m_saved.clear();
}

void MicMuteController::onDevicesChanged(AudioDirection direction)
{
    if (direction != AudioDirection::input)
        return;
    // A microphone plugged in while muted is silenced at once; no new
    // announcement unless the published state turns over.
    const bool turned = m_requestedMuted ? updatePublishedState(mutePass())
                                         : updatePublishedState(m_audio.devices(AudioDirection::input));
    if (turned)
        announce();
}

void MicMuteController::onLevelsChanged(AudioDirection direction)
{
    // updatePublishedState() has already stored the new flag when it answers true, so the test of
    // m_isMuted below sees the new state.
    if (direction != AudioDirection::input || !updatePublishedState(m_audio.devices(AudioDirection::input)))
        return;
    if (!m_isMuted && m_requestedMuted) {
        // Someone made an input audible again elsewhere: the user took over,
        // and the next mute saves the levels afresh.
        m_requestedMuted = false;
        m_saved.clear();
    }
    announce();
}

bool MicMuteController::updatePublishedState(const std::optional<QList<AudioDevice>>& inputs)
{
    bool muted = false;
    if (inputs) {
        // An empty list needs its own case, since all_of() is true for no elements and would
        // publish muted without a request. An unreadable list publishes as not muted.
        if (inputs->isEmpty()) {
            muted = m_requestedMuted;
        } else {
            muted = std::all_of(inputs->cbegin(), inputs->cend(), isSilenced);
        }
    }
    // Answering false for an unchanged flag keeps repeated device signals from being announced
    // again.
    if (muted == m_isMuted)
        return false;
    m_isMuted = muted;
    return true;
}

void MicMuteController::announce()
{
    emit changed();
    m_notifications.post(stateChangedNotification);
}

} // namespace quorvel

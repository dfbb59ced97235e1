/*
 * Keeps the list of output devices, the selected pair of uids and, while sharing, the combined
 * output loaded into the sound server and made its default. Construction first clears what an
 * earlier run left, then lists the devices, and only then listens for backend events. A start
 * notes the earlier default output in memory and in the settings; a stop, or the next construction
 * after a crash, uses that note up. An output event relists the devices, stops sharing if either
 * of the pair went, then fills gaps in the pair and reads the levels back.
 */
#include "QuorvelKit/Control/DualAudioShareEngine.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QCoreApplication>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvel {

const QString DualAudioShareEngine::combinedOutputPrefix = QStringLiteral("quorvel_dual_");
const QString DualAudioShareEngine::previousOutputKey = QStringLiteral("quorvel.dualAudio.previousDefaultOutput");

namespace {

// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it untranslated, so each use of
// these messages has to go through kit::tr.
const char* const pickTwoMessage = QT_TRANSLATE_NOOP("Quorvel", "Please select two different headphones or audio output devices.");
const char* const goneMessage = QT_TRANSLATE_NOOP("Quorvel", "One or both selected audio devices are no longer available.");
const char* const createFailedMessage = QT_TRANSLATE_NOOP("Quorvel", "Failed to create the combined audio output (%@).");
const char* const defaultFailedMessage = QT_TRANSLATE_NOOP("Quorvel", "Failed to set Dual Audio as system default output.");
const char* const disconnectedMessage = QT_TRANSLATE_NOOP(
    "Quorvel", "One of the paired headphones disconnected. Audio output has been safely restored.");

// A Bluetooth speaker passes too, since isBluetooth alone is enough; selectDefaultPair prefers
// these rows but does not require them.
bool isHeadphoneCandidate(const DualAudioDevice& d)
{
    return d.isAirPods || d.isBluetooth || d.iconName == QLatin1String("headphones");
}

// One output of a listing, by the server's name for it.
const AudioDevice* findOutput(const QList<AudioDevice>& outputs, const QString& uid)
{
    // The result points into the caller's list, so it holds only while that list lives unchanged.
    const auto it = std::find_if(outputs.cbegin(), outputs.cend(), [&](const AudioDevice& d) { return d.name == uid; });
    return it == outputs.cend() ? nullptr : &*it;
}

} // namespace

DualAudioShareEngine::DualAudioShareEngine(AudioBackend& audio, Settings& settings, QObject* parent)
    : QObject(parent), m_audio(audio), m_settings(settings)
{
    // Runs before the first listing, so the rows and their isDefault flags are read after the
    // default output has been put right. The signals are connected last, so neither step re-enters
    // the handlers.
    removeLeftovers();
    refreshDevices();
    connect(&m_audio, &AudioBackend::devicesChanged, this, &DualAudioShareEngine::handleDevicesChanged);
    connect(&m_audio, &AudioBackend::defaultsChanged, this, &DualAudioShareEngine::syncSelectedLevels);
    // Quitting and destruction may both call stopDualAudio; the second call finds nothing active
    // and returns.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &DualAudioShareEngine::stopDualAudio);
}

DualAudioShareEngine::~DualAudioShareEngine()
{
    // The combined output outlives the process unless it is taken down.
    stopDualAudio();
}

DualAudioShareEngine& DualAudioShareEngine::shared()
{
    return SharedInstance<DualAudioShareEngine>::get("DualAudioShareEngine::shared()");
}

void DualAudioShareEngine::removeLeftovers()
{
    bool removed = false;
    for (const AudioModule& module : m_audio.modules().value_or(QList<AudioModule>{})) {
        // Both tests are needed: other programs may load the same kind of module, and only the
        // name prefix marks ours. The unload stands left of the || so that it still runs for later
        // matches once one has been removed.
        if (module.name == QLatin1String("module-combine-sink")
            && module.argument.contains(QStringLiteral("sink_name=") + combinedOutputPrefix))
            removed = m_audio.unloadModule(module.index) || removed;
    }
    // Read after the unloading, because the server may have picked another default when the
    // combined output went.
    const QString current = m_audio.defaultDeviceName(AudioDirection::output).value_or(QString());
    const bool defaultIsOurs = current.startsWith(combinedOutputPrefix);
    const std::optional<QString> remembered = m_settings.string(previousOutputKey);
    // With nothing removed and a default that is not ours, a remembered output is out of date; it
    // is dropped so that it cannot override the present default later.
    if (!removed && !defaultIsOurs) {
        m_settings.remove(previousOutputKey);
        return;
    }
    QList<AudioDevice> real;
    for (const AudioDevice& d : m_audio.devices(AudioDirection::output).value_or(QList<AudioDevice>{}))
        if (!d.isCombinedOutputOfOurs && !d.name.startsWith(combinedOutputPrefix))
            real.append(d);
    const auto has = [&](const QString& name) {
        return std::any_of(real.cbegin(), real.cend(), [&](const AudioDevice& d) { return d.name == name; });
    };
    // The remembered output wins if it is still listed. Otherwise the default changes only when it
    // is empty, ours or not listed: with "quorvel_dual_X" as default, the remembered output gone
    // and A and B listed, A becomes the default. A failed listing counts as empty and sets
    // nothing.
    if (remembered && has(*remembered))
        m_audio.setDefaultDevice(AudioDirection::output, *remembered);
    else if ((current.isEmpty() || defaultIsOurs || !has(current)) && !real.isEmpty())
        m_audio.setDefaultDevice(AudioDirection::output, real.first().name);
    m_settings.remove(previousOutputKey);
}

void DualAudioShareEngine::setPrimaryDeviceUID(std::optional<QString> uid)
{
    // Only the selection changes here: a running combined output is not rebuilt, and the new
    // device's level is read at the next sync or start.
    m_primaryUID = std::move(uid);
    emit changed();
}

void DualAudioShareEngine::setSecondaryDeviceUID(std::optional<QString> uid)
{
    m_secondaryUID = std::move(uid);
    emit changed();
}

void DualAudioShareEngine::refreshDevices()
{
    // The order matters: the pair is chosen from the new list, and the levels are read for the
    // chosen pair.
    m_list = DualAudioDevices::listOutputDevices(m_audio);
    selectDefaultPair();
    syncSelectedLevels();
    emit changed();
}

// Returns null for an absent uid as well as an unlisted one. The pointer goes into m_list and
// dangles once the list is replaced.
const DualAudioDevice* DualAudioShareEngine::row(const std::optional<QString>& uid) const
{
    if (!uid)
        return nullptr;
    for (const DualAudioDevice& d : m_list.devices)
        if (d.uid == *uid)
            return &d;
    return nullptr;
}

// Keeps each selected device that is still listed and fills only the gaps, headphone candidates
// first. With a default speaker and one headset, the headset becomes primary and the speaker
// secondary. With a single device the secondary stays empty, and startDualAudio then refuses.
void DualAudioShareEngine::selectDefaultPair()
{
    const QList<DualAudioDevice>& rows = m_list.devices;
    QList<const DualAudioDevice*> candidates;
    for (const DualAudioDevice& d : rows)
        if (isHeadphoneCandidate(d))
            candidates.append(&d);

    if (!row(m_primaryUID)) {
        m_primaryUID.reset();
        if (!candidates.isEmpty()) {
            m_primaryUID = candidates.first()->uid;
        } else {
            const auto def = std::find_if(rows.cbegin(), rows.cend(), [](const DualAudioDevice& d) { return d.isDefault; });
            if (def != rows.cend())
                m_primaryUID = def->uid;
            else if (!rows.isEmpty())
                m_primaryUID = rows.first().uid;
        }
    }
    // Tested after the primary is settled, since the primary may just have taken the secondary's
    // device: if A leaves the pair A and B, B can become primary, and another device must then be
    // found as secondary.
    if (!row(m_secondaryUID) || m_secondaryUID == m_primaryUID) {
        m_secondaryUID.reset();
        for (const DualAudioDevice* d : candidates) {
            if (d->uid != m_primaryUID) {
                m_secondaryUID = d->uid;
                break;
            }
        }
        if (!m_secondaryUID) {
            for (const DualAudioDevice& d : rows) {
                if (d.uid != m_primaryUID) {
                    m_secondaryUID = d.uid;
                    break;
                }
            }
        }
    }
}

void DualAudioShareEngine::syncSelectedLevels()
{
    const bool primaryListed = row(m_primaryUID) != nullptr;
    const bool secondaryListed = row(m_secondaryUID) != nullptr;
    if (primaryListed || secondaryListed) {
        // One listing of the outputs answers for both devices of the pair.
        const QList<AudioDevice> outputs = m_audio.devices(AudioDirection::output).value_or(QList<AudioDevice>{});
        const auto sync = [&](bool listed, const std::optional<QString>& uid, double& volume, bool& muted) {
            const AudioDevice* device = listed ? findOutput(outputs, *uid) : nullptr;
            // A device that is missing or reports no volume keeps both stored values, the mute
            // included. A reported volume of 1.3 is stored as 1.0.
            if (device && device->volume) {
                volume = std::clamp(*device->volume, 0.0, 1.0);
                muted = device->muted.value_or(false);
            }
        };
        sync(primaryListed, m_primaryUID, m_primaryVolume, m_primaryMuted);
        sync(secondaryListed, m_secondaryUID, m_secondaryVolume, m_secondaryMuted);
    }
    emit changed();
}

bool DualAudioShareEngine::fail(const QString& message)
{
    m_lastErrorMessage = message;
    emit changed();
    return false;
}

bool DualAudioShareEngine::startDualAudio(std::optional<QString> primaryUID, std::optional<QString> secondaryUID)
{
    const std::optional<QString> primary = primaryUID ? primaryUID : m_primaryUID;
    const std::optional<QString> secondary = secondaryUID ? secondaryUID : m_secondaryUID;
    // An argument left out falls back to the selection, so one explicit uid may equal the selected
    // other one; that is refused here too.
    if (!primary || !secondary || *primary == *secondary)
        return fail(kit::tr(pickTwoMessage));
    if (!row(primary) || !row(secondary))
        return fail(kit::tr(goneMessage));
    // Copies: device events may replace the list while the output is made.
    const DualAudioDevice first = *row(primary);
    const DualAudioDevice second = *row(secondary);
    m_primaryUID = primary;
    m_secondaryUID = secondary;

    // Only a start from idle records the default output. During a replacement the default is our
    // own combined output, which would be useless to restore.
    if (!m_activeModule) {
        const auto current = m_audio.defaultDeviceName(AudioDirection::output);
        m_previousDefaultOutput = current && !current->isEmpty() ? current : std::nullopt;
    } else {
        // A start while sharing replaces the combined output and keeps the
        // output found when sharing began.
        const quint32 old = *std::exchange(m_activeModule, std::nullopt);
        m_activeOutput.reset();
        m_audio.unloadModule(old);
    }

    // A fresh UUID keeps the name unique for each start, and the prefix is what removeLeftovers
    // recognises after a crash.
    const QString name = combinedOutputPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString description = QStringLiteral("Quorvel Dual Audio (") + first.name + QStringLiteral(" + ")
        + second.name + QLatin1Char(')');
    QString failure;
    const auto module = m_audio.loadCombinedOutput(name, description, {first.uid, second.uid}, &failure);
    if (!module)
        return fail(kit::tr(createFailedMessage, {failure.isEmpty() ? QStringLiteral("unknown error") : failure}));
    m_activeModule = module;
    m_activeOutput = name;
    // If the switch is refused, the new module is unloaded at once, so no unused combined output
    // stays in the server.
    if (!m_audio.setDefaultDevice(AudioDirection::output, name)) {
        m_audio.unloadModule(*module);
        m_activeModule.reset();
        m_activeOutput.reset();
        return fail(kit::tr(defaultFailedMessage));
    }
    // Written only after the switch has worked; stopDualAudio and removeLeftovers both delete the
    // entry.
    if (m_previousDefaultOutput)
        m_settings.setValue(previousOutputKey, *m_previousDefaultOutput);

    m_isStreaming = true;
    m_driftCompensationActive = true;
    m_lastErrorMessage.reset();
    const QList<AudioDevice> outputs = m_audio.devices(AudioDirection::output).value_or(QList<AudioDevice>{});
    const auto levels = [&](const QString& uid, double& volume, bool& muted) {
        const AudioDevice* device = findOutput(outputs, uid);
        // Unlike syncSelectedLevels, a device without a reported volume gets 0.8 here instead of
        // keeping the old value, which may belong to another device.
        volume = std::clamp(device && device->volume ? *device->volume : 0.8, 0.0, 1.0);
        muted = device && device->muted.value_or(false);
    };
    levels(first.uid, m_primaryVolume, m_primaryMuted);
    levels(second.uid, m_secondaryVolume, m_secondaryMuted);
    emit changed();
    return true;
}

void DualAudioShareEngine::stopDualAudio()
{
    // Makes repeated stops harmless, and keeps an idle stop from touching the default output or
    // the last error.
    if (!m_isStreaming && !m_activeModule)
        return;
    // The output found when sharing began; when it is gone, the first device of the pair.
    const bool restored = m_previousDefaultOutput
        && m_audio.setDefaultDevice(AudioDirection::output, *m_previousDefaultOutput);
    // If the first of the pair is not listed either, the choice of a new default is left to the
    // server.
    if (!restored) {
        if (const DualAudioDevice* p = row(m_primaryUID))
            m_audio.setDefaultDevice(AudioDirection::output, p->uid);
    }
    // The state is idle before the module goes: the server's device events
    // may arrive while it is unloaded.
    const std::optional<quint32> module = std::exchange(m_activeModule, std::nullopt);
    m_activeOutput.reset();
    m_isStreaming = false;
    m_previousDefaultOutput.reset();
    m_settings.remove(previousOutputKey);
    // Clears the last error, so a caller that wants to explain the stop has to set its message
    // afterwards.
    m_lastErrorMessage.reset();
    if (module)
        m_audio.unloadModule(*module);
    emit changed();
}

void DualAudioShareEngine::toggleDualAudio()
{
    // The result of a start is not passed on; a failure shows in lastErrorMessage.
    if (m_isStreaming)
        stopDualAudio();
    else
        startDualAudio();
}

void DualAudioShareEngine::applyVolume(const std::optional<QString>& uid, double& stored, double volume)
{
    // NaN has to be caught before the clamp, which would pass it through; infinities become 0 as
    // well.
    stored = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    // While idle only the stored value changes, and a later sync or start may replace it with the
    // device's own level.
    if (m_isStreaming && row(uid))
        DualAudioDevices::writeOutputVolume(m_audio, *uid, stored);
    emit changed();
}

void DualAudioShareEngine::applyMute(const std::optional<QString>& uid, bool& stored, bool muted)
{
    // The mute is stored even when idle or when the device is not listed, but reaches the device
    // only while sharing.
    stored = muted;
    if (m_isStreaming && row(uid))
        DualAudioDevices::writeOutputMute(m_audio, *uid, muted);
    emit changed();
}

void DualAudioShareEngine::setPrimaryVolume(double volume)
{
    applyVolume(m_primaryUID, m_primaryVolume, volume);
}

void DualAudioShareEngine::setSecondaryVolume(double volume)
{
    applyVolume(m_secondaryUID, m_secondaryVolume, volume);
}

void DualAudioShareEngine::setMasterVolume(double volume)
{
    setPrimaryVolume(volume);
    setSecondaryVolume(volume);
}

void DualAudioShareEngine::setPrimaryMuted(bool muted)
{
    applyMute(m_primaryUID, m_primaryMuted, muted);
}

void DualAudioShareEngine::setSecondaryMuted(bool muted)
{
    applyMute(m_secondaryUID, m_secondaryMuted, muted);
}

void DualAudioShareEngine::handleDevicesChanged(AudioDirection direction)
{
    if (direction != AudioDirection::output)
        return;
    // The selection is checked before the automatic choice can replace a
    // device that went.
    const std::optional<QString> primary = m_primaryUID;
    const std::optional<QString> secondary = m_secondaryUID;
    m_list = DualAudioDevices::listOutputDevices(m_audio);
    // A listing that comes back without rows also counts as the pair being gone, and so ends
    // sharing.
    const bool pairPresent = row(primary) && row(secondary);
    if (m_isStreaming && !pairPresent) {
        // Stopping comes before the new selection, so its fallback still refers to the device that
        // was shared. The message is set after it because stopDualAudio clears the last error.
        stopDualAudio();
        m_lastErrorMessage = kit::tr(disconnectedMessage);
    }
    selectDefaultPair();
    syncSelectedLevels();
}

} // namespace quorvel

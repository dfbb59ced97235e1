/*
 * Keeps a sound server's devices, defaults, modules and capture streams in memory, so audio code
 * can run against state that a test sets up. The backend's device, default, module and stream
 * queries give nullopt while `available` is false. Its write calls go into `log` first, then meet
 * the refusal switches, and change state only after that. The calls a test makes to play outside
 * events, such as plug() and changeLevel(), change the state and then emit the matching signal.
 * Loading a combined output creates a module and a device together, and unloading that module
 * takes both away.
 */
#include "tests/support/FakeAudioBackend.h"

namespace quorvel::test {

namespace {
QString directionWord(AudioDirection d) { return d == AudioDirection::input ? QStringLiteral("input") : QStringLiteral("output"); }
} // namespace

AudioDevice audioDevice(quint32 index, const QString& name, const QString& description, double volume, bool muted,
                        const QString& bus)
{
    AudioDevice d;
    d.index = index;
    d.name = name;
    d.description = description;
    d.volume = volume;
    d.muted = muted;
    d.bus = bus;
    d.volumeSettable = true;
    return d;
}

FakeAudioBackend::FakeAudioBackend()
{
    m_devices[AudioDirection::input] = {};
    m_devices[AudioDirection::output] = {};
}

void FakeAudioBackend::setDevices(AudioDirection direction, const QList<AudioDevice>& devices)
{
    m_devices[direction] = devices;
}

// Returns a copy, or a default-constructed device when the name is unknown. It doesn't look at
// `available`, so a test can inspect the state while the server plays dead.
AudioDevice FakeAudioBackend::device(AudioDirection direction, const QString& name) const
{
    for (const AudioDevice& d : m_devices.value(direction))
        if (d.name == name)
            return d;
    return {};
}

// The pointer leads into the stored list, so writing through it changes the device itself. It
// holds only until that list is next changed.
AudioDevice* FakeAudioBackend::find(AudioDirection direction, const QString& name)
{
    for (AudioDevice& d : m_devices[direction])
        if (d.name == name)
            return &d;
    return nullptr;
}

void FakeAudioBackend::plug(AudioDirection direction, const AudioDevice& device)
{
    m_devices[direction].append(device);
    emit devicesChanged(direction);
}

void FakeAudioBackend::unplug(AudioDirection direction, const QString& name)
{
    // Every device of that name goes, and the signal follows even when none matched. A default
    // naming the device stays as it was.
    m_devices[direction].removeIf([&](const AudioDevice& d) { return d.name == name; });
    emit devicesChanged(direction);
}

void FakeAudioBackend::changeLevel(AudioDirection direction, const QString& name, std::optional<double> volume,
                                   std::optional<bool> muted)
{
    if (AudioDevice* d = find(direction, name)) {
        // An empty optional leaves that half of the level alone, so a test can change the volume
        // without touching the mute state, or the reverse.
        if (volume)
            d->volume = volume;
        if (muted)
            d->muted = muted;
    }
    emit levelsChanged(direction);
}

std::optional<QString> FakeAudioBackend::unavailableReason()
{
    if (available)
        return std::nullopt;
    return QStringLiteral("No sound server is running.");
}

std::optional<QList<AudioDevice>> FakeAudioBackend::devices(AudioDirection direction)
{
    if (!available)
        return std::nullopt;
    return m_devices.value(direction);
}

std::optional<QString> FakeAudioBackend::defaultDeviceName(AudioDirection direction)
{
    // A direction whose default was never set answers nullopt, which differs from the empty name
    // that unloadModule() can leave behind.
    if (!available || !m_defaults.contains(direction))
        return std::nullopt;
    return m_defaults.value(direction);
}

bool FakeAudioBackend::setVolume(AudioDirection direction, const QString& name, double volume)
{
    // Logged before any check, so a refused write shows up in the log too.
    log.append(QStringLiteral("volume %1 %2 %3").arg(directionWord(direction), name).arg(volume));
    // A server that is down is handled like an unknown device: the pointer is null and the write
    // fails.
    AudioDevice* d = available ? find(direction, name) : nullptr;
    if (!d || refuseVolume.contains(name) || !d->volumeSettable)
        return false;
    d->volume = volume;
    return true;
}

bool FakeAudioBackend::setMuted(AudioDirection direction, const QString& name, bool muted)
{
    log.append(QStringLiteral("mute %1 %2 %3").arg(directionWord(direction), name).arg(muted ? 1 : 0));
    AudioDevice* d = available ? find(direction, name) : nullptr;
    if (!d || refuseMute.contains(name))
        return false;
    // For a name in `ignoreMute` the call still returns true, so only a caller that reads the
    // device back notices that nothing changed.
    if (!ignoreMute.contains(name))
        d->muted = muted;
    return true;
}

bool FakeAudioBackend::setDefaultDevice(AudioDirection direction, const QString& name)
{
    log.append(QStringLiteral("default %1 %2").arg(directionWord(direction), name));
    // The name must belong to a device present in this direction, whereas setDefault() and
    // switchDefault() take any name.
    if (!available || refuseDefault || refuseDefaultFor.contains(name) || !find(direction, name))
        return false;
    m_defaults[direction] = name;
    emit defaultsChanged();
    return true;
}

std::optional<quint32> FakeAudioBackend::loadCombinedOutput(const QString& name, const QString& description,
                                                            const QStringList& outputs, QString* failure)
{
    log.append(QStringLiteral("load %1 %2").arg(name, outputs.join(QLatin1Char(','))));
    // Kept before the refusal check, so the description can be read after a failed load as well.
    lastCombinedDescription = description;
    if (!available || refuseLoad) {
        // `failure` may be null; the caller then learns of the refusal from the nullopt alone.
        if (failure)
            *failure = QStringLiteral("module refused");
        return std::nullopt;
    }
    // Numbers count up from 30 and are not reused after an unload, so an old number can't come to
    // mean a newer combined output.
    const quint32 module = m_nextModule++;
    // For the name "both" and outputs a and b the argument reads "sink_name=both slaves=a,b". The
    // outputs are not checked against the known devices.
    m_modules.append({module, QStringLiteral("module-combine-sink"),
                      QStringLiteral("sink_name=%1 slaves=%2").arg(name, outputs.join(QLatin1Char(',')))});
    // Remembers which device belongs to the module, since unloadModule() is given only the number.
    m_moduleOutputs.insert(module, name);
    AudioDevice combined = audioDevice(m_nextIndex++, name, description, 1.0);
    combined.isCombinedOutputOfOurs = true;
    m_devices[AudioDirection::output].append(combined);
    emit devicesChanged(AudioDirection::output);
    return module;
}

bool FakeAudioBackend::unloadModule(quint32 module)
{
    log.append(QStringLiteral("unload %1").arg(module));
    const qsizetype removed = m_modules.removeIf([&](const AudioModule& m) { return m.index == module; });
    if (!removed)
        return false;
    // A module put in with addModule() has no entry here, so the name comes back empty and no
    // device is removed or announced.
    const QString output = m_moduleOutputs.take(module);
    if (!output.isEmpty()) {
        m_devices[AudioDirection::output].removeIf([&](const AudioDevice& d) { return d.name == output; });
        if (m_defaults.value(AudioDirection::output) == output) {
            // The server falls back to another output by itself.
            const auto& outs = m_devices[AudioDirection::output];
            // The first remaining output takes over, or an empty name when none is left.
            m_defaults[AudioDirection::output] = outs.isEmpty() ? QString() : outs.first().name;
        }
        emit devicesChanged(AudioDirection::output);
    }
    return true;
}

std::optional<QList<AudioModule>> FakeAudioBackend::modules()
{
    if (!available)
        return std::nullopt;
    return m_modules;
}

std::optional<QList<AudioCaptureStream>> FakeAudioBackend::captureStreams()
{
    if (!available)
        return std::nullopt;
    return m_streams;
}

void FakeAudioBackend::setCaptureStreams(const QList<AudioCaptureStream>& streams)
{
    m_streams = streams;
    emit captureStreamsChanged();
}

void FakeAudioBackend::switchDefault(AudioDirection direction, const QString& name)
{
    m_defaults[direction] = name;
    emit defaultsChanged();
}

} // namespace quorvel::test

#pragma once

#include "QuorvelKit/Platform/AudioBackend.h"

#include <QMap>
#include <QSet>
#include <QStringList>

namespace quorvel::test {

// An in-memory sound server: devices per direction, defaults, modules (a
// loaded combined output appears as an output of ours), failure injection
// and a log of every write ("volume output spk 0.5", "mute input mic 1",
// "default output x", "load <name> a,b", "unload 7").
class FakeAudioBackend final : public AudioBackend {
public:
    FakeAudioBackend();

    // Replaces the devices of a direction (no signal; see plug()/unplug()).
    void setDevices(AudioDirection direction, const QList<AudioDevice>& devices);
    QList<AudioDevice> devicesOf(AudioDirection direction) const { return m_devices.value(direction); }
    AudioDevice device(AudioDirection direction, const QString& name) const;
    void setDefault(AudioDirection direction, const QString& name) { m_defaults[direction] = name; }
    // A device comes or goes, announced as the server would.
    void plug(AudioDirection direction, const AudioDevice& device);
    void unplug(AudioDirection direction, const QString& name);
    // Changes a level behind the program's back, announced as the server would.
    void changeLevel(AudioDirection direction, const QString& name, std::optional<double> volume,
                     std::optional<bool> muted);
    void addModule(const AudioModule& module) { m_modules.append(module); }

    bool available = true;
    QSet<QString> refuseMute;   // device names whose mute write fails
    QSet<QString> ignoreMute;   // device names whose mute write is taken but changes nothing
    QSet<QString> refuseVolume; // device names whose volume write fails
    bool refuseDefault = false;
    QSet<QString> refuseDefaultFor;
    bool refuseLoad = false;
    QStringList log;
    QList<AudioModule> loadedModules() const { return m_modules; }

    std::optional<QString> unavailableReason() override;
    std::optional<QList<AudioDevice>> devices(AudioDirection direction) override;
    std::optional<QString> defaultDeviceName(AudioDirection direction) override;
    bool setVolume(AudioDirection direction, const QString& name, double volume) override;
    bool setMuted(AudioDirection direction, const QString& name, bool muted) override;
    bool setDefaultDevice(AudioDirection direction, const QString& name) override;
    std::optional<quint32> loadCombinedOutput(const QString& name, const QString& description,
                                              const QStringList& outputs, QString* failure) override;
    bool unloadModule(quint32 module) override;
    std::optional<QList<AudioModule>> modules() override;
    std::optional<QList<AudioCaptureStream>> captureStreams() override;

    // Replaces the recording streams, announced as the server would.
    void setCaptureStreams(const QList<AudioCaptureStream>& streams);
    // The default input changes, announced as the server would.
    void switchDefault(AudioDirection direction, const QString& name);

    // The description the last combined output was given.
    QString lastCombinedDescription;

private:
    AudioDevice* find(AudioDirection direction, const QString& name);

    QMap<AudioDirection, QList<AudioDevice>> m_devices;
    QMap<AudioDirection, QString> m_defaults;
    QList<AudioModule> m_modules;
    QList<AudioCaptureStream> m_streams;
    QMap<quint32, QString> m_moduleOutputs; // module -> the output it made
    quint32 m_nextModule = 30;
    quint32 m_nextIndex = 100;
};

// A device with the given name, description and level, volume settable.
AudioDevice audioDevice(quint32 index, const QString& name, const QString& description, double volume = 0.5,
                        bool muted = false, const QString& bus = {});

} // namespace quorvel::test

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

enum class AudioDirection { input, output };

// One input (capture) or output (playback) device of the sound server. Inputs
// never include the monitors of outputs.
struct AudioDevice {
    quint32 index = 0;     // the server's number for the device; reused after it goes
    QString name;          // the server's stable name: the device's identity
    QString description;   // the name a user reads (outside text)
    QString bus;           // "bluetooth", "usb", "pci", ...; empty when unknown
    QString formFactor;    // "headphone", "headset", "speaker", "tv", ...; empty when unknown
    std::optional<double> volume; // 0...1 of the nominal level (the loudest channel); absent when unknown
    std::optional<bool> muted;
    bool volumeSettable = false;
    // The two-device output of ours (a combined output this program made).
    bool isCombinedOutputOfOurs = false;

    bool operator==(const AudioDevice&) const = default;
};

// A module the sound server runs, as listed.
struct AudioModule {
    quint32 index = 0;
    QString name;     // "module-combine-sink", ...
    QString argument; // its argument text

    bool operator==(const AudioModule&) const = default;
};

// One program's recording stream on an input device.
struct AudioCaptureStream {
    quint32 index = 0;
    quint32 sourceIndex = 0;     // AudioDevice::index of the input it records from
    std::optional<qint32> pid;   // the recording process, as the program declared it; absent when unknown
    bool corked = false;         // paused: the program holds the stream but takes no sound
    bool operator==(const AudioCaptureStream&) const = default;
};

// The sound server's devices, levels, defaults and the combined output that
// plays to two outputs at once. Calls are synchronous, bounded by a short
// deadline, main thread. A missing server makes every read absent and every
// write fail: callers show unavailableReason().
class AudioBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~AudioBackend() override = default;

    // Why nothing can be read or set (no sound server), else absent.
    virtual std::optional<QString> unavailableReason() = 0;

    // Absent when the list cannot be read.
    virtual std::optional<QList<AudioDevice>> devices(AudioDirection direction) = 0;
    // The name of the default device; absent when unknown.
    virtual std::optional<QString> defaultDeviceName(AudioDirection direction) = 0;

    // Each is true when the server took the change.
    virtual bool setVolume(AudioDirection direction, const QString& name, double volume) = 0;
    virtual bool setMuted(AudioDirection direction, const QString& name, bool muted) = 0;
    virtual bool setDefaultDevice(AudioDirection direction, const QString& name) = 0;

    // Starts an output named `name` that plays to every one of `outputs` (the
    // first is the clock the others follow), shown as `description`. Answers
    // the module that runs it, absent on failure (failure set to a reason).
    virtual std::optional<quint32> loadCombinedOutput(const QString& name, const QString& description,
                                                      const QStringList& outputs, QString* failure) = 0;
    virtual bool unloadModule(quint32 module) = 0;
    // Absent when the list cannot be read.
    virtual std::optional<QList<AudioModule>> modules() = 0;
    // The recording streams of every program; absent when the list cannot be read.
    virtual std::optional<QList<AudioCaptureStream>> captureStreams() = 0;

signals:
    // A device of `direction` came or went (main thread).
    void devicesChanged(AudioDirection direction);
    // A device's level or mute changed (main thread).
    void levelsChanged(AudioDirection direction);
    // The default input or output changed (main thread).
    void defaultsChanged();
    // A recording stream began, ended, paused or resumed (main thread).
    void captureStreamsChanged();
};

} // namespace quorvel

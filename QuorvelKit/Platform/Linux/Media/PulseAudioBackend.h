#pragma once

#include "QuorvelKit/Platform/AudioBackend.h"

#include <QElapsedTimer>

#include <mutex>

struct pa_context;
struct pa_threaded_mainloop;
struct pa_operation;

namespace quorvel {

// The sound server through libpulse (PulseAudio, or PipeWire's server for its
// clients): sinks are outputs, sources without the monitors of sinks are
// inputs, and the combined output is module-combine-sink. libpulse runs its
// own thread; each call here waits for its answer for at most callTimeoutMs,
// and server events come back as signals on this object's thread. Without a
// server every read is absent; a lost connection is tried again at most once
// every reconnectIntervalMs.
//
// Nothing is opened until the first call: the client library is loaded, and
// its thread started, only when one asks and a server may be there to answer
// (PulseLibrary.h); until then a tray that never touches sound maps none of it.
class PulseAudioBackend final : public AudioBackend {
    Q_OBJECT
public:
    static constexpr int callTimeoutMs = 2000;
    static constexpr int reconnectIntervalMs = 5000;
    // Names of the combined outputs this program makes begin with this.
    static const QString ownOutputPrefix; // "quorvel_dual_"

    explicit PulseAudioBackend(QObject* parent = nullptr);
    ~PulseAudioBackend() override;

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

    // A device name the server accepts as a module argument as it stands.
    static bool isPlainDeviceName(const QString& name);
    // Outside text made safe inside a quoted property value of a module argument.
    static QString plainDescription(const QString& text);

    struct Call;

private:
    // One request begun by `start(context, call)`, waited for under the lock
    // after connecting when needed: the call as its callbacks filled it, absent
    // without a server, on failure or past the deadline.
    template <typename Start>
    std::optional<Call> request(Start start);
    // The main loop, made (and the library opened) by the first call that
    // finds a server may be reachable; null until then, asked again at most
    // once every reconnectIntervalMs. Any thread.
    pa_threaded_mainloop* startLoop();
    QString startFailure();
    // Both under the main loop's lock.
    bool ensureConnected();
    bool waitFor(pa_operation* operation, Call& call);
    void disconnect();
    static void onContextState(pa_context* context, void* self);

    std::mutex m_startMutex;
    // Set once, under m_startMutex, and kept until the end.
    pa_threaded_mainloop* m_loop = nullptr;
    QString m_startFailure;     // under m_startMutex
    QElapsedTimer m_sinceProbe; // under m_startMutex
    // Under the main loop's lock.
    pa_context* m_context = nullptr;
    QString m_failure;
    QElapsedTimer m_sinceAttempt;
};

} // namespace quorvel

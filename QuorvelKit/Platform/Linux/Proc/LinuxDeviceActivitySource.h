#pragma once

#include "QuorvelKit/Platform/AudioBackend.h"
#include "QuorvelKit/Platform/DeviceActivitySource.h"

#include <QString>

#include <functional>

class QSocketNotifier;

namespace quorvel {

// Camera and microphone holders on Linux.
//  - Camera: inotify reports every open and close of a video node
//    (<devRoot>/video*); the holders are the processes whose /proc/[pid]/fd
//    links point at one. Only processes of this user can be seen, which are
//    the ones the user runs.
//  - Microphone: the sound server's recording streams (PulseAudio, or
//    PipeWire's server) that are not paused on the default input, each
//    holder being the process the stream declares. Monitors of outputs are
//    never inputs.
class LinuxDeviceActivitySource final : public DeviceActivitySource {
    Q_OBJECT
public:
    LinuxDeviceActivitySource(QString devRoot, QString procRoot, AudioBackend& audio, QObject* parent = nullptr);
    ~LinuxDeviceActivitySource() override;

    void start() override;
    void stop() override;
    std::optional<QList<qint32>> holders(CaptureDeviceKind kind) override;
    std::optional<QString> defaultInputName() override;

    // The processes under `procRoot` with an open file whose path `matches`
    // accepts, in ascending order; unreadable processes are passed over.
    static QList<qint32> processesHolding(const QString& procRoot, const std::function<bool(const QString&)>& matches);

private:
    void readCameraEvents();
    // The default input when it is a microphone (not a monitor of an output).
    std::optional<AudioDevice> defaultInput();
    std::optional<QList<qint32>> cameraHolders();
    std::optional<QList<qint32>> microphoneHolders();

    QString m_devRoot;
    QString m_procRoot;
    AudioBackend& m_audio;
    int m_inotify = -1;
    QSocketNotifier* m_notifier = nullptr;
    bool m_running = false;
};

} // namespace quorvel

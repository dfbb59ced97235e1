/*
 * Tells which processes hold a camera or record from the default microphone, and signals when that
 * may have changed. Camera hints come from an inotify watch on the device folder, microphone hints
 * from the audio backend's signals. A hint carries no process; holders() works out the answer
 * afresh, from descriptor links for the camera and from capture streams for the microphone.
 * Signals go out only between start() and stop(), while the queries do not depend on either.
 */
#include "QuorvelKit/Platform/Linux/Proc/LinuxDeviceActivitySource.h"

#include "QuorvelKit/Platform/AudioBackend.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcDescriptorLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorvel {
namespace {

// Looser than cameraHolders, which wants only digits after the prefix: a name such as "video-x"
// merely causes one more question.
bool isVideoNodeName(const char* name)
{
    return qstrncmp(name, "video", 5) == 0;
}

} // namespace

LinuxDeviceActivitySource::LinuxDeviceActivitySource(QString devRoot, QString procRoot, AudioBackend& audio,
                                                     QObject* parent)
    : DeviceActivitySource(parent), m_devRoot(std::move(devRoot)), m_procRoot(std::move(procRoot)), m_audio(audio)
{
    const auto microphoneChanged = [this] {
        if (m_running)
            emit holdersChanged(CaptureDeviceKind::microphone);
    };
    // The backend connections last as long as this object, so their handlers test m_running rather
    // than being made and dropped with each start and stop.
    connect(&m_audio, &AudioBackend::captureStreamsChanged, this, microphoneChanged);
    connect(&m_audio, &AudioBackend::devicesChanged, this, [microphoneChanged](AudioDirection direction) {
        if (direction == AudioDirection::input)
            microphoneChanged();
    });
    connect(&m_audio, &AudioBackend::defaultsChanged, this, [this] {
        if (m_running)
            emit defaultInputChanged();
    });
}

LinuxDeviceActivitySource::~LinuxDeviceActivitySource()
{
    stop();
}

void LinuxDeviceActivitySource::start()
{
    if (m_running)
        return;
    m_running = true;
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Without a watch the source still counts as running: microphone and default input signals go
    // out, and only camera hints are absent. Another start() returns early until stop() has been
    // called.
    if (m_inotify < 0)
        return;
    const QByteArray folder = QFile::encodeName(m_devRoot);
    if (::inotify_add_watch(m_inotify, folder.constData(), IN_OPEN | IN_CLOSE | IN_CREATE | IN_DELETE) < 0) {
        ::close(m_inotify);
        m_inotify = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LinuxDeviceActivitySource::readCameraEvents);
}

void LinuxDeviceActivitySource::stop()
{
    m_running = false;
    // The notifier goes before its descriptor is closed, so it never watches a number that is
    // closed or already reused. A repeated stop() finds nothing left to release.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_inotify >= 0)
        ::close(m_inotify);
    m_inotify = -1;
}

void LinuxDeviceActivitySource::readCameraEvents()
{
    alignas(inotify_event) char buffer[8192];
    bool camera = false;
    // The descriptor does not block, so this empties the queue and ends when read has nothing more
    // to give.
    for (;;) {
        const ssize_t length = ::read(m_inotify, buffer, sizeof(buffer));
        if (length <= 0) {
            if (length < 0 && errno == EINTR)
                continue;
            break;
        }
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && isVideoNodeName(event->name))
                camera = true;
            // Records differ in length: a fixed header, then event->len bytes of padded name. With
            // a 16-byte header and "video0" padded to 16, the next record starts 32 bytes on.
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    // One question per batch of opens and closes.
    if (camera && m_running)
        emit holdersChanged(CaptureDeviceKind::camera);
}

std::optional<QList<qint32>> LinuxDeviceActivitySource::holders(CaptureDeviceKind kind)
{
    return kind == CaptureDeviceKind::camera ? cameraHolders() : microphoneHolders();
}

std::optional<AudioDevice> LinuxDeviceActivitySource::defaultInput()
{
    const auto name = m_audio.defaultDeviceName(AudioDirection::input);
    const auto inputs = m_audio.devices(AudioDirection::input);
    if (!name || !inputs)
        return std::nullopt;
    // A monitor of an output made the default is no microphone, and a default that went is none.
    const auto input = std::find_if(inputs->cbegin(), inputs->cend(),
                                    [&](const AudioDevice& device) { return device.name == *name; });
    if (input == inputs->cend())
        return std::nullopt;
    return *input;
}

std::optional<QString> LinuxDeviceActivitySource::defaultInputName()
{
    if (const auto input = defaultInput())
        return input->name;
    return std::nullopt;
}

std::optional<QList<qint32>> LinuxDeviceActivitySource::cameraHolders()
{
    QDir dev(m_devRoot);
    // Device nodes are not regular files, so QDir lists them only with QDir::System. No node at
    // all gives absent, unlike an empty list, which means that no holder was found.
    if (dev.entryList({QStringLiteral("video*")}, QDir::System | QDir::Files).isEmpty())
        return std::nullopt;
    // Descriptor links show resolved paths, so a device folder reached through a link must be
    // resolved too, or the prefix would match none of them.
    QString root = QFileInfo(m_devRoot).canonicalFilePath();
    if (root.isEmpty())
        root = m_devRoot;
    const QString prefix = root + QStringLiteral("/video");
    return processesHolding(m_procRoot, [&prefix](const QString& path) {
        if (!path.startsWith(prefix))
            return false;
        const QStringView rest = QStringView(path).mid(prefix.size());
        // Accepts "video0" and "video12" but not a bare "video" or "video0 (deleted)", the form a
        // link takes once its node is gone.
        return !rest.isEmpty() && std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); });
    });
}

std::optional<QList<qint32>> LinuxDeviceActivitySource::microphoneHolders()
{
    const auto input = defaultInput();
    if (!input)
        return std::nullopt;
    const auto streams = m_audio.captureStreams();
    if (!streams)
        return std::nullopt;
    QList<qint32> pids;
    for (const AudioCaptureStream& stream : *streams) {
        // A stream on another source, or one that is corked (paused), does not count as using the
        // microphone.
        if (stream.sourceIndex != input->index || stream.corked)
            continue;
        // A stream without a known process is entered as 0, so its use of the microphone still
        // shows; several such streams share one 0, just as a process with several streams is
        // listed once.
        const qint32 pid = stream.pid.value_or(0);
        if (!pids.contains(pid))
            pids.append(pid);
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

QList<qint32> LinuxDeviceActivitySource::processesHolding(const QString& procRoot,
                                                          const std::function<bool(const QString&)>& matches)
{
    QList<qint32> pids;
    procfd::forEachDescriptorLink(procRoot, [&](qint32 pid, QStringView target) {
        if (!matches(target.toString()))
            return true;
        pids.append(pid);
        return false;
    });
    return pids;
}

} // namespace quorvel

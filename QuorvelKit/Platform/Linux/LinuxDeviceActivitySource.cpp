/*
 * Tells which processes use the camera and the default microphone, and signals when that may have
 * changed. Camera changes come from an inotify watch on the device folder, microphone changes from
 * the audio backend's signals. The signals carry no answer: the listener asks for the holders
 * afterwards, and each question is worked out afresh, from /proc for the camera and from the
 * capture streams for the microphone. Signals go out only between start and stop.
 */
#include "QuorvelKit/Platform/Linux/LinuxDeviceActivitySource.h"

#include "QuorvelKit/Platform/AudioBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorvel {
namespace {

// Looser than the test in cameraHolders(): a name such as "videofoo" costs one needless question
// but adds no holder.
bool isVideoNodeName(const char* name)
{
    return qstrncmp(name, "video", 5) == 0;
}

// The target of one /proc/[pid]/fd link, empty when it cannot be read.
QString fdLinkTarget(int folder, const char* entry)
{
    char buffer[4096];
    // readlinkat() writes no terminating zero, so the length it returns marks the end of the path.
    const ssize_t length = ::readlinkat(folder, entry, buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return {};
    return QString::fromLocal8Bit(buffer, static_cast<qsizetype>(length));
}

} // namespace

LinuxDeviceActivitySource::LinuxDeviceActivitySource(QString devRoot, QString procRoot, AudioBackend& audio,
                                                     QObject* parent)
    : DeviceActivitySource(parent), m_devRoot(std::move(devRoot)), m_procRoot(std::move(procRoot)), m_audio(audio)
{
    // The connections last as long as this object, so the running flag is what silences them
    // before start and after stop.
    const auto microphoneChanged = [this] {
        if (m_running)
            emit holdersChanged(CaptureDeviceKind::microphone);
    };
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
    // Must not block: readCameraEvents() reads until nothing is left, and a blocking read would
    // then hang the thread.
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify < 0)
        return;
    const QByteArray folder = QFile::encodeName(m_devRoot);
    // If the watch can't be set up, the source still counts as running and goes on reporting
    // microphone changes, just none for the camera.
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
    // The notifier goes before the descriptor is closed, so it never watches a closed number or
    // one reused for another file. Repeated calls do nothing more, which lets the destructor call
    // this after an explicit stop.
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
    for (;;) {
        const ssize_t length = ::read(m_inotify, buffer, sizeof(buffer));
        if (length <= 0) {
            // An interrupted read is tried again; any other failure, such as EAGAIN on a drained
            // queue, ends the loop.
            if (length < 0 && errno == EINTR)
                continue;
            break;
        }
        // Records vary in length: a fixed head, then len bytes of padded name. With a head of 16
        // bytes and a len of 16, the next record starts 32 bytes on.
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Events about the watched folder itself carry no name and have a len of 0.
            if (event->len > 0 && isVideoNodeName(event->name))
                camera = true;
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    // One question per batch of opens and closes.
    if (camera && m_running)
        emit holdersChanged(CaptureDeviceKind::camera);
}

// An absent result means there is no device to ask about or the backend gave no answer; an empty
// list means nobody holds it.
std::optional<QList<qint32>> LinuxDeviceActivitySource::holders(CaptureDeviceKind kind)
{
    return kind == CaptureDeviceKind::camera ? cameraHolders() : microphoneHolders();
}

std::optional<QString> LinuxDeviceActivitySource::defaultInputName()
{
    const auto name = m_audio.defaultDeviceName(AudioDirection::input);
    const auto inputs = m_audio.devices(AudioDirection::input);
    if (!name || !inputs)
        return std::nullopt;
    // A monitor of an output made the default is no microphone.
    const bool isInput = std::any_of(inputs->cbegin(), inputs->cend(),
                                     [&](const AudioDevice& device) { return device.name == *name; });
    return isInput ? name : std::nullopt;
}

std::optional<QList<qint32>> LinuxDeviceActivitySource::cameraHolders()
{
    QDir dev(m_devRoot);
    // Device nodes show up only with the System filter; Files adds regular ones.
    if (dev.entryList({QStringLiteral("video*")}, QDir::System | QDir::Files).isEmpty())
        return std::nullopt;
    // Links under /proc show resolved paths, so a device folder reached through a symbolic link
    // has to be resolved before comparing.
    QString root = QFileInfo(m_devRoot).canonicalFilePath();
    if (root.isEmpty())
        root = m_devRoot;
    const QString prefix = root + QStringLiteral("/video");
    return processesHolding(m_procRoot, [&prefix](const QString& path) {
        if (!path.startsWith(prefix))
            return false;
        // Only digits may follow: "/dev/video0" passes, "/dev/video" and "/dev/video0 (deleted)"
        // do not.
        const QStringView rest = QStringView(path).mid(prefix.size());
        return !rest.isEmpty() && std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); });
    });
}

std::optional<QList<qint32>> LinuxDeviceActivitySource::microphoneHolders()
{
    const auto defaultName = m_audio.defaultDeviceName(AudioDirection::input);
    const auto inputs = m_audio.devices(AudioDirection::input);
    if (!defaultName || !inputs)
        return std::nullopt;
    const auto input = std::find_if(inputs->cbegin(), inputs->cend(),
                                    [&](const AudioDevice& device) { return device.name == *defaultName; });
    // The default is a monitor of an output, or it went: no microphone to watch.
    if (input == inputs->cend())
        return std::nullopt;
    const auto streams = m_audio.captureStreams();
    if (!streams)
        return std::nullopt;
    QList<qint32> pids;
    for (const AudioCaptureStream& stream : *streams) {
        // Streams on other sources and corked, that is paused, streams are not recording from this
        // microphone.
        if (stream.sourceIndex != input->index || stream.corked)
            continue;
        // Streams without a known process share a single entry of 0, so the microphone still shows
        // as held.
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
    const QByteArray rootPath = QFile::encodeName(procRoot);
    DIR* proc = ::opendir(rootPath.constData());
    if (!proc)
        return pids;
    while (const dirent* entry = ::readdir(proc)) {
        bool numeric = false;
        // Process folders are the ones with a number for a name.
        const qint32 pid = QByteArray(entry->d_name).toInt(&numeric);
        if (!numeric || pid <= 0)
            continue;
        const QByteArray fdPath = rootPath + '/' + entry->d_name + "/fd";
        // Fails for processes that have ended or that this user may not inspect; they are left out
        // of the result.
        const int fdFolder = ::open(fdPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fdFolder < 0)
            continue;
        // On success the stream owns the descriptor and closedir() closes it. It must be closed by
        // hand only when this call fails.
        DIR* fds = ::fdopendir(fdFolder);
        if (!fds) {
            ::close(fdFolder);
            continue;
        }
        while (const dirent* fd = ::readdir(fds)) {
            if (fd->d_name[0] == '.')
                continue;
            if (matches(fdLinkTarget(fdFolder, fd->d_name))) {
                pids.append(pid);
                // One match is enough, and stopping here keeps the process from being listed
                // twice.
                break;
            }
        }
        ::closedir(fds);
    }
    ::closedir(proc);
    // Sorted so that the same processes give the same list whatever order the folder was read in.
    std::sort(pids.begin(), pids.end());
    return pids;
}

} // namespace quorvel

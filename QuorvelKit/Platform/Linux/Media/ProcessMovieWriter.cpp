/*
 * Has a helper process write the movie and drives it with messages over a socket pair. The
 * constructor spawns the helper and waits for its first message; then come the inputs,
 * startWriting, startSession, the append calls, and finishWriting or cancelWriting. Requests that
 * need an answer block in takeMessages, which also frees picture slots and notes failures met on
 * the way. Once the helper is lost, helperGone fails an unfinished movie and closes the socket,
 * and later requests return without waiting.
 */
#include "QuorvelKit/Platform/Linux/Media/ProcessMovieWriter.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/Media/MovieWriterChannel.h"

#include <QFile>
#include <QImage>
#include <QLoggingCategory>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quorvel {

namespace {

Q_LOGGING_CATEGORY(lcProcessWriter, "quorvel.capture.writer")

using Kind = MovieWriterMessage::Kind;

// The descriptor the helper finds its end of the socket on.
constexpr int helperSocketFd = 3;

// Starts `helper` with `arguments`, `socket` (when set) as its descriptor 3,
// in a process group of its own with the usual signal dispositions; -1 and
// `why` when it cannot start.
pid_t spawnHelper(const QString& helper, const QList<QByteArray>& arguments, int socket, QString* why)
{
    const QByteArray program = QFile::encodeName(helper);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.constData()));
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The socket itself is close-on-exec; the duplicate made here is not, so it is the copy the
    // helper inherits.
    if (socket >= 0)
        posix_spawn_file_actions_adddup2(&actions, socket, helperSocketFd);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Blocked and ignored signals survive an exec, so both are reset: a helper started while
    // SIGTERM is blocked or SIGPIPE ignored would otherwise stay that way.
    sigset_t none;
    sigemptyset(&none);
    sigset_t usual;
    sigemptyset(&usual);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGCHLD})
        sigaddset(&usual, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &usual);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed) {
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(failed));
        return -1;
    }
    return pid;
}

// Blocks until the process has ended and reaps it, trying again when a signal interrupts the wait.
// The raw wait status is returned, so exit code 1 comes back as 256, and -1 means no status could
// be had.
int waitForExit(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return status;
}

MovieWriterMessage request(Kind kind)
{
    MovieWriterMessage m;
    m.kind = kind;
    return m;
}

} // namespace

// A constructor that throws gets no destructor call, so the failure paths below close the socket
// and reap the helper themselves.
ProcessMovieWriter::ProcessMovieWriter(const QString& helper, const QString& path) : m_path(path)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The movie writer could not be started: %@"),
                            {QString::fromLocal8Bit(std::strerror(errno))}));
    QString why;
    // This side closes its copy of ends[1] straight after, started or not: with it open, the
    // helper's death would not show as a closed socket.
    m_pid = spawnHelper(helper, {QByteArrayLiteral("--write"), QFile::encodeName(path)}, ends[1], &why);
    ::close(ends[1]);
    m_socket = ends[0];
    if (m_pid < 0) {
        ::close(m_socket);
        m_socket = -1;
        throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The movie writer could not be started: %@"), {why}));
    }
    MovieWriterMessage first;
    if (MovieWriterChannel::receive(m_socket, first, true) != MovieWriterChannel::Received::message
        || first.kind != Kind::opened) {
        const QString reason = first.kind == Kind::openFailed ? QString::fromUtf8(first.payload) : QString();
        endHelper();
        if (!reason.isEmpty())
            throw Error(reason);
        throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The movie writer ended before it made the movie.")));
    }
    // The slots start empty and freeSlot gives them memory. The list is not resized again, which
    // keeps slot pointers and numbers valid.
    m_slots.resize(pictureSlots);
}

ProcessMovieWriter::~ProcessMovieWriter()
{
    // A writer dropped before it finished cancels the movie, which removes the file. One that
    // failed keeps what was written.
    if (m_socket >= 0 && (m_status == MovieWriterStatus::writing || m_status == MovieWriterStatus::unknown))
        cancelWriting();
    endHelper();
    for (Slot& slot : m_slots) {
        if (slot.memory)
            ::munmap(slot.memory, slot.bytes);
        if (slot.fd >= 0)
            ::close(slot.fd);
    }
}

void ProcessMovieWriter::endHelper()
{
    // Closing first tells the helper that nothing more is coming; waiting with the socket open
    // could leave both sides waiting. The -1 values make a second call do nothing.
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    if (m_pid > 0)
        waitForExit(m_pid);
    m_pid = -1;
}

bool ProcessMovieWriter::send(const MovieWriterMessage& message)
{
    if (m_socket < 0)
        return false;
    if (MovieWriterChannel::send(m_socket, message))
        return true;
    helperGone();
    return false;
}

void ProcessMovieWriter::helperGone()
{
    if (m_status == MovieWriterStatus::writing || m_status == MovieWriterStatus::unknown) {
        qCWarning(lcProcessWriter) << "the movie writer ended mid-recording; the movie stays as far as it got";
        m_status = MovieWriterStatus::failed;
    }
    endHelper();
}

// With wait false this reads what has already arrived and ignores until. With wait true it handles
// messages in order, so a pictureDone met before the awaited answer still frees its slot. A failed
// message changes the status but does not end the wait, since the answer may still come.
bool ProcessMovieWriter::takeMessages(bool wait, int until, qint64* value)
{
    while (m_socket >= 0) {
        MovieWriterMessage m;
        const MovieWriterChannel::Received got = MovieWriterChannel::receive(m_socket, m, wait);
        if (got == MovieWriterChannel::Received::nothingYet)
            return true;
        if (got == MovieWriterChannel::Received::closed) {
            helperGone();
            return false;
        }
        if (m.fd >= 0)
            ::close(m.fd);
        if (m.kind == Kind::pictureDone && m.slot >= 0 && m.slot < m_slots.size())
            m_slots[m.slot].busy = false;
        else if (m.kind == Kind::failed && m_status == MovieWriterStatus::writing)
            m_status = MovieWriterStatus::failed;
        if (wait && static_cast<int>(m.kind) == until) {
            if (value)
                *value = m.value;
            return true;
        }
    }
    return false;
}

bool ProcessMovieWriter::addVideoInput(const VideoEncoderSettings& settings)
{
    MovieWriterMessage m = request(Kind::addVideoInput);
    m.setVideoSettings(settings);
    qint64 added = 0;
    return send(m) && takeMessages(true, static_cast<int>(Kind::result), &added) && added == 1;
}

std::optional<int> ProcessMovieWriter::addAudioInput(const AudioEncoderSettings& settings)
{
    MovieWriterMessage m = request(Kind::addAudioInput);
    // The width field carries the sample rate and height the channel count, so the helper has to
    // read them that way for this kind.
    m.width = settings.sampleRate;
    m.height = settings.channels;
    m.bitRate = settings.bitRate;
    qint64 input = -1;
    if (!send(m) || !takeMessages(true, static_cast<int>(Kind::result), &input) || input < 0)
        return std::nullopt;
    if (m_audioChannels.size() <= input)
        m_audioChannels.resize(input + 1);
    // At least 1, because appendAudio divides by a frame size made from this number.
    m_audioChannels[input] = std::max(settings.channels, 1);
    return static_cast<int>(input);
}

bool ProcessMovieWriter::startWriting()
{
    qint64 started = 0;
    if (!send(request(Kind::startWriting)) || !takeMessages(true, static_cast<int>(Kind::result), &started))
        return false;
    if (started != 1) {
        m_status = MovieWriterStatus::failed;
        return false;
    }
    m_status = MovieWriterStatus::writing;
    return true;
}

// No answer is awaited. The socket keeps the order, so the helper reads this before the pictures
// and sound sent after it.
void ProcessMovieWriter::startSession(qint64 startNs)
{
    MovieWriterMessage m = request(Kind::startSession);
    m.timeNs = startNs;
    send(m);
}

ProcessMovieWriter::Slot* ProcessMovieWriter::freeSlot(size_t bytes)
{
    for (;;) {
        for (Slot& slot : m_slots) {
            if (slot.busy)
                continue;
            if (slot.bytes < bytes) {
                // Grown for a larger picture: new memory, passed along with it.
                if (slot.memory)
                    ::munmap(slot.memory, slot.bytes);
                if (slot.fd >= 0)
                    ::close(slot.fd);
                // Cleared before the new memory is made. A failure below then leaves bytes at 0,
                // so the next call starts this slot again, and shared is false, so the new
                // descriptor gets sent.
                slot = Slot{};
                slot.fd = ::memfd_create("quorvel-picture", MFD_CLOEXEC);
                if (slot.fd < 0 || ::ftruncate(slot.fd, static_cast<off_t>(bytes)) != 0)
                    return nullptr;
                void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, slot.fd, 0);
                if (memory == MAP_FAILED)
                    return nullptr;
                slot.memory = memory;
                slot.bytes = bytes;
            }
            return &slot;
        }
        // Every slot waits for the encoder.
        if (!takeMessages(true, static_cast<int>(Kind::pictureDone)))
            return nullptr;
    }
}

bool ProcessMovieWriter::appendVideo(const QImage& picture, qint64 timeNs)
{
    takeMessages(false, 0);
    if (m_status != MovieWriterStatus::writing || picture.isNull())
        return false;
    QImage source = picture;
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32
        && source.format() != QImage::Format_ARGB32_Premultiplied)
        source = source.convertToFormat(QImage::Format_RGB32);
    const size_t bytes = static_cast<size_t>(source.sizeInBytes());
    Slot* slot = freeSlot(bytes);
    if (!slot)
        return false;
    std::memcpy(slot->memory, source.constBits(), bytes);
    MovieWriterMessage m = request(Kind::appendVideo);
    m.slot = static_cast<qint32>(slot - m_slots.data());
    m.width = source.width();
    m.height = source.height();
    m.bytesPerLine = static_cast<qint32>(source.bytesPerLine());
    m.format = static_cast<qint32>(source.format());
    m.timeNs = timeNs;
    // The size of the whole slot, which may exceed the picture: one grown for 1920x1080 stays at
    // 8294400 bytes when a 1280x720 picture of 3686400 goes in.
    m.value = static_cast<qint64>(slot->bytes);
    if (!slot->shared)
        m.fd = slot->fd;
    if (!send(m))
        return false;
    // Set once the message is out. From now on the memory is the helper's until its pictureDone
    // arrives.
    slot->shared = true;
    slot->busy = true;
    return m_status == MovieWriterStatus::writing;
}

bool ProcessMovieWriter::appendAudio(int input, const QByteArray& samples, qint64 timeNs)
{
    takeMessages(false, 0);
    if (m_status != MovieWriterStatus::writing || input < 0 || input >= m_audioChannels.size())
        return false;
    // Long buffers go in pieces of whole sample frames, each at its own time.
    constexpr int sampleRate = 48000;
    const qsizetype frameBytes = qsizetype(sizeof(float)) * m_audioChannels[input];
    // Rounded down to whole frames: if a payload held 100 bytes, three channels of 4 bytes would
    // make a 12-byte frame and a 96-byte piece.
    const qsizetype piece = MovieWriterChannel::maxPayloadBytes / frameBytes * frameBytes;
    for (qsizetype offset = 0; offset < samples.size(); offset += piece) {
        MovieWriterMessage m = request(Kind::appendAudio);
        m.slot = input;
        // Counted from the buffer's start, so rounding does not add up from piece to piece. In
        // stereo a frame is 8 bytes, so offset 384000 is frame 48000, one second later.
        m.timeNs = timeNs + (offset / frameBytes) * 1'000'000'000LL / sampleRate;
        m.payload = samples.mid(offset, piece);
        if (!send(m))
            return false;
    }
    return m_status == MovieWriterStatus::writing;
}

bool ProcessMovieWriter::finishWriting()
{
    if (m_status != MovieWriterStatus::writing) {
        endHelper();
        return false;
    }
    qint64 completed = 0;
    if (!send(request(Kind::finishWriting)) || !takeMessages(true, static_cast<int>(Kind::result), &completed))
        return false;
    m_status = completed == 1 ? MovieWriterStatus::completed : MovieWriterStatus::failed;
    endHelper();
    return completed == 1;
}

void ProcessMovieWriter::cancelWriting()
{
    // The arrival of a result is what counts as the helper having removed the movie; its value is
    // not read.
    const bool removed = send(request(Kind::cancelWriting)) && takeMessages(true, static_cast<int>(Kind::result));
    // Replaces a failed status that helperGone may just have set. The helper is then ended before
    // the file is removed here, so it cannot write to it afterwards.
    m_status = MovieWriterStatus::cancelled;
    endHelper();
    // A helper that is gone could not remove what it wrote.
    if (!removed)
        QFile::remove(m_path);
}

// Blocks until the helper exits. Exit code 0 means yes; another code, death by a signal or a
// failed wait means no.
bool ProcessMovieWriter::canEncode(const QString& helper, RecordingCodec codec)
{
    QString why;
    const pid_t pid =
        spawnHelper(helper, {QByteArrayLiteral("--can-encode"), QByteArray::number(static_cast<int>(codec))}, -1, &why);
    if (pid < 0)
        return false;
    const int status = waitForExit(pid);
    return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace quorvel

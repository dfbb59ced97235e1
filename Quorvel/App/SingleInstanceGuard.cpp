#include "Quorvel/App/SingleInstanceGuard.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/Proc/ProgramCopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(instanceLog, "quorvel.instance", QtInfoMsg)

// A copy that was ended has this long to be gone before the lock is taken.
constexpr int endedCopyExitDeadlineMs = 2000;
// Reaching the running copy's socket and handing it the request.
constexpr int requestDeadlineMs = 1000;

struct InstanceRecord {
    qint64 pid = 0;
    quint64 startTime = 0;
};

std::optional<InstanceRecord> readInstanceRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> fields = file.read(256).simplified().split(' ');
    if (fields.size() != 2)
        return std::nullopt;
    bool pidOk = false;
    bool startOk = false;
    InstanceRecord record{fields[0].toLongLong(&pidOk), fields[1].toULongLong(&startOk)};
    if (!pidOk || !startOk || record.pid <= 0)
        return std::nullopt;
    return record;
}

// What the record at `recordPath` proves of the lock's holder `pid`.
struct Holder {
    enum class Kind {
        unrecorded, // the record names another process, or none (a copy still starting)
        gone,       // the pid and start time no longer name a running process
        anotherProgram,
        copy,
    };
    Kind kind;
    std::optional<ProcessHandle> copy; // for Kind::copy
};

Holder holderOf(qint64 pid, const QString& recordPath)
{
    const std::optional<InstanceRecord> record = readInstanceRecord(recordPath);
    if (!record || record->pid != pid)
        return {Holder::Kind::unrecorded, std::nullopt};
    const std::optional<ProcessHandle> process = ProcessHandle::open(static_cast<qint32>(pid), record->startTime);
    if (!process || process->waitForExit(0))
        return {Holder::Kind::gone, std::nullopt};
    std::optional<ProcessHandle> copy = ProgramCopy::open(static_cast<qint32>(pid), record->startTime);
    if (!copy)
        return {Holder::Kind::anotherProgram, std::nullopt};
    return {Holder::Kind::copy, std::move(copy)};
}

// Whether the other end of a local connection runs as this user. The folder
// is private already; this also keeps out a socket handed over by someone else.
bool peerIsThisUser(int fd)
{
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
}

// Why no file can be made and written in `folder` (a read-only mount, a
// full file system, no folder there), in the system's words; nothing when
// one can. The file is as large as the lock's record and goes at once.
std::optional<QString> whyFolderTakesNoFile(const QString& folder)
{
    QByteArray path = QFile::encodeName(folder) + "/.quorvel-probe-XXXXXX";
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const char bytes[64] = {};
    ssize_t written = 0;
    int error = 0;
    while (written < static_cast<ssize_t>(sizeof bytes)) {
        const ssize_t n = ::write(fd, bytes + written, sizeof bytes - static_cast<size_t>(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        written += n;
    }
    ::close(fd);
    ::unlink(path.constData());
    if (error != 0)
        return QString::fromLocal8Bit(std::strerror(error));
    return std::nullopt;
}

SingleInstanceGuard::Options withFolder(SingleInstanceGuard::Options options)
{
    if (options.folder.isEmpty())
        options.folder = SingleInstanceGuard::defaultFolder();
    return options;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(Options options, QObject* parent)
    : QObject(parent), m_options(withFolder(std::move(options))), m_lock(lockPath())
{
    // A holder keeps the lock for as long as it runs: only a holder that is
    // gone makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_listenFd >= 0) {
        delete m_listenNotifier;
        ::close(m_listenFd);
        QFile::remove(socketPath());
    }
    if (m_lock.isLocked()) {
        QFile::remove(recordPath());
        m_lock.unlock();
    }
}

QString SingleInstanceGuard::defaultFolder()
{
    // Qt reads $XDG_RUNTIME_DIR and, when it is missing, makes a private
    // folder of its own for this user.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

QString SingleInstanceGuard::lockPath() const
{
    return m_options.folder + QStringLiteral("/quorvel.lock");
}

QString SingleInstanceGuard::socketPath() const
{
    return m_options.folder + QStringLiteral("/quorvel.socket");
}

QString SingleInstanceGuard::recordPath() const
{
    return m_options.folder + QStringLiteral("/quorvel.instance");
}

void SingleInstanceGuard::checkFolderTakesFiles() const
{
    if (const std::optional<QString> why = whyFolderTakesNoFile(m_options.folder))
        throw RuntimeFolderError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cannot start: no file can be written in the runtime folder %@ (%@)."),
                                         {m_options.folder, *why}));
}

SingleInstanceGuard::Start SingleInstanceGuard::acquire()
{
    if (m_lock.isLocked())
        return Start::alone;
    if (m_lock.tryLock(0)) {
        becomeHolder();
        return Start::alone;
    }
    // Taking over needs the lock, the record and the socket: in a folder that
    // takes no file this copy could never start, so the running one is not
    // asked to make way for it.
    checkFolderTakesFiles();

    // What is said of the start: a takeover only once a copy answered.
    Start how = Start::alone;
    qint64 holder = -1;
    // The request to the current holder, kept open for its acknowledgement.
    std::unique_ptr<QLocalSocket> request;
    bool acknowledged = false;
    QDeadlineTimer deadline;
    std::optional<QDeadlineTimer> unreadableUntil;
    for (;;) {
        if (m_lock.tryLock(0)) {
            // A copy that answered and quit between two looks left its answer
            // waiting on the request: it made way for this one all the same.
            if (request && !acknowledged && hasAcknowledged(*request))
                how = Start::tookOver;
            becomeHolder();
            return how;
        }
        // Not held by anyone, yet not made: the folder stopped taking files.
        if (m_lock.error() != QLockFile::LockFailedError)
            checkFolderTakesFiles();
        qint64 pid = 0;
        QString hostName;
        QString appName;
        if (!m_lock.getLockInfo(&pid, &hostName, &appName)) {
            // Let go between two looks, or not written completely yet; one
            // that stays unreadable is removed unless its maker still holds it.
            if (!unreadableUntil)
                unreadableUntil = QDeadlineTimer(unreadableLockDeadlineMs);
            if (unreadableUntil->hasExpired()) {
                unreadableUntil.reset();
                // Removal fails too when the file went or was made anew meanwhile.
                if (m_lock.removeStaleLockFile())
                    qCWarning(instanceLog) << "the lock file" << lockPath() << "named no process; it was removed";
                else if (QFile::exists(lockPath()) && !m_lock.getLockInfo(&pid, &hostName, &appName))
                    throw InstanceError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The lock file %@ names no process and cannot be removed."),
                                                {lockPath()}));
                continue;
            }
            QThread::msleep(pollIntervalMs);
            continue;
        }
        unreadableUntil.reset();
        if (pid != holder) {
            // Another copy took the lock meanwhile: it is asked in turn, with
            // deadlines of its own.
            holder = pid;
            request.reset();
            acknowledged = false;
            deadline.setRemainingTime(m_options.answerDeadlineMs);
        }
        if (!request) {
            request = askRunningCopyToQuit();
            // A holder proved to be another program is given up on at once
            // (endHolder says why) instead of after the whole answer deadline.
            // A copy that has just taken the lock and not yet written its
            // record is not judged by the record of the copy before it.
            if (!request && holderOf(pid, recordPath()).kind == Holder::Kind::anotherProgram)
                deadline.setRemainingTime(0);
        }
        if (request && !acknowledged && hasAcknowledged(*request)) {
            // From here it only has to quit: its termination steps get their
            // deadline from now, however long it took to start and answer.
            acknowledged = true;
            how = Start::tookOver;
            deadline.setRemainingTime(m_options.quitDeadlineMs);
        }
        if (deadline.hasExpired()) {
            QString whyNot;
            if (!endHolder(whyNot))
                throw InstanceError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Another copy of Quorvel is running and did not quit: %@"), {whyNot}));
            how = Start::ended;
            holder = -1;
            continue;
        }
        QThread::msleep(pollIntervalMs);
    }
}

std::unique_ptr<QLocalSocket> SingleInstanceGuard::askRunningCopyToQuit()
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(socketPath());
    if (!socket->waitForConnected(requestDeadlineMs))
        return nullptr; // not listening yet (still starting) or gone: tried again on the next look
    socket->write(quitRequest);
    socket->write("\n");
    if (!socket->waitForBytesWritten(requestDeadlineMs))
        return nullptr;
    return socket;
}

bool SingleInstanceGuard::hasAcknowledged(QLocalSocket& request)
{
    // A copy still starting answers once its event loop runs.
    request.waitForReadyRead(0);
    if (!request.canReadLine())
        return false;
    const QByteArray answer = request.readLine(64).trimmed();
    qCInfo(instanceLog) << "the running copy answered" << answer;
    return answer == quitAcknowledgement;
}

bool SingleInstanceGuard::endHolder(QString& whyNot)
{
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (!m_lock.getLockInfo(&pid, &hostName, &appName))
        return true; // let go meanwhile
    const Holder holder = holderOf(pid, recordPath());
    switch (holder.kind) {
    case Holder::Kind::unrecorded:
        whyNot = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "process %@ holds the lock without saying which process it is"), {QString::number(pid)});
        return false;
    case Holder::Kind::gone:
        // Its pid was freed or handed to someone else.
        qCInfo(instanceLog) << "the copy" << pid << "has gone; its lock is taken over";
        m_lock.removeStaleLockFile();
        return true;
    case Holder::Kind::anotherProgram:
        whyNot = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "process %@ holds the lock but is not a copy of this program run by this user"),
                         {QString::number(pid)});
        return false;
    case Holder::Kind::copy:
        break;
    }
    const std::optional<ProcessHandle>& copy = holder.copy;
    qCWarning(instanceLog) << "the copy" << pid << "did not quit in time; ending it";
    if (!copy->sendSignal(SIGKILL) && !copy->waitForExit(0)) {
        whyNot = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "process %@ could not be ended"), {QString::number(pid)});
        return false;
    }
    if (!copy->waitForExit(endedCopyExitDeadlineMs)) {
        whyNot = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "process %@ did not end"), {QString::number(pid)});
        return false;
    }
    // Only the lock of the copy that was ended goes; a copy that took the
    // lock in between keeps it and is asked in turn.
    qint64 now = 0;
    if (m_lock.getLockInfo(&now, &hostName, &appName) && now == pid)
        m_lock.removeStaleLockFile();
    return true;
}

void SingleInstanceGuard::becomeHolder()
{
    QSaveFile record(recordPath());
    if (record.open(QIODevice::WriteOnly)) {
        record.write(QByteArray::number(static_cast<qint64>(::getpid())) + ' '
                     + QByteArray::number(ProgramCopy::ownStartTime()) + '\n');
        if (!record.commit())
            qCWarning(instanceLog) << "cannot write" << recordPath() << record.errorString();
    }

    // The lock is ours: a socket file left behind is a crashed copy's.
    QFile::remove(socketPath());
    if (const std::optional<QString> why = listen()) {
        // Later copies then cannot ask; they end this one after their deadline.
        qCWarning(instanceLog).noquote() << "cannot listen on" << socketPath() << ":" << *why;
    }
}

std::optional<QString> SingleInstanceGuard::listen()
{
    const QByteArray path = QFile::encodeName(socketPath());
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return QStringLiteral("the path is too long for a socket");
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // The socket file is this user's alone from the moment it exists.
    if (::fchmod(fd, 0600) != 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(fd, listenBacklog) != 0) {
        const int error = errno;
        ::close(fd);
        return QString::fromLocal8Bit(std::strerror(error));
    }
    m_listenFd = fd;
    m_listenNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenNotifier, &QSocketNotifier::activated, this, &SingleInstanceGuard::onNewConnections);
    return std::nullopt;
}

void SingleInstanceGuard::onNewConnections()
{
    // Every connection waiting is taken at each wakeup, however busy this
    // copy was meanwhile, so clients that say nothing never fill the queue
    // a newer copy has to get through.
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            takeClient(fd);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno == EMFILE || errno == ENFILE) {
            // Out of descriptors: the silent clients go first, and the
            // queue is looked at again a moment later instead of at once.
            dropSilentClients(0);
            m_listenNotifier->setEnabled(false);
            QTimer::singleShot(pollIntervalMs, this, [this] {
                if (m_listenNotifier)
                    m_listenNotifier->setEnabled(true);
            });
        }
        break;
    }
    dropSilentClients(maxSilentClients);
}

void SingleInstanceGuard::takeClient(int fd)
{
    if (!peerIsThisUser(fd)) {
        ::close(fd);
        return;
    }
    auto* socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(fd, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
        ::close(fd);
        delete socket;
        return;
    }
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A client that has not asked by then is dropped; one that asked is
    // answered, and this copy quits.
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, [this, socket] {
        // A request that arrived while this copy was busy still counts.
        socket->waitForReadyRead(0);
        if (onRequest(socket))
            return;
        qCInfo(instanceLog) << "a client made no request in time; dropped";
        socket->abort();
        socket->deleteLater();
    });
    const auto read = [this, socket, deadline] {
        if (onRequest(socket)) {
            deadline->stop();
            m_silentClients.removeAll(socket);
        }
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    deadline->start(m_options.clientDeadlineMs);
    m_silentClients.append(socket);
    // A newer copy writes its request as soon as it is connected: it is
    // often here already.
    socket->waitForReadyRead(0);
    if (socket->canReadLine())
        read();
}

void SingleInstanceGuard::dropSilentClients(qsizetype keep)
{
    m_silentClients.removeAll(nullptr);
    const qsizetype dropped = std::max<qsizetype>(0, m_silentClients.size() - keep);
    // The ones waiting longest go; the newest may still make their request.
    for (qsizetype i = 0; i < dropped; ++i) {
        QLocalSocket* socket = m_silentClients.takeFirst();
        socket->abort();
        socket->deleteLater();
    }
    // Said once while a flood lasts, not at every pass of it.
    if (dropped > 0 && !m_droppingSilentClients)
        qCInfo(instanceLog) << "clients that make no request are being dropped to make room";
    m_droppingSilentClients = dropped > 0;
}

bool SingleInstanceGuard::onRequest(QLocalSocket* socket)
{
    bool answered = false;
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(64).trimmed();
        if (line != quitRequest)
            continue;
        socket->write(quitAcknowledgement);
        socket->write("\n");
        socket->flush();
        qCInfo(instanceLog) << "a newer copy asked this one to quit";
        answered = true;
        emit quitRequested();
    }
    // Requests are one short line: anything longer is not ours.
    if (socket->bytesAvailable() > 256)
        socket->abort();
    return answered;
}

} // namespace quorvel

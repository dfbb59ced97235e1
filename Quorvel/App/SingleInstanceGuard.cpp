#include "Quorvel/App/SingleInstanceGuard.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/Proc/ProgramCopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <optional>
#include <sys/socket.h>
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

// Whether the other end of a local connection runs as this user. The folder
// is private already; this also keeps out a socket handed over by someone else.
bool peerIsThisUser(const QLocalSocket& socket)
{
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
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
    if (m_server)
        m_server->close();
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

SingleInstanceGuard::Start SingleInstanceGuard::acquire()
{
    if (m_lock.isLocked())
        return Start::alone;
    if (m_lock.tryLock(0)) {
        becomeHolder();
        return Start::alone;
    }

    Start how = Start::tookOver;
    qint64 holder = -1;
    // The request to the current holder, kept open for its acknowledgement.
    std::unique_ptr<QLocalSocket> request;
    bool acknowledged = false;
    QDeadlineTimer deadline;
    for (;;) {
        if (m_lock.tryLock(0)) {
            becomeHolder();
            return how;
        }
        qint64 pid = 0;
        QString hostName;
        QString appName;
        if (!m_lock.getLockInfo(&pid, &hostName, &appName)) {
            // Let go between two looks, or not written completely yet.
            QThread::msleep(pollIntervalMs);
            continue;
        }
        if (pid != holder) {
            // Another copy took the lock meanwhile: it is asked in turn, with
            // deadlines of its own.
            holder = pid;
            request.reset();
            acknowledged = false;
            deadline.setRemainingTime(m_options.answerDeadlineMs);
        }
        if (!request)
            request = askRunningCopyToQuit();
        if (request && !acknowledged && hasAcknowledged(*request)) {
            // From here it only has to quit: its termination steps get their
            // deadline from now, however long it took to start and answer.
            acknowledged = true;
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
    const std::optional<InstanceRecord> record = readInstanceRecord(recordPath());
    if (!record || record->pid != pid) {
        whyNot = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "process %@ holds the lock without saying which process it is"), {QString::number(pid)});
        return false;
    }
    // The pid and start time no longer name a running process: the holder
    // is gone and its pid was freed or handed to someone else.
    const std::optional<ProcessHandle> process = ProcessHandle::open(static_cast<qint32>(pid), record->startTime);
    if (!process || process->waitForExit(0)) {
        qCInfo(instanceLog) << "the copy" << pid << "has gone; its lock is taken over";
        m_lock.removeStaleLockFile();
        return true;
    }
    const std::optional<ProcessHandle> copy = ProgramCopy::open(static_cast<qint32>(pid), record->startTime);
    if (!copy) {
        whyNot = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "process %@ holds the lock but is not a copy of this program run by this user"),
                         {QString::number(pid)});
        return false;
    }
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

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours: a socket file left behind is a crashed copy's.
    QLocalServer::removeServer(socketPath());
    if (!m_server->listen(socketPath())) {
        // Later copies then cannot ask; they end this one after their deadline.
        qCWarning(instanceLog) << "cannot listen on" << socketPath() << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::onNewConnection);
}

void SingleInstanceGuard::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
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
            if (onRequest(socket))
                deadline->stop();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        deadline->start(m_options.clientDeadlineMs);
        if (socket->canReadLine())
            read();
    }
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

#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QLockFile>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLocalSocket;
class QSocketNotifier;

namespace quorvel {

// A copy that holds the lock could neither be asked to quit nor ended.
class InstanceError : public Error {
public:
    using Error::Error;
};

// The runtime folder takes no file of this copy (read-only, full, not a
// folder): it can neither take the lock nor answer later copies, so it does
// not start. The description names the folder and what the system said.
class RuntimeFolderError : public InstanceError {
public:
    using InstanceError::InstanceError;
};

// Makes sure only one copy of the application runs for this user: the newest.
//
// The copy that runs holds a lock file in the user's runtime folder, records
// its pid and start time beside it, and listens on a local socket there. A new
// copy that finds the lock held asks the running one, through the socket, to
// quit; the running copy answers, quits the ordinary way (its termination
// steps run) and lets the lock go, and the new copy takes it. Only a copy that
// has not answered or not quit within its deadline is ended, with SIGKILL, and only after its pid,
// start time, owner and executable all prove it a copy of this program; a
// process named like this program is never a reason on its own. A lock left by
// a copy that crashed is taken over at once: its holder is gone.
//
// Two copies started together end with one running: the one that takes the
// lock second asks the first to quit.
//
// Main thread only.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    // How long a copy asked to quit has to answer: a copy that is still
    // starting answers once its start-up is done.
    static constexpr int defaultAnswerDeadlineMs = 30000;
    // How long a copy that answered has to quit before it is ended: its
    // termination steps may wait up to a few seconds for the last writes.
    static constexpr int defaultQuitDeadlineMs = 8000;
    // How long a copy that connected has to make its request before it is
    // dropped: a client that says nothing must not hold a descriptor of the
    // running copy for good.
    static constexpr int defaultClientDeadlineMs = 5000;
    // Connections the system queues for this copy until it takes them.
    static constexpr int listenBacklog = 1024;
    // Clients held at once that have made no request yet; beyond that the
    // one waiting longest is dropped, so a flood of silent clients holds
    // neither the queue nor this copy's descriptors.
    static constexpr int maxSilentClients = 32;
    // Between two looks at the lock and two tries to reach the running copy.
    static constexpr int pollIntervalMs = 50;
    // How long a lock may stay without a readable holder: a copy writes it
    // right after making it, so one still unreadable by then is damaged.
    static constexpr int unreadableLockDeadlineMs = 2000;
    // The words of the socket: a request and its acknowledgement, one line each.
    static constexpr const char* quitRequest = "quit";
    static constexpr const char* quitAcknowledgement = "quitting";

    struct Options {
        // Where the lock, the record and the socket live; empty: the user's
        // runtime folder ($XDG_RUNTIME_DIR).
        QString folder;
        int answerDeadlineMs = defaultAnswerDeadlineMs;
        int quitDeadlineMs = defaultQuitDeadlineMs;
        int clientDeadlineMs = defaultClientDeadlineMs;
    };

    enum class Start {
        alone,     // no other copy answered: none ran, or its lock was left behind
        tookOver,  // a running copy answered and quit when asked
        ended,     // a running copy did not quit in time and was ended
    };

    explicit SingleInstanceGuard(Options options, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // Takes the lock, asking (and if need be ending) the running copy first,
    // and starts answering later copies. Blocks the caller, only while another
    // copy is still running. Throws RuntimeFolderError at once when the
    // folder takes no file (a running copy is then left alone: this one could
    // not take its place), and InstanceError when the lock stays held by
    // something that cannot be proved a copy of this program.
    Start acquire();

    bool isHolder() const { return m_lock.isLocked(); }
    QString lockPath() const;
    QString socketPath() const;
    QString recordPath() const;

    // The user's runtime folder, made private when it has to be made.
    static QString defaultFolder();

signals:
    // A newer copy asked this one to quit. Delivered on the main thread.
    void quitRequested();

private:
    // Throws RuntimeFolderError when no file can be made and written in the folder.
    void checkFolderTakesFiles() const;
    void becomeHolder();
    // Sends the quit request to the running copy; the open connection once
    // it was delivered, none when the copy could not be reached.
    std::unique_ptr<QLocalSocket> askRunningCopyToQuit();
    // Whether the running copy has acknowledged the request by now.
    static bool hasAcknowledged(QLocalSocket& request);
    // Ends the holder of the lock after proving it a copy of this program.
    bool endHolder(QString& whyNot);
    // Listens on the socket; why not, if it cannot.
    std::optional<QString> listen();
    void onNewConnections();
    void takeClient(int fd);
    // Drops the silent clients that have waited longest, keeping `keep`.
    void dropSilentClients(qsizetype keep);
    // Answers the requests the client sent; true once one was answered.
    bool onRequest(QLocalSocket* socket);

    Options m_options;
    QLockFile m_lock;
    int m_listenFd = -1;
    QSocketNotifier* m_listenNotifier = nullptr;
    // Connected clients that have not asked yet, the longest waiting first.
    QList<QPointer<QLocalSocket>> m_silentClients;
    bool m_droppingSilentClients = false;
};

} // namespace quorvel

#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace quorvel {

// A copy that holds the lock could neither be asked to quit nor ended.
class InstanceError : public Error {
public:
    using Error::Error;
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
    // Between two looks at the lock and two tries to reach the running copy.
    static constexpr int pollIntervalMs = 50;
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
        alone,     // no other copy was running
        tookOver,  // a running copy quit when asked
        ended,     // a running copy did not quit in time and was ended
    };

    explicit SingleInstanceGuard(Options options, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // Takes the lock, asking (and if need be ending) the running copy first,
    // and starts answering later copies. Blocks the caller, only while another
    // copy is still running. Throws InstanceError when the lock stays held by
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
    void becomeHolder();
    // Sends the quit request to the running copy; the open connection once
    // it was delivered, none when the copy could not be reached.
    std::unique_ptr<QLocalSocket> askRunningCopyToQuit();
    // Whether the running copy has acknowledged the request by now.
    static bool hasAcknowledged(QLocalSocket& request);
    // Ends the holder of the lock after proving it a copy of this program.
    bool endHolder(QString& whyNot);
    void onNewConnection();
    // Answers the requests the client sent; true once one was answered.
    bool onRequest(QLocalSocket* socket);

    Options m_options;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace quorvel

#pragma once

#include <QFuture>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QCoreApplication;

namespace quorvel {

// What a command-line action does on a termination signal (SIGTERM, SIGINT,
// SIGHUP): while the junk clean removes files, the signal stops the clean
// after the file it is removing, and the action then says what it cleaned and
// ends as usual. Before the clean, the signal ends the run the way it does by
// default (the run has changed nothing yet); after it, the answer comes now.
//
// It takes the signals over when made, for as long as it lives: one at a
// time, main thread only.
class ActionTermination {
public:
    using Stop = std::shared_ptr<const std::atomic<bool>>;

    explicit ActionTermination(QCoreApplication& app);
    ActionTermination(const ActionTermination&) = delete;
    ActionTermination& operator=(const ActionTermination&) = delete;

    // Starts the clean with the stop a signal sets, and keeps it.
    QFuture<quint64> clean(const std::function<QFuture<quint64>(Stop)>& start);
    // Whether a signal stopped the clean.
    bool stoppedClean() const { return m_stop->load(); }
    // The answer of the action: `answer` as the action gave it, or, when a
    // signal stopped the clean, what the clean removed until then.
    QString answer(const QString& answer) const;

private:
    void onSignal(int signalNumber);

    // Signals reach this object while it lives.
    QObject m_signalOwner;
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    std::optional<QFuture<quint64>> m_clean;
};

} // namespace quorvel

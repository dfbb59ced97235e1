#pragma once

#include "QuorvelKit/Platform/RunningApplication.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

namespace quorvel {

// The user's running applications, with a signal for each one that starts or
// ends. Looking costs a walk of every process, so the list is kept up to date
// only while someone holds a handle from keepCurrent(); with none held a
// monitor may stop looking, and the list is then the last one it took in.
// Main thread.
class RunningApplicationMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // As last seen, in the desktop's order.
    virtual QList<RunningApplication> runningApplications() const = 0;

    // Keeps the list current, and the signals coming, while the handle lives.
    // A handle may outlive the monitor. Main thread.
    [[nodiscard]] std::shared_ptr<void> keepCurrent()
    {
        if (m_keepers++ == 0)
            keptCurrentChanged(true);
        const QPointer<RunningApplicationMonitor> self(this);
        return std::shared_ptr<void>(static_cast<void*>(this), [self](void*) {
            if (self && --self->m_keepers == 0)
                self->keptCurrentChanged(false);
        });
    }
    bool isKeptCurrent() const { return m_keepers > 0; }

signals:
    void applicationLaunched(const quorvel::RunningApplication& application);
    void applicationTerminated(const quorvel::RunningApplication& application);

protected:
    // When the first handle is taken (true) and when the last one goes (false).
    virtual void keptCurrentChanged(bool kept) { Q_UNUSED(kept) }

private:
    int m_keepers = 0;
};

} // namespace quorvel

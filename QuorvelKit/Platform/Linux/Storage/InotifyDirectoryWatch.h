#pragma once

#include "QuorvelKit/Platform/DirectoryWatch.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

namespace quorvel {

// A DirectoryWatch over inotify, read through a QSocketNotifier on the main
// thread. The folder's own watch reports entries created, deleted, moved in
// or out and changed attributes. When the kernel drops the watch (the folder
// was removed or moved: IN_IGNORED) it is armed again on the folder at the
// same path; while no folder is there, the parent folder is watched for its
// return (and, with no parent either, the path is tried once a second). The
// return counts as a change.
class InotifyDirectoryWatch final : public QObject, public DirectoryWatch {
    Q_OBJECT
public:
    explicit InotifyDirectoryWatch(QObject* parent = nullptr);
    ~InotifyDirectoryWatch() override;

    bool start(const QString& folder, std::function<void()> onChange) override;
    void stop() override;
    bool isWatching() const override { return m_fd >= 0; }

private:
    void readEvents();
    // Arms the folder's watch, else the parent's; false when neither exists.
    bool arm();
    void dropWatches();

    int m_fd = -1;
    int m_folderWatch = -1;
    int m_parentWatch = -1;
    QByteArray m_folder;
    QByteArray m_parent;
    QByteArray m_name;
    std::function<void()> m_onChange;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_retry;
};

} // namespace quorvel

#pragma once

#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Platform/OpenFileSource.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QMutex>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

#include <sys/types.h>

namespace quorvel::test {

// The real file-system calls with a hook before each one and failures to
// inject: the tree can be changed between two calls of a cleaner (an item
// vanishing, a folder swapped for a link), and calls can fail the way a
// permission or a busy mount would, which running the tests as root cannot show.
class ScriptedFsOps final : public FsOps {
public:
    enum class Call { openDirectory, stat, readDirectory, unlink, openFile, readLink };

    // Runs before a call on an entry named `name` (empty for descriptor calls).
    std::function<void(Call call, const QByteArray& name)> before;
    // -errno to answer instead of making the call, keyed by call and name.
    QHash<QPair<int, QByteArray>, int> failures;
    // Changes what statAt() and sizeStatAt() report for an entry (another device, say).
    std::function<void(const QByteArray& name, struct stat& status)> adjustStatus;
    int unlinkCount = 0;

    void fail(Call call, const QByteArray& name, int negativeErrno) { failures.insert({int(call), name}, negativeErrno); }
    // Makes the read of the file `name` (its last path component) at `offset`
    // answer `answer` instead: -errno for a failure, else that many bytes (a
    // short read; the bytes come from the file).
    void failRead(const QByteArray& name, qint64 offset, qint64 answer) { readAnswers.insert({name, offset}, answer); }
    QHash<QPair<QByteArray, qint64>, qint64> readAnswers;
    int readCount = 0;

    int openDirectoryAt(int dirFd, const QByteArray& name, bool followLinks) override;
    int statAt(int dirFd, const QByteArray& name, struct stat& status, bool followLinks) override;
    // Scripted as a stat call; else the real statx.
    int sizeStatAt(int dirFd, const QByteArray& name, struct stat& status) override;
    int statDescriptor(int fd, struct stat& status) override;
    int readDirectory(int dirFd, QList<DirectoryEntry>& entries, std::size_t maxEntries) override;
    int unlinkAt(int dirFd, const QByteArray& name, bool directory) override;
    void closeDescriptor(int fd) override;
    int openFileAt(int dirFd, const QByteArray& name) override;
    qint64 readAt(int fd, char* buffer, qint64 size, qint64 offset) override;
    int birthTimeAt(int dirFd, const QByteArray& name, struct timespec& birth) override;
    int readLinkAt(int dirFd, const QByteArray& name, QByteArray& target) override;

private:
    std::optional<int> scripted(Call call, const QByteArray& name);
    PosixFsOps m_real;
    QMutex m_filesLock;
    QHash<int, QByteArray> m_openFiles; // descriptor to the file's last path component
};

// The running processes as a test scripts them: each snapshot() answers the
// next of `snapshots` (the last one again once they run out); none is absent.
class ScriptedOpenFiles final : public OpenFileSource {
public:
    QList<std::optional<ProcessFileSnapshot>> snapshots{ProcessFileSnapshot{}};
    int calls = 0;

    std::optional<ProcessFileSnapshot> snapshot() override
    {
        const QMutexLocker lock(&m_lock);
        const qsizetype index = std::min<qsizetype>(calls++, snapshots.size() - 1);
        return index < 0 ? std::nullopt : snapshots.at(index);
    }

private:
    QMutex m_lock;
};

// A home folder in a temporary folder, with a "victim" folder beside it that
// no cleaner may ever change (the other homes of the machine stand for it),
// and a temporary folder of its own.
class FakeHome {
public:
    FakeHome();
    ~FakeHome();
    FakeHome(const FakeHome&) = delete;
    FakeHome& operator=(const FakeHome&) = delete;

    QString root() const { return m_root.path(); }
    QString home() const { return m_root.path() + QStringLiteral("/home"); }
    QString victim() const { return m_root.path() + QStringLiteral("/victim"); }
    QString temporary() const { return m_root.path() + QStringLiteral("/tmp"); }
    QString path(const QString& relative) const { return home() + QLatin1Char('/') + relative; }

    // The profile of this home: the current user (not privileged), the usual
    // named folders, no XDG variables, no mount points.
    CleanerProfile profile() const;

    void write(const QString& relative, const QByteArray& bytes) const;
    void makeFolder(const QString& relative) const;
    void link(const QString& relative, const QString& target) const;

    // Everything below `folder`: names, kinds, sizes, contents and link
    // targets, as one text (the fingerprint of a tree).
    static QByteArray fingerprint(const QString& folder);
    QByteArray victimFingerprint() const { return fingerprint(victim()); }

private:
    QTemporaryDir m_root;
};

// The identity and contents of one item as a text: inode, mode, size and,
// for a file, a digest of its bytes (a link is taken as the link).
QByteArray itemFingerprint(const QString& path);

// Links in the cache folder ~/.cache/app that lead into protected places
// (relative, absolute, a chain of two, a link to a parent of protected
// folders; the list is in CleanerTestSupport.cpp), the files and folders they
// lead to, and an ordinary cache file beside them, ~/.cache/app/ordinary.bin.
void buildLinkTrap(const FakeHome& fake);
constexpr quint64 linkTrapOrdinaryBytes = 600;
// The items the trap's links lead to, as full paths.
QStringList linkTrapVictims(const FakeHome& fake);

// Builds the fixture catalogue (tests/data/Cleaner/catalogue.txt) into
// `folder`: links out of the tree and in loops, a pipe, hard links, odd names.
// "@victim" in a link target stands for `victim`. Answers the logical bytes
// of the regular files a full removal frees (a file hard-linked from outside
// the folder frees nothing).
quint64 buildCatalogue(const QString& folder, const QString& victim);

// The inodes of the files below `folder` (links themselves, not what they lead to).
QSet<ino_t> inodesBelow(const QString& folder);
// Hands every item below `folder` (links themselves, not what they lead to)
// to `user`, except files whose inode is in `keep` (a victim's hard links).
// Names are taken as bytes: the catalogue holds names that are not text.
// For a run as root that starts the program as another user.
void handOver(const QString& folder, uid_t user, const QSet<ino_t>& keep = {});

} // namespace quorvel::test

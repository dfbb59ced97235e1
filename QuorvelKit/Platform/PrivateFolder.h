#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

#include <sys/types.h>

class QLoggingCategory;

namespace quorvel::files {

// A folder of this program's own (the sync folder, the shared container, the
// key file's folder), held open by descriptor so that nothing done in it
// follows a symbolic link planted where one of our files or folders belongs.
// Others can write into such folders (a sync engine replicates the sync folder
// from every machine of the user), and a followed link would let them have
// us overwrite, remove or re-permission any file this user can write.
//
// The folder's own last component and every component below it are opened
// with O_NOFOLLOW; the components above the folder are the user's own path and
// resolve as usual. A folder is used only when it is a real folder owned by
// this user. For writing, missing folders are made (0700); a folder that is
// there keeps the mode its owner gave it, so one made read-only stays so and
// writes into it fail like writes into any folder that cannot be written.
// A link, a folder owned by someone
// else, or a file where a folder belongs is reported once (a warning in the
// given category) until it is gone, and left alone: never followed, never
// removed, its target never touched. The operations then fail and error()
// says why.
//
// Handles are cheap to copy (copies share the descriptor) and may be used
// from any thread; each keeps its own error().
class PrivateFolder {
public:
    enum class Use {
        reading, // open what is there; change nothing
        writing, // make what is missing, keep the folders private
    };

    enum class Problem {
        none,
        missing,   // nothing there (for reading)
        link,      // a symbolic link where our folder or file belongs
        wrongKind, // a file where a folder belongs, or a folder where a file belongs
        foreign,   // a folder owned by another user
        failed,    // the system refused (permissions, full disk, ...)
    };

    // What stands at a name inside the folder, never following a link.
    enum class EntryKind { missing, file, folder, link, other };
    struct Entry {
        QString name;
        EntryKind kind = EntryKind::missing;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
    };

    PrivateFolder() = default;

    // Opens the folder at `path` (see above). Reports go to `category`, which
    // must outlive the handle (a Q_LOGGING_CATEGORY function's object does).
    static PrivateFolder open(const QString& path, Use use, const QLoggingCategory& category);

    // The sub-folder at `relativePath` ("records/Type"), walked one component
    // at a time from this folder, none of them followed.
    PrivateFolder folder(const QString& relativePath, Use use) const;

    bool isOpen() const { return m_fd != nullptr; }
    explicit operator bool() const { return isOpen(); }
    const QString& path() const { return m_path; }
    int descriptor() const;
    Problem problem() const { return m_problem; }
    // Why the last operation failed: the path concerned and the cause.
    const QString& error() const { return m_error; }

    // Replaces `name` atomically: a new temporary file in this folder
    // (O_CREAT|O_EXCL|O_NOFOLLOW, mode 0600, then `mode`), written, flushed to
    // disk and renamed over `name`. Readers see the old or the new content.
    // Fails, leaving everything as it was, when a link or a folder stands at
    // `name`.
    bool write(const QString& name, const QByteArray& bytes, mode_t mode = 0600);

    // The content of the regular file `name`, not following a link; absent
    // when it is missing, not a regular file, unreadable or larger than
    // `maxBytes`.
    std::optional<QByteArray> read(const QString& name, qint64 maxBytes);

    // Removes the file `name`; true when nothing stands at `name` afterwards.
    // A link is left alone (false), and so is a folder.
    bool remove(const QString& name);

    Entry entry(const QString& name) const;
    // Every entry of the folder but "." and "..".
    QList<Entry> entries() const;

private:
    struct Descriptor;

    PrivateFolder(std::shared_ptr<const Descriptor> fd, QString path, const QLoggingCategory* category);
    static PrivateFolder failure(QString path, const QLoggingCategory* category, Problem problem, const QString& error);
    // Records why an operation failed; problems of ours are reported once.
    void fail(Problem problem, const QString& subject, const QString& error);

    std::shared_ptr<const Descriptor> m_fd;
    QString m_path;
    const QLoggingCategory* m_category = nullptr;
    Problem m_problem = Problem::none;
    QString m_error;
};

} // namespace quorvel::files

/*
 * Gives the cleaner tests a file system they can steer and throwaway folders to run it on.
 * ScriptedFsOps passes calls on to the real operations unless the test has set an answer for that
 * kind of call and name. FakeHome creates a temporary home with a victim folder beside it, and
 * buildLinkTrap and buildCatalogue fill such a folder with links and odd items. The fingerprint
 * functions turn a tree or a single item into bytes, so the state before and after a run can be
 * compared.
 */
#include "tests/Cleaner/CleanerTestSupport.h"

#include "QuorvelKit/Platform/CleanerPaths.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <filesystem>
#include <stdexcept>

#include <dirent.h>
#include <fcntl.h>
#include <fts.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::test {

// --- ScriptedFsOps -----------------------------------------------------------

std::optional<int> ScriptedFsOps::scripted(Call call, const QByteArray& name)
{
    // The hook runs before the answer is looked up, so it sees calls that are about to fail too. A
    // test can use it to change the tree right before an operation takes place.
    if (before)
        before(call, name);
    // The match needs the same kind of call and the exact name. No match returns nullopt, which
    // tells the caller to do the real operation.
    const auto found = failures.constFind({int(call), name});
    if (found != failures.constEnd())
        return *found;
    return std::nullopt;
}

int ScriptedFsOps::openDirectoryAt(int dirFd, const QByteArray& name, bool followLinks)
{
    if (const auto answer = scripted(Call::openDirectory, name))
        return *answer;
    return m_real.openDirectoryAt(dirFd, name, followLinks);
}

// A scripted answer returns at once and leaves status untouched. adjustStatus only sees the result
// of a real, successful stat, so it can alter single fields of true data.
int ScriptedFsOps::statAt(int dirFd, const QByteArray& name, struct stat& status, bool followLinks)
{
    if (const auto answer = scripted(Call::stat, name))
        return *answer;
    const int rc = m_real.statAt(dirFd, name, status, followLinks);
    if (rc == 0 && adjustStatus)
        adjustStatus(name, status);
    return rc;
}

// Shares the Call::stat key with statAt, so an answer scripted for a name applies to both ways of
// asking.
int ScriptedFsOps::sizeStatAt(int dirFd, const QByteArray& name, struct stat& status)
{
    if (const auto answer = scripted(Call::stat, name))
        return *answer;
    const int rc = m_real.sizeStatAt(dirFd, name, status);
    if (rc == 0 && adjustStatus)
        adjustStatus(name, status);
    return rc;
}

// Goes straight to the real call: there is only a descriptor and no name to match, so neither
// scripted answers nor adjustStatus apply.
int ScriptedFsOps::statDescriptor(int fd, struct stat& status)
{
    return m_real.statDescriptor(fd, status);
}

int ScriptedFsOps::readDirectory(int dirFd, QList<DirectoryEntry>& entries, std::size_t maxEntries)
{
    // Only a descriptor is known here, so the key has an empty name. One scripted answer therefore
    // applies to every directory that is read.
    if (const auto answer = scripted(Call::readDirectory, {}))
        return *answer;
    return m_real.readDirectory(dirFd, entries, maxEntries);
}

int ScriptedFsOps::unlinkAt(int dirFd, const QByteArray& name, bool directory)
{
    if (const auto answer = scripted(Call::unlink, name))
        return *answer;
    const int rc = m_real.unlinkAt(dirFd, name, directory);
    // Counts real removals, files and folders alike. A scripted answer has returned earlier and is
    // not counted, whatever its value.
    if (rc == 0)
        ++unlinkCount;
    return rc;
}

void ScriptedFsOps::closeDescriptor(int fd)
{
    {
        // The entry goes before the descriptor is closed. Once closed, the same number can be
        // handed to another thread's new file, and removing it afterwards would erase that file's
        // entry.
        const QMutexLocker lock(&m_filesLock);
        m_openFiles.remove(fd);
    }
    m_real.closeDescriptor(fd);
}

int ScriptedFsOps::openFileAt(int dirFd, const QByteArray& name)
{
    // Answers are keyed by the last path component: "a/b/c.bin" becomes "c.bin". Without a slash
    // lastIndexOf gives -1, so mid starts at 0 and keeps the whole name.
    const QByteArray last = name.mid(name.lastIndexOf('/') + 1);
    if (const auto answer = scripted(Call::openFile, last))
        return *answer;
    const int fd = m_real.openFileAt(dirFd, name);
    if (fd >= 0) {
        const QMutexLocker lock(&m_filesLock);
        // Remembers which name belongs to the descriptor, because readAt receives only the number
        // and needs the name to find its answer.
        m_openFiles.insert(fd, last);
    }
    return fd;
}

qint64 ScriptedFsOps::readAt(int fd, char* buffer, qint64 size, qint64 offset)
{
    QByteArray name;
    {
        const QMutexLocker lock(&m_filesLock);
        // Counts each attempt, including those that get a scripted error. The lock covers the
        // counter as well as the map, as reads may come from several threads.
        ++readCount;
        name = m_openFiles.value(fd);
    }
    // Keyed by file name and offset, so a test can disturb one particular block of a file and
    // leave its other reads alone.
    const auto found = readAnswers.constFind({name, offset});
    if (found != readAnswers.constEnd()) {
        // A negative answer is returned as the error without reading. Any other answer limits the
        // length: with size 4096 and an answer of 100, at most 100 real bytes are read, and 0
        // looks like the end of the file.
        if (*found < 0)
            return *found;
        return m_real.readAt(fd, buffer, std::min(size, *found), offset);
    }
    return m_real.readAt(fd, buffer, size, offset);
}

int ScriptedFsOps::birthTimeAt(int dirFd, const QByteArray& name, struct timespec& birth)
{
    return m_real.birthTimeAt(dirFd, name, birth);
}

int ScriptedFsOps::readLinkAt(int dirFd, const QByteArray& name, QByteArray& target)
{
    if (const auto answer = scripted(Call::readLink, name))
        return *answer;
    return m_real.readLinkAt(dirFd, name, target);
}

// --- FakeHome -------------------------------------------------------------------

FakeHome::FakeHome()
{
    if (!m_root.isValid())
        throw std::runtime_error("no temporary folder");
    QDir().mkpath(home());
    QDir().mkpath(temporary());
    // The victim folder lies beside the home, not in it, and stands for another user's data.
    // hard.txt is there to be hard-linked from inside the home, the other files to be reached
    // through links.
    writeFile(victim() + QStringLiteral("/secret.txt"), "the victim's secret");
    writeFile(victim() + QStringLiteral("/hard.txt"), "hard-linked from inside the home");
    writeFile(victim() + QStringLiteral("/sub/deep.txt"), QByteArray(2048, 'v'));
}

FakeHome::~FakeHome()
{
    // Qt cannot name files whose names are not in the locale's encoding (the
    // catalogue has one), so the tree goes by its raw names: folders made
    // writable first, then everything removed, never following a link.
    const std::filesystem::path root(QFile::encodeName(m_root.path()).toStdString());
    // The error_code overloads keep the destructor from throwing. If the walk fails, the iterator
    // becomes the end iterator and the loop stops.
    std::error_code ignored;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // is_directory follows links, so the second test is needed to keep a link from changing
        // the permissions of its target. The rights are added before increment opens the folder,
        // so a locked folder can still be entered.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(root, ignored);
}

CleanerProfile FakeHome::profile() const
{
    // The uid is that of the running process, so files the test creates belong to the profile's
    // user. privileged is false even when the tests run as root.
    CleanerProfile profile;
    profile.home = home();
    profile.uid = ::geteuid();
    profile.privileged = false;
    profile.userDirs = XdgUserDirs::parse(std::nullopt, home());
    profile.temporaryRoot = temporary();
    return profile;
}

void FakeHome::write(const QString& relative, const QByteArray& bytes) const
{
    writeFile(path(relative), bytes);
}

void FakeHome::makeFolder(const QString& relative) const
{
    QDir().mkpath(path(relative));
}

void FakeHome::link(const QString& relative, const QString& target) const
{
    // Drops the last component to get the parent: ".cache/app/evil" needs ".cache/app". The target
    // is stored as given, so it may be relative or not exist.
    QDir().mkpath(path(relative).section(QLatin1Char('/'), 0, -2));
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path(relative)).constData()) != 0)
        throw std::runtime_error("cannot link " + relative.toStdString());
}

namespace {

// Appends one line per entry, depth first, with the path relative to the starting folder. Names
// are collected and the folder closed before descending, so deep trees do not hold many
// descriptors open.
void fingerprintInto(const QByteArray& folder, const QByteArray& relative, QByteArray& out)
{
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(dir);
    }
    // readdir returns names in no fixed order; sorting makes equal trees give equal bytes.
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : names) {
        const QByteArray full = folder + '/' + name;
        const QByteArray rel = relative.isEmpty() ? name : relative + '/' + name;
        struct stat status{};
        // lstat describes a link itself, so the walk never leaves the tree through one. Entries
        // that cannot be examined are left out.
        if (::lstat(full.constData(), &status) != 0)
            continue;
        // Hex keeps names with spaces, line breaks or invalid encoding from breaking the line
        // format: "a b" becomes "612062".
        out += rel.toHex() + ' ';
        if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t length = ::readlink(full.constData(), target, sizeof target);
            out += "link " + QByteArray(target, int(std::max<ssize_t>(length, 0))).toHex() + '\n';
        } else if (S_ISDIR(status.st_mode)) {
            out += "dir\n";
            fingerprintInto(full, rel, out);
        } else if (S_ISREG(status.st_mode)) {
            QFile file(QFile::decodeName(full));
            // Stays in place when the file cannot be opened, so such a file still contributes its
            // name and size.
            QByteArray digest = "unreadable";
            if (file.open(QIODevice::ReadOnly))
                digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
            out += "file " + QByteArray::number(qint64(status.st_size)) + ' ' + digest + '\n';
        } else {
            // Records only the type. Opening a fifo for reading could block until a writer
            // appears.
            out += "other " + QByteArray::number(status.st_mode & S_IFMT) + '\n';
        }
    }
}

// Decodes \n, \xHH and a backslash before any other character, which then stands for itself:
// "a\x20b" gives "a b". A single backslash at the end is kept, and \x with fewer than two
// characters after it gives just "x".
QByteArray unescape(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != '\\' || i + 1 >= text.size()) {
            out.append(text.at(i));
            continue;
        }
        const char next = text.at(++i);
        if (next == 'n') {
            out.append('\n');
        } else if (next == 'x' && i + 2 < text.size()) {
            out.append(char(text.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        } else {
            out.append(next);
        }
    }
    return out;
}

void makeParents(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash > 0)
        QDir().mkpath(QFile::decodeName(path.left(slash)));
}

} // namespace

// Equal results mean the same names, types, link targets, file sizes and contents. Permissions,
// owners and times are not included, nor is the folder itself.
QByteArray FakeHome::fingerprint(const QString& folder)
{
    QByteArray out;
    fingerprintInto(QFile::encodeName(folder), {}, out);
    return out;
}

QByteArray itemFingerprint(const QString& path)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "missing";
    // The inode number reveals an item that was replaced by an identical copy, and the octal mode
    // includes its permissions. Links are described, not followed.
    QByteArray out = QByteArray::number(quint64(status.st_ino)) + ' ' + QByteArray::number(quint64(status.st_mode), 8) + ' '
                     + QByteArray::number(qint64(status.st_size));
    if (S_ISREG(status.st_mode))
        out += ' ' + QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex();
    return out;
}

namespace {

// "~" in a target stands for the home folder, "@" for the folder holding it.
struct TrapLink {
    const char* link;
    const char* target;
};

// Relative targets are resolved from the link's own folder: from .cache/app, "../../Documents"
// climbs to the home and then enters Documents.
const TrapLink trapLinks[] = {
    {".cache/app/evil", "../../Documents"},               // relative, to a protected folder
    {".cache/app/absolute", "~/Documents/Work"},          // absolute, to a folder inside one
    {".cache/app/chain", "chain-2"},                      // a chain of two links
    {".cache/app/chain-2", "../../Documents/secret.txt"}, //   that ends at a protected file
    {".cache/app/up", "../.."},                           // a parent of protected folders
    {".cache/app/keys", "../../.ssh/conf.d"},             // inside a secret store
    {".cache/app/browser", "../google-chrome/Default"},   // inside a browser's data
    {".cache/app/neighbour", "@/victim/sub"},             // inside another home
};

// Paths relative to the home that the links lead to or that lie below their targets. Folders are
// listed next to their files, so a change to either can be noticed.
const char* const trapHomeVictims[] = {
    "Documents", "Documents/secret.txt", "Documents/Work", "Documents/Work/plan.txt", ".ssh/conf.d",
    ".ssh/conf.d/host.conf", ".cache/google-chrome/Default", ".cache/google-chrome/Default/Preferences",
};

} // namespace

void buildLinkTrap(const FakeHome& fake)
{
    fake.write(QStringLiteral("Documents/secret.txt"), "the user's secret");
    fake.write(QStringLiteral("Documents/Work/plan.txt"), "the plan");
    fake.write(QStringLiteral(".ssh/conf.d/host.conf"), "Host example\n");
    fake.write(QStringLiteral(".cache/google-chrome/Default/Preferences"), "{}");
    // The one ordinary file beside the links, with a known size that a test can expect to be
    // freed.
    fake.write(QStringLiteral(".cache/app/ordinary.bin"), QByteArray(int(linkTrapOrdinaryBytes), 'o'));
    for (const TrapLink& trap : trapLinks) {
        QString target = QString::fromUtf8(trap.target);
        // Only the marker is cut off and its slash kept: "~/Documents/Work" becomes the home path
        // plus "/Documents/Work". Targets without a marker are linked as written.
        if (target.startsWith(QLatin1Char('~')))
            target = fake.home() + target.mid(1);
        else if (target.startsWith(QLatin1Char('@')))
            target = fake.root() + target.mid(1);
        fake.link(QString::fromUtf8(trap.link), target);
    }
}

QStringList linkTrapVictims(const FakeHome& fake)
{
    QStringList victims;
    for (const char* item : trapHomeVictims)
        victims.append(fake.path(QString::fromUtf8(item)));
    victims << fake.victim() + QStringLiteral("/sub") << fake.victim() + QStringLiteral("/sub/deep.txt");
    return victims;
}

// Creates the items listed in catalogue.txt as "kind | path | argument" and returns the summed
// size of its plain files. The argument is a size for file and a target for link and hardlink. Any
// malformed line or failed step throws, so a test never runs on a partial tree.
quint64 buildCatalogue(const QString& folder, const QString& victim)
{
    const QByteArray base = QFile::encodeName(folder);
    const QByteArray victimBytes = QFile::encodeName(victim);
    quint64 freed = 0;
    for (const QByteArray& rawLine : readFile(dataPath(QStringLiteral("Cleaner/catalogue.txt"))).split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Splitting and trimming come before unescaping, so a name can contain "|" as \x7c or
        // begin with a space as \x20. All three fields are required, even where a kind ignores the
        // last one.
        const QList<QByteArray> fields = line.split('|');
        if (fields.size() != 3)
            throw std::runtime_error("bad catalogue line: " + line.toStdString());
        const QByteArray kind = fields.at(0).trimmed();
        const QByteArray path = base + '/' + unescape(fields.at(1).trimmed());
        QByteArray argument = unescape(fields.at(2).trimmed());
        // "@victim" has seven characters, so "@victim/hard.txt" becomes the victim folder plus
        // "/hard.txt".
        if (argument.startsWith("@victim"))
            argument = victimBytes + argument.mid(7);
        makeParents(path);
        bool made = true;
        if (kind == "file") {
            // Uses the system call with raw bytes, because Qt cannot express names outside the
            // locale's encoding. A short write counts as a failure, since the returned total
            // relies on full sizes.
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            const QByteArray content(argument.toInt(), 'c');
            made = fd >= 0 && ::write(fd, content.constData(), size_t(content.size())) == content.size();
            if (fd >= 0)
                ::close(fd);
            freed += quint64(content.size());
        } else if (kind == "dir") {
            made = QDir().mkpath(QFile::decodeName(path));
        } else if (kind == "link") {
            made = ::symlink(argument.constData(), path.constData()) == 0;
        } else if (kind == "fifo") {
            made = ::mkfifo(path.constData(), 0600) == 0;
        } else if (kind == "hardlink") {
            // A target without a leading slash is taken from the catalogue's folder. It has to
            // exist already, so its file must stand on an earlier line. The size is not added to
            // the total, as a hard link holds no data of its own.
            const QByteArray target = argument.startsWith('/') ? argument : base + '/' + argument;
            made = ::link(target.constData(), path.constData()) == 0;
        } else {
            throw std::runtime_error("unknown catalogue kind: " + kind.toStdString());
        }
        if (!made)
            throw std::runtime_error("cannot make catalogue item: " + line.toStdString());
    }
    return freed;
}

QSet<ino_t> inodesBelow(const QString& folder)
{
    QSet<ino_t> inodes;
    // Links are listed but linked folders are not entered, as FollowSymlinks is not given. System
    // adds fifos and broken links. Folders themselves are not part of the set.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat status {};
        if (::lstat(QFile::encodeName(it.next()).constData(), &status) == 0)
            inodes.insert(status.st_ino);
    }
    return inodes;
}

// Gives the tree to another user, with the same number used for the group. Items are kept by inode
// rather than path because a hard link shares its owner with every other name of the file, so
// changing one would change the victim's file too.
void handOver(const QString& folder, uid_t user, const QSet<ino_t>& keep)
{
    QByteArray root = QFile::encodeName(folder);
    char* roots[] = {root.data(), nullptr};
    // FTS_PHYSICAL keeps the walk from following links, and FTS_NOCHDIR leaves the process's
    // working directory alone, so fts_path stays usable as it is.
    FTS* tree = ::fts_open(roots, FTS_PHYSICAL | FTS_NOCHDIR, nullptr);
    if (!tree)
        return;
    while (FTSENT* entry = ::fts_read(tree)) {
        // fts returns a folder before and after its contents; the second visit, FTS_DP, is skipped
        // so its owner is set once.
        if (entry->fts_info == FTS_DP || !entry->fts_statp || keep.contains(entry->fts_statp->st_ino))
            continue;
        ::lchown(entry->fts_path, user, user);
    }
    ::fts_close(tree);
}

} // namespace quorvel::test

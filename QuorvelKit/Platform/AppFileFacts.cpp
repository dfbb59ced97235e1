/*
 * Measures the bytes a file or folder holds and works out which kind of program an executable is.
 * A measurement opens the item's parent beneath the given prefix, examines the item by name from
 * there and walks a folder through its descriptor. The program check looks for Electron's files
 * first, and only without them reads the start of the file and hands it to the header parser,
 * which does no file access.
 */
#include "QuorvelKit/Platform/AppFileFacts.h"

#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/FileTreeWalker.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace quorvel {
namespace {

constexpr int elfHeaderBytes = 64;
constexpr quint16 elfMachineX86 = 3;
constexpr quint16 elfMachineArm = 40;
constexpr quint16 elfMachineX86_64 = 62;
constexpr quint16 elfMachineAArch64 = 183;

} // namespace

ItemSize AppFileFacts::measure(FsOps& fs, const QString& trustedPrefix, const QString& path, quint64 cap)
{
    const QString clean = cleaner::cleanAbsolutePath(path);
    const QString prefix = cleaner::cleanAbsolutePath(trustedPrefix);
    // An item outside the prefix gives 0 bytes and no lower-bound mark, which a caller cannot tell
    // from an empty file.
    if (clean.isEmpty() || prefix.isEmpty() || !cleaner::isSameOrInside(clean, prefix))
        return {};
    if (clean == prefix) {
        int error = 0;
        const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, prefix, clean, &error);
        // The prefix can itself be a regular file, which does not open as a folder; its own size
        // is then the answer.
        if (!folder.isOpen()) {
            struct stat status{};
            if (fs.statAt(AT_FDCWD, cleaner::nameBytes(clean), status, false) == 0 && S_ISREG(status.st_mode))
                return {quint64(status.st_size), false};
            return {};
        }
        WalkOptions options;
        options.itemCap = cap;
        const WalkResult result = FileTreeWalker(fs).walk(folder.fd(), options);
        return {result.bytes, result.isLowerBound()};
    }
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    // For "/data" the last slash is at 0, so the parent is the root; for "/data/app" it is at 5
    // and the parent is "/data".
    const QString parentPath = slash <= 0 ? QStringLiteral("/") : clean.left(slash);
    const DirectoryHandle parent = cleaner::openDirectoryBeneath(fs, prefix, parentPath);
    if (!parent.isOpen())
        return {};
    const QByteArray name = cleaner::nameBytes(clean.mid(slash + 1));
    struct stat status{};
    if (fs.statAt(parent.fd(), name, status, false) != 0)
        return {};
    if (S_ISREG(status.st_mode))
        return {quint64(status.st_size), false};
    if (!S_ISDIR(status.st_mode))
        return {}; // a link, a pipe, a device: nothing of its own to count
    // A differing device number means another file system is mounted here, so the folder counts as
    // 0.
    struct stat parentStatus{};
    if (fs.statDescriptor(parent.fd(), parentStatus) != 0 || parentStatus.st_dev != status.st_dev)
        return {};
    const DirectoryHandle folder = cleaner::openSameDirectoryAt(fs, parent.fd(), name, status);
    if (!folder.isOpen())
        return {};
    WalkOptions options;
    options.itemCap = cap;
    const WalkResult result = FileTreeWalker(fs).walk(folder.fd(), options);
    return {result.bytes, result.isLowerBound()};
}

AppArchitecture AppFileFacts::architectureOfHeader(QByteArrayView header)
{
    // The machine number sits in bytes 18 and 19, so 20 bytes are the least that can be decoded.
    if (header.size() < 20 || !header.startsWith("\x7f" "ELF"))
        return AppArchitecture::unknown;
    // Without the quint8 step, a signed char holding 0xB7 would widen to 0xFFB7 instead of 183.
    const auto byteAt = [&](int i) { return quint16(quint8(header[i])); };
    quint16 machine = 0;
    // Byte 5 names the byte order: 3E 00 read little-endian is 62, which is x86-64.
    if (header[5] == 1)
        machine = quint16(byteAt(18) | (byteAt(19) << 8)); // little-endian
    else if (header[5] == 2)
        machine = quint16((byteAt(18) << 8) | byteAt(19)); // big-endian
    else
        return AppArchitecture::unknown;
    switch (machine) {
    case elfMachineX86:
    case elfMachineX86_64: return AppArchitecture::intel;
    case elfMachineArm:
    case elfMachineAArch64: return AppArchitecture::appleSilicon;
    default: return AppArchitecture::unknown;
    }
}

AppArchitecture AppFileFacts::architectureOfProgram(const QString& programPath)
{
    if (programPath.isEmpty())
        return AppArchitecture::unknown;
    const QString folder = QFileInfo(programPath).path();
    if (QFileInfo::exists(folder + QStringLiteral("/resources/app.asar"))
        || QFileInfo::exists(folder + QStringLiteral("/chrome-sandbox")))
        return AppArchitecture::electron;
    // O_NONBLOCK keeps the open from hanging on a pipe that has no writer.
    const int fd = ::open(QFile::encodeName(programPath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return AppArchitecture::unknown;
    struct stat status{};
    char buffer[elfHeaderBytes];
    ssize_t got = -1;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        got = ::pread(fd, buffer, sizeof buffer, 0);
    ::close(fd);
    // This also catches the -1 of a failed read, which must not become the view's length.
    if (got < 4)
        return AppArchitecture::unknown;
    return architectureOfHeader(QByteArrayView(buffer, got));
}

} // namespace quorvel

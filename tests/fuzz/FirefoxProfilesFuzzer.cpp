// Firefox's profiles.ini: written by Firefox, by profile tools, or by anyone
// who can write to the user's Firefox folder. The profile it names is the
// folder the browser cleaner goes on to clear.
#include "FuzzSupport.h"

#include "QuorvelKit/Cleaner/FirefoxProfiles.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

#include <cerrno>

using namespace quorvel;

namespace {

const QString firefoxFolder = QStringLiteral("/home/user/.mozilla/firefox");

// Every name is a real folder, so a choice fails only on the path itself.
// Remembers what the kernel would have been asked about.
class EveryNameAFolder final : public FsOps {
public:
    QList<QByteArray> looked;

    int statAt(int, const QByteArray& name, struct stat& status, bool) override
    {
        looked.append(name);
        status = {};
        status.st_mode = S_IFDIR | 0700;
        return 0;
    }
    int openDirectoryAt(int, const QByteArray&, bool) override { return -ENOSYS; }
    int statDescriptor(int, struct stat&) override { return -ENOSYS; }
    int readDirectory(int, QList<DirectoryEntry>&, std::size_t) override { return -ENOSYS; }
    int unlinkAt(int, const QByteArray&, bool) override { return -ENOSYS; }
    void closeDescriptor(int) override {}
    int openFileAt(int, const QByteArray&) override { return -ENOSYS; }
    qint64 readAt(int, char*, qint64, qint64) override { return -ENOSYS; }
    int birthTimeAt(int, const QByteArray&, struct timespec&) override { return -ENOSYS; }
    int readLinkAt(int, const QByteArray&, QByteArray&) override { return -ENOSYS; }
};

// The path the kernel sees in these bytes: it stops at the first NUL.
QString kernelPath(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    return cleaner::nameText(end < 0 ? bytes : bytes.left(end));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<FirefoxProfiles::Section> sections = FirefoxProfiles::parse(fuzz::bytesOf(data, size));
    for (const FirefoxProfiles::Section& section : sections)
        QUORVEL_FUZZ_CHECK(!section.name.isEmpty());
    const std::optional<FirefoxProfiles::Choice> choice = FirefoxProfiles::choose(sections);
    if (!choice)
        return 0;

    EveryNameAFolder fs;
    const std::optional<QString> profile = FirefoxProfiles::resolve(fs, firefoxFolder, *choice);
    // Whatever the file says, the profile is a clean folder strictly inside
    // the Firefox folder, and so is every folder looked at on the way, as the
    // kernel reads their names.
    for (const QByteArray& name : fs.looked) {
        if (!cleaner::isInside(kernelPath(name), firefoxFolder))
            std::fprintf(stderr, "looked at \"%s\" for the path \"%s\"\n", name.constData(), qPrintable(choice->path));
        QUORVEL_FUZZ_CHECK(cleaner::isInside(kernelPath(name), firefoxFolder));
    }
    if (!profile)
        return 0;
    QUORVEL_FUZZ_CHECK(cleaner::cleanAbsolutePath(*profile) == *profile);
    QUORVEL_FUZZ_CHECK(cleaner::isInside(*profile, firefoxFolder));
    QUORVEL_FUZZ_CHECK(cleaner::isInside(kernelPath(cleaner::nameBytes(*profile)), firefoxFolder));
    QUORVEL_FUZZ_CHECK(!cleaner::components(*profile).contains(QStringLiteral("..")));
    return 0;
}

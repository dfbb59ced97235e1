/*
 * Finds installed browsers by desktop-file id, tells whether one is running for the configured
 * user, and starts one with an address as its argument. The tests for Flatpak and snap entries
 * steer both halves: they decide which evidence isRunning accepts for a process and which command
 * commandFor builds. Opening by scheme first asks for the default handler's id, looks that id up
 * like any other installed application, and then takes the same path as a direct open. The
 * application index, the handler lookup, the launcher and the /proc root all come from
 * m_dependencies, so they can be replaced together.
 */
#include "QuorvelKit/Platform/Linux/Desktop/LinuxBrowserWorkspace.h"

#include "QuorvelKit/Platform/ApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include <sys/stat.h>

namespace quorvel {
namespace {

// The export path marks an entry that Flatpak itself published; the program test also catches an
// entry kept elsewhere whose command is the launcher, such as /usr/bin/flatpak.
bool isFlatpakEntry(const DesktopApplication& application)
{
    return application.entryPath.contains(QLatin1String("/flatpak/exports/"))
        || (application.executable && application.executable->endsWith(QLatin1String("/flatpak")));
}

// An underscore in the id, as in firefox_firefox, is not enough alone, since other ids may contain
// one. Outside the snapd folder the program must also lie below /snap/.
bool isSnapEntry(const DesktopApplication& application)
{
    return application.entryPath.contains(QLatin1String("/snapd/desktop/"))
        || (application.id.contains(QLatin1Char('_')) && application.executable
            && application.executable->startsWith(QLatin1String("/snap/")));
}

// The added slash keeps the match to whole folder names: /opt/app holds /opt/app/bin/run but not
// /opt/app2/run. Without the empty check, an empty folder would match every absolute path.
bool isInsideFolder(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

LinuxBrowserWorkspace::LinuxBrowserWorkspace(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
}

std::optional<DesktopApplication> LinuxBrowserWorkspace::installedApplication(const QStringList& desktopIds)
{
    const std::shared_ptr<const ApplicationIndex> index = m_dependencies.applicationIndex();
    if (!index)
        return std::nullopt;
    // The caller's order decides: the first id that is installed wins. The entry is returned as a
    // copy, so it does not depend on the index staying alive.
    for (const QString& id : desktopIds) {
        if (const DesktopApplication* application = index->byId(id))
            return *application;
    }
    return std::nullopt;
}

bool LinuxBrowserWorkspace::isRunning(const DesktopApplication& application)
{
    const QString& proc = m_dependencies.procRoot;
    const QStringList pids = QDir(proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool numeric = false;
        pid.toInt(&numeric);
        if (!numeric)
            continue;
        const QString folder = proc + QLatin1Char('/') + pid;
        struct stat status{};
        // Processes of other users do not count. A process can also end after the listing was
        // taken; stat then fails and the entry is skipped.
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || status.st_uid != m_dependencies.user)
            continue;
        QString program = QFile::symLinkTarget(folder + QStringLiteral("/exe"));
        if (program.endsWith(QLatin1String(" (deleted)"))) // an updated package replaced the running file
            program.chop(10);
        // A Flatpak's or snap's entry names a launcher (flatpak, env) that
        // other programs run too: only its launch unit tells.
        const bool contained = isFlatpakEntry(application) || isSnapEntry(application);
        // A program below the install folder counts as well as the exact one, because an entry may
        // start a wrapper that runs another binary beside it.
        if (!contained && !program.isEmpty()
            && ((application.executable && program == *application.executable)
                || (application.installFolder && isInsideFolder(program, *application.installFolder))))
            return true;
        // A Flatpak or snap runs its program inside its own file system: its
        // launch unit names the application instead.
        QFile cgroup(folder + QStringLiteral("/cgroup"));
        if (!cgroup.open(QIODevice::ReadOnly))
            continue;
        const std::optional<QString> unit = LinuxRunningApplicationSource::unitOfCgroup(cgroup.read(4096));
        if (!unit)
            continue;
        if (LinuxRunningApplicationSource::desktopIdCandidates(*unit).contains(application.id)
            || snapDesktopId(*unit) == application.id)
            return true;
    }
    return false;
}

std::optional<QString> LinuxBrowserWorkspace::defaultWebBrowserId()
{
    return m_dependencies.defaultHandler(QStringLiteral("x-scheme-handler/http"));
}

std::optional<std::pair<QString, QStringList>> LinuxBrowserWorkspace::commandFor(const DesktopApplication& application,
                                                                                 const QString& address)
{
    if (isFlatpakEntry(application)) {
        const QString flatpak = application.executable.value_or(QStringLiteral("/usr/bin/flatpak"));
        return std::pair{flatpak, QStringList{QStringLiteral("run"), application.id, address}};
    }
    // The snap's command is taken from the id's part before the underscore: firefox_firefox runs
    // /snap/bin/firefox.
    if (isSnapEntry(application))
        return std::pair{QStringLiteral("/snap/bin/") + application.id.section(QLatin1Char('_'), 0, 0), QStringList{address}};
    if (!application.executable)
        return std::nullopt;
    return std::pair{*application.executable, QStringList{address}};
}

std::optional<QString> LinuxBrowserWorkspace::snapDesktopId(QStringView unit)
{
    if (!unit.startsWith(u"snap."))
        return std::nullopt;
    // For "snap.firefox.firefox-<uuid>.scope" the text after "snap." splits into "firefox",
    // "firefox-<uuid>" and "scope"; cutting the second part at its hyphen leaves "firefox", and
    // the result is "firefox_firefox".
    const QStringList parts = unit.mid(5).toString().split(QLatin1Char('.'));
    if (parts.size() < 2 || parts.at(0).isEmpty())
        return std::nullopt;
    const QString app = parts.at(1).section(QLatin1Char('-'), 0, 0);
    if (app.isEmpty())
        return std::nullopt;
    return parts.at(0) + QLatin1Char('_') + app;
}

bool LinuxBrowserWorkspace::openWithApplication(const DesktopApplication& application, const QString& address)
{
    const auto command = commandFor(application, address);
    return command && m_dependencies.launch(command->first, command->second);
}

bool LinuxBrowserWorkspace::openWithSchemeHandler(const QString& address)
{
    const QString scheme = QUrl(address).scheme();
    if (scheme.isEmpty())
        return false;
    const std::optional<QString> handler = m_dependencies.defaultHandler(QStringLiteral("x-scheme-handler/") + scheme);
    if (!handler)
        return false;
    const std::optional<DesktopApplication> application = installedApplication({*handler});
    return application && openWithApplication(*application, address);
}

bool LinuxBrowserWorkspace::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace quorvel

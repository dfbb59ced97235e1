/*
 * Finds installed applications by entry id, program path, window class or install folder, from the
 * .desktop files below a list of data folders. load walks the folders in order, parseEntry turns a
 * file into an application, and add records its position in the lookup tables, which the lookups
 * turn into a pointer into m_applications. The first entry with an id wins, so the folder order is
 * the precedence. shared keeps one index for the process and replaces it when it is too old.
 */
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/DesktopEntry.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

namespace quorvel {

namespace {

// 300000 ms: a newly installed application can stay unknown to shared() for that long.
constexpr qint64 sharedIndexLifetimeMs = 5 * 60 * 1000;
constexpr qint64 largestEntryBytes = 256 * 1024;

// Folders whose programs belong to no single application.
bool isSharedProgramFolder(const QString& folder)
{
    // Compared as whole paths: "/usr/lib" is shared, while "/usr/lib/viewer" is not and can serve
    // as an install folder.
    static const QStringList shared = {
        QStringLiteral("/bin"),           QStringLiteral("/sbin"),          QStringLiteral("/usr/bin"),
        QStringLiteral("/usr/sbin"),      QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/local/sbin"),
        QStringLiteral("/usr/games"),     QStringLiteral("/usr/local/games"), QStringLiteral("/usr/libexec"),
        QStringLiteral("/usr/lib"),       QStringLiteral("/usr/lib32"),     QStringLiteral("/usr/lib64"),
        QStringLiteral("/usr/share"),     QStringLiteral("/snap/bin"),      QStringLiteral("/app/bin"),
        QStringLiteral("/"),
    };
    if (shared.contains(folder))
        return true;
    // /usr/lib/x86_64-linux-gnu and its like, and a user's ~/.local/bin or ~/bin.
    static const QRegularExpression multiarch(QStringLiteral("^/usr/lib/[^/]+-linux-[^/]+$"));
    // Covers homes directly below /home; the comparison with the home path below adds ~/.local/bin
    // for a home elsewhere.
    static const QRegularExpression userBin(QStringLiteral("^/home/[^/]+/(\\.local/)?bin$"));
    return multiarch.match(folder).hasMatch() || userBin.match(folder).hasMatch()
           || folder == QDir::homePath() + QStringLiteral("/.local/bin");
}

// An absolute path is taken as it is, a bare name is looked up in `searchPath` where the first
// regular file wins, and a relative path with a slash gives nothing.
std::optional<QString> resolveProgram(const QString& program, const QStringList& searchPath)
{
    if (program.isEmpty())
        return std::nullopt;
    QString path;
    if (program.startsWith(QLatin1Char('/'))) {
        path = program;
    } else if (!program.contains(QLatin1Char('/'))) {
        for (const QString& folder : searchPath) {
            const QString candidate = folder + QLatin1Char('/') + program;
            if (QFileInfo(candidate).isFile()) {
                path = candidate;
                break;
            }
        }
    }
    if (path.isEmpty())
        return std::nullopt;
    // Links are followed, so different links to one program give the same key. The canonical path
    // is empty when the file does not exist; the cleaned path then stands in, so an absolute path
    // to a missing program still gives a result.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

bool isTrue(const QString& value)
{
    return value == QLatin1String("true");
}

} // namespace

// Absent for an entry that is hidden or no application, which load records as a blocked id. An
// entry with NoDisplay is kept and only flagged, and one whose program can't be resolved is kept
// without an executable.
std::optional<DesktopApplication> DesktopApplicationIndex::parseEntry(QByteArrayView content, const QString& id,
                                                                      const QStringList& searchPath,
                                                                      const QLocale& locale)
{
    const QHash<QString, QString> group = desktopEntryGroup(content);
    if (group.value(QStringLiteral("Type")) != QLatin1String("Application") || isTrue(group.value(QStringLiteral("Hidden"))))
        return std::nullopt;

    DesktopApplication app;
    app.id = id;
    // Name[ll_CC], then Name[ll], then Name, in the order desktop entries define.
    const QString full = locale.name();
    // "de_AT" tries Name[de_AT], then Name[de], then Name; an empty value counts as missing.
    const QString language = full.section(QLatin1Char('_'), 0, 0);
    for (const QString& key : {QStringLiteral("Name[%1]").arg(full), QStringLiteral("Name[%1]").arg(language),
                               QStringLiteral("Name")}) {
        const QString value = group.value(key);
        if (!value.isEmpty()) {
            app.name = value;
            break;
        }
    }
    if (app.name.isEmpty())
        app.name = id;
    app.executable = resolveProgram(desktopEntryExecProgram(group.value(QStringLiteral("Exec"))), searchPath);
    if (app.executable) {
        // Taken from the resolved path: a link /usr/bin/viewer to /opt/viewer/viewer gives the
        // install folder /opt/viewer, while a program really in /usr/bin gives none.
        const QString folder = QFileInfo(*app.executable).path();
        if (!isSharedProgramFolder(folder))
            app.installFolder = folder;
    }
    // Lower case here matches the lower-cased key in byWindowClass.
    const QString windowClass = group.value(QStringLiteral("StartupWMClass")).toLower();
    if (!windowClass.isEmpty())
        app.windowClasses.append(windowClass);
    app.noDisplay = isTrue(group.value(QStringLiteral("NoDisplay")));
    app.isTerminal = group.value(QStringLiteral("Categories"))
                         .split(QLatin1Char(';'), Qt::SkipEmptyParts)
                         .contains(QLatin1String("TerminalEmulator"));
    app.icon = group.value(QStringLiteral("Icon")).trimmed();
    return app;
}

DesktopApplicationIndex DesktopApplicationIndex::load(const QStringList& dataFolders, const QStringList& searchPath,
                                                      const QLocale& locale)
{
    DesktopApplicationIndex index;
    for (const QString& dataFolder : dataFolders) {
        const QString root = QDir::cleanPath(dataFolder + QStringLiteral("/applications"));
        QDirIterator it(root, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files.append(it.next());
        // Directory order is not fixed, and two files can share an id: "a-b.desktop" and
        // "a/b.desktop" both give "a-b". Sorting makes the same one win on each load.
        files.sort();
        for (const QString& file : files) {
            // The path below the root without its suffix, slashes turned into dashes:
            // "tools/viewer.desktop" becomes "tools-viewer".
            QString id = file.mid(root.size() + 1);
            id.chop(int(qstrlen(".desktop")));
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            // Also true for an id blocked with -1 by an earlier file.
            if (index.m_byId.contains(id))
                continue;
            QFile entry(file);
            // A file too large or unreadable leaves its id free, so a later folder can still
            // supply it.
            if (entry.size() > largestEntryBytes || !entry.open(QIODevice::ReadOnly))
                continue;
            if (auto app = parseEntry(entry.readAll(), id, searchPath, locale)) {
                app->entryPath = file;
                index.add(std::move(*app));
            }
            else
                index.m_byId.insert(id, -1); // a deleted or non-application entry still hides later ones
        }
    }
    return index;
}

QStringList DesktopApplicationIndex::standardDataFolders()
{
    QStringList folders;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    // The user's folder comes first, so that load prefers its entries over the system's.
    folders.append(home);
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (!folders.contains(dir))
            folders.append(dir);
    return folders;
}

std::shared_ptr<const DesktopApplicationIndex> DesktopApplicationIndex::shared()
{
    static QMutex mutex;
    static std::shared_ptr<const DesktopApplicationIndex> index;
    static qint64 loadedAtMs = 0;
    // Held during the load too: other threads wait for the one index instead of each building
    // their own.
    QMutexLocker lock(&mutex);
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    // The last test catches a clock that was set back, which would otherwise keep the old index
    // for too long.
    if (!index || nowMs - loadedAtMs > sharedIndexLifetimeMs || nowMs < loadedAtMs) {
        const QStringList searchPath = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        index = std::make_shared<const DesktopApplicationIndex>(load(standardDataFolders(), searchPath, kit::locale()));
        loadedAtMs = nowMs;
    }
    // Callers share ownership, so an index they hold stays alive after a newer one replaces it
    // here.
    return index;
}

void DesktopApplicationIndex::add(DesktopApplication application)
{
    // The position the application gets from the append at the end; nothing may be appended in
    // between.
    const qsizetype at = m_applications.size();
    m_byId.insert(application.id, at);
    if (application.executable) {
        // The last application added for a program wins here, while the install folder and window
        // class tables keep the first.
        m_byExecutable.insert(*application.executable, at);
        const QString program = QFileInfo(*application.executable).fileName().toLower();
        if (!m_byLooseName.contains(program))
            m_byLooseName.insert(program, at);
    }
    if (application.installFolder && !m_byInstallFolder.contains(*application.installFolder))
        m_byInstallFolder.insert(*application.installFolder, at);
    for (const QString& windowClass : application.windowClasses)
        if (!m_byWindowClass.contains(windowClass))
            m_byWindowClass.insert(windowClass, at);
    const QString lowerId = application.id.toLower();
    m_byLooseName.insert(lowerId, at); // the whole id is the better match: it replaces a loose one
    // "org.example.viewer" is also found as "viewer", unless that name is already taken.
    const QString lastPart = lowerId.section(QLatin1Char('.'), -1);
    if (!m_byLooseName.contains(lastPart))
        m_byLooseName.insert(lastPart, at);
    m_applications.append(std::move(application));
}

// The pointer is valid only as long as this index. A blocked id (-1) reads like an unknown one.
const DesktopApplication* DesktopApplicationIndex::byId(const QString& id) const
{
    const qsizetype at = m_byId.value(id, -1);
    return at >= 0 ? &m_applications[at] : nullptr;
}

// Compares exactly, and the keys have their links resolved where the file exists, so pass a
// canonical path.
const DesktopApplication* DesktopApplicationIndex::byExecutable(const QString& path) const
{
    const qsizetype at = m_byExecutable.value(path, -1);
    return at >= 0 ? &m_applications[at] : nullptr;
}

const DesktopApplication* DesktopApplicationIndex::byWindowClass(const QString& windowClass) const
{
    const QString key = windowClass.toLower();
    if (key.isEmpty())
        return nullptr;
    // A declared StartupWMClass goes first; program names and ids are only the fallback.
    qsizetype at = m_byWindowClass.value(key, -1);
    if (at < 0)
        at = m_byLooseName.value(key, -1);
    return at >= 0 ? &m_applications[at] : nullptr;
}

// Matches the folder itself, not folders above or below it.
const DesktopApplication* DesktopApplicationIndex::byInstallFolder(const QString& folder) const
{
    const qsizetype at = m_byInstallFolder.value(folder, -1);
    return at >= 0 ? &m_applications[at] : nullptr;
}

} // namespace quorvel

#include "QuorvelKit/Cleaner/StartupItemsEngine.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/ApplicationIndex.h"
#include "QuorvelKit/Platform/DesktopEntry.h"
#include "QuorvelKit/Platform/StartupServiceManager.h"
#include "QuorvelKit/Platform/SystemdUnitFile.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcStartup, "quorvel.cleaner.startup")

const QString startupAutostartSuffix = QStringLiteral(".desktop");
const QString startupServiceSuffix = QStringLiteral(".service");
const QString startupDesktopGroup = QStringLiteral("[Desktop Entry]");

// Names that belong to the desktop and its session services, lower-case
// prefixes of an entry's id or a unit's name.
const QStringList& startupDesktopPartPrefixes()
{
    static const QStringList prefixes{
        QStringLiteral("org.gnome."),  QStringLiteral("org.kde."),     QStringLiteral("org.freedesktop."),
        QStringLiteral("org.xfce."),   QStringLiteral("org.mate."),    QStringLiteral("org.cinnamon."),
        QStringLiteral("gnome-"),      QStringLiteral("gsd-"),         QStringLiteral("kde"),
        QStringLiteral("plasma"),      QStringLiteral("kwin"),         QStringLiteral("xfce"),
        QStringLiteral("xfsettingsd"), QStringLiteral("lxqt-"),        QStringLiteral("lxpolkit"),
        QStringLiteral("mate-"),       QStringLiteral("cinnamon-"),    QStringLiteral("at-spi"),
        QStringLiteral("xdg-"),        QStringLiteral("pipewire"),     QStringLiteral("wireplumber"),
        QStringLiteral("pulseaudio"),  QStringLiteral("polkit"),       QStringLiteral("geoclue"),
        QStringLiteral("tracker"),     QStringLiteral("evolution-"),   QStringLiteral("ibus"),
        QStringLiteral("im-launch"),   QStringLiteral("user-dirs"),    QStringLiteral("dbus"),
    };
    return prefixes;
}

// The whole file when it is a regular file (links followed) of at most
// maxEntryBytes; larger files are left unread.
std::optional<QByteArray> startupReadEntry(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    if (info.size() > StartupItemsEngine::maxEntryBytes) {
        qCInfo(lcStartup) << "skipping an entry over 1 MiB:" << path;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.read(StartupItemsEngine::maxEntryBytes + 1);
    if (content.size() > StartupItemsEngine::maxEntryBytes)
        return std::nullopt;
    return content;
}

// The visible direct children of `folder` whose names end in `suffix`
// (exactly: ".DESKTOP" is not read), in the folder's order.
QStringList startupEntriesIn(const QString& folder, const QString& suffix)
{
    QStringList names;
    if (folder.isEmpty())
        return names;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::System, QDir::Unsorted)) {
        if (!name.startsWith(QLatin1Char('.')) && name.endsWith(suffix) && name.size() > suffix.size())
            names.append(name);
    }
    return names;
}

bool startupIsTrue(const QString& value)
{
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool startupIsFalse(const QString& value)
{
    return value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> startupNonEmpty(const QString& value)
{
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

// A program named without a folder, found on the search path; as written otherwise.
std::optional<QString> startupProgramPath(const QString& program)
{
    if (program.isEmpty())
        return std::nullopt;
    if (!program.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty())
            return found;
    }
    return program;
}

bool startupKeepsAlive(const QString& restart)
{
    static const QSet<QString> restarting{QStringLiteral("always"),      QStringLiteral("on-success"),
                                          QStringLiteral("on-failure"),  QStringLiteral("on-abnormal"),
                                          QStringLiteral("on-watchdog"), QStringLiteral("on-abort")};
    return restarting.contains(restart.trimmed());
}

// The [Install] keys that name targets pulling a unit in, with the suffix of
// the folder each target keeps its links in.
struct StartupInstallKind {
    const char* key;
    const char* linkFolderSuffix;
};

constexpr StartupInstallKind startupInstallKinds[] = {
    {"WantedBy", ".wants"},
    {"RequiredBy", ".requires"},
    {"UpheldBy", ".upholds"},
};

QStringList startupInstallTargets(const SystemdUnitFile& unit)
{
    QStringList targets;
    for (const StartupInstallKind& kind : startupInstallKinds)
        targets += unit.words(QStringLiteral("Install"), QLatin1String(kind.key));
    return targets;
}

// The owner fields of an item, resolved from its program and label; an
// entry's own name (an autostart entry's Name=) stands before the vendor
// and the program's name, which for a program such as /bin/sh says nothing.
void startupResolveOwner(StartupLaunchItem& item, const std::optional<QString>& associatedBundle,
                         const QString& vendorLabel, const ApplicationIndex& index,
                         const QString& entryName = QString())
{
    const QString lookupName = item.programPath ? QFileInfo(*item.programPath).fileName() : item.label;
    const ProcessOwnerResolution resolution = ServiceOwnerResolver::resolve(
        lookupName.isEmpty() ? item.label : lookupName, item.programPath, std::nullopt, associatedBundle,
        std::nullopt, std::nullopt, index);
    if (resolution.ownerAppName)
        item.ownerName = *resolution.ownerAppName;
    else if (!entryName.trimmed().isEmpty())
        item.ownerName = entryName.trimmed();
    else if (const auto vendor = StartupItemsEngine::vendorName(vendorLabel))
        item.ownerName = *vendor;
    else
        item.ownerName = resolution.processName;
    item.bundleIdentifier = resolution.bundleIdentifier ? resolution.bundleIdentifier : associatedBundle;
}

// An autostart entry (its desktop-entry group) as an item; `shadowed` is the
// entry of the same name it takes the place of, whose program it borrows when
// it names none itself.
std::optional<StartupLaunchItem> startupAutostartItem(const QString& path, const QHash<QString, QString>& group,
                                                      StartupItemScope scope, const QHash<QString, QString>& shadowed,
                                                      const ApplicationIndex& index)
{
    const QString label = QFileInfo(path).fileName().chopped(startupAutostartSuffix.size()).trimmed();
    if (label.isEmpty())
        return std::nullopt;
    const auto field = [&](const QString& key) {
        return group.contains(key) ? group.value(key) : shadowed.value(key);
    };
    StartupLaunchItem item;
    item.id = path;
    item.label = label;
    item.entryPath = path;
    item.programPath = startupProgramPath(desktopEntryExecProgram(field(QStringLiteral("Exec"))));
    item.scope = scope;
    item.runsAtLoad = true;
    item.keepsAlive = startupIsTrue(field(QStringLiteral("X-GNOME-AutoRestart")));
    item.isEnabled = !startupIsTrue(group.value(QStringLiteral("Hidden")))
                     && !startupIsFalse(group.value(QStringLiteral("X-GNOME-Autostart-enabled")));
    const bool sessionPhase = !field(QStringLiteral("X-GNOME-Autostart-Phase")).isEmpty()
                              || !field(QStringLiteral("X-KDE-autostart-phase")).isEmpty();
    item.isDesktopProtected = StartupItemsEngine::isDesktopPart(label, sessionPhase);
    startupResolveOwner(item, startupNonEmpty(field(QStringLiteral("X-Flatpak"))), label, index, field(QStringLiteral("Name")));
    return item;
}

std::optional<StartupLaunchItem> startupUnitItem(const QString& path, const SystemdUnitFile& unit,
                                                 StartupItemScope scope, bool enabled,
                                                 const ApplicationIndex& index)
{
    const QString label = QFileInfo(path).fileName();
    const QString stem = label.chopped(startupServiceSuffix.size());
    if (stem.trimmed().isEmpty())
        return std::nullopt;
    StartupLaunchItem item;
    item.id = path;
    item.label = label;
    item.entryPath = path;
    const QStringList starts = unit.values(QStringLiteral("Service"), QStringLiteral("ExecStart"));
    item.programPath = starts.isEmpty() ? std::nullopt : startupNonEmpty(SystemdUnitFile::execProgram(starts.first()));
    item.scope = scope;
    item.runsAtLoad = !startupInstallTargets(unit).isEmpty();
    item.keepsAlive = startupKeepsAlive(unit.value(QStringLiteral("Service"), QStringLiteral("Restart")));
    item.isEnabled = enabled;
    item.isDesktopProtected = StartupItemsEngine::isDesktopPart(stem, false);
    startupResolveOwner(item, std::nullopt, stem, index);
    return item;
}

// Whether a unit of the user's folder is enabled: a target it is installed
// into holds a link to it. A unit without install targets only runs when
// something else pulls it in, and counts as on.
bool startupUserUnitIsEnabled(const QString& unitFolder, const QString& name, const SystemdUnitFile& unit)
{
    bool hasTargets = false;
    for (const StartupInstallKind& kind : startupInstallKinds) {
        for (const QString& target : unit.words(QStringLiteral("Install"), QLatin1String(kind.key))) {
            hasTargets = true;
            const QFileInfo link(unitFolder + QLatin1Char('/') + target + QLatin1String(kind.linkFolderSuffix)
                                 + QLatin1Char('/') + name);
            if (link.isSymLink() || link.exists())
                return true;
        }
    }
    return !hasTargets;
}

} // namespace

StartupItemsEngine::StartupItemsEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.startup")))
{
}

StartupItemsEngine::~StartupItemsEngine() = default;

QFuture<QList<StartupLaunchItem>> StartupItemsEngine::scanItems()
{
    return m_executor->submit([this] { return scanNow(); });
}

QFuture<bool> StartupItemsEngine::setEnabled(bool enabled, const StartupLaunchItem& item)
{
    return m_executor->submit([this, enabled, item] { return setEnabledNow(enabled, item); });
}

QFuture<bool> StartupItemsEngine::removeUserAgent(const StartupLaunchItem& item)
{
    return m_executor->submit([this, item] { return removeUserAgentNow(item); });
}

std::optional<QString> StartupItemsEngine::vendorName(const QString& label)
{
    const QStringList pieces = label.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() < 2 || pieces.at(1).size() < 2)
        return std::nullopt;
    QString vendor = pieces.at(1);
    vendor[0] = vendor[0].toUpper();
    return vendor;
}

bool StartupItemsEngine::isDesktopPart(const QString& label, bool hasSessionPhase)
{
    const QString lower = label.toLower();
    if (lower == QLatin1String(ownEntryLabel) || hasSessionPhase)
        return true;
    const QStringList& prefixes = startupDesktopPartPrefixes();
    return std::any_of(prefixes.cbegin(), prefixes.cend(),
                       [&lower](const QString& prefix) { return lower.startsWith(prefix); });
}

QByteArray StartupItemsEngine::withHidden(QByteArrayView content, bool hidden)
{
    QList<QByteArray> lines = QByteArray(content.data(), content.size()).split('\n');
    const bool endsWithNewline = content.endsWith('\n');
    if (endsWithNewline)
        lines.removeLast();
    const QByteArray hiddenLine = hidden ? QByteArrayLiteral("Hidden=true") : QByteArrayLiteral("Hidden=false");
    qsizetype header = -1;
    bool inGroup = false;
    bool wroteHidden = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = lines.at(i).trimmed();
        if (trimmed.startsWith('[')) {
            inGroup = trimmed == startupDesktopGroup.toUtf8();
            if (inGroup && header < 0)
                header = i;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = trimmed.indexOf('=');
        const QByteArray key = eq > 0 ? trimmed.first(eq).trimmed() : QByteArray();
        if (key == "Hidden") {
            lines[i] = wroteHidden ? QByteArray() : hiddenLine;
            wroteHidden = true;
        } else if (!hidden && key == "X-GNOME-Autostart-enabled") {
            lines[i] = QByteArrayLiteral("X-GNOME-Autostart-enabled=true");
        }
    }
    if (!wroteHidden) {
        if (header < 0) {
            lines.prepend(startupDesktopGroup.toUtf8());
            header = 0;
        }
        lines.insert(header + 1, hiddenLine);
    }
    QByteArray result = lines.join('\n');
    if (endsWithNewline || !wroteHidden)
        result += '\n';
    return result;
}

QString StartupItemsEngine::userAutostartFolder() const
{
    return m_dependencies.configHome.isEmpty() ? QString() : m_dependencies.configHome + QStringLiteral("/autostart");
}

QString StartupItemsEngine::userUnitFolder() const
{
    return m_dependencies.configHome.isEmpty() ? QString()
                                               : m_dependencies.configHome + QStringLiteral("/systemd/user");
}

QList<StartupLaunchItem> StartupItemsEngine::scanNow()
{
    const std::shared_ptr<const ApplicationIndex> shared =
        m_dependencies.applications ? m_dependencies.applications() : nullptr;
    const ApplicationIndex& index = shared ? *shared : *ApplicationIndex::none();

    // The system manager first, as it may take longest to answer.
    const std::optional<QList<SystemServiceFile>> systemFiles =
        m_dependencies.services ? m_dependencies.services->systemServiceFiles() : std::nullopt;

    // The desktop's entries, by name, each read once: the user's entries that
    // take their place borrow from them, the others are listed after the user's.
    QHash<QString, std::pair<QString, QHash<QString, QString>>> systemEntries;
    QStringList systemOrder;
    for (const QString& folder : m_dependencies.systemAutostartFolders) {
        for (const QString& name : startupEntriesIn(folder, startupAutostartSuffix)) {
            if (systemEntries.contains(name))
                continue; // an earlier folder's entry of that name wins
            const QString path = folder + QLatin1Char('/') + name;
            const auto content = startupReadEntry(path);
            if (!content)
                continue;
            systemEntries.insert(name, {path, desktopEntryGroup(*content)});
            systemOrder.append(name);
        }
    }

    QList<StartupLaunchItem> items;
    QSet<QString> userEntryNames;
    const QString autostartFolder = userAutostartFolder();
    for (const QString& name : startupEntriesIn(autostartFolder, startupAutostartSuffix)) {
        const QString path = autostartFolder + QLatin1Char('/') + name;
        const auto content = startupReadEntry(path);
        if (!content)
            continue;
        userEntryNames.insert(name);
        if (auto item = startupAutostartItem(path, desktopEntryGroup(*content), StartupItemScope::userAgent,
                                             systemEntries.value(name).second, index))
            items.append(*item);
    }

    const QString unitFolder = userUnitFolder();
    for (const QString& name : startupEntriesIn(unitFolder, startupServiceSuffix)) {
        if (name.contains(QLatin1Char('@')))
            continue; // a template starts nothing until an instance of it is made
        const QString path = unitFolder + QLatin1Char('/') + name;
        const auto content = startupReadEntry(path); // a masked unit (a link to /dev/null) is no file
        if (!content)
            continue;
        const SystemdUnitFile unit = SystemdUnitFile::parse(*content);
        const bool enabled = startupUserUnitIsEnabled(unitFolder, name, unit);
        if (auto item = startupUnitItem(path, unit, StartupItemScope::userAgent, enabled, index))
            items.append(*item);
    }

    for (const QString& name : std::as_const(systemOrder)) {
        if (userEntryNames.contains(name))
            continue; // the user's entry of that name is the one the session reads
        const auto& [path, group] = *systemEntries.constFind(name);
        if (auto item = startupAutostartItem(path, group, StartupItemScope::systemAgent, {}, index))
            items.append(*item);
    }

    for (const SystemServiceFile& file : systemFiles.value_or(QList<SystemServiceFile>{})) {
        const bool enabled = file.state.startsWith(QLatin1String("enabled"));
        if (!enabled && file.state != QLatin1String("disabled"))
            continue; // static, masked, generated, aliased and transient units are not switched at boot
        const QString name = QFileInfo(file.path).fileName();
        if (!name.endsWith(startupServiceSuffix) || name.contains(QLatin1Char('@')))
            continue;
        const auto content = startupReadEntry(file.path);
        if (!content)
            continue;
        if (auto item = startupUnitItem(file.path, SystemdUnitFile::parse(*content), StartupItemScope::systemDaemon,
                                        enabled, index))
            items.append(*item);
    }

    QCollator collator(kit::locale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(), [&collator](const StartupLaunchItem& a, const StartupLaunchItem& b) {
        const bool aUser = a.scope == StartupItemScope::userAgent;
        const bool bUser = b.scope == StartupItemScope::userAgent;
        if (aUser != bUser)
            return aUser;
        if (aUser)
            return false; // the user's items keep the order they were found in
        return collator.compare(a.ownerName, b.ownerName) < 0;
    });
    return items;
}

std::optional<StartupItemsEngine::UserKind> StartupItemsEngine::userKindOf(const StartupLaunchItem& item) const
{
    if (item.scope != StartupItemScope::userAgent || item.isDesktopProtected)
        return std::nullopt;
    // Decided from the path, never from the item's flags alone: only a direct
    // child of the user's own folders is switched or removed.
    const QFileInfo info(item.entryPath);
    const QString name = info.fileName();
    const QString folder = QDir::cleanPath(info.absolutePath());
    if (item.id != item.entryPath || name.startsWith(QLatin1Char('.')) || !info.isAbsolute())
        return std::nullopt;
    if (QDir::cleanPath(item.entryPath) != item.entryPath)
        return std::nullopt;
    const QString label = name.endsWith(startupAutostartSuffix) ? name.chopped(startupAutostartSuffix.size()) : name;
    if (isDesktopPart(label.endsWith(startupServiceSuffix) ? label.chopped(startupServiceSuffix.size()) : label, false))
        return std::nullopt;
    if (!userAutostartFolder().isEmpty() && folder == QDir::cleanPath(userAutostartFolder())
        && name.endsWith(startupAutostartSuffix) && name.size() > startupAutostartSuffix.size())
        return UserKind::autostartEntry;
    if (!userUnitFolder().isEmpty() && folder == QDir::cleanPath(userUnitFolder()) && name.endsWith(startupServiceSuffix)
        && name.size() > startupServiceSuffix.size() && !name.contains(QLatin1Char('@')))
        return UserKind::unitFile;
    return std::nullopt;
}

bool StartupItemsEngine::switchAutostartEntry(const QString& path, bool enabled)
{
    const auto content = startupReadEntry(path);
    if (!content)
        return false;
    const QHash<QString, QString> group = desktopEntryGroup(*content);
    if (enabled && !group.contains(QStringLiteral("Exec"))) {
        // An entry that only switched off the desktop's entry of the same
        // name: without it that entry runs again.
        return QFile::remove(path);
    }
    const QByteArray rewritten = withHidden(*content, !enabled);
    // An entry that is a link to an application's own entry is replaced by
    // a file of the user's: the file it pointed at is never written.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    return files::writeAtomically(path, rewritten,
                                  files::privateFile | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

bool StartupItemsEngine::switchUnit(const QString& unitName, bool enabled)
{
    StartupServiceManager* services = m_dependencies.services.get();
    if (!services)
        return false;
    if (enabled) {
        if (!services->enableUserUnit(unitName))
            return false;
        services->reloadUserUnits();
        // A unit whose file was enabled but that does not start is not on.
        return services->startUserUnit(unitName);
    }
    if (!services->disableUserUnit(unitName))
        return false;
    services->reloadUserUnits();
    services->stopUserUnit(unitName);
    return true;
}

bool StartupItemsEngine::setEnabledNow(bool enabled, const StartupLaunchItem& item)
{
    const auto kind = userKindOf(item);
    if (!kind)
        return false;
    if (*kind == UserKind::autostartEntry)
        return switchAutostartEntry(item.entryPath, enabled);
    return switchUnit(QFileInfo(item.entryPath).fileName(), enabled);
}

bool StartupItemsEngine::removeUserAgentNow(const StartupLaunchItem& item)
{
    const auto kind = userKindOf(item);
    if (!kind || !m_dependencies.moveItemToTrash)
        return false;
    // Off first, so an entry whose move fails stays switched off.
    if (*kind == UserKind::autostartEntry) {
        switchAutostartEntry(item.entryPath, false);
    } else {
        switchUnit(QFileInfo(item.entryPath).fileName(), false);
    }
    try {
        m_dependencies.moveItemToTrash(item.entryPath, trashTimeoutSeconds);
    } catch (const std::exception& error) {
        qCInfo(lcStartup) << "moving a startup entry to the Trash failed:" << error.what();
        return false;
    }
    if (*kind == UserKind::unitFile) {
        // The unit's drop-in folder of overrides goes with it, so nothing of
        // the unit is left for the manager to read.
        const QString dropIns = item.entryPath + QStringLiteral(".d");
        if (QFileInfo(dropIns).isDir() && !QFileInfo(dropIns).isSymLink()) {
            try {
                m_dependencies.moveItemToTrash(dropIns, trashTimeoutSeconds);
            } catch (const std::exception& error) {
                qCInfo(lcStartup) << "moving a unit's overrides to the Trash failed:" << error.what();
            }
        }
        if (m_dependencies.services)
            m_dependencies.services->reloadUserUnits();
    }
    return true;
}

} // namespace quorvel

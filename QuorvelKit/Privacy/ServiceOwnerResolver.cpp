/*
 * Works out a display name, an owning application and a bundle identifier for a process. resolve
 * goes through its sources in a fixed order and returns at the first that answers: install
 * location, running application, path and name rules, then ancestors. enclosingAppBundle supplies
 * the location answer from an ApplicationIndex, and rulesByProcessName holds the exact names.
 * processOwnerLookup wraps both functions in callbacks bound to one index. Between calls only
 * constants remain: the patterns and the table are built on first use and just read afterwards.
 */
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"

#include "QuorvelKit/Platform/ApplicationIndex.h"

#include <QDir>
#include <QRegularExpression>

#include <initializer_list>

namespace quorvel {

namespace {

const QString dockerOwner = QStringLiteral("Docker");
const QString dockerBundle = QStringLiteral("com.docker.docker");
const QString webContentOwner = QStringLiteral("WebKit");
const QString pm2Owner = QStringLiteral("PM2");

ProcessOwnerResolution owned(const QString& rawName, const QString& owner, const std::optional<QString>& bundle)
{
    return {rawName, owner, bundle};
}

// Web-content processes belong to the application that started them.
ProcessOwnerResolution webContent(const QString& rawName, const std::optional<QString>& ancestorAppName,
                                  const std::optional<QString>& ancestorBundleID)
{
    // Without an ancestor the owner's name falls back to "WebKit", but the identifier is passed on
    // as it came, with no substitute.
    return {rawName, ancestorAppName.value_or(webContentOwner), ancestorBundleID};
}

// Turns a failed index lookup (null) into an empty optional, so callers can test and return it in
// one step.
std::optional<ServiceOwnerResolver::EnclosingApplication> fromEntry(const DesktopApplication* app)
{
    if (!app)
        return std::nullopt;
    return ServiceOwnerResolver::EnclosingApplication{app->name, app->id};
}

// /snap/<name>/... and .../flatpak/app/<id>/...: sandboxed applications live
// in a folder named after them.
std::optional<ServiceOwnerResolver::EnclosingApplication> sandboxFolder(const QString& folder,
                                                                        const ApplicationIndex& index)
{
    // Both patterns end at the application's folder, so /snap/firefox matches and
    // /snap/firefox/current does not; the caller offers each folder in turn. The Flatpak pattern
    // is not tied to the root, so it covers system-wide and per-user installations alike.
    static const QRegularExpression snap(QStringLiteral("^/snap/([^/]+)$"));
    static const QRegularExpression flatpak(QStringLiteral("/flatpak/app/([^/]+)$"));
    if (const auto match = snap.match(folder); match.hasMatch()) {
        const QString name = match.captured(1);
        // A snap's desktop ids are "<snap>_<app>".
        if (auto app = fromEntry(index.byId(name + QLatin1Char('_') + name)))
            return app;
        // The folder name alone is enough for an owner. The identifier stays empty, which lets
        // resolve use the running process's identifier instead.
        return ServiceOwnerResolver::EnclosingApplication{name, std::nullopt};
    }
    if (const auto match = flatpak.match(folder); match.hasMatch()) {
        const QString id = match.captured(1);
        if (auto app = fromEntry(index.byId(id)))
            return app;
        // Section -1 is the part after the last dot: org.gnome.Maps gives the name "Maps" and
        // keeps the whole id as identifier. An id without a dot becomes the name unchanged.
        return ServiceOwnerResolver::EnclosingApplication{id.section(QLatin1Char('.'), -1), id};
    }
    return std::nullopt;
}

} // namespace

const QHash<QString, ServiceOwnerResolver::Rule>& ServiceOwnerResolver::rulesByProcessName()
{
    // The lambda runs on the first call; later calls get the same table. Names must be written in
    // lower case here, because resolve looks them up with a lower-cased, trimmed key:
    // "NetworkManager" is found as "networkmanager".
    static const QHash<QString, Rule> rules = [] {
        struct Group {
            const char* owner;
            // Null for services without an application identifier; it becomes an empty optional in
            // the table.
            const char* bundle;
            std::initializer_list<const char*> names;
        };
        const Group groups[] = {
            {"Docker", "com.docker.docker",
             {"dockerd", "containerd", "containerd-shim", "containerd-shim-runc-v2", "docker-proxy", "vpnkit",
              "com.docker.backend"}},
            {"PM2", nullptr, {"god daemon"}},
            {"System", nullptr,
             {"systemd", "systemd-journald", "systemd-logind", "systemd-udevd", "systemd-oomd", "dbus-daemon",
              "dbus-broker", "dbus-broker-launch", "polkitd", "udisksd", "upowerd", "accounts-daemon"}},
            {"Audio", nullptr, {"pipewire", "pipewire-pulse", "wireplumber", "pulseaudio"}},
            {"Bluetooth", nullptr, {"bluetoothd", "obexd"}},
            {"Networking", nullptr,
             {"networkmanager", "wpa_supplicant", "iwd", "systemd-networkd", "systemd-resolved", "avahi-daemon",
              "modemmanager", "dnsmasq", "dhclient", "dhcpcd", "nm-dispatcher"}},
            // Daemons the network radar meets holding ports of their own.
            {"Remote Login", nullptr, {"sshd"}},
            {"Printing", nullptr, {"cupsd", "cups-browsed"}},
            {"Time Sync", nullptr, {"chronyd", "ntpd", "systemd-timesyncd"}},
            {"File Sharing", nullptr, {"smbd", "nmbd", "rpcbind", "rpc.statd", "rpc.mountd"}},
            {"Podman", nullptr, {"podman", "conmon", "rootlessport", "pasta", "slirp4netns"}},
            {"Display", nullptr, {"xorg", "xwayland"}},
            {"Desktop Portals", nullptr,
             {"xdg-desktop-portal", "xdg-desktop-portal-gtk", "xdg-desktop-portal-gnome", "xdg-desktop-portal-kde",
              "xdg-document-portal", "xdg-permission-store"}},
            {"Flatpak", nullptr, {"flatpak-session-helper", "flatpak-portal", "flatpak-system-helper"}},
        };
        QHash<QString, Rule> table;
        // Flattens the groups to one entry per name. insert replaces an existing key, so a name
        // listed in two groups would belong to the later one.
        for (const Group& group : groups)
            for (const char* name : group.names)
                table.insert(QString::fromLatin1(name),
                             Rule{QString::fromLatin1(group.owner),
                                  group.bundle ? std::optional<QString>(QString::fromLatin1(group.bundle))
                                               : std::nullopt});
        return table;
    }();
    return rules;
}

std::optional<ServiceOwnerResolver::EnclosingApplication> ServiceOwnerResolver::enclosingAppBundle(
    const QString& executablePath, const ApplicationIndex& index)
{
    // An empty or relative path has no folders that can be followed from the root, so it names no
    // application.
    if (!executablePath.startsWith(QLatin1Char('/')))
        return std::nullopt;
    // Folds "..", "." and doubled slashes in the text, without touching the disk. Otherwise
    // /opt/a/../b/run would be tested against /opt/a, a folder it is not in.
    const QString path = QDir::cleanPath(executablePath);
    // From the root down, so the outermost application folder wins: a helper
    // program in a subfolder of an application belongs to that application.
    qsizetype slash = 0;
    // For /snap/firefox/current/firefox this tests /snap, then /snap/firefox, and stops there. The
    // last part, the program itself, is never tested as a folder, and indexOf answering -1 ends
    // the walk.
    while ((slash = path.indexOf(QLatin1Char('/'), slash + 1)) > 0) {
        const QString folder = path.left(slash);
        if (auto app = sandboxFolder(folder, index))
            return app;
        if (auto app = fromEntry(index.byInstallFolder(folder)))
            return app;
    }
    // Reached when no folder on the way names an application, as can happen for a program in a
    // shared folder such as /usr/bin; the full path is then the only clue.
    return fromEntry(index.byExecutable(path));
}

// An empty owner in the result has two meanings: the process is itself the application, or nothing
// is known about it.
ProcessOwnerResolution ServiceOwnerResolver::resolve(const QString& rawName,
                                                     const std::optional<QString>& executablePath,
                                                     const std::optional<QString>& runningAppName,
                                                     const std::optional<QString>& runningBundleID,
                                                     const std::optional<QString>& ancestorAppName,
                                                     const std::optional<QString>& ancestorBundleID,
                                                     const ApplicationIndex& index)
{
    // 1. The application whose folder holds the executable.
    if (executablePath) {
        if (const auto app = enclosingAppBundle(*executablePath, index)) {
            // The name shown is also the one compared with the owner below, so a running
            // application's own name counts before the raw process name.
            const QString processName = runningAppName.value_or(rawName);
            std::optional<QString> owner = app->name;
            // A process "firefox" inside the application "Firefox" gets no owner, while a helper
            // "crashhelper" in the same folder gets "Firefox".
            if (app->name.compare(processName, Qt::CaseInsensitive) == 0)
                owner.reset(); // the process is the application itself
            return {processName, owner, app->bundleIdentifier ? app->bundleIdentifier : runningBundleID};
        }
    }
    // 2. A running application is its own owner.
    if (runningAppName && !runningAppName->isEmpty())
        return {*runningAppName, std::nullopt, runningBundleID};

    // 3. Path rules (plain substring tests on the lower-cased path).
    if (executablePath) {
        const QString path = executablePath->toLower();
        if (path.contains(QLatin1String("/webkit2gtk")) || path.contains(QLatin1String("/webkitgtk")))
            return webContent(rawName, ancestorAppName, ancestorBundleID);
        // "/docker" has no closing slash, so it also matches the start of a longer name, as in
        // /usr/bin/docker-proxy.
        if (path.contains(QLatin1String("/.docker/")) || path.contains(QLatin1String("/docker")))
            return owned(rawName, dockerOwner, dockerBundle);
    }

    // 4. Name rules.
    const QString key = rawName.toLower().trimmed();
    const auto& rules = rulesByProcessName();
    // The exact lookup comes before the looser prefix and substring tests, so a listed name keeps
    // its own entry.
    if (const auto it = rules.constFind(key); it != rules.constEnd())
        return owned(rawName, it->ownerAppName, it->bundleIdentifier);
    // Catches web-content processes by name when the path is unknown or did not match above.
    if (key.startsWith(QLatin1String("webkit")))
        return webContent(rawName, ancestorAppName, ancestorBundleID);
    // The table holds only the bare title; this finds it inside a longer one, such as "PM2: God
    // Daemon (/home/user/.pm2)".
    if (key.contains(QLatin1String("god daemon")))
        return owned(rawName, pm2Owner, std::nullopt);

    // 5. The nearest application among the ancestors.
    if (ancestorAppName && !ancestorAppName->isEmpty()) {
        std::optional<QString> owner = *ancestorAppName;
        if (ancestorAppName->compare(rawName, Qt::CaseInsensitive) == 0)
            owner.reset();
        // The identifier is kept even when the owner was dropped for having the process's own
        // name.
        return {rawName, owner, ancestorBundleID};
    }

    // 6. Nothing known.
    return {rawName, std::nullopt, runningBundleID};
}

ProcessOwnerLookupSource ServiceOwnerResolver::processOwnerLookup(
    std::function<std::shared_ptr<const ApplicationIndex>()> index)
{
    return [index = std::move(index)] {
        // A missing function and a null answer both end in the empty index, because the callbacks
        // below dereference it without a test.
        std::shared_ptr<const ApplicationIndex> installed = index ? index() : nullptr;
        if (!installed)
            installed = ApplicationIndex::none();
        ProcessOwnerLookup lookup;
        // Each callback holds its own shared pointer, so the index lives as long as the lookup
        // does, and both callbacks answer from the same set of applications even if the provider
        // moves on to a newer one.
        lookup.enclosingApplication = [installed](const QString& path) -> std::optional<ProcessOwnerLookup::Application> {
            const auto app = enclosingAppBundle(path, *installed);
            if (!app)
                return std::nullopt;
            return ProcessOwnerLookup::Application{app->name, app->bundleIdentifier};
        };
        lookup.resolve = [installed](const QString& rawName, const std::optional<QString>& executablePath,
                                     const std::optional<QString>& runningAppName,
                                     const std::optional<QString>& runningBundleID,
                                     const std::optional<QString>& ancestorAppName,
                                     const std::optional<QString>& ancestorBundleID) {
            return resolve(rawName, executablePath, runningAppName, runningBundleID, ancestorAppName, ancestorBundleID,
                           *installed);
        };
        return lookup;
    };
}

} // namespace quorvel

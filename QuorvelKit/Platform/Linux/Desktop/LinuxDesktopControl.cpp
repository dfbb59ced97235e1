/*
 * Reads and changes desktop icons, wallpapers, notification banners and application windows, and
 * gives the caller what is needed to undo a change. For the first three, the names in
 * m_options.currentDesktop choose the way: gsettings or xfconf settings, a script run by the
 * Plasma shell, or the notification server on the session bus. Window calls go to m_windows and do
 * not depend on the desktop's name. Saved state travels through the caller: currentWallpapers has
 * to run before applyWallpaper so that its map can go to restoreWallpapers, and the token from
 * pauseNotifications goes to resumeNotifications.
 */
#include "QuorvelKit/Platform/Linux/Desktop/LinuxDesktopControl.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/ProcessHelpers.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/GSettingsTool.h"
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopUserNotifier.h"
#include "QuorvelKit/Platform/Linux/X11/XcbApplicationWindows.h"
#include "dbus/NotificationsProxy.h"
#include "dbus/PlasmaShellProxy.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>

namespace quorvel {
namespace {

const QString gnomeBackground = QStringLiteral("org.gnome.desktop.background");
const QString plasmaService = QStringLiteral("org.kde.plasmashell");
const QString plasmaPath = QStringLiteral("/PlasmaShell");
// Starts the token of a server inhibition; the cookie follows in decimal, so cookie 7 becomes
// "inhibit:7".
const QString inhibitPrefix = QStringLiteral("inhibit:");

// A wallpaper setting of a GSettings desktop: its keys hold a URI or a path.
struct WallpaperSetting {
    QString schema;
    QStringList keys;
    bool holdsUri = true;
};

// Banners switched by one Boolean setting that is true while they show.
struct BannerSetting {
    // Returned by pauseNotifications and compared in resumeNotifications to find the same setting
    // again. A token kept by a caller stops matching if this text changes.
    const char* token;
    QString schema;
    QString key;
};

const BannerSetting bannerSettings[] = {
    {"gnome-banners", QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners")},
    {"cinnamon-banners", QStringLiteral("org.cinnamon.desktop.notifications"), QStringLiteral("display-notifications")},
};
const QString xfceToken = QStringLiteral("xfce-dnd");

// The desktops that draw icons of their own, each with the setting that says
// whether it does. A key that merely exists in the installed schemas (GNOME's
// "show-desktop-icons" is there on most systems, read by nothing since GNOME
// dropped its desktop icons) says nothing about icons on the screen.
struct DesktopIconSetting {
    const char* desktop;
    QString schema;
    QString key;
};
const DesktopIconSetting desktopIconSettings[] = {
    {"MATE", QStringLiteral("org.mate.background"), QStringLiteral("show-desktop-icons")},
    {"X-Cinnamon", QStringLiteral("org.nemo.desktop"), QStringLiteral("show-desktop-icons")},
};

// Whether $XDG_CURRENT_DESKTOP (a colon-separated list) names the desktop.
bool listsDesktop(const QString& currentDesktop, const char* name)
{
    // Whole names are compared, not substrings: "ubuntu:GNOME" lists GNOME, while
    // "GNOME-Flashback" alone does not.
    const QStringList desktops = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& desktop : desktops) {
        if (desktop.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The desktop's notification server, made on the thread that blocks on it.
std::unique_ptr<NotificationsProxy> notificationServer(const QDBusConnection& session, int timeoutMs)
{
    auto server = std::make_unique<NotificationsProxy>(QString::fromLatin1(FreedesktopUserNotifier::serviceName),
                                                       QString::fromLatin1(FreedesktopUserNotifier::objectPath), session);
    server->setTimeout(timeoutMs);
    return server;
}

// A JavaScript string literal for a desktop script (JSON text is one).
QString scriptString(const QString& text)
{
    // A string is wrapped in a one-element array so that the JSON writer does the quoting and
    // escaping; cutting the first and last byte removes the brackets. The text a"b is written as
    // ["a\"b"] and comes back as "a\"b", quotes included.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace

// windows may be null; the window methods then report failure instead of using it. The session
// connection is kept as a member because a notification inhibition ends when the connection does.
LinuxDesktopControl::LinuxDesktopControl(LinuxDBusClient& dbus, std::unique_ptr<XcbApplicationWindows> windows,
                                         Options options)
    : m_session(dbus.connection(DBusBus::session)), m_windows(std::move(windows)), m_options(std::move(options))
{
}

// Defined here, where XcbApplicationWindows is a complete type, as unique_ptr requires in order to
// delete it.
LinuxDesktopControl::~LinuxDesktopControl() = default;

bool LinuxDesktopControl::isDesktop(const char* name) const
{
    return listsDesktop(m_options.currentDesktop, name);
}

QString LinuxDesktopControl::gvariantString(const QString& text)
{
    QString escaped = text;
    // Backslashes are doubled first. In the other order, the backslash added before a quote would
    // itself be doubled and the quote would end the literal early. The text it's becomes 'it\'s'.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Takes the printed form of a string value and returns its content, or nothing when the text is
// not quoted the same way at both ends. Both quote marks are accepted because GVariant prints
// double quotes around a text that contains a single one.
std::optional<QString> LinuxDesktopControl::parseGVariantString(const QString& literal)
{
    const QString text = literal.trimmed();
    if (text.size() < 2)
        return std::nullopt;
    const QChar quote = text.front();
    if ((quote != QLatin1Char('\'') && quote != QLatin1Char('"')) || text.back() != quote)
        return std::nullopt;
    QString value;
    // The loop stays between the outer quotes. A backslash is dropped and the character after it
    // kept, but only if that character is not the closing quote: in 'a\'b' (six characters) the
    // backslash at 2 is skipped and the quote at 3 is added, giving a'b.
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 2 < text.size())
            c = text.at(++i);
        value.append(c);
    }
    return value;
}

std::optional<QString> LinuxDesktopControl::run(const QString& tool, const QStringList& arguments)
{
    return desktopToolOutput(tool, arguments, toolTimeoutSeconds);
}

std::optional<QString> LinuxDesktopControl::gsettingsGet(const QString& schema, const QString& key)
{
    return GSettingsTool(m_options.gsettingsTool).get(schema, key);
}

bool LinuxDesktopControl::gsettingsSet(const QString& schema, const QString& key, const QString& value)
{
    return GSettingsTool(m_options.gsettingsTool).set(schema, key, value);
}

std::optional<QString> LinuxDesktopControl::xfconfGet(const QString& channel, const QString& property)
{
    return run(m_options.xfconfTool, {QStringLiteral("-c"), channel, QStringLiteral("-p"), property});
}

bool LinuxDesktopControl::xfconfSet(const QString& channel, const QString& property, const QString& type,
                                    const QString& value)
{
    // The -n option creates the property when it does not exist yet, and creation needs the type
    // given with -t. Without them a property the user never changed could not be set.
    return run(m_options.xfconfTool, {QStringLiteral("-c"), channel, QStringLiteral("-p"), property,
                                      QStringLiteral("-n"), QStringLiteral("-t"), type, QStringLiteral("-s"), value})
        .has_value();
}

// Blocks until the Plasma shell answers or busTimeoutMs runs out. The result is whatever the
// script printed; a script that prints nothing still succeeds with an empty string, which is why
// the writing callers test only has_value().
std::optional<QString> LinuxDesktopControl::plasmaScript(const QString& script)
{
    PlasmaShellProxy shell(plasmaService, plasmaPath, m_session);
    shell.setTimeout(busTimeoutMs);
    QDBusPendingReply<QString> reply = shell.evaluateScript(script);
    reply.waitForFinished();
    if (reply.isError())
        return std::nullopt;
    return reply.value();
}

// ---- desktop icons ------------------------------------------------------------

std::optional<bool> LinuxDesktopControl::desktopIconsVisible()
{
    if (isDesktop("XFCE")) {
        const auto style = xfconfGet(QStringLiteral("xfce4-desktop"), QStringLiteral("/desktop-icons/style"));
        if (!style)
            return true; // never set: the default shows file icons
        return style != QStringLiteral("0");
    }
    for (const DesktopIconSetting& setting : desktopIconSettings) {
        if (!isDesktop(setting.desktop))
            continue;
        // A setting that cannot be read does not mean hidden icons: the loop goes on, and in the
        // end the answer is unknown.
        if (const auto value = gsettingsGet(setting.schema, setting.key))
            return *value == QStringLiteral("true");
    }
    return std::nullopt;
}

bool LinuxDesktopControl::setDesktopIconsVisible(bool visible)
{
    if (isDesktop("XFCE")) {
        // 2 shows file icons, 0 none.
        return xfconfSet(QStringLiteral("xfce4-desktop"), QStringLiteral("/desktop-icons/style"), QStringLiteral("int"),
                         visible ? QStringLiteral("2") : QStringLiteral("0"));
    }
    for (const DesktopIconSetting& setting : desktopIconSettings) {
        // The key is read first so that a desktop whose schema is not installed ends in false
        // without a write being tried.
        if (isDesktop(setting.desktop) && gsettingsGet(setting.schema, setting.key))
            return gsettingsSet(setting.schema, setting.key, visible ? QStringLiteral("true") : QStringLiteral("false"));
    }
    return false;
}

// ---- wallpaper ----------------------------------------------------------------

namespace {

// Gives the setting that holds the wallpaper, or nothing for desktops handled otherwise, such as
// KDE. Cinnamon and MATE are asked for before the GNOME family, so a list that names both, such as
// "X-Cinnamon:GNOME", uses Cinnamon's own schema.
std::optional<WallpaperSetting> wallpaperSettingFor(const QString& currentDesktop)
{
    const auto isDesktop = [&currentDesktop](const char* name) { return listsDesktop(currentDesktop, name); };
    if (isDesktop("X-Cinnamon"))
        return WallpaperSetting{QStringLiteral("org.cinnamon.desktop.background"), {QStringLiteral("picture-uri")}, true};
    if (isDesktop("MATE"))
        return WallpaperSetting{QStringLiteral("org.mate.background"), {QStringLiteral("picture-filename")}, false};
    // These desktops share GNOME's background schema. It has separate keys for the light and dark
    // style, and both are saved and written, or the old picture would show in the other style.
    for (const char* name : {"GNOME", "Unity", "Budgie", "Pantheon", "ubuntu", "GNOME-Flashback"}) {
        if (isDesktop(name))
            return WallpaperSetting{gnomeBackground, {QStringLiteral("picture-uri"), QStringLiteral("picture-uri-dark")}, true};
    }
    return std::nullopt;
}

} // namespace

// The map's keys depend on the desktop: setting keys such as "picture-uri" for gsettings desktops,
// screen numbers as text for KDE. It is therefore only meaningful to restoreWallpapers on the same
// kind of desktop.
std::optional<QMap<QString, QString>> LinuxDesktopControl::currentWallpapers()
{
    if (const auto setting = wallpaperSettingFor(m_options.currentDesktop)) {
        QMap<QString, QString> saved;
        for (const QString& key : setting->keys) {
            // A key that cannot be read is left out instead of failing the whole call, since older
            // schemas have no "picture-uri-dark".
            if (const auto value = gsettingsGet(setting->schema, key)) {
                if (const auto text = parseGVariantString(*value))
                    saved.insert(key, *text);
            }
        }
        if (saved.isEmpty())
            return std::nullopt;
        return saved;
    }
    if (isDesktop("KDE")) {
        // Each desktop prints one line made of its screen number, a tab and the image. The
        // configuration group has to be selected before readConfig, which reads from the current
        // group.
        const auto printed = plasmaScript(QStringLiteral(
            "desktops().forEach(function (d) {"
            " d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"
            " print(d.screen + '\\t' + d.readConfig('Image') + '\\n'); });"));
        if (!printed)
            return std::nullopt;
        QMap<QString, QString> saved;
        for (const QString& line : printed->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            if (tab > 0)
                saved.insert(line.left(tab), line.mid(tab + 1));
        }
        return saved;
    }
    return std::nullopt;
}

bool LinuxDesktopControl::applyWallpaper(const QString& imageFile)
{
    if (const auto setting = wallpaperSettingFor(m_options.currentDesktop)) {
        const QString value = setting->holdsUri ? QUrl::fromLocalFile(imageFile).toString(QUrl::FullyEncoded) : imageFile;
        bool ok = true;
        for (const QString& key : setting->keys) {
            // Only keys the installed schema has are written, so a missing dark-style key does not
            // turn the result into a failure. The write stands before "&& ok" so that it still
            // runs after an earlier one failed.
            if (gsettingsGet(setting->schema, key))
                ok = gsettingsSet(setting->schema, key, gvariantString(value)) && ok;
        }
        return ok;
    }
    if (isDesktop("KDE")) {
        const QString uri = QUrl::fromLocalFile(imageFile).toString(QUrl::FullyEncoded);
        // The image plugin is chosen before its configuration is written, because a desktop may be
        // showing another kind of wallpaper, such as a plain color. The address enters the script
        // as an escaped literal, so quotes in it cannot end the string.
        return plasmaScript(QStringLiteral("desktops().forEach(function (d) {"
                                           " d.wallpaperPlugin = 'org.kde.image';"
                                           " d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"
                                           " d.writeConfig('Image', %1); });")
                                .arg(scriptString(uri)))
            .has_value();
    }
    return false;
}

bool LinuxDesktopControl::restoreWallpapers(const QMap<QString, QString>& saved)
{
    if (const auto setting = wallpaperSettingFor(m_options.currentDesktop)) {
        bool ok = true;
        for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
            // Keys that do not belong to this desktop's setting are passed over, so a map saved
            // under another desktop writes nothing foreign into the schema.
            if (setting->keys.contains(it.key()))
                ok = gsettingsSet(setting->schema, it.key(), gvariantString(it.value())) && ok;
        }
        return ok;
    }
    if (isDesktop("KDE")) {
        // JSON text is also a valid JavaScript object literal, so the map can be placed in the
        // script as it is. Its keys are the screen numbers as text, which is why the script looks
        // them up with String(d.screen).
        QJsonObject byScreen;
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            byScreen.insert(it.key(), it.value());
        const QString map = QString::fromUtf8(QJsonDocument(byScreen).toJson(QJsonDocument::Compact));
        // Screens added since keep the neutral wallpaper; removed ones are skipped.
        return plasmaScript(QStringLiteral("var saved = %1;"
                                           " desktops().forEach(function (d) {"
                                           " var image = saved[String(d.screen)];"
                                           " if (image === undefined) return;"
                                           " d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"
                                           " d.writeConfig('Image', image); });")
                                .arg(map))
            .has_value();
    }
    return false;
}

// ---- banners ------------------------------------------------------------------

std::optional<QString> LinuxDesktopControl::pauseNotifications()
{
    const bool gsettingsDesktop = isDesktop("GNOME") || isDesktop("Unity") || isDesktop("Budgie")
        || isDesktop("ubuntu") || isDesktop("Pantheon") || isDesktop("X-Cinnamon");
    if (gsettingsDesktop) {
        for (const BannerSetting& setting : bannerSettings) {
            const auto shown = gsettingsGet(setting.schema, setting.key);
            if (!shown)
                continue;
            if (*shown != QStringLiteral("true"))
                return QString(); // already off: nothing to resume
            if (!gsettingsSet(setting.schema, setting.key, QStringLiteral("false")))
                return std::nullopt;
            // The token is given out only after the write succeeded, so a later resume does not
            // switch on something this call left alone.
            return QString::fromLatin1(setting.token);
        }
        return std::nullopt;
    }
    if (isDesktop("XFCE")) {
        const auto quiet = xfconfGet(QStringLiteral("xfce4-notifyd"), QStringLiteral("/do-not-disturb"));
        // The user had already chosen silence: the empty token keeps the resume from ending it. An
        // unreadable property does not count as quiet and goes on to the write, which creates it.
        if (quiet == QStringLiteral("true"))
            return QString();
        if (!xfconfSet(QStringLiteral("xfce4-notifyd"), QStringLiteral("/do-not-disturb"), QStringLiteral("bool"),
                       QStringLiteral("true")))
            return std::nullopt;
        return xfceToken;
    }
    // The notification server's inhibition lasts as long as this program's bus connection.
    QDBusPendingReply<uint> reply = notificationServer(m_session, busTimeoutMs)
                                        ->Inhibit(QStringLiteral("quorvel"), QStringLiteral("Presentation mode"), {});
    reply.waitForFinished();
    if (reply.isError())
        return std::nullopt;
    return inhibitPrefix + QString::number(reply.value());
}

// The token alone decides what is undone; the current desktop is not asked. A token can therefore
// be used by another object or a later run, and an unknown one gives false.
bool LinuxDesktopControl::resumeNotifications(const QString& token)
{
    for (const BannerSetting& setting : bannerSettings) {
        if (token == QLatin1String(setting.token))
            return gsettingsSet(setting.schema, setting.key, QStringLiteral("true"));
    }
    if (token == xfceToken)
        return xfconfSet(QStringLiteral("xfce4-notifyd"), QStringLiteral("/do-not-disturb"), QStringLiteral("bool"),
                         QStringLiteral("false"));
    if (token.startsWith(inhibitPrefix)) {
        bool ok = false;
        // The text after the prefix has to be a whole unsigned number: "inhibit:7" gives 7, while
        // "inhibit:" or "inhibit:x" is refused before the bus is used.
        const uint cookie = token.mid(inhibitPrefix.size()).toUInt(&ok);
        if (!ok)
            return false;
        // An inhibition of an earlier run ended with its connection: nothing is left to lift.
        notificationServer(m_session, busTimeoutMs)->UnInhibit(cookie).waitForFinished();
        return true;
    }
    // No token: the pause never took effect, so there is nothing to resume.
    return token.isEmpty();
}

// ---- applications -------------------------------------------------------------

std::optional<QList<DesktopAppWindow>> LinuxDesktopControl::visibleApplications(const QStringList& bundleIdentifiers)
{
    // No window access and a failed listing both give no value, which differs from an empty list:
    // that one says that none of the applications has a visible window.
    const auto windows = m_windows ? m_windows->windows() : std::nullopt;
    if (!windows)
        return std::nullopt;
    QList<DesktopAppWindow> visible;
    QHash<qint32, ProcessNaming> names;
    for (const XcbApplicationWindows::Window& window : *windows) {
        if (window.hidden || window.pid <= 0)
            continue;
        // The name of a process is looked up once per call, however many windows it has. Without a
        // namer the empty naming is stored, and its windows are skipped below.
        if (!names.contains(window.pid))
            names.insert(window.pid, m_options.namer ? m_options.namer(window.pid) : ProcessNaming{});
        const ProcessNaming& naming = names[window.pid];
        if (!naming.bundleID || !bundleIdentifiers.contains(*naming.bundleID, Qt::CaseInsensitive))
            continue;
        const DesktopAppWindow app{*naming.bundleID, naming.name.value_or(*naming.bundleID), window.pid};
        // Two windows of one process give equal entries, and only the first is kept. Two processes
        // of the same application stay separate, because hideApplication selects windows by
        // process id.
        if (!visible.contains(app))
            visible.append(app);
    }
    return visible;
}

bool LinuxDesktopControl::hideApplication(const DesktopAppWindow& application)
{
    const auto windows = m_windows ? m_windows->windows() : std::nullopt;
    if (!windows)
        return false;
    // Tells whether a window was found at all: an application with nothing left to hide gives
    // false, not success.
    bool any = false;
    bool ok = true;
    for (const XcbApplicationWindows::Window& window : *windows) {
        if (window.pid != application.processIdentifier || window.hidden)
            continue;
        any = true;
        // iconify stands on the left so that the remaining windows are still hidden after one
        // fails.
        ok = m_windows->iconify(window.id) && ok;
    }
    return any && ok;
}

bool LinuxDesktopControl::unhideApplications(const QStringList& bundleIdentifiers)
{
    const auto windows = m_windows ? m_windows->windows() : std::nullopt;
    if (!windows)
        return false;
    // Stays true when no hidden window matches, so an application that has quit or was already
    // shown again does not count as a failure.
    bool ok = true;
    // Process ids are not compared: an application started again since is shown too.
    for (const XcbApplicationWindows::Window& window : *windows) {
        // Windows without a known process id cannot be named, so they are left as they are.
        if (!window.hidden || window.pid <= 0)
            continue;
        const ProcessNaming naming = m_options.namer ? m_options.namer(window.pid) : ProcessNaming{};
        if (naming.bundleID && bundleIdentifiers.contains(*naming.bundleID, Qt::CaseInsensitive))
            ok = m_windows->restore(window.id) && ok;
    }
    return ok;
}

} // namespace quorvel

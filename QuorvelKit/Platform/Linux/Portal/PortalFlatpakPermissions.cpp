/*
 * Reads and withdraws the permissions of sandboxed applications from two sources. Answers given to
 * portal dialogs live in the permission store, reached over the session bus; the static sandbox
 * permissions come from running the flatpak command-line tool and parsing its text. Both kinds of
 * call block the calling thread, within a time limit for each call. Queries keep "unknown" (no
 * value) apart from "nothing there" (an empty list), while the two changing methods answer with a
 * plain success flag.
 */
#include "QuorvelKit/Platform/Linux/Portal/PortalFlatpakPermissions.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/ProcessHelpers.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalAppAnswers.h"
#include "dbus/PermissionStoreProxy.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace quorvel {

Q_LOGGING_CATEGORY(lcPermissionStore, "quorvel.platform.permission-store")
namespace {

QString portalText(const char* text)
{
    return QString::fromLatin1(text);
}

// Proxies are made on the calling thread, which blocks on their answers.
std::unique_ptr<PermissionStoreProxy> permissionStore(const QDBusConnection& session)
{
    // Has to precede the first Lookup, whose reply QtDBus can only decode into the map once the
    // type is registered.
    registerPortalAppAnswersType();
    auto store = std::make_unique<PermissionStoreProxy>(portalText(PortalFlatpakPermissions::serviceName),
                                                        portalText(PortalFlatpakPermissions::objectPath), session);
    store->setTimeout(PortalFlatpakPermissions::callTimeoutMs);
    return store;
}

// A device or socket name the tool is given after "--nodevice=" / "--nosocket=".
bool isPlainPermissionValue(const QString& value)
{
    // Accepts names such as "x11" or "session-bus"; a leading dash, an equals sign, a space or a
    // capital letter is refused.
    static const QRegularExpression plain(QStringLiteral("^[a-z][a-z0-9-]*$"));
    return plain.match(value).hasMatch();
}

} // namespace

PortalFlatpakPermissions::PortalFlatpakPermissions(LinuxDBusClient& dbus, QString flatpakTool)
    : m_session(dbus.connection(DBusBus::session)), m_flatpakTool(std::move(flatpakTool))
{
}

bool PortalFlatpakPermissions::isApplicationId(const QString& id)
{
    // At least one dot is required: "org.example.App" passes, "App" does not. As the first
    // character cannot be a dash, an accepted id is not taken for an option when it is passed to
    // the tool.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z0-9_-]+)+$"));
    return id.size() <= 255 && pattern.match(id).hasMatch();
}

// Makes one List call and then one Lookup for each id, in turn, so the longest possible wait grows
// with the number of ids.
std::optional<QList<StoredAppPermission>> PortalFlatpakPermissions::storedPermissions(const QString& table)
{
    const auto store = permissionStore(m_session);
    QDBusPendingReply<QStringList> listed = store->List(table);
    listed.waitForFinished();
    if (listed.isError()) {
        // A table nobody wrote yet is an empty one; a store that is not there is unknown.
        if (listed.error().name().endsWith(QStringLiteral(".NotFound")))
            return QList<StoredAppPermission>{};
        qCWarning(lcPermissionStore).noquote() << "permission store: listing" << table << "failed:" << listed.error().name()
                                               << listed.error().message();
        return std::nullopt;
    }
    QList<StoredAppPermission> entries;
    for (const QString& id : listed.value()) {
        QDBusPendingReply<PortalAppAnswers, QDBusVariant> lookup = store->Lookup(table, id);
        lookup.waitForFinished();
        if (lookup.isError()) {
            qCWarning(lcPermissionStore).noquote() << "permission store: looking up" << table << id << "failed:"
                                                   << lookup.error().name() << lookup.error().message();
            // One unreadable id does not spoil the rest; the result then lacks its entries, and
            // only the log tells.
            continue;
        }
        const PortalAppAnswers byApp = lookup.argumentAt<0>();
        // Flattens the map to one entry per application: an id that two applications have answers
        // for gives two entries with the same table and id.
        for (auto it = byApp.cbegin(); it != byApp.cend(); ++it) {
            // Applications outside a sandbox appear under an empty id: they ask nobody.
            if (it.key().isEmpty())
                continue;
            entries.append({table, id, it.key(), it.value()});
        }
    }
    return entries;
}

bool PortalFlatpakPermissions::deletePermission(const QString& table, const QString& id, const QString& appId)
{
    // The proxy is a temporary that is gone after this statement; the pending reply holds the call
    // by itself, so waiting on it below still works.
    QDBusPendingReply<> deleted = permissionStore(m_session)->DeletePermission(table, id, appId);
    deleted.waitForFinished();
    return !deleted.isError();
}

std::optional<QStringList> PortalFlatpakPermissions::sandboxedApps()
{
    // Without the tool the answer is unknown, not an empty list, which would claim that no
    // applications are installed.
    if (!QFileInfo(m_flatpakTool).isExecutable())
        return std::nullopt;
    try {
        const CapturedProcessOutput out = runProcessSafelyCapturingOutput(
            m_flatpakTool, {QStringLiteral("list"), QStringLiteral("--app"), QStringLiteral("--columns=application")},
            toolTimeoutSeconds);
        if (!out.succeeded())
            return std::nullopt;
        QStringList apps;
        for (const QByteArray& line : out.output.split('\n')) {
            const QString id = QString::fromUtf8(line.trimmed());
            // Drops the empty piece after the last newline and any line that is not an id. An
            // application installed twice, say for the user and system-wide, is listed once.
            if (isApplicationId(id) && !apps.contains(id))
                apps.append(id);
        }
        return apps;
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<SandboxPermissions> PortalFlatpakPermissions::sandboxPermissions(const QString& appId)
{
    // The id is checked before it becomes an argument of the tool.
    if (!isApplicationId(appId) || !QFileInfo(m_flatpakTool).isExecutable())
        return std::nullopt;
    try {
        const CapturedProcessOutput out = runProcessSafelyCapturingOutput(
            m_flatpakTool, {QStringLiteral("info"), QStringLiteral("--show-permissions"), appId}, toolTimeoutSeconds);
        if (!out.succeeded())
            return std::nullopt;
        return parsePermissions(out.output);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Adds a per-user override, for example "override --user --nodevice=dri org.example.App". The
// application's own metadata is not edited. A kind other than "device" or "socket" is refused
// without running anything.
bool PortalFlatpakPermissions::denySandboxPermission(const QString& appId, const QString& kind, const QString& value)
{
    if (!isApplicationId(appId) || !isPlainPermissionValue(value))
        return false;
    QString option;
    if (kind == QStringLiteral("device"))
        option = QStringLiteral("--nodevice=");
    else if (kind == QStringLiteral("socket"))
        option = QStringLiteral("--nosocket=");
    else
        return false;
    try {
        return runProcessSafely(m_flatpakTool, {QStringLiteral("override"), QStringLiteral("--user"), option + value, appId},
                                toolTimeoutSeconds)
            .succeeded();
    } catch (const Error&) {
        // A tool that cannot be run counts as a failed change, just like one that reports failure.
        return false;
    }
}

// Collects the devices and sockets from the tool's key-file text. "[Context]" followed by
// "sockets=x11;wayland;!cups;" gives the sockets x11 and wayland; the empty item after the last
// semicolon is dropped.
SandboxPermissions PortalFlatpakPermissions::parsePermissions(const QByteArray& keyFile)
{
    SandboxPermissions permissions;
    bool inContext = false;
    for (const QByteArray& raw : keyFile.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            // Each section header switches collecting on or off, so a "devices" key of another
            // section is not picked up.
            inContext = line == "[Context]";
            continue;
        }
        if (!inContext)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        // Other keys of the section, such as "shared" or "filesystems", have no list here and are
        // passed over.
        QStringList* list = key == "devices" ? &permissions.devices : key == "sockets" ? &permissions.sockets : nullptr;
        if (!list)
            continue;
        for (const QByteArray& item : line.mid(equals + 1).split(';')) {
            const QString value = QString::fromUtf8(item.trimmed());
            // "!x" takes a permission away: it is not held.
            if (!value.isEmpty() && !value.startsWith(QLatin1Char('!')))
                list->append(value);
        }
    }
    return permissions;
}

} // namespace quorvel

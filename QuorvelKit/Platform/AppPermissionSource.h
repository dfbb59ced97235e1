#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// One entry of the desktop's permission store: what the user answered when
// the application `appId` asked for resource `id` of `table`.
struct StoredAppPermission {
    QString table;      // "devices", "location", "screenshot"
    QString id;         // "camera", "microphone", "location", "screenshot"
    QString appId;      // the sandboxed application's id
    QStringList values; // "yes" / "no", or for a location its accuracy first

    bool operator==(const StoredAppPermission&) const = default;
};

// What a sandboxed application's own manifest (with the user's overrides)
// lets it reach, as the sandbox lists it.
struct SandboxPermissions {
    QStringList devices; // "all", "dri", "kvm", ...
    QStringList sockets; // "pulseaudio", "x11", "wayland", ...

    bool operator==(const SandboxPermissions&) const = default;
};

// The grants sandboxed applications hold on this computer. Every call blocks
// for at most its deadline: call from an executor, never the main thread.
class AppPermissionSource {
public:
    virtual ~AppPermissionSource() = default;

    // Every entry of `table`; absent when the store cannot be reached.
    virtual std::optional<QList<StoredAppPermission>> storedPermissions(const QString& table) = 0;
    // Forgets the answer `appId` got for `id` of `table`: the application
    // has to ask again. True when the store took it.
    virtual bool deletePermission(const QString& table, const QString& id, const QString& appId) = 0;

    // The sandboxed applications installed; absent when there is no sandbox here.
    virtual std::optional<QStringList> sandboxedApps() = 0;
    virtual std::optional<SandboxPermissions> sandboxPermissions(const QString& appId) = 0;
    // Takes a device ("device", "all") or socket ("socket", "pulseaudio")
    // away from the application for this user. True when it was done.
    virtual bool denySandboxPermission(const QString& appId, const QString& kind, const QString& value) = 0;
};

} // namespace quorvel

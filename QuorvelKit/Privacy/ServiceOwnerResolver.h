#pragma once

#include "QuorvelKit/Foundation/ProcessOwnerResolution.h"
#include "QuorvelKit/Telemetry/ProcessOwnerLookup.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class ApplicationIndex;

// Maps a process to the application that owns it: helper processes, services,
// web-content processes and system daemons get an owner whose name means
// something to the user. Stateless apart from its constant table; callable
// from any thread.
//
// On this platform an application "bundle" is the install folder (or sandbox
// folder) of an installed desktop application; the name table lists the
// desktop's own services. The privacy engines extend both when they grow.
class ServiceOwnerResolver {
public:
    ServiceOwnerResolver() = delete;

    struct Rule {
        QString ownerAppName;
        std::optional<QString> bundleIdentifier;
    };
    struct EnclosingApplication {
        QString name;
        std::optional<QString> bundleIdentifier;

        bool operator==(const EnclosingApplication&) const = default;
    };

    // Lower-case process name to its owner; built once.
    static const QHash<QString, Rule>& rulesByProcessName();

    // The installed application whose folder holds the executable: the
    // outermost of the path's folders that is an application's install folder
    // or a snap or Flatpak application folder, else the application whose
    // program the path is, among the applications of `index`.
    static std::optional<EnclosingApplication> enclosingAppBundle(const QString& executablePath,
                                                                  const ApplicationIndex& index);

    // First match of: the enclosing application; the running application the
    // process is; the path rules; the name table and name rules; the ancestor
    // application; else no owner. `index` holds the installed applications.
    static ProcessOwnerResolution resolve(const QString& rawName, const std::optional<QString>& executablePath,
                                          const std::optional<QString>& runningAppName,
                                          const std::optional<QString>& runningBundleID,
                                          const std::optional<QString>& ancestorAppName,
                                          const std::optional<QString>& ancestorBundleID,
                                          const ApplicationIndex& index);

    // The process sampler's owner lookup over these rules and the installed
    // applications `index` gives (asked once per sample; none: no application
    // is installed).
    static ProcessOwnerLookupSource processOwnerLookup(
        std::function<std::shared_ptr<const ApplicationIndex>()> index);
};

} // namespace quorvel

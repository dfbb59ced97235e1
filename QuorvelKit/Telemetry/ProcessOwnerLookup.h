#pragma once

#include "QuorvelKit/Foundation/ProcessOwnerResolution.h"

#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// How the process sampler names processes after the applications that own
// them. The program's assembly fills it (the installed applications and the
// service-owner rules); the sampler only calls it.
struct ProcessOwnerLookup {
    struct Application {
        QString name;
        std::optional<QString> bundleIdentifier;
    };

    // The installed application whose folder holds an executable, if any.
    std::function<std::optional<Application>(const QString& executablePath)> enclosingApplication;
    // The name a process is shown under and its owner, from its own name, its
    // program, the running application it is and its nearest ancestor application.
    std::function<ProcessOwnerResolution(const QString& rawName, const std::optional<QString>& executablePath,
                                         const std::optional<QString>& runningAppName,
                                         const std::optional<QString>& runningBundleID,
                                         const std::optional<QString>& ancestorAppName,
                                         const std::optional<QString>& ancestorBundleID)>
        resolve;
};

// Asked once per fresh sample, so that one sample sees one view of the
// installed applications.
using ProcessOwnerLookupSource = std::function<ProcessOwnerLookup()>;

} // namespace quorvel

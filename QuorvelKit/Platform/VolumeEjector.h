#pragma once

#include <QString>

namespace quorvel {

// How an eject request ended, in words the user can act on.
struct EjectOutcome {
    enum class Kind {
        safeToRemove, // unmounted, and the drive ejected or powered off (or there was nothing more to do)
        unmounted,    // unmounted, but the drive stays on (another volume of it is mounted, or it refused)
        failed,       // still mounted: `reason` says why
    };
    Kind kind = Kind::failed;
    QString reason; // empty for safeToRemove; the system's own words where it gave any

    bool operator==(const EjectOutcome&) const = default;

    bool isUnmounted() const { return kind != Kind::failed; }
};

// Unmounts a volume and ejects or powers off its drive. Blocks until the
// system answers or gives up: never call from the main thread.
class VolumeEjector {
public:
    virtual ~VolumeEjector() = default;
    virtual EjectOutcome eject(const QString& mountPath) = 0;
};

} // namespace quorvel

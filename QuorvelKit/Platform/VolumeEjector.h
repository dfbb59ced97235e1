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

// Which drives an eject may touch: any the user picked, or only removable
// ones (an "eject all" never unmounts a drive the system runs from).
enum class EjectScope { anyDrive, removableOnly };

// Unmounts a volume and ejects or powers off its drive. Blocks until the
// system answers or gives up: never call from the main thread.
class VolumeEjector {
public:
    virtual ~VolumeEjector() = default;
    // A volume outside the scope stays mounted and fails saying why.
    virtual EjectOutcome eject(const QString& mountPath, EjectScope scope) = 0;
    EjectOutcome eject(const QString& mountPath) { return eject(mountPath, EjectScope::anyDrive); }
};

} // namespace quorvel

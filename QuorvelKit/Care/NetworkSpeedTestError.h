#pragma once

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Telemetry/ActiveConnectionMedium.h"

#include <optional>

namespace quorvel {

// Why a speed test gave no result. A cancelled test fails with
// CancellationError instead.
class NetworkSpeedTestError : public Error {
public:
    enum class Kind {
        connectionLost,     // the medium the test started on went away; `medium` names it
        alreadyRunning,     // this tester is running a test already
        serviceUnreachable, // no download came through and no upload was accepted
        downloadFailed,     // the service took uploads, but no download came through
        uploadFailed,       // downloads came through, but the service accepted no upload
    };

    static NetworkSpeedTestError connectionLost(ActiveConnectionMedium medium);
    static NetworkSpeedTestError alreadyRunning();
    static NetworkSpeedTestError serviceUnreachable();
    static NetworkSpeedTestError downloadFailed();
    static NetworkSpeedTestError uploadFailed();

    Kind kind() const noexcept { return m_kind; }
    std::optional<ActiveConnectionMedium> medium() const noexcept { return m_medium; }

private:
    NetworkSpeedTestError(Kind kind, std::optional<ActiveConnectionMedium> medium, QString description);

    Kind m_kind;
    std::optional<ActiveConnectionMedium> m_medium;
};

} // namespace quorvel

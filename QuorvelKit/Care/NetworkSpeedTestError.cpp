/*
 * Builds the errors a speed test can fail with. Each factory pairs a kind for code to branch on
 * with a translated sentence for the user, and the constructor is private, so new errors are made
 * through these factories.
 */
#include "QuorvelKit/Care/NetworkSpeedTestError.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

NetworkSpeedTestError::NetworkSpeedTestError(Kind kind, std::optional<ActiveConnectionMedium> medium,
                                             QString description)
    : Error(std::move(description)), m_kind(kind), m_medium(medium)
{
}

// Keeps the medium twice: as a value for callers and as its display name in the sentence, where it
// replaces %@. The other factories pass no medium, so medium() is empty for them.
NetworkSpeedTestError NetworkSpeedTestError::connectionLost(ActiveConnectionMedium medium)
{
    return NetworkSpeedTestError(
        Kind::connectionLost, medium,
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The %@ connection went away during the speed test."),
                {displayName(medium)}));
}

NetworkSpeedTestError NetworkSpeedTestError::alreadyRunning()
{
    return NetworkSpeedTestError(Kind::alreadyRunning, std::nullopt,
                                 kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A speed test is already running.")));
}

NetworkSpeedTestError NetworkSpeedTestError::serviceUnreachable()
{
    // The text is translated when the error is created and stored with it, as in the other
    // factories.
    return NetworkSpeedTestError(Kind::serviceUnreachable, std::nullopt,
                                 kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The speed-test server could not be reached or refused the test.")));
}

NetworkSpeedTestError NetworkSpeedTestError::downloadFailed()
{
    return NetworkSpeedTestError(Kind::downloadFailed, std::nullopt,
                                 kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No download came through from the speed-test server.")));
}

NetworkSpeedTestError NetworkSpeedTestError::uploadFailed()
{
    return NetworkSpeedTestError(Kind::uploadFailed, std::nullopt,
                                 kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The speed-test server accepted no upload.")));
}

} // namespace quorvel

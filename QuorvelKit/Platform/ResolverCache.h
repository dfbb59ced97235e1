#pragma once

#include <QString>

namespace quorvel {

// How a request to drop the DNS resolver's cache ended.
struct ResolverCacheFlush {
    enum class Outcome {
        flushed,
        // No resolver with a cache runs (or there is no system bus).
        missing,
        // The administrator's authorization was refused or could not be asked.
        refused,
        // The resolver did not answer before the deadline.
        noAnswer,
        // The resolver answered with an error of its own.
        failed,
    };
    Outcome outcome = Outcome::failed;
    QString errorName;    // the D-Bus error's name; empty when flushed
    QString errorMessage; // the resolver's own words, when it gave any
};

// The system's DNS resolver cache. The call blocks for up to `timeoutMs`,
// during which the system may ask the user for an administrator's
// authorization: never call from the main thread.
class ResolverCache {
public:
    virtual ~ResolverCache() = default;
    virtual ResolverCacheFlush flush(int timeoutMs) = 0;
};

} // namespace quorvel

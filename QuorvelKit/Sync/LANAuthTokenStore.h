#pragma once

#include <QString>

namespace quorvel {

class CloudKeyStorage;
class RandomSource;
class Settings;

// The LAN pairing token: kept in the Secret Service, else (on a machine
// without one) in a 0600 file; made once and the same across launches, so
// that paired requesters keep working. A token left under the old settings key
// is moved into that storage and the settings entry removed.
//
// Without a keyring on the machine (no Secret Service on the session bus, or
// one that cannot serve) the file alone keeps the token. A keyring that is
// there but does not answer (locked, silent) leaves the token unknown: the
// caller keeps the listener off and asks again later. A new token is made only
// when every storage there is answers that it holds none. The token is never
// logged.
class LANAuthTokenStore {
public:
    static constexpr const char* legacySettingsKey = "quorvel_lan_remote_auth_token_v1";
    static constexpr int minimumTokenCharacters = 32;
    static constexpr int generatedTokenBytes = 16; // 32 lower-case hexadecimal digits

    enum class Status { ready, unavailable };
    struct Result {
        Status status = Status::unavailable;
        QString token;  // set when ready
        QString reason; // when unavailable: why, for the log; never holds the token
    };

    LANAuthTokenStore(CloudKeyStorage& keyring, CloudKeyStorage& file, Settings& settings, RandomSource& random);

    // Blocks while the storages answer; call it off the main thread.
    Result load();

private:
    bool store(const QString& token, bool keyringWorks);
    void forgetLegacyEntry();

    CloudKeyStorage& m_keyring;
    CloudKeyStorage& m_file;
    Settings& m_settings;
    RandomSource& m_random;
};

} // namespace quorvel

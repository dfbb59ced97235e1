#pragma once

#include "QuorvelKit/Platform/CloudKeyStorage.h"

namespace quorvel {

// The account key in the desktop's Secret Service (GNOME Keyring, KWallet, ...)
// through QtKeychain. Each call waits at most `timeoutMs` for the service; an
// unlock prompt the user leaves open counts as "unavailable", never as "no key".
class SecretServiceKeyStorage : public CloudKeyStorage {
public:
    explicit SecretServiceKeyStorage(int timeoutMs = 15000);

    ReadResult read() override;
    bool write(const QByteArray& key) override;
    void erase() override;
    QString changeToken() const override { return {}; }

private:
    int m_timeoutMs;
};

} // namespace quorvel

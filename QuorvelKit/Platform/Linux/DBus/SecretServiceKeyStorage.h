#pragma once

#include "QuorvelKit/Platform/CloudKeyStorage.h"

namespace quorvel {

// One secret in the desktop's Secret Service (GNOME Keyring, KWallet, ...)
// through QtKeychain: by default the cloud account key. Each call waits at most
// `timeoutMs` for the service; an unlock prompt the user leaves open counts as
// "unavailable", never as "no key".
//
// A session bus on which no keyring exists (nothing owns or can start the
// Secret Service, or what answers there cannot serve it, and no KWallet daemon
// either) reads as "noBackend", so callers keep the secret in their file
// instead. A keyring that is there but locked or silent stays "unavailable".
class SecretServiceKeyStorage : public CloudKeyStorage {
public:
    // Where the secret is filed and how long a stored one may be; a stored
    // value of another length reads as damaged ("unavailable").
    struct Item {
        QString service;
        QString key;
        qsizetype minimumBytes = 1;
        qsizetype maximumBytes = 1;
    };
    static Item accountKeyItem();

    explicit SecretServiceKeyStorage(int timeoutMs = 15000);
    explicit SecretServiceKeyStorage(Item item, int timeoutMs = 15000);

    ReadResult read() override;
    bool write(const QByteArray& key) override;
    void erase() override;
    QString changeToken() const override { return {}; }

private:
    Item m_item;
    int m_timeoutMs;
};

} // namespace quorvel

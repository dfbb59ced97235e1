#pragma once

#include "QuorvelKit/Platform/CloudKeyStorage.h"

namespace quorvel {

// The account key in the Secret Service, else in a private file.
//
// A small marker file beside the settings (no secret in it) remembers where the
// key was last stored. Once the key lives in the Secret Service, a Secret
// Service that fails to answer makes the key "unavailable" rather than missing,
// so a locked keyring never leads to a second, different key in the file. The
// marker changes with every stored key, which lets the other program notice a
// key that this one joined with.
class FallbackCloudKeyStorage : public CloudKeyStorage {
public:
    FallbackCloudKeyStorage(CloudKeyStorage& primary, CloudKeyStorage& fallback, QString markerPath);

    ReadResult read() override;
    bool write(const QByteArray& key) override;
    void erase() override;
    QString changeToken() const override;

private:
    enum class Place { unknown, primary, fallback };
    Place storedPlace() const;
    void setStoredPlace(Place place);

    CloudKeyStorage& m_primary;
    CloudKeyStorage& m_fallback;
    QString m_markerPath;
};

} // namespace quorvel

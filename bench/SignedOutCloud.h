#pragma once

#include "QuorvelKit/Platform/CloudKeyValueStore.h"

namespace quorvel::bench {

// A cloud store of a user who is not signed in: nothing is kept or read, as
// on a computer without a sync folder set up.
class SignedOutCloud : public CloudKeyValueStore {
public:
    QVariant object(const QString&) const override { return {}; }
    QVariantMap dictionaryRepresentation() const override { return {}; }
    bool set(const QString&, const QVariant&) override { return false; }
    bool remove(const QString&) override { return false; }
    bool synchronize() override { return false; }
    bool isSignedIn() const override { return false; }
    QString unavailableReason() const override { return QStringLiteral("signed out"); }
};

} // namespace quorvel::bench

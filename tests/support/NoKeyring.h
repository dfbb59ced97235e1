#pragma once

#include "QuorvelKit/Platform/CloudKeyStorage.h"

#include <QString>

namespace quorvel::test {

// No keyring in the test session: the account key lives in its file.
class NoKeyring final : public CloudKeyStorage {
public:
    ReadResult read() override { return {Status::noBackend, {}, QStringLiteral("no keyring here")}; }
    bool write(const QByteArray&) override { return false; }
    void erase() override {}
    QString changeToken() const override { return {}; }
};

} // namespace quorvel::test

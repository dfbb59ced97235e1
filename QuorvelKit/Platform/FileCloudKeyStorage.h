#pragma once

#include "QuorvelKit/Platform/CloudKeyStorage.h"

namespace quorvel {

// The account key in a private file (mode 0600, written atomically), for
// machines without a Secret Service.
class FileCloudKeyStorage : public CloudKeyStorage {
public:
    explicit FileCloudKeyStorage(QString path);

    ReadResult read() override;
    bool write(const QByteArray& key) override;
    void erase() override;
    QString changeToken() const override;

    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace quorvel

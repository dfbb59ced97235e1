#pragma once

#include "QuorvelKit/Platform/CloudKeyStorage.h"

namespace quorvel {

// A secret in a private file (mode 0600, written atomically), for machines
// without a Secret Service: by default the 32-byte account key. A stored value
// outside the given length reads as damaged ("unavailable").
class FileCloudKeyStorage : public CloudKeyStorage {
public:
    explicit FileCloudKeyStorage(QString path);
    FileCloudKeyStorage(QString path, qsizetype minimumBytes, qsizetype maximumBytes);

    ReadResult read() override;
    bool write(const QByteArray& key) override;
    void erase() override;
    QString changeToken() const override;

    const QString& path() const { return m_path; }

private:
    QString m_path;
    qsizetype m_minimumBytes;
    qsizetype m_maximumBytes;
};

} // namespace quorvel

#pragma once

#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

// The Trash refused an item (missing item, no Trash folder on its file
// system, no permission). The description is the file system's reason.
class TrashError : public Error {
public:
    TrashError(QString path, const QString& reason);
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace quorvel

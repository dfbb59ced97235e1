#pragma once

#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

// A folder could not be opened or listed: it is gone, not a folder reached
// through real folders, or closed to this user.
class UnreadableFolderError : public Error {
public:
    explicit UnreadableFolderError(QString path);
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace quorvel

#pragma once

#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

// Moving an item to the Trash did not answer before its deadline (and the item
// was still in its place when the deadline passed).
class TrashTimedOutError : public Error {
public:
    explicit TrashTimedOutError(QString path);
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace quorvel

#pragma once

#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

// A failed request to the record store. The codes keep the numbers callers
// test for (unknown item 11, rejected request 15, internal error 1).
class CloudRecordError : public Error {
public:
    enum class Code {
        internalError = 1,
        notAuthenticated = 9,
        unknownItem = 11,
        serverRejectedRequest = 15,
        assetFileNotFound = 16,
        limitExceeded = 27,
    };

    CloudRecordError(Code code, QString description);
    Code code() const noexcept { return m_code; }

private:
    Code m_code;
};

} // namespace quorvel

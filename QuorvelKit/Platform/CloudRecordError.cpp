/*
 * Hands the text to Error and keeps the code beside it.
 */
#include "QuorvelKit/Platform/CloudRecordError.h"

namespace quorvel {

CloudRecordError::CloudRecordError(Code code, QString description)
    : Error(std::move(description))
    , m_code(code)
{
}

} // namespace quorvel

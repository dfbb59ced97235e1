/*
 * Stores the text in both encodings, so what()'s pointer stays valid.
 */
#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

Error::Error(QString description)
    : m_description(std::move(description)), m_utf8(m_description.toUtf8())
{
}

} // namespace quorvel

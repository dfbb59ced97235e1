#include "QuorvelKit/Stores/JsonStoreFile.h"

#include "QuorvelKit/Stores/FiniteJson.h"

#include <QtDebug>

namespace quorvel {

void JsonStoreFile::save(const QJsonValue& document, const std::function<Date()>& clock)
{
    const auto bytes = encodeFiniteJson(document);
    if (!bytes)
        return;
    // Without the damaged copy safely aside, leave the file alone; the store's
    // memory keeps the state and the next save tries again.
    if (m_damaged) {
        const auto aside = files::moveDamagedFileAside(m_path, clock().toDateTime());
        if (QFileInfo::exists(m_path) && !aside)
            return;
        if (aside)
            qWarning().noquote() << QStringLiteral("The %1 could not be read; it was moved to %2.").arg(m_description, *aside);
        m_damaged = false;
    }
    files::writeAtomically(m_path, *bytes);
}

} // namespace quorvel

/*
 * Keeps one deletion time per id and carries the set to and from JSON bytes. Decoding and merging
 * both go through add, which keeps the latest time, so merging two sets gives the same entries in
 * either order and repeating a merge changes nothing. Old entries stay until prune is called.
 */
#include "QuorvelKit/Stores/DeletionTombstones.h"

#include "QuorvelKit/Foundation/Json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quorvel {

std::optional<DeletionTombstones> DeletionTombstones::fromBytes(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    DeletionTombstones out;
    for (const QJsonValue& v : doc.array()) {
        // The try sits inside the loop so that a bad entry costs only itself.
        try {
            const json::ObjectReader r(v, QString());
            out.add(r.required<QUuid>("id"), r.required<Date>("deletedAt"));
        } catch (const DecodeError&) {
        }
    }
    return out;
}

QByteArray DeletionTombstones::toBytes() const
{
    // QHash has no fixed order, so equal sets may produce different bytes.
    QJsonArray array;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        array.append(json::ObjectWriter().put("id", it.key()).put("deletedAt", it.value()).take());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

void DeletionTombstones::add(const QUuid& id, Date deletedAt)
{
    auto it = m_entries.find(id);
    if (it == m_entries.end())
        m_entries.insert(id, deletedAt);
    else if (*it < deletedAt)
        *it = deletedAt;
}

void DeletionTombstones::merge(const DeletionTombstones& other)
{
    for (auto it = other.m_entries.cbegin(); it != other.m_entries.cend(); ++it)
        add(it.key(), it.value());
}

void DeletionTombstones::prune(Date now)
{
    // An entry exactly 90 days old is still kept.
    const Date cutoff = now.addingSeconds(-lifetimeSeconds);
    m_entries.removeIf([&](const auto& it) { return it.value() < cutoff; });
}

} // namespace quorvel

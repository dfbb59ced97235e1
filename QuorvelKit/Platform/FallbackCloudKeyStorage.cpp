#include "QuorvelKit/Platform/FallbackCloudKeyStorage.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/CloudSeal.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorvel {
namespace {

const QString primaryText = QStringLiteral("secretService");
const QString fallbackText = QStringLiteral("file");

} // namespace

FallbackCloudKeyStorage::FallbackCloudKeyStorage(CloudKeyStorage& primary, CloudKeyStorage& fallback, QString markerPath)
    : m_primary(primary)
    , m_fallback(fallback)
    , m_markerPath(std::move(markerPath))
{
}

FallbackCloudKeyStorage::Place FallbackCloudKeyStorage::storedPlace() const
{
    auto bytes = files::readAll(m_markerPath);
    if (!bytes)
        return Place::unknown;
    const QString storage = QJsonDocument::fromJson(*bytes).object().value(QLatin1String("storage")).toString();
    if (storage == primaryText)
        return Place::primary;
    if (storage == fallbackText)
        return Place::fallback;
    return Place::unknown;
}

void FallbackCloudKeyStorage::setStoredPlace(Place place)
{
    QJsonObject marker;
    marker.insert(QLatin1String("storage"), place == Place::primary ? primaryText : fallbackText);
    // A fresh id on every write: the other program sees the marker change.
    marker.insert(QLatin1String("id"), QString::fromLatin1(CloudSeal::randomBytes(8).toHex()));
    files::writeAtomically(m_markerPath, QJsonDocument(marker).toJson(QJsonDocument::Compact));
}

CloudKeyStorage::ReadResult FallbackCloudKeyStorage::read()
{
    switch (storedPlace()) {
    case Place::fallback:
        return m_fallback.read();
    case Place::primary: {
        ReadResult r = m_primary.read();
        if (r.status == Status::noBackend)
            r.status = Status::unavailable; // the key is there, the service is not
        return r;
    }
    case Place::unknown:
        break;
    }
    // No key stored yet (or the marker was lost): take whatever key exists, from
    // either place. A Secret Service that fails here holds no key of ours, so the
    // first key may be made and will end in the file.
    ReadResult primary = m_primary.read();
    if (primary.status == Status::found)
        return primary;
    ReadResult fallback = m_fallback.read();
    if (fallback.status == Status::found || fallback.status == Status::unavailable)
        return fallback;
    return {Status::notFound, {}, {}};
}

bool FallbackCloudKeyStorage::write(const QByteArray& key)
{
    if (m_primary.write(key)) {
        setStoredPlace(Place::primary);
        m_fallback.erase(); // no stale copy of an earlier key stays behind
        return true;
    }
    if (!m_fallback.write(key))
        return false;
    setStoredPlace(Place::fallback);
    return true;
}

void FallbackCloudKeyStorage::erase()
{
    m_primary.erase();
    m_fallback.erase();
    QFile::remove(m_markerPath);
}

QString FallbackCloudKeyStorage::changeToken() const
{
    return QString::fromUtf8(files::readAll(m_markerPath).value_or(QByteArray())) + m_fallback.changeToken();
}

} // namespace quorvel

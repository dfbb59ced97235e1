/*
 * Holds the cloud account key in memory, with the seal built from it, and keeps both in step with
 * the key storage. The constructor reads the stored key or, if allowed, makes one; otherwise it
 * leaves a reason why there is none. Later keys arrive through store(), for a new or joined key,
 * or through reloadIfChanged(), for one written elsewhere. All these paths end in adopt(), and the
 * last two then emit keyChanged().
 */
#include "QuorvelKit/Platform/CloudAccount.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/CloudKeyStorage.h"

#include <QLoggingCategory>
#include <QStandardPaths>

#include <string.h>

namespace quorvel {

Q_LOGGING_CATEGORY(lcCloudAccount, "quorvel.cloud.account")

CloudAccount::CloudAccount(CloudKeyStorage& storage, QString lockFilePath, bool createWhenMissing, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_lockFilePath(std::move(lockFilePath))
{
    files::FileLock lock(m_lockFilePath);
    // Taken before the read, so a write that lands between the two leaves an older token here and
    // reloadIfChanged() still notices it.
    m_changeToken = m_storage.changeToken();
    const CloudKeyStorage::ReadResult r = m_storage.read();
    switch (r.status) {
    case CloudKeyStorage::Status::found:
        adopt(r.key);
        return;
    case CloudKeyStorage::Status::notFound:
    case CloudKeyStorage::Status::noBackend:
        if (!createWhenMissing) {
            m_unavailableReason = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer has not joined a cloud account yet."));
            return;
        }
        // Only the lock holder may create a key; two programs starting together could otherwise
        // each write a different one.
        if (!lock.isLocked()) {
            // Another program is making the key right now; it will be picked up later.
            m_unavailableReason = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cloud account key is not available."));
            return;
        }
        {
            const QByteArray key = CloudSeal::randomBytes(CloudSeal::accountKeyBytes);
            if (!m_storage.write(key)) {
                m_unavailableReason = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cloud account key could not be stored."));
                return;
            }
            qCInfo(lcCloudAccount) << "made a new cloud account key";
            m_changeToken = m_storage.changeToken();
            adopt(key);
        }
        return;
    // Unlike notFound, this never leads to a new key, even with createWhenMissing: writing one
    // could replace a key that exists but cannot be read now.
    case CloudKeyStorage::Status::unavailable:
        qCWarning(lcCloudAccount) << "cloud account key unavailable:" << r.reason;
        m_unavailableReason = r.damaged ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The account key kept on this computer is "
                                                                               "damaged. Join your account again from "
                                                                               "another computer, or make a new key."))
                                        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cloud account key is not available."));
        return;
    }
}

CloudAccount::~CloudAccount()
{
    if (!m_key.isEmpty())
        explicit_bzero(m_key.data(), static_cast<size_t>(m_key.size()));
}

CloudAccount& CloudAccount::shared()
{
    return SharedInstance<CloudAccount>::get("CloudAccount::shared()");
}

void CloudAccount::adopt(const QByteArray& key)
{
    if (!m_key.isEmpty())
        explicit_bzero(m_key.data(), static_cast<size_t>(m_key.size()));
    m_key = key;
    // QByteArray shares its buffer on copy. With a buffer of its own, the later wipe clears these
    // bytes rather than a fresh copy made by data().
    m_key.detach();
    m_seal.emplace(key);
    m_unavailableReason.clear();
}

QString CloudAccount::fingerprint() const
{
    return m_seal ? m_seal->fingerprint() : QString();
}

std::function<std::optional<JoinOffers::Made>(Date now)> CloudAccount::joinOfferMaker(const JoinOffers& offers) const
{
    if (m_key.isEmpty())
        return {};
    // The pointer-and-size constructor copies the bytes, so the maker shares no buffer with m_key
    // and keeps offering this key even after another is adopted.
    return [offers, key = QByteArray(m_key.constData(), m_key.size())](Date now) { return offers.make(key, now); };
}

void CloudAccount::store(const QByteArray& key)
{
    files::FileLock lock(m_lockFilePath);
    // Written before adopt(), so a failed write throws with the old key still in use.
    if (!m_storage.write(key))
        throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cloud account key could not be stored.")));
    // Records the token of this write, so reloadIfChanged() does not take it for another
    // program's.
    m_changeToken = m_storage.changeToken();
    adopt(key);
    emit keyChanged();
}

void CloudAccount::createNewKey()
{
    store(CloudSeal::randomBytes(CloudSeal::accountKeyBytes));
}

void CloudAccount::join(const JoinOffer& offer)
{
    if (offer.state != JoinOffer::State::open || offer.accountKey.size() != CloudSeal::accountKeyBytes)
        throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cloud account key could not be stored.")));
    // Joining the account already in use writes nothing and emits no signal.
    if (offer.accountKey == m_key)
        return;
    store(offer.accountKey);
}

bool CloudAccount::reloadIfChanged()
{
    const QString token = m_storage.changeToken();
    if (token.isEmpty() || token == m_changeToken)
        return false;
    m_changeToken = token;
    const CloudKeyStorage::ReadResult r = m_storage.read();
    // A failed read keeps the current key, and an identical key rewritten under a new token is not
    // announced.
    if (r.status != CloudKeyStorage::Status::found || r.key == m_key)
        return false;
    adopt(r.key);
    // Said here, whichever watch noticed the change first: the program's own
    // folder watch, or a store's rescan of the sync folder.
    qCInfo(lcCloudAccount) << "took the account key another program stored";
    emit keyChanged();
    return true;
}

} // namespace quorvel

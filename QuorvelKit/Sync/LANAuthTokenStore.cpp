#include "QuorvelKit/Sync/LANAuthTokenStore.h"

#include "QuorvelKit/Platform/CloudKeyStorage.h"
#include "QuorvelKit/Platform/RandomSource.h"
#include "QuorvelKit/Platform/Settings.h"

namespace quorvel {
namespace {

bool isUsableToken(const QString& token)
{
    return token.size() >= LANAuthTokenStore::minimumTokenCharacters;
}

// A stored token too short to derive keys from serves nobody: it counts as none.
bool holdsUsableToken(const CloudKeyStorage::ReadResult& read)
{
    return read.status == CloudKeyStorage::Status::found && isUsableToken(QString::fromUtf8(read.key));
}

QString describe(const QString& reason)
{
    return reason.isEmpty() ? QStringLiteral("no reason given") : reason;
}

} // namespace

LANAuthTokenStore::LANAuthTokenStore(CloudKeyStorage& keyring, CloudKeyStorage& file, Settings& settings,
                                     RandomSource& random)
    : m_keyring(keyring)
    , m_file(file)
    , m_settings(settings)
    , m_random(random)
{
}

LANAuthTokenStore::Result LANAuthTokenStore::load()
{
    const CloudKeyStorage::ReadResult keyring = m_keyring.read();
    if (holdsUsableToken(keyring)) {
        forgetLegacyEntry();
        return {Status::ready, QString::fromUtf8(keyring.key), {}};
    }
    // The token may well be in there: never replace it on a failed read.
    if (keyring.status == CloudKeyStorage::Status::unavailable)
        return {Status::unavailable, {},
                QStringLiteral("the keyring, which may hold the pairing token, did not answer (%1)")
                    .arg(describe(keyring.reason))};
    const bool keyringWorks = keyring.status != CloudKeyStorage::Status::noBackend;

    const CloudKeyStorage::ReadResult file = m_file.read();
    if (holdsUsableToken(file)) {
        forgetLegacyEntry();
        return {Status::ready, QString::fromUtf8(file.key), {}};
    }
    if (file.status == CloudKeyStorage::Status::unavailable)
        return {Status::unavailable, {},
                QStringLiteral("the pairing token file cannot be read (%1)").arg(describe(file.reason))};

    const QString legacy = m_settings.string(QString::fromLatin1(legacySettingsKey)).value_or(QString());
    if (isUsableToken(legacy)) {
        // Requesters paired with it keep working. While no storage takes it,
        // the settings entry stays where it is, so nothing is lost.
        if (store(legacy, keyringWorks))
            forgetLegacyEntry();
        return {Status::ready, legacy, {}};
    }

    QByteArray bytes(generatedTokenBytes, Qt::Uninitialized);
    if (!m_random.fill(bytes.data(), bytes.size()))
        return {Status::unavailable, {}, QStringLiteral("no random bytes for a new pairing token")};
    const QString token = QString::fromLatin1(bytes.toHex());
    // A token that cannot be kept would change with the next launch and strand
    // whoever pairs with it now: without storage the listener stays off.
    if (!store(token, keyringWorks))
        return {Status::unavailable, {},
                keyringWorks ? QStringLiteral("neither the keyring nor the pairing token file can keep a new token")
                             : QStringLiteral("there is no keyring (%1) and the pairing token file cannot be written")
                                   .arg(describe(keyring.reason))};
    forgetLegacyEntry();
    return {Status::ready, token, {}};
}

bool LANAuthTokenStore::store(const QString& token, bool keyringWorks)
{
    const QByteArray bytes = token.toUtf8();
    if (keyringWorks && m_keyring.write(bytes)) {
        m_file.erase(); // no second copy stays behind
        return true;
    }
    return m_file.write(bytes);
}

void LANAuthTokenStore::forgetLegacyEntry()
{
    const QString key = QString::fromLatin1(legacySettingsKey);
    if (m_settings.hasStoredValue(key))
        m_settings.remove(key);
}

} // namespace quorvel

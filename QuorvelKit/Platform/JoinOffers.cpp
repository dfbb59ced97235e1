/*
 * Lets two computers pair by leaving files for each other in a shared folder. make() writes an
 * offer, find() tries an entered code on the offers there, markJoined() leaves the answer,
 * isJoined() notices it and retire() rewrites the offer without its key. The object keeps only the
 * folder and its own writer id; the progress of a pairing lies in the files. The caller must keep
 * the Made from make(), since retire() seals with its key. Which files a writer may remove is
 * decided by the writer part of their names.
 */
#include "QuorvelKit/Platform/JoinOffers.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/PairingCode.h"
#include "QuorvelKit/Platform/SealedFile.h"

#include <QLoggingCategory>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace quorvel {

// Says what happens to offers and markers; never a code, a key or an offer's content.
Q_LOGGING_CATEGORY(lcJoinOffers, "quorvel.cloud.pairing")

namespace {

// A joined marker is a few hundred bytes.
constexpr qint64 maxMarkerBytes = 4096;

using Use = SyncFolder::Use;

// The writtenAt of a marker this writer wrote, read without opening it: its
// seal may be of a key this computer no longer holds, and it is our own file.
std::optional<Date> markerWrittenAt(const QByteArray& bytes)
{
    try {
        return json::ObjectReader(json::parse(bytes), QString()).required<Date>("writtenAt");
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

} // namespace

const QString JoinOffers::offerExtension = QStringLiteral(".qoffer");
const QString JoinOffers::joinedExtension = QStringLiteral(".qjoined");

JoinOffers::JoinOffers(SyncFolder folder, QString writer)
    : m_folder(std::move(folder))
    , m_writer(std::move(writer))
{
}

bool JoinOffers::prepare() const
{
    if (!m_folder.prepare())
        return false;
    const files::PrivateFolder pairing = m_folder.openPairingFolder(Use::writing);
    // Adding and removing files in a folder takes both write and search permission. AT_EACCESS
    // tests them for the effective user, the one that file operations act as.
    return pairing && ::faccessat(pairing.descriptor(), ".", W_OK | X_OK, AT_EACCESS) == 0;
}

std::optional<JoinOffers::Made> JoinOffers::make(const QByteArray& accountKey, Date now) const
{
    Made made;
    made.code = PairingCode::generate();
    // 16 random bytes in hexadecimal give the 32 lower-case digits that an offer id must have to
    // be read back.
    made.offer.offerID = QString::fromLatin1(CloudSeal::randomBytes(16).toHex());
    made.offer.writer = m_writer;
    made.offer.state = JoinOffer::State::open;
    made.offer.writtenAt = now;
    made.offer.expiresAt = now.addingSeconds(JoinOffer::lifetimeSeconds);
    made.offer.accountKey = accountKey;
    // Deriving the key may throw; at this point no file has been written, so nothing is left
    // behind.
    made.key = std::make_shared<const JoinOfferKey>(JoinOfferKey::make(made.code));
    files::PrivateFolder folder = m_folder.openPairingFolder(Use::writing);
    if (!folder.write(SyncFolder::fileName(made.offer.offerID, m_writer, offerExtension), made.key->seal(made.offer))) {
        qCWarning(lcJoinOffers).noquote() << "a join offer could not be written:" << folder.error();
        return std::nullopt;
    }
    qCInfo(lcJoinOffers) << "wrote a join offer";
    return made;
}

bool JoinOffers::hasJoinedMarker(const QString& offerID, const CloudSeal& seal, bool othersOnly) const
{
    files::PrivateFolder folder = m_folder.openPairingFolder(Use::reading);
    for (const SyncFolder::FileStat& file : SyncFolder::listFiles(folder, joinedExtension)) {
        const std::optional<SyncFolder::ParsedName> name = SyncFolder::parseFileName(file.name, joinedExtension);
        // The name only selects candidates, so markers of other offers are not read. With
        // othersOnly, this writer's own marker does not count either.
        if (!name || name->escapedSubject != offerID || (othersOnly && name->writer == m_writer))
            continue;
        const std::optional<QByteArray> bytes = folder.read(file.name, maxMarkerBytes);
        if (!bytes)
            continue;
        const std::optional<SealedFile> marker = SealedFile::decode(*bytes, SealedFile::Kind::joinMarker, seal);
        // The sealed subject and writer must repeat the name; a marker renamed to answer another
        // offer is passed over, and the search goes on.
        if (marker && marker->subject == offerID && marker->writer == name->writer)
            return true;
    }
    return false;
}

bool JoinOffers::isJoined(const QString& offerID, const CloudSeal& seal) const
{
    return hasJoinedMarker(offerID, seal, true);
}

// The id and writer are those make() used, so the used offer goes to the same file name as the
// open one. Its times are kept too, so it expires when the open offer would have.
bool JoinOffers::retire(const Made& made) const
{
    JoinOffer used = made.offer;
    used.state = JoinOffer::State::used;
    used.accountKey.clear();
    files::PrivateFolder folder = m_folder.openPairingFolder(Use::writing);
    if (!folder.write(SyncFolder::fileName(used.offerID, m_writer, offerExtension), made.key->seal(used))) {
        qCWarning(lcJoinOffers).noquote() << "a used join offer could not be written:" << folder.error();
        return false;
    }
    qCInfo(lcJoinOffers) << "a computer joined through a join offer; it holds no key any more";
    return true;
}

bool JoinOffers::withdraw(const QString& offerID) const
{
    files::PrivateFolder folder = m_folder.openPairingFolder(Use::reading);
    // A missing folder means the offer is gone already, which counts as success; failure to open
    // it for another reason does not.
    if (!folder)
        return folder.problem() == files::PrivateFolder::Problem::missing;
    return folder.remove(SyncFolder::fileName(offerID, m_writer, offerExtension));
}

void JoinOffers::sweep(const std::optional<CloudSeal>& seal, Date now) const
{
    files::PrivateFolder folder = m_folder.openPairingFolder(Use::reading);
    if (!folder)
        return;
    for (const SyncFolder::FileStat& file : SyncFolder::listFiles(folder, offerExtension)) {
        const std::optional<SyncFolder::ParsedName> name = SyncFolder::parseFileName(file.name, offerExtension);
        if (!name || name->writer != m_writer)
            continue;
        const std::optional<QByteArray> bytes = folder.read(file.name, JoinOfferKey::maxFileBytes);
        const std::optional<JoinOfferKey::Clear> clear = bytes ? JoinOfferKey::readClear(*bytes) : std::nullopt;
        // A file of ours that is no offer (cut short, damaged) holds nothing to keep.
        const bool gone = !clear || clear->offerID != name->escapedSubject || !(now < clear->expiresAt)
                          || (clear->state == JoinOffer::State::open && seal && isJoined(clear->offerID, *seal));
        // The marker test stands last in the condition because it lists the folder again. Without
        // a seal it is skipped, and an open offer then stays until its expiry.
        if (gone && folder.remove(file.name))
            qCInfo(lcJoinOffers) << "took away a join offer that no longer works";
    }
    for (const SyncFolder::FileStat& file : SyncFolder::listFiles(folder, joinedExtension)) {
        const std::optional<SyncFolder::ParsedName> name = SyncFolder::parseFileName(file.name, joinedExtension);
        if (!name || name->writer != m_writer)
            continue;
        const std::optional<QByteArray> bytes = folder.read(file.name, maxMarkerBytes);
        const std::optional<Date> writtenAt = bytes ? markerWrittenAt(*bytes) : std::nullopt;
        // Counted from the marker's own time, which outlasts the offer if the clocks agree: an
        // offer written at 0 expires at 600, while a marker written at 200 is kept until 800.
        if ((!writtenAt || !(now < writtenAt->addingSeconds(JoinOffer::lifetimeSeconds))) && folder.remove(file.name))
            qCInfo(lcJoinOffers) << "took away a joined marker of an offer that has expired";
    }
}

QList<JoinOffers::OfferFile> JoinOffers::offerFiles() const
{
    files::PrivateFolder folder = m_folder.openPairingFolder(Use::reading);
    QList<OfferFile> out;
    for (const SyncFolder::FileStat& file : SyncFolder::listFiles(folder, offerExtension)) {
        const std::optional<SyncFolder::ParsedName> name = SyncFolder::parseFileName(file.name, offerExtension);
        if (!name)
            continue;
        const std::optional<QByteArray> bytes = folder.read(file.name, JoinOfferKey::maxFileBytes);
        const std::optional<JoinOfferKey::Clear> clear = bytes ? JoinOfferKey::readClear(*bytes) : std::nullopt;
        // The name and the content say the same, or the file is passed over.
        if (clear && clear->offerID == name->escapedSubject && clear->writer == name->writer)
            out.append(OfferFile{file.name, *bytes, *clear});
    }
    // Equal times are ordered by name, so the same files give the same order whatever order the
    // folder lists them in.
    std::sort(out.begin(), out.end(), [](const OfferFile& a, const OfferFile& b) {
        return b.clear.writtenAt < a.clear.writtenAt || (a.clear.writtenAt == b.clear.writtenAt && a.name < b.name);
    });
    // Cut only after sorting, so it is the oldest offers that are dropped.
    if (out.size() > mostOffersTried)
        out.resize(mostOffersTried);
    return out;
}

JoinOffers::Found JoinOffers::find(const QString& code, Date now) const
{
    for (const OfferFile& file : offerFiles()) {
        // Each offer has its own salt, so the code's key is derived anew for each file. The first
        // offer that opens decides the outcome, and an Error from derive() ends the whole look-up.
        const std::optional<JoinOffer> offer = JoinOfferKey::derive(code, file.clear.salt).open(file.bytes);
        if (!offer)
            continue;
        Found found;
        found.offer = offer;
        // Used is tested before expired, so a code that has served is reported as used even after
        // its time. The marker test further down covers the time between another computer's
        // markJoined() and the writer's retire(). This writer's own marker is ignored there, so
        // the same computer can enter the code again.
        if (offer->state == JoinOffer::State::used)
            found.outcome = Found::Outcome::used;
        else if (offer->isExpiredAt(now))
            found.outcome = Found::Outcome::expired;
        else if (hasJoinedMarker(offer->offerID, CloudSeal(offer->accountKey), true))
            found.outcome = Found::Outcome::used;
        else
            found.outcome = Found::Outcome::open;
        // The account key leaves this method only with the outcome open.
        if (found.outcome != Found::Outcome::open)
            found.offer->accountKey.clear();
        return found;
    }
    return {};
}

// Needs an offer that find() returned as open, since the marker is sealed with its account key and
// find() clears that key for the other outcomes. The file name carries the joining computer's
// writer id, so two computers answering one offer use different files.
bool JoinOffers::markJoined(const JoinOffer& offer, Date now) const
{
    const SealedFile marker{SealedFile::Kind::joinMarker, {}, offer.offerID, m_writer, 0, now, {}};
    files::PrivateFolder folder = m_folder.openPairingFolder(Use::writing);
    if (!folder.write(SyncFolder::fileName(offer.offerID, m_writer, joinedExtension), marker.encode(CloudSeal(offer.accountKey)))) {
        qCWarning(lcJoinOffers).noquote() << "a joined marker could not be written:" << folder.error();
        return false;
    }
    return true;
}

QStringList JoinOffers::fileNames() const
{
    QStringList names;
    // Each text is the name, inode and modification time, such as "x.qoffer 42 1000", so a file
    // replaced under the same name, as retire() does, also changes the list.
    for (const files::PrivateFolder::Entry& entry : m_folder.openPairingFolder(Use::reading).entries())
        names.append(entry.name + QLatin1Char(' ') + QString::number(entry.inode) + QLatin1Char(' ')
                     + QString::number(entry.modifiedNs));
    names.sort();
    return names;
}

} // namespace quorvel

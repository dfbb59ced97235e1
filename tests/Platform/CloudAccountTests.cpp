#include "CloudTestSupport.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/AeadCrypto.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/FallbackCloudKeyStorage.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/SealedFile.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace quorvel;

namespace {

// A Secret Service whose answers the test sets.
struct ScriptedKeyStorage : CloudKeyStorage {
    Status readStatus = Status::notFound;
    bool writeWorks = true;
    QByteArray key;
    ReadResult read() override
    {
        if (readStatus == Status::notFound && !key.isEmpty())
            return {Status::found, key, {}};
        return {readStatus, {}, {}};
    }
    bool write(const QByteArray& k) override
    {
        if (writeWorks)
            key = k;
        return writeWorks;
    }
    void erase() override { key.clear(); }
    QString changeToken() const override { return {}; }
};

} // namespace

TEST(RandomBytes, ComeInTheCountAskedAndNeverRepeat)
{
    EXPECT_EQ(crypto::randomBytes(0), std::optional<QByteArray>(QByteArray()));
    EXPECT_FALSE(crypto::randomBytes(-1));
    // Past what one call of the kernel's generator returns at most (32 MiB).
    for (const int count : {1, 12, 32, 33 * 1024 * 1024}) {
        const auto first = crypto::randomBytes(count);
        const auto second = crypto::randomBytes(count);
        ASSERT_TRUE(first && second) << count;
        EXPECT_EQ(first->size(), count);
        if (count >= 12)
            EXPECT_NE(*first, *second) << count;
    }
    // Every byte of a long run is filled, not only its start.
    const QByteArray run = *crypto::randomBytes(33 * 1024 * 1024);
    EXPECT_NE(run.right(4096), QByteArray(4096, '\0'));
}

TEST(SealedFile, EveryClearMemberIsBoundToTheSeal)
{
    const CloudSeal seal(CloudSeal::randomBytes(32));
    SealedFile file{SealedFile::Kind::keyValue, {}, QStringLiteral("key"), QStringLiteral("W1"), 7, Date(1000.5), "payload"};
    const QByteArray bytes = file.encode(seal);
    ASSERT_EQ(SealedFile::decode(bytes, SealedFile::Kind::keyValue, seal), file);

    EXPECT_FALSE(SealedFile::decode(bytes, SealedFile::Kind::record, seal));
    EXPECT_FALSE(SealedFile::decode(bytes, SealedFile::Kind::keyValue, CloudSeal(CloudSeal::randomBytes(32))));
    const std::pair<const char*, const char*> edits[] = {
        {"\"key\":\"key\"", "\"key\":\"kez\""},
        {"\"writer\":\"W1\"", "\"writer\":\"W2\""},
        {"\"seq\":7", "\"seq\":8"},
        {"\"writtenAt\":1000.5", "\"writtenAt\":1001.5"},
        {"\"fmt\":1", "\"fmt\":2"},
    };
    for (const auto& [from, to] : edits) {
        QByteArray edited = bytes;
        ASSERT_TRUE(edited.contains(from)) << from;
        EXPECT_FALSE(SealedFile::decode(edited.replace(from, to), SealedFile::Kind::keyValue, seal)) << from;
    }
}

TEST(SealedFile, AnotherSpellingOfTheSameValuesNeverOpens)
{
    // Each edit flips one bit and keeps every value the same: the escape's hex
    // digit, the exponent's letter, an unused bit of the box's last Base64 letter.
    const CloudSeal seal(CloudSeal::randomBytes(32));
    const SealedFile file{SealedFile::Kind::keyValue, {}, QStringLiteral("key\x1b"), QStringLiteral("W1"), 7, Date(1e300), "p"};
    const QByteArray bytes = file.encode(seal);
    ASSERT_EQ(SealedFile::decode(bytes, SealedFile::Kind::keyValue, seal), file);

    const QString box = json::parse(bytes).toObject().value(QLatin1String("box")).toString();
    ASSERT_TRUE(box.endsWith(QLatin1Char('='))) << box.toStdString(); // 17 bytes: the last letter has 2 unused bits
    const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QString otherBox = box;
    const qsizetype last = box.indexOf(QLatin1Char('=')) - 1;
    otherBox[last] = QLatin1Char(alphabet[alphabet.indexOf(box[last].toLatin1()) ^ 1]);
    ASSERT_EQ(QByteArray::fromBase64(otherBox.toLatin1()), QByteArray::fromBase64(box.toLatin1()));

    const std::tuple<QByteArray, QByteArray, bool> edits[] = {
        {"\\u001b", "\\u001B", true},
        {"1e+300", "1E+300", true},
        {box.toLatin1(), otherBox.toLatin1(), false},
    };
    for (const auto& [from, to, sameJson] : edits) {
        QByteArray edited = bytes;
        ASSERT_TRUE(edited.contains(from)) << from.toStdString() << " in " << bytes.toStdString();
        edited.replace(from, to);
        if (sameJson)
            ASSERT_EQ(json::parse(edited), json::parse(bytes)) << edited.toStdString();
        EXPECT_FALSE(SealedFile::decode(edited, SealedFile::Kind::keyValue, seal)) << edited.toStdString();
    }
}

TEST(CloudAccount, TheFirstMachineMakesTheKeyAndTheOtherProgramFindsIt)
{
    QTemporaryDir dir;
    FileCloudKeyStorage storage(dir.filePath(QStringLiteral("account.key")));
    CloudAccount app(storage, dir.filePath(QStringLiteral("lock")));
    ASSERT_TRUE(app.hasKey());
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_FALSE(QFileInfo(storage.path()).permissions() & others);
    CloudAccount widgets(storage, dir.filePath(QStringLiteral("lock")), false);
    EXPECT_EQ(widgets.fingerprint(), app.fingerprint());

    // One program joins another account through its offer; the other picks
    // the key up on its next check.
    FileCloudKeyStorage otherStorage(dir.filePath(QStringLiteral("other.key")));
    CloudAccount elsewhere(otherStorage, dir.filePath(QStringLiteral("lock2")));
    const JoinOffers offers(SyncFolder(dir.filePath(QStringLiteral("sync"))), QStringLiteral("ELSEWHERE"));
    const std::optional<JoinOffers::Made> made = elsewhere.joinOfferMaker(offers)(Date::now());
    ASSERT_TRUE(made);
    QSignalSpy spy(&widgets, &CloudAccount::keyChanged);
    app.join(made->offer);
    EXPECT_EQ(app.fingerprint(), elsewhere.fingerprint());
    {
        // The pick-up is logged by the check that made it, whichever of the
        // program's watches called it first.
        const test::LogCapture log(QStringLiteral("quorvel.cloud.account"));
        const auto taken = [&] { return log.matching(QtInfoMsg, {QStringLiteral("took the account key another program stored")}); };
        EXPECT_TRUE(widgets.reloadIfChanged());
        EXPECT_EQ(taken().size(), 1) << log.dump();
        EXPECT_FALSE(widgets.reloadIfChanged());
        EXPECT_EQ(taken().size(), 1) << log.dump();
    }
    EXPECT_EQ(widgets.fingerprint(), elsewhere.fingerprint());
    EXPECT_EQ(spy.size(), 1);

    // An offer that holds no key (a used one) changes nothing.
    JoinOffer used = made->offer;
    used.state = JoinOffer::State::used;
    used.accountKey.clear();
    const QString before = app.fingerprint();
    EXPECT_THROW(app.join(used), Error);
    EXPECT_EQ(app.fingerprint(), before);
    // Without a key there is nothing to offer.
    FileCloudKeyStorage emptyStorage(dir.filePath(QStringLiteral("none.key")));
    EXPECT_FALSE(CloudAccount(emptyStorage, dir.filePath(QStringLiteral("lock3")), false).joinOfferMaker(offers));
}

TEST(FallbackCloudKeyStorage, KeepsTheKeyWhereItCanAndNeverMakesASecondOne)
{
    using Status = CloudKeyStorage::Status;
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("lock"));
    ScriptedKeyStorage secretService;
    FileCloudKeyStorage file(dir.filePath(QStringLiteral("account.key")));
    FallbackCloudKeyStorage storage(secretService, file, dir.filePath(QStringLiteral("marker.json")));

    // A working Secret Service takes the key; no file is left.
    CloudAccount first(storage, lock);
    ASSERT_TRUE(first.hasKey());
    EXPECT_EQ(secretService.key.size(), 32);
    EXPECT_FALSE(QFileInfo::exists(file.path()));

    // Once the key lives there, a keyring that does not answer means "no key now", not "make one".
    secretService.readStatus = Status::unavailable;
    CloudAccount locked(storage, lock);
    EXPECT_FALSE(locked.hasKey());
    EXPECT_FALSE(locked.unavailableReason().isEmpty());
    secretService.readStatus = Status::notFound;
    EXPECT_EQ(CloudAccount(storage, lock).fingerprint(), first.fingerprint());

    // A machine without a Secret Service keeps the key in the file, and finds it there again.
    QTemporaryDir dir2;
    ScriptedKeyStorage none;
    none.readStatus = Status::noBackend;
    none.writeWorks = false;
    FileCloudKeyStorage file2(dir2.filePath(QStringLiteral("account.key")));
    FallbackCloudKeyStorage storage2(none, file2, dir2.filePath(QStringLiteral("marker.json")));
    CloudAccount headless(storage2, lock);
    ASSERT_TRUE(headless.hasKey());
    EXPECT_TRUE(QFileInfo::exists(file2.path()));
    EXPECT_EQ(CloudAccount(storage2, lock).fingerprint(), headless.fingerprint());
}

/*
 * Runs UpdaterController against a web server on loopback, so a check really fetches a feed and
 * its detached signature over HTTP. A key pair generated in the fixture signs the feed, and
 * publish() puts both files on the server and points the settings at them, so it has to run before
 * a check that should reach the server. check() then starts a run and hands back the result that
 * checkFinished carries. The recorder's state, the clock and the running version are injected,
 * which keeps deferral, dates and comparisons fixed. The last test compares versions directly,
 * without fixture or server.
 */
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Settings/PreferencesUpdatesSection.h"
#include "Quorvel/Shell/UpdaterController.h"

#include "QuorvelKit/Foundation/UpdateFeedVerificationError.h"
#include "QuorvelKit/Platform/Settings.h"
#include "tests/support/TestSupport.h"

#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel {
namespace {

using Outcome = UpdaterController::CheckResult::Outcome;
using Kind = UpdaterController::CheckKind;

// The publisher's key pair, made for the test.
class PublisherKey {
public:
    PublisherKey()
    {
        // The free function is the deleter, so the context is released on every way out of the
        // constructor.
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                             &EVP_PKEY_CTX_free);
        EVP_PKEY* key = nullptr;
        // OpenSSL answers 1 for success. Only after both steps does m_key take ownership;
        // otherwise it stays null.
        if (context && EVP_PKEY_keygen_init(context.get()) == 1 && EVP_PKEY_keygen(context.get(), &key) == 1)
            m_key.reset(key);
    }

    QString publicKeyBase64() const
    {
        unsigned char raw[32];
        // Goes in as the size of the buffer and comes back as the number of bytes written; a raw
        // Ed25519 public key fills all 32.
        size_t length = sizeof raw;
        EVP_PKEY_get_raw_public_key(m_key.get(), raw, &length);
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), int(length)).toBase64());
    }

    QByteArray sign(const QByteArray& message) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        unsigned char signature[64];
        size_t length = sizeof signature;
        // Ed25519 hashes internally, so no digest may be named here, and OpenSSL offers it only as
        // a one-shot: the whole message goes to EVP_DigestSign rather than through update calls.
        // The 64 signature bytes become 88 Base64 characters.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key.get());
        EVP_DigestSign(context.get(), signature, &length, reinterpret_cast<const unsigned char*>(message.constData()),
                       size_t(message.size()));
        return QByteArray(reinterpret_cast<const char*>(signature), int(length)).toBase64();
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key{nullptr, &EVP_PKEY_free};
};

// Writes one item per version in the order given, so a test decides where the newest one stands.
// The enclosure's signature is 64 bytes of filler, of the right length for Ed25519 but made by no
// key; the signature these tests rely on is the one over the whole feed.
QByteArray feedWith(const QStringList& versions)
{
    QByteArray items;
    for (const QString& version : versions)
        items += "<item><title>Quorvel " + version.toUtf8() + "</title><ondrel:version>" + version.toUtf8()
               + "</ondrel:version><enclosure url=\"https://updates.quorvel.example/Quorvel-" + version.toUtf8()
               + ".tar.zst\" length=\"1000\" ondrel:edSignature=\""
               + QByteArray(64, 'A').toBase64() + "\"/></item>";
    return "<?xml version=\"1.0\"?><rss><channel><title>Quorvel</title>" + items + "</channel></rss>";
}

// A web server on loopback that serves fixed paths.
class FeedServer {
public:
    FeedServer()
    {
        // Everything here runs on the test's own thread, so requests are answered only while an
        // event loop turns, as it does inside QSignalSpy::wait().
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One newConnection signal can stand for several waiting connections, hence the loop
            // until none is left.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_buffer[socket] += socket->readAll();
                    // A request may arrive in pieces; it is answered only once the blank line that
                    // ends the headers is there.
                    if (!m_buffer[socket].contains("\r\n\r\n"))
                        return;
                    // The request line "GET /appcast.xml HTTP/1.1" split at spaces has the path at
                    // index 1.
                    const QByteArray path = m_buffer[socket].split(' ').value(1);
                    requests.append(QString::fromLatin1(path));
                    const bool found = files.contains(path);
                    const QByteArray body = files.value(path, "not found");
                    socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") + QByteArray("Content-Length: ")
                                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    // Qt sends what is still waiting to be written before it closes, so the
                    // response is not cut short.
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Without a port given, the system picks a free one and url() reads it back, so test runs
        // side by side do not collide.
        m_server.listen(QHostAddress::LocalHost);
    }

    QString url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path));
    }

    // A path without an entry is answered with 404, which is how a test takes the signature away.
    QMap<QByteArray, QByteArray> files;
    // Paths in the order asked for, those answered with 404 included.
    QStringList requests;

private:
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffer;
};

class UpdaterControllerTest : public ::testing::Test {
protected:
    // Declared before settings, whose initializer asks it for the path; on destruction the
    // settings go first and the folder after them.
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    QNetworkAccessManager network;
    FeedServer server;
    PublisherKey publisher;
    bool recorderIdle = true;
    int broughtToFront = 0;

    // The controller gets pointers to the fixture's members and callbacks that read them through
    // this. A test can therefore change recorderIdle or the settings after make() and the same
    // controller sees it, but the controller must not outlive the fixture.
    std::unique_ptr<UpdaterController> make()
    {
        UpdaterController::Dependencies d;
        d.settings = &settings;
        d.network = &network;
        d.currentVersion = QStringLiteral("2.0.1");
        d.recorderIsIdle = [this] { return recorderIdle; };
        d.clock = [] { return Date::fromUnixSeconds(1'800'000'000); };
        d.bringToFront = [this] { ++broughtToFront; };
        return std::make_unique<UpdaterController>(std::move(d));
    }

    // The served bytes and the signed bytes are separate so that a test can serve a feed its
    // signature does not cover. The files are in place before the settings change, so a controller
    // that watches the settings never learns of a feed that is not there yet.
    void publish(const QByteArray& feed, const QByteArray& signedBytes)
    {
        server.files["/appcast.xml"] = feed;
        server.files["/appcast.xml.sig"] = publisher.sign(signedBytes);
        settings.setValue(QLatin1String(UpdaterController::feedURLKey), server.url("/appcast.xml"));
        settings.setValue(QLatin1String(UpdaterController::feedPublicKeyKey), publisher.publicKeyBase64());
    }

    // Runs one check and answers its result.
    UpdaterController::CheckResult check(UpdaterController& updater, Kind kind)
    {
        // The spy has to exist before the run starts, because a run that needs no network may
        // finish within the call. wait() returns true only for a new emission, so an answer
        // already recorded is looked for first.
        QSignalSpy finished(&updater, &UpdaterController::checkFinished);
        if (kind == Kind::userInitiated)
            updater.checkForUpdates();
        else
            updater.checkAutomatically();
        if (finished.isEmpty() && !finished.wait(30000))
            return {Outcome::failed, {}, QStringLiteral("no answer")};
        return finished.first().first().value<UpdaterController::CheckResult>();
    }
};

TEST_F(UpdaterControllerTest, NothingToCheckWithoutAFeedAndKey)
{
    auto updater = make();
    EXPECT_FALSE(updater->canCheckForUpdates());
    EXPECT_EQ(check(*updater, Kind::userInitiated).outcome, Outcome::notConfigured);
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_EQ(UpdaterController::CheckResult{}.message(QStringLiteral("2.0.1")),
              QStringLiteral("Updates come from your package manager."));

    // A feed set while the program runs can be checked at once.
    QSignalSpy changed(updater.get(), &UpdaterController::changed);
    publish(feedWith({QStringLiteral("2.0.1")}), feedWith({QStringLiteral("2.0.1")}));
    ASSERT_TRUE(test::waitUntil([&] { return updater->canCheckForUpdates(); }));
    // publish() writes two settings, so more than one notice is allowed.
    EXPECT_GE(changed.count(), 1);
}

TEST_F(UpdaterControllerTest, SignedFeedAnnouncesOnlyANewerVersion)
{
    // The newest stands in the middle, so taking the first or the last item would fail. 2.0.9 is
    // newer than 2.0.1 as well, but loses to 2.1 at the second number, 0 against 1.
    const QByteArray feed = feedWith({QStringLiteral("1.9"), QStringLiteral("2.1"), QStringLiteral("2.0.9")});
    publish(feed, feed);
    auto updater = make();

    // An automatic run parks the newest version for the menu and the banner.
    const auto automatic = check(*updater, Kind::automatic);
    EXPECT_EQ(automatic.outcome, Outcome::updateAvailable) << automatic.description.toStdString();
    EXPECT_EQ(automatic.version, QStringLiteral("2.1"));
    EXPECT_EQ(updater->pendingUpdateVersion(), QStringLiteral("2.1"));
    EXPECT_EQ(updater->lastUpdateCheckDate(), Date::fromUnixSeconds(1'800'000'000));
    // Exactly two requests, the feed first and then the same path with ".sig" appended.
    EXPECT_EQ(server.requests, (QStringList{QStringLiteral("/appcast.xml"), QStringLiteral("/appcast.xml.sig")}));
    // The settings' updates section names it, and where to install it from.
    PreferencesUpdatesSection section(updater.get(), QStringLiteral("2.0.1 (0)"));
    EXPECT_EQ(section.statusRow()->subtitle(),
              QStringLiteral("Quorvel 2.1 is available. Install it with your package manager."));
    EXPECT_STREQ(section.statusRow()->symbol(), "arrow.down.circle.fill");
    EXPECT_EQ(section.checkButton()->text(), QStringLiteral("Check Now"));

    // The user's own run says what it found; with that the user has seen it.
    const auto user = check(*updater, Kind::userInitiated);
    EXPECT_EQ(user.outcome, Outcome::updateAvailable);
    EXPECT_EQ(user.message(QStringLiteral("2.0.1")),
              QStringLiteral("Quorvel 2.1 is available. Install it with your package manager."));
    EXPECT_EQ(updater->pendingUpdateVersion(), std::nullopt);
    // One call over both runs: the automatic check leaves the window where it is.
    EXPECT_EQ(broughtToFront, 1);
    // Only the beginning is compared, as the rest is a formatted date.
    EXPECT_TRUE(section.statusRow()->subtitle().startsWith(QStringLiteral("Last checked: ")))
        << section.statusRow()->subtitle().toStdString();
    EXPECT_STREQ(section.statusRow()->symbol(), "arrow.triangle.2.circlepath");

    // The running version itself and an older one: an equal version does not count as an update.
    const QByteArray current = feedWith({QStringLiteral("2.0.1"), QStringLiteral("1.0")});
    publish(current, current);
    EXPECT_EQ(check(*updater, Kind::automatic).outcome, Outcome::upToDate);
    EXPECT_EQ(updater->pendingUpdateVersion(), std::nullopt);
}

TEST_F(UpdaterControllerTest, TamperedOrUnsignedFeedsAreRefusedWhole)
{
    auto updater = make();
    const QByteArray signedFeed = feedWith({QStringLiteral("2.0.1")});
    // 9.9 is newer than the running 2.0.1, so a feed accepted by mistake would show up as an
    // available update.
    const QByteArray tampered = feedWith({QStringLiteral("9.9")});
    // The cases share one server and one updater. Each begins with publish(), which rewrites both
    // files and both settings, so a removed signature or a foreign key does not carry over to the
    // next case. The last one has a valid signature, so there it is the unclosed XML that makes
    // the check fail.
    const struct {
        const char* name;
        std::function<void()> serve;
    } cases[] = {
        {"feed changed after signing", [&] { publish(tampered, signedFeed); }},
        {"signature missing", [&] { publish(tampered, tampered); server.files.remove("/appcast.xml.sig"); }},
        {"signature not Base64", [&] { publish(tampered, tampered); server.files["/appcast.xml.sig"] = "%%%"; }},
        {"another publisher's key", [&] {
             publish(tampered, tampered);
             settings.setValue(QLatin1String(UpdaterController::feedPublicKeyKey), PublisherKey().publicKeyBase64());
         }},
        {"signed but not a feed", [&] { publish("<rss><channel>", "<rss><channel>"); }},
    };
    for (const auto& c : cases) {
        c.serve();
        const auto result = check(*updater, Kind::automatic);
        EXPECT_EQ(result.outcome, Outcome::failed) << c.name;
        EXPECT_FALSE(result.description.isEmpty()) << c.name;
        EXPECT_EQ(updater->pendingUpdateVersion(), std::nullopt) << c.name;
    }
    // A signature that does not fit throws instead of giving an empty list, so a refused feed
    // cannot pass for one without items.
    EXPECT_THROW(UpdaterController::verifiedItems(tampered, publisher.sign(signedFeed), publisher.publicKeyBase64()),
                 UpdateFeedVerificationError);
}

TEST_F(UpdaterControllerTest, AutomaticChecksWaitForTheRecorderAndFollowTheSettings)
{
    const QByteArray feed = feedWith({QStringLiteral("3.0")});
    publish(feed, feed);
    auto updater = make();

    recorderIdle = false;
    const auto deferred = check(*updater, Kind::automatic);
    // A deferral is reported through checkFinished like any other outcome.
    EXPECT_EQ(deferred.outcome, Outcome::deferred);
    EXPECT_EQ(deferred.description, QStringLiteral("Deferred automatic update check while screen recording is active."));
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_EQ(updater->refusalFor(Kind::userInitiated), std::nullopt);
    EXPECT_EQ(check(*updater, Kind::userInitiated).outcome, Outcome::updateAvailable) << "the user's check always runs";
    recorderIdle = true;

    EXPECT_TRUE(updater->automaticallyChecksForUpdates());
    updater->updateAutomaticDownloads(true);
    EXPECT_TRUE(updater->automaticallyDownloadsUpdates());
    // Switching checks off also clears the download choice, and switching them on again does not
    // bring it back.
    updater->updateAutomaticChecks(false);
    EXPECT_FALSE(updater->automaticallyDownloadsUpdates()) << "no downloads without checks";
    updater->updateAutomaticChecks(true);
    EXPECT_FALSE(updater->automaticallyDownloadsUpdates()) << "turning checks on leaves downloads off";

    // Nothing changed, nothing said.
    QSignalSpy changed(updater.get(), &UpdaterController::changed);
    updater->updateAutomaticChecks(true);
    EXPECT_EQ(changed.count(), 0);

    // With automatic checks off, the daily check does not run.
    updater->updateAutomaticChecks(false);
    const qsizetype requests = server.requests.size();
    updater->checkAutomatically();
    EXPECT_EQ(server.requests.size(), requests);
}

TEST(UpdaterVersions, NewerVersionComparesNumberByNumber)
{
    // Without a short version the item is compared by its build version alone.
    const auto item = [](const char* build, std::optional<const char*> shortVersion = std::nullopt) {
        UpdateFeedItem i;
        i.buildVersion = QLatin1String(build);
        if (shortVersion)
            i.shortVersionString = QLatin1String(*shortVersion);
        return i;
    };
    // Compared as numbers, 10 beats 9 in the second place; compared as text, "0.9.9" would win.
    EXPECT_EQ(UpdaterController::newerVersion({item("0.10.0"), item("0.9.9")}, QStringLiteral("0.2.0")), QStringLiteral("0.10.0"));
    EXPECT_EQ(UpdaterController::newerVersion({item("0.1.0")}, QStringLiteral("0.1.0")), std::nullopt);
    // Here 1.2 stands against 1.10, and 2 is less than 10. The build number 412 would have looked
    // newer.
    EXPECT_EQ(UpdaterController::newerVersion({item("412", "1.2")}, QStringLiteral("1.10")), std::nullopt)
        << "the short version is what is compared";
    // A version without numbers is never offered.
    EXPECT_EQ(UpdaterController::newerVersion({item("nightly")}, QStringLiteral("1.0")), std::nullopt);
    EXPECT_EQ(UpdaterController::newerVersion({}, QStringLiteral("1.0")), std::nullopt);
}

} // namespace
} // namespace quorvel

// Screen recording consent on Wayland against a stand-in ScreenCast portal on
// a private bus: the whole dialogue and its options, the restore token kept
// and renewed, the PipeWire remote handed over, the session closed when the
// grant is dropped, closed dialogues, refusals and no portal at all.
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"

#include "QuorvelKit/Platform/Settings.h"
#include "tests/support/FakeScreenCastPortal.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::FakePortalSession;
using test::FakeScreenCastPortal;

const QString sessionPath = FakeScreenCastPortal::sessionPath;

// One bus with both ends of the dialogue on it. up() comes first and installPortal() only when a
// portal is wanted, so a test can ask before there is one. The bus is the first member and so the
// last to be destroyed, after everything that talks over it.
struct PortalRig {
    test::PrivateBus bus;
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings;
    // Optional because a connection has no default constructor and can be made only once the bus
    // has an address.
    std::optional<QDBusConnection> client;
    std::optional<QDBusConnection> desktop;
    int remoteFd = -1;
    std::unique_ptr<FakeScreenCastPortal> portal;
    FakePortalSession session;
    std::unique_ptr<PortalScreenCast> cast;

    // False when there is no bus to test on, and the tests then skip. It installs no portal.
    bool up()
    {
        if (bus.address().isEmpty())
            return false;
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.ini")));
        client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("screencast-client"));
        desktop = QDBusConnection::connectToBus(bus.address(), QStringLiteral("screencast-desktop"));
        // An ordinary file plays the PipeWire remote. The test needs only to recognise it again
        // when it comes back through the bus.
        remoteFd = ::open(QFile::encodeName(dir.filePath(QStringLiteral("remote"))).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        cast = std::make_unique<PortalScreenCast>(*client, *settings);
        return client->isConnected() && desktop->isConnected() && remoteFd >= 0;
    }
    void installPortal()
    {
        // Needs the connection and the descriptor made by up(). A failed assertion in here ends
        // this function but not the test that called it.
        portal = std::make_unique<FakeScreenCastPortal>(*desktop, remoteFd);
        ASSERT_TRUE(desktop->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal.get(),
                                            QDBusConnection::ExportAdaptors));
        ASSERT_TRUE(desktop->registerObject(sessionPath, &session, QDBusConnection::ExportAdaptors));
        ASSERT_TRUE(desktop->registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }
    // Runs one request and turns its callback into a return value. A request left unanswered for a
    // minute fails the expectation and gives an answer that no test row expects from an installed
    // portal.
    std::pair<ScreenCaptureConsent::Answer, QString> ask(bool showsCursor = true)
    {
        std::optional<std::pair<ScreenCaptureConsent::Answer, QString>> answer;
        cast->request({showsCursor}, [&](ScreenCaptureConsent::Answer a, QString detail) { answer = {a, detail}; });
        EXPECT_TRUE(test::waitUntil([&] { return answer.has_value(); }, 60000));
        return answer.value_or(std::make_pair(ScreenCaptureConsent::Answer::unavailable, QStringLiteral("no answer")));
    }
    std::optional<QString> storedToken() const
    {
        return settings->string(QString::fromLatin1(PortalScreenCast::restoreTokenKey));
    }
    ~PortalRig()
    {
        // Goes first, while the connections, the settings it refers to and the fake portal still
        // exist.
        cast.reset();
        if (remoteFd >= 0)
            ::close(remoteFd);
        QDBusConnection::disconnectFromBus(QStringLiteral("screencast-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("screencast-desktop"));
    }
};

// A descriptor sent over D-Bus arrives as a duplicate with its own number, so device and inode are
// compared instead. A descriptor that cannot be examined counts as different.
bool sameFile(int a, int b)
{
    struct stat sa {};
    struct stat sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_ino == sb.st_ino && sa.st_dev == sb.st_dev;
}

TEST(PortalScreenCast, TheDialogueHandsTheScreenOverAndKeepsTheRestoreToken)
{
    PortalRig rig;
    if (!rig.up())
        GTEST_SKIP() << "dbus-daemon is not available";
    rig.installPortal();

    EXPECT_EQ(rig.ask().first, ScreenCaptureConsent::Answer::granted);
    EXPECT_TRUE(rig.portal->wrongSessions.isEmpty()) << "every step goes on the session made";
    // The whole list is compared, so a step that is repeated, missing or out of order fails as
    // well.
    EXPECT_EQ(rig.portal->calls,
              (QStringList{"CreateSession", "SelectSources", "Start", "OpenPipeWireRemote"}));
    const QVariantMap select = rig.portal->options.value(QStringLiteral("SelectSources"));
    EXPECT_EQ(select.value(QStringLiteral("types")), QVariant::fromValue(uint(1))) << "one monitor";
    EXPECT_EQ(select.value(QStringLiteral("multiple")), QVariant(false));
    EXPECT_EQ(select.value(QStringLiteral("cursor_mode")), QVariant::fromValue(uint(2))) << "pointer drawn in";
    EXPECT_EQ(select.value(QStringLiteral("persist_mode")), QVariant::fromValue(uint(2))) << "kept until revoked";
    EXPECT_FALSE(select.contains(QStringLiteral("restore_token"))) << "nothing to restore yet";
    EXPECT_EQ(rig.storedToken(), QStringLiteral("token-1"));

    // Read before the grant is taken, since it describes the grant that is still waiting.
    const auto geometry = rig.cast->grantGeometry();
    ASSERT_TRUE(geometry.has_value());
    EXPECT_EQ(geometry->first, QSize(1280, 800));
    EXPECT_EQ(geometry->second, QPoint(0, 0));
    auto grant = rig.cast->takeGrant();
    ASSERT_NE(grant, nullptr);
    EXPECT_EQ(rig.cast->takeGrant(), nullptr) << "handed over once";
    EXPECT_EQ(grant->nodeId, 42u);
    EXPECT_TRUE(sameFile(grant->pipeWireFd, rig.remoteFd)) << "the portal's own PipeWire remote";
    EXPECT_EQ(rig.session.closes, 0) << "the session lives while the stream does";
    // The user stops sharing from the desktop's own controls: the stream hears of it.
    bool ended = false;
    // The handler is set while the grant is in the test's hands, in the place of the stream that
    // would own it.
    grant->end->setHandler([&] { ended = true; });
    // The signal travels over the bus to the client, so its effect is waited for and not checked
    // at once.
    emit rig.session.Closed({});
    EXPECT_TRUE(test::waitUntil([&] { return ended; }, 60000));
    // Dropping the grant must close the session by itself, also when the desktop has already said
    // that it ended. The close is a call over the bus and arrives later, hence the wait.
    grant.reset();
    EXPECT_TRUE(test::waitUntil([&] { return rig.session.closes == 1; }, 60000));

    // The next recording asks with the kept token, which the desktop then renews.
    rig.portal->nextToken = QStringLiteral("token-2");
    // The token goes both ways here: token-1, stored by the first dialogue, is sent along, and
    // token-2 from the answer takes its place.
    EXPECT_EQ(rig.ask().first, ScreenCaptureConsent::Answer::granted);
    EXPECT_EQ(rig.portal->options.value(QStringLiteral("SelectSources")).value(QStringLiteral("restore_token")),
              QVariant(QStringLiteral("token-1")));
    EXPECT_EQ(rig.storedToken(), QStringLiteral("token-2"));
    // A grant no stream took is given up, and its session closed.
    rig.cast->release();
    EXPECT_EQ(rig.cast->takeGrant(), nullptr);
    EXPECT_TRUE(test::waitUntil([&] { return rig.session.closes == 2; }, 60000));
}

TEST(PortalScreenCast, ClosedDialoguesRefusalsAndNoPortal)
{
    PortalRig rig;
    if (!rig.up())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Asked before the portal is installed, so the service name has no owner on the bus.
    const auto missing = rig.ask();
    EXPECT_EQ(missing.first, ScreenCaptureConsent::Answer::unavailable);
    EXPECT_EQ(missing.second, QStringLiteral("This desktop offers no screen sharing service."));

    rig.installPortal();
    // Each row lets one step of the dialogue fail. Code 1 is the user closing it and is expected
    // as declined, code 2 any other end, expected as refused. When CreateSession itself fails
    // there is no session to close.
    const struct {
        const char* method;
        uint code;
        ScreenCaptureConsent::Answer answer;
        bool sessionMade;
    } rows[] = {
        {"CreateSession", 2, ScreenCaptureConsent::Answer::refused, false},
        {"SelectSources", 1, ScreenCaptureConsent::Answer::declined, true},
        {"SelectSources", 2, ScreenCaptureConsent::Answer::refused, true},
        {"Start", 1, ScreenCaptureConsent::Answer::declined, true},
        {"Start", 2, ScreenCaptureConsent::Answer::refused, true},
    };
    for (const auto& r : rows) {
        // The whole map is replaced, so the step that failed in the row before succeeds again in
        // this one.
        rig.portal->codes = {{QString::fromLatin1(r.method), r.code}};
        rig.portal->calls.clear();
        // The same session object serves all rows, so its count is compared with the value before
        // the request.
        const int closesBefore = rig.session.closes;
        EXPECT_EQ(rig.ask().first, r.answer) << r.method << " " << r.code;
        // The failing step must be the last one called, so no further dialogue is opened after a
        // refusal.
        EXPECT_EQ(rig.portal->calls.last(), QString::fromLatin1(r.method)) << "the dialogue stops there";
        EXPECT_EQ(rig.cast->takeGrant(), nullptr) << r.method;
        if (r.sessionMade)
            EXPECT_TRUE(test::waitUntil([&] { return rig.session.closes == closesBefore + 1; }, 60000)) << r.method;
    }
    EXPECT_FALSE(rig.storedToken().has_value()) << "no Start succeeded";
}

TEST(PortalScreenCast, ThePointerModeFollowsWhatTheDesktopOffers)
{
    PortalRig rig;
    if (!rig.up())
        GTEST_SKIP() << "dbus-daemon is not available";
    rig.installPortal();
    // The offer is a set of bits: 1 hides the pointer, 2 draws it into the picture, and 7 holds
    // both. With 7 the user's wish decides, with 1 there is nothing but hiding, and with 0 the
    // option is left out of the request.
    const struct {
        uint offered;
        bool showsCursor;
        std::optional<uint> asked;
    } rows[] = {
        {7, true, 2u},
        {7, false, 1u},
        {1, true, 1u},          // drawing it in is not offered: hidden rather than nothing
        {0, true, std::nullopt}, // an old portal that tells nothing
    };
    for (const auto& r : rows) {
        // Changed between two requests of the same client, so the offer has to be looked up anew
        // for each request.
        rig.portal->cursorModes = r.offered;
        EXPECT_EQ(rig.ask(r.showsCursor).first, ScreenCaptureConsent::Answer::granted);
        const QVariantMap select = rig.portal->options.value(QStringLiteral("SelectSources"));
        EXPECT_EQ(select.contains(QStringLiteral("cursor_mode")), r.asked.has_value()) << r.offered;
        if (r.asked)
            EXPECT_EQ(select.value(QStringLiteral("cursor_mode")), QVariant::fromValue(*r.asked)) << r.offered;
        // Gives up the grant that no stream took, so the next row starts without one waiting.
        rig.cast->release();
    }
}

} // namespace
} // namespace quorvel


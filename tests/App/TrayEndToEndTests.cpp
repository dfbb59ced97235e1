// The real program against real tray hosts on a virtual display of its own:
// an XEmbed tray (trayer) under a window manager (openbox), clicked with
// xdotool, and a StatusNotifierWatcher on a private session bus. Every wait
// polls for a condition until a generous deadline.
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace quorvel {
namespace {

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 30000;

bool haveTools(const QStringList& tools, QString* missing)
{
    for (const QString& tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            *missing = tool;
            return false;
        }
    }
    return true;
}

// Polls `done` until it holds or the deadline passes, keeping the test's own
// event loop (the fake watcher on the bus) answering meanwhile.
bool pollUntil(const std::function<bool()>& done, int deadlineMs)
{
    return test::waitUntil(done, deadlineMs);
}

// A helper program that is stopped (by its own process id) when the test ends.
class Helper {
public:
    Helper() = default;
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    ~Helper() { stop(); }

    bool start(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
        return m_process.waitForStarted(10000);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QString output() { return QString::fromLocal8Bit(m_process.readAll()); }

private:
    QProcess m_process;
};

// An X server of our own: it picks a free display number itself and writes
// it out once it accepts clients.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp")});
        if (!m_server.waitForStarted(10000))
            return;
        QDeadlineTimer ready(30000);
        QByteArray number;
        while (!number.contains('\n') && m_server.state() == QProcess::Running && !ready.hasExpired()) {
            m_server.waitForReadyRead(100);
            number += m_server.readAllStandardOutput();
        }
        if (number.contains('\n'))
            m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(10000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const QString& name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

struct XWindow {
    QString id;
    QString name;
    QRect frame; // absolute position and size
};

QString runTool(const QString& display, const QString& program, const QStringList& arguments)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    tool.waitForFinished(20000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// Every window of the display, as xwininfo lists the tree.
QList<XWindow> windows(const QString& display)
{
    static const QRegularExpression line(
        QStringLiteral("^\\s*(0x[0-9a-f]+) (?:\"([^\"]*)\"|\\(has no name\\)): \\([^)]*\\)\\s+(\\d+)x(\\d+)\\+-?\\d+\\+-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)"));
    QList<XWindow> found;
    for (const QString& text : runTool(display, QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                                   .split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(text);
        if (m.hasMatch())
            found.append({m.captured(1), m.captured(2),
                          QRect(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(3).toInt(), m.captured(4).toInt())});
    }
    return found;
}

bool isViewable(const QString& display, const QString& id)
{
    return runTool(display, QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).contains(QLatin1String("IsViewable"));
}

// The program's viewable window of that size class: the tray icon is small,
// the popover is 520 x 680.
std::optional<XWindow> programWindow(const QString& display, bool popover)
{
    for (const XWindow& w : windows(display)) {
        if (w.name != QLatin1String("Quorvel"))
            continue;
        const bool isPopover = w.frame.size() == QSize(520, 680);
        const bool isIcon = w.frame.width() > 4 && w.frame.width() <= 64 && w.frame.height() <= 64;
        if ((popover ? isPopover : isIcon) && isViewable(display, w.id))
            return w;
    }
    return std::nullopt;
}

void click(const QString& display, QPoint at)
{
    runTool(display, QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

// The environment of a user session in a private home, on `display`.
QProcessEnvironment sessionEnvironment(const QString& home, const QString& display, const QString& busAddress)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    for (const char* sub : {"config", "data", "cache", "state"})
        env.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(sub).toUpper()),
                   home + QLatin1Char('/') + QLatin1String(sub));
    QDir().mkpath(home + QStringLiteral("/runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The hub says what it does with each click, for a failure's report.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.*.debug=true"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_SESSION_TYPE"));
    if (busAddress.isEmpty())
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    else
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    return env;
}

QString screenshotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(QUORVEL_SCREENSHOT_DIR));
    return QStringLiteral(QUORVEL_SCREENSHOT_DIR) + QLatin1Char('/') + name;
}

TEST(TrayEndToEnd, XEmbedTrayIconOpensAndClosesThePopover)
{
    QString missing;
    if (!haveTools({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"), QStringLiteral("xdotool"),
                    QStringLiteral("xwininfo"), QStringLiteral("xprop"), QStringLiteral("import")},
                   &missing))
        GTEST_SKIP() << missing.toStdString() << " is not installed (scripts/install-deps.sh)";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "no virtual display could be started";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment env = sessionEnvironment(home.path(), display.name(), {});

    Helper windowManager;
    ASSERT_TRUE(windowManager.start(QStringLiteral("openbox"), {}, env));
    // A window manager that starts late would take the focus from an open popover.
    ASSERT_TRUE(pollUntil([&] {
        return runTool(display.name(), QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QLatin1String("window id"));
    }, startDeadlineMs)) << "the window manager never came up: " << windowManager.output().toStdString();
    Helper tray;
    ASSERT_TRUE(tray.start(QStringLiteral("trayer"),
                           {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("right"),
                            QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"),
                            QStringLiteral("28"), QStringLiteral("--SetDockType"), QStringLiteral("true"),
                            QStringLiteral("--transparent"), QStringLiteral("false"), QStringLiteral("--tint"),
                            QStringLiteral("0x2b2b30")},
                           env));
    ASSERT_TRUE(pollUntil([&] { return runTool(display.name(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                                           .contains(QLatin1String("\"panel\"")); },
                          startDeadlineMs))
        << "the tray never came up: " << tray.output().toStdString();

    Helper program;
    ASSERT_TRUE(program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {}, env));
    std::optional<XWindow> icon;
    ASSERT_TRUE(pollUntil([&] { return (icon = programWindow(display.name(), false)).has_value(); }, startDeadlineMs))
        << "the icon was never embedded in the tray: " << program.output().toStdString();

    click(display.name(), icon->frame.center());
    std::optional<XWindow> popover;
    ASSERT_TRUE(pollUntil([&] { return (popover = programWindow(display.name(), true)).has_value(); }, actionDeadlineMs))
        << "a click on the icon did not open the popover: " << program.output().toStdString();
    EXPECT_GE(popover->frame.top(), icon->frame.bottom()) << "the popover hangs under the top panel";
    EXPECT_LE(popover->frame.right(), 1279) << "and stays on screen";

    // Let it draw, then keep a picture of it in the build folder.
    const QString shot = screenshotPath(QStringLiteral("tray-popover.png"));
    QFile::remove(shot);
    ASSERT_TRUE(pollUntil([&] {
        runTool(display.name(), QStringLiteral("import"), {QStringLiteral("-window"), popover->id, shot});
        return QFileInfo(shot).size() > 0;
    }, actionDeadlineMs));

    click(display.name(), icon->frame.center());
    ASSERT_TRUE(pollUntil([&] { return !isViewable(display.name(), popover->id); }, actionDeadlineMs))
        << "a second click on the icon did not close the popover";

    click(display.name(), icon->frame.center());
    ASSERT_TRUE(pollUntil([&] { return isViewable(display.name(), popover->id); }, actionDeadlineMs))
        << "the popover did not open again";
    click(display.name(), QPoint(200, 500));
    ASSERT_TRUE(pollUntil([&] { return !isViewable(display.name(), popover->id); }, actionDeadlineMs))
        << "a click elsewhere did not close the popover";
}

// The part of a StatusNotifierWatcher that items talk to: it takes every
// registration and says a host is there.
class FakeStatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
public:
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList registeredItems() const { return items; }

    QStringList items;
    QStringList senders;

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message)
    {
        items.append(service);
        senders.append(message.service());
        emit StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();
};

// The title part of an item's ToolTip property (icon name, icon pixmaps, title, text).
QString toolTipTitle(const QDBusConnection& bus, const QString& service)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("ToolTip");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QDBusArgument tip = reply.arguments().first().value<QDBusVariant>().variant().value<QDBusArgument>();
    QString iconName;
    QString title;
    QString text;
    tip.beginStructure();
    tip >> iconName;
    tip.beginArray();
    while (!tip.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray bytes;
        tip.beginStructure();
        tip >> width >> height >> bytes;
        tip.endStructure();
    }
    tip.endArray();
    tip >> title >> text;
    tip.endStructure();
    return title;
}

TEST(TrayEndToEnd, StatusNotifierItemRegistersWithTheTitleAsToolTip)
{
    QString missing;
    if (!haveTools({QStringLiteral("Xvfb"), QStringLiteral("xwininfo"), QStringLiteral("dbus-daemon")}, &missing))
        GTEST_SKIP() << missing.toStdString() << " is not installed (scripts/install-deps.sh)";
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    const QString connectionName = QStringLiteral("status-notifier-watcher");
    QDBusConnection watcherBus = QDBusConnection::connectToBus(bus.address(), connectionName);
    FakeStatusNotifierWatcher watcher;
    ASSERT_TRUE(watcherBus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    ASSERT_TRUE(watcherBus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                                              | QDBusConnection::ExportAllProperties));

    VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        Helper program;
        ASSERT_TRUE(program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {},
                                  sessionEnvironment(home.path(), display.name(), bus.address())));
        ASSERT_TRUE(pollUntil([&] { return !watcher.items.isEmpty(); }, startDeadlineMs))
            << "the program never registered an item: " << program.output().toStdString();
        const QString item = watcher.items.first().startsWith(QLatin1Char(':')) ? watcher.items.first() : watcher.senders.first();

        // The processor alone is shown until the user chooses: its title is the tooltip.
        QString title;
        ASSERT_TRUE(pollUntil([&] {
            title = toolTipTitle(watcherBus, item);
            return title.startsWith(QLatin1String("CPU "));
        }, startDeadlineMs)) << "tooltip title: " << title.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^CPU [ \\d]{2}\\d%$")).match(title).hasMatch()) << title.toStdString();

        // The host's activation opens the popover like a click.
        QDBusMessage activate = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                                               QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
        activate << 640 << 10;
        watcherBus.call(activate, QDBus::Block, 5000);
        EXPECT_TRUE(pollUntil([&] { return programWindow(display.name(), true).has_value(); }, actionDeadlineMs))
            << "activating the item did not open the popover";
    }
    QDBusConnection::disconnectFromBus(connectionName);
}

} // namespace
} // namespace quorvel

#include "TrayEndToEndTests.moc"

// The Wayland screen stream against a real PipeWire daemon of the test's own
// (a private runtime folder, no session manager): a producer stream of the
// test stands in for the desktop's screen and is linked to ours by hand, as
// the desktop would. Pictures arrive with their counter, stamped on the
// monotonic clock, an area is cut out of them, and a daemon that goes away
// ends the stream through its stop handler.
#include "QuorvelKit/Platform/Linux/Media/PipeWireScreenStream.h"

#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

namespace quorvel {
namespace {

// Both sides stay below 256, because fill() stores a pixel's column and row in one colour byte
// each and the test reads them back exactly.
constexpr int pictureWidth = 64;
constexpr int pictureHeight = 48;

// Reads the monotonic clock as one count of nanoseconds. The test takes a reading before and after
// the capture and expects each picture's time to lie between the two.
qint64 monotonicNow()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // The seconds are widened before they are multiplied, so the product is worked out in 64 bits:
    // 5 s and 250 ns give 5000000250.
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// A pipewire daemon with the least it needs to link two streams.
class PrivatePipeWire {
public:
    // Writes the configuration, starts the daemon and waits until it answers. Each early return
    // leaves m_socket empty, so running() is false and the tests skip instead of failing on a
    // machine without PipeWire.
    PrivatePipeWire()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pipewire"));
        if (program.isEmpty() || !m_dir.isValid())
            return;
        const QString config = m_dir.filePath(QStringLiteral("test.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        // The core.name given here is also the name of the socket in the runtime folder. The path
        // put in m_socket below repeats it, so the two have to change together.
        file.write("context.properties = { core.daemon = true core.name = quorvel-test support.dbus = false "
                   "mem.allow-mlock = false }\n"
                   "context.spa-libs = { support.* = support/libspa-support }\n"
                   "context.modules = [ { name = libpipewire-module-protocol-native } { name = libpipewire-module-access } "
                   "{ name = libpipewire-module-client-node } { name = libpipewire-module-adapter } "
                   "{ name = libpipewire-module-link-factory } ]\n");
        file.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both runtime variables point into the temporary folder, so the socket is made there and
        // cannot meet that of a daemon already running for the user.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("PIPEWIRE_RUNTIME_DIR"), m_dir.path());
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {QStringLiteral("-c"), config});
        // Set before the wait, since connect() takes the path from this member while the daemon is
        // still coming up.
        m_socket = m_dir.filePath(QStringLiteral("quorvel-test"));
        // Up once it takes connections (the socket's file appears a moment before that).
        const bool up = m_process.waitForStarted(5000) && test::waitUntil([&] {
            // A real connection is the test of readiness. It is closed at once, and the poll goes
            // on for up to ten seconds.
            const int fd = connect();
            if (fd >= 0)
                ::close(fd);
            return fd >= 0;
        }, 10000);
        // An empty path is what running() reports as a daemon that is not there, also when the
        // process started but took no connection in time.
        if (!up)
            m_socket.clear();
    }
    ~PrivatePipeWire() { stop(); }
    // Kills the daemon and waits for its end, so that on return its connections are gone. It may
    // be called twice: a test ends the daemon by hand and the destructor calls it again, which
    // then finds nothing running.
    void stop()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool running() const { return !m_socket.isEmpty(); }
    // A connection to the daemon, as the portal hands one over.
    int connect() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_socket);
        // The structure is zeroed and one byte is held back, so the path stays terminated whatever
        // its length.
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        // The descriptor is tested first, so no connection is tried on a socket that could not be
        // made. A socket that was made but not connected is closed before the -1 is returned.
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            if (fd >= 0)
                ::close(fd);
            return -1;
        }
        // The caller owns the descriptor. Each call makes a new connection, so the producer and
        // the stream under test are separate clients of the daemon.
        return fd;
    }

private:
    // Declared before the process, so it is destroyed after it: the folder is removed once the
    // daemon that keeps its socket there has ended.
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_socket;
};

// The desktop's side: a driving producer of BGRx pictures whose every pixel
// holds the picture's counter in blue and its position in red and green.
class ScreenProducer {
public:
    // Builds loop, context, connection, stream and registry in the order in which each needs the
    // one before. The loop's thread is started last, so all of this runs without the loop's lock
    // and no callback can come in halfway.
    explicit ScreenProducer(int fd)
    {
        pw_init(nullptr, nullptr);
        m_loop = pw_thread_loop_new("test-producer", nullptr);
        m_context = pw_context_new(pw_thread_loop_get_loop(m_loop), nullptr, 0);
        // The connection takes the descriptor over and closes it when it is disconnected, so the
        // producer keeps no copy to close.
        m_core = pw_context_connect_fd(m_context, fd, nullptr, 0);
        m_stream = pw_stream_new(m_core, "test-screen",
                                 pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CLASS, "Video/Source",
                                                   nullptr));
        // The event tables are members because the listeners keep a pointer to them for as long as
        // they are registered.
        m_events.version = PW_VERSION_STREAM_EVENTS;
        // Runs once a format is agreed on. A null param means the format was taken back, and then
        // there are no buffers to describe.
        m_events.param_changed = [](void* self, uint32_t id, const spa_pod* param) {
            if (id == SPA_PARAM_Format && param)
                static_cast<ScreenProducer*>(self)->setBuffers();
        };
        m_events.process = [](void* self) { static_cast<ScreenProducer*>(self)->fill(); };
        pw_stream_add_listener(m_stream, &m_listener, &m_events, this);
        m_registry = pw_core_get_registry(m_core, PW_VERSION_REGISTRY, 0);
        m_registryEvents.version = PW_VERSION_REGISTRY_EVENTS;
        // Called for each object the daemon already has and for each new one. It runs on the
        // loop's thread, so m_nodes is read elsewhere under the loop's lock. The producer's own
        // node lands in the list too.
        m_registryEvents.global = [](void* self, uint32_t id, uint32_t, const char* type, uint32_t,
                                     const spa_dict*) {
            if (std::strcmp(type, PW_TYPE_INTERFACE_Node) == 0)
                static_cast<ScreenProducer*>(self)->m_nodes.push_back(id);
        };
        pw_registry_add_listener(m_registry, &m_registryListener, &m_registryEvents, this);

        uint8_t storage[512];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(storage, sizeof(storage));
        // One fixed size, rate and pixel format are offered, with no ranges, so the stream under
        // test either accepts exactly these pictures or gets none. fill() relies on it when it
        // computes its offsets.
        spa_rectangle size{pictureWidth, pictureHeight};
        spa_fraction rate{30, 1};
        const spa_pod* params[] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
            SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
            SPA_POD_Id(SPA_VIDEO_FORMAT_BGRx), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size),
            SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&rate)))};
        // As a driver the stream starts the graph's cycles itself, through
        // pw_stream_trigger_process, and mapped buffers give fill() a pointer to write through.
        // Autoconnect is not asked for, so nothing is linked before linkToTheOtherNode() does it.
        pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                          pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS), params, 1);
        pw_thread_loop_start(m_loop);
    }
    ~ScreenProducer()
    {
        // The driving thread ends first, since it takes the loop's lock and uses the stream.
        // Stopping the loop then ends the callbacks, after which hooks, link, stream, registry,
        // connection and context can go without a lock, and the loop itself last.
        m_driving = false;
        if (m_driver.joinable())
            m_driver.join();
        pw_thread_loop_stop(m_loop);
        spa_hook_remove(&m_listener);
        spa_hook_remove(&m_registryListener);
        if (m_link)
            pw_proxy_destroy(m_link);
        pw_stream_destroy(m_stream);
        pw_proxy_destroy(reinterpret_cast<pw_proxy*>(m_registry));
        pw_core_disconnect(m_core);
        pw_context_destroy(m_context);
        pw_thread_loop_destroy(m_loop);
    }

    // Gives SPA_ID_INVALID until the daemon has made the node, so callers poll it. The lock is
    // needed because the loop's thread changes the stream meanwhile.
    uint32_t nodeId()
    {
        pw_thread_loop_lock(m_loop);
        const uint32_t id = pw_stream_get_node_id(m_stream);
        pw_thread_loop_unlock(m_loop);
        return id;
    }
    // Links our output to the one other node on the daemon (the stream under
    // test) and drives the graph at about 100 cycles a second.
    bool linkToTheOtherNode()
    {
        // To be called once nodeId() is valid and the stream under test has been started. Before
        // that there is no second node to find, and the wait below runs out after ten seconds.
        const uint32_t self = nodeId();
        std::optional<uint32_t> other;
        test::waitUntil([&] {
            pw_thread_loop_lock(m_loop);
            // Our own id is in the list as well and is passed over. The last other id wins, so the
            // daemon must hold no third node.
            for (uint32_t id : m_nodes)
                if (id != self)
                    other = id;
            pw_thread_loop_unlock(m_loop);
            return other.has_value();
        }, 10000);
        if (!other || self == SPA_ID_INVALID)
            return false;
        pw_thread_loop_lock(m_loop);
        // The properties name the two nodes and leave the ports to the link factory. They are
        // needed only for the call that sends them and are freed right after it.
        pw_properties* props = pw_properties_new(nullptr, nullptr);
        pw_properties_setf(props, PW_KEY_LINK_OUTPUT_NODE, "%u", self);
        pw_properties_setf(props, PW_KEY_LINK_INPUT_NODE, "%u", *other);
        m_link = static_cast<pw_proxy*>(
            pw_core_create_object(m_core, "link-factory", PW_TYPE_INTERFACE_Link, PW_VERSION_LINK, &props->dict, 0));
        pw_properties_free(props);
        pw_thread_loop_unlock(m_loop);
        // Set before the thread starts, as its loop would otherwise see false and end at once.
        m_driving = true;
        m_driver = std::thread([this] {
            while (m_driving) {
                pw_thread_loop_lock(m_loop);
                pw_stream_trigger_process(m_stream);
                // The lock is given back before the sleep, so the loop's thread has the ten
                // milliseconds to run the callbacks.
                pw_thread_loop_unlock(m_loop);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        // Says only that the request for a link was made. A link the daemon refuses later shows in
        // the test as pictures that do not arrive.
        return m_link != nullptr;
    }

private:
    // Answers the agreed format with the buffers wanted: four of one block each, 64 * 48 * 4 =
    // 12288 bytes with 256 bytes a row. The data type is a mask of allowed kinds, here memory file
    // descriptors alone.
    void setBuffers()
    {
        uint8_t storage[512];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(storage, sizeof(storage));
        const spa_pod* params[] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers, SPA_POD_Int(4),
            SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
            SPA_POD_Int(pictureWidth * pictureHeight * 4), SPA_PARAM_BUFFERS_stride, SPA_POD_Int(pictureWidth * 4),
            SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int(1 << SPA_DATA_MemFd)))};
        pw_stream_update_params(m_stream, params, 1);
    }
    void fill()
    {
        // Null when the consumer still holds all the buffers. The cycle then passes without a
        // picture and without a step of the counter.
        pw_buffer* b = pw_stream_dequeue_buffer(m_stream);
        if (!b)
            return;
        spa_data& d = b->buffer->datas[0];
        // A buffer that is not mapped or too small is not written to, yet it is still queued
        // below, since one that is kept would be lost to the stream.
        if (d.data && d.maxsize >= uint32_t(pictureWidth * pictureHeight * 4)) {
            auto* pixels = static_cast<uint8_t*>(d.data);
            // The first picture carries 1. The byte wraps after 255, so a reader can compare
            // neighbouring pictures but not order them by it.
            const uint8_t counter = uint8_t(++m_counter);
            for (int y = 0; y < pictureHeight; ++y)
                for (int x = 0; x < pictureWidth; ++x) {
                    // BGRx lies in memory as blue, green, red, filler. The pixel at column 8, row
                    // 4 starts at byte (4 * 64 + 8) * 4 = 1056 and holds green 4 and red 8.
                    uint8_t* p = pixels + (y * pictureWidth + x) * 4;
                    p[0] = counter;
                    p[1] = uint8_t(y);
                    p[2] = uint8_t(x);
                    p[3] = 0xFF;
                }
            // The chunk tells the consumer which part of the buffer holds the picture and how long
            // a row is.
            d.chunk->offset = 0;
            d.chunk->size = uint32_t(pictureWidth * pictureHeight * 4);
            d.chunk->stride = pictureWidth * 4;
        }
        pw_stream_queue_buffer(m_stream, b);
    }

    pw_thread_loop* m_loop = nullptr;
    pw_context* m_context = nullptr;
    pw_core* m_core = nullptr;
    pw_stream* m_stream = nullptr;
    pw_registry* m_registry = nullptr;
    pw_proxy* m_link = nullptr;
    spa_hook m_listener{};
    spa_hook m_registryListener{};
    pw_stream_events m_events{};
    pw_registry_events m_registryEvents{};
    std::vector<uint32_t> m_nodes;
    int m_counter = 0;
    // Atomic because the test's thread clears it while the driving thread reads it.
    std::atomic<bool> m_driving{false};
    std::thread m_driver;
};

// What the stream's handlers leave for the test. They may run on another thread, hence the mutex,
// and they share ownership of the object, so it lives as long as a handler can still reach it.
struct Received {
    std::mutex mutex;
    QList<CaptureSample> samples;
    std::optional<QString> stopped;
};

TEST(PipeWireScreenStream, PicturesFromARealDaemonWholeAndAsAnArea)
{
    for (const bool area : {false, true}) {
        // Made anew for each turn, so the daemon holds just the producer and one stream. Being
        // declared first, it also outlives both.
        PrivatePipeWire daemon;
        if (!daemon.running())
            GTEST_SKIP() << "the pipewire daemon is not installed or did not start";
        ScreenProducer producer(daemon.connect());
        ASSERT_TRUE(test::waitUntil([&] { return producer.nodeId() != SPA_ID_INVALID; }, 60000));

        auto grant = std::make_unique<ScreenCastGrant>();
        // A second connection of its own, as the grant of a real desktop would bring, not the
        // producer's descriptor.
        grant->pipeWireFd = daemon.connect();
        grant->nodeId = producer.nodeId();
        // Declared before the stream that ends up owning the grant, so the closing function still
        // finds it when a failed assertion leaves the test early.
        bool sessionClosed = false;
        grant->closeSession = [&] { sessionClosed = true; };
        ScreenStreamConfiguration configuration;
        configuration.display = {7, QStringLiteral("shared-screen"), QRect(0, 0, pictureWidth, pictureHeight)};
        configuration.fps = 60;
        if (area) // in points of a display shown at half its pixels
            configuration.sourceRect = QRectF(4, 2, 8, 6);
        // The area is given in points and the scale turns it into pixels: (4, 2, 8, 6) at 2.0 is
        // the rectangle at (8, 4) of 16 by 12 pixels.
        configuration.pointScale = area ? 2.0 : 1.0;
        auto received = std::make_shared<Received>();
        auto stream = std::make_unique<PipeWireScreenStream>(
            std::move(grant), configuration,
            [received](const CaptureSample& s, CaptureOutputType type) {
                std::lock_guard lock(received->mutex);
                if (type == CaptureOutputType::screen)
                    received->samples.append(s);
            },
            [received](const Error& e) {
                std::lock_guard lock(received->mutex);
                received->stopped = e.description();
            });
        // Taken before the start, so no picture of this capture can be older.
        const qint64 before = monotonicNow();
        ASSERT_NO_THROW(stream->startCapture());
        // Comes after the start, since the stream under test has no node to link before it.
        ASSERT_TRUE(producer.linkToTheOtherNode());
        ASSERT_TRUE(test::waitUntil([&] {
            std::lock_guard lock(received->mutex);
            return received->samples.size() >= 5;
        }, 60000)) << "no pictures arrived";
        // The mutex is not held here, so a handler that is just delivering a picture can finish
        // while the stream stops.
        stream->stopCapture();
        const qint64 after = monotonicNow();

        std::lock_guard lock(received->mutex);
        const QSize expected = area ? QSize(16, 12) : QSize(pictureWidth, pictureHeight);
        // No colour byte is -1, so the first picture passes the comparison with its forerunner
        // whatever its counter.
        int lastCounter = -1;
        qint64 lastTime = 0;
        for (const CaptureSample& s : received->samples) {
            ASSERT_EQ(s.image.size(), expected) << area;
            const QRgb first = s.image.pixel(0, 0);
            EXPECT_EQ(qRed(first), area ? 8 : 0) << "the area starts at 4 points = 8 pixels";
            EXPECT_EQ(qGreen(first), area ? 4 : 0);
            // The far corner shows that nothing was scaled or cut short: red 63 and green 47 for
            // the whole picture, 8 + 15 = 23 and 4 + 11 = 15 for the area. The same blue in both
            // corners shows that they come from one picture.
            EXPECT_EQ(s.image.pixel(s.image.width() - 1, s.image.height() - 1),
                      qRgb(qRed(first) + s.image.width() - 1, qGreen(first) + s.image.height() - 1, qBlue(first)));
            // Only neighbours are compared, so pictures dropped in between and a wrapped counter
            // are both allowed.
            EXPECT_NE(int(qBlue(first)), lastCounter) << "each picture is a new one";
            lastCounter = qBlue(first);
            EXPECT_GT(s.presentationTimeNs, lastTime);
            EXPECT_GE(s.presentationTimeNs, before);
            EXPECT_LE(s.presentationTimeNs, after);
            lastTime = s.presentationTimeNs;
        }
        EXPECT_FALSE(received->stopped.has_value()) << "our own stop is no error";
        stream.reset();
        EXPECT_TRUE(sessionClosed) << "dropping the stream ends the portal session";
    }
}

TEST(PipeWireScreenStream, ADaemonThatGoesAwayEndsTheStream)
{
    PrivatePipeWire daemon;
    if (!daemon.running())
        GTEST_SKIP() << "the pipewire daemon is not installed or did not start";
    auto grant = std::make_unique<ScreenCastGrant>();
    grant->pipeWireFd = daemon.connect();
    // No producer is made here. The start is expected to succeed on the connection alone, so what
    // ends the stream afterwards is the loss of the daemon.
    grant->nodeId = 1;
    ScreenStreamConfiguration configuration;
    configuration.display = {7, QStringLiteral("shared-screen"), QRect(0, 0, pictureWidth, pictureHeight)};
    auto received = std::make_shared<Received>();
    PipeWireScreenStream stream(
        std::move(grant), configuration, [](const CaptureSample&, CaptureOutputType) {},
        [received](const Error& e) {
            std::lock_guard lock(received->mutex);
            received->stopped = e.description();
        });
    ASSERT_NO_THROW(stream.startCapture());
    // Returns once the process has ended. The end must then arrive through the stop handler,
    // without a call from the test.
    daemon.stop();
    EXPECT_TRUE(test::waitUntil([&] {
        std::lock_guard lock(received->mutex);
        return received->stopped.has_value();
    }, 60000));
    // The stream has already ended by itself, and stopping it after that has to be allowed.
    stream.stopCapture();
}

TEST(PipeWireScreenStream, NoGrantOrNoDaemonFailsTheStart)
{
    ScreenStreamConfiguration configuration;
    configuration.display = {7, QStringLiteral("shared-screen"), QRect(0, 0, 64, 48)};
    // No grant and an empty stop handler: the failure has to come out of startCapture() as an
    // exception, as there is no handler to tell.
    PipeWireScreenStream none(nullptr, configuration, [](const CaptureSample&, CaptureOutputType) {}, {});
    EXPECT_THROW(none.startCapture(), Error);

    // A remote whose other end is closed: the stream never joins a graph.
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    ::close(pair[1]);
    auto grant = std::make_unique<ScreenCastGrant>();
    // The descriptor goes to the grant and the test does not close it. It is a valid socket, so
    // the failure comes from the missing peer, not from a bad number.
    grant->pipeWireFd = pair[0];
    PipeWireScreenStream dead(std::move(grant), configuration, [](const CaptureSample&, CaptureOutputType) {}, {});
    EXPECT_THROW(dead.startCapture(), Error);
}

} // namespace
} // namespace quorvel

#pragma GCC diagnostic pop

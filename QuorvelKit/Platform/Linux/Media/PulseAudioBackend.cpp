/*
 * Talks to a PulseAudio server through libpulse and turns its asynchronous requests into blocking
 * calls. A request starts the loop thread if needed, takes the main loop's lock, connects, starts
 * an operation with a Call on its own stack and waits; callbacks on the loop thread fill the Call
 * and wake it. Server events go the other way, posted to the backend's Qt thread as signals. The
 * loop is kept once made, while the connection is rebuilt after a failure, and both kinds of
 * attempt are spaced by reconnectIntervalMs.
 */
#include "QuorvelKit/Platform/Linux/Media/PulseAudioBackend.h"

#include "QuorvelKit/Platform/Linux/Media/PulseLibrary.h"

#include <QMetaObject>
#include <QProcessEnvironment>

#include <algorithm>
#include <cmath>

namespace quorvel {

// addDevice knows combined outputs by this prefix. loadCombinedOutput does not add it, so its
// caller has to pass a name that starts with it.
const QString PulseAudioBackend::ownOutputPrefix = QStringLiteral("quorvel_dual_");

// One synchronous request: what its callbacks fill in, and whether it ended.
struct PulseAudioBackend::Call {
    pa_threaded_mainloop* loop = nullptr;
    // done means the last callback came, and ok that it brought success; a deadline sets timedOut
    // and leaves done false. Callbacks write these under the main loop's lock, and the waiter
    // reads them under it.
    bool done = false;
    bool ok = false;
    bool timedOut = false;
    QList<AudioDevice> devices;
    QList<AudioModule> modules;
    QList<AudioCaptureStream> streams;
    QString defaultSink;
    QString defaultSource;
    quint32 index = PA_INVALID_INDEX;
    pa_cvolume volume{};
    // Kept apart from ok, because a monitor source asked for by name ends well and yet adds no
    // device.
    bool found = false;
};

namespace {

using Call = PulseAudioBackend::Call;

// The client library. Everything below runs only once a main loop was made,
// which needs the library open.
const PulseLibrary& pulse()
{
    return *PulseLibrary::get();
}

// Callbacks run on the loop thread with this lock held, so a holder sees a Call change only while
// it waits, when the lock is released. It must not be taken inside a callback.
class MainLoopLock {
public:
    explicit MainLoopLock(pa_threaded_mainloop* loop) : m_loop(loop) { pulse().threaded_mainloop_lock(m_loop); }
    ~MainLoopLock() { pulse().threaded_mainloop_unlock(m_loop); }
    MainLoopLock(const MainLoopLock&) = delete;
    MainLoopLock& operator=(const MainLoopLock&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

QString pulseProperty(const pa_proplist* list, const char* key)
{
    const char* value = list ? pulse().proplist_gets(list, key) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

// The loudest channel over the server's normal level: PA_VOLUME_NORM is 65536, so channels of
// 32768 and 16384 give 0.5. A device boosted past that level gives more than 1.
double pulseVolumeFraction(const pa_cvolume& volume)
{
    return static_cast<double>(pulse().cvolume_max(&volume)) / static_cast<double>(PA_VOLUME_NORM);
}

void finishPulseCall(Call* call, bool ok)
{
    call->ok = ok;
    call->done = true;
    pulse().threaded_mainloop_signal(call->loop, 0);
}

void onSuccess(pa_context*, int success, void* userdata)
{
    finishPulseCall(static_cast<Call*>(userdata), success != 0);
}

// A sink or source as a device of ours: both kinds of record carry the same fields.
template <typename Info>
void addDevice(Call* call, const Info* info, AudioDirection direction)
{
    AudioDevice d;
    d.index = info->index;
    d.name = QString::fromUtf8(info->name);
    d.description = QString::fromUtf8(info->description ? info->description : "");
    d.bus = pulseProperty(info->proplist, PA_PROP_DEVICE_BUS);
    d.formFactor = pulseProperty(info->proplist, PA_PROP_DEVICE_FORM_FACTOR);
    d.volume = pulseVolumeFraction(info->volume);
    d.muted = info->mute != 0;
    d.volumeSettable = true; // the server scales any device in software when it has no control of its own
    d.isCombinedOutputOfOurs =
        direction == AudioDirection::output && d.name.startsWith(PulseAudioBackend::ownOutputPrefix);
    call->devices.append(d);
    call->volume = info->volume;
    call->found = true;
}

// The server's answer comes as one call for each entry with eol 0, then a last call without an
// entry: positive at the end of the list, negative on an error. Two outputs give eol 0, 0 and 1,
// and the last one ends the Call. The other callbacks with an eol follow the same pattern.
void onSink(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    auto* call = static_cast<Call*>(userdata);
    if (eol != 0) {
        finishPulseCall(call, eol > 0);
        return;
    }
    addDevice(call, info, AudioDirection::output);
}

void onSource(pa_context*, const pa_source_info* info, int eol, void* userdata)
{
    auto* call = static_cast<Call*>(userdata);
    if (eol != 0) {
        finishPulseCall(call, eol > 0);
        return;
    }
    // A monitor repeats what an output plays: it is no microphone.
    if (info->monitor_of_sink != PA_INVALID_INDEX)
        return;
    addDevice(call, info, AudioDirection::input);
}

// Called once, without an end marker; a null record is the failure.
void onServer(pa_context*, const pa_server_info* info, void* userdata)
{
    auto* call = static_cast<Call*>(userdata);
    if (info) {
        call->defaultSink = QString::fromUtf8(info->default_sink_name ? info->default_sink_name : "");
        call->defaultSource = QString::fromUtf8(info->default_source_name ? info->default_source_name : "");
    }
    finishPulseCall(call, info != nullptr);
}

void onModuleLoaded(pa_context*, uint32_t index, void* userdata)
{
    auto* call = static_cast<Call*>(userdata);
    call->index = index;
    finishPulseCall(call, index != PA_INVALID_INDEX);
}

void onModule(pa_context*, const pa_module_info* info, int eol, void* userdata)
{
    auto* call = static_cast<Call*>(userdata);
    if (eol != 0) {
        finishPulseCall(call, eol > 0);
        return;
    }
    call->modules.append({info->index, QString::fromUtf8(info->name ? info->name : ""),
                          QString::fromUtf8(info->argument ? info->argument : "")});
}

void onSourceOutput(pa_context*, const pa_source_output_info* info, int eol, void* userdata)
{
    auto* call = static_cast<Call*>(userdata);
    if (eol != 0) {
        finishPulseCall(call, eol > 0);
        return;
    }
    AudioCaptureStream stream;
    stream.index = info->index;
    stream.sourceIndex = info->source;
    stream.corked = info->corked != 0;
    bool ok = false;
    // The client gives its process id as text. Without one, or with text that is no positive
    // number, pid keeps its default.
    const qint32 pid = pulseProperty(info->proplist, PA_PROP_APPLICATION_PROCESS_ID).toInt(&ok);
    if (ok && pid > 0)
        stream.pid = pid;
    call->streams.append(stream);
}

// Wakes the waiter without setting done, so waitFor can tell silence from an answer and cancel the
// operation.
void onDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* userdata)
{
    auto* call = static_cast<Call*>(userdata);
    call->timedOut = true;
    pulse().threaded_mainloop_signal(call->loop, 0);
}

// Runs on the loop thread, so it posts the signals instead of emitting them: a slot that asked the
// backend something from here would wait for the very thread it is on.
void onPulseEvent(pa_context*, pa_subscription_event_type_t type, uint32_t, void* self)
{
    auto* backend = static_cast<PulseAudioBackend*>(self);
    // One number holds both parts. 0x11 is facility 1, a source, with kind 0x10, a change, and
    // becomes levelsChanged for input; 0x20 is a removed output and becomes devicesChanged.
    const unsigned int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const unsigned int kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
        QMetaObject::invokeMethod(backend, [backend] { emit backend->defaultsChanged(); }, Qt::QueuedConnection);
        return;
    }
    if (facility == PA_SUBSCRIPTION_EVENT_SOURCE_OUTPUT) {
        QMetaObject::invokeMethod(backend, [backend] { emit backend->captureStreamsChanged(); },
                                  Qt::QueuedConnection);
        return;
    }
    if (facility != PA_SUBSCRIPTION_EVENT_SINK && facility != PA_SUBSCRIPTION_EVENT_SOURCE)
        return;
    const AudioDirection direction =
        facility == PA_SUBSCRIPTION_EVENT_SINK ? AudioDirection::output : AudioDirection::input;
    if (kind == PA_SUBSCRIPTION_EVENT_CHANGE)
        QMetaObject::invokeMethod(backend, [backend, direction] { emit backend->levelsChanged(direction); },
                                  Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(backend, [backend, direction] { emit backend->devicesChanged(direction); },
                                  Qt::QueuedConnection);
}

} // namespace

PulseAudioBackend::PulseAudioBackend(QObject* parent) : AudioBackend(parent) {}

// Without a loop the library may not be open, so nothing in it is called. The lock is released
// before the stop, which joins the loop thread and would hang if that thread still waited for the
// lock.
PulseAudioBackend::~PulseAudioBackend()
{
    if (!m_loop)
        return;
    {
        MainLoopLock lock(m_loop);
        disconnect();
    }
    pulse().threaded_mainloop_stop(m_loop);
    pulse().threaded_mainloop_free(m_loop);
}

// Makes the loop on first use and keeps it until the destructor. A mutex guards this, because the
// main loop's lock does not exist yet. Null means failure, with the reason in m_startFailure;
// calls within reconnectIntervalMs of the last try return null at once and leave the earlier
// reason standing.
pa_threaded_mainloop* PulseAudioBackend::startLoop()
{
    std::lock_guard guard(m_startMutex);
    if (m_loop)
        return m_loop;
    if (m_sinceProbe.isValid() && m_sinceProbe.elapsed() < reconnectIntervalMs)
        return nullptr;
    m_sinceProbe.start();
    if (!pulseServerMayBeReachable(QProcessEnvironment::systemEnvironment())) {
        m_startFailure = QStringLiteral("No sound server is running on this computer.");
        return nullptr;
    }
    const PulseLibrary* library = PulseLibrary::get();
    if (!library) {
        m_startFailure = QStringLiteral("The sound server's client library (libpulse) is not installed.");
        return nullptr;
    }
    pa_threaded_mainloop* loop = library->threaded_mainloop_new();
    if (!loop || library->threaded_mainloop_start(loop) < 0) {
        if (loop)
            library->threaded_mainloop_free(loop);
        m_startFailure = QStringLiteral("The sound system could not be started.");
        return nullptr;
    }
    m_loop = loop;
    return m_loop;
}

QString PulseAudioBackend::startFailure()
{
    std::lock_guard guard(m_startMutex);
    return m_startFailure;
}

// Needs the main loop's lock. The callbacks go first, because disconnecting changes the context's
// state and would otherwise call onContextState for an ending chosen here.
void PulseAudioBackend::disconnect()
{
    if (!m_context)
        return;
    pulse().context_set_state_callback(m_context, nullptr, nullptr);
    pulse().context_set_subscribe_callback(m_context, nullptr, nullptr);
    pulse().context_disconnect(m_context);
    pulse().context_unref(m_context);
    m_context = nullptr;
}

// Wakes ensureConnected on each state change. A lost connection also tells listeners to read both
// device lists again.
void PulseAudioBackend::onContextState(pa_context* context, void* self)
{
    auto* backend = static_cast<PulseAudioBackend*>(self);
    const pa_context_state_t state = pulse().context_get_state(context);
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
        // Everything the program shows from the server is stale now.
        QMetaObject::invokeMethod(backend, [backend] {
            emit backend->devicesChanged(AudioDirection::input);
            emit backend->devicesChanged(AudioDirection::output);
        }, Qt::QueuedConnection);
    }
    pulse().threaded_mainloop_signal(backend->m_loop, 0);
}

// Needs the main loop's lock and may block for up to callTimeoutMs while connecting. Within
// reconnectIntervalMs of the last attempt it returns false without trying, so a missing server
// does not hold up one call after another.
bool PulseAudioBackend::ensureConnected()
{
    if (m_context && pulse().context_get_state(m_context) == PA_CONTEXT_READY)
        return true;
    if (m_sinceAttempt.isValid() && m_sinceAttempt.elapsed() < reconnectIntervalMs)
        return false;
    m_sinceAttempt.start();
    disconnect();

    pa_proplist* props = pulse().proplist_new();
    pulse().proplist_sets(props, PA_PROP_APPLICATION_NAME, "Quorvel");
    pulse().proplist_sets(props, PA_PROP_APPLICATION_ID, "com.quorvel.Quorvel");
    m_context = pulse().context_new_with_proplist(pulse().threaded_mainloop_get_api(m_loop), "Quorvel", props);
    pulse().proplist_free(props);
    if (!m_context) {
        m_failure = QStringLiteral("The sound system could not be started.");
        return false;
    }
    pulse().context_set_state_callback(m_context, &PulseAudioBackend::onContextState, this);
    if (pulse().context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        m_failure = QStringLiteral("No sound server is running on this computer.");
        disconnect();
        return false;
    }
    Call call;
    call.loop = m_loop;
    pa_time_event* deadline = pulse().context_rttime_new(m_context, pulse().rtclock_now() + callTimeoutMs * PA_USEC_PER_MSEC,
                                                    &onDeadline, &call);
    pa_context_state_t state = pulse().context_get_state(m_context);
    // Waiting releases the lock, so the loop thread can move the connection on. Other signals may
    // end the wait as well, hence the state is read again each time.
    while (!call.timedOut && PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY) {
        pulse().threaded_mainloop_wait(m_loop);
        state = pulse().context_get_state(m_context);
    }
    // Freed here because it points to the Call, which is about to leave the stack.
    if (deadline)
        pulse().threaded_mainloop_get_api(m_loop)->time_free(deadline);
    if (state != PA_CONTEXT_READY) {
        m_failure = QStringLiteral("No sound server is running on this computer.");
        disconnect();
        return false;
    }
    m_failure.clear();
    // A subscription belongs to its context, so it is made again after each reconnect. The mask
    // names the four facilities onPulseEvent handles. The answer is not awaited; dropping the
    // reference leaves the request running.
    pulse().context_set_subscribe_callback(m_context, &onPulseEvent, this);
    pulse().operation_unref(pulse().context_subscribe(
        m_context,
        static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE
                                            | PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT | PA_SUBSCRIPTION_MASK_SERVER),
        nullptr, nullptr));
    return true;
}

// Takes over the operation's reference and blocks until the callback, the deadline or a
// cancellation. The caller holds the lock from starting the operation until here, and waiting lets
// go of it so the callback can run. The operation's state is tested too, because a dying
// connection cancels it without calling back.
bool PulseAudioBackend::waitFor(pa_operation* operation, Call& call)
{
    if (!operation)
        return false;
    pa_time_event* deadline = pulse().context_rttime_new(m_context, pulse().rtclock_now() + callTimeoutMs * PA_USEC_PER_MSEC,
                                                    &onDeadline, &call);
    while (!call.done && !call.timedOut && pulse().operation_get_state(operation) == PA_OPERATION_RUNNING)
        pulse().threaded_mainloop_wait(m_loop);
    if (deadline)
        pulse().threaded_mainloop_get_api(m_loop)->time_free(deadline);
    // A request that did not finish never calls back into this (gone) Call.
    if (!call.done)
        pulse().operation_cancel(operation);
    pulse().operation_unref(operation);
    return call.done && call.ok;
}

// The shared path of the calls that need a single operation: start gets the connected context and
// the Call for its callback, and returns the operation. The Call keeps its address until waitFor
// returns and is then handed back. No value means no loop, no connection, a refusal or a timeout.
template <typename Start>
std::optional<PulseAudioBackend::Call> PulseAudioBackend::request(Start start)
{
    if (!startLoop())
        return std::nullopt;
    MainLoopLock lock(m_loop);
    if (!ensureConnected())
        return std::nullopt;
    Call call;
    call.loop = m_loop;
    if (!waitFor(start(m_context, call), call))
        return std::nullopt;
    return call;
}

std::optional<QString> PulseAudioBackend::unavailableReason()
{
    if (!startLoop())
        return startFailure();
    MainLoopLock lock(m_loop);
    if (ensureConnected())
        return std::nullopt;
    // A good connection clears m_failure, so it is empty when that connection has dropped and the
    // next attempt is still held off.
    return m_failure.isEmpty() ? QStringLiteral("No sound server is running on this computer.") : m_failure;
}

// No value means the question failed; an empty list is a real answer.
std::optional<QList<AudioDevice>> PulseAudioBackend::devices(AudioDirection direction)
{
    const auto answered = request([direction](pa_context* context, Call& call) {
        return direction == AudioDirection::output ? pulse().context_get_sink_info_list(context, &onSink, &call)
                                                   : pulse().context_get_source_info_list(context, &onSource, &call);
    });
    return answered ? std::optional(answered->devices) : std::nullopt;
}

std::optional<QList<AudioCaptureStream>> PulseAudioBackend::captureStreams()
{
    const auto answered = request([](pa_context* context, Call& call) {
        return pulse().context_get_source_output_info_list(context, &onSourceOutput, &call);
    });
    return answered ? std::optional(answered->streams) : std::nullopt;
}

std::optional<QString> PulseAudioBackend::defaultDeviceName(AudioDirection direction)
{
    const auto answered = request([](pa_context* context, Call& call) {
        return pulse().context_get_server_info(context, &onServer, &call);
    });
    if (!answered)
        return std::nullopt;
    const QString name = direction == AudioDirection::output ? answered->defaultSink : answered->defaultSource;
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

// Does not go through request, as it needs two operations in turn: read the channel levels, then
// write them back scaled. NaN and infinity are refused before lround, which has no usable result
// for NaN.
bool PulseAudioBackend::setVolume(AudioDirection direction, const QString& name, double volume)
{
    if (!std::isfinite(volume) || !startLoop())
        return false;
    MainLoopLock lock(m_loop);
    if (!ensureConnected())
        return false;
    const QByteArray device = name.toUtf8();
    // The device's own channel levels, scaled together so its balance stays.
    Call info;
    info.loop = m_loop;
    pa_operation* read = direction == AudioDirection::output
        ? pulse().context_get_sink_info_by_name(m_context, device.constData(), &onSink, &info)
        : pulse().context_get_source_info_by_name(m_context, device.constData(), &onSource, &info);
    if (!waitFor(read, info) || !info.found)
        return false;
    pa_cvolume levels = info.volume;
    const auto target = static_cast<pa_volume_t>(std::lround(std::clamp(volume, 0.0, 1.0) * PA_VOLUME_NORM));
    // Puts the loudest channel at the target and the others in proportion: channels of 65536 and
    // 32768 with a volume of 0.5 get the target 32768 and become 32768 and 16384.
    pulse().cvolume_scale(&levels, target);
    // A fresh Call: info is already done, and waiting on it would return at once.
    Call call;
    call.loop = m_loop;
    pa_operation* op = direction == AudioDirection::output
        ? pulse().context_set_sink_volume_by_name(m_context, device.constData(), &levels, &onSuccess, &call)
        : pulse().context_set_source_volume_by_name(m_context, device.constData(), &levels, &onSuccess, &call);
    return waitFor(op, call);
}

bool PulseAudioBackend::setMuted(AudioDirection direction, const QString& name, bool muted)
{
    const QByteArray device = name.toUtf8();
    return request([&](pa_context* context, Call& call) {
               return direction == AudioDirection::output
                   ? pulse().context_set_sink_mute_by_name(context, device.constData(), muted ? 1 : 0, &onSuccess, &call)
                   : pulse().context_set_source_mute_by_name(context, device.constData(), muted ? 1 : 0, &onSuccess, &call);
           })
        .has_value();
}

bool PulseAudioBackend::setDefaultDevice(AudioDirection direction, const QString& name)
{
    const QByteArray device = name.toUtf8();
    return request([&](pa_context* context, Call& call) {
               return direction == AudioDirection::output
                   ? pulse().context_set_default_sink(context, device.constData(), &onSuccess, &call)
                   : pulse().context_set_default_source(context, device.constData(), &onSuccess, &call);
           })
        .has_value();
}

// The allowed characters leave out those with a meaning in the module's argument line: a name such
// as a,b would count as two outputs, and a space would end the value.
bool PulseAudioBackend::isPlainDeviceName(const QString& name)
{
    if (name.isEmpty() || name.size() > 256)
        return false;
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('_')
            || c == QLatin1Char('-') || c == QLatin1Char(':');
    });
}

// Quotes and backslashes are dropped, unprintable characters become spaces, and runs of spaces
// shrink to one. Desk "A" followed by a tab and TV becomes Desk A TV. At most 200 characters
// remain.
QString PulseAudioBackend::plainDescription(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            continue;
        out.append(c.isPrint() ? c : QLatin1Char(' '));
    }
    return out.simplified().left(200);
}

// Returns the number that unloadModule takes. The names and the minimum of two outputs are checked
// before the server is contacted, so a bad argument fails without a connection.
std::optional<quint32> PulseAudioBackend::loadCombinedOutput(const QString& name, const QString& description,
                                                             const QStringList& outputs, QString* failure)
{
    const auto fail = [&](const QString& why) -> std::optional<quint32> {
        if (failure)
            *failure = why;
        return std::nullopt;
    };
    // Names and text from devices go into one argument line: only names the
    // server itself would give, and a description that cannot end its quotes.
    if (!isPlainDeviceName(name) || outputs.size() < 2
        || !std::all_of(outputs.cbegin(), outputs.cend(), &PulseAudioBackend::isPlainDeviceName))
        return fail(QStringLiteral("a device name the sound server cannot take"));
    if (!startLoop())
        return fail(startFailure());
    MainLoopLock lock(m_loop);
    if (!ensureConnected())
        return fail(m_failure);
    // The three values go in with one arg call, so a %1 inside the description is not taken for a
    // placeholder. Outputs a and b give slaves=a,b.
    const QByteArray argument = QStringLiteral("sink_name=%1 slaves=%2 sink_properties='device.description=\"%3\"'")
                                    .arg(name, outputs.join(QLatin1Char(',')), plainDescription(description))
                                    .toUtf8();
    Call call;
    call.loop = m_loop;
    // The context's error number describes its latest failure, so it is read while the lock is
    // still held.
    if (!waitFor(pulse().context_load_module(m_context, "module-combine-sink", argument.constData(), &onModuleLoaded, &call),
                 call))
        return fail(call.timedOut ? QStringLiteral("the sound server did not answer")
                                  : QString::fromUtf8(pulse().strerror(pulse().context_errno(m_context))));
    return call.index;
}

bool PulseAudioBackend::unloadModule(quint32 module)
{
    return request([module](pa_context* context, Call& call) {
               return pulse().context_unload_module(context, module, &onSuccess, &call);
           })
        .has_value();
}

std::optional<QList<AudioModule>> PulseAudioBackend::modules()
{
    const auto answered = request([](pa_context* context, Call& call) {
        return pulse().context_get_module_info_list(context, &onModule, &call);
    });
    return answered ? std::optional(answered->modules) : std::nullopt;
}

} // namespace quorvel

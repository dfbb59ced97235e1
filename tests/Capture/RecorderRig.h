/*
 * Drives a real ScreenRecorderEngine through a whole recording without a screen, a microphone or
 * real waiting. Rig builds the engine with lambdas that read the rig's own fields, and the
 * engine's timers land in the manual clock. Each pipeline the engine asks for writes what happens
 * to it into one shared log, which the test reads back. Engine work moves on in clock.advance() or
 * settle(), which also run Qt's queued events, so a QCoreApplication must exist.
 */
#pragma once

// The screen recorder over a fake pipeline in virtual time: a clock that
// moves only when the test says so, a pipeline that writes its movie file
// when started, and a rig holding the recorder with every dependency faked.
#include "FakeScreenRecording.h"
#include "tests/support/FakeAudioBackend.h"

#include "QuorvelKit/Capture/ScreenRecorderEngine.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <map>

namespace quorvel::test {

// Time moves only when the test says so; due timers fire in order.
class ManualRecorderClock final : public RecorderClock {
public:
    struct Entry {
        double due;
        // Also decides whether the entry is erased or moved on when it fires.
        double interval; // 0: once
        std::function<void()> fire;
    };
    class Handle final : public Timer {
    public:
        Handle(ManualRecorderClock* clock, int id) : m_clock(clock), m_id(id) {}
        // Dropping the handle cancels the timer. For a one-shot that has already fired, the id is
        // gone from the map and the erase does nothing. The clock must outlive its handles.
        ~Handle() override { m_clock->m_entries.erase(m_id); }

    private:
        ManualRecorderClock* m_clock;
        int m_id;
    };

    double nowSeconds() const override { return m_now; }
    std::unique_ptr<Timer> after(std::chrono::milliseconds delay, std::function<void()> fire) override
    {
        return add(double(delay.count()) / 1000.0, 0, std::move(fire));
    }
    std::unique_ptr<Timer> every(std::chrono::milliseconds interval, std::function<void()> tick) override
    {
        const double s = double(interval.count()) / 1000.0;
        return add(s, s, std::move(tick));
    }

    // Steps from one due time to the next, so callbacks see the time they were due, not the
    // target. From 100, advance(3.0) runs a one-second repeating timer at 101, 102 and 103. A
    // timer added by a callback fires in the same call if it falls due by the target.
    void advance(double seconds)
    {
        const double target = m_now + seconds;
        // Queued events may still add or cancel timers, so they run before the first one is
        // picked.
        settle();
        for (;;) {
            auto next = std::min_element(m_entries.begin(), m_entries.end(),
                                         [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
            // The small tolerance lets a timer fire when floating-point sums put its due time a
            // hair past the target.
            if (next == m_entries.end() || next->second.due > target + 1e-9)
                break;
            m_now = std::max(m_now, next->second.due);
            // Copied because the entry may be erased before or during the call: a one-shot just
            // below, a repeating one if its callback drops the handle.
            auto fire = next->second.fire;
            if (next->second.interval > 0)
                next->second.due += next->second.interval;
            else
                m_entries.erase(next);
            fire();
            settle();
        }
        m_now = target;
        settle();
    }
    static void settle()
    {
        // Handling one event can queue another, hence several passes. It does not wait for work
        // still running on other threads.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

private:
    std::unique_ptr<Timer> add(double delay, double interval, std::function<void()> fire)
    {
        // Ids are not reused, so an old handle can't cancel a newer timer.
        const int id = ++m_nextId;
        m_entries[id] = {m_now + delay, interval, std::move(fire)};
        return std::make_unique<Handle>(this, id);
    }
    double m_now = 100.0;
    int m_nextId = 0;
    std::map<int, Entry> m_entries;
};

// A pipeline that makes its movie file when started and finishes it on stop.
struct FakePipelineLog {
    QList<RecordingPipeline::Request> requests;
    QStringList events;
    // The set given last, by whichever pipeline; a test calls these to play the pipeline's part.
    RecordingPipeline::Callbacks callbacks;
    std::optional<QString> failCreate;
    std::optional<QString> failStart;
    bool stopGivesMovie = true;
};

class FakePipeline final : public RecordingPipeline {
public:
    FakePipeline(FakePipelineLog& log, RecordingPipeline::Request request) : m_log(log), m_request(std::move(request)) {}
    void setCallbacks(Callbacks callbacks) override { m_log.callbacks = std::move(callbacks); }
    void start() override
    {
        // Throws before the file is made or "start" is logged, so a failed start leaves no trace
        // in either.
        if (m_log.failStart)
            throw Error(*m_log.failStart);
        QFile file(m_request.outputURL);
        file.open(QIODevice::WriteOnly);
        file.write("movie");
        m_log.events.append(QStringLiteral("start"));
    }
    std::optional<QString> stop() override
    {
        m_log.events.append(QStringLiteral("stop"));
        // Looks at the disk too, so a test can lose the movie by deleting the file.
        if (m_log.stopGivesMovie && QFile::exists(m_request.outputURL))
            return m_request.outputURL;
        return std::nullopt;
    }
    void setPaused(bool paused) override { m_log.events.append(paused ? QStringLiteral("pause") : QStringLiteral("resume")); }
    void switchMicrophone(const std::optional<QString>& id) override
    {
        m_log.events.append(QStringLiteral("mic %1").arg(id.value_or(QStringLiteral("default"))));
    }

private:
    FakePipelineLog& m_log;
    RecordingPipeline::Request m_request;
};

struct Rig {
    ManualRecorderClock clock;
    FakePipelineLog log;
    test::FakeScreenRecordingBackend capture;
    test::FakeAudioBackend audio;
    QList<RecorderScreen> screens;
    // Read afresh at each call, so a test can change these after the rig is built.
    bool permission = true;
    int permissionRequests = 0;
    RecordingCodec preferred = RecordingCodec::h264;
    bool hevc = true;
    // Runs the engine's background work; at once unless a test holds it back.
    std::function<void(std::function<void()>)> background = [](std::function<void()> work) { work(); };
    // Pipelines stopped and let go, their memory given back.
    std::atomic<int> pipelinesGone{0};
    std::unique_ptr<ScreenRecorderEngine> engine;

    explicit Rig(ScreenCaptureConsent* consent = nullptr)
    {
        ScreenRecorderEngine::Dependencies d;
        d.consent = consent;
        d.createPipeline = [this](const RecordingPipeline::Request& r) -> std::unique_ptr<RecordingPipeline> {
            // Logged before the possible throw, so a failed creation still shows its request.
            log.requests.append(r);
            if (log.failCreate)
                throw Error(*log.failCreate);
            return std::make_unique<FakePipeline>(log, r);
        };
        d.clock = &clock;
        // Looks up the background member at call time, so a test can swap it to hold work back.
        d.runInBackground = [this](std::function<void()> work) { background(std::move(work)); };
        d.afterPipelineGone = [this] { ++pipelinesGone; };
        d.hasScreenRecordingPermission = [this] { return permission; };
        d.requestScreenRecordingPermission = [this] { ++permissionRequests; };
        // Refuses at once, inside the call.
        d.checkMicrophonePermission = [](std::function<void(bool)> answer) { answer(false); };
        d.preferredRecordingCodec = [this] { return preferred; };
        d.supportsHEVCEncode = [this] { return hevc; };
        d.runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // Fixed, and not moved by clock.advance().
        d.unixSeconds = [] { return qint64(1765000000); };
        d.capture = &capture;
        d.screens = [this] { return screens; };
        d.audio = &audio;
        engine = std::make_unique<ScreenRecorderEngine>(d);
    }
    ~Rig()
    {
        // The engine goes first, then its leftover events run while the log, clock and fakes they
        // may touch still exist.
        engine.reset();
        ManualRecorderClock::settle();
    }

    void startAndRecord()
    {
        engine->startRecording(RecordingTarget::fullDisplay());
        clock.advance(3.0);
        // A failed ASSERT leaves only this helper; the calling test carries on unless it checks
        // for the failure.
        ASSERT_EQ(engine->state(), RecordingState::recording(0)) << "not recording";
    }
    std::optional<QString> stop()
    {
        // The marker tells a callback that never ran from one that ran with no movie, which gives
        // nullopt.
        std::optional<QString> answer = QStringLiteral("<none>");
        engine->stopRecording([&](std::optional<QString> url) { answer = url; });
        ManualRecorderClock::settle();
        return answer;
    }
    // The path last asked for, whether or not a file was written there.
    QString movie() const { return log.requests.isEmpty() ? QString() : log.requests.last().outputURL; }
};


} // namespace quorvel::test

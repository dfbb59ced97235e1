/*
 * Stands in for the recording platform, so a test can drive a recorder without a real screen,
 * microphone or movie file. The backend hands out streams, microphones and writers as owning
 * pointers but keeps raw pointers to the streams and microphones, through which a test calls the
 * stored handlers. What reaches a default writer goes into a log that the backend shares with it,
 * so results can be read after the writer is gone. Refusals are set beforehand, through the
 * backend's fields or a stream's own flag.
 */
#pragma once

#include "QuorvelKit/Platform/ScreenRecording.h"

#include <QList>

#include <mutex>

namespace quorvel::test {

// A movie writer that keeps what it was given: the inputs, and each appended
// picture's and sound buffer's time (ns from the session's start).
class FakeMovieWriter final : public MovieWriter {
public:
    // The mutex guards these lists and flags, so a test that reads them while a writer may still
    // be in use on another thread has to take it too.
    struct Log {
        std::mutex mutex;
        QList<VideoEncoderSettings> videoInputs;
        QList<AudioEncoderSettings> audioInputs;
        QList<qint64> videoTimes;
        QList<int> videoCounters; // the first pixel's blue value of each picture
        QList<QPair<int, qint64>> audioTimes;
        bool finished = false;
        bool cancelled = false;
    };

    FakeMovieWriter(std::shared_ptr<Log> log, QList<RecordingCodec> refused) : m_log(std::move(log)), m_refused(refused) {}

    bool addVideoInput(const VideoEncoderSettings& s) override
    {
        // A refused codec returns before the log is touched, so videoInputs holds accepted
        // settings only.
        if (m_refused.contains(s.codec))
            return false;
        std::lock_guard lock(m_log->mutex);
        m_log->videoInputs.append(s);
        return true;
    }
    std::optional<int> addAudioInput(const AudioEncoderSettings& s) override
    {
        std::lock_guard lock(m_log->mutex);
        m_log->audioInputs.append(s);
        // The number handed back is the list's size after the append, so the first input is 1 and
        // the second 2. appendAudio logs the number it is given, which ties each time to an entry
        // here.
        return int(m_log->audioInputs.size());
    }
    MovieWriterStatus status() const override { return m_status; }
    bool startWriting() override
    {
        m_status = MovieWriterStatus::writing;
        return true;
    }
    // Both append methods subtract this start: with a start of 5000, a picture at 7000 is logged
    // as 2000. Until a session starts it is 0 and times are logged unchanged.
    void startSession(qint64 startNs) override { m_start = startNs; }
    bool appendVideo(const QImage& picture, qint64 timeNs) override
    {
        std::lock_guard lock(m_log->mutex);
        m_log->videoTimes.append(timeNs - m_start);
        // pixel(0, 0) needs a picture of at least one pixel. The value lies between 0 and 255, so
        // pictures numbered by colour repeat after 256.
        m_log->videoCounters.append(qBlue(picture.pixel(0, 0)));
        return true;
    }
    bool appendAudio(int input, const QByteArray&, qint64 timeNs) override
    {
        std::lock_guard lock(m_log->mutex);
        m_log->audioTimes.append({input, timeNs - m_start});
        return true;
    }
    bool finishWriting() override
    {
        m_status = MovieWriterStatus::completed;
        std::lock_guard lock(m_log->mutex);
        m_log->finished = true;
        return true;
    }
    void cancelWriting() override
    {
        m_status = MovieWriterStatus::cancelled;
        std::lock_guard lock(m_log->mutex);
        m_log->cancelled = true;
    }

private:
    std::shared_ptr<Log> m_log;
    QList<RecordingCodec> m_refused;
    MovieWriterStatus m_status = MovieWriterStatus::unknown;
    qint64 m_start = 0;
};

// A screen stream or microphone the test feeds by hand.
class FakeScreenStream final : public ScreenStream {
public:
    FakeScreenStream(Output out, StopHandler stop) : output(std::move(out)), didStop(std::move(stop)) {}
    void startCapture() override
    {
        if (failStart)
            throw Error(QStringLiteral("stream refused"));
        started = true;
    }
    void stopCapture() override { stopped = true; }
    Output output;
    StopHandler didStop;
    bool failStart = false;
    bool started = false;
    bool stopped = false;
};

class FakeMicrophone final : public MicrophoneStream {
public:
    FakeMicrophone(QString deviceID, Output out, LostHandler onLost)
        : id(std::move(deviceID)), output(std::move(out)), lost(std::move(onLost))
    {
    }
    void start() override
    {
        if (failStart)
            throw Error(QStringLiteral("microphone refused"));
        running = true;
    }
    void stop() override { running = false; }
    QString id;
    Output output;
    LostHandler lost;
    bool failStart = false;
    bool running = false;
};

// Displays, windows, scales and microphones as the test sets them; the
// streams it made stay reachable for feeding.
class FakeScreenRecordingBackend final : public ScreenRecordingBackend {
public:
    ShareableContent content;
    std::optional<QString> contentError;
    QHash<quint32, double> scales;
    std::optional<double> mainScale = 1.0;
    QStringList microphones{QStringLiteral("default-mic")}; // the first is the default input
    QStringList refusedMicrophones;                          // open, but fail to start
    QList<RecordingCodec> refusedCodecs;
    // Default writers from this backend share this one log, so a second recording adds to the
    // first one's entries unless the test puts in a new log.
    std::shared_ptr<FakeMovieWriter::Log> writerLog = std::make_shared<FakeMovieWriter::Log>();
    std::function<std::unique_ptr<MovieWriter>(const QString&)> writerFactory;
    // Not owned: it points at the latest stream made and is valid only while the code that
    // received the stream keeps it.
    FakeScreenStream* stream = nullptr;
    ScreenStreamConfiguration lastConfiguration;
    QList<FakeMicrophone*> openedMicrophones;

    ShareableContent shareableContent(bool, bool) override
    {
        if (contentError)
            throw Error(*contentError);
        return content;
    }
    std::optional<double> backingScaleFactor(quint32 id) override
    {
        return scales.contains(id) ? std::optional<double>(scales.value(id)) : std::nullopt;
    }
    std::optional<double> mainScreenScaleFactor() override { return mainScale; }
    std::unique_ptr<ScreenStream> createStream(const ScreenStreamConfiguration& configuration,
                                               ScreenStream::Output output,
                                               ScreenStream::StopHandler stop) override
    {
        lastConfiguration = configuration;
        auto s = std::make_unique<FakeScreenStream>(std::move(output), std::move(stop));
        stream = s.get();
        return s;
    }
    std::unique_ptr<MicrophoneStream> openMicrophone(const std::optional<QString>& id, MicrophoneStream::Output output,
                                                     MicrophoneStream::LostHandler lost) override
    {
        if (microphones.isEmpty())
            return nullptr;
        // With microphones a and b, id b opens b, while no id or an unknown id such as x opens a.
        const QString chosen = id && microphones.contains(*id) ? *id : microphones.first();
        auto m = std::make_unique<FakeMicrophone>(chosen, std::move(output), std::move(lost));
        // The chosen device is looked up, not the requested id, so a refused default also fails a
        // request that fell back to it.
        m->failStart = refusedMicrophones.contains(chosen);
        openedMicrophones.append(m.get());
        return m;
    }
    std::unique_ptr<MovieWriter> createWriter(const QString& path) override
    {
        // A factory set by the test takes over wholly: writerLog and refusedCodecs reach its
        // writer only if the factory passes them on.
        if (writerFactory)
            return writerFactory(path);
        return std::make_unique<FakeMovieWriter>(writerLog, refusedCodecs);
    }
};

} // namespace quorvel::test

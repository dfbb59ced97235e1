#pragma once

#include "QuorvelKit/Platform/ScreenRecording.h"

#include <QList>

#include <sys/types.h>

namespace quorvel {

struct MovieWriterMessage;

// A movie writer in a helper program of its own (the movie-writing helper,
// over MovieWriterService), so the encoder's libraries, threads and memory
// live in a process that ends with the movie instead of staying in the
// program. The helper gets the socket's other end as descriptor 3 and the
// path to write; pictures travel through a few shared-memory slots, each
// written again once the helper says it is encoded (so a slow encoder holds
// the caller back rather than piling pictures up), sound in the messages.
//
// The helper runs in a process group of its own: the terminal's Ctrl-C or a
// hang-up reaches this program, which finishes the movie; when this program
// goes away without a word (killed, crashed), its end of the socket closes
// and the helper finishes the movie by itself. A helper that dies leaves the
// movie as far as its last fragment, and this writer failed.
//
// Used from one thread at a time, like any MovieWriter.
class ProcessMovieWriter final : public MovieWriter {
public:
    // Starts `helper` for a new file at `path`; throws Error with the
    // helper's own reason when the file cannot be made or the helper does
    // not start.
    ProcessMovieWriter(const QString& helper, const QString& path);
    ~ProcessMovieWriter() override;
    ProcessMovieWriter(const ProcessMovieWriter&) = delete;
    ProcessMovieWriter& operator=(const ProcessMovieWriter&) = delete;

    bool addVideoInput(const VideoEncoderSettings& settings) override;
    std::optional<int> addAudioInput(const AudioEncoderSettings& settings) override;
    MovieWriterStatus status() const override { return m_status; }
    bool startWriting() override;
    void startSession(qint64 startNs) override;
    bool appendVideo(const QImage& picture, qint64 timeNs) override;
    bool appendAudio(int input, const QByteArray& samples, qint64 timeNs) override;
    bool finishWriting() override;
    void cancelWriting() override;

    // Whether `helper` can encode the codec on this machine (it is asked;
    // false when it does not run).
    static bool canEncode(const QString& helper, RecordingCodec codec);

    // The helper's process, while it runs (tests end it to see what follows).
    pid_t helperProcess() const { return m_pid; }

    // How many pictures may wait for the encoder at once.
    static constexpr int pictureSlots = 3;

private:
    struct Slot {
        int fd = -1;
        void* memory = nullptr;
        size_t bytes = 0;
        bool busy = false;
        bool shared = false; // the helper holds this memory already
    };

    bool send(const MovieWriterMessage& message);
    // Reads what the helper said meanwhile; with `wait`, until one answer
    // of `until`'s kind arrives. False when the helper is gone.
    bool takeMessages(bool wait, int until, qint64* value = nullptr);
    void helperGone();
    void endHelper();
    Slot* freeSlot(size_t bytes);

    QString m_path;
    int m_socket = -1;
    pid_t m_pid = -1;
    MovieWriterStatus m_status = MovieWriterStatus::unknown;
    QList<Slot> m_slots;
    QList<int> m_audioChannels; // by input number
};

} // namespace quorvel

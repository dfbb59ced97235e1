/*
 * Runs one movie writer on behalf of a program at the other end of a socket. Messages are handled
 * strictly one after another, so each request's answer goes out before the next request is read.
 * Picture memory is mapped once per slot and kept until the loop ends, while each picture is only
 * a view over that mapping. A finish, a cancel or a lost connection ends the loop, after which
 * mappings, writer and socket are released in that order.
 */
#include "QuorvelKit/Platform/Linux/Media/MovieWriterService.h"

#include "QuorvelKit/Platform/Linux/Media/MovieWriterChannel.h"

#include <QImage>
#include <QLoggingCategory>

#include <map>

#include <sys/mman.h>
#include <unistd.h>

namespace quorvel {

namespace {

Q_LOGGING_CATEGORY(lcWriterService, "quorvel.capture.writer")

using Kind = MovieWriterMessage::Kind;

// A picture slot the program shares: its memory mapped here.
struct SharedSlot {
    // mmap reports failure as MAP_FAILED, not null, so the same value marks a slot with nothing
    // mapped.
    void* memory = MAP_FAILED;
    size_t bytes = 0;

    // Takes over no ownership of the descriptor: a mapping outlives it, so the caller closes it
    // right afterwards. An earlier mapping of the slot is released first, and a failed one leaves
    // the slot empty.
    void map(int fd, size_t size)
    {
        unmap();
        memory = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        bytes = memory == MAP_FAILED ? 0 : size;
    }
    void unmap()
    {
        if (memory != MAP_FAILED)
            ::munmap(memory, bytes);
        // Makes a second unmap harmless. There is no destructor, so whoever holds the slot has to
        // call this.
        memory = MAP_FAILED;
        bytes = 0;
    }
};

MovieWriterMessage answer(Kind kind, qint64 value = 0)
{
    MovieWriterMessage m;
    m.kind = kind;
    m.value = value;
    return m;
}

// The picture a message describes, over the slot's memory (no copy); null
// when it does not fit there.
QImage pictureIn(const SharedSlot& slot, const MovieWriterMessage& m)
{
    const auto format = static_cast<QImage::Format>(m.format);
    // The accepted formats take 4 bytes a pixel: 1920 x 1080 needs at least 7680 bytes a row and,
    // at that stride, 8,294,400 bytes in the slot. The product is computed in size_t so that it
    // does not overflow int.
    if (slot.memory == MAP_FAILED || m.width <= 0 || m.height <= 0 || m.bytesPerLine < m.width * 4
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
            && format != QImage::Format_ARGB32_Premultiplied)
        || static_cast<size_t>(m.bytesPerLine) * static_cast<size_t>(m.height) > slot.bytes)
        return {};
    // The const pointer makes QImage treat the pixels as read-only, matching the PROT_READ
    // mapping. The image must not be used after the slot is unmapped or remapped.
    return QImage(static_cast<const uchar*>(slot.memory), m.width, m.height, m.bytesPerLine, format);
}

} // namespace

int MovieWriterService::serve(int socket, const QString& path, const MakeWriter& makeWriter)
{
    std::unique_ptr<MovieWriter> writer;
    try {
        writer = makeWriter(path);
    } catch (const Error& error) {
        MovieWriterMessage failed = answer(Kind::openFailed);
        // send refuses an oversized payload outright, so a long description is shortened to get
        // through.
        failed.payload = error.description().toUtf8().left(MovieWriterChannel::maxPayloadBytes);
        MovieWriterChannel::send(socket, failed);
        ::close(socket);
        return 1;
    }
    MovieWriterChannel::send(socket, answer(Kind::opened));

    std::map<int, SharedSlot> sharedSlots;
    bool toldFailure = false;
    // Appends have no result of their own, so a writer that has failed is reported separately, and
    // only the first time it is noticed.
    const auto tellFailure = [&] {
        if (!toldFailure && writer->status() == MovieWriterStatus::failed) {
            toldFailure = true;
            MovieWriterChannel::send(socket, answer(Kind::failed));
        }
    };
    // Becomes 1 only when finishing the movie fails; a cancelled movie also exits with 0.
    int status = 0;
    for (bool serving = true; serving;) {
        MovieWriterMessage m;
        if (MovieWriterChannel::receive(socket, m, true) != MovieWriterChannel::Received::message) {
            // The program is gone: what was recorded is kept.
            if (writer->status() == MovieWriterStatus::writing) {
                qCInfo(lcWriterService) << "the program went away, the movie is finished";
                status = writer->finishWriting() ? 0 : 1;
            } else if (writer->status() == MovieWriterStatus::unknown) {
                // Writing never began, so there is no recording to keep.
                writer->cancelWriting();
            }
            break;
        }
        switch (m.kind) {
        case Kind::addVideoInput:
            MovieWriterChannel::send(socket, answer(Kind::result, writer->addVideoInput(m.videoSettings()) ? 1 : 0));
            break;
        case Kind::addAudioInput: {
            const std::optional<int> input =
                writer->addAudioInput({m.width, m.height, static_cast<int>(m.bitRate)});
            MovieWriterChannel::send(socket, answer(Kind::result, input.value_or(-1)));
            break;
        }
        case Kind::startWriting:
            MovieWriterChannel::send(socket, answer(Kind::result, writer->startWriting() ? 1 : 0));
            break;
        case Kind::startSession:
            writer->startSession(m.timeNs);
            break;
        case Kind::appendVideo: {
            // An unknown slot number creates an empty slot, for which pictureIn returns a null
            // picture unless a descriptor came along.
            SharedSlot& slot = sharedSlots[m.slot];
            if (m.fd >= 0) {
                // With a new slot, value carries the size in bytes of the shared memory.
                slot.map(m.fd, static_cast<size_t>(m.value));
                ::close(m.fd);
            }
            const QImage picture = pictureIn(slot, m);
            if (!picture.isNull())
                writer->appendVideo(picture, m.timeNs);
            // Sent even when the picture was rejected, so the program gets its slot back in either
            // case. It must follow appendVideo, which reads straight from the shared memory that
            // the program may overwrite once told.
            MovieWriterMessage done = answer(Kind::pictureDone);
            done.slot = m.slot;
            MovieWriterChannel::send(socket, done);
            tellFailure();
            break;
        }
        case Kind::appendAudio:
            writer->appendAudio(m.slot, m.payload, m.timeNs);
            tellFailure();
            break;
        case Kind::finishWriting: {
            const bool completed = writer->finishWriting();
            status = completed ? 0 : 1;
            MovieWriterChannel::send(socket, answer(Kind::result, completed ? 1 : 0));
            serving = false;
            break;
        }
        case Kind::cancelWriting:
            writer->cancelWriting();
            MovieWriterChannel::send(socket, answer(Kind::result, 1));
            serving = false;
            break;
        // These kinds only travel towards the program. They are ignored here, but a descriptor
        // that came along belongs to the receiver and is closed.
        case Kind::opened:
        case Kind::openFailed:
        case Kind::result:
        case Kind::pictureDone:
        case Kind::failed:
            if (m.fd >= 0)
                ::close(m.fd);
            break;
        }
    }
    for (auto& [number, slot] : sharedSlots)
        slot.unmap();
    // The writer is destroyed before the socket closes, so its clean-up is over by the time this
    // end goes away.
    writer.reset();
    ::close(socket);
    return status;
}

} // namespace quorvel

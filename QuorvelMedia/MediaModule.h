#pragma once

#include "QuorvelKit/Foundation/MediaCompression.h"
#include "QuorvelKit/Platform/BarcodeDetector.h"
#include "QuorvelKit/Platform/MovieMediaBackend.h"
#include "QuorvelKit/Platform/PhotoLibrary.h"
#include "QuorvelKit/Platform/ScreenRecording.h"
#include "QuorvelKit/Platform/StillImageCodecs.h"
#include "QuorvelKit/Platform/TextLineRecognizer.h"
#include "QuorvelKit/Platform/VideoTranscoder.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace quorvel {

struct ScreenCastGrant;

// The backends built on the media, recognition and picture-codec libraries
// (FFmpeg, Tesseract, ZXing-cpp, libheif, libwebp, libjpeg, libexif and
// PipeWire), reached through a module of their own (quorvel-media.so) that the
// tray opens the first time the user takes a screenshot, records, reads text
// or re-encodes. A tray that never does maps none of those libraries.
//
// The module and the program are built together; the entry point's name
// carries the interface's version, so a module from another build is refused
// when it is opened instead of being called with the wrong layout.
class MediaModule {
public:
    virtual ~MediaModule() = default;

    virtual std::unique_ptr<StillImageCodecs> makeStillImageCodecs() = 0;
    virtual std::unique_ptr<TextLineRecognizer> makeTextLineRecognizer() = 0;
    virtual std::unique_ptr<BarcodeDetector> makeBarcodeDetector() = 0;
    virtual std::unique_ptr<MovieMediaBackend> makeMovieMediaBackend() = 0;

    // The screen recorder's pieces: the movie writer (throws Error when the
    // file cannot be made), whether a codec can be encoded here, and the
    // stream of a screen the desktop handed over (Wayland).
    virtual std::unique_ptr<MovieWriter> makeMovieWriter(const QString& path) = 0;
    virtual bool canEncodeRecording(RecordingCodec codec) = 0;
    virtual std::unique_ptr<ScreenStream> makePipeWireStream(std::unique_ptr<ScreenCastGrant> grant,
                                                             const ScreenStreamConfiguration& configuration,
                                                             ScreenStream::Output output,
                                                             ScreenStream::StopHandler didStopWithError) = 0;

    // The photo cleaner's library over `folders` (Pictures and Videos),
    // indexed in the SQLite file at `indexPath`, the Trash standing in for
    // the deleted items (`moveItemToTrash` throws when an item does not go),
    // and its HEVC re-encoder.
    virtual std::unique_ptr<PhotoLibrary> makeFolderPhotoLibrary(
        const QStringList& folders, const QString& indexPath,
        std::function<void(const QString& path, double timeoutSeconds)> moveItemToTrash) = 0;
    virtual std::unique_ptr<VideoTranscoder> makeVideoTranscoder() = 0;
};

// The module's entry point: extern "C" MediaModule* quorvelMediaModuleV1(),
// answering one instance that lives as long as the process.
inline constexpr const char* mediaModuleEntryPoint = "quorvelMediaModuleV1";
using MediaModuleEntry = MediaModule* (*)();

} // namespace quorvel

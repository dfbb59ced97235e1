/*
 * Gives the program that loads this module one long-lived object from which it gets its media
 * backends. The exported function at the end returns that object, and its factory methods pass
 * each backend to the caller as an owning pointer. Movie writers and PipeWire streams come through
 * a set of parts the object holds as long as it lives; the other backends are constructed
 * directly.
 */
#include "QuorvelMedia/LinkedMediaParts.h"
#include "QuorvelMedia/MediaModule.h"

#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieBackend.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieWriter.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegVideoTranscoder.h"
#include "QuorvelKit/Platform/Linux/Media/FolderPhotoLibrary.h"
#include "QuorvelKit/Platform/Linux/Media/LinuxStillImageCodecs.h"
#include "QuorvelKit/Platform/Linux/Media/TesseractTextRecognizer.h"
#include "QuorvelKit/Platform/Linux/Media/ZXingBarcodeDetector.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"

namespace quorvel {
namespace {

// The Linux backends over the libraries this module links.
class LinkedMediaModule final : public MediaModule {
public:
    std::unique_ptr<StillImageCodecs> makeStillImageCodecs() override
    {
        return std::make_unique<LinuxStillImageCodecs>();
    }
    std::unique_ptr<TextLineRecognizer> makeTextLineRecognizer() override
    {
        return std::make_unique<TesseractTextRecognizer>();
    }
    std::unique_ptr<BarcodeDetector> makeBarcodeDetector() override { return std::make_unique<ZXingBarcodeDetector>(); }
    std::unique_ptr<MovieMediaBackend> makeMovieMediaBackend() override
    {
        return std::make_unique<FFmpegMovieBackend>();
    }
    std::unique_ptr<MovieWriter> makeMovieWriter(const QString& path) override
    {
        return m_recordingParts.makeWriter(path);
    }
    // Asks FFmpegMovieWriter itself, while makeMovieWriter goes through m_recordingParts, so a
    // different writer there needs this answer changed with it.
    bool canEncodeRecording(RecordingCodec codec) override { return FFmpegMovieWriter::canEncode(codec); }
    std::unique_ptr<ScreenStream> makePipeWireStream(std::unique_ptr<ScreenCastGrant> grant,
                                                     const ScreenStreamConfiguration& configuration,
                                                     ScreenStream::Output output,
                                                     ScreenStream::StopHandler didStopWithError) override
    {
        // The caller has given up its grant by now: the move passes sole ownership on, and the
        // parameter is null afterwards.
        return m_recordingParts.makePipeWireStream(std::move(grant), configuration, std::move(output),
                                                   std::move(didStopWithError));
    }
    std::unique_ptr<PhotoLibrary> makeFolderPhotoLibrary(
        const QStringList& folders, const QString& indexPath,
        std::function<void(const QString& path, double timeoutSeconds)> moveItemToTrash) override
    {
        // The folders and index path are copied and the callback is moved, so the caller may drop
        // its own lists after the call.
        FolderPhotoLibrary::Options options;
        options.folders = folders;
        options.indexPath = indexPath;
        options.moveItemToTrash = std::move(moveItemToTrash);
        return std::make_unique<FolderPhotoLibrary>(std::move(options));
    }
    std::unique_ptr<VideoTranscoder> makeVideoTranscoder() override { return std::make_unique<FFmpegVideoTranscoder>(); }

private:
    LinuxScreenRecordingBackend::MediaParts m_recordingParts = linkedRecordingMediaParts();
};

} // namespace
} // namespace quorvel

// C linkage keeps the name unmangled and default visibility keeps it exported, so a lookup by this
// exact name finds it. The module keeps ownership: a caller must not delete the pointer, and later
// calls return the same one.
extern "C" __attribute__((visibility("default"))) quorvel::MediaModule* quorvelMediaModuleV1()
{
    // Made once, on the first call, and kept until the process ends (the
    // module is never closed: the backends' threads may outlive any owner).
    static quorvel::LinkedMediaModule module;
    return &module;
}

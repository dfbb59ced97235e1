#include "Quorvel/Media/MediaModuleLoader.h"
#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/ProgramModule.h"
#include "Quorvel/Media/OnDemandBarcodeDetector.h"
#include "Quorvel/Media/OnDemandMovieMediaBackend.h"
#include "Quorvel/Media/OnDemandStillImageCodecs.h"
#include "Quorvel/Media/OnDemandTextLineRecognizer.h"
#include "QuorvelKit/Capture/CaptureSessionCoordinator.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelMedia/MediaModule.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

constexpr qint64 msNs = 1'000'000;

// Sets the font in pixels, not points, so the text keeps its size whatever the screen resolution.
// The y of 80 is the baseline, which leaves room above and below 40-pixel letters in a picture 140
// high.
QImage drawnText(const QString& text)
{
    QImage image(900, 140, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(30, 80), text);
    return image;
}

// The stand-ins of the tray, each over `loader`.
struct OnDemandBackends {
    // The lambdas hold the loader by reference, so it must outlive this object. Each names its own
    // use, and that use supplies the end of the "Install quorvel-media to ..." message the second
    // test compares.
    explicit OnDemandBackends(MediaModuleLoader& loader)
        : text([&loader] { return loader.module(moduleUses::readText).makeTextLineRecognizer(); }),
          codes([&loader] { return loader.module(moduleUses::readCodes).makeBarcodeDetector(); }),
          pictures([&loader] { return loader.module(moduleUses::savePictures).makeStillImageCodecs(); }),
          movies([&loader] { return loader.module(moduleUses::editRecordings).makeMovieMediaBackend(); })
    {
    }
    OnDemandTextLineRecognizer text;
    OnDemandBarcodeDetector codes;
    OnDemandStillImageCodecs pictures;
    OnDemandMovieMediaBackend movies;
};

} // namespace

// Text reading, picture re-encoding and the recorder's movies, each through
// the module as the tray opens it; the candidate before it is not a library.
// A GIF opens the filter library only then.
TEST(MediaModule, ReadsTextReencodesAndWritesMoviesThroughTheModule)
{
    QTemporaryDir dir;
    const QString notALibrary = dir.filePath(QStringLiteral("quorvel-media.so"));
    QFile garbage(notALibrary);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a shared object");
    // Closing flushes the bytes to disk, so the loader meets a file that exists but cannot be
    // loaded and has to go on to the next candidate.
    garbage.close();
    MediaModuleLoader loader({notALibrary, QStringLiteral(QUORVEL_MEDIA_MODULE)});
    OnDemandBackends backends(loader);

    // Recognition is checked only where English is reported as supported; elsewhere this part is
    // passed over and the rest of the test still runs.
    if (backends.text.supportedLanguages().contains(QStringLiteral("en-US"))) {
        const QList<RecognizedTextLine> lines =
            backends.text.recognizeLines(drawnText(QStringLiteral("Invoice 4711")), {QStringLiteral("en-US")});
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.first().text.contains(QStringLiteral("4711"))) << lines.first().text.toStdString();
    }
    // A picture without a code gives an empty list, not an exception; the exception is kept for a
    // detector that could not be opened.
    EXPECT_TRUE(backends.codes.detect(drawnText(QStringLiteral("no code here"))).isEmpty());

    ASSERT_TRUE(backends.pictures.writableImageTypes().contains(QStringLiteral("public.jpeg")));
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 30));
    StillImageProperties turned;
    // Orientation 6 means the picture is shown turned a quarter. The header below must still give
    // the stored size, 120 by 80 and not 80 by 120, and decoding must hand the 6 back.
    turned.orientation = 6;
    const std::optional<QByteArray> jpeg = backends.pictures.encode(picture, QStringLiteral("public.jpeg"), 0.8, turned);
    ASSERT_TRUE(jpeg.has_value());
    const QString jpegPath = dir.filePath(QStringLiteral("picture.jpg"));
    QFile jpegFile(jpegPath);
    ASSERT_TRUE(jpegFile.open(QIODevice::WriteOnly));
    jpegFile.write(*jpeg);
    jpegFile.close();
    const std::optional<StillImageHeader> header = backends.pictures.readHeader(jpegPath);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->width, 120);
    EXPECT_EQ(header->height, 80);
    StillImageProperties read;
    ASSERT_TRUE(backends.pictures.decodeFirstImage(jpegPath, &read).has_value());
    EXPECT_EQ(read.orientation, 6);

    MediaModule& module = loader.module(moduleUses::recordScreen);
    ASSERT_TRUE(module.canEncodeRecording(RecordingCodec::h264));
    const QString moviePath = dir.filePath(QStringLiteral("recording.mov"));
    {
        // The writer lives in its own block, so it is finished and destroyed before the movie is
        // probed.
        const std::unique_ptr<MovieWriter> writer = module.makeMovieWriter(moviePath);
        ASSERT_TRUE(
            writer->addVideoInput(CaptureSessionCoordinator::videoSettings(RecordingCodec::h264, 64, 64, 600000, 30)));
        ASSERT_TRUE(writer->startWriting());
        writer->startSession(0);
        QImage frame(64, 64, QImage::Format_RGB32);
        frame.fill(qRgb(20, 40, 220));
        // Frame times must rise from the session start at 0: the ten frames fall at 0, 33, 66 and
        // so on to 297 ms, all inside the 0 to 0.3 s exported as a GIF below.
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(writer->appendVideo(frame, i * 33 * msNs));
        ASSERT_TRUE(writer->finishWriting());
    }
    const std::optional<MovieProbe> probe = backends.movies.probe(moviePath);
    ASSERT_TRUE(probe.has_value());
    EXPECT_EQ(probe->videoTrackCount, 1);
    EXPECT_EQ(probe->naturalSize, QSizeF(64, 64));
    EXPECT_TRUE(backends.movies.isPlayable(moviePath));
    EXPECT_FALSE(backends.movies.probe(jpegPath + QStringLiteral(".missing")).has_value());

    // FFmpeg's filter library, which brings some forty libraries along that
    // would stay mapped, is opened by the first GIF alone: recording and
    // reading a movie map none of it.
    const auto filtersMapped = [] {
        // If the map cannot be read this answers false, which the first check would accept; the
        // check after the export, which needs true, then fails.
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libavfilter.so");
    };
    // Mappings belong to the whole process, so this holds only if nothing run earlier in it has
    // opened the filter library.
    EXPECT_FALSE(filtersMapped());
    const QString gif = dir.filePath(QStringLiteral("recording.gif"));
    EXPECT_TRUE(backends.movies.exportAnimatedGIF(moviePath, gif, 0, 0.3, 64, {}, {}));
    EXPECT_TRUE(filtersMapped());
    QFile gifFile(gif);
    ASSERT_TRUE(gifFile.open(QIODevice::ReadOnly));
    // Both GIF signatures, GIF87a and GIF89a, begin with these four characters.
    EXPECT_TRUE(gifFile.read(6).startsWith("GIF8"));
}

// Without the module each backend gives the failure its callers already
// handle, saying which package to install for what, and nothing waits.
TEST(MediaModule, MissingModuleAnswersEveryCallerWithAFailure)
{
    QTemporaryDir dir;
    // Nothing exists at this path until the end of the test, which writes a file there and asks
    // the same loader again.
    MediaModuleLoader loader({dir.filePath(QStringLiteral("quorvel-media.so"))});
    try {
        loader.module(moduleUses::recordScreen);
        ADD_FAILURE() << "a module that is not there opened";
    } catch (const ProgramModuleError& error) {
        EXPECT_EQ(error.missingPackage(), QStringLiteral("quorvel-media"));
        EXPECT_EQ(error.description(), QStringLiteral("Install quorvel-media to record the screen."));
    }
    OnDemandBackends backends(loader);
    const QImage picture = drawnText(QStringLiteral("text"));

    try {
        // The loader's ProgramModuleError must arrive here as a TextRecognitionError with its
        // description unchanged.
        backends.text.recognizeLines(picture);
        ADD_FAILURE() << "recognition without the module answered";
    } catch (const TextRecognitionError& error) {
        EXPECT_EQ(error.description(), QStringLiteral("Install quorvel-media to read text in pictures."));
    }
    EXPECT_TRUE(backends.text.supportedLanguages().isEmpty());
    try {
        backends.codes.detect(picture);
        ADD_FAILURE() << "code detection without the module answered";
    } catch (const TextRecognitionError& error) {
        EXPECT_EQ(error.description(), QStringLiteral("Install quorvel-media to read codes in pictures."));
    }

    // Questions about pictures answer with empty, false or no value when the module is missing;
    // only encoding throws.
    EXPECT_TRUE(backends.pictures.writableImageTypes().isEmpty());
    EXPECT_FALSE(backends.pictures.supportsHEVCEncode());
    EXPECT_FALSE(backends.pictures.readHeader(dir.filePath(QStringLiteral("any.png"))).has_value());
    EXPECT_FALSE(backends.pictures.decodeFirstImage(dir.filePath(QStringLiteral("any.png")), nullptr).has_value());
    EXPECT_THROW(backends.pictures.encode(picture, QStringLiteral("public.jpeg"), 0.8, {}), StillImageEncodeError);

    EXPECT_FALSE(backends.movies.probe(dir.filePath(QStringLiteral("any.mov"))).has_value());
    EXPECT_FALSE(backends.movies.isPlayable(dir.filePath(QStringLiteral("any.mov"))));
    try {
        backends.movies.prepareTranscode(dir.filePath(QStringLiteral("any.mov")), dir.filePath(QStringLiteral("out.mov")),
                                         {});
        ADD_FAILURE() << "a re-encode without the module was prepared";
    } catch (const MediaCompressionFailure& failure) {
        // The install message is looked for inside the description, so other text may surround it.
        EXPECT_EQ(failure.kind(), MediaCompressionFailure::Kind::encodeFailed);
        EXPECT_TRUE(failure.description().contains(QStringLiteral("Install quorvel-media to open, trim and save recordings.")))
            << failure.what();
    }
    // A file that is there but no library is not a missing package: its reason is told.
    QFile garbage(dir.filePath(QStringLiteral("quorvel-media.so")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a shared object");
    garbage.close();
    try {
        // The loader failed on this path before, so it has to try the file afresh to give a
        // different reason now.
        loader.module(moduleUses::readText);
        ADD_FAILURE() << "a file that is no library opened";
    } catch (const ProgramModuleError& error) {
        // An empty package name tells callers that installing is not the remedy. Only the start of
        // the description is compared, leaving the detail after it free to vary.
        EXPECT_TRUE(error.missingPackage().isEmpty());
        EXPECT_TRUE(error.description().startsWith(QStringLiteral("The picture and movie libraries could not be loaded")))
            << error.what();
    }
}

// The still-picture re-encoder: its rules over fake codecs (formats, savings,
// quality, guards, the deadline), then real round trips through libheif,
// libwebp and libjpeg-turbo on small generated pictures.
#include "QuorvelKit/Capture/ImageCompressionEngine.h"
#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Platform/Linux/Media/LinuxStillImageCodecs.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace quorvel {
namespace {

const QSet<QString> allTypes{QStringLiteral("public.heic"), QStringLiteral("org.webmproject.webp"),
                             QStringLiteral("public.avif"), QStringLiteral("public.jpeg")};

// Codecs that read any file as the header they are given and encode to a
// chosen number of bytes; the encoder can be held until the test lets it go.
class FakeStillImageCodecs final : public StillImageCodecs {
public:
    // Tests change these fields between calls on one engine, and the engine sees the new values
    // because it works on this object rather than on a copy.
    QSet<QString> writable = allTypes;
    StillImageHeader header{1, 40, 30, false};
    qsizetype encodedSize = 100;
    // The interface's methods are const, so whatever they record has to be mutable.
    mutable QString lastType;
    mutable double lastQuality = -1;
    mutable int decodes = 0;
    // Read without taking the mutex, so it has to be set before the compress call that should
    // hang.
    bool hold = false;

    QSet<QString> writableImageTypes() const override { return writable; }
    bool supportsHEVCEncode() const override { return false; }
    std::optional<StillImageHeader> readHeader(const QString&) const override { return header; }
    std::optional<QImage> decodeFirstImage(const QString&, StillImageProperties*) const override
    {
        ++decodes;
        // The picture is 4 × 4 whatever the header claims, so a test can pass a 20000 × 10000
        // header through without needing that much memory. The properties argument is left
        // untouched.
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return image;
    }
    std::optional<QByteArray> encode(const QImage&, const QString& type, double quality,
                                     const StillImageProperties&) const override
    {
        if (hold) {
            std::unique_lock lock(m_mutex);
            // The flag is tested before waiting, so an encode that arrives after release() goes
            // straight through. Nothing sets the flag back, so one object can hold encodes only
            // until its first release.
            m_cv.wait(lock, [this] { return m_released; });
        }
        lastType = type;
        lastQuality = quality;
        // nullopt stands for a type that cannot be written, while an encodedSize of 0 gives an
        // empty array. FailuresNameTheirCause expects a different failure for each.
        if (!writable.contains(type))
            return std::nullopt;
        return QByteArray(encodedSize, 'x');
    }
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        // More than one abandoned encode may be waiting, so all of them are woken.
        m_cv.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    bool m_released = false;
};

// Hands the path back so the call can serve as an initialiser or an argument; an empty string
// means the file could not be opened. The file is closed on return, so the next reader sees its
// full size.
QString writeBytes(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QByteArray(size, 'p'));
    return path;
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show up
    // in the comparisons. Sorting fixes the order: "shot 2.heic" comes before "shot.heic" because
    // a space sorts before a dot.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// An encoded file is worth keeping only when it is strictly smaller than original × (1 −
// fraction). At 0.10 the limit for 1,000,000 bytes is 900,000, so 899,999 passes and 900,000 does
// not. A negative fraction acts as 0 and NaN acts as 0.5; even at 0 an equal size is refused.
TEST(ImageCompressionRules, SavingsThreshold)
{
    struct Case {
        qint64 encoded;
        qint64 original;
        double fraction;
        bool keep;
    };
    const Case cases[] = {
        {899'999, 1'000'000, 0.10, true},  {900'000, 1'000'000, 0.10, false},
        {999, 1000, 0.0, true},            {1000, 1000, 0.0, false},
        {499, 1000, 0.8, true},            {500, 1000, 0.8, false}, // 0.8 acts as 0.5
        {499, 1000, std::nan(""), true},   {500, 1000, std::nan(""), false},
        {999, 1000, -0.3, true},           {1000, 1000, -0.3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageCompressionEngine::savesEnough(c.encoded, c.original, c.fraction), c.keep)
            << c.encoded << " of " << c.original << " at " << c.fraction;
}

TEST(ImageCompressionRules, EffectiveFormat)
{
    FakeStillImageCodecs codecs;
    ImageCompressionEngine engine(codecs);
    using F = ImageCompressionFormat;
    EXPECT_EQ(engine.effectiveFormat(F::jpeg, true), F::heic); // JPEG holds no transparency
    EXPECT_EQ(engine.effectiveFormat(F::jpeg, false), F::jpeg);
    // With WebP missing, the choice falls on another writable format, and AVIF goes before JPEG
    // although both could be written.
    codecs.writable = {QStringLiteral("public.jpeg"), QStringLiteral("public.avif")};
    EXPECT_EQ(engine.effectiveFormat(F::webp, false), F::avif);
    codecs.writable = {QStringLiteral("public.jpeg")};
    EXPECT_EQ(engine.effectiveFormat(F::webp, false), F::jpeg);
    // The answer can be a format the codecs cannot write. Encoding then ends in a failure, as the
    // last check of FailuresNameTheirCause shows.
    EXPECT_EQ(engine.effectiveFormat(F::webp, true), F::heic); // JPEG skipped for alpha, nothing left
}

class ImageCompressionFake : public ::testing::Test {
protected:
    FakeStillImageCodecs codecs;
    QTemporaryDir dir;
    // Needs dir to be declared above it, since members are initialised in declaration order. Its
    // 1000 bytes only serve as a size to compare with, because the fake codecs never read the
    // file.
    QString source = writeBytes(dir.filePath(QStringLiteral("shot.png")), 1000);
};

TEST_F(ImageCompressionFake, OutcomesAndNames)
{
    ImageCompressionEngine engine(codecs);
    codecs.encodedSize = 500;
    // The limit is 1000 × (1 − 0.1) = 900 bytes, so 500 bytes become a new file. The requested
    // quality 0.2 reaches the encoder raised to 0.4, and further down 1.5 arrives lowered to 1.0.
    const MediaCompressionResult first = engine.compress(source, ImageCompressionFormat::heic, 0.2, 0.1, 20);
    EXPECT_EQ(first.outcome, MediaCompressionOutcome::compressed);
    EXPECT_EQ(QFileInfo(first.outputURL).fileName(), QStringLiteral("shot.heic"));
    EXPECT_EQ(first.outputBytes, 500);
    EXPECT_EQ(first.originalBytes, 1000);
    EXPECT_EQ(first.formatName, QStringLiteral("HEIC"));
    EXPECT_EQ(codecs.lastQuality, 0.4);

    const MediaCompressionResult second = engine.compress(source, ImageCompressionFormat::heic, 1.5, 0.1, 20);
    EXPECT_EQ(QFileInfo(second.outputURL).fileName(), QStringLiteral("shot 2.heic"));
    EXPECT_EQ(codecs.lastQuality, 1.0);

    // 950 is not below 900, so no file is written and the result gives the source and its size on
    // both sides. The format name still tells what was tried.
    codecs.encodedSize = 950;
    const MediaCompressionResult kept = engine.compress(source, ImageCompressionFormat::heic, 0.8, 0.1, 20);
    EXPECT_EQ(kept, (MediaCompressionResult{source, source, 1000, 1000, QStringLiteral("HEIC"),
                                            MediaCompressionOutcome::keptOriginalNotSmaller}));

    codecs.header.imageCount = 2; // an animation is left as it is, undecoded
    // Earlier calls have decoded already, so the count is compared with its value just before this
    // call and not with 0.
    const int decodes = codecs.decodes;
    const MediaCompressionResult skipped = engine.compress(source, ImageCompressionFormat::webp, 0.8, 0.1, 20);
    EXPECT_EQ(skipped.outcome, MediaCompressionOutcome::skippedAlreadyEfficient);
    EXPECT_EQ(skipped.outputURL, source);
    EXPECT_EQ(skipped.formatName, QStringLiteral("WebP"));
    EXPECT_EQ(skipped.savingsSummary(), QStringLiteral("Already efficient — left as is"));
    EXPECT_EQ(codecs.decodes, decodes);
    EXPECT_EQ(filesIn(dir.path()), (QStringList{QStringLiteral("shot 2.heic"), QStringLiteral("shot.heic"),
                                                QStringLiteral("shot.png")}));
}

TEST_F(ImageCompressionFake, FailuresNameTheirCause)
{
    ImageCompressionEngine engine(codecs);
    // Turns a thrown failure into a value that can be compared; nullopt means compress returned
    // normally. An exception of another type passes through and fails the test.
    const auto failureOf = [&](const QString& path) -> std::optional<MediaCompressionFailure> {
        try {
            engine.compress(path, ImageCompressionFormat::heic, 0.8, 0.1, 20);
        } catch (const MediaCompressionFailure& failure) {
            return failure;
        }
        return std::nullopt;
    };
    EXPECT_EQ(failureOf(dir.filePath(QStringLiteral("missing.png"))),
              MediaCompressionFailure::unreadableSource(QStringLiteral("missing.png")));
    EXPECT_EQ(failureOf(writeBytes(dir.filePath(QStringLiteral("empty.png")), 0)),
              MediaCompressionFailure::unreadableSource(QStringLiteral("empty.png")));

    codecs.header = {1, 20000, 10000, false}; // exactly 200,000,000 pixels passes
    EXPECT_EQ(failureOf(source), std::nullopt);
    // 20000 × 10001 is 200,020,000 pixels, one row of 20,000 above the limit.
    codecs.header = {1, 20000, 10001, false};
    const int decodes = codecs.decodes;
    const auto tooLarge = failureOf(source);
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->description(), QStringLiteral("This file was left alone: 20000×10001 is too large to re-encode safely."));
    EXPECT_EQ(codecs.decodes, decodes); // refused before any pixel was decoded

    // A width of 0 in the header counts as unreadable, like a missing or empty file, although the
    // source itself still holds 1000 bytes.
    codecs.header = {1, 0, 10, false};
    EXPECT_EQ(failureOf(source), MediaCompressionFailure::unreadableSource(QStringLiteral("shot.png")));
    codecs.header = {1, 10, 10, false};
    codecs.encodedSize = 0;
    EXPECT_EQ(failureOf(source), MediaCompressionFailure::encodeFailed(QStringLiteral("HEIC encoder produced no data.")));
    codecs.writable.clear(); // nothing can be written: HEIC is tried and refused
    EXPECT_EQ(failureOf(source),
              MediaCompressionFailure::unsupportedSource(QStringLiteral("This computer cannot write HEIC files.")));
}

TEST_F(ImageCompressionFake, HangingEncoderIsAnsweredAtTheDeadline)
{
    codecs.hold = true;
    codecs.encodedSize = 10;
    {
        ImageCompressionEngine engine(codecs);
        // EXPECT_THROW sees only the exception's type, so the inner catch checks the kind and
        // throws again. The encoder is still blocked at this point; the limit of 0.2 seconds is
        // what ends the call.
        EXPECT_THROW(
            {
                try {
                    engine.compress(source, ImageCompressionFormat::heic, 0.8, 0.1, 0.2);
                } catch (const MediaCompressionFailure& failure) {
                    EXPECT_EQ(failure.kind(), MediaCompressionFailure::Kind::timedOut);
                    throw;
                }
            },
            MediaCompressionFailure);
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("shot.png")});

        // The token is cancelled before the call, so the call has to end with CancellationError
        // long before its 30 seconds run out.
        CancellationToken cancel;
        cancel.cancel();
        EXPECT_THROW(engine.compress(source, ImageCompressionFormat::heic, 0.8, 0.1, 30, cancel), CancellationError);
        // Released while the engine still exists; the folder is listed again after the engine's
        // scope has ended, so an abandoned encode that wrote its file late would be caught.
        codecs.release(); // the late encodes end; their data is dropped
    }
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("shot.png")});
}

// ---- real codecs -----------------------------------------------------------

QImage scene(QSize size, bool transparent)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(QColor::fromHsv(i * 30, 200, 220, transparent ? 160 : 255));
        // The height has to be above 40, because the remainder is taken by height − 40, which is
        // zero at 40. With 160 rows, i = 4 gives 148 % 120 = 28 and a centre at y = 48. Ellipses
        // past the right edge of a narrow picture are clipped.
        painter.drawEllipse(QPoint(20 + i * 17, 20 + (i * 37) % (size.height() - 40)), 18, 14);
    }
    return image;
}

// The CRC-32 that PNG uses, worked one bit at a time from the lowest bit. 0u - (crc & 1u) is all
// ones when the low bit is set and 0 otherwise, so the polynomial is applied without a branch.
quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A PNG whose header claims `width` × `height` but holds no pixels at all.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    // A PNG chunk is a big-endian length, a type, the data and a CRC. The length counts the data
    // alone (13 for IHDR) while the CRC covers type and data, so body is built first. The CRC has
    // to be right, or a reader could reject the header before its size is looked at.
    const auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray body = QByteArray(type) + data;
        QByteArray out(4, '\0');
        qToBigEndian<quint32>(quint32(data.size()), out.data());
        out += body;
        QByteArray crc(4, '\0');
        qToBigEndian<quint32>(pngCrc(body), crc.data());
        return out + crc;
    };
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(width, ihdr.data());
    qToBigEndian<quint32>(height, ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 2; // RGB
    // The pixel data is a stub: nothing may ever decode it.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray("\x78\x9c", 2)) +
           chunk("IEND", {});
}

class ImageCompressionReal : public ::testing::Test {
protected:
    LinuxStillImageCodecs codecs;
    // Built on codecs and so declared after it; members are destroyed in reverse order, which ends
    // the engine first.
    ImageCompressionEngine engine{codecs};
    QTemporaryDir dir;
};

TEST_F(ImageCompressionReal, HugeHeaderIsRefusedBeforeDecoding)
{
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngHeaderOnly(20000, 10001));
    // Closing flushes the buffered bytes, so compress finds the whole header on disk.
    file.close();
    try {
        engine.compress(path, ImageCompressionFormat::webp, 0.8, 0.1, 20);
        FAIL() << "a 200-megapixel picture is refused";
    } catch (const MediaCompressionFailure& failure) {
        EXPECT_EQ(failure.description(),
                  QStringLiteral("This file was left alone: 20000×10001 is too large to re-encode safely."));
    }
}

TEST_F(ImageCompressionReal, AlphaPngBecomesHeicAndPlantedFilesAreKept)
{
    if (!codecs.writableImageTypes().contains(QStringLiteral("public.heic")))
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    const QString png = dir.filePath(QStringLiteral("shot.png"));
    // Noise makes a large PNG, so the HEIC copy saves enough.
    QImage noisy = scene({256, 160}, true);
    // A fixed seed gives the same noise on each run. Columns 0 to 39 keep the drawn scene, whose
    // first ellipse starts near x = 2, so pixel (0, 0) is still transparent for the last check.
    quint32 seed = 12345;
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 40; x < noisy.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            noisy.setPixel(x, y, qRgba(int(seed >> 24), int(seed >> 16) & 0xFF, int(seed >> 8) & 0xFF, 255));
        }
    ASSERT_TRUE(noisy.save(png));
    writeBytes(dir.filePath(QStringLiteral("shot.heic")), 3); // planted at the destination
    // JPEG is asked for, but the picture has alpha, so HEIC is written instead. A fraction of 0.0
    // accepts any saving, however small.
    const MediaCompressionResult result = engine.compress(png, ImageCompressionFormat::jpeg, 0.8, 0.0, 60);
    ASSERT_EQ(result.outcome, MediaCompressionOutcome::compressed) << result.outputBytes << " of " << result.originalBytes;
    EXPECT_EQ(QFileInfo(result.outputURL).fileName(), QStringLiteral("shot 2.heic"));
    EXPECT_EQ(result.formatName, QStringLiteral("HEIC"));
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("shot.heic"))).size(), 3);
    const auto header = codecs.readHeader(result.outputURL);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 256);
    EXPECT_EQ(header->height, 160);
    EXPECT_TRUE(header->hasAlpha);
    StillImageProperties properties;
    const auto decoded = codecs.decodeFirstImage(result.outputURL, &properties);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(qAlpha(decoded->pixel(0, 0)), 0); // a transparent corner stays transparent
}

TEST_F(ImageCompressionReal, AnimatedGifIsSkipped)
{
    // Two 2 × 2 frames, red then blue, looping.
    const QByteArray gif = QByteArray::fromHex(
        "47494638396102000200f00000ff000000000021f904000000000021ff0b4e45545343415045322e3003010000002c0000000002"
        "00020000020284510021f90400000000002c0000000002000200800000ff00000002028451003b");
    const QString path = dir.filePath(QStringLiteral("anim.gif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(gif);
    file.close();
    // Confirms that Qt's reader finds both frames, so the skip below comes from the animation and
    // not from a file that failed to parse.
    ASSERT_EQ(QImageReader(path).imageCount(), 2);
    const MediaCompressionResult result = engine.compress(path, ImageCompressionFormat::webp, 0.8, 0.1, 20);
    EXPECT_EQ(result.outcome, MediaCompressionOutcome::skippedAlreadyEfficient);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("anim.gif")});
}

TEST_F(ImageCompressionReal, EveryWritableFormatRoundTripsAndKeepsOrientation)
{
    // A JPEG source turned a quarter by its EXIF orientation (6), at 300 dpi.
    const QString source = dir.filePath(QStringLiteral("photo.jpg"));
    // Encoded at quality 1.0 to leave room for savings: the loop below re-encodes at 0.6 and
    // requires each copy to come out smaller.
    const auto sourceBytes = codecs.encode(scene({320, 200}, false), QStringLiteral("public.jpeg"), 1.0,
                                           StillImageProperties{6, 300.0, 300.0});
    ASSERT_TRUE(sourceBytes);
    QFile sourceFile(source);
    ASSERT_TRUE(sourceFile.open(QIODevice::WriteOnly));
    sourceFile.write(*sourceBytes);
    sourceFile.close();
    // QImageReader reports the turn but does not apply it unless told to, so width and height here
    // and below are those of the stored pixels.
    ASSERT_EQ(QImageReader(source).transformation(), QImageIOHandler::TransformationRotate90);
    StillImageProperties read;
    ASSERT_TRUE(codecs.decodeFirstImage(source, &read));
    EXPECT_EQ(read.orientation, 6);
    ASSERT_TRUE(read.dpiWidth);
    EXPECT_NEAR(*read.dpiWidth, 300, 1);

    // Formats that this computer cannot write are passed over, so how many are tested depends on
    // the installed libraries.
    for (const ImageCompressionFormat format : allCases<ImageCompressionFormat>()) {
        if (!codecs.writableImageTypes().contains(typeIdentifier(format)))
            continue;
        const MediaCompressionResult result = engine.compress(source, format, 0.6, 0.0, 120);
        ASSERT_EQ(result.outcome, MediaCompressionOutcome::compressed) << rawValue(format).toStdString();
        EXPECT_EQ(QFileInfo(result.outputURL).suffix(), fileExtension(format));
        const auto header = codecs.readHeader(result.outputURL);
        ASSERT_TRUE(header) << rawValue(format).toStdString();
        // The pixels are stored as they were, the turn travels as EXIF.
        EXPECT_EQ(header->width, 320) << rawValue(format).toStdString();
        EXPECT_EQ(header->height, 200) << rawValue(format).toStdString();
        EXPECT_TRUE(codecs.decodeFirstImage(result.outputURL, nullptr).has_value()) << rawValue(format).toStdString();
        if (format == ImageCompressionFormat::jpeg || format == ImageCompressionFormat::webp) {
            QImageReader reader(result.outputURL);
            // JPEG has to report the turn. For WebP it is checked only when Qt's image plugin can
            // report it, since that depends on the plugin.
            if (format == ImageCompressionFormat::jpeg || reader.supportsOption(QImageIOHandler::ImageTransformation)) {
                EXPECT_EQ(reader.transformation(), QImageIOHandler::TransformationRotate90) << rawValue(format).toStdString();
            }
        }
        if (format == ImageCompressionFormat::jpeg) {
            const QImage decoded(result.outputURL);
            // Qt keeps the resolution in whole dots per metre: 300 dpi is about 11811, and 11811 ×
            // 0.0254 gives 299.9994, hence the tolerance.
            EXPECT_NEAR(decoded.dotsPerMeterX() * 0.0254, 300, 1);
        }
    }
}

TEST_F(ImageCompressionReal, WriteEncodesAnEditedPicture)
{
    // A transparent picture cannot become the requested JPEG, so it goes to HEIC, or to WebP where
    // HEIC cannot be written.
    const QString heic = engine.write(scene({64, 48}, true), dir.path(), QStringLiteral("edited"),
                                      ImageCompressionFormat::jpeg, 0.2);
    EXPECT_EQ(QFileInfo(heic).fileName(), codecs.writableImageTypes().contains(QStringLiteral("public.heic"))
                                              ? QStringLiteral("edited.heic")
                                              : QStringLiteral("edited.webp"));
    // scene() returns ARGB32 even for an opaque picture. RGB32 has no alpha channel, so after the
    // conversion JPEG can be used as asked.
    const QString jpeg = engine.write(scene({64, 48}, false).convertToFormat(QImage::Format_RGB32), dir.path(),
                                      QStringLiteral("edited"), ImageCompressionFormat::jpeg, 0.9);
    EXPECT_EQ(QFileInfo(jpeg).fileName(), QStringLiteral("edited.jpg"));
    EXPECT_FALSE(QImage(jpeg).isNull());
}

} // namespace
} // namespace quorvel

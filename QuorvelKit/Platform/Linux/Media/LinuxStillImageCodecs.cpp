/*
 * Reads, decodes and encodes still pictures, choosing the library by a file's first bytes or by
 * the requested type. HEIF goes through libheif, WebP through libwebp, JPEG writing through
 * libjpeg, and the reading of other formats through Qt. readHeader() and decodeFirstImage() test
 * for HEIF, then WebP, then fall back to QImageReader; encode() checks the type against
 * writableImageTypes() and hands the picture to one encoder. The encoders share exifBlock(), which
 * packs orientation and density into EXIF bytes. An absent result means unreadable or unsupported,
 * while a picture that fails to encode throws StillImageEncodeError.
 */
#include "QuorvelKit/Platform/Linux/Media/LinuxStillImageCodecs.h"

#include <QFile>
#include <QImageReader>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>

extern "C" {
#include <libavcodec/avcodec.h>
}
#include <libexif/exif-data.h>
#include <libheif/heif.h>
#include <webp/decode.h>
#include <webp/demux.h>
#include <webp/encode.h>
#include <webp/mux.h>

namespace quorvel {

namespace {

// These identifiers must stay in lower case, because encode() lowers the requested type before
// comparing it with them.
const QString heicType = QStringLiteral("public.heic");
const QString avifType = QStringLiteral("public.avif");
const QString webpType = QStringLiteral("org.webmproject.webp");
const QString jpegType = QStringLiteral("public.jpeg");

constexpr int allocationLimitMegabytes = 1024; // 200 MP of 32-bit pixels is 800 MB

// Maps the 0 to 1 quality onto the encoders' 0 to 100 scale: 0.85 gives 85, and 1.7 is held at
// 100. NaN is replaced by 0 first, since clamping would let it through and rounding it to an
// integer has no defined result.
int qualityPercent(double quality)
{
    return static_cast<int>(std::lround(std::clamp(std::isnan(quality) ? 0.0 : quality, 0.0, 1.0) * 100));
}

bool isHeifFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The file type box of a HEIF file stands at its start, so 64 bytes are read rather than the
    // whole file. Only a definite "supported" counts; a file libheif is unsure about goes on to
    // the other readers.
    const QByteArray head = file.read(64);
    return heif_check_filetype(reinterpret_cast<const uint8_t*>(head.constData()), static_cast<int>(head.size())) ==
           heif_filetype_yes_supported;
}

// These deleters tie libheif's C handles to unique_ptr, so the early returns and throws in the
// HEIF functions release what was made so far.
struct HeifContextDeleter {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HeifHandleDeleter {
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct HeifImageDeleter {
    void operator()(heif_image* i) const { heif_image_release(i); }
};
struct HeifEncoderDeleter {
    void operator()(heif_encoder* e) const { heif_encoder_release(e); }
};
using HeifContext = std::unique_ptr<heif_context, HeifContextDeleter>;
using HeifHandle = std::unique_ptr<heif_image_handle, HeifHandleDeleter>;
using HeifImage = std::unique_ptr<heif_image, HeifImageDeleter>;
using HeifEncoder = std::unique_ptr<heif_encoder, HeifEncoderDeleter>;

// Keeps the context together with the handle taken from it. Members are destroyed in reverse
// order, so the handle is released before its context.
struct OpenedHeif {
    HeifContext context;
    HeifHandle primary;
};

// Parses the file and finds its primary picture without decoding pixels, which lets readHeader()
// use it cheaply. Absent when the file cannot be parsed or names no primary picture.
std::optional<OpenedHeif> openHeif(const QString& path)
{
    HeifContext context(heif_context_alloc());
    if (!context || heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(), nullptr).code !=
                        heif_error_Ok)
        return std::nullopt;
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok)
        return std::nullopt;
    return OpenedHeif{std::move(context), HeifHandle(handle)};
}

// The EXIF orientation (1…8) Qt reports as a transformation.
std::optional<int> orientationOf(QImageIOHandler::Transformations t)
{
    switch (int(t)) {
    case QImageIOHandler::TransformationMirror: return 2;
    case QImageIOHandler::TransformationRotate180: return 3;
    case QImageIOHandler::TransformationFlip: return 4;
    case QImageIOHandler::TransformationFlipAndRotate90: return 5;
    case QImageIOHandler::TransformationRotate90: return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90: return 7;
    case QImageIOHandler::TransformationRotate270: return 8;
    default: return std::nullopt; // none, or no orientation recorded
    }
}

// Adds an entry for the tag to the main image directory and returns it with its data buffer
// allocated, ready for a value. The pointer is borrowed: it lives as long as `data` does.
ExifEntry* addExifEntry(ExifData* data, ExifTag tag)
{
    ExifEntry* entry = exif_entry_new();
    // The entry must join the directory before it is initialized, because libexif takes the byte
    // order and the allocator from the parent.
    exif_content_add_entry(data->ifd[EXIF_IFD_0], entry);
    exif_entry_initialize(entry, tag);
    exif_entry_unref(entry); // the content holds it now
    return entry;
}

ExifRational dpiRational(double dpi)
{
    const double bounded = std::clamp(std::isfinite(dpi) ? dpi : 72.0, 1.0, 100000.0);
    return {static_cast<ExifLong>(std::lround(bounded * 100)), 100};
}

// libjpeg reports errors through a callback that must not return.
struct JpegErrorTrap {
    // Has to stay the first member: jpegFail() gets a pointer to this manager and casts it to the
    // whole trap.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
};

// Leaves libjpeg by jumping back to the setjmp() in encodeJpeg(). A plain return would let the
// library go on after a fatal error, and its default handler would end the process.
[[noreturn]] void jpegFail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorTrap*>(info->err)->jump, 1);
}

// Compresses in memory, row by row, and writes the EXIF block as an APP1 segment. JPEG has no
// transparency, so the conversion to RGB888 gives up any alpha channel.
QByteArray encodeJpeg(const QImage& source, int quality, const StillImageProperties& properties)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    // The converted picture and the EXIF block are made before setjmp(), so the jump back does not
    // skip their destructors.
    const QByteArray exif = LinuxStillImageCodecs::exifBlock(properties);
    jpeg_compress_struct info{};
    JpegErrorTrap trap;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = jpegFail;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The first pass returns 0 and goes on below; an error in libjpeg comes back here with 1.
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw StillImageEncodeError(QStringLiteral("JPEG encoder failed"));
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // The file header holds whole dots per inch in 16 bits, hence the rounding and the limits:
    // 299.9994 is stored as 300. With only one of the two densities known, none is written.
    if (properties.dpiWidth && properties.dpiHeight) {
        info.density_unit = 1; // dots per inch
        info.X_density = static_cast<UINT16>(std::clamp(std::lround(*properties.dpiWidth), 1L, 65535L));
        info.Y_density = static_cast<UINT16>(std::clamp(std::lround(*properties.dpiHeight), 1L, 65535L));
    }
    jpeg_start_compress(&info, TRUE);
    // A segment's 16-bit length counts its own two bytes, which leaves 65533 for data; a block
    // that is not below this is left out and the picture is written without it. The marker has to
    // come after jpeg_start_compress() and before the first row.
    if (!exif.isEmpty() && exif.size() < 65533)
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.constData()),
                          static_cast<unsigned int>(exif.size()));
    // libjpeg advances next_scanline itself. Rows are passed one at a time because QImage pads
    // each to a multiple of four bytes: 5 pixels take 15 bytes but occupy 16.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

// Encodes the pixels first and then wraps the result in a container that carries the EXIF chunk.
// If the wrapping fails, the plain picture is returned, so metadata trouble does not cost the user
// the picture.
QByteArray encodeWebP(const QImage& source, int quality, const StillImageProperties& properties)
{
    const bool alpha = source.hasAlphaChannel();
    const QImage image = source.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    uint8_t* output = nullptr;
    const size_t size = alpha ? WebPEncodeRGBA(image.constBits(), image.width(), image.height(),
                                               static_cast<int>(image.bytesPerLine()), float(quality), &output)
                              : WebPEncodeRGB(image.constBits(), image.width(), image.height(),
                                              static_cast<int>(image.bytesPerLine()), float(quality), &output);
    // libwebp reports failure as size 0, not through an error code.
    if (size == 0) {
        WebPFree(output);
        throw StillImageEncodeError(QStringLiteral("WebP encoder failed"));
    }
    QByteArray bytes(reinterpret_cast<const char*>(output), static_cast<qsizetype>(size));
    WebPFree(output);
    const QByteArray exif = LinuxStillImageCodecs::exifBlock(properties);
    if (exif.isEmpty())
        return bytes;
    // The EXIF chunk holds the TIFF structure without the "Exif\0\0" prefix.
    const QByteArray tiff = exif.mid(6);
    WebPData still{reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
    // The 0 means the mux does not copy the picture, so `bytes` must stay alive and unchanged
    // until the mux is deleted. The EXIF chunk below is passed with 1 and is copied.
    WebPMux* mux = WebPMuxCreate(&still, 0);
    if (!mux)
        return bytes;
    WebPData chunk{reinterpret_cast<const uint8_t*>(tiff.constData()), static_cast<size_t>(tiff.size())};
    WebPData assembled{nullptr, 0};
    QByteArray withExif = bytes;
    if (WebPMuxSetChunk(mux, "EXIF", &chunk, 1) == WEBP_MUX_OK && WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK)
        withExif = QByteArray(reinterpret_cast<const char*>(assembled.bytes), static_cast<qsizetype>(assembled.size));
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return withExif;
}

// libheif's output callback. It appends, so the file comes out whole even if it is delivered in
// several pieces; `userdata` is the QByteArray that encodeHeif() passes to heif_context_write().
heif_error writeToByteArray(heif_context*, const void* data, size_t size, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
}

// Writes HEIC or AVIF, depending on the compression. Absent means there is no encoder for it; once
// an encoder has been found, a failure to make, encode or write the picture throws instead.
std::optional<QByteArray> encodeHeif(const QImage& source, heif_compression_format compression, int quality,
                                     const StillImageProperties& properties)
{
    HeifContext context(heif_context_alloc());
    heif_encoder* rawEncoder = nullptr;
    if (!context || heif_context_get_encoder_for_format(context.get(), compression, &rawEncoder).code != heif_error_Ok)
        return std::nullopt;
    HeifEncoder encoder(rawEncoder);
    heif_encoder_set_lossy_quality(encoder.get(), quality);
    const bool alpha = source.hasAlphaChannel();
    const QImage image = source.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    heif_image* rawImage = nullptr;
    if (heif_image_create(image.width(), image.height(), heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawImage)
            .code != heif_error_Ok)
        throw StillImageEncodeError(QStringLiteral("HEIF image could not be made"));
    HeifImage picture(rawImage);
    if (heif_image_add_plane(picture.get(), heif_channel_interleaved, image.width(), image.height(), 8).code !=
        heif_error_Ok)
        throw StillImageEncodeError(QStringLiteral("HEIF plane could not be made"));
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(picture.get(), heif_channel_interleaved, &stride);
    // Bytes of real pixels in a row: 100 pixels take 400 with alpha and 300 without. The two
    // images may pad their rows differently, so each row is copied on its own, stepping by
    // `stride` on one side and by constScanLine() on the other.
    const qsizetype rowBytes = qsizetype(image.width()) * (alpha ? 4 : 3);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, image.constScanLine(y), static_cast<size_t>(rowBytes));
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_encode_image(context.get(), picture.get(), encoder.get(), nullptr, &rawHandle).code !=
        heif_error_Ok)
        throw StillImageEncodeError(QStringLiteral("HEIF encoder failed"));
    HeifHandle handle(rawHandle);
    const QByteArray exif = LinuxStillImageCodecs::exifBlock(properties);
    if (!exif.isEmpty()) {
        // libheif expects the TIFF structure, so the six bytes of the "Exif" prefix are cut off.
        // The metadata is attached to the encoded picture's handle and must be added before the
        // context is written.
        const QByteArray tiff = exif.mid(6);
        heif_context_add_exif_metadata(context.get(), handle.get(), tiff.constData(), static_cast<int>(tiff.size()));
    }
    QByteArray bytes;
    heif_writer writer{1, writeToByteArray};
    if (heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok)
        throw StillImageEncodeError(QStringLiteral("HEIF file could not be written"));
    return bytes;
}

// Decodes the primary picture and copies it into a QImage that owns its pixels, since libheif's
// buffer goes away with `decoded`. RGBA is requested for opaque pictures too, so the result has
// one fixed layout of four bytes a pixel.
std::optional<QImage> decodeHeif(const QString& path)
{
    auto opened = openHeif(path);
    if (!opened)
        return std::nullopt;
    heif_image* raw = nullptr;
    if (heif_decode_image(opened->primary.get(), &raw, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr)
            .code != heif_error_Ok)
        return std::nullopt;
    HeifImage decoded(raw);
    const int width = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    if (!plane || width < 1 || height < 1)
        return std::nullopt;
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull())
        return std::nullopt;
    // libheif's rows can be longer than their pixels, so the source steps by `stride` while only
    // width * 4 bytes are copied.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), plane + qsizetype(y) * stride, static_cast<size_t>(width) * 4);
    return image;
}

// The first bytes of a file: fewer when the file is shorter, none when it cannot be opened.
QByteArray fileStart(const QString& path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

bool isWebPFile(const QString& path)
{
    const QByteArray head = fileStart(path, 12);
    // A WebP file begins with "RIFF", four bytes of length and then "WEBP" at offset 8. The length
    // differs from file to file and is skipped; the size test rejects files too short to hold all
    // three.
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP";
}

// WebP through libwebp: the header from its features, frames through the demuxer.
std::optional<StillImageHeader> webPHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    WebPBitstreamFeatures features{};
    if (WebPGetFeatures(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()),
                        &features) != VP8_STATUS_OK)
        return std::nullopt;
    int frames = 1;
    if (features.has_animation) {
        WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
        WebPDemuxer* demux = WebPDemux(&data);
        // An animation is reported as at least 2 frames, even when it holds a single one or the
        // demuxer cannot open it, so its count stays apart from a still picture's 1.
        frames = demux ? std::max(2, static_cast<int>(WebPDemuxGetI(demux, WEBP_FF_FRAME_COUNT))) : 2;
        WebPDemuxDelete(demux);
    }
    return StillImageHeader{frames, features.width, features.height, features.has_alpha != 0};
}

std::optional<QImage> decodeWebP(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    int width = 0;
    int height = 0;
    // The size is needed before decoding, because the QImage that receives the pixels is allocated
    // from it.
    if (!WebPGetInfo(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()), &width,
                     &height) ||
        width < 1 || height < 1)
        return std::nullopt;
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull())
        return std::nullopt;
    // Decodes straight into the image's own memory without a second buffer. libwebp gets the
    // buffer's size and row length, and refuses when the picture would not fit.
    if (!WebPDecodeRGBAInto(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()),
                            image.bits(), static_cast<size_t>(image.sizeInBytes()),
                            static_cast<int>(image.bytesPerLine())))
        return std::nullopt;
    return image;
}

} // namespace

// The setup is process-wide, so it sits in a static initializer that runs once, however many
// codecs objects are made and from whichever thread.
LinuxStillImageCodecs::LinuxStillImageCodecs()
{
    static const bool initialised = [] {
        heif_init(nullptr);
        // Qt refuses to read a picture that needs more memory than its limit, so a lower limit is
        // raised to let large photos through.
        if (QImageReader::allocationLimit() < allocationLimitMegabytes)
            QImageReader::setAllocationLimit(allocationLimitMegabytes);
        return true;
    }();
    Q_UNUSED(initialised);
}

// WebP and JPEG are always listed; HEIC and AVIF only when libheif has an encoder for their
// compression. The answer is worked out on the first call and kept, so an encoder registered later
// is not noticed.
QSet<QString> LinuxStillImageCodecs::writableImageTypes() const
{
    static const QSet<QString> types = [] {
        QSet<QString> found{webpType, jpegType};
        if (heif_have_encoder_for_format(heif_compression_HEVC))
            found.insert(heicType);
        if (heif_have_encoder_for_format(heif_compression_AV1))
            found.insert(avifType);
        return found;
    }();
    return types;
}

bool LinuxStillImageCodecs::supportsHEVCEncode() const
{
    // Asks FFmpeg for x265 by name, once per process. This is separate from the HEIC entry in
    // writableImageTypes(), which depends on libheif, so the two answers can differ.
    static const bool present = avcodec_find_encoder_by_name("libx265") != nullptr;
    return present;
}

// Finds count, size and alpha without decoding the picture. The format is judged by content on all
// three paths, so a wrong file suffix does no harm.
std::optional<StillImageHeader> LinuxStillImageCodecs::readHeader(const QString& path) const
{
    if (isHeifFile(path)) {
        auto opened = openHeif(path);
        if (!opened)
            return std::nullopt;
        return StillImageHeader{heif_context_get_number_of_top_level_images(opened->context.get()),
                                heif_image_handle_get_width(opened->primary.get()),
                                heif_image_handle_get_height(opened->primary.get()),
                                heif_image_handle_has_alpha_channel(opened->primary.get()) != 0};
    }
    if (isWebPFile(path))
        return webPHeader(path);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false); // the size as stored, whatever the orientation says
    if (!reader.canRead())
        return std::nullopt;
    StillImageHeader header;
    header.imageCount = reader.imageCount();
    // Qt gives 0 when it cannot tell the count. For a format without animation that means one
    // picture; for one that can be animated the 0 is passed on as unknown.
    if (header.imageCount == 0 && !reader.supportsAnimation())
        header.imageCount = 1;
    // When the format cannot tell its size, Qt's size is invalid and both values become -1.
    const QSize size = reader.size();
    header.width = size.width();
    header.height = size.height();
    const QImage::Format format = reader.imageFormat();
    // A palette may hold transparent entries that only decoding shows: count it as alpha.
    header.hasAlpha = format == QImage::Format_Indexed8 ||
                      QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha;
    return header;
}

// Only the Qt path fills `properties`; for HEIF and WebP they stay as the caller passed them. A
// null pointer is allowed and skips them.
std::optional<QImage> LinuxStillImageCodecs::decodeFirstImage(const QString& path,
                                                              StillImageProperties* properties) const
{
    if (isHeifFile(path))
        return decodeHeif(path);
    if (isWebPFile(path))
        return decodeWebP(path);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false); // the orientation travels as EXIF, the pixels stay as stored
    const std::optional<int> orientation = orientationOf(reader.transformation());
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    if (properties) {
        properties->orientation = orientation;
        // A new QImage already has a density, so a picture showing just that value cannot be told
        // from one that records none, and nothing is reported for it. The default is measured on a
        // tiny image instead of being assumed.
        const int defaultDotsPerMeter = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
        if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0 &&
            (image.dotsPerMeterX() != defaultDotsPerMeter || image.dotsPerMeterY() != defaultDotsPerMeter)) {
            // An inch is 0.0254 metres: 11811 dots per metre give 299.9994 dpi, which the encoders
            // round to 300.
            properties->dpiWidth = image.dotsPerMeterX() * 0.0254;
            properties->dpiHeight = image.dotsPerMeterY() * 0.0254;
        }
    }
    return image;
}

// Absent means this type cannot be written here, and that is checked first, so it holds for an
// empty picture as well. For a writable type, an empty picture or a failing encoder throws.
std::optional<QByteArray> LinuxStillImageCodecs::encode(const QImage& image, const QString& typeIdentifier,
                                                        double quality, const StillImageProperties& properties) const
{
    const QString type = typeIdentifier.toLower();
    if (!writableImageTypes().contains(type))
        return std::nullopt;
    if (image.isNull())
        throw StillImageEncodeError(QStringLiteral("empty picture"));
    const int percent = qualityPercent(quality);
    if (type == jpegType)
        return encodeJpeg(image, percent, properties);
    if (type == webpType)
        return encodeWebP(image, percent, properties);
    if (type == heicType)
        return encodeHeif(image, heif_compression_HEVC, percent, properties);
    if (type == avifType)
        return encodeHeif(image, heif_compression_AV1, percent, properties);
    return std::nullopt;
}

// Builds a small EXIF block that starts with the six-byte "Exif" prefix. JPEG needs that prefix,
// while the WebP and HEIF encoders cut it off. Empty when there is neither an orientation nor a
// complete pair of densities, which the encoders take as "write no EXIF".
QByteArray LinuxStillImageCodecs::exifBlock(const StillImageProperties& properties)
{
    if (!properties.orientation && !(properties.dpiWidth && properties.dpiHeight))
        return {};
    ExifData* data = exif_data_new();
    if (!data)
        return {};
    exif_data_set_byte_order(data, EXIF_BYTE_ORDER_INTEL);
    // With this option on, libexif may add, correct or remove entries to suit the specification;
    // off, the block holds just the entries set here.
    exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    const ExifByteOrder order = exif_data_get_byte_order(data);
    // EXIF defines orientations 1 to 8 only, so another number gets no entry. The value is stored
    // as raw bytes, which is why it has to be written in the same byte order as the block.
    if (properties.orientation && *properties.orientation >= 1 && *properties.orientation <= 8)
        exif_set_short(addExifEntry(data, EXIF_TAG_ORIENTATION)->data, order,
                       static_cast<ExifShort>(*properties.orientation));
    if (properties.dpiWidth && properties.dpiHeight) {
        exif_set_rational(addExifEntry(data, EXIF_TAG_X_RESOLUTION)->data, order, dpiRational(*properties.dpiWidth));
        exif_set_rational(addExifEntry(data, EXIF_TAG_Y_RESOLUTION)->data, order, dpiRational(*properties.dpiHeight));
        exif_set_short(addExifEntry(data, EXIF_TAG_RESOLUTION_UNIT)->data, order, 2); // inches
    }
    unsigned char* buffer = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data, &buffer, &size);
    // The bytes are copied out because libexif allocated the buffer with malloc and it has to be
    // freed here. Releasing `data` afterwards frees the entries that addExifEntry() returned.
    QByteArray block(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    exif_data_unref(data);
    return block;
}

} // namespace quorvel

/*
 * Takes a capture from an empty reserved PNG to the file handed to the caller. capture() settles
 * the folder, reserves a name and gives it to the capture tool; captured() then keeps the PNG,
 * converts it with savedIn() or re-encodes it with the recompressor, and finish() fills the
 * clipboard and reports. Both conversions run on a worker and return to the service's thread
 * before touching its state. The re-encode worker holds a plain pointer to the recompressor, which
 * must therefore outlive any running job.
 */
#include "QuorvelKit/Capture/ScreenshotService.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Platform/ClipboardSource.h"
#include "QuorvelKit/Platform/FileRevealer.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QBuffer>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

// The last number tried as a suffix; the three attempts after it, 1000 to 1002, use a UUID
// instead.
constexpr int lastNumberedName = 999;

bool isWritableDirectoryOnDisk(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isDir() && info.isWritable();
}

// Empty when Qt cannot determine the location, so callers must test before building a path on it.
QString standardFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

// The PNG bytes of an image file: the file itself when it is a PNG, else its
// picture encoded as PNG; none when it cannot be read as a picture.
std::optional<QByteArray> pngOf(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = input.readAll();
    // A file with the PNG signature is passed on byte for byte, without decoding and encoding it
    // again.
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return bytes;
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

} // namespace

ScreenshotService::Folders ScreenshotService::Folders::standard()
{
    Folders folders;
    folders.downloads = standardFolder(QStandardPaths::DownloadLocation);
    const QString pictures = standardFolder(QStandardPaths::PicturesLocation);
    // With no pictures folder `screenshots` stays empty, which usableFolder() and canBeMade() both
    // reject; appending regardless would name a folder at the root of the disk.
    if (!pictures.isEmpty())
        folders.screenshots = pictures + QStringLiteral("/Screenshots");
    folders.desktop = standardFolder(QStandardPaths::DesktopLocation);
    folders.privateFallback = standardFolder(QStandardPaths::GenericDataLocation) + QStringLiteral("/quorvel/Screenshots");
    folders.isWritableDirectory = isWritableDirectoryOnDisk;
    return folders;
}

ScreenshotService::ScreenshotService(Dependencies deps, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(deps))
{
    // Calling an empty std::function throws, so a caller that leaves the check out gets the one
    // that asks the disk.
    if (!m_deps.folders.isWritableDirectory)
        m_deps.folders.isWritableDirectory = isWritableDirectoryOnDisk;
}

std::optional<QString> ScreenshotService::saveLocationOverride() const
{
    const auto stored = m_deps.settings.string(QString::fromLatin1(saveLocationKey));
    if (!stored || stored->isEmpty())
        return std::nullopt;
    return stored;
}

void ScreenshotService::setSaveLocationOverride(const std::optional<QString>& folder)
{
    if (folder)
        m_deps.settings.setValue(QString::fromLatin1(saveLocationKey), *folder);
    else
        m_deps.settings.remove(QString::fromLatin1(saveLocationKey));
}

// The result is cleaned, so it can be compared as text with other cleaned paths. The disk is asked
// on every call, since a folder can disappear or become read-only between captures.
std::optional<QString> ScreenshotService::usableFolder(const QString& path) const
{
    if (path.isEmpty() || !m_deps.folders.isWritableDirectory(path))
        return std::nullopt;
    return QDir::cleanPath(path);
}

bool ScreenshotService::canBeMade(const QString& path) const
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return false;
    QString above = QDir::cleanPath(path);
    // Climbs to the nearest existing folder: if /home/u/Pictures is missing too,
    // /home/u/Pictures/Screenshots leads to /home/u, whose writability decides. The root is its
    // own parent, which ends the loop.
    do {
        above = QFileInfo(above).path();
    } while (!QFileInfo::exists(above) && above != QFileInfo(above).path());
    return m_deps.folders.isWritableDirectory(above);
}

// Only answers and makes nothing: the path returned may not exist yet, and capture() creates it. A
// chosen folder that is unusable now is passed over but stays in the settings, so it counts again
// once it is back.
QString ScreenshotService::resolvedSaveDirectory() const
{
    if (const auto chosen = usableFolder(saveLocationOverride().value_or(QString())))
        return *chosen;
    const QString& screenshots = m_deps.folders.screenshots;
    if (const auto folder = usableFolder(screenshots))
        return *folder;
    // Comes before the loop below, so a Screenshots folder that can be made wins over a Downloads
    // folder that already exists.
    if (canBeMade(screenshots))
        return QDir::cleanPath(screenshots);
    for (const QString& candidate : {m_deps.folders.downloads, m_deps.folders.desktop})
        if (const auto folder = usableFolder(candidate))
            return *folder;
    // Never the shared temporary folder: other users could read or plant files there.
    return QDir::cleanPath(m_deps.folders.privateFallback);
}

QString ScreenshotService::displayName(const QString& folder) const
{
    const QString clean = QDir::cleanPath(folder);
    // The emptiness test matters because an unset desktop would otherwise match an empty `folder`.
    if (!m_deps.folders.desktop.isEmpty() && clean == QDir::cleanPath(m_deps.folders.desktop))
        return QStringLiteral("Desktop");
    if (!m_deps.folders.downloads.isEmpty() && clean == QDir::cleanPath(m_deps.folders.downloads))
        return QStringLiteral("Downloads");
    return QFileInfo(clean).fileName();
}

// The C locale keeps the digits the same in every user language, and the quotes keep "at" from
// being read as format letters. Names repeat within one second; reserveUniqueFile() resolves that.
QString ScreenshotService::baseName(const QDateTime& when)
{
    return QStringLiteral("Quorvel Screenshot ") + QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss"));
}

std::optional<QString> ScreenshotService::reserveUniqueFile(const QString& folder, const QString& baseName)
{
    // Attempt 1 is the bare name, 2 gives "name 2", 999 gives "name 999", and later ones a fresh
    // UUID.
    auto candidate = [&](int attempt) {
        if (attempt == 1)
            return baseName;
        if (attempt <= lastNumberedName)
            return baseName + QLatin1Char(' ') + QString::number(attempt);
        return baseName + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    };
    for (int attempt = 1; attempt <= lastNumberedName + 3; ++attempt) {
        const QString path = folder + QLatin1Char('/') + candidate(attempt) + QStringLiteral(".png");
        // O_EXCL makes the test for a free name and its creation one step, so two processes cannot
        // both get it. The descriptor can be closed at once because the empty file itself holds
        // the name.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Only a taken name is worth another try; a missing folder, a refused permission or a full
        // disk would fail for the next name too.
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

void ScreenshotService::capture(Mode mode, bool copyToClipboard, std::function<void(Result)> done)
{
    const QString base = baseName(m_deps.now()); // taken before the user selects anything
    const QString folder = resolvedSaveDirectory();
    bool usable = usableFolder(folder).has_value();
    if (!usable) {
        // Only Pictures/Screenshots and the private fallback get here. The
        // first is the user's, made as any folder of theirs; the second is
        // ours, readable by this user alone. One that is there and still not
        // usable (made read-only, say) keeps its mode.
        const bool made = !QFileInfo::exists(folder) && QDir().mkpath(folder);
        // Limited to a folder made just now; the text comparison works because
        // resolvedSaveDirectory() returns cleaned paths.
        if (made && folder == QDir::cleanPath(m_deps.folders.privateFallback))
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        usable = usableFolder(folder).has_value();
    }
    const auto png = usable ? reserveUniqueFile(folder, base) : std::nullopt;
    if (!png) {
        done(Result{std::nullopt, Failure{Failure::Kind::destinationUnavailable, folder}});
        return;
    }
    QPointer<ScreenshotService> self(this);
    m_deps.tool.capture(mode, *png, [self, file = *png, copyToClipboard, done](CaptureOutcome outcome) {
        if (outcome.kind != CaptureOutcome::Kind::written) {
            // Needs nothing from the service, so the reservation is removed even if the service is
            // gone by now.
            QFile::remove(file); // the empty reservation
            const Failure failure = outcome.kind == CaptureOutcome::Kind::cancelled
                ? Failure{Failure::Kind::cancelled, {}}
                : Failure{Failure::Kind::launchFailed, outcome.message};
            done(Result{std::nullopt, failure});
            return;
        }
        // Without the service there is no conversion and no clipboard, but the capture exists and
        // is still reported.
        if (!self) {
            done(Result{file, std::nullopt});
            return;
        }
        self->captured(file, copyToClipboard, done);
    });
}

bool ScreenshotService::canSaveIn(const QString& format)
{
    // PDF is written by QPdfWriter and needs no image plugin, unlike JPEG and TIFF below. The
    // comparison is case-sensitive: "PNG" is refused.
    if (format == QLatin1String("png") || format == QLatin1String("pdf"))
        return true;
    if (format != QLatin1String("jpg") && format != QLatin1String("tiff"))
        return false;
    return QImageWriter::supportedImageFormats().contains(format.toLatin1());
}

QString ScreenshotService::savedIn(const QString& png, const QString& format)
{
    if (format == QLatin1String("png") || !canSaveIn(format))
        return png;
    const QFileInfo info(png);
    // completeBaseName() drops only the last suffix. The names contain dots: "… at 14.05.09.png"
    // must keep "14.05.09", where baseName() would stop at "14".
    const QString target = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('.') + format;
    const QImage image(png);
    if (image.isNull() || QFileInfo::exists(target))
        return png;
    // Writes to a temporary file that takes the target's name only on commit(), so each early
    // return leaves no half-written file behind.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return png;
    bool written = false;
    if (format == QLatin1String("pdf")) {
        // One page the size of the picture, at the screen's resolution.
        QPdfWriter pdf(&out);
        pdf.setResolution(96);
        pdf.setPageMargins(QMarginsF());
        // Points are 1/72 inch: a picture 1920 pixels wide gives 1920 * 72 / 96 = 1440 points,
        // which at 96 dpi is 1920 units again, so the picture drawn at its own size fills the
        // page.
        pdf.setPageSize(QPageSize(QSizeF(image.width() * 72.0 / 96.0, image.height() * 72.0 / 96.0), QPageSize::Point));
        QPainter painter;
        if (painter.begin(&pdf)) {
            painter.drawImage(QRect(QPoint(0, 0), image.size()), image);
            // end() completes the PDF, so it must come before commit() below.
            written = painter.end();
        }
    } else {
        // JPEG has no transparency: over white.
        QImage flat = image;
        if (format == QLatin1String("jpg") && image.hasAlphaChannel()) {
            // A new QImage holds undefined pixels, so the white fill must precede the drawing.
            flat = QImage(image.size(), QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter(&flat).drawImage(0, 0, image);
        }
        written = flat.save(&out, format == QLatin1String("jpg") ? "JPG" : "TIFF", format == QLatin1String("jpg") ? 92 : -1);
    }
    if (!written || !out.commit())
        return png;
    // Last, after the commit has succeeded, so at every moment at least one complete file exists.
    QFile::remove(png);
    return target;
}

void ScreenshotService::captured(const QString& png, bool copyToClipboard, const std::function<void(Result)>& done)
{
    // Cleared first, so a capture that is not compressed does not show the previous one's result.
    m_lastCompressionResult.reset();
    const MediaCompressionPreferences preferences = m_deps.preferences();
    if (!preferences.compressScreenshotsAutomatically) {
        const QString format = m_deps.settings.string(QString::fromLatin1(fileFormatKey)).value_or(QStringLiteral("png"));
        if (format == QLatin1String("png") || !canSaveIn(format)) {
            finish(png, copyToClipboard, done);
            return;
        }
        // Encoding a whole screen takes a moment: a worker does it.
        QPointer<ScreenshotService> self(this);
        QtConcurrent::run([png, format] { return savedIn(png, format); }).then(this, [self, copyToClipboard, done](const QString& file) {
            if (self)
                self->finish(file, copyToClipboard, done);
        });
        return;
    }
    ImageCompressionFormat format = preferences.imageFormat;
    // An image type the recompressor does not list is swapped for HEIC, which is not checked
    // itself; if compress() then throws, the PNG is kept.
    if (!m_deps.recompressor.writableImageTypes().contains(typeIdentifier(format).toLower()))
        format = ImageCompressionFormat::heic;
    // NaN is caught first because std::clamp would return it unchanged. Otherwise 0.2 becomes 0.4
    // and 1.5 becomes 1.0.
    const double quality = std::isnan(preferences.imageQuality) ? 0.4 : std::clamp(preferences.imageQuality, 0.4, 1.0);
    const double savings = preferences.minimumSavingsFraction();
    const bool keepOriginals = preferences.keepOriginals;
    const ImageRecompressor* recompressor = &m_deps.recompressor;
    const auto moveToTrash = m_deps.moveToTrash;
    // Re-encoding and the Trash block: a worker does them while the capture waits.
    auto work = [recompressor, moveToTrash, png, format, quality, savings, keepOriginals]() -> Encoded {
        MediaCompressionResult result;
        try {
            result = recompressor->compress(png, format, quality, savings, compressionTimeoutSeconds);
        } catch (const std::exception&) {
            return {png, std::nullopt}; // a failed re-encode keeps the PNG, unreported
        }
        // Here the PNG is kept but the result is still recorded, unlike after an exception, which
        // leaves none.
        if (result.outcome != MediaCompressionOutcome::compressed)
            return {png, result};
        if (!keepOriginals) {
            try {
                moveToTrash(result.originalURL, trashTimeoutSeconds);
            } catch (const std::exception&) {
                // The original stays where it was; the smaller copy is still the result.
            }
        }
        return {result.outputURL, result};
    };
    QPointer<ScreenshotService> self(this);
    QtConcurrent::run(work).then(this, [self, copyToClipboard, done](const Encoded& encoded) {
        if (!self)
            return;
        // Set before finish(), so `done` can already read lastCompressionResult() for this
        // capture.
        self->m_lastCompressionResult = encoded.result;
        self->finish(encoded.file, copyToClipboard, done);
    });
}

// The clipboard is written before `done` runs. It gets the file's URL and, where pngOf() can
// decode the file, the picture as PNG; otherwise the URL stands alone.
void ScreenshotService::finish(const QString& file, bool copyToClipboard, const std::function<void(Result)>& done)
{
    if (copyToClipboard) {
        ClipboardWrite write;
        write.urls = {QUrl::fromLocalFile(file)};
        write.pngImage = pngOf(file);
        write.copiesFiles = true;
        m_deps.clipboard.write(write);
    }
    done(Result{file, std::nullopt});
}

void ScreenshotService::reveal(const QString& file, std::function<void(const QString& failure)> failed)
{
    QPointer<ScreenshotService> self(this);
    m_deps.revealer.reveal(file, [self, file, failed = std::move(failed)](bool shown) {
        if (shown || !failed || !self)
            return;
        // The folder's whole path (the home as "~"): without a file manager
        // the user goes there by hand.
        QString folder = QDir::cleanPath(QFileInfo(file).absolutePath());
        const QString home = QDir::cleanPath(QDir::homePath());
        // The slash keeps a sibling from matching: with home /home/a, /home/ab stays whole while
        // /home/a/Pictures becomes ~/Pictures.
        if (folder == home || folder.startsWith(home + QLatin1Char('/')))
            folder = QLatin1Char('~') + folder.mid(home.size());
        failed(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No file manager answered. It is in %@"), {folder}));
    });
}

} // namespace quorvel

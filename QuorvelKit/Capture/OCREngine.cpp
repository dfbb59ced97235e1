/*
 * Turns pictures into text or barcode results, and runs the whole path from a dragged screen area
 * to text on the clipboard. An area capture goes through a private temporary file: the capture
 * tool fills it, a worker thread reads and deletes it and recognises the text, and a continuation
 * on the engine's thread writes the clipboard and reports the outcome. Recogniser and detector
 * errors become OCRFailure, as do empty results, so a normal return has something in it. The
 * default languages are cached under a mutex because recognition may run on several threads.
 */
#include "QuorvelKit/Capture/OCREngine.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/BarcodeDetector.h"
#include "QuorvelKit/Platform/CaptureTool.h"
#include "QuorvelKit/Platform/ClipboardSource.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QUuid>
#include <QtConcurrent>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

// Only captureFailed and recognitionFailed put `text` into their message; the other kinds have
// fixed wording.
QString ocrFailureDescription(OCRFailure::Kind kind, const QString& text)
{
    using Kind = OCRFailure::Kind;
    switch (kind) {
    case Kind::captureFailed: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen capture failed: %@"), {text});
    case Kind::recognitionFailed: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Text recognition failed: %@"), {text});
    case Kind::cancelled: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen selection was cancelled."));
    case Kind::noTextFound: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No readable text was found in the selected area."));
    case Kind::noBarcodesFound:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No QR codes or barcodes were detected in this image."));
    case Kind::invalidImage: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not process the captured image."));
    }
    return {};
}

// A null picture or one with a side under 3 pixels is turned away before recognition: 2 × 100
// fails, 3 × 3 passes.
bool tooSmall(const QImage& image)
{
    return image.isNull() || image.width() < 3 || image.height() < 3;
}

// Makes `folder` a private folder of this user (0700), refusing a link or another user's folder.
std::optional<QString> privateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // A folder that already exists is no error here; the checks below decide whether it may be
    // used.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QString::fromLocal8Bit(std::strerror(errno));
    // lstat looks at the path itself, not at what a link points to, so a link to a directory fails
    // the S_ISDIR test.
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return QStringLiteral("%1 is not a private folder of this user.").arg(folder);
    // Others lose their access; the owner's own bits stay as they are.
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), info.st_mode & 0700) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
}

} // namespace

// The base class is built first and reads `text` before the member initialiser moves it away.
// Kinds without a platform message drop the text, so operator== compares them by kind alone.
OCRFailure::OCRFailure(Kind kind, QString text)
    : Error(ocrFailureDescription(kind, text)), m_kind(kind),
      m_text(kind == Kind::captureFailed || kind == Kind::recognitionFailed ? std::move(text) : QString())
{
}

OCREngine::OCREngine(Dependencies deps, QObject* parent) : QObject(parent), m_deps(std::move(deps)) {}

// Capture workers call recognizeText through a bare engine pointer, so the engine may not go
// before they have ended. This blocks for as long as a running recognition takes.
OCREngine::~OCREngine()
{
    for (QFuture<void>& pending : m_pending)
        pending.waitForFinished();
}

// Each preferred language is taken exactly if supported, else by its first two letters. With
// "de-DE", "pt_BR" preferred and "en-US", "de-DE", "pt-PT", "tr-TR" supported, the result is
// "de-DE", "pt-PT", "tr-TR": "pt_BR" becomes "pt-BR" and falls back to "pt-PT", and English, added
// last, is cut by the limit of three.
QStringList OCREngine::defaultLanguagesFor(const QStringList& preferred, const QStringList& supported)
{
    QStringList result;
    // Stops at the first supported match even if it is already listed, so two preferred variants
    // that both need this fallback add one language, not two.
    const auto appendFirstStartingWith = [&](const QString& prefix, const QString& exact = {}) {
        for (const QString& language : supported) {
            if ((!exact.isEmpty() && language == exact) || language.startsWith(prefix)) {
                if (!result.contains(language))
                    result.append(language);
                return;
            }
        }
    };
    for (const QString& language : preferred) {
        const QString code = QString(language).replace(u'_', u'-');
        if (supported.contains(code)) {
            if (!result.contains(code))
                result.append(code);
            continue;
        }
        const QString prefix = code.left(2);
        if (!prefix.isEmpty())
            appendFirstStartingWith(prefix);
    }
    appendFirstStartingWith(QStringLiteral("tr"));
    // "en-US" itself, else the first English one.
    if (supported.contains(QStringLiteral("en-US"))) {
        if (!result.contains(QStringLiteral("en-US")))
            result.append(QStringLiteral("en-US"));
    } else {
        appendFirstStartingWith(QStringLiteral("en"));
    }
    return result.mid(0, 3);
}

// Once filled, the cache answers every later call, whatever `supported` then holds. An empty list
// is answered but not cached, so a later call can still compute the real defaults. The lock is
// held while preferredLanguages runs, and QMutex is not recursive here: that callback must not
// call back into this method.
QStringList OCREngine::defaultRecognitionLanguages(const QStringList& supported) const
{
    const QMutexLocker lock(&m_cacheLock);
    if (m_cachedDefaultLanguages)
        return *m_cachedDefaultLanguages;
    if (supported.isEmpty())
        return {};
    m_cachedDefaultLanguages = defaultLanguagesFor(m_deps.preferredLanguages ? m_deps.preferredLanguages() : QStringList(),
                                                   supported);
    return *m_cachedDefaultLanguages;
}

QString OCREngine::joinLines(QList<RecognizedTextLine> lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const RecognizedTextLine& a, const RecognizedTextLine& b) {
        const double ca = a.boundingBox.center().y();
        const double cb = b.boundingBox.center().y();
        // Centres at 0.51 and 0.50 differ by 0.01 and count as one row, so the left edge decides;
        // 0.60 and 0.50 are separate rows.
        if (std::abs(ca - cb) > 0.025)
            return ca > cb; // the origin is at the bottom: higher comes first
        return a.boundingBox.left() < b.boundingBox.left();
    });
    QStringList texts;
    for (const RecognizedTextLine& line : lines) {
        const QString text = line.text.trimmed();
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(u'\n').trimmed();
}

QString OCREngine::recognizeText(const QImage& image, const std::optional<QStringList>& languages) const
{
    if (tooSmall(image))
        throw OCRFailure(OCRFailure::Kind::invalidImage);
    // Left empty, this list hands the choice of language to the recogniser.
    QStringList requested;
    if (!languages) {
        requested = defaultRecognitionLanguages(m_deps.recognizer.supportedLanguages());
    } else if (!languages->isEmpty()) {
        // Languages named by the caller must match a supported code exactly; unlike the defaults,
        // "de_DE" is not turned into "de-DE" and there is no fallback by prefix.
        const QStringList supported = m_deps.recognizer.supportedLanguages();
        for (const QString& language : *languages)
            if (supported.contains(language) && !requested.contains(language))
                requested.append(language);
    }
    QList<RecognizedTextLine> lines;
    try {
        lines = m_deps.recognizer.recognizeLines(image, requested);
    } catch (const TextRecognitionError& error) {
        throw OCRFailure(OCRFailure::Kind::recognitionFailed, error.description());
    }
    // Blank lines are dropped in joinLines, so a picture that yields only white space also ends as
    // noTextFound.
    const QString text = joinLines(std::move(lines));
    if (text.isEmpty())
        throw OCRFailure(OCRFailure::Kind::noTextFound);
    return text;
}

// The picture and the languages are copied into the job, but the engine is not: it must outlive
// the returned future. An OCRFailure thrown on the worker reaches the caller through that future.
QFuture<QString> OCREngine::recognizeTextAsync(const QImage& image, const std::optional<QStringList>& languages) const
{
    return QtConcurrent::run([this, image, languages] { return recognizeText(image, languages); });
}

QList<BarcodeResult> OCREngine::detectBarcodes(const QImage& image) const
{
    if (tooSmall(image))
        throw OCRFailure(OCRFailure::Kind::invalidImage);
    QList<DetectedBarcode> detected;
    try {
        detected = m_deps.barcodes.detect(image);
    } catch (const TextRecognitionError& error) {
        throw OCRFailure(OCRFailure::Kind::recognitionFailed, error.description());
    }
    // Codes without a text payload are left out, and a picture that has only such codes counts as
    // having none.
    QList<BarcodeResult> results;
    for (const DetectedBarcode& code : detected)
        if (!code.payload.isEmpty())
            results.append(BarcodeResult(code.payload, code.symbology, code.boundingBox));
    if (results.isEmpty())
        throw OCRFailure(OCRFailure::Kind::noBarcodesFound);
    return results;
}

QString OCREngine::defaultCaptureFolder()
{
    // A relative XDG_RUNTIME_DIR is ignored. The temporary folder may be shared between users, so
    // the name there carries the user id, as in "quorvel-capture-1000" for user 1000.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return QDir(runtime).filePath(QStringLiteral("quorvel-capture"));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("quorvel-capture-%1").arg(::getuid()));
}

// Failures before the capture tool starts call `done` directly, before this method returns; later
// ones go through `finish`, since by then there is a file to remove.
void OCREngine::captureAndExtractText(std::function<void()> onCaptureFinished, std::function<void(TextCapture)> done)
{
    if (const auto refused = privateFolder(m_deps.captureFolder)) {
        done({{}, OCRFailure(OCRFailure::Kind::captureFailed, *refused)});
        return;
    }
    const QString file = QDir(m_deps.captureFolder)
                             .filePath(QStringLiteral("quorvel_") +
                                       QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() +
                                       QStringLiteral(".png"));
    // O_EXCL refuses any path that already exists, links included, and 0600 sets the access before
    // picture data is written. The file starts empty, which lets the size check below tell that
    // nothing was captured.
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        done({{}, OCRFailure(OCRFailure::Kind::captureFailed, QString::fromLocal8Bit(std::strerror(errno)))});
        return;
    }
    ::close(fd);

    const auto finish = [file, done](TextCapture outcome) {
        QFile::remove(file); // in every outcome; a failed removal is ignored
        done(std::move(outcome));
    };
    QPointer<OCREngine> self(this);
    m_deps.captureTool.capture(
        CaptureMode::interactiveSelection, file,
        [self, file, finish, onCaptureFinished](CaptureOutcome outcome) {
            // The engine may be destroyed while the user is still dragging; the file is removed
            // and `done` called even then.
            if (!self) {
                finish({{}, OCRFailure(OCRFailure::Kind::cancelled)});
                return;
            }
            if (outcome.kind == CaptureOutcome::Kind::launchFailed) {
                finish({{}, OCRFailure(OCRFailure::Kind::captureFailed, outcome.message)});
                return;
            }
            // An outcome reported as written with an empty file is treated like a cancelled
            // selection.
            if (outcome.kind != CaptureOutcome::Kind::written || QFileInfo(file).size() == 0) {
                finish({{}, OCRFailure(OCRFailure::Kind::cancelled)});
                return;
            }
            // Reached only with a picture on disk: after a failed launch or a cancelled selection
            // this callback does not run.
            if (onCaptureFinished)
                onCaptureFinished();
            OCREngine* engine = self; // it waits for this work before it goes
            auto work = QtConcurrent::run([engine, file]() -> TextCapture {
                QImageReader reader(file);
                reader.setDecideFormatFromContent(true);
                const QImage image = reader.read();
                QFile::remove(file); // read once, gone at once
                if (tooSmall(image))
                    return {{}, OCRFailure(OCRFailure::Kind::invalidImage)};
                // The failure is returned as a value, so the continuation below gets one
                // TextCapture for success and failure alike.
                try {
                    return {engine->recognizeText(image), std::nullopt};
                } catch (const OCRFailure& failure) {
                    return {{}, failure};
                }
            });
            // Finished jobs are dropped at each new capture, so the list the destructor waits on
            // does not keep growing.
            self->m_pending.removeIf([](const QFuture<void>& f) { return f.isFinished(); });
            self->m_pending.append(QFuture<void>(work));
            // Passing the engine as context brings this step back to its thread, where the
            // clipboard may be used. The clipboard is written before `done` hears of the text.
            work.then(self, [self, finish](TextCapture recognized) {
                if (self && !recognized.failure)
                    self->copyToClipboard(recognized.text);
                finish(std::move(recognized));
            });
        });
}

void OCREngine::copyToClipboard(const QString& text)
{
    ClipboardWrite write;
    write.plainText = text;
    m_deps.clipboard.write(write);
}

} // namespace quorvel

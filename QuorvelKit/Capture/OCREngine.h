#pragma once

#include "QuorvelKit/Capture/BarcodeResult.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Platform/TextLineRecognizer.h"

#include <QFuture>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

class BarcodeDetector;
class CaptureTool;
class ClipboardSource;

// Why reading text or codes failed; the description is looked up in the kit catalogue.
class OCRFailure : public Error {
public:
    enum class Kind { captureFailed, recognitionFailed, cancelled, noTextFound, noBarcodesFound, invalidImage };

    // `text` is the platform's message for captureFailed and recognitionFailed.
    explicit OCRFailure(Kind kind, QString text = {});

    Kind kind() const { return m_kind; }
    const QString& text() const { return m_text; }
    bool operator==(const OCRFailure& other) const { return m_kind == other.m_kind && m_text == other.m_text; }

private:
    Kind m_kind;
    QString m_text;
};

// Text and barcodes read from pictures or from an area of the screen the user
// drags. Recognition runs on worker threads; the capture and the clipboard are
// used on the main thread.
class OCREngine : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        const TextLineRecognizer& recognizer;
        const BarcodeDetector& barcodes;
        CaptureTool& captureTool;
        ClipboardSource& clipboard;
        // The user's preferred languages, most preferred first ("de-DE", "pt_BR").
        std::function<QStringList()> preferredLanguages;
        // Where area captures are written for the moment they are read (made 0700).
        QString captureFolder;
    };

    struct TextCapture {
        QString text;                       // on success
        std::optional<OCRFailure> failure;  // otherwise
    };

    explicit OCREngine(Dependencies deps, QObject* parent = nullptr);
    ~OCREngine() override;

    // The text of the picture, lines top to bottom then left to right. No
    // language list: the default languages; a list: those of them the
    // recogniser reads (none of them, or an empty list: its own choice).
    // Throws OCRFailure. Blocks; any thread.
    QString recognizeText(const QImage& image, const std::optional<QStringList>& languages = std::nullopt) const;
    QFuture<QString> recognizeTextAsync(const QImage& image, const std::optional<QStringList>& languages = std::nullopt) const;
    // The text codes of the picture, in the detector's order. Throws OCRFailure. Blocks; any thread.
    QList<BarcodeResult> detectBarcodes(const QImage& image) const;

    // Lets the user drag an area, reads its text and puts it on the clipboard.
    // `onCaptureFinished` runs once, before recognition; `done` runs once on
    // the main thread. The capture file never outlives the operation; a failure
    // leaves the clipboard alone. Main thread.
    void captureAndExtractText(std::function<void()> onCaptureFinished, std::function<void(TextCapture)> done);

    // Plain text on the clipboard. Main thread.
    void copyToClipboard(const QString& text);

    // The default languages: the preferred ones the recogniser reads (or the
    // first of the same language), then Turkish and English when installed,
    // at most three, no repeats. Kept once computed from a non-empty list.
    QStringList defaultRecognitionLanguages(const QStringList& supported) const;
    static QStringList defaultLanguagesFor(const QStringList& preferred, const QStringList& supported);
    // Lines in reading order (centres more than 0.025 apart: higher first;
    // otherwise left first), trimmed, blank ones dropped, joined by line feeds.
    static QString joinLines(QList<RecognizedTextLine> lines);
    // $XDG_RUNTIME_DIR/quorvel-capture (or a per-user folder under the
    // temporary folder without it).
    static QString defaultCaptureFolder();

private:
    Dependencies m_deps;
    mutable QMutex m_cacheLock;
    mutable std::optional<QStringList> m_cachedDefaultLanguages;
    QList<QFuture<void>> m_pending;
};

} // namespace quorvel

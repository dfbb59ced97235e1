#include "QuorvelKit/Capture/SensitiveDataRedactor.h"

#include "QuorvelKit/Capture/ImageKernels.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/TextLineRecognizer.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {
namespace {

// Tested in this order; a line stops at its first match. Compiled once (a
// function-local static is initialised thread-safely) and only read afterwards.
const QList<QRegularExpression>& sensitivePatterns()
{
    static const QList<QRegularExpression> patterns = [] {
        const char* sources[] = {
            // e-mail addresses
            R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})",
            // payment-card numbers: 13 to 19 digits, each maybe followed by one space or hyphen
            R"(\b(?:\d[ -]?){13,19}\b)",
            // password assignments
            R"((?i)\b(password|passwd|pwd|secret)\b\s*[:=]\s*\S+)",
            // secret API keys of the form sk-…
            R"(\bsk-[A-Za-z0-9]{16,}\b)",
            // code-hosting access tokens (ghp_, gho_, ghu_, ghs_, ghr_)
            R"(\bgh[pousr]_[A-Za-z0-9]{20,}\b)",
            // cloud access-key identifiers
            R"(\bAKIA[A-Z0-9]{16}\b)",
            // chat workspace tokens (xoxb-, xoxa-, xoxp-, xoxr-, xoxs-)
            R"(\bxox[baprs]-[A-Za-z0-9-]{10,}\b)",
            // long opaque tokens
            R"(\b[A-Za-z0-9_\-]{32,}\b)",
        };
        QList<QRegularExpression> compiled;
        for (const char* source : sources) {
            QRegularExpression expression(QString::fromLatin1(source));
            expression.optimize();
            compiled.append(expression);
        }
        return compiled;
    }();
    return patterns;
}

using Kind = SensitiveDataRedactor::Failure::Kind;

constexpr int minimumSide = 3;

} // namespace

QString SensitiveDataRedactor::Failure::description() const
{
    switch (kind) {
    case Kind::recognitionFailed: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Text recognition failed: %@"), {text});
    case Kind::invalidImage: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not process the image."));
    case Kind::noSensitiveDataFound:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No emails, cards, passwords, or tokens were found."));
    }
    return {};
}

SensitiveDataRedactor::SensitiveDataRedactor(const TextLineRecognizer& recognizer)
    : m_recognizer(recognizer)
{
}

bool SensitiveDataRedactor::isSensitive(const QString& line)
{
    const auto& patterns = sensitivePatterns();
    return std::any_of(patterns.begin(), patterns.end(),
                       [&line](const QRegularExpression& pattern) { return pattern.match(line).hasMatch(); });
}

QRectF SensitiveDataRedactor::coveredPixels(const Match& match, QSize size)
{
    const QRectF box = match.boundingBox;
    const QRectF grown = box.adjusted(-0.15 * box.width(), -0.6 * box.height(), 0.15 * box.width(), 0.6 * box.height());
    // Normalised bottom-left space to pixels with the origin at the top-left.
    const double x = grown.x() * size.width();
    const double w = grown.width() * size.width();
    const double h = grown.height() * size.height();
    const double yUp = grown.y() * size.height();
    // A line at an edge covers up to the edge and no further.
    return QRectF(x, size.height() - yUp - h, w, h).intersected(QRectF(QPointF(0, 0), QSizeF(size)));
}

SensitiveDataRedactor::Outcome<QList<SensitiveDataRedactor::Match>>
SensitiveDataRedactor::findSensitiveRegionsNow(const QImage& image) const
{
    if (image.isNull() || image.width() < minimumSide || image.height() < minimumSide)
        return {std::nullopt, Failure{Kind::invalidImage, {}}};
    QList<RecognizedTextLine> lines;
    try {
        lines = m_recognizer.recognizeLines(image);
    } catch (const TextRecognitionError& error) {
        return {std::nullopt, Failure{Kind::recognitionFailed, error.description()}};
    }
    QList<Match> matches;
    for (const RecognizedTextLine& line : lines)
        if (isSensitive(line.text))
            matches.append(Match{line.boundingBox});
    return {matches, std::nullopt};
}

SensitiveDataRedactor::Outcome<SensitiveDataRedactor::Redaction> SensitiveDataRedactor::redactNow(const QImage& image) const
{
    const auto found = findSensitiveRegionsNow(image);
    if (found.failure)
        return {std::nullopt, found.failure};
    if (found.value->isEmpty())
        return {std::nullopt, Failure{Kind::noSensitiveDataFound, {}}};
    const QImage original = kernels::toWorkingFormat(image);
    QImage result = original.copy();
    if (result.isNull())
        return {std::nullopt, Failure{Kind::invalidImage, {}}};
    {
        QPainter painter(&result);
        // The fill replaces the pixels: a translucent mean must not let the text show through.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const Match& match : *found.value) {
            // Whole pixels, so no trace of an edge survives at partial coverage.
            const QRect area = coveredPixels(match, original.size()).toAlignedRect();
            if (area.isEmpty())
                continue;
            painter.fillRect(area, kernels::meanColor(original, area));
        }
    }
    return {Redaction{result, static_cast<int>(found.value->size())}, std::nullopt};
}

QFuture<SensitiveDataRedactor::Outcome<QList<SensitiveDataRedactor::Match>>>
SensitiveDataRedactor::findSensitiveRegions(const QImage& image) const
{
    return QtConcurrent::run([this, image] { return findSensitiveRegionsNow(image); });
}

QFuture<SensitiveDataRedactor::Outcome<SensitiveDataRedactor::Redaction>> SensitiveDataRedactor::redact(const QImage& image) const
{
    return QtConcurrent::run([this, image] { return redactNow(image); });
}

} // namespace quorvel

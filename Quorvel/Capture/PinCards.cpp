/*
 * Paints small cards as images: one for a colour with its notations, and one for a piece of text
 * with a header, counts and its first lines. Both start from blankCard() and draw through
 * CardPainter, which lets the layout be written with y pointing up. For text, the number of lines
 * and characters fixes the card's size, and the guess whether it is code selects the header and
 * the line colours. The images carry their own resolution, so that font sizes in points come out
 * as the intended pixels.
 */
#include "Quorvel/Capture/PinCards.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace quorvel {
namespace {

// Cards are painted at 96 dots per inch, so a point of a font is 96 ÷ 72 pixels.
constexpr double cardDpi = 96;

// A new QImage holds undefined pixels, so it must be cleared before painting; the corners outside
// the rounded box then stay transparent. The resolution is stored in dots per metre: 96 / 0.0254 =
// 3779.5, rounded to 3780.
QImage blankCard(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int dotsPerMeter = qRound(cardDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// A font of `size` pixels (the cards' points).
QFont cardFont(double size, QFont::Weight weight, QuorvelFont::Design design = QuorvelFont::Design::standard)
{
    QFont font = QuorvelFont::system(size, weight, design);
    // A size of 11.5 becomes 8.625 points, which at 96 dots per inch is 11.5 pixels again.
    font.setPointSizeF(size * 72 / cardDpi);
    return font;
}

QColor cardGrey(double white)
{
    return QColor::fromRgbF(float(white), float(white), float(white), 1);
}

QColor cardColor(double r, double g, double b, double a = 1)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

// Cards are laid out with the origin at the bottom-left, y up, as a text's
// place is given by the bottom-left of its line; these turn that into the
// painter's top-left space of a card `height` high.
class CardPainter {
public:
    // The painter stays open on the image as long as this object lives, so the image has to
    // outlive it.
    CardPainter(QImage& image) : m_painter(&image), m_height(image.height())
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
    }

    // A box's bottom edge is given, while the painter wants its top. In a card 180 high, a box at
    // y 84 and 64 high starts at 180 - 84 - 64 = 32 from the top.
    QRectF flipped(const QRectF& r) const { return QRectF(r.x(), m_height - r.y() - r.height(), r.width(), r.height()); }

    void roundedBox(const QRectF& r, double radius, const QColor& fill, const QColor& stroke)
    {
        // The inset by half a pixel puts the one-pixel outline on whole pixels inside the box.
        const QRectF box = flipped(r).adjusted(0.5, 0.5, -0.5, -0.5);
        m_painter.setPen(QPen(stroke, 1));
        m_painter.setBrush(fill);
        m_painter.drawRoundedRect(box, radius, radius);
    }

    // The text's size as drawn in `font`.
    static QSizeF measure(const QString& text, const QFont& font)
    {
        const QFontMetricsF metrics(font);
        return QSizeF(metrics.horizontalAdvance(text), metrics.height());
    }

    // `text` with its line's bottom-left at (x, y).
    void text(const QString& text, QPointF at, const QFont& font, const QColor& color)
    {
        const QFontMetricsF metrics(font);
        m_painter.setFont(font);
        m_painter.setPen(color);
        // drawText() places the baseline, which lies one descent above the line's bottom. For y 16
        // in a card 180 high and a descent of 3, the baseline is at 161.
        m_painter.drawText(QPointF(at.x(), m_height - at.y() - metrics.descent()), text);
    }

    void line(QPointF from, QPointF to, const QColor& color)
    {
        m_painter.setPen(QPen(color, 1));
        m_painter.drawLine(QPointF(from.x(), m_height - from.y()), QPointF(to.x(), m_height - to.y()));
    }

private:
    QPainter m_painter;
    double m_height;
};

// Empty parts are kept: an empty text gives one empty line, and a final line break adds one more
// to the count.
QStringList cardLines(const QString& text)
{
    return text.split(QLatin1Char('\n'));
}

// Strips spaces and tabs from both ends, no other white space. A line made up of these alone gives
// an empty string, as the second loop stops at start.
QString cardTrimmed(const QString& line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(line.at(start)))
        ++start;
    while (end > start && blank(line.at(end - 1)))
        --end;
    return line.mid(start, end - start);
}

} // namespace

// Counts what a reader sees as characters and not QChars: a letter followed by a combining accent
// is one. The finder returns -1 past the end, so an empty text gives 0.
int PinCards::characterCount(const QString& text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (graphemes.toNextBoundary() > 0)
        ++count;
    return count;
}

QImage PinCards::makeColorSwatchCard(const AnnotationColor& color)
{
    QImage image = blankCard(swatchSize);
    CardPainter p(image);
    p.roundedBox(QRectF(0, 0, 280, 180), 14, cardColor(0.11, 0.12, 0.14, 0.96), cardColor(1, 1, 1, 0.15));
    p.text(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "COLOR SWATCH · PINNED")), {16, 156}, cardFont(10, QFont::Bold), cardGrey(0.65));

    const QRectF swatch(16, 84, 248, 64);
    p.roundedBox(swatch, 10, color.toQColor(), cardColor(1, 1, 1, 0.25));
    const QString hex = color.hexString();
    const QFont hexFont = cardFont(15, QFont::Black, QuorvelFont::Design::monospaced);
    // The weights follow the eye's sensitivity and add up to 1, given components from 0 to 1. Pure
    // yellow gives 0.886 and gets black text; pure blue gives 0.114 and gets white.
    const double luminance = 0.299 * color.red + 0.587 * color.green + 0.114 * color.blue;
    const QSizeF hexSize = CardPainter::measure(hex, hexFont);
    // text() takes the bottom-left corner, so half the measured size is taken off the centre in
    // both directions.
    p.text(hex, swatch.center() - QPointF(hexSize.width() / 2, hexSize.height() / 2), hexFont,
           luminance < 0.55 ? Qt::white : Qt::black);

    const QFont mono = cardFont(11, QFont::Medium, QuorvelFont::Design::monospaced);
    p.text(color.rgbString(), {16, 56}, mono, cardGrey(0.9));
    p.text(color.hslString(), {16, 36}, mono, cardGrey(0.9));
    p.text(color.swiftCodeString(), {16, 16}, cardFont(10, QFont::Normal, QuorvelFont::Design::monospaced),
           cardColor(0.45, 0.82, 1.0));
    return image;
}

QSize PinCards::textCardSize(const QString& text)
{
    const int shown = std::min(int(cardLines(text).size()), shownLines);
    // Short texts still get a card 120 high. The 68 covers what lies around the lines:
    // makeTextCard() puts the first one 50 below the top and ends 18 above the bottom.
    return QSize(characterCount(text) > narrowTextCharacters ? wideTextWidth : narrowTextWidth,
                 std::max(shown * lineHeight + 68, 120));
}

QImage PinCards::makeTextCard(const QString& text)
{
    const QStringList lines = cardLines(text);
    const int lineCount = int(lines.size());
    const int shown = std::min(lineCount, shownLines);
    const bool code = isCodeSnippet(text);
    // Comes from the same function that callers can use to learn the size in advance, so the image
    // matches what they were told.
    const QSize size = textCardSize(text);
    const double width = size.width();
    const double height = size.height();

    QImage image = blankCard(size);
    CardPainter p(image);
    p.roundedBox(QRectF(0, 0, width, height), 14, cardColor(0.10, 0.11, 0.14, 0.97), cardColor(1, 1, 1, 0.18));

    // Code is tested first, so a text with both a code marker and a # is headed as code.
    const char* header = code ? QT_TRANSLATE_NOOP("Quorvel", "CODE SNIPPET")
                              : text.contains(QLatin1Char('#')) ? QT_TRANSLATE_NOOP("Quorvel", "MARKDOWN NOTE")
                                                                 : QT_TRANSLATE_NOOP("Quorvel", "CLIPBOARD TEXT");
    p.text(kit::tr(header), {18, height - 24}, cardFont(9.5, QFont::ExtraBold),
           code ? cardColor(0.35, 0.78, 0.98) : cardColor(1.0, 0.65, 0.25));
    // The counts cover the whole text, including lines that are not drawn.
    const QString statistics = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%1$@ · %2$@"),
                                         {kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n lines"), lineCount),
                                          kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n chars"), characterCount(text))});
    const QFont statisticsFont = cardFont(9.5, QFont::Normal, QuorvelFont::Design::monospaced);
    // Right-aligned by taking the measured width off the right margin.
    p.text(statistics, {width - 18 - CardPainter::measure(statistics, statisticsFont).width(), height - 24},
           statisticsFont, cardGrey(0.55));
    p.line({18, height - 34}, {width - 18, height - 34}, cardColor(1, 1, 1, 0.1));

    const QFont body = cardFont(11.5, QFont::Normal, QuorvelFont::Design::monospaced);
    double y = height - 50;
    for (int i = 0; i < shown; ++i) {
        const QString& line = lines.at(i);
        // A space must follow one to three marks. A line such as "#include" or one with four marks
        // falls through to the plain case.
        if (line.startsWith(QLatin1String("# ")) || line.startsWith(QLatin1String("## "))
            || line.startsWith(QLatin1String("### "))) {
            QString heading = line;
            heading.remove(QLatin1Char('#'));
            // The trim drops the space left behind by the removed marks.
            p.text(cardTrimmed(heading), {18, y - 2}, cardFont(14, QFont::Bold), Qt::white);
        } else if (line.startsWith(QLatin1String("- ")) || line.startsWith(QLatin1String("* "))) {
            p.text(QStringLiteral("• ") + line.mid(2), {24, y}, body, cardGrey(0.92));
        } else {
            p.text(line, {18, y}, body, code ? syntaxColor(line) : cardGrey(0.9));
        }
        // Every line takes one step, whatever its font, which is what textCardSize() reckons with.
        y -= lineHeight;
    }
    // The loop left y one step below the last line drawn. Unless the 120 minimum applies, that is
    // 18 above the bottom edge.
    if (lineCount > shownLines)
        p.text(QStringLiteral("… +%1 more lines").arg(lineCount - shownLines), {18, y}, cardFont(10.5, QFont::Bold),
               cardGrey(0.5));
    return image;
}

// The markers are case-sensitive and matched anywhere, also within a sentence: "let me know"
// contains "let " and counts as code. Without a marker, the text needs both an opening and a
// closing brace, in any order.
bool PinCards::isCodeSnippet(const QString& text)
{
    static const char* const markers[] = {"func ",   "import ",  "let ",     "var ",       "class ",    "struct ",
                                          "enum ",   "return ",  "const ",   "def ",       "public ",   "private ",
                                          "interface ", "function ", "=>", "==", "!="};
    for (const char* marker : markers)
        if (text.contains(QLatin1String(marker)))
            return true;
    return text.contains(QLatin1Char('{')) && text.contains(QLatin1Char('}'));
}

// One colour for the whole line, chosen by the first test that matches, so the order matters: "//
// import x" is grey as a comment, not pink as an import. Indentation is ignored. The function
// keywords may stand anywhere, so "public func run()" is coloured too.
QColor PinCards::syntaxColor(const QString& line)
{
    const QString trimmed = cardTrimmed(line);
    if (trimmed.startsWith(QLatin1String("//")) || trimmed.startsWith(QLatin1Char('#'))
        || trimmed.startsWith(QLatin1String("/*")))
        return cardGrey(0.5);
    if (trimmed.startsWith(QLatin1String("import ")) || trimmed.startsWith(QLatin1String("from ")))
        return cardColor(0.95, 0.55, 0.75);
    if (trimmed.contains(QLatin1String("func ")) || trimmed.contains(QLatin1String("def ")))
        return cardColor(0.45, 0.85, 1.0);
    return cardGrey(0.92);
}

} // namespace quorvel

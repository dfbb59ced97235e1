#pragma once

#include "QuorvelKit/Capture/AnnotationColor.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace quorvel {

// The cards a pin shows when the clipboard holds a colour or text instead of
// a picture: painted once into an ordinary picture, which is then pinned,
// scaled, turned and edited like a screenshot. One pixel per point.
class PinCards {
public:
    PinCards() = delete;

    static constexpr QSize swatchSize{280, 180};
    static constexpr int narrowTextWidth = 380;
    static constexpr int wideTextWidth = 520;
    // More characters than this make the wide card.
    static constexpr int narrowTextCharacters = 100;
    static constexpr int shownLines = 24;
    static constexpr int lineHeight = 19;

    // "COLOR SWATCH · PINNED", the swatch with its hexadecimal name, its rgb()
    // and hsl() forms and the code form.
    static QImage makeColorSwatchCard(const AnnotationColor& color);
    // A header (code, Markdown note or plain text) with line and character
    // counts, then at most 24 lines (headings, bullets, coloured code lines),
    // then how many more lines there are. `text` is already trimmed.
    static QImage makeTextCard(const QString& text);
    // The card's size for `text`: 380 or 520 wide, 19 per shown line + 68 high, at least 120.
    static QSize textCardSize(const QString& text);

    // Whether the text reads as program code (a keyword or operator anywhere, or braces).
    static bool isCodeSnippet(const QString& text);
    // The colour of one line of code: comments grey, imports pink, functions blue.
    static QColor syntaxColor(const QString& line);
    // The text's characters as a reader counts them (grapheme clusters).
    static int characterCount(const QString& text);
};

} // namespace quorvel

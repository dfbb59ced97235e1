/*
 * Builds the views' fonts from the desktop's general and fixed-width fonts, converting layout
 * pixels into the typographic points Qt expects. system() enforces the smallest readable size,
 * while resized() bypasses that floor for text shrunk to fit. The shared roles call system() once
 * and keep the result, so the screen DPI read on that first call stays baked into them.
 */
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace quorvel {

namespace {

// Qt sizes fonts in typographic points (1/72 inch) but lays widgets out in
// device-independent pixels; paint devices follow the screen's logical DPI.
double pixelsPerPoint()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A missing screen or a DPI that is not positive counts as 96, which gives 96 / 72 = 1.333
    // pixels per point.
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return (dpi > 0 ? dpi : 96.0) / 72.0;
}

} // namespace

QFont QuorvelFont::system(double size, QFont::Weight weight, Design design)
{
    // Views ask for fonts on every paint: look the desktop's fonts up once.
    static const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    static const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont font = design == Design::monospaced ? fixed : general;
    // At 96 DPI a size of 44 becomes 33 typographic points; a size of 9 is first raised to 11.
    font.setPointSizeF(std::max(size, smallestReadableSize) / pixelsPerPoint());
    font.setWeight(weight);
    font.setItalic(false);
    return font;
}

double QuorvelFont::sizeOf(const QFont& font)
{
    // A font sized in points reports -1 here and falls through to the conversion.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * pixelsPerPoint();
}

QFont QuorvelFont::resized(QFont font, double size)
{
    // The 0.5 floor keeps the size positive, as Qt requires.
    font.setPointSizeF(std::max(size, 0.5) / pixelsPerPoint());
    return font;
}

const QFont& QuorvelFont::display()
{
    static const QFont font = system(44, QFont::DemiBold, Design::rounded);
    return font;
}

const QFont& QuorvelFont::metric()
{
    static const QFont font = system(28, QFont::DemiBold, Design::rounded);
    return font;
}

const QFont& QuorvelFont::unit()
{
    static const QFont font = system(13, QFont::Medium);
    return font;
}

const QFont& QuorvelFont::label()
{
    static const QFont font = system(11, QFont::DemiBold);
    return font;
}

const QFont& QuorvelFont::mono()
{
    static const QFont font = system(13, QFont::Normal, Design::monospaced);
    return font;
}

QFont QuorvelFont::labelStyle()
{
    QFont font = label();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

} // namespace quorvel

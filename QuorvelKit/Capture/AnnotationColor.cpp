/*
 * Reads colours from text and JSON and writes them as hexadecimal, rgb(), hsl(), Swift and JSON
 * forms. fromString() tries hexadecimal first and then picks a reader by prefix; the rgb and hsl
 * readers share one argument splitter and one number parser, and hand their results to the
 * clamping constructor. Fields can leave the range 0 to 1 later, by assignment or through
 * fromJson(), so the text writers and toQColor() clamp again on the way out. toJson() and isDark()
 * use the fields as they stand.
 */
#include "QuorvelKit/Capture/AnnotationColor.h"

#include "QuorvelKit/Foundation/FiniteJson.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QHashFunctions>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace quorvel {

namespace {

double clampUnit(double value)
{
    // The test is negated because comparisons with NaN are false: `value <= 0` would let NaN
    // through to std::lround(), which has no defined result for it.
    if (!(value > 0)) // NaN, zero and below
        return 0;
    return value > 1 ? 1 : value;
}

// A component times `scale`, rounded half away from zero (127.5 gives 128).
long annotationColorByte(double component, double scale)
{
    // Clamping before the rounding keeps the result within 0 to 255 for a scale of 255, so it fits
    // two hexadecimal digits.
    return std::lround(clampUnit(component) * scale);
}

// One argument of rgb()/hsl(): a number only when the C library's reader, in
// the C locale, takes the whole piece. Non-finite numbers ("inf", "nan",
// "1e999") name no component, so they read as no number.
std::optional<double> annotationColorNumber(const QString& piece)
{
    // Without this an empty piece would pass as 0: strtod_l() would read nothing, and its end
    // pointer would equal the end of the text.
    if (piece.isEmpty())
        return std::nullopt;
    // Made once and kept for the life of the program. A fixed locale keeps "0.5" readable where
    // the user's locale writes a decimal comma.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QByteArray bytes = piece.toUtf8();
    char* end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, cLocale);
    // "12px" stops at the "p" and is refused here; "1e999" is read whole but gives infinity, which
    // the second test refuses.
    if (end != bytes.constData() + bytes.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85) ||
           c == QChar(0x0B) || c == QChar(0x0C);
}

// Like QString::trimmed(), but it stops at a line break. " 5 " becomes "5", while "5\n " becomes
// "5\n", which annotationColorNumber() refuses because the reader stops before the break.
QString trimmedKeepingLineBreaks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).isSpace() && !isLineBreak(text.at(begin)))
        ++begin;
    while (end > begin && text.at(end - 1).isSpace() && !isLineBreak(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// The pieces between the first "(" and the first ")", or none when the text has no such pair.
std::optional<QStringList> annotationColorArguments(const QString& text)
{
    const qsizetype open = text.indexOf(u'(');
    const qsizetype close = text.indexOf(u')');
    if (open < 0 || close < 0 || close < open)
        return std::nullopt;
    QStringList pieces;
    // Empty pieces vanish, so "1,,2,3" counts as three arguments. A piece of blanks, as in "1,
    // ,2,3", stays, is trimmed to nothing and then reads as no number.
    const QStringList raw = text.mid(open + 1, close - open - 1).split(u',', Qt::SkipEmptyParts);
    for (const QString& piece : raw)
        pieces.append(trimmedKeepingLineBreaks(piece));
    return pieces;
}

std::optional<AnnotationColor> readRgb(const QString& text)
{
    const auto pieces = annotationColorArguments(text);
    if (!pieces || pieces->size() < 3)
        return std::nullopt;
    const auto r = annotationColorNumber(pieces->at(0));
    const auto g = annotationColorNumber(pieces->at(1));
    const auto b = annotationColorNumber(pieces->at(2));
    if (!r || !g || !b)
        return std::nullopt;
    double alpha = 1;
    // A fourth piece that is no number leaves the colour opaque instead of failing the read;
    // pieces after the fourth are ignored.
    if (pieces->size() > 3) {
        if (const auto a = annotationColorNumber(pieces->at(3)))
            alpha = *a;
    }
    return AnnotationColor(*r / 255, *g / 255, *b / 255, alpha);
}

// One channel from the low value p, the high value q and a position t on the hue circle, in turns.
// It climbs from p to q over the first sixth, holds q up to a half, falls back by two thirds and
// rests at p. With p 0.2, q 1 and t 1/12 it gives 0.6. A single wrap is enough, as callers pass a
// hue below 1 moved by at most a third.
double hslChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

std::optional<AnnotationColor> readHsl(const QString& text)
{
    auto pieces = annotationColorArguments(text);
    if (!pieces)
        return std::nullopt;
    // Percent signs are dropped wherever they stand, so "100%" and "100" read alike; a lone "%"
    // becomes empty and fails as a number.
    for (QString& piece : *pieces)
        piece.remove(u'%');
    if (pieces->size() < 3)
        return std::nullopt;
    const auto h = annotationColorNumber(pieces->at(0));
    const auto s = annotationColorNumber(pieces->at(1));
    const auto l = annotationColorNumber(pieces->at(2));
    if (!h || !s || !l)
        return std::nullopt;
    // The inner fmod keeps the sign of its input, so a turn is added and the remainder taken
    // again: -30 becomes 330, and 390 becomes 30. The result stays below 360.
    const double hue = std::fmod(std::fmod(*h, 360.0) + 360.0, 360.0);
    const double saturation = clampUnit(*s / 100);
    const double lightness = clampUnit(*l / 100);
    double alpha = 1;
    if (pieces->size() > 3) {
        if (const auto a = annotationColorNumber(pieces->at(3)))
            alpha = *a;
    }
    if (saturation == 0)
        return AnnotationColor(lightness, lightness, lightness, alpha);
    // q is the highest channel value and p the lowest, with lightness midway. For hsl(0, 100%,
    // 60%) q is 0.6 + 1 - 0.6 = 1 and p is 1.2 - 1 = 0.2, which gives about (1, 0.2, 0.2).
    const double q = lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double p = 2 * lightness - q;
    const double f = hue / 360;
    return AnnotationColor(hslChannel(p, q, f + 1.0 / 3), hslChannel(p, q, f), hslChannel(p, q, f - 1.0 / 3), alpha);
}

// Lower case is not accepted, so the text must be upper-cased first, as fromHex() does.
bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

} // namespace

AnnotationColor::AnnotationColor(double r, double g, double b, double a)
    : red(clampUnit(r)), green(clampUnit(g)), blue(clampUnit(b)), alpha(clampUnit(a))
{
}

// These are set up by a constructor at program start, so a static object in another source file
// must not count on them being ready.
const AnnotationColor AnnotationColor::Named::red{1, 0.23, 0.19, 1};
const AnnotationColor AnnotationColor::Named::orange{1, 0.58, 0, 1};
const AnnotationColor AnnotationColor::Named::yellow{1, 0.8, 0, 1};
const AnnotationColor AnnotationColor::Named::green{0.2, 0.78, 0.35, 1};
const AnnotationColor AnnotationColor::Named::cyan{0.2, 0.68, 0.9, 1};
const AnnotationColor AnnotationColor::Named::blue{0, 0.48, 1, 1};
const AnnotationColor AnnotationColor::Named::purple{0.69, 0.32, 0.87, 1};
const AnnotationColor AnnotationColor::Named::white{1, 1, 1, 1};
const AnnotationColor AnnotationColor::Named::black{0.1, 0.1, 0.1, 1};

QColor AnnotationColor::toQColor() const
{
    return QColor::fromRgbF(static_cast<float>(clampedOrLow(red, 0, 1)), static_cast<float>(clampedOrLow(green, 0, 1)),
                            static_cast<float>(clampedOrLow(blue, 0, 1)), static_cast<float>(clampedOrLow(alpha, 0, 1)));
}

QString AnnotationColor::hexString() const
{
    // Padding to two digits matters for small values: 10 must give "0A", not "A". Named::red comes
    // out as "#FF3B30".
    const auto hex = [](double c) { return QStringLiteral("%1").arg(annotationColorByte(c, 255), 2, 16, QLatin1Char('0')).toUpper(); };
    QString text = u'#' + hex(red) + hex(green) + hex(blue);
    // Negated so that a NaN alpha counts as not opaque and is written as "00".
    if (!(alpha >= 0.999))
        text += hex(alpha);
    return text;
}

QString AnnotationColor::rgbString() const
{
    const long r = annotationColorByte(red, 255);
    const long g = annotationColorByte(green, 255);
    const long b = annotationColorByte(blue, 255);
    if (!(alpha >= 0.999))
        return QStringLiteral("rgba(%1, %2, %3, %4)").arg(r).arg(g).arg(b).arg(QString::number(clampUnit(alpha), 'f', 2));
    return QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b);
}

QString AnnotationColor::hslString() const
{
    const double r = clampUnit(red);
    const double g = clampUnit(green);
    const double b = clampUnit(blue);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double lightness = (max + min) / 2;
    double hue = 0;
    double saturation = 0;
    if (max != min) {
        const double delta = max - min;
        // Neither divisor can be zero here: the first would need both extremes at 1 and the second
        // both at 0, and max != min excludes that.
        saturation = lightness > 0.5 ? delta / (2 - max - min) : delta / (max + min);
        // The hue is counted in sixths of a turn from the strongest channel. Adding 6 when green
        // is below blue keeps it from going negative. For Named::red, 0.04 / 0.81 is about 0.049
        // sixths, or 3 degrees.
        if (r == max)
            hue = (g - b) / delta + (g < b ? 6 : 0);
        else if (g == max)
            hue = (b - r) / delta + 2;
        else
            hue = (r - g) / delta + 4;
        hue /= 6;
    }
    // Rounding can give a hue of 360, as for 359.7; readHsl() turns that back into 0.
    return QStringLiteral("hsl(%1, %2%, %3%)")
        .arg(std::lround(hue * 360))
        .arg(std::lround(saturation * 100))
        .arg(std::lround(lightness * 100));
}

QString AnnotationColor::swiftCodeString() const
{
    return QStringLiteral("Color(red: %1, green: %2, blue: %3)")
        .arg(QString::number(clampUnit(red), 'f', 3), QString::number(clampUnit(green), 'f', 3),
             QString::number(clampUnit(blue), 'f', 3));
}

bool AnnotationColor::isDark() const
{
    // Weighted brightness, with alpha left out. Named::red gives about 0.456 and is dark;
    // Named::cyan gives about 0.562 and is not.
    return 0.299 * red + 0.587 * green + 0.114 * blue < 0.55;
}

std::optional<AnnotationColor> AnnotationColor::fromHex(const QString& text)
{
    QString digits = text.trimmed().toUpper();
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    // Short forms double each digit, alpha included: "F80" becomes "FF8800" and "F808" becomes
    // "FF880088".
    if (digits.size() == 3 || digits.size() == 4) {
        QString doubled;
        for (const QChar c : digits)
            doubled += QString(2, c);
        digits = doubled;
    }
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    // Digits only: "0X1234" and "#12G456" name no colour.
    if (!std::all_of(digits.cbegin(), digits.cend(), isHexDigit))
        return std::nullopt;
    // At most eight checked digits fit 32 bits, so the conversion cannot fail and its success flag
    // is not asked for.
    const quint32 value = digits.toUInt(nullptr, 16);
    const auto byte = [value](int shift) { return static_cast<double>((value >> shift) & 0xFF) / 255; };
    if (digits.size() == 6)
        return AnnotationColor(byte(16), byte(8), byte(0), 1);
    return AnnotationColor(byte(24), byte(16), byte(8), byte(0));
}

std::optional<AnnotationColor> AnnotationColor::fromString(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Trying hexadecimal first takes nothing from the other forms, as "rgb" and "hsl" hold letters
    // that are no hexadecimal digits.
    if (auto hex = fromHex(trimmed))
        return hex;
    const QString lower = trimmed.toLower();
    if (lower.startsWith(QLatin1String("rgb")))
        return readRgb(lower);
    if (lower.startsWith(QLatin1String("hsl")))
        return readHsl(lower);
    return std::nullopt;
}

const QList<AnnotationColor>& AnnotationColor::palette()
{
    // The swatches are copied at the first call, and later calls return the same list.
    static const QList<AnnotationColor> swatches{Named::red,  Named::orange, Named::yellow,
                                                 Named::green, Named::cyan,  Named::blue,
                                                 Named::purple, Named::white, Named::black};
    return swatches;
}

QJsonObject AnnotationColor::toJson() const
{
    return json::ObjectWriter().put("red", red).put("green", green).put("blue", blue).put("alpha", alpha).take();
}

AnnotationColor AnnotationColor::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader reader(value, path);
    // Fields are assigned one by one because the four-value constructor would clamp them, and a
    // stored 1.2 would not survive a read and write.
    AnnotationColor color;
    color.red = json::requiredFinite(reader, "red");
    color.green = json::requiredFinite(reader, "green");
    color.blue = json::requiredFinite(reader, "blue");
    color.alpha = json::requiredFinite(reader, "alpha");
    return color;
}

size_t qHash(const AnnotationColor& color, size_t seed)
{
    // + 0.0 turns minus zero into plus zero, so equal colours hash alike.
    return qHashMulti(seed, color.red + 0.0, color.green + 0.0, color.blue + 0.0, color.alpha + 0.0);
}

} // namespace quorvel

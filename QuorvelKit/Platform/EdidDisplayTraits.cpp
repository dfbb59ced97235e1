/*
 * Decodes a monitor's EDID bytes into physical size, colour primaries and an HDR flag, then
 * derives the diagonal and the wide-gamut answer from them. Parsing first proves the base block
 * whole, then reads fixed offsets in it, and last walks the extension blocks for an HDR
 * declaration. Gamut coverage is plane geometry: the panel's triangle is clipped to the P3
 * triangle and the two areas are compared. The helpers index the bytes directly, so their callers
 * check lengths first.
 */
#include "QuorvelKit/Platform/EdidDisplayTraits.h"

#include <QList>
#include <QPointF>

#include <cmath>

namespace quorvel {

namespace {

constexpr int edidBlockSize = 128;
constexpr quint8 ctaExtensionTag = 0x02;
constexpr int ctaExtendedTagCode = 7;
constexpr quint8 ctaHdrStaticMetadataTag = 0x06;
// EOTF bits of the HDR static metadata block: bit 1 traditional gamma (HDR
// range), bit 2 SMPTE ST 2084 (PQ), bit 3 hybrid log-gamma. Bit 0, the SDR
// gamma, is no HDR claim.
constexpr quint8 edidHdrTransferBits = 0x0E;

// The block's 128 bytes, its checksum byte included, must add up to 0 modulo 256. The caller must
// make sure that the whole block from `start` lies inside `edid`.
bool edidBlockChecksumHolds(const QByteArray& edid, int start)
{
    quint8 sum = 0;
    for (int i = start; i < start + edidBlockSize; ++i)
        sum = static_cast<quint8>(sum + static_cast<quint8>(edid.at(i)));
    return sum == 0;
}

// A 10-bit chromaticity value: eight high bits in their own byte, two low bits packed elsewhere.
double edidCoordinate(quint8 high, quint8 lowBits) { return ((high << 2) | (lowBits & 0x03)) / 1024.0; }

bool ctaBlockDeclaresHDR(const QByteArray& edid, int start)
{
    const auto at = [&](int i) { return static_cast<quint8>(edid.at(start + i)); };
    if (at(0) != ctaExtensionTag)
        return false;
    // Byte 2 is where the detailed timings begin; data blocks lie before it from byte 4.
    const int end = std::min<int>(at(2), edidBlockSize - 1);
    // Each data block is a header byte followed by `length` payload bytes. The header 0xE3 splits
    // into tag 7 and length 3, so the next header lies 4 bytes on. An `end` of 4 or less means no
    // data blocks, and the cap at 127 keeps the checksum byte out.
    for (int i = 4; i < end;) {
        const int tag = at(i) >> 5;
        const int length = at(i) & 0x1F;
        if (i + length >= end)
            break; // a block that runs past the collection
        // Extended blocks carry their real tag in the first payload byte and the transfer bits in
        // the second, hence the minimum length of 2.
        if (tag == ctaExtendedTagCode && length >= 2 && at(i + 1) == ctaHdrStaticMetadataTag
            && (at(i + 2) & edidHdrTransferBits) != 0)
            return true;
        i += 1 + length;
    }
    return false;
}

// Shoelace formula: the sum is twice the signed area, negative for clockwise points, so the
// absolute value makes the winding irrelevant. The index wraps to close the outline.
double polygonArea(const QList<QPointF>& points)
{
    double twice = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF& a = points.at(i);
        const QPointF& b = points.at((i + 1) % points.size());
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

// Counter-clockwise order, as the clipping below expects.
QList<QPointF> counterClockwise(QList<QPointF> triangle)
{
    const QPointF& a = triangle.at(0);
    const QPointF& b = triangle.at(1);
    const QPointF& c = triangle.at(2);
    // A negative cross product means the corners run clockwise; swapping two of them reverses the
    // winding. A clockwise clip triangle would make the inside test below keep the wrong side.
    if ((b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()) < 0)
        std::swap(triangle[1], triangle[2]);
    return triangle;
}

// Sutherland–Hodgman: `subject` clipped to the convex, counter-clockwise `clip`.
QList<QPointF> clipToConvex(QList<QPointF> subject, const QList<QPointF>& clip)
{
    // Each pass cuts the polygon left by the previous pass along one edge of `clip`, and stops
    // early once nothing is left.
    for (qsizetype e = 0; e < clip.size() && !subject.isEmpty(); ++e) {
        const QPointF& p = clip.at(e);
        const QPointF& q = clip.at((e + 1) % clip.size());
        // Inside means left of the edge p to q or exactly on it, so touching points are kept.
        const auto inside = [&](const QPointF& r) {
            return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x()) >= 0;
        };
        // Writes both lines as ax + by = c and solves for their common point by Cramer's rule.
        // Nearly parallel lines have a determinant close to 0, and returning `a` avoids dividing
        // by it.
        const auto crossing = [&](const QPointF& a, const QPointF& b) {
            const double a1 = q.y() - p.y(), b1 = p.x() - q.x(), c1 = a1 * p.x() + b1 * p.y();
            const double a2 = b.y() - a.y(), b2 = a.x() - b.x(), c2 = a2 * a.x() + b2 * a.y();
            const double det = a1 * b2 - a2 * b1;
            return std::abs(det) < 1e-12 ? a : QPointF((b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det);
        };
        QList<QPointF> out;
        for (qsizetype i = 0; i < subject.size(); ++i) {
            const QPointF& current = subject.at(i);
            const QPointF& previous = subject.at((i + subject.size() - 1) % subject.size());
            // Entering adds the crossing before the point, leaving adds just the crossing; this
            // keeps the outline in order for the next pass and for the area sum.
            if (inside(current)) {
                if (!inside(previous))
                    out.append(crossing(previous, current));
                out.append(current);
            } else if (inside(previous)) {
                out.append(crossing(previous, current));
            }
        }
        subject = std::move(out);
    }
    return subject;
}

} // namespace

double EdidChromaticity::displayP3Coverage() const
{
    const QList<QPointF> p3 = counterClockwise({{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}});
    const QList<QPointF> panel = counterClockwise({{redX, redY}, {greenX, greenY}, {blueX, blueY}});
    const QList<QPointF> common = clipToConvex(panel, p3);
    // Only the shared area counts, so a panel larger than P3 still gives 1. For sRGB primaries the
    // areas are about 0.112 and 0.152, a share of 0.74. Fewer than three corners enclose nothing.
    return common.size() < 3 ? 0.0 : polygonArea(common) / polygonArea(p3);
}

std::optional<double> EdidDisplayTraits::diagonalInches() const
{
    if (!widthMillimetres || !heightMillimetres || *widthMillimetres <= 0 || *heightMillimetres <= 0)
        return std::nullopt;
    // A 344 by 194 mm panel has a diagonal of about 394.9 mm, or 15.55 inches, which gives 15.5.
    const double inches = std::hypot(double(*widthMillimetres), double(*heightMillimetres)) / 25.4;
    return std::round(inches * 10) / 10; // std::round rounds half away from zero
}

bool EdidDisplayTraits::isWideGamut() const
{
    // Unknown primaries count as not wide; a share of exactly 0.9 counts as wide.
    return primaries && primaries->displayP3Coverage() >= wideGamutCoverage;
}

std::optional<EdidDisplayTraits> EdidDisplayTraits::fromEdid(const QByteArray& edid)
{
    static const QByteArray header = QByteArray::fromHex("00ffffffffffff00");
    // The size test must come first, since the checksum reads all 128 bytes.
    if (edid.size() < edidBlockSize || !edid.startsWith(header) || !edidBlockChecksumHolds(edid, 0))
        return std::nullopt;
    const auto byte = [&](int i) { return static_cast<quint8>(edid.at(i)); };
    EdidDisplayTraits traits;

    // The first detailed timing gives the image size in millimetres; the basic
    // parameters' centimetres stand in when it has none (or is no timing).
    int width = 0;
    int height = 0;
    if (byte(54) != 0 || byte(55) != 0) {
        // Sizes are 12 bits wide, with both high nibbles sharing byte 68. Bytes 0x58, 0xC2 and
        // 0x10 give 0x158 = 344 mm wide and 0x0C2 = 194 mm high.
        width = byte(66) | (byte(68) & 0xF0) << 4;
        height = byte(67) | (byte(68) & 0x0F) << 8;
    }
    if ((width <= 0 || height <= 0) && byte(21) > 0 && byte(22) > 0) {
        width = byte(21) * 10;
        height = byte(22) * 10;
    }
    // Width and height are set together or not at all.
    if (width > 0 && height > 0) {
        traits.widthMillimetres = width;
        traits.heightMillimetres = height;
    }

    // Each of these bytes packs the low two bits of four coordinates, first one highest;
    // edidCoordinate masks off the neighbours. A high byte of 163 with low bits 3 gives 655 /
    // 1024, about 0.640.
    const quint8 lowRG = byte(25);
    const quint8 lowBW = byte(26);
    EdidChromaticity c;
    c.redX = edidCoordinate(byte(27), lowRG >> 6);
    c.redY = edidCoordinate(byte(28), lowRG >> 4);
    c.greenX = edidCoordinate(byte(29), lowRG >> 2);
    c.greenY = edidCoordinate(byte(30), lowRG);
    c.blueX = edidCoordinate(byte(31), lowBW >> 6);
    c.blueY = edidCoordinate(byte(32), lowBW >> 4);
    c.whiteX = edidCoordinate(byte(33), lowBW >> 2);
    c.whiteY = edidCoordinate(byte(34), lowBW);
    if (c.redX > 0 && c.greenY > 0 && c.blueX > 0)
        traits.primaries = c;

    const int extensions = byte(126);
    for (int n = 1; n <= extensions; ++n) {
        const int start = n * edidBlockSize;
        // The count in byte 126 may promise more blocks than were read, so the walk ends at the
        // first incomplete one.
        if (edid.size() < start + edidBlockSize)
            break;
        if (edidBlockChecksumHolds(edid, start) && ctaBlockDeclaresHDR(edid, start))
            traits.declaresHDR = true;
    }
    return traits;
}

} // namespace quorvel

// A monitor's EDID, as the kernel hands it over from the connector: whatever
// the monitor (or a cheap adapter in front of it) stores, base block and
// CTA-861 extension blocks alike.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/DisplayControl.h"
#include "QuorvelKit/Platform/EdidDisplayTraits.h"

#include <cmath>

using namespace quorvel;

namespace {

constexpr qsizetype blockSize = 128;

// The same bytes with the last byte of every whole block set so the block sums
// to zero: most mutations break a checksum, and the parser rightly stops there.
QByteArray withChecksumsMended(QByteArray edid)
{
    for (qsizetype start = 0; start + blockSize <= edid.size(); start += blockSize) {
        quint8 sum = 0;
        for (qsizetype i = start; i < start + blockSize - 1; ++i)
            sum = static_cast<quint8>(sum + static_cast<quint8>(edid.at(i)));
        edid[start + blockSize - 1] = static_cast<char>(static_cast<quint8>(0x100 - sum));
    }
    return edid;
}

bool isDescriptorText(const QString& text)
{
    if (text.size() > 13 || text != text.trimmed())
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            return false;
    }
    return true;
}

bool inUnitInterval(double value) { return std::isfinite(value) && value >= 0 && value < 1; }

void check(const QByteArray& edid)
{
    static const QByteArray header = QByteArray::fromHex("00ffffffffffff00");
    const bool hasBase = edid.size() >= blockSize && edid.startsWith(header);

    const std::optional<EdidIdentity> identity = EdidIdentity::fromEdid(edid);
    QUORVEL_FUZZ_CHECK(identity.has_value() == hasBase);
    if (identity) {
        QUORVEL_FUZZ_CHECK(identity->manufacturer.size() == 3);
        for (const QChar c : identity->manufacturer)
            QUORVEL_FUZZ_CHECK((c >= u'A' && c <= u'Z') || c == u'?');
        QUORVEL_FUZZ_CHECK(isDescriptorText(identity->model));
        QUORVEL_FUZZ_CHECK(isDescriptorText(identity->serial));
    }

    const std::optional<EdidDisplayTraits> traits = EdidDisplayTraits::fromEdid(edid);
    if (!traits)
        return;
    QUORVEL_FUZZ_CHECK(hasBase);
    // A size comes whole or not at all, and fits the twelve bits EDID gives it.
    QUORVEL_FUZZ_CHECK(traits->widthMillimetres.has_value() == traits->heightMillimetres.has_value());
    if (traits->widthMillimetres) {
        QUORVEL_FUZZ_CHECK(*traits->widthMillimetres > 0 && *traits->widthMillimetres <= 4095);
        QUORVEL_FUZZ_CHECK(*traits->heightMillimetres > 0 && *traits->heightMillimetres <= 4095);
        const std::optional<double> diagonal = traits->diagonalInches();
        QUORVEL_FUZZ_CHECK(diagonal && std::isfinite(*diagonal) && *diagonal > 0);
    }
    if (const auto& c = traits->primaries) {
        for (const double value : {c->redX, c->redY, c->greenX, c->greenY, c->blueX, c->blueY, c->whiteX, c->whiteY})
            QUORVEL_FUZZ_CHECK(inUnitInterval(value));
        // The share of a gamut the panel covers is a share.
        const double coverage = c->displayP3Coverage();
        if (!(std::isfinite(coverage) && coverage >= 0 && coverage <= 1 + 1e-9))
            std::fprintf(stderr, "Display P3 coverage %.17g\n", coverage);
        QUORVEL_FUZZ_CHECK(std::isfinite(coverage) && coverage >= 0 && coverage <= 1 + 1e-9);
        (void)traits->isWideGamut();
    }
    // HDR evidence lives only in an extension block.
    if (traits->declaresHDR)
        QUORVEL_FUZZ_CHECK(edid.size() >= 2 * blockSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray edid = fuzz::bytesOf(data, size);
    check(edid);
    check(withChecksumsMended(edid));
    return 0;
}

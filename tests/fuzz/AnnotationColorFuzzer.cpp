// Colour text comes from the clipboard and from the colour field of the editor.
#include "FuzzSupport.h"

#include "QuorvelKit/Capture/AnnotationColor.h"

#include <cmath>

using namespace quorvel;

namespace {

bool inUnitRange(double value)
{
    return std::isfinite(value) && value >= 0 && value <= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    const std::optional<AnnotationColor> color = AnnotationColor::fromString(text);
    if (!color)
        return 0;
    // Every colour read holds finite components within 0…1, and its own text forms read back as a colour.
    QUORVEL_FUZZ_CHECK(inUnitRange(color->red) && inUnitRange(color->green) && inUnitRange(color->blue) &&
                       inUnitRange(color->alpha));
    QUORVEL_FUZZ_CHECK(AnnotationColor::fromString(color->hexString()).has_value());
    QUORVEL_FUZZ_CHECK(AnnotationColor::fromString(color->rgbString()).has_value());
    QUORVEL_FUZZ_CHECK(AnnotationColor::fromString(color->hslString()).has_value());
    // The hexadecimal form keeps the colour bytes exactly.
    QUORVEL_FUZZ_CHECK(AnnotationColor::fromString(color->hexString())->hexString().left(7) == color->hexString().left(7));
    return 0;
}

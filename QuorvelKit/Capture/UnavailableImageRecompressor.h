#pragma once

#include "QuorvelKit/Capture/MediaCompression.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

// The re-encoder while this computer has no image encoders wired in: it can
// write no format and every attempt fails, so a screenshot keeps its PNG.
class UnavailableImageRecompressor final : public ImageRecompressor {
public:
    QStringList writableImageTypes() const override { return {}; }
    MediaCompressionResult compress(const QString&, ImageCompressionFormat, double, double, double) const override
    {
        throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Re-encoding pictures is not available on this computer yet.")));
    }
};

} // namespace quorvel

#include "QuorvelKit/Capture/MediaCompression.h"

namespace quorvel {

QString typeIdentifier(ImageCompressionFormat format)
{
    switch (format) {
    case ImageCompressionFormat::heic: return QStringLiteral("public.heic");
    case ImageCompressionFormat::webp: return QStringLiteral("org.webmproject.webp");
    case ImageCompressionFormat::avif: return QStringLiteral("public.avif");
    case ImageCompressionFormat::jpeg: return QStringLiteral("public.jpeg");
    }
    return {};
}

} // namespace quorvel

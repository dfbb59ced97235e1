/*
 * Passes picture reading and writing to codecs made on first use. The queries go through tryReal()
 * and answer empty, false or nullopt without codecs, while encode() fetches them itself because it
 * has to report the reason.
 */
#include "Quorvel/Media/OnDemandStillImageCodecs.h"

namespace quorvel {

// Drops the reason, since the queries that use it answer with a plain empty value. The next call
// tries to make the codecs again.
StillImageCodecs* OnDemandStillImageCodecs::tryReal() const
{
    try {
        return &m_real.get();
    } catch (const Error&) {
        return nullptr;
    }
}

QSet<QString> OnDemandStillImageCodecs::writableImageTypes() const
{
    const StillImageCodecs* real = tryReal();
    return real ? real->writableImageTypes() : QSet<QString>{};
}

bool OnDemandStillImageCodecs::supportsHEVCEncode() const
{
    const StillImageCodecs* real = tryReal();
    return real && real->supportsHEVCEncode();
}

std::optional<StillImageHeader> OnDemandStillImageCodecs::readHeader(const QString& path) const
{
    const StillImageCodecs* real = tryReal();
    return real ? real->readHeader(path) : std::nullopt;
}

std::optional<QImage> OnDemandStillImageCodecs::decodeFirstImage(const QString& path,
                                                                StillImageProperties* properties) const
{
    const StillImageCodecs* real = tryReal();
    return real ? real->decodeFirstImage(path, properties) : std::nullopt;
}

std::optional<QByteArray> OnDemandStillImageCodecs::encode(const QImage& image, const QString& typeIdentifier,
                                                           double quality, const StillImageProperties& properties) const
{
    // Declared outside the try block so that only the making is translated; an error from the real
    // encode() keeps its own type.
    const StillImageCodecs* real = nullptr;
    try {
        real = &m_real.get();
    } catch (const Error& error) {
        throw StillImageEncodeError(error.description());
    }
    return real->encode(image, typeIdentifier, quality, properties);
}

} // namespace quorvel

#pragma once

#include "Quorvel/Media/OnFirstUse.h"
#include "QuorvelKit/Platform/StillImageCodecs.h"

namespace quorvel {

// The picture codecs, made on the first call (opening the media module).
// While they cannot be made, nothing decodes, nothing is writable and
// encode() throws StillImageEncodeError saying why.
class OnDemandStillImageCodecs final : public StillImageCodecs {
public:
    explicit OnDemandStillImageCodecs(OnFirstUse<StillImageCodecs>::Maker maker) : m_real(std::move(maker)) {}

    QSet<QString> writableImageTypes() const override;
    bool supportsHEVCEncode() const override;
    std::optional<StillImageHeader> readHeader(const QString& path) const override;
    std::optional<QImage> decodeFirstImage(const QString& path, StillImageProperties* properties) const override;
    std::optional<QByteArray> encode(const QImage& image, const QString& typeIdentifier, double quality,
                                     const StillImageProperties& properties) const override;

private:
    StillImageCodecs* tryReal() const;

    OnFirstUse<StillImageCodecs> m_real;
};

} // namespace quorvel

#pragma once

#include <QImage>
#include <QSize>

namespace quorvel {

// One picture as a video decoder hands it over: 8-bit luma, and chroma at
// half the size each way, in two planes (I420, YV12) or one of interleaved
// pairs (NV12: U first, NV21: V first).
struct YuvPicture {
    enum class Chroma { planar, interleavedUV, interleavedVU };
    Chroma chroma = Chroma::planar;
    QSize size;
    const uchar* luma = nullptr;
    int lumaStride = 0;
    // Planar: the U plane; interleaved: the plane of pairs.
    const uchar* chromaU = nullptr;
    int chromaUStride = 0;
    // Planar only: the V plane.
    const uchar* chromaV = nullptr;
    int chromaVStride = 0;
    bool fullRange = false; // else video range (16-235, 16-240)
    bool bt709 = true;      // the high-definition matrix, else the standard-definition one

    // The picture in RGB, at most `maxWidth` pixels wide: every n-th pixel
    // of every n-th row for the smallest whole n that fits, which is all a
    // preview shows. Done on the processor, with no graphics context (and
    // none of the threads and memory a software renderer keeps for the
    // program's life). A null image for a picture without planes.
    QImage toImage(int maxWidth) const;
};

} // namespace quorvel

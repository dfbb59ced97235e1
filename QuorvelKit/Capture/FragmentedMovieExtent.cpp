#include "QuorvelKit/Capture/FragmentedMovieExtent.h"

#include <QIODevice>
#include <QtEndian>

namespace quorvel {

FragmentedMovieExtent FragmentedMovieExtent::of(QIODevice& movie)
{
    FragmentedMovieExtent extent;
    const qint64 size = movie.size();
    qint64 at = 0;
    // A fragment box read, its data box not yet: nothing after it counts until that is whole.
    bool fragmentOpen = false;
    while (at + 8 <= size) {
        uchar header[16];
        if (!movie.seek(at) || movie.read(reinterpret_cast<char*>(header), 8) != 8)
            break;
        qint64 length = qFromBigEndian<quint32>(header);
        const QByteArray type(reinterpret_cast<const char*>(header + 4), 4);
        qint64 headerBytes = 8;
        if (length == 1) {
            // A 64-bit length follows the type.
            if (movie.read(reinterpret_cast<char*>(header + 8), 8) != 8)
                break;
            const quint64 wide = qFromBigEndian<quint64>(header + 8);
            if (wide > quint64(size))
                break;
            length = qint64(wide);
            headerBytes = 16;
        }
        // A length of 0 (to the end of the file) is what a writer leaves in a
        // box it never closed; one shorter than its header is not a box.
        if (length < headerBytes || length > size - at)
            break;
        const qint64 end = at + length;
        if (type == "moof") {
            fragmentOpen = true;
        } else if (type == "mdat") {
            // Data without a fragment before it is the one data box of a
            // movie not written in fragments, whose index may follow it.
            if (fragmentOpen)
                ++extent.wholeFragments;
            else
                extent.hasSampleData = true;
            fragmentOpen = false;
            extent.playableBytes = end;
        } else if (!fragmentOpen) {
            if (type == "moov")
                extent.hasMovieBox = true;
            extent.playableBytes = end;
        }
        at = end;
    }
    return extent;
}

} // namespace quorvel

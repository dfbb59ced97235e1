#pragma once

#include <QtGlobal>

class QIODevice;

namespace quorvel {

// How much of a movie written in fragments (the recorder's: a movie box at
// the front that holds no samples, then fragment boxes, each followed by the
// data box of its samples) plays, whatever byte its writing stopped at: the
// boxes up to the end of the last fragment whose data is whole. Read from
// the box headers alone, so a movie of hours is measured at once. A whole
// movie not written in fragments (one data box, its index before or after
// it) plays whole.
struct FragmentedMovieExtent {
    qint64 playableBytes = 0; // from the start of the file
    int wholeFragments = 0;
    bool hasMovieBox = false;   // the index; without it nothing plays
    bool hasSampleData = false; // a whole data box outside any fragment

    // Whether it holds anything to play.
    bool holdsPictures() const { return hasMovieBox && (wholeFragments > 0 || hasSampleData); }

    bool operator==(const FragmentedMovieExtent&) const = default;

    // Reads `movie` (open for reading, seekable) from its start.
    static FragmentedMovieExtent of(QIODevice& movie);
};

} // namespace quorvel

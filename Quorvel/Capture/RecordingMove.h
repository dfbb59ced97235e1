#pragma once

#include <QString>

namespace quorvel {

class MediaFileOps;

// A recording moved out of the recorder's private folder into the folder
// the user keeps recordings in.
struct RecordingMove {
    QString destination; // set when it moved
    int error = 0;       // otherwise the errno of the last try

    bool moved() const { return !destination.isEmpty(); }

    // Moves `movie` into `folder` (made when missing) as "<baseName>.<its
    // suffix>", or "<baseName> 2" … "<baseName> 99" when that is taken: a
    // copy that never replaces a file, then the original removed, as the two
    // folders may lie on different file systems. A failed copy leaves the
    // movie where it is.
    static RecordingMove into(MediaFileOps& files, const QString& movie, const QString& folder, const QString& baseName);
};

} // namespace quorvel

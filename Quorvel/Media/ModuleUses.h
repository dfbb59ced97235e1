#pragma once

#include <QtGlobal>

namespace quorvel::moduleUses {

// What each use of a module tells when the module's package is not installed
// (moduleProblem() in ProgramModule.h): one marked text per use, "%@"
// standing for the package's name.
inline constexpr const char* readText = QT_TRANSLATE_NOOP("Quorvel", "Install %@ to read text in pictures.");
inline constexpr const char* readCodes = QT_TRANSLATE_NOOP("Quorvel", "Install %@ to read codes in pictures.");
inline constexpr const char* savePictures =
    QT_TRANSLATE_NOOP("Quorvel", "Install %@ to save pictures as HEIC, AVIF, WebP or JPEG.");
inline constexpr const char* recordScreen = QT_TRANSLATE_NOOP("Quorvel", "Install %@ to record the screen.");
inline constexpr const char* editRecordings = QT_TRANSLATE_NOOP("Quorvel", "Install %@ to open, trim and save recordings.");
inline constexpr const char* playRecordings = QT_TRANSLATE_NOOP("Quorvel", "Install %@ to play recordings in the editor.");
inline constexpr const char* compressVideos = QT_TRANSLATE_NOOP("Quorvel", "Install %@ to compress and convert videos.");
inline constexpr const char* lookThroughPhotos =
    QT_TRANSLATE_NOOP("Quorvel", "Install %@ to look through your photos and videos.");
inline constexpr const char* seePhones = QT_TRANSLATE_NOOP("Quorvel", "Install %@ to see phones and tablets attached by USB.");
inline constexpr const char* cleanContacts = QT_TRANSLATE_NOOP("Quorvel", "Install %@ to clean up your contacts.");

} // namespace quorvel::moduleUses

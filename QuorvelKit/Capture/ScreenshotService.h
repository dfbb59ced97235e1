#pragma once

#include "QuorvelKit/Foundation/MediaCompression.h"
#include "QuorvelKit/Platform/CaptureTool.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class ClipboardSource;
class FileRevealer;
class Settings;

// Takes screenshots into the screenshot folder, names them, may re-encode
// them to a smaller format, and can put the result on the clipboard. Also
// answers where screenshots go and how that folder is called, and shows a file
// in the file manager. Main thread.
//
// The folder is the user's chosen folder when it exists, is a folder and is
// writable; else Pictures/Screenshots in the user's pictures folder, where
// desktops keep screenshots, made when it is missing and the folder above
// lets it be made; else the first of Downloads and Desktop that exists, is a
// folder and is writable; else a private folder of ours (0700), made when
// needed. A chosen folder is never made. Screenshots saved earlier elsewhere
// stay where they are. A capture's name is reserved before the capture
// starts, made unique (" 2", " 3", …) and created exclusively, so two captures
// in one second never overwrite each other or another file.
class ScreenshotService : public QObject {
    Q_OBJECT
public:
    using Mode = CaptureMode;

    static constexpr const char* saveLocationKey = "quorvel.screenshot.saveLocation";
    // The file format screenshots are saved in: "png" (also when missing or
    // unknown), "jpg", "pdf" or "tiff". Automatic compression, when on, picks
    // its own format instead.
    static constexpr const char* fileFormatKey = "quorvel.screenshot.fileFormat";
    static constexpr double compressionTimeoutSeconds = 20;
    static constexpr double trashTimeoutSeconds = 8;

    struct Failure {
        enum class Kind { launchFailed, destinationUnavailable, cancelled };
        Kind kind = Kind::cancelled;
        QString text; // the launch error, or the folder's path

        bool operator==(const Failure&) const = default;
    };
    // The kept file, or why there is none.
    struct Result {
        std::optional<QString> file;
        std::optional<Failure> failure;
    };

    // The candidate folders, and the private folder used when none qualifies.
    struct Folders {
        QString downloads;
        QString screenshots; // Pictures/Screenshots
        QString desktop;
        QString privateFallback;
        // Whether a path is an existing, writable folder (tests inject this:
        // they may run as root, who can write anywhere).
        std::function<bool(const QString&)> isWritableDirectory;

        // The XDG folders of this user, the fallback under the data home.
        static Folders standard();
    };

    struct Dependencies {
        Settings& settings;
        CaptureTool& tool;
        ClipboardSource& clipboard;
        FileRevealer& revealer;
        const ImageRecompressor& recompressor;
        std::function<MediaCompressionPreferences()> preferences;
        // Moves a file to the Trash within a time limit; throws on failure. Run off the main thread.
        std::function<void(const QString& path, double timeoutSeconds)> moveToTrash;
        std::function<QDateTime()> now;
        Folders folders;
    };

    explicit ScreenshotService(Dependencies deps, QObject* parent = nullptr);

    // Starts a capture; `done` runs once on the main thread.
    void capture(Mode mode, bool copyToClipboard, std::function<void(Result)> done);

    QString resolvedSaveDirectory() const;
    std::optional<QString> saveLocationOverride() const;
    void setSaveLocationOverride(const std::optional<QString>& folder);
    // "Desktop" or "Downloads" for those folders, else the folder's own name.
    QString displayName(const QString& folder) const;
    const std::optional<MediaCompressionResult>& lastCompressionResult() const { return m_lastCompressionResult; }
    // Shows the file in the file manager; when nothing could show it,
    // `failed` gets a text saying so and where the file is.
    void reveal(const QString& file, std::function<void(const QString& failure)> failed = {});

    // "Quorvel Screenshot 2025-03-07 at 14.05.09" (without the extension).
    static QString baseName(const QDateTime& when);
    // Creates `folder`/`baseName`.png, or the first free "`baseName` N.png"
    // (N from 2 to 999), then "`baseName` UUID.png", exclusively; the path of
    // the created empty file, or none when the folder refuses it.
    static std::optional<QString> reserveUniqueFile(const QString& folder, const QString& baseName);
    // Whether screenshots can be saved in `format` ("png", "jpg", "pdf", "tiff") here.
    static bool canSaveIn(const QString& format);
    // The PNG capture saved again in `format` beside it (same name, the
    // format's extension), the PNG then removed; the PNG itself for "png",
    // for a format this machine cannot write, or when the new file cannot be
    // written (a file of that name is never replaced).
    static QString savedIn(const QString& png, const QString& format);

private:
    struct Encoded {
        QString file;
        std::optional<MediaCompressionResult> result;
    };
    void captured(const QString& png, bool copyToClipboard, const std::function<void(Result)>& done);
    void finish(const QString& file, bool copyToClipboard, const std::function<void(Result)>& done);
    std::optional<QString> usableFolder(const QString& path) const;
    // Whether `path` is missing and the nearest folder above it that exists is
    // writable, so it can be made.
    bool canBeMade(const QString& path) const;

    Dependencies m_deps;
    std::optional<MediaCompressionResult> m_lastCompressionResult;
};

} // namespace quorvel

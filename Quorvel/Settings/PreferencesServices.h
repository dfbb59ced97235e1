#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;
class QUrl;

namespace quorvel {

class ColorSchemeSource;
class PopoverDismissGuard;
class Settings;
class UpdaterController;

// What the settings window and its sections work with. The application
// fills it in (PreferencesAssembly); tests hand in their own. A missing
// function takes the default written beside it.
struct PreferencesServices {
    Settings* settings = nullptr;                // the debug identifier; required
    UpdaterController* updater = nullptr;        // none: the updates section only names the version
    ColorSchemeSource* colorScheme = nullptr;    // required
    PopoverDismissGuard* dismissGuard = nullptr; // none: nothing to hold
    // The program's version and build number.
    std::optional<QString> shortVersion;
    std::optional<QString> buildVersion;
    // Opens a link; false when nothing could take it. Default: the desktop's handler.
    std::function<bool(const QUrl&)> openUrl;
    // Whether a mail program is set up to take "mailto" links. Default: assumed.
    std::function<bool()> hasMailProgram;
    // Puts a plain text on the clipboard, and reads it back. Default: the desktop's clipboard.
    std::function<void(const QString&)> copyText;
    std::function<QString()> clipboardText;
    // Runs `run` once after `ms`, unless `context` is gone by then. Default: a Qt timer.
    std::function<void(QObject* context, int ms, std::function<void()> run)> after;
    // Looks an English key up in the interface language, for the search. Default: kit::tr.
    std::function<QString(const char*)> translate;

    // The defaults filled in where nothing was given.
    PreferencesServices completed() const;
};

} // namespace quorvel

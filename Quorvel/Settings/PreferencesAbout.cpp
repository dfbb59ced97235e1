/*
 * Supplies the words and links of an about page as free functions that keep nothing in memory
 * between calls. The version text from appVersionString() is what a caller passes on to
 * feedbackMailURL(), which puts it into the subject of a mail link. debugIdentifier() is the one
 * function here that reads and writes the settings, which is how its value lasts from one call to
 * the next. The two long texts differ in translation: privacyStatement() returns finished text,
 * while faqEntries() returns English keys that the caller still has to look up.
 */
#include "Quorvel/Settings/PreferencesAbout.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QUuid>

namespace quorvel::preferences {

// value_or() fills in only a missing value and does not check one that is present. A missing short
// version with build "118" gives "0.0 (118)", and with both missing the result is "0.0 (0)".
QString appVersionString(const std::optional<QString>& shortVersion, const std::optional<QString>& build)
{
    return shortVersion.value_or(QStringLiteral("0.0")) + QStringLiteral(" (") + build.value_or(QStringLiteral("0"))
         + QLatin1Char(')');
}

QUrl feedbackMailURL(const QString& version)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // A mailto link has no host, so the address goes into the path.
    url.setPath(QString::fromLatin1(supportAddress));
    // Every byte outside the unreserved set percent-encoded: a "+", "&" or
    // "#" in the text stays what it is for the mail program.
    const QString subject = QString::fromLatin1(productName) + QStringLiteral(" Feedback (") + version + QLatin1Char(')');
    // Only the subject is encoded, before it is joined to "subject=": encoding the joined text
    // would turn the "=" into %3D as well. Version "2.4 (118)" gives
    // "Quorvel%20Feedback%20%282.4%20%28118%29%29". Strict mode fits because the text is already
    // encoded and needs no repair.
    url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)), QUrl::StrictMode);
    return url;
}

QString debugIdentifier(Settings& settings)
{
    const QString key = QString::fromLatin1(debugIdentifierKey);
    // A stored value ends the function here, so a new identifier is made only while the settings
    // have none.
    if (const std::optional<QString> stored = settings.string(key))
        return *stored;
    // A random UUID of 36 characters, hyphens included; upper-casing changes only the hex letters.
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // Without this write each call would make another identifier, and the one a user sent earlier
    // could not be matched again.
    settings.setValue(key, made);
    return made;
}

QString privacyStatement()
{
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves the English text
    // in the array; the lookup happens in the loop below. The English text is also the key, so a
    // reworded sentence needs its translations updated too.
    const char* lines[] = {
        QT_TRANSLATE_NOOP("Quorvel", "Quorvel reads system, battery, disk and network figures from Linux itself "
                                     "(/proc, /sys and the system's services) on this computer. No analytics or "
                                     "usage data are sent to anyone."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "On-Device Privacy:"),
        QT_TRANSLATE_NOOP("Quorvel", "• Photo clean-up and contact de-duplication run entirely on this computer."),
        QT_TRANSLATE_NOOP("Quorvel", "• Text in screenshots is read by Tesseract on this computer; nothing is "
                                     "uploaded."),
        QT_TRANSLATE_NOOP("Quorvel", "• The clipboard's secret filter keeps passwords, API keys, tokens, private "
                                     "keys and payment cards out of the clipboard history and out of what is "
                                     "shared with your other devices."),
        QT_TRANSLATE_NOOP("Quorvel", "• The public IP lookup (off by default), the speed test and the update check "
                                     "(only with an update feed set up) use the network only when you turn them "
                                     "on or start them."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "Sync & Remote Control (your own devices):"),
        QT_TRANSLATE_NOOP("Quorvel", "• Card settings, history and device figures are shared through your sync "
                                     "folder. Every file in it is sealed (ChaCha20-Poly1305) with a key that only "
                                     "your paired devices hold, so whatever copies the folder between machines "
                                     "sees sealed files only."),
        QT_TRANSLATE_NOOP("Quorvel", "• LAN remote control connects directly over your local network "
                                     "(_quorvel._tcp), and every command and reply is encrypted with keys derived "
                                     "from your pairing code — nothing leaves your home or office network."),
    };
    QStringList out;
    // An entry without characters skips the lookup and becomes a blank line, which sets the groups
    // apart.
    for (const char* line : lines)
        out.append(*line ? kit::tr(line) : QString());
    // The newline goes between entries only, so the text does not end with one. The result is
    // plain text, not markup.
    return out.join(QLatin1Char('\n'));
}

QList<FAQEntry> faqEntries()
{
    // The entries point at string literals, which live as long as the program, so the list can be
    // copied and kept. Nothing is translated here: whoever shows an entry passes both pointers
    // through the lookup, and gets the language in use at that moment.
    return {
        {QT_TRANSLATE_NOOP("Quorvel", "Does muting my microphone actually disable the hardware?"),
         QT_TRANSLATE_NOOP("Quorvel", "No program can physically cut a microphone's circuit. Mute works in the "
                                      "sound server (PulseAudio or PipeWire) instead — every input device stops "
                                      "producing audio the same way it would if you muted it in your desktop's "
                                      "sound settings.")},
        {QT_TRANSLATE_NOOP("Quorvel", "Is my microphone or keyboard ever recorded?"),
         QT_TRANSLATE_NOOP("Quorvel", "No. Quorvel never captures audio or logs keystrokes. Microphone Mute only "
                                      "flips the sound server's mute switch; Keyboard Cleaning Mode only holds key "
                                      "presses back from other programs while you clean your keyboard — nothing "
                                      "is stored or transmitted.")},
        {QT_TRANSLATE_NOOP("Quorvel", "Can Quorvel's brightness control damage my display?"),
         QT_TRANSLATE_NOOP("Quorvel", "No. There is no extra-brightness boost on Linux: Quorvel only sets the "
                                      "brightness your displays offer themselves, through the backlight or "
                                      "DDC/CI, within the range each panel was built for.")},
        {QT_TRANSLATE_NOOP("Quorvel", "How do remote controls from my other devices work?"),
         QT_TRANSLATE_NOOP("Quorvel", "On the same network, commands run in milliseconds over LAN Instant "
                                      "(_quorvel._tcp), sealed with keys from your pairing code. Across networks "
                                      "they travel through your sync folder, sealed so that only your paired "
                                      "devices can open them.")},
        {QT_TRANSLATE_NOOP("Quorvel", "Do media keys or Keyboard Cleaning Mode need special permissions?"),
         QT_TRANSLATE_NOOP("Quorvel", "Linux has no permission dialog for them. Media commands go to players over "
                                      "MPRIS. On Wayland, where one program cannot take the keyboard from "
                                      "another, the features that need it stay off.")},
        {QT_TRANSLATE_NOOP("Quorvel", "What does Copy Debug ID do?"),
         QT_TRANSLATE_NOOP("Quorvel", "It copies a random identifier made once for this installation. It isn't "
                                      "tied to your hardware or any account — it only helps find your report if "
                                      "you contact support about a bug.")},
    };
}

} // namespace quorvel::preferences

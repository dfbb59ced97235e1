#include "Quorvel/Settings/PreferencesServices.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

namespace quorvel {

PreferencesServices PreferencesServices::completed() const
{
    PreferencesServices out = *this;
    if (!out.openUrl)
        out.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    if (!out.hasMailProgram)
        out.hasMailProgram = [] { return true; };
    if (!out.copyText)
        out.copyText = [](const QString& text) {
            if (QClipboard* clipboard = QGuiApplication::clipboard())
                clipboard->setText(text);
        };
    if (!out.clipboardText)
        out.clipboardText = [] {
            const QClipboard* clipboard = QGuiApplication::clipboard();
            return clipboard ? clipboard->text() : QString();
        };
    if (!out.after)
        out.after = [](QObject* context, int ms, std::function<void()> run) {
            QTimer::singleShot(ms, context, std::move(run));
        };
    if (!out.translate)
        out.translate = [](const char* key) { return kit::tr(key); };
    return out;
}

} // namespace quorvel

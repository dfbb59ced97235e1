#pragma once

#include "Quorvel/Settings/PreferencesSearch.h"
#include "Quorvel/Settings/PreferencesServices.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class PreferencesWindow;

// Opens the one settings window. The window is made on the first show();
// while it is open every later show() brings it to the front. Closing it
// deletes it with its forms and pictures: the next show() makes it again with
// the tab and the search text it was left with, where the user left it. The
// tray menu's "Preferences…" and the popover's gear both come here. Main
// thread only.
class PreferencesWindowController : public QObject {
    Q_OBJECT
public:
    // `completeServices`, when given, fills in the engines made after the
    // controller (the tray's extras, the screenshots) just before the window is made.
    // `afterWindowGone`, when given, runs once a closed window has been deleted.
    explicit PreferencesWindowController(PreferencesServices services,
                                         std::function<void(PreferencesServices&)> completeServices = {},
                                         std::function<void()> afterWindowGone = {}, QObject* parent = nullptr);
    ~PreferencesWindowController() override;

    // Makes the window on the first call: throws an Error naming a section
    // the services (completed) leave without its engine, instead.
    void show();
    // Completes the services and throws an Error naming the first section
    // left without its engine; the program asks once its launch has made every engine.
    void requireEverySection();
    // None until the first show().
    PreferencesWindow* window() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a closed window was left with, for the next one.
    struct LeftWith {
        PreferencesTab tab;
        QString search;
        QPoint position;
    };

    PreferencesServices m_services;
    std::function<void(PreferencesServices&)> m_completeServices;
    std::function<void()> m_afterWindowGone;
    QPointer<PreferencesWindow> m_window;
    std::optional<LeftWith> m_leftWith;
};

} // namespace quorvel

#pragma once

#include "Quorvel/Settings/PreferencesServices.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace quorvel {

class PreferencesWindow;

// Opens the one settings window. The window is made on the first show()
// and kept for the life of the controller: closing it only hides it, and
// every later show() brings the same window, with the tab and the search
// text it was left with, to the front. The tray menu's "Preferences…" and
// the popover's gear both come here. Main thread only.
class PreferencesWindowController : public QObject {
    Q_OBJECT
public:
    // `completeServices`, when given, fills in the engines made after the
    // controller (the tray's extras, the screenshots) just before the window is made.
    explicit PreferencesWindowController(PreferencesServices services,
                                         std::function<void(PreferencesServices&)> completeServices = {},
                                         QObject* parent = nullptr);
    ~PreferencesWindowController() override;

    // Makes the window on the first call: throws an Error naming a section
    // the services (completed) leave without its engine, instead.
    void show();
    // Completes the services and throws an Error naming the first section
    // left without its engine; the program asks once its launch has made every engine.
    void requireEverySection();
    // None until the first show().
    PreferencesWindow* window() const;

private:
    PreferencesServices m_services;
    std::function<void(PreferencesServices&)> m_completeServices;
    QPointer<PreferencesWindow> m_window;
};

} // namespace quorvel

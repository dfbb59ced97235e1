#pragma once

#include "Quorvel/Settings/PreferencesServices.h"

#include <QObject>
#include <QPointer>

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
    explicit PreferencesWindowController(PreferencesServices services, QObject* parent = nullptr);
    ~PreferencesWindowController() override;

    void show();
    // None until the first show().
    PreferencesWindow* window() const;

private:
    PreferencesServices m_services;
    QPointer<PreferencesWindow> m_window;
};

} // namespace quorvel

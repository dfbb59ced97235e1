#pragma once

#include "Quorvel/Cleaner/BrowserPrivacyPaneState.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace quorvel {

// The browser privacy section: a card with the kinds of data (chips) and
// the time range, then the browsers found (each with its estimate and Erase,
// or "Running" with Quit), and the last erase's outcome: green when it
// worked, orange with the warning symbol and the browser's message when it
// did not. Drawn from the state alone.
class BrowserPrivacyPane : public QWidget {
    Q_OBJECT
public:
    explicit BrowserPrivacyPane(BrowserPrivacyPaneState& state, QWidget* parent = nullptr);

private:
    void refresh(bool force = false);
    QWidget* makeControls();
    QWidget* makeBrowsers();
    QWidget* makeRow(const BrowserPrivacyTarget& target);

    BrowserPrivacyPaneState& m_state;
    QVBoxLayout* m_slot = nullptr;
    std::optional<BrowserPrivacyPaneData> m_shown;
};

} // namespace quorvel

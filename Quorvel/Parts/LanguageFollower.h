#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace quorvel {

// Runs `retranslate` each time the interface language changes while the
// watched widget lives. Qt tells every widget of the change one after the
// other; the call comes once that round is over (queued, and once however
// many widgets of the tree heard of it), so every text it builds reads the
// new catalogue. A child of the widget, so it goes with it. Main thread.
class LanguageFollower final : public QObject {
    Q_OBJECT
public:
    LanguageFollower(QWidget& watched, std::function<void()> retranslate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run();

    std::function<void()> m_retranslate;
    bool m_pending = false;
};

// A window whose texts are set as it is built follows the language by being
// built again: when the interface language changes, `make` builds a new one,
// which takes the old one's place and size and shows if the old one showed;
// `adopt` hands it to the window's owner before the old one goes (later, as
// the change may come from its own events). The new one follows in turn.
void remakeOnLanguageChange(QWidget& window, std::function<QWidget*()> make, std::function<void(QWidget*)> adopt);

} // namespace quorvel

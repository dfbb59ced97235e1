#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QTimeZone>
#include <QWidget>

#include <functional>

class QTime;
class QTimeEdit;

namespace quorvel {

class CapsuleButton;
class CardLabel;
class KeepAwakeController;
class SegmentedPicker;

// The first section of the keep-awake card's automation: the kind of session
// and a session that lasts until a clock time, with the reason a start failed.
class KeepAwakeModeSection final : public QWidget {
public:
    struct Dependencies {
        std::function<Date()> clock;
        QTimeZone timeZone;
        // Runs a start through the card, showing a failure in `errorLabel`.
        std::function<void(CardLabel* errorLabel, const std::function<void()>& call)> runStart;
    };

    KeepAwakeModeSection(KeepAwakeController& keepAwake, Dependencies dependencies, QWidget* parent = nullptr);

    // Shows the controller's preferred mode.
    void render();

    SegmentedPicker* modePicker() const { return m_modePicker; }
    QTimeEdit* untilPicker() const { return m_untilPicker; }
    CapsuleButton* startButton() const { return m_startButton; }
    CardLabel* untilError() const { return m_untilError; }
    Date untilTime() const { return m_untilTime; }

private:
    void setUntilFromPicker(const QTime& time);

    KeepAwakeController& m_keepAwake;
    Dependencies m_deps;
    Date m_untilTime;
    SegmentedPicker* m_modePicker = nullptr;
    QTimeEdit* m_untilPicker = nullptr;
    CapsuleButton* m_startButton = nullptr;
    CardLabel* m_untilError = nullptr;
};

} // namespace quorvel

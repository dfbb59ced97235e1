#pragma once

#include "Quorvel/Cleaner/ContactsPaneState.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

// The cleaner's contacts section over the desktop's address book. Top to
// bottom: while the address book does not answer, a card that says it is
// unavailable (with a button that looks again); else the summary card (the
// counts and the refresh button) and the results: a progress line while
// scanning, the duplicate groups (each with Merge) and the empty cards (each
// with its tick, Select All and the delete button) in a list up to 360
// points high, or the clean card; below everything the status row (a failure
// in orange with the warning symbol). Made fresh each time the section is
// shown, with a state of its own.
class ContactCleanerView : public QWidget {
    Q_OBJECT
public:
    ContactCleanerView(ContactsPaneServices services, std::function<bool(const CleanerQuestion&)> ask, QWidget* parent = nullptr);

    ContactsPaneState& state() { return *m_state; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    QWidget* makeAccessCard();
    QWidget* makeSummaryCard();
    QWidget* makeResults();
    QWidget* makeGroupCard(const ContactDuplicateGroup& group);
    QWidget* makeEmptyRow(const ContactEntryItem& entry);
    QWidget* makeStatusRow();

    ContactsPaneState* m_state = nullptr;
    QVBoxLayout* m_slot = nullptr;
};

} // namespace quorvel

#pragma once

#include "Quorvel/Cleaner/CleanerSection.h"
#include "Quorvel/Parts/StorageParts.h"

#include <QPointer>

namespace quorvel {

// The small "info" button of a cleaner section: its tooltip is the section's
// paragraph, and a click shows a popover 260 points wide below it with the
// section's symbol, title and that paragraph. The section's header card and
// the panes' own header rows carry one.
class SectionInfoButton : public StoragePlateButton {
    Q_OBJECT
public:
    explicit SectionInfoButton(CleanerSection section, QWidget* parent = nullptr);

    CleanerSection section() const { return m_section; }
    // Shows the popover (a fresh one each time); it closes on a click elsewhere.
    void showInfo();
    // The popover while it is up.
    QWidget* popover() const { return m_popover; }

private:
    CleanerSection m_section;
    QPointer<QWidget> m_popover;
};

} // namespace quorvel

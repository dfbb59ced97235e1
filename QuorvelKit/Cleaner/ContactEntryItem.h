#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel {

// One contact as the contact cleaner shows it.
struct ContactEntryItem {
    QString id;
    QString fullName; // "Unnamed Contact" when the card has no name
    QStringList phones;
    QStringList emails;
    bool isSelected = false;

    bool operator==(const ContactEntryItem&) const = default;
};

} // namespace quorvel

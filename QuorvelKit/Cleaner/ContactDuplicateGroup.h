#pragma once

#include "QuorvelKit/Cleaner/ContactEntryItem.h"
#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QList>
#include <QString>

#include <array>

namespace quorvel {

// Contacts that look like one person: they share a phone number, or else a
// name. The id is "phone_" with the number's key or "name_" with the name in
// lower case.
struct ContactDuplicateGroup {
    enum class MatchReason { duplicatePhone, duplicateName };

    QString id;
    MatchReason reason = MatchReason::duplicatePhone;
    QString matchKey; // the number or name shown for the group
    QList<ContactEntryItem> contacts;

    bool operator==(const ContactDuplicateGroup&) const = default;
};

template <>
struct EnumTraits<ContactDuplicateGroup::MatchReason> {
    static constexpr std::array<EnumCase<ContactDuplicateGroup::MatchReason>, 2> cases{{
        {ContactDuplicateGroup::MatchReason::duplicatePhone, "Same Phone Number",
         QT_TRANSLATE_NOOP("Quorvel", "Same Phone Number")},
        {ContactDuplicateGroup::MatchReason::duplicateName, "Same Name", QT_TRANSLATE_NOOP("Quorvel", "Same Name")},
    }};
};

QString localizedTitle(ContactDuplicateGroup::MatchReason reason);

// What a contact scan found.
struct ContactScanResult {
    qint64 totalContacts = 0;
    QList<ContactDuplicateGroup> duplicateGroups;
    QList<ContactEntryItem> emptyContacts;

    static ContactScanResult empty() { return {}; }
    bool operator==(const ContactScanResult&) const = default;
};

} // namespace quorvel

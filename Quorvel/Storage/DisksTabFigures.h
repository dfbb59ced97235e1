#pragma once

#include "Quorvel/Storage/DisksTabModel.h"

#include "QuorvelWidgets/Views/BentoGlowAccent.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// What the disks screen's sections show, worked out from the screen's state
// alone, so the widgets only lay them out. Texts are in the current language;
// values from the machine are shown verbatim.

// The startup volume card's health badge.
struct HealthBadgeFigures {
    QString text;         // "SMART OK" or "SMART FAILING"
    bool failing = false;

    bool operator==(const HealthBadgeFigures&) const = default;

    // None unless a health reading says one way or the other.
    static std::optional<HealthBadgeFigures> make(DriveHealthVerdict verdict);
};

struct VolumeCardFigures {
    QString name; // the volume's label; "—" without a sample
    QString type; // "Internal • ext4"; "—" without a sample
    std::optional<HealthBadgeFigures> badge;
    bool showsUsage = false; // the storage-used block, with a sample only
    int usedPercent = 0;
    double fill = 0; // the bar's share, 0...1
    QString usedText;
    QString totalText;
    QString readText;
    QString writeText;

    bool operator==(const VolumeCardFigures&) const = default;

    static VolumeCardFigures make(const std::optional<DiskSample>& sample, DriveHealthVerdict health);
};

struct AlertCardFigures {
    struct Chip {
        int value = 0;
        QString label;
        bool selected = false;

        bool operator==(const Chip&) const = default;
    };
    static constexpr int thresholdChoices[] = {80, 85, 90, 95};

    bool enabled = false;
    QString subtitle;
    BentoGlowAccent glow = BentoGlowAccent::none;
    QString explanation; // empty when disabled
    QList<Chip> chips;   // empty when disabled

    bool operator==(const AlertCardFigures&) const = default;

    static AlertCardFigures make(bool enabled, int thresholdPercent);
};

struct ExternalVolumeRowFigures {
    QString mountPath;
    QString name;
    QString detail; // "used / total • type"
    bool showsEjectButton = false;
    bool ejecting = false;
    std::optional<QString> outcome; // how the last eject ended
    bool outcomeFailed = false;

    bool operator==(const ExternalVolumeRowFigures&) const = default;
};

struct ExternalCardFigures {
    QString subtitle; // "2 Connected"
    QList<ExternalVolumeRowFigures> rows;

    bool operator==(const ExternalCardFigures&) const = default;

    // None when there is no sample or no external volume.
    static std::optional<ExternalCardFigures> make(const DisksTabModel& model);
};

struct USBCardFigures {
    struct Warning {
        QString id;
        QString title;
        std::optional<QString> message;

        bool operator==(const Warning&) const = default;
    };
    struct Device {
        QString id;
        QString symbol;
        bool slow = false; // orange instead of cyan
        QString name;
        QString details;
        QString badge;

        bool operator==(const Device&) const = default;
    };

    QString subtitle;
    BentoGlowAccent glow = BentoGlowAccent::cyan;
    QString buttonSymbol;
    bool buttonEnabled = true;
    bool hasSnapshot = false; // else the scanning row
    bool externalPower = false;
    QString powerHeadline;
    std::optional<QString> powerDetail;
    QList<Warning> warnings;
    QList<Device> devices;
    QString summary; // when there are no devices

    bool operator==(const USBCardFigures&) const = default;

    static USBCardFigures make(const std::optional<USBThunderboltSnapshot>& snapshot, bool scanning);
};

// The header's chip: the free space and the fullness level; none without a sample.
struct DisksHeaderFigures {
    QString freeText;
    DisksTabModel::FullnessLevel level = DisksTabModel::FullnessLevel::noSample;

    bool operator==(const DisksHeaderFigures&) const = default;

    static std::optional<DisksHeaderFigures> make(const std::optional<DiskSample>& sample);
};

} // namespace quorvel

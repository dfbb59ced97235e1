#pragma once

#include "Quorvel/Cleaner/CleanerTabState.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

struct BrewRowFigures {
    QString id;
    QString name;
    QString detail;   // "2.43.0 → 2.44.0"
    QString kindText; // "Formula", "Cask"
    bool cask = false;
    bool upgrading = false; // a spinner in place of Update
    bool updateEnabled = true;

    bool operator==(const BrewRowFigures&) const = default;
};

// The Homebrew pane, from the tab's state: the subtitle (never looked,
// counts, or not installed), Check, Upgrade All and Autoremove with their
// counts, the outdated packages, the all-clear row only when a complete look
// found nothing, a warning when a report came too late, and the last action's
// feedback with its tone.
struct HomebrewPaneFigures {
    QString subtitle;
    QString checkText;
    bool checkBusy = false;
    bool checkEnabled = true;
    bool showsUpgradeAll = false;
    QString upgradeAllText;
    bool showsAutoremove = false;
    QString autoremoveText;
    bool actionsEnabled = true;
    QList<BrewRowFigures> rows;
    bool allClear = false;
    std::optional<QString> warning;
    std::optional<QString> feedback;
    BrewFeedbackTone feedbackTone = BrewFeedbackTone::success;

    bool operator==(const HomebrewPaneFigures&) const = default;
    static HomebrewPaneFigures make(const CleanerBrewData& brew);
};

} // namespace quorvel

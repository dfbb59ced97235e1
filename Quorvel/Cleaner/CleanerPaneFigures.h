#pragma once

#include "Quorvel/Cleaner/CleanerTabState.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// What the cleaner's panes show, worked out from the tab's state alone, so
// the widgets only lay it out. Texts are in the current language; names and
// sizes from the engines are shown verbatim.

// A pane's ring: a fraction, three quarters and spinning while busy.
struct CleanerRingFigures {
    double fraction = 0;
    bool spinning = false;

    bool operator==(const CleanerRingFigures&) const = default;
    // `selectedBytes` of 5,000,000,000 or more fills the ring.
    static CleanerRingFigures make(quint64 selectedBytes, bool scanning);
};

struct JunkRowFigures {
    QString id;
    QString title;
    QString detail;
    QString icon;
    QString sizeText;
    bool large = false;     // more than 500,000,000 bytes: orange
    bool selected = false;
    bool available = true;  // false: greyed "Not available on this computer"

    bool operator==(const JunkRowFigures&) const = default;
};

struct JunkPaneFigures {
    CleanerRingFigures ring;
    QString headline;
    QString subline;
    QString scanText;
    bool scanBusy = false;
    bool showsClean = false;
    QString cleanText;
    bool cleanBusy = false;
    bool buttonsEnabled = true;
    QList<JunkRowFigures> rows;
    // "Nothing to clean" after a scan that found nothing to take.
    bool nothingToClean = false;
    std::optional<QString> error;

    bool operator==(const JunkPaneFigures&) const = default;
    static JunkPaneFigures make(const CleanerJunkData& junk, quint64 selectedBytes);
};

struct OrphanRowFigures {
    QString id;
    QString title;
    QString subtitle;
    QString sizeText;
    bool selected = false;
    bool sensitive = false; // a browser's or secret store's leftovers

    bool operator==(const OrphanRowFigures&) const = default;
};

struct OrphanPaneFigures {
    enum class Below { nothing, list, emptyResult, unreadableCatalogue };

    CleanerRingFigures ring;
    QString headline;
    QString subline;
    QString scanText;
    bool scanBusy = false;
    bool showsClean = false;
    QString cleanText;
    bool cleanBusy = false;
    bool buttonsEnabled = true;
    Below below = Below::nothing;
    QString belowText; // the empty-result or unreadable-catalogue card's text
    QList<OrphanRowFigures> rows;

    bool operator==(const OrphanPaneFigures&) const = default;
    static OrphanPaneFigures make(const CleanerOrphanData& orphans, quint64 selectedBytes);
};

struct TunerRowFigures {
    BrowserTargetApp browser = BrowserTargetApp::chrome;
    QString name;
    QString icon;
    QString address;
    bool isDefault = false;
    bool isRunning = false;

    bool operator==(const TunerRowFigures&) const = default;
};

struct TunerCardFigures {
    QList<TunerRowFigures> rows;
    // "No supported browser found" once a detection found none.
    std::optional<QString> emptyText;
    std::optional<QString> failure;

    bool operator==(const TunerCardFigures&) const = default;
    static TunerCardFigures make(const CleanerBrowserData& browsers);
};

} // namespace quorvel

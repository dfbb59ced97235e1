#pragma once

#include "QuorvelKit/Foundation/ClipboardItem.h"
#include "QuorvelKit/Platform/FrontmostApplication.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace quorvel {

// What the clipboard screens show, as pure functions of their inputs: the
// views only feed and draw them.
namespace ClipboardFigures {

// The symbol and tint of one kind of entry, shared by chips, rows and headers.
struct KindStyle {
    const char* symbol;
    QColor color;
};
KindStyle kindStyle(ClipboardItemType type);

// "just now", "5m ago", "3h ago", "2d ago": whole units, truncated; a time in
// the future reads "just now".
QString relativeTime(Date createdAt, Date now);

// The vault's colour of a hex text: AARRGGBB for eight characters, RRGGBB for
// six, RGB (each digit doubled) for three, the accent blue for any other
// length. Characters that are neither letters nor digits are trimmed from
// both ends first; reading stops at the first character that is no hex digit.
QColor vaultColor(QStringView hex);
// The quick view's colour of a hex text: RGB for three characters, else the
// low 24 bits as RRGGBB (no alpha).
QColor quickViewColor(QStringView hex);

// A masked credential: one bullet per character, at least 6 and at most 14.
QString maskedText(qint64 charCount);

// The web address of a copied link: only http and https with a host open in
// a browser; anything else (file:, javascript:, custom schemes) is absent.
std::optional<QUrl> webLink(const QString& text);

// The chips' choice: "All", "Pinned ★" or one kind, never two at once.
struct ChipFilter {
    std::optional<ClipboardItemType> kind;
    bool onlyPinned = false;

    bool isAll() const { return !kind && !onlyPinned; }
    void tapAll();
    void tapPinned();
    void tapKind(ClipboardItemType type);
    bool operator==(const ChipFilter&) const = default;
};

// The selection after a reload: kept while the entry is still listed, else
// the first entry, none for an empty list.
std::optional<QUuid> selectionAfterReload(const std::optional<QUuid>& selected, const QList<ClipboardItem>& items);

// The window a paste goes back to, taken when a clipboard surface comes up:
// the window in front unless it is one of this program's (`ownPid`), in which
// case the one remembered before stays; none when nothing is in front.
std::optional<FrontmostApplication> rememberedTarget(const std::optional<FrontmostApplication>& previous,
                                                     const std::optional<FrontmostApplication>& front, qint64 ownPid);

// The list's empty state: "Nothing copied yet" without a search, else
// "No entries match “query”" with the query as typed.
QString emptyTitle(const QString& searchText);

// The capture badge: "Secret Filter Active" while capturing, why capture cannot
// run when it cannot, else "Paused".
QString captureState(bool isMonitoring, const std::optional<QString>& unavailableReason);

// The question before clearing: how many entries go, and whether pinned ones go too.
QString clearQuestion(int unpinnedCount, int pinnedCount, bool includingPinned);

// The text a row shows for an entry: masked credentials as bullets.
QString rowTitle(const ClipboardItem& item, bool maskCredentials);

} // namespace ClipboardFigures
} // namespace quorvel

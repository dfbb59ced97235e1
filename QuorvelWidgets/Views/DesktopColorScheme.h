#pragma once

#include "QuorvelWidgets/Views/ColorSchemeSource.h"

#include "QuorvelKit/Platform/ColorSchemePreferenceSource.h"

#include <memory>

namespace quorvel {

// The desktop's colour scheme: the desktop's stated preference (the portal's
// "color-scheme" setting on Linux desktops), followed as it changes. When the
// desktop states none, or has not answered yet, the application palette's
// lightness decides, and palette changes are followed too; an answer that
// arrives later counts as an ordinary change.
class DesktopColorScheme : public ColorSchemeSource {
    Q_OBJECT
public:
    explicit DesktopColorScheme(std::unique_ptr<ColorSchemePreferenceSource> desktop, QObject* parent = nullptr);
    ~DesktopColorScheme() override;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static DesktopColorScheme& shared();

    // Whether the desktop gave a preference (false: the palette decides).
    bool portalHasPreference() const { return m_desktop->preference().has_value(); }
    // Whether the first read has answered or given up.
    bool hasFinishedReading() const { return m_desktop->hasFinishedReading(); }

signals:
    void firstReadFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    ColorSchemePreferenceSource* m_desktop; // a child of this object
};

} // namespace quorvel

#pragma once

#include "Quorvel/Shell/PopoverHost.h"
#include "Quorvel/Shell/StatusItem.h"

#include "QuorvelKit/Telemetry/CadenceControl.h"
#include "QuorvelKit/Platform/LifecycleEventSource.h"

#include <QList>
#include <QStringList>

namespace quorvel::test {

// A tray icon that records what it was given and lets the test click it.
class FakeStatusItem final : public StatusItem {
public:
    void setIcon(const QIcon& image) override
    {
        ++iconsSet;
        icon = image;
    }
    void setToolTip(const QString& text) override { toolTips.append(text); }
    void setContextMenu(QMenu* m) override { menu = m; }
    void setVisible(bool v) override { visible = v; }
    QRect geometry() const override { return iconGeometry; }
    bool isUnderPointer() const override { return pointerOnIcon; }
    void click(QPoint at = {100, 5}) { emit leftClicked(at); }

    QString toolTip() const { return toolTips.isEmpty() ? QString() : toolTips.last(); }

    QIcon icon;
    int iconsSet = 0;
    QStringList toolTips;
    QMenu* menu = nullptr;
    bool visible = false;
    QRect iconGeometry;
    bool pointerOnIcon = false;
};

// A popover window without a window: shown or not, and where.
class FakePopoverHost final : public PopoverHost {
public:
    bool isShown() const override { return shown; }
    void showAt(const QRect& at) override
    {
        shown = true;
        anchors.append(at);
    }
    void hidePopover() override { shown = false; }
    void reactivate() override { ++reactivations; }
    void loseActivation() { emit deactivated(); }
    void pressEscape() { emit dismissRequested(); }

    bool shown = false;
    QList<QRect> anchors;
    int reactivations = 0;
};

// Records every cadence the lifecycle observer sends on.
class RecordingCadence final : public CadenceControl {
public:
    QFuture<void> setCadence(Cadence cadence) override
    {
        sent.append(cadence);
        return QtFuture::makeReadyFuture();
    }
    QList<Cadence> sent;
};

// A session that never sleeps unless told.
class QuietLifecycleSource final : public LifecycleEventSource {
public:
    void start(Handler h) override { handler = std::move(h); }
    void stop() override { handler = nullptr; }
    Handler handler;
};

} // namespace quorvel::test

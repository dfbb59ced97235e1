#pragma once

#include "QuorvelKit/Platform/MainDisplaySource.h"

#include <QMutex>
#include <QObject>

class QScreen;

namespace quorvel {

// The primary screen through QScreen, for the kit's display facts. Lives on
// the main thread and keeps a copy of the primary screen's facts, refreshed
// whenever the primary screen or its mode changes, so any thread can read it.
class ScreenDisplaySource final : public QObject, public MainDisplaySource {
    Q_OBJECT
public:
    // Whether there is a display to show windows on; asked before the
    // application object is made.
    static bool isDisplayAvailable();

    // Made on the main thread, after the application object.
    explicit ScreenDisplaySource(QObject* parent = nullptr);

    std::optional<ScreenFacts> mainScreen() override;

    static std::optional<ScreenFacts> factsOf(const QScreen* screen);
    // eDP, LVDS and DSI connectors drive a laptop's own panel.
    static bool isBuiltInConnector(const QString& connectorName);

private:
    void update();

    QMutex m_lock;
    std::optional<ScreenFacts> m_facts;
};

} // namespace quorvel

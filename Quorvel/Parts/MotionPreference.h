#pragma once

#include <QObject>

namespace quorvel {

// Whether the desktop asks for reduced motion: animated views then stand
// still. Holds the current answer and says when it changes; the desktop-backed
// source (DesktopMotionPreference) feeds it, tests set it directly.
class MotionPreference : public QObject {
    Q_OBJECT
public:
    explicit MotionPreference(bool reduceMotion = false, QObject* parent = nullptr);

    bool reduceMotion() const { return m_reduceMotion; }
    // Emits reduceMotionChanged only on a real change.
    void setReduceMotion(bool reduce);

signals:
    void reduceMotionChanged(bool reduceMotion);

private:
    bool m_reduceMotion;
};

} // namespace quorvel

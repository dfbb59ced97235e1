#pragma once

#include <QScrollArea>

namespace quorvel {

// The pages the About tab pushes onto its navigation: each scrolls
// vertically and wraps its lines at the page's width.
//
// The questions page: the six questions, each in semibold over its answer,
// in the interface language.
class FAQPage : public QScrollArea {
    Q_OBJECT
public:
    explicit FAQPage(QWidget* parent = nullptr);
};

// A privacy text shown in full, exactly as given.
class PrivacyPolicyPage : public QScrollArea {
    Q_OBJECT
public:
    explicit PrivacyPolicyPage(const QString& text, QWidget* parent = nullptr);
};

} // namespace quorvel

#pragma once

#include <QLabel>
#include <QWidget>

#include <string>

namespace orv {

class LocalizedBundle;

// A boxed note led by a symbol: a card when solid, a dashed sunken well otherwise. Texts inside `content`
// default to 11.5 points in ink3. The note keeps 12 points from what stands above it.
class OVPrivacyNote : public QWidget {
public:
    OVPrivacyNote(const std::string& icon, bool solid, QWidget* content, QWidget* parent = nullptr);
};

// A note's wrapping text. The note gives its text the width the text asks for, and a wrapping label asks for
// a narrow column; this one asks for more than any page has and gets the whole row.
class OVNoteText : public QLabel {
public:
    explicit OVNoteText(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
};

// A card with a green check mark, a title and a wrapping description.
class OVCheckItem : public QWidget {
public:
    OVCheckItem(const LocalizedBundle& texts, const std::string& title, const std::string& body,
                QWidget* parent = nullptr);
};

}  // namespace orv

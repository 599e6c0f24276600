#pragma once

#include <QWidget>

#include <string>
#include <string_view>

namespace orv {

class LocalizedBundle;

// A boxed note led by a symbol: a card when solid, a dashed sunken well otherwise. Texts inside `content`
// default to 11.5 points in ink3. The note keeps 12 points from what stands above it.
class OVPrivacyNote : public QWidget {
public:
    OVPrivacyNote(const std::string& icon, bool solid, QWidget* content, QWidget* parent = nullptr);
};

// A note's usual content: one English text, translated, that wraps within the note.
QWidget* noteText(const LocalizedBundle& texts, std::string_view english);

// A card with a green check mark, a title and a wrapping description.
class OVCheckItem : public QWidget {
public:
    OVCheckItem(const LocalizedBundle& texts, const std::string& title, const std::string& body,
                QWidget* parent = nullptr);
};

}  // namespace orv

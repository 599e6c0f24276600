#pragma once

#include "UI/Kit/Binding.hpp"

#include <QWidget>

#include <string>

namespace orv {

class LocalizedBundle;

// A titled section that folds its content in and out. The open flag belongs to the page, so a section
// that is hidden and shown again comes back as it was.
class FoldOutSection : public QWidget {
public:
    // `title` is English, looked up in `texts`; `contentTop` is the space between the title and the content.
    FoldOutSection(const LocalizedBundle& texts, const std::string& title, Binding<bool> expanded, QWidget* content,
                   int contentTop, QWidget* parent = nullptr);

    // Reads the open flag again.
    void refresh();
    // What a click on the title does.
    void toggle();

    bool isExpanded() const { return expanded_.get(); }
    QWidget* content() const { return content_; }

private:
    Binding<bool> expanded_;
    QWidget* header_;
    QWidget* body_;
    QWidget* content_;
};

}  // namespace orv

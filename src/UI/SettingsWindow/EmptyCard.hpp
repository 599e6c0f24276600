#pragma once

#include <QWidget>

#include <string>

namespace orv {

class LocalizedBundle;

// What a page or section shows when it has nothing to show: a small symbol tile over a title and a message
// that wraps, centred, within 360 points. Title and message are English texts, translated here.
class EmptyCard : public QWidget {
public:
    EmptyCard(const std::string& icon, const std::string& title, const std::string& message,
              const LocalizedBundle& texts, QWidget* parent = nullptr);
};

}  // namespace orv

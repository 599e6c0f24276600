#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QVBoxLayout;

namespace orv {

class LocalizedBundle;

// One settings row: the label and optional help on the left, the controls on the right at their ideal
// width; long help wraps at 460 points instead of pushing the controls out.
class OVSettingsRow : public QWidget {
public:
    OVSettingsRow(const LocalizedBundle& texts, const std::string& label,
                  const std::optional<std::string>& help = std::nullopt, const std::vector<QWidget*>& trailing = {},
                  QWidget* parent = nullptr);

    // Texts that are no keys of the string tables, such as an application's name and identifier.
    struct Verbatim {
        std::string label;
        std::optional<std::string> help;
    };
    explicit OVSettingsRow(const Verbatim& texts, const std::vector<QWidget*>& trailing = {},
                           QWidget* parent = nullptr);

private:
    void build(const QString& label, const std::optional<QString>& help, const std::vector<QWidget*>& trailing);
};

// A card of rows with a hairline between each two shown rows. A hidden row takes its hairline with it, so
// conditional rows never leave a doubled or dangling divider.
class OVRows : public QWidget {
public:
    explicit OVRows(const std::vector<QWidget*>& rows = {}, QWidget* parent = nullptr);

    void addRow(QWidget* row);
    std::size_t rowCount() const { return rows_.size(); }
    // How many hairlines are showing, for checking the card's dividers.
    std::size_t visibleHairlineCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeHairlines();

    QVBoxLayout* column_;
    std::vector<QWidget*> rows_;
    std::vector<QWidget*> hairlines_;
};

}  // namespace orv

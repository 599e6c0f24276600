#include "tools/render-views/LanguageGallery.hpp"
#include "UI/Kit/KitApplication.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/StringsTable.hpp"
#include "Settings/PluralNouns.hpp"
#include "Support/Unicode.hpp"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {
namespace {

// Takes down the text a widget draws instead of drawing anything. Qt draws each script of a line as a piece of
// its own ("Заряжается · 12.3 " and "W"), so pieces that follow each other on one baseline make one line.
class DrawnLines final : public QPaintDevice {
public:
    explicit DrawnLines(QSize size) : size_(size) {}

    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<std::string> lines() const { return engine_.lines(); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth: return size_.width();
            case PdmHeight: return size_.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            case PdmDepth: return 32;
            case PdmNumColors: return INT_MAX;
            default: return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

        void drawTextItem(const QPointF& origin, const QTextItem& item) override {
            const QPointF at = state->transform().map(origin);
            const bool continues = !pieces_.empty() && std::abs(pieces_.back().at.y() - at.y()) < 0.5 &&
                                   std::abs(pieces_.back().at.x() + pieces_.back().width - at.x()) < 1.5;
            if (continues) {
                pieces_.back().width += item.width();
                pieces_.back().text += item.text().toStdString();
            } else {
                pieces_.push_back({at, item.width(), item.text().toStdString()});
            }
        }

        std::vector<std::string> lines() const {
            std::vector<std::string> lines;
            for (const Piece& piece : pieces_) {
                lines.push_back(piece.text);
            }
            return lines;
        }

    private:
        struct Piece {
            QPointF at;
            double width;
            std::string text;
        };
        std::vector<Piece> pieces_;
    };

    QSize size_;
    mutable Engine engine_;
};

bool isEnglishLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::vector<std::string> englishWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : std::string(text) + " ") {
        if (isEnglishLetter(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::exchange(word, {}));
        }
    }
    return words;
}

// The phrase stands in the text as whole words.
bool holdsPhrase(std::string_view text, std::string_view phrase) {
    for (std::size_t at = text.find(phrase); at != std::string_view::npos; at = text.find(phrase, at + 1)) {
        const std::size_t end = at + phrase.size();
        if ((at == 0 || !isEnglishLetter(text[at - 1])) && (end == text.size() || !isEnglishLetter(text[end]))) {
            return true;
        }
    }
    return false;
}

bool holdsRussian(std::string_view text) {
    for (const char32_t scalar : unicode::scalars(text)) {
        if (scalar >= 0x0400 && scalar <= 0x04FF) {
            return true;
        }
    }
    return false;
}

bool isDottedKey(std::string_view text) {
    return text.find('.') != std::string_view::npos && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
           });
}

// English that the program shows only in an English interface: the entries the Russian table translates, and
// the nouns it writes after a count (its plural nouns and those of the translated entries). An application's
// or a file's name, or a copied text, may well be English, so a lone word that the table happens to translate
// ("Terminal") is not taken for interface text.
class EnglishInterfaceText {
public:
    explicit EnglishInterfaceText(const StringsTable& russian) {
        const std::regex countedNoun("(?:[0-9]+|%l*d) ([A-Za-z]+)");
        for (const auto& [english, translation] : russian.entries()) {
            // A dotted key ("achievement.corrections_1k.title") names its text; its pieces are no English shown.
            if (english == translation || isDottedKey(english)) {
                continue;
            }
            (english.find(' ') == std::string::npos ? translatedWords_ : translatedPhrases_).insert(english);
            const std::vector<std::string> kept = englishWords(translation);
            const auto isKept = [&kept](const std::string& word) {
                return std::find(kept.begin(), kept.end(), word) != kept.end();
            };
            for (const std::string& word : englishWords(english)) {
                if (!isKept(word)) {
                    translatedAway_.insert(word);
                }
            }
            for (auto match = std::sregex_iterator(english.begin(), english.end(), countedNoun);
                 match != std::sregex_iterator(); ++match) {
                if (!isKept((*match)[1])) {
                    countNouns_.insert((*match)[1]);
                }
            }
        }
        for (const auto noun : {PluralNouns::characters, PluralNouns::apps, PluralNouns::fixes,
                                PluralNouns::savedKeystrokes, PluralNouns::entries, PluralNouns::pairs}) {
            for (const std::int64_t count : {1, 2}) {
                countNouns_.insert(std::string(noun(count, false)));
            }
        }
    }

    // Why the line, drawn in a Russian interface, reads as English interface text; nothing when it does not.
    std::optional<std::string> in(std::string_view line) const {
        for (const std::string& noun : countNouns_) {
            for (const char digit : std::string("0123456789")) {
                if (holdsPhrase(line, std::string(1, digit) + " " + noun)) {
                    return "a count of English \"" + noun + "\"";
                }
            }
        }
        if (holdsRussian(line)) {
            for (const std::string& word : englishWords(line)) {
                if (translatedAway_.contains(word)) {
                    return "Russian text with the English \"" + word + "\"";
                }
            }
            return std::nullopt;
        }
        for (const std::string& phrase : translatedPhrases_) {
            if (holdsPhrase(line, phrase)) {
                return "the English \"" + phrase + "\"";
            }
        }
        // Parts joined by " · " describe one thing, as an item's kind, size and source.
        if (line.find(" \u00B7 ") != std::string_view::npos) {
            for (const std::string& word : englishWords(line)) {
                if (translatedWords_.contains(word)) {
                    return "the English \"" + word + "\" in a description";
                }
            }
        }
        return std::nullopt;
    }

private:
    std::set<std::string> translatedPhrases_;
    std::set<std::string> translatedWords_;
    std::set<std::string> translatedAway_;
    std::set<std::string> countNouns_;
};

StringsTable russianTable() {
    std::ifstream file(Bundle::main().resourcePath() / "ru.lproj" / "Localizable.strings");
    std::ostringstream text;
    text << file.rdbuf();
    return StringsTable::parse(text.str(), "ru.lproj/Localizable.strings").value();
}

TEST(GalleryTextTest, RussianRendersShowNoEnglishInterfaceText) {
    ensureKitApplication();
    const EnglishInterfaceText english(russianTable());
    LanguageGallery gallery("ru");
    for (const GalleryEntry& entry : gallery.entries()) {
        const std::unique_ptr<QWidget> widget = shownEntry(entry);
        DrawnLines drawn(widget->size());
        widget->render(&drawn);
        for (const std::string& line : drawn.lines()) {
            if (const std::optional<std::string> why = english.in(line)) {
                ADD_FAILURE() << entry.name << " draws \"" << line << "\": " << *why;
            }
        }
    }
}

}  // namespace
}  // namespace orv

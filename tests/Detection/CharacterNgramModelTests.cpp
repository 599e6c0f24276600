#include "Detection/CharacterNgramModel.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

TEST(CharacterNgramModel, TrainedOnOneWord) {
    const CharacterNgramModel model = buildNgramModel({"ab"}, 1.0);
    EXPECT_DOUBLE_EQ(model.unigramLogProbs.at("a"), std::log(2.0 / 4));
    EXPECT_DOUBLE_EQ(model.bigramLogProbs.at("ab"), std::log(2.0 / 3));
    EXPECT_EQ(model.bigramLogProbs.size(), 1u);

    struct Case {
        const char* word;
        double expected;
    };
    const Case cases[] = {
        {"ab", std::log(2.0 / 3)}, {"AB", std::log(2.0 / 3)}, {"ba", std::log(1.0 / 2)},
        {"a", std::log(2.0 / 4)},  {"z", std::log(1.0 / 4)},  {"", std::log(1.0 / 4)},
        {"abz", (std::log(2.0 / 3) + std::log(1.0 / 2)) / 2},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(model.score(c.word), c.expected) << c.word;
    }
}

TEST(CharacterNgramModel, TrainedOnNothingScoresZero) {
    for (const auto& words : {std::unordered_set<std::string>{}, std::unordered_set<std::string>{""}}) {
        const CharacterNgramModel model = buildNgramModel(words, 1.0);
        EXPECT_TRUE(model.unigramLogProbs.empty());
        EXPECT_DOUBLE_EQ(model.score("anything"), 0.0);
        EXPECT_DOUBLE_EQ(model.score(""), 0.0);
    }
}

TEST(CharacterNgramModel, SharedModelsPreferTheirOwnLanguage) {
    EXPECT_GT(CharacterNgramModel::english().score("hello"), CharacterNgramModel::russian().score("hello"));
    EXPECT_GT(CharacterNgramModel::russian().score("привет"), CharacterNgramModel::english().score("привет"));
}

}  // namespace
}  // namespace orv

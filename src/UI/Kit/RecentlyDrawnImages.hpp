#pragma once

#include <QImage>

#include <cstddef>
#include <limits>
#include <list>
#include <utility>

namespace orv {

// Images made for drawing, kept by key, the most recently drawn first. The least recently drawn go once the kept
// images take more than a budget of bytes or grow too many; the one just kept stays, whatever it takes.
template <class Key>
class RecentlyDrawnImages {
public:
    explicit RecentlyDrawnImages(std::size_t byteLimit,
                                 std::size_t countLimit = std::numeric_limits<std::size_t>::max())
        : byteLimit_(byteLimit), countLimit_(countLimit) {}

    // The image kept under the key, now the most recently drawn; null when none is.
    const QImage* find(const Key& key) {
        for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
            if (kept->key == key) {
                kept_.splice(kept_.begin(), kept_, kept);
                return &kept_.front().image;
            }
        }
        return nullptr;
    }

    const QImage& keep(Key key, QImage image) {
        kept_.push_front({std::move(key), std::move(image)});
        bytes_ += cost(kept_.front());
        while ((bytes_ > byteLimit_ || kept_.size() > countLimit_) && kept_.size() > 1) {
            bytes_ -= cost(kept_.back());
            kept_.pop_back();
        }
        return kept_.front().image;
    }

    // What the kept images take.
    std::size_t bytes() const { return bytes_; }

private:
    struct Kept {
        Key key;
        QImage image;
    };
    static std::size_t cost(const Kept& kept) {
        return sizeof(Kept) + static_cast<std::size_t>(kept.image.sizeInBytes());
    }

    const std::size_t byteLimit_;
    const std::size_t countLimit_;
    std::list<Kept> kept_;
    std::size_t bytes_ = 0;
};

}  // namespace orv

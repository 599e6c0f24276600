#pragma once

#include "Platform/Linux/SelectionContent.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct xcb_connection_t;

namespace orv {

// The clipboard's owner over a connection of its own, so that a large or slow transfer holds up only the
// thread that reads. A transfer larger than asked for is given up without its bytes coming here: what the
// owner wrote, whole or in parts, is deleted unread. An owner that stops answering is left with a window of
// its own, so that nothing it sends later is taken for the next transfer's. Used on one thread at a time.
class XcbSelectionSource final : public SelectionSource {
public:
    // How long the owner may take to answer one request, or to send the next part of a transfer.
    static constexpr std::chrono::milliseconds kAnswerTime{2000};

    // The display's selection of that name, its clipboard by default (the environment's display when the name is
    // empty); none when the display cannot be reached.
    //
    // Given a time for a read, the owner has that long for all its answers to one read, which begins with the
    // request for its targets, rather than kAnswerTime for each; once it is out, nothing more is asked. An owner
    // answers one request at a time and makes each type as it is asked: a request given up on still holds up the
    // next as long as it takes, and an image's types may take it seconds each.
    static std::unique_ptr<XcbSelectionSource> open(const std::string& displayName,
                                                    const std::string& selection = "CLIPBOARD",
                                                    std::optional<std::chrono::milliseconds> timeForARead = {});

    ~XcbSelectionSource() override;
    XcbSelectionSource(const XcbSelectionSource&) = delete;
    XcbSelectionSource& operator=(const XcbSelectionSource&) = delete;

    std::optional<std::vector<std::string>> targets() override;
    SelectionTransfer transfer(const std::string& target, std::size_t byteLimit) override;
    // Whether the selection's owner is the client whose window has the keyboard focus: a selection is the focused
    // application's only then.
    bool ownedByFocusedClient();

private:
    struct Property {
        std::uint8_t format = 0;
        std::uint32_t type = 0;
        PasteboardData bytes;
    };
    enum class Answer { converted, refused, silent };

    XcbSelectionSource(xcb_connection_t* connection, std::uint32_t root, const std::string& selection,
                       std::optional<std::chrono::milliseconds> timeForARead);
    void makeWindow();
    std::uint32_t atom(const std::string& name);
    std::string atomName(std::uint32_t atom);
    Answer convert(std::uint32_t target);
    std::optional<std::uint32_t> propertySize();
    std::optional<Property> takeProperty(std::uint32_t length);
    bool waitForNewPart(std::chrono::steady_clock::time_point deadline);
    SelectionTransfer transferIncrementally(std::size_t byteLimit);
    void dropIncrementalParts();

    xcb_connection_t* connection_;
    std::uint32_t root_;
    std::uint32_t window_ = 0;
    std::uint32_t selection_;
    std::uint32_t property_;
    std::uint32_t incr_;
    std::uint32_t targets_;
    const std::optional<std::chrono::milliseconds> timeForARead_;
    std::chrono::steady_clock::time_point readEnds_;
};

}  // namespace orv

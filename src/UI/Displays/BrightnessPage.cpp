#include "UI/Displays/BrightnessPage.hpp"

#include "UI/Displays/BrightnessDisplayRow.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/OVNotes.hpp"
#include "UI/Kit/OVRows.hpp"
#include "UI/Kit/OVToggle.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

constexpr int kBlockGap = 22;
constexpr int kLoadingGap = 24;
constexpr double kDisabledOpacity = 0.45;

// A small ring with a gap that turns while the displays are detected.
class Spinner : public QWidget {
public:
    explicit Spinner(QWidget* parent = nullptr) : QWidget(parent), timer_(new QTimer(this)) {
        setFixedSize(14, 14);
        timer_->setInterval(80);
        QObject::connect(timer_, &QTimer::timeout, this, [this] {
            angle_ = (angle_ + 30) % 360;
            update();
        });
        timer_->start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(qColor(OVColor::ink3), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(1.5, 1.5, 11, 11), -angle_ * 16, 270 * 16);
    }

private:
    QTimer* timer_;
    int angle_ = 0;
};

QWidget* loadingRow(const LocalizedBundle& texts) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, kLoadingGap, 0, kLoadingGap);
    layout->setSpacing(8);
    layout->addWidget(new Spinner);
    layout->addWidget(
        kitLabel(kitText(texts, "Detecting displays…"), kitFont(12.5, KitWeight::regular), OVColor::ink3));
    layout->addStretch(1);
    return row;
}

std::vector<DisplayId> idsOf(const std::vector<DisplayBrightnessController::Display>& displays) {
    std::vector<DisplayId> ids;
    for (const auto& display : displays) {
        ids.push_back(display.id);
    }
    return ids;
}

}  // namespace

BrightnessScreenView::BrightnessScreenView(const LocalizedBundle& texts,
                                           std::unique_ptr<DisplayBrightnessController> controller,
                                           DisplayVisualModesController& visualModes, SettingsStore& settings,
                                           bool hasGrayscaleMode, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      controller_(std::move(controller)),
      visualModes_(visualModes),
      settings_(settings),
      hasGrayscaleMode_(hasGrayscaleMode),
      boostEnabled_(settings.edrBoostEnabled()),
      contentColumn_(new QVBoxLayout) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new OVPageHeader(texts, "Brightness", "Adjust the brightness of each connected display."));
    contentColumn_->setContentsMargins(0, 0, 0, 0);
    contentColumn_->setSpacing(0);
    page->addLayout(contentColumn_);
    page->addStretch(1);

    subscriptions_.push_back(controller_->isLoading.subscribe([this](const bool&) { showState(); }));
    subscriptions_.push_back(controller_->displays.subscribe([this](const auto&) { showState(); }));
    subscriptions_.push_back(visualModes_.displayModes.subscribe([this](const auto&) { refreshVisualModes(); }));
    subscriptions_.push_back(visualModes_.grayscaleEnabled.subscribe([this](const bool&) { refreshVisualModes(); }));
    subscriptions_.push_back(visualModes_.grayscaleAvailable.subscribe([this](const bool& available) {
        if (available != grayscaleShownAvailable_) {
            shownState_.reset();
            showState();
        }
    }));
    // The store tells of a write before it stores the value, so the value is read on the next turn.
    subscriptions_.push_back(
        settings_.subscribe([this] { QTimer::singleShot(0, this, [this] { checkBoostSetting(); }); }));
    showState();
}

BrightnessScreenView::~BrightnessScreenView() = default;

void BrightnessScreenView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    visualModes_.reload(false);
}

void BrightnessScreenView::checkBoostSetting() {
    if (settings_.edrBoostEnabled() != boostEnabled_) {
        boostEnabled_ = settings_.edrBoostEnabled();
        controller_->refresh();
    }
}

void BrightnessScreenView::showState() {
    const auto& displays = controller_->displays.get();
    const auto state = BrightnessRules::pageState(controller_->isLoading.get(), displays);
    const bool sameRows = state == BrightnessRules::PageState::list && shownState_ == state &&
                          std::ranges::equal(idsOf(displays), rows_, {}, {}, &BrightnessDisplayRow::displayId);
    if (sameRows) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            rows_[i]->setDisplay(displays[i]);
        }
        boostSection_->setVisible(BrightnessRules::showsBoostSection(displays));
        boostToggle_->refresh();
        refreshVisualModes();
        return;
    }
    delete content_;
    rows_.clear();
    boostSection_ = nullptr;
    boostToggle_ = nullptr;
    grayscaleToggle_ = nullptr;
    shownState_ = state;
    switch (state) {
        case BrightnessRules::PageState::loading: content_ = loadingRow(texts_); break;
        case BrightnessRules::PageState::empty:
            content_ = new EmptyCard("display", "No displays detected.", "Connect a display, then reopen this screen.",
                                     texts_);
            break;
        case BrightnessRules::PageState::list: content_ = listContent(displays); break;
    }
    contentColumn_->addWidget(content_);
}

QWidget* BrightnessScreenView::listContent(const std::vector<DisplayBrightnessController::Display>& displays) {
    auto* content = new QWidget;
    auto* blocks = new QVBoxLayout(content);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(0);

    blocks->addWidget(new OVSectionTitle(texts_, "Displays"));
    auto* card = new OVRows;
    for (const auto& display : displays) {
        auto* row = new BrightnessDisplayRow(texts_, *controller_, visualModes_, display);
        rows_.push_back(row);
        card->addRow(row);
    }
    blocks->addWidget(card);
    blocks->addSpacing(kBlockGap);

    blocks->addWidget(new OVPrivacyNote("info.circle", false,
                                        noteText(texts_,
                                                 "Built-in brightness uses the system API. External monitors "
                                                 "are driven over DDC/CI — some panels and USB-C hubs don't "
                                                 "support it.")));
    blocks->addSpacing(kBlockGap);

    boostSection_ = new QWidget;
    auto* boost = new QVBoxLayout(boostSection_);
    boost->setContentsMargins(0, 0, 0, 0);
    boost->setSpacing(0);
    boost->addWidget(new OVSectionTitle(texts_, "Above 100%"));
    boostToggle_ = new OVToggle(
        {[this] { return settings_.edrBoostEnabled(); }, [this](const bool& on) { settings_.setEdrBoostEnabled(on); }});
    boost->addWidget(new OVRows({new OVSettingsRow(
        texts_, "Boost brightness above 100%",
        "On displays with HDR/EDR headroom, including built-in XDR and HDR-mode external monitors, push brightness "
        "above standard white. The boost shrinks as you raise base brightness.",
        {boostToggle_})}));
    boost->addSpacing(kBlockGap);
    boostSection_->setVisible(BrightnessRules::showsBoostSection(displays));
    blocks->addWidget(boostSection_);

    if (!hasGrayscaleMode_) {
        return content;
    }
    blocks->addWidget(new OVSectionTitle(texts_, "All displays"));
    const bool available = visualModes_.grayscaleAvailable.get();
    grayscaleShownAvailable_ = available;
    grayscaleToggle_ = new OVToggle({[this] { return visualModes_.grayscaleEnabled.get(); },
                                     [this](const bool& on) { visualModes_.setGrayscale(on); }});
    grayscaleToggle_->setEnabled(available);
    auto* dim = new QGraphicsOpacityEffect(grayscaleToggle_);
    dim->setOpacity(available ? 1.0 : kDisabledOpacity);
    grayscaleToggle_->setGraphicsEffect(dim);
    blocks->addWidget(new OVRows({new OVSettingsRow(
        texts_, "Grayscale", std::string(BrightnessRules::grayscaleHelp(available)), {grayscaleToggle_})}));
    return content;
}

void BrightnessScreenView::refreshVisualModes() {
    for (BrightnessDisplayRow* row : rows_) {
        row->refreshVisualMode();
    }
    if (grayscaleToggle_ != nullptr) {
        grayscaleToggle_->refresh();
    }
}

}  // namespace orv

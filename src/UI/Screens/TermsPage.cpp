#include "UI/Screens/TermsPage.hpp"

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/NotificationNames.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Screens/ConfirmationDialog.hpp"
#include "UI/Screens/ListCard.hpp"
#include "UI/Screens/SymbolLabel.hpp"
#include "UI/Screens/TermsWidgets.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace orv {
namespace {

using namespace TermsScreenContent;

constexpr int kMessageStrip = 8;
constexpr int kBlockedGap = 28;

const std::vector<TableColumn> kPairColumns = {{"", 28}, {"Pair", std::nullopt}, {"Stats", 110, true}, {"", 72, true}};
const std::vector<TableColumn> kBlockColumns = {
    {"Pair", std::nullopt}, {"Scope", 110}, {"Hits", 60, true}, {"", 72, true}};

QFont monospaced(double points, KitWeight weight = KitWeight::regular) {
    return kitFont(points, weight, true);
}

QWidget* pairText(const std::string& source, const std::string& replacement, const KitColor& arrow,
                  double arrowPoints) {
    auto* pair = new QWidget;
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(kitLabel(QString::fromStdString(source), monospaced(12), OVColor::ink));
    layout->addWidget(kitLabel(QStringLiteral("→"), monospaced(arrowPoints), arrow));
    layout->addWidget(kitLabel(QString::fromStdString(replacement), monospaced(12), OVColor::ink));
    return pair;
}

}  // namespace

TermsScreenView::TermsScreenView(const LocalizedBundle& texts, TermsPageServices services, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      services_(std::move(services)),
      model_(services_.learned, services_.blocked, services_.clock),
      badge_(new OVBadge(texts, {"", OVBadgeTone::neutral, false, true})),
      listHolder_(new QVBoxLayout) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new OVPageHeader(
        texts_, "My Terms",
        "Pairs Orvelandis applies to your typing. Created by Shift×2 fix-and-remember, or added by hand below.",
        badge_));
    page->addWidget(addForm());
    message_ = kitLabel({}, monospaced(11), OVColor::red);
    message_->setWordWrap(true);
    message_->setMinimumHeight(kMessageStrip);
    message_->setContentsMargins(0, 4, 0, kMessageStrip);
    page->addWidget(message_);
    page->addWidget(searchRow());
    page->addSpacing(10);
    listHolder_->setContentsMargins(0, 0, 0, 0);
    page->addLayout(listHolder_);
    page->addStretch(1);

    for (const std::string_view name :
         {kLearnedCorrectionsChangedNotification, kNegativeCorrectionsChangedNotification}) {
        subscriptions_.push_back(
            NotificationCenter::defaultCenter().addObserver(std::string(name), nullptr, [this](const Notification&) {
                model_.reload();
                rebuildLater();
            }));
    }
    showValidation();
    rebuild();
}

void TermsScreenView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    model_.reload();
    rebuild();
}

QWidget* TermsScreenView::addForm() {
    auto* form = new QWidget;
    auto* row = new QHBoxLayout(form);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(termsTextField(texts_, "Typed", "e.g. ghbdtn", OVColor::card, 26, &newSource_), 1);
    row->addWidget(kitLabel(QStringLiteral("→"), monospaced(12, KitWeight::semibold), OVColor::accent));
    row->addWidget(termsTextField(texts_, "Correction", "e.g. privet", OVColor::card, 26, &newReplacement_), 1);
    const auto submit = [this] {
        model_.submitNewPair(texts_);
        newSource_->setText(QString::fromStdString(model_.newSource));
        newReplacement_->setText(QString::fromStdString(model_.newReplacement));
        search_->setText(QString::fromStdString(model_.search));
        showValidation();
        rebuildLater();
    };
    addButton_ = new OVButton(texts_, {"Add pair", "plus", OVButtonStyle::primary, false, true, submit});
    row->addWidget(addButton_);
    for (QLineEdit* field : {newSource_, newReplacement_}) {
        QObject::connect(field, &QLineEdit::textEdited, this, [this] {
            model_.newSource = newSource_->text().toStdString();
            model_.newReplacement = newReplacement_->text().toStdString();
            showValidation();
        });
        QObject::connect(field, &QLineEdit::returnPressed, this, submit);
    }
    return form;
}

QWidget* TermsScreenView::searchRow() {
    auto* inside = new QWidget;
    auto* row = new QHBoxLayout(inside);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(6);
    row->addWidget(symbolLabel("magnifyingglass", 11, OVColor::ink4));
    search_ = new QLineEdit;
    search_->setFrame(false);
    search_->setFont(monospaced(12));
    search_->setAccessibleName(kitText(texts_, "Search"));
    search_->setPlaceholderText(kitText(texts_, "Search by typed or correction…"));
    QPalette palette = search_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, qColor(OVColor::ink));
    palette.setColor(QPalette::PlaceholderText, qColor(OVColor::ink5));
    search_->setPalette(palette);
    row->addWidget(search_, 1);
    auto* clear = new SymbolButton("xmark.circle.fill", 11, OVColor::ink4, [this] {
        search_->clear();
        model_.search.clear();
        clearSearch_->hide();
        rebuildLater();
    });
    clear->setAccessibleName(kitText(texts_, "Clear search"));
    clear->hide();
    clearSearch_ = clear;
    row->addWidget(clear);
    QObject::connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.search = text.toStdString();
        // Shown for any text, blanks included.
        clearSearch_->setVisible(!text.isEmpty());
        rebuildLater();
    });
    auto* surface = new KitSurface(inside, {OVColor::card, OVColor::lineStrong, 5});
    surface->setFixedHeight(28);
    return surface;
}

void TermsScreenView::showValidation() {
    const std::optional<std::string> shown = model_.shownValidationMessage(texts_);
    message_->setText(shown ? QString::fromStdString(*shown) : QString());
    addButton_->setEnabled(!model_.validationMessage(texts_));
}

void TermsScreenView::rebuildLater() {
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

void TermsScreenView::rebuild() {
    badge_->setContent(
        {pairCountText(model_.pairs().size(), services_.russianInterface()), OVBadgeTone::neutral, false, true});
    // The add form's duplicate check follows the pairs.
    showValidation();
    delete list_;
    saveEdit_ = nullptr;
    list_ = new QWidget;
    auto* column = new QVBoxLayout(list_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(learnedArea());
    if (!model_.blocked().empty()) {
        column->addSpacing(kBlockedGap);
        column->addWidget(blockedSection());
    }
    listHolder_->addWidget(list_);
}

QWidget* TermsScreenView::learnedArea() {
    if (model_.pairs().empty()) {
        return cardStyle(new EmptyCard("sparkles", "No pairs yet",
                                       emptyPairsHint(services_.settings.layoutSwitchTrigger(), texts_), texts_));
    }
    const std::vector<LearnedPairRow> shown = model_.filteredPairs();
    if (shown.empty()) {
        return cardStyle(
            new EmptyCard("magnifyingglass", "Nothing found", noMatchMessage(model_.search, texts_), texts_));
    }
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(pairsCard(shown));
    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(new OVButton(texts_, {"Forget all", "trash", OVButtonStyle::danger, true, false, [this] {
                                                 askToConfirm(this, texts_, "Forget all learned pairs?",
                                                              "This permanently deletes every learned (original → "
                                                              "fix) pair on this Mac. You can't undo this.",
                                                              "Forget all", [this] {
                                                                  model_.forgetAllPairs();
                                                                  rebuildLater();
                                                              });
                                             }}));
    toolbar->addStretch(1);
    // Only the ticked rows the search shows count: the user cannot see the others.
    toolbar->addWidget(new OVButton(
        texts_, {"Remove selected", "trash", OVButtonStyle::danger, true, model_.shownSelection().empty(), [this] {
                     model_.removeSelected();
                     rebuildLater();
                 }}));
    column->addLayout(toolbar);
    return area;
}

QWidget* TermsScreenView::pairsCard(const std::vector<LearnedPairRow>& rows) {
    std::vector<QWidget*> lines;
    for (const LearnedPairRow& row : rows) {
        lines.push_back(pairRow(row));
    }
    return listCard(texts_, kPairColumns, lines);
}

QWidget* TermsScreenView::pairRow(const LearnedPairRow& row) {
    const bool editing = model_.editingID() == row.id;
    auto* tick = new QCheckBox;
    tick->setChecked(model_.selection().contains(row.id));
    tick->setAccessibleName(QString::fromStdString(row.id));
    const std::string id = row.id;
    QObject::connect(tick, &QCheckBox::toggled, this, [this, id](bool on) {
        model_.setSelected(id, on);
        rebuildLater();
    });

    QWidget* pair = nullptr;
    auto* actions = new QWidget;
    auto* buttons = new QHBoxLayout(actions);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(4);
    if (editing) {
        pair = new QWidget;
        auto* fields = new QHBoxLayout(pair);
        fields->setContentsMargins(0, 0, 8, 0);
        fields->setSpacing(6);
        QLineEdit* source = nullptr;
        QLineEdit* replacement = nullptr;
        fields->addWidget(termsTextField(texts_, "Typed", "Typed", OVColor::cardRaised, 24, &source), 1);
        fields->addWidget(kitLabel(QStringLiteral("→"), monospaced(11), OVColor::accent));
        fields->addWidget(termsTextField(texts_, "Correction", "Correction", OVColor::cardRaised, 24, &replacement), 1);
        source->setText(QString::fromStdString(model_.editingSource));
        replacement->setText(QString::fromStdString(model_.editingReplacement));
        // A refused save changes nothing, and the fields keep the focus.
        const auto save = [this] {
            model_.saveEdit();
            if (!model_.editingID()) {
                rebuildLater();
            }
        };
        saveEdit_ = new RowIconButton(texts_, "checkmark", OVButtonStyle::standard, "Save learned correction", save);
        saveEdit_->setEnabled(model_.canSaveEdit());
        for (QLineEdit* field : {source, replacement}) {
            QObject::connect(field, &QLineEdit::textEdited, this, [this, source, replacement] {
                model_.editingSource = source->text().toStdString();
                model_.editingReplacement = replacement->text().toStdString();
                saveEdit_->setEnabled(model_.canSaveEdit());
            });
            QObject::connect(field, &QLineEdit::returnPressed, this, save);
        }
        buttons->addWidget(saveEdit_);
        buttons->addWidget(
            new RowIconButton(texts_, "xmark", OVButtonStyle::standard, "Cancel learned correction edit", [this] {
                model_.cancelEdit();
                rebuildLater();
            }));
    } else {
        pair = pairText(row.source, row.replacement, OVColor::accent, 11);
        buttons->addWidget(
            new RowIconButton(texts_, "pencil", OVButtonStyle::standard, "Edit learned correction", [this, row] {
                model_.beginEdit(row);
                rebuildLater();
            }));
        buttons->addWidget(
            new RowIconButton(texts_, "trash", OVButtonStyle::danger, "Remove learned correction", [this, row] {
                model_.removePair(row);
                rebuildLater();
            }));
    }

    auto* stats = new QWidget;
    auto* statsLayout = new QHBoxLayout(stats);
    statsLayout->setContentsMargins(0, 0, 0, 0);
    statsLayout->setSpacing(4);
    statsLayout->addWidget(kitLabel(QString::fromStdString(row.countText), monospaced(11), OVColor::ink4));
    statsLayout->addWidget(kitLabel(QStringLiteral("·"), monospaced(11), OVColor::ink4.opacity(0.5)));
    statsLayout->addWidget(
        kitLabel(QString::fromStdString(row.confidenceText), monospaced(11, KitWeight::semibold), OVColor::greenInk));

    return tableRow(kPairColumns, {tick, pair, stats, actions}, editing ? 6 : 8);
}

QWidget* TermsScreenView::blockedSection() {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->addWidget(new OVSectionTitle(texts_, "Blocked suggestions",
                                         "Pairs you said no to via Undo or triple-tap. Orvelandis never proposes them "
                                         "automatically. Remove a row to let the suggestion return."),
                      1);
    header->addWidget(new OVButton(texts_, {"Forget all blocks", "trash", OVButtonStyle::danger, true, false,
                                            [this] {
                                                askToConfirm(this, texts_, "Forget all blocked suggestions?",
                                                             "This permanently removes every blocked suggestion. "
                                                             "Orvelandis may propose those corrections again.",
                                                             "Forget all blocks", [this] {
                                                                 model_.forgetAllBlocks();
                                                                 rebuildLater();
                                                             });
                                            }}),
                      0, Qt::AlignTop);
    column->addLayout(header);
    std::vector<QWidget*> lines;
    for (const BlockedRow& row : model_.blocked()) {
        const bool sourceWide = row.mode == NegativeCorrectionMode::sourceWide;
        auto* scope =
            new OVBadge(texts_, sourceWide ? OVBadge::Content{"Source-wide", OVBadgeTone::red, true, false}
                                           : OVBadge::Content{"Pair only", OVBadgeTone::neutral, false, false});
        QWidget* remove = nullptr;
        if (sourceWide) {
            remove = new RowIconButton(texts_, "trash.slash", OVButtonStyle::danger,
                                       "Remove all blocks for this source", [this, source = row.source] {
                                           model_.removeBlocks(source);
                                           rebuildLater();
                                       });
        } else {
            remove = new RowIconButton(texts_, "trash", OVButtonStyle::danger, "Remove this block", [this, row] {
                model_.removeBlock(row);
                rebuildLater();
            });
        }
        QWidget* line = tableRow(
            kBlockColumns, {pairText(row.source, row.replacement, OVColor::red, 11), scope,
                            kitLabel(QString::fromStdString(row.countText), monospaced(11), OVColor::ink4), remove});
        lines.push_back(line);
    }
    column->addWidget(listCard(texts_, kBlockColumns, lines));
    return section;
}

void registerTermsPage(SettingsPageRegistry& pages, TermsPageServices services) {
    pages.registerPage(OVScreen::terms, [services](const LocalizedBundle& texts) -> QWidget* {
        return new TermsScreenView(texts, services);
    });
}

}  // namespace orv

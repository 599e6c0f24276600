#pragma once

#include "Support/Signal.hpp"
#include "UI/Screens/TermsPageRules.hpp"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace orv {

class ClockProtocol;
class LocalizedBundle;
class NegativeCorrectionsStore;
class OVBadge;
class OVButton;
class SettingsPageRegistry;
class SettingsStore;

// What the My Terms page works with; all of it outlives the page.
struct TermsPageServices {
    SettingsStore& settings;
    LearnedCorrectionsStore& learned;
    NegativeCorrectionsStore& blocked;
    const ClockProtocol& clock;
    // Whether the interface speaks Russian, for the count's noun.
    std::function<bool()> russianInterface;
};

// The My Terms page: the add form, the search, the learned pairs with their selection and in-place editing,
// and the blocked suggestions. It follows every change of the two stores, whoever makes it.
class TermsScreenView : public QWidget {
public:
    TermsScreenView(const LocalizedBundle& texts, TermsPageServices services, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* addForm();
    QWidget* searchRow();
    QWidget* learnedArea();
    QWidget* pairsCard(const std::vector<TermsScreenContent::LearnedPairRow>& rows);
    QWidget* pairRow(const TermsScreenContent::LearnedPairRow& row);
    QWidget* blockedSection();
    // The add form's message and button, after a keystroke; the rows stay.
    void showValidation();
    // Everything built from the stores, after the current event: the rows may hold the control that asked.
    void rebuildLater();
    void rebuild();

    const LocalizedBundle& texts_;
    TermsPageServices services_;
    TermsPageModel model_;
    OVBadge* badge_;
    QLineEdit* newSource_ = nullptr;
    QLineEdit* newReplacement_ = nullptr;
    OVButton* addButton_ = nullptr;
    QLabel* message_ = nullptr;
    QLineEdit* search_ = nullptr;
    QWidget* clearSearch_ = nullptr;
    QVBoxLayout* listHolder_;
    QWidget* list_ = nullptr;
    QWidget* saveEdit_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

void registerTermsPage(SettingsPageRegistry& pages, TermsPageServices services);

}  // namespace orv

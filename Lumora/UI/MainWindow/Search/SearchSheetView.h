#pragma once

#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QWidget>

class QVBoxLayout;

namespace Lumora {

class AppearanceProviding;
class SearchBarView;
class SearchViewModel;

// The search sheet: the search bar over the results of its model, each a button that opens
// the result.
class SearchSheetView final : public QWidget {
    Q_OBJECT

public:
    SearchSheetView(SearchViewModel &model, const LumoraLocalizable &texts, const AppearanceProviding &appearance,
                    QWidget *parent = nullptr);

    SearchBarView *searchBar() const { return m_searchBar; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showResults();

    SearchViewModel &m_model;
    // A copy: it stays valid whatever becomes of the caller's.
    LumoraLocalizable m_texts;
    const AppearanceProviding &m_appearance;
    SearchBarView *m_searchBar;
    QWidget *m_resultList;
    QVBoxLayout *m_resultLayout;
};

} // namespace Lumora

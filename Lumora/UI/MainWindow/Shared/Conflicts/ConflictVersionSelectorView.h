#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <QDialog>
#include <QList>

class QLabel;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ConflictBoxView;
class ConflictVersionSelectorViewModel;
class GenericErrorAlert;
class LoadingButton;
class PathInfoChipView;

// The sheet in which the user keeps one version of each conflicting file, one conflict at a time;
// after the last it sends every choice in one request.
//
// ConflictVersionSelectorView(container, errors, parent):
// - container: the services it resolves (texts, clock, analytics, engine jobs, cache, opener);
// - errors: the conflicts to resolve, in the order shown (none closes the sheet as it shows);
// - parent: the window it is modal over.
// Open it with open(); it deletes itself once closed. finished() says how: Accepted after the
// engine took the choices, Rejected after Close or Escape (nothing sent).
class ConflictVersionSelectorView final : public QDialog {
    Q_OBJECT

public:
    ConflictVersionSelectorView(QuorvantixDI::SimpleResolvable &container, QList<SynchroError> errors, QWidget *parent);

    ConflictVersionSelectorViewModel *viewModel() const { return m_viewModel; }
    QLabel *counterLabel() const { return m_counter; }
    LoadingButton *confirmButton() const { return m_confirm; }
    QPushButton *closeButton() const { return m_close; }
    // The two cards, online first, once the current conflict has loaded; none before.
    QList<ConflictBoxView *> cards() const;
    GenericErrorAlert *errorAlert() const { return m_alert; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void showConflictDetails();
    void showCards();
    void clearCards();

    MainWindowScreenServices m_services;
    ConflictVersionSelectorViewModel *m_viewModel;
    QLabel *m_counter;
    QWidget *m_details;
    QVBoxLayout *m_detailsColumn;
    PathInfoChipView *m_chip = nullptr;
    QHBoxLayout *m_cardsRow;
    // Says the current conflict could not be loaded, in place of its cards.
    QLabel *m_unavailable = nullptr;
    LoadingButton *m_confirm;
    QPushButton *m_close;
    GenericErrorAlert *m_alert;
    // The conflict whose chip and cards are shown, -1 for none.
    int m_detailsIndex = -1;
    int m_cardsIndex = -1;
    bool m_started = false;
};

} // namespace Lumora

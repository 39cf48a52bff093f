/*
 * Switches the page between the errors and a placeholder with a button back to the activities. The
 * view model is the one source: each change signal runs refresh, which reads the count and shows
 * either the scrolling form or the placeholder. The header and the list live in the form and exist
 * only while there are errors; they are created together, updated in place and dropped together.
 */
#include "Lumora/UI/MainWindow/Errors/ErrorsView.h"

#include "Lumora/UI/MainWindow/Errors/ErrorsHeaderView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsListView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "Platform/Async/Clock.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

ErrorsView::ErrorsView(CurrentSynchroProviding &currentSynchro, QuorvantixDI::SimpleResolvable &container,
                       QWidget *parent)
    : QWidget(parent), m_container(container), m_model(new ErrorsViewModel(currentSynchro, container, this)),
      m_form(new ScrollingForm(this))
{
    setObjectName(QStringLiteral("ErrorsView"));
    const LumoraLocalizable &texts = m_model->texts();
    m_form->column()->setContentsMargins(AppPadding::padding24, AppPadding::padding24, AppPadding::padding24,
                                         AppPadding::padding24);
    m_form->column()->setSpacing(AppPadding::padding12);
    // The stretch is added first, and the header and list are later inserted before it, so it
    // takes the spare height and keeps them at the top.
    m_form->column()->addStretch(1);

    m_empty = new ContentUnavailableView(
        LumoraResources::mountainsTreesSun().image(), kEmptyImageMaxWidth, texts.labelNoErrorsToFix(), std::nullopt,
        ContentUnavailableView::Action{texts.buttonSeeActivities(),
                                       [model = m_model] { model->navigateBackToActivities(); }},
        this);
    m_empty->setObjectName(QStringLiteral("QXContentUnavailableView"));
    m_empty->actionButton()->setObjectName(QStringLiteral("buttonSeeActivities"));
    m_empty->actionButton()->setAccessibleName(texts.buttonSeeActivities());

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_form);
    page->addWidget(m_empty);

    connect(m_model, &ErrorsViewModel::changed, this, &ErrorsView::refresh);
    // Draws the state the model already has, without waiting for its first change signal.
    refresh();
}

ErrorsView::~ErrorsView() = default;

void ErrorsView::refresh()
{
    const qsizetype count = m_model->errorsCount();
    // The two conditions exclude each other, so the form and the placeholder are never shown
    // together.
    m_form->setVisible(count > 0);
    m_empty->setVisible(count == 0);
    if (count == 0) {
        // Made anew when errors come back: the header's flags start false again.
        for (QWidget *gone : {static_cast<QWidget *>(m_header), static_cast<QWidget *>(m_list)}) {
            if (gone) {
                gone->hide();
                gone->deleteLater();
            }
        }
        // Cleared at once, although the widgets are deleted later, so that the next refresh cannot
        // update widgets on their way out. Counts of 3, 0 and 2 in turn give a first header and
        // list, none, then a second pair.
        m_header = nullptr;
        m_list = nullptr;
        return;
    }
    // Testing the header is enough, since the list is made and cleared with it.
    if (!m_header) {
        m_header = new ErrorsHeaderView(m_model->synchroDbId(), count, *m_model, m_container.resolve<Platform::Clock>(),
                                        m_form->widget());
        m_list = new ErrorsListView(m_model->errors(), m_model->isAdmin(), m_container, m_form->widget());
        // Positions 0 and 1 put the header above the list and both before the stretch.
        m_form->column()->insertWidget(0, m_header);
        m_form->column()->insertWidget(1, m_list);
        return;
    }
    // Can run on every change signal at little cost: the header rewrites its title only for a new
    // count, and the list redraws only for new ids or a new administrator flag.
    m_header->configure(m_model->synchroDbId(), count);
    m_list->setErrors(m_model->errors(), m_model->isAdmin());
}

} // namespace Lumora

/*
 * Lays out the update row and ties it to its model. Showing the row starts the model's following
 * and hiding it ends it, a click on the button goes to updateApp(), and each changed() leads to
 * refresh(), which redraws the text, the button and the alert from the model.
 */
#include "Lumora/UI/PreferencesWindow/General/VersionManagementView.h"

#include "Lumora/UI/PreferencesWindow/General/VersionManagementModel.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"
#include "LumoraResources/Symbols/TextArgument.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace Lumora {

VersionManagementView::VersionManagementView(std::shared_ptr<UpdaterRequesting> updater,
                                             PreferencesRepository &repository, const LumoraLocalizable &texts,
                                             QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QWidget(parent), m_texts(texts),
      m_model(new VersionManagementModel(std::move(updater), repository, container, this)),
      m_labels(new LabelContainerView(texts.updateSettings(), texts.appUpToDate(), this)),
      m_updateButton(new QPushButton(texts.buttonUpdate(), this))
{
    setObjectName(QStringLiteral("VersionManagementView"));
    m_labels->descriptionLabel()->setObjectName(QStringLiteral("updateSubtitle"));
    m_updateButton->setObjectName(QStringLiteral("buttonUpdate"));
    m_updateButton->setAccessibleName(texts.buttonUpdate());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_labels, 1);
    row->addWidget(m_updateButton, 0, Qt::AlignVCenter);

    connect(m_updateButton, &QPushButton::clicked, m_model, &VersionManagementModel::updateApp);
    connect(m_model, &VersionManagementModel::changed, this, &VersionManagementView::refresh);
    // Must exist before the first refresh(), which uses it unchecked.
    m_errorAlert = new GenericErrorAlert(m_model->isShowingInstallerErrorBinding(), texts.errorStartingInstaller(),
                                         QString(), this);
    m_errorAlert->setAlertName(QStringLiteral("errorStartingInstaller"));
    // No signal has come yet, so the first drawing is made by hand: the model holds no version,
    // which gives the up-to-date text and a hidden button.
    refresh();
}

void VersionManagementView::refresh()
{
    const bool showsUpdate = m_model->showsUpdate();
    // The version is read only when showsUpdate() is true, which includes that one is held.
    m_labels->descriptionLabel()->setText(showsUpdate ? m_texts.updateAvailable(m_model->newVersionInfo()->tag())
                                                      : m_texts.appUpToDate());
    m_updateButton->setVisible(showsUpdate);
    m_errorAlert->refresh();
}

void VersionManagementView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimized window is restored; only
    // a show made by the application counts.
    if (!event->spontaneous())
        m_model->appear();
}

void VersionManagementView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Has to filter as showEvent() does: if a spontaneous hide ended the following, the
    // spontaneous show after it would not start it again.
    if (!event->spontaneous())
        m_model->disappear();
}

} // namespace Lumora

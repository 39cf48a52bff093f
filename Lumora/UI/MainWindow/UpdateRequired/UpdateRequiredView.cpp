/*
 * Lays out an illustration, a title, a description and three alternative action widgets, and lets
 * the model decide which of the three is seen. Clicks go to the model and its changed signal comes
 * back to bind, so the view keeps no copy of the updater state. The first showing makes the model
 * ask for that state. The illustration and the card are coloured for the current appearance, or
 * for the light one when there is no appearance object, and both are redone when it changes.
 */
#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredView.h"
#include "LumoraCoreUI/Painting/CardPainting.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {

constexpr int kOuterInset = AppPadding::padding16;
constexpr int kCardInset = AppPadding::padding24;
constexpr int kRowSpacing = AppPadding::padding32;
constexpr int kTextSpacing = AppPadding::padding16;

// The monochrome illustration in the text colour of the appearance in force.
QPixmap tintedIllustration(const QIcon &image, const QColor &color)
{
    // The maximum width serves for both sides, so the icon is asked for a square of 160 by 160.
    return tintedPixmap(
        image, QSize(UpdateRequiredView::kIllustrationMaximumWidth, UpdateRequiredView::kIllustrationMaximumWidth),
        color);
}

QLabel *updateRequiredLine(const QString &text, const QString &name, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Without this a QLabel guesses the format and would render text that looks like markup as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

UpdateRequiredView::UpdateRequiredView(UpdateRequiredModel &model, const MainWindowScreenServices &services,
                                       QWidget *parent)
    : QWidget(parent), m_model(model), m_appearance(services.appearance), m_progressRow(new QWidget(this)),
      m_downloadManuallyButton(new QPushButton(services.texts.buttonDownloadManually(), this)),
      m_updateNowButton(new BorderedProminentButton(services.texts.buttonUpdateNow(), this))
{
    setObjectName(QStringLiteral("UpdateRequiredView"));

    auto *illustration = new QLabel(this);
    illustration->setObjectName(QStringLiteral("illustration"));
    illustration->setAlignment(Qt::AlignCenter);
    const QIcon image = LumoraResources::foldersStackArrowsCounterclockwise().image();
    // A guarded pointer, because the lambda below is kept by the connection and may also be built
    // with no appearance at all; null then falls back to light.
    QPointer<AppearanceProviding> appearance(m_appearance);
    auto paintIllustration = [illustration, image, appearance] {
        illustration->setPixmap(tintedIllustration(
            image,
            asColor(ColorToken::textPrimary).resolved(appearance ? appearance->appearance() : Appearance::light)));
    };
    // The signal reports later changes alone, so the first pixmap has to be made by hand. With the
    // label as the connection's context, the repainting ends when the label is destroyed.
    paintIllustration();
    if (appearance)
        connect(appearance, &AppearanceProviding::appearanceChanged, illustration, paintIllustration);
    // Decoration only: nothing for assistive technologies to read.
    illustration->setAccessibleName(QString());

    auto *title = updateRequiredLine(services.texts.updateRequiredTitle(), QStringLiteral("updateRequiredTitle"),
                                     Font::Tokens::titleEmphasized(), this);
    auto *description = updateRequiredLine(services.texts.updateRequiredDescription(),
                                           QStringLiteral("updateRequiredDescription"), Font::Tokens::body(), this);
    // WindowText is the palette role a QLabel draws its text with.
    services.follow(title, QPalette::WindowText, ColorToken::textPrimary);
    services.follow(description, QPalette::WindowText, ColorToken::textPrimary);

    m_progressRow->setObjectName(QStringLiteral("buttonDownloadInProgress"));
    auto *progressLayout = new QHBoxLayout(m_progressRow);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    auto *spinner = new Spinner(services.clock, Spinner::kSmall, m_progressRow);
    spinner->setObjectName(QStringLiteral("spinner"));
    progressLayout->addWidget(spinner);
    progressLayout->addWidget(updateRequiredLine(services.texts.buttonDownloadInProgress(),
                                                 QStringLiteral("downloadInProgressLabel"), Font::Tokens::body(),
                                                 m_progressRow));

    m_downloadManuallyButton->setObjectName(QStringLiteral("buttonDownloadManually"));
    m_updateNowButton->setObjectName(QStringLiteral("buttonUpdateNow"));
    // The prominent button: Return presses it.
    m_updateNowButton->setDefault(true);
    connect(m_downloadManuallyButton, &QPushButton::clicked, &m_model, &UpdateRequiredModel::downloadManually);
    connect(m_updateNowButton, &QPushButton::clicked, &m_model, &UpdateRequiredModel::updateApp);

    auto *layout = new QVBoxLayout(this);
    // The outer inset is the gap around the card that paintEvent draws, and the card inset keeps
    // the content off the card's edge. Both must be added here, because the layout knows nothing
    // of the painted card.
    layout->setContentsMargins(kOuterInset + kCardInset, kOuterInset + kCardInset, kOuterInset + kCardInset,
                               kOuterInset + kCardInset);
    layout->setSpacing(kRowSpacing);
    layout->addStretch(1);
    layout->addWidget(illustration, 0, Qt::AlignHCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(kTextSpacing);
    texts->addWidget(title);
    texts->addWidget(description);
    layout->addLayout(texts);
    auto *actions = new QHBoxLayout;
    // The stretches on both sides centre whichever action is visible. Hidden widgets take no room
    // in a layout, so the three can share one row.
    actions->addStretch(1);
    actions->addWidget(m_progressRow);
    actions->addWidget(m_downloadManuallyButton);
    actions->addWidget(m_updateNowButton);
    actions->addStretch(1);
    layout->addLayout(actions);
    layout->addStretch(1);

    // The card is drawn by paintEvent and not by a child widget, so a change of appearance has to
    // ask for a repaint.
    if (m_appearance)
        connect(m_appearance, &AppearanceProviding::appearanceChanged, this, qOverload<>(&QWidget::update));
    connect(&m_model, &UpdateRequiredModel::changed, this, &UpdateRequiredView::bind);
    // The model may hold a state already and signals changes alone, so the first binding is made
    // directly.
    bind();
}

void UpdateRequiredView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event comes each time the widget is shown again. The question is asked once, and
    // later states reach the model through its subscription.
    if (m_hasAppeared)
        return;
    m_hasAppeared = true;
    m_model.loadInitialState();
}

void UpdateRequiredView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    paintCard(painter, *this, QRectF(rect()).adjusted(kOuterInset, kOuterInset, -kOuterInset, -kOuterInset),
              kCornerRadius, m_appearance ? m_appearance->appearance() : Appearance::light);
}

// actionRow returns a single value, so exactly one of the three widgets is made visible. After a
// failed install the model enables the update button again, but outside a download the row is
// downloadManually by then, so that button stays hidden.
void UpdateRequiredView::bind()
{
    const UpdateRequiredModel::ActionRow row = m_model.actionRow();
    m_progressRow->setVisible(row == UpdateRequiredModel::ActionRow::downloadInProgress);
    m_downloadManuallyButton->setVisible(row == UpdateRequiredModel::ActionRow::downloadManually);
    m_updateNowButton->setVisible(row == UpdateRequiredModel::ActionRow::updateNow);
    m_updateNowButton->setEnabled(!m_model.buttonInstallIsDisabled());
}

} // namespace Lumora

/*
 * Lays out the common frame of an onboarding step and switches its bottom area between the buttons
 * and a loading row. The constructor builds a column of title, description and bottom area, which
 * derived steps extend through stackLayout and addLoadingAccessory. Showing or hiding the loading
 * label only changes the current page of a stacked layout, so the visibility a step gave its
 * buttons is left alone. Return is handled here for the whole frame and depends on that same page
 * being shown.
 */
#include "Lumora/UI/MainWindow/Onboarding/OnboardingStepViewController.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "LumoraCoreUI/Widgets/Labels/LoadingLabelView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace Lumora {

// The initialisers rely on member order: m_services comes first because the loading label reads
// it, and each container precedes its children. m_buttonsStack and m_loadingPlace start without a
// parent and get one when added to the stacked layout below.
OnboardingStepViewController::OnboardingStepViewController(MainWindowScreenServices services, QWidget *parent)
    : BaseViewController(parent), m_services(std::move(services)), m_stackView(new QWidget(this)),
      m_stackLayout(new QVBoxLayout(m_stackView)), m_titleLabel(new QLabel(m_stackView)),
      m_descriptionLabel(new QLabel(m_stackView)), m_buttonsStack(new QWidget),
      m_primaryButton(new BorderedProminentButton(m_buttonsStack)),
      m_secondaryButton(new BorderlessButton(m_buttonsStack)), m_loadingPlace(new QWidget),
      m_loadingButtonsLabel(new LoadingLabelView(QString(), m_services.clock, m_services.appearance, m_loadingPlace))
{
    m_stackView->setObjectName(QStringLiteral("stackView"));
    m_stackView->setMinimumWidth(kMinimumStackWidth);
    m_stackView->setMaximumWidth(kMaximumStackWidth);
    m_stackLayout->setContentsMargins(0, 0, 0, 0);
    // No general spacing, since the gaps differ and are added as items of their own. Title, gap,
    // description, gap and buttons take indexes 0 to 4, so inserting at count() - 1 puts content
    // directly above the buttons.
    m_stackLayout->setSpacing(0);

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(Font::Tokens::largeTitleEmphasized());
    m_titleLabel->setWordWrap(true);
    m_services.follow(m_titleLabel, QPalette::WindowText, ColorToken::textPrimary);
    m_stackLayout->addWidget(m_titleLabel);
    m_stackLayout->addSpacing(kTitleSpacing);

    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_descriptionLabel->setTextFormat(Qt::PlainText);
    m_descriptionLabel->setFont(Font::Tokens::body());
    m_descriptionLabel->setWordWrap(true);
    m_services.follow(m_descriptionLabel, QPalette::WindowText, ColorToken::textSecondary);
    m_stackLayout->addWidget(m_descriptionLabel);
    m_stackLayout->addSpacing(kDescriptionSpacing);

    // The row and the loading label share one place: the taller of the two sets its height, so
    // swapping them moves nothing, and a button hidden by its step keeps its own hidden flag.
    m_buttonsStack->setObjectName(QStringLiteral("buttonsStack"));
    auto *row = new QHBoxLayout(m_buttonsStack);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kButtonSpacing);
    row->addWidget(m_secondaryButton, 0, Qt::AlignVCenter);
    row->addWidget(m_primaryButton, 0, Qt::AlignVCenter);
    // Takes the spare width, keeping both buttons together at the leading side. When the secondary
    // one is hidden, the primary one moves into its place.
    row->addStretch(1);
    m_secondaryButton->setObjectName(QStringLiteral("secondaryButton"));
    m_primaryButton->setObjectName(QStringLiteral("primaryButton"));
    m_primaryButton->setDefault(true);

    m_loadingButtonsLabel->setObjectName(QStringLiteral("loadingButtonsLabel"));
    // The label with what a step puts after it, in a row of their own.
    m_loadingPlace->setObjectName(QStringLiteral("loadingPlace"));
    auto *loadingRow = new QHBoxLayout(m_loadingPlace);
    loadingRow->setContentsMargins(0, 0, 0, 0);
    loadingRow->setSpacing(kButtonSpacing);
    loadingRow->addWidget(m_loadingButtonsLabel, 0, Qt::AlignVCenter);
    // Must stay the last item of this row: addLoadingAccessory inserts just before it.
    loadingRow->addStretch(1);
    auto *buttonsPlace = new QWidget(m_stackView);
    buttonsPlace->setObjectName(QStringLiteral("buttonsPlace"));
    m_buttonsPlace = new QStackedLayout(buttonsPlace);
    m_buttonsPlace->setContentsMargins(0, 0, 0, 0);
    m_buttonsPlace->addWidget(m_buttonsStack);
    m_buttonsPlace->addWidget(m_loadingPlace);
    m_buttonsPlace->setCurrentWidget(m_buttonsStack);
    m_stackLayout->addWidget(buttonsPlace);

    // 64 from the leading edge, at least 64 before the trailing one, at least 32 above and below,
    // centred vertically.
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch(1);
    column->addWidget(m_stackView);
    column->addStretch(1);
    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(kLeadingMargin, kVerticalMargin, kLeadingMargin, kVerticalMargin);
    frame->setSpacing(0);
    // The column gets extra width first, up to its maximum. In a frame 800 wide, 800 - 64 - 64
    // leaves 672; the content takes 500 and the trailing stretch the other 172.
    frame->addLayout(column, 1);
    frame->addStretch(0);
    m_stackView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void OnboardingStepViewController::showLoadingButtonsLabel(const QString &text)
{
    // The text is set before the page is switched, so the row does not appear with an earlier
    // text.
    m_loadingButtonsLabel->setStringValue(text);
    m_loadingButtonsLabel->setAccessibleName(text);
    m_buttonsPlace->setCurrentWidget(m_loadingPlace);
}

void OnboardingStepViewController::hideLoadingButtonsLabel()
{
    m_buttonsPlace->setCurrentWidget(m_buttonsStack);
}

void OnboardingStepViewController::addLoadingAccessory(QWidget *accessory)
{
    // The cast relies on the constructor giving m_loadingPlace a QHBoxLayout; another layout type
    // there would make it invalid.
    auto *row = static_cast<QHBoxLayout *>(m_loadingPlace->layout());
    // Label and stretch make a count of 2, so the first accessory goes to index 1, and a second
    // one to index 2. Accessories thus keep the order in which they were added.
    row->insertWidget(row->count() - 1, accessory, 0, Qt::AlignVCenter);
}

void OnboardingStepViewController::setButtonTitle(QPushButton *button, const QString &title)
{
    button->setText(title);
    button->setAccessibleName(title);
}

void OnboardingStepViewController::keyPressEvent(QKeyEvent *event)
{
    // Return presses the primary button wherever the focus is, unless what has the focus took
    // the key itself (a link, a focused button).
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // While the loading row is shown the primary button is not visible, so Return cannot start the
    // step's action a second time. A disabled or hidden button is likewise left alone, and the key
    // goes on to the base class.
    if (isReturn && event->modifiers() == Qt::NoModifier && m_primaryButton->isVisible() &&
        m_primaryButton->isEnabled()) {
        m_primaryButton->click();
        event->accept();
        return;
    }
    BaseViewController::keyPressEvent(event);
}

} // namespace Lumora

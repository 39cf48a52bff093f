/*
 * Builds a clickable row out of labels and a layout on top of a bare button. The button supplies
 * the click handling, the children supply the whole appearance, and the layout supplies the size.
 * The labels let the mouse through, so a click on them reaches the button and runs the navigation
 * callback.
 */
#include "LumoraCoreUI/Widgets/Forms/FormNavigationCell.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Assets/SystemSymbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kFormChevronSide = 12;
}

// An absent description creates no label, so descriptionLabel() returns null. An empty description
// string still creates one.
FormNavigationCell::FormNavigationCell(const QString &title, std::optional<QString> description,
                                       std::function<void()> navigate, QWidget *parent)
    : QAbstractButton(parent), m_title(plainLabel(title, QFont(), this))
{
    setObjectName(QStringLiteral("FormNavigationCell"));
    setText(title);
    // The title is drawn by a child label, so the name is set on the row itself for assistive
    // tools.
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setFont(font());

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(AppPadding::titleToSubtitle);
    // Given more height than they need, the texts stay together in its middle.
    texts->addStretch(1);
    texts->addWidget(m_title);
    if (description) {
        m_description = plainLabel(*description, Font::Tokens::callout(), this);
        m_description->setObjectName(QStringLiteral("description"));
        m_description->setWordWrap(true);
        setForeground(m_description, ColorToken::textSecondary);
        texts->addWidget(m_description);
    }
    texts->addStretch(1);
    auto *chevron = new QLabel(this);
    chevron->setObjectName(QStringLiteral("chevron"));
    chevron->setFixedSize(kFormChevronSide, kFormChevronSide);
    chevron->setPixmap(
        tintedPixmap(SystemSymbols::image(SystemSymbols::chevronForward), QSize(kFormChevronSide, kFormChevronSide),
                     // The primary text colour: a thin small symbol in a lighter one stays under 3:1.
                     asColor(ColorToken::textPrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette()))));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->addLayout(texts, 1);
    row->addWidget(chevron, 0, Qt::AlignVCenter);
    // The texts and the chevron only show: every click lands on the row itself.
    for (QLabel *label : findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With an empty callback the row is still clickable but has nothing to call.
    if (navigate)
        connect(this, &QAbstractButton::clicked, this, [navigate = std::move(navigate)] { navigate(); });
}

FormNavigationCell::FormNavigationCell(const QString &title, std::function<void()> navigate, QWidget *parent)
    : FormNavigationCell(title, std::nullopt, std::move(navigate), parent)
{
}

// Both size functions read the layout that the constructor installs, so the row must keep one.
QSize FormNavigationCell::sizeHint() const
{
    return layout()->sizeHint();
}

QSize FormNavigationCell::minimumSizeHint() const
{
    return layout()->minimumSize();
}

// QAbstractButton leaves this function pure virtual, so an override is needed even though it
// paints nothing.
void FormNavigationCell::paintEvent(QPaintEvent *)
{
    // A plain button: the children draw everything.
}

} // namespace Lumora

#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroLabelView.h"

#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Images/SymbolView.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QGridLayout>
#include <QLabel>

namespace Lumora {

namespace {

constexpr int kSpacing = 8;
constexpr int kWarningSide = 16;

// One line of text cut with an ellipsis at whatever width the row gives it; it never asks
// for more than that.
class OneLineLabel final : public QLabel {
public:
    OneLineLabel(QString text, const QFont &font, QWidget *parent) : QLabel(parent), m_full(std::move(text))
    {
        setTextFormat(Qt::PlainText);
        setFont(font);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setMinimumWidth(0);
        setToolTip(plainToolTip(m_full));
        setText(m_full);
    }

    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(m_full), fontMetrics().height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(m_full, Qt::ElideRight, width()));
    }

private:
    QString m_full;
};

} // namespace

SynchroLabelView::SynchroLabelView(const SynchroSelectorItem &item, Options options, QWidget *parent)
    : QWidget(parent), m_synchroId(item.id()),
      m_badge(new BadgeView(item.icon.swiftUIImage(), item.iconColor, BadgeView::Style{12, 20, 4}, options.showErrorDot,
                            std::make_shared<SystemPlatformFeatures>(), this)),
      m_title(new OneLineLabel(item.title, Font::Tokens::body(), this))
{
    setObjectName(QStringLiteral("SynchroLabelView"));
    m_badge->setObjectName(QStringLiteral("badge"));
    m_title->setObjectName(QStringLiteral("title"));
    // On the selected row's accent fill, the ink made for it; every text role is set, since a
    // label in a button otherwise draws in the button's text colour.
    setForeground(m_title, options.isSelected ? ColorToken::actionOnPrimary : ColorToken::textPrimary);

    // The badge and the warning share the title's row, so both centre on the title line and
    // not on the two-line block.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(kSpacing);
    layout->setVerticalSpacing(0);
    layout->addWidget(m_badge, 0, 0, Qt::AlignVCenter);
    layout->addWidget(m_title, 0, 1, Qt::AlignVCenter);
    layout->setColumnStretch(1, 1);
    if (item.subtitle) {
        auto *subtitle = new OneLineLabel(*item.subtitle, Font::Tokens::subheadline(), this);
        subtitle->setObjectName(QStringLiteral("subtitle"));
        setForeground(subtitle, options.isSelected ? ColorToken::actionOnPrimary : ColorToken::textSecondary);
        layout->addWidget(subtitle, 1, 1);
    }
    if (options.shouldShowNotification && item.notification) {
        auto *warning = new SymbolView(LumoraResources::alert().swiftUIImage(), ColorToken::statusMediumWarning,
                                       kWarningSide, this);
        warning->setObjectName(QStringLiteral("warning"));
        layout->addWidget(warning, 0, 2, Qt::AlignVCenter);
    }
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace Lumora

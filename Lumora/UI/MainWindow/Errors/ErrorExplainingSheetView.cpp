/*
 * Lays out a dialog that explains an error: a scrolling column with the title, the description and
 * a box per cause, above a toolbar that stays in place. The constructor builds everything once,
 * calling explanationBox() for each cause and noting the remedy label it hands back, which
 * remedyLabel() later finds by id. The main button passes its click to the handler it was given
 * and does not close the sheet itself.
 */
#include "Lumora/UI/MainWindow/Errors/ErrorExplainingSheetView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Images/SymbolView.h"
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kExplainingArrowSize = 12;

// Returns the box and hands its remedy label back through the reference parameter, so the caller
// can register it without searching the widget tree.
QWidget *explanationBox(const ErrorExplainingSheetView::Explanation &explanation,
                        std::shared_ptr<Platform::URLOpening> opener, StyledTextLabel *&remedy, QWidget *parent)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(QStringLiteral("explanation_%1").arg(explanation.id));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(AppPadding::padding8, AppPadding::padding8, AppPadding::padding8, AppPadding::padding8);
    column->setSpacing(AppPadding::padding8);

    auto *title = plainLabel(explanation.title, Font::Tokens::bodyEmphasized(), box);
    title->setWordWrap(true);
    setForeground(title, ColorToken::textPrimary);
    column->addWidget(title);

    // The row starts without a parent; addLayout() below attaches it to the column, which then
    // owns it.
    auto *row = new QHBoxLayout;
    row->setSpacing(AppPadding::padding4);
    auto *arrow =
        new SymbolView(LumoraResources::arrowRight().image(), ColorToken::textTertiary, kExplainingArrowSize, box);
    arrow->setFixedSize(kExplainingArrowSize, kExplainingArrowSize);
    row->addWidget(arrow, 0, Qt::AlignVCenter);
    // opener is this function's own copy of the shared pointer, so moving it leaves the caller's
    // pointer intact for the next box.
    remedy = new StyledTextLabel(explanation.description, std::move(opener), box);
    remedy->setObjectName(QStringLiteral("remedy_%1").arg(explanation.id));
    remedy->setFont(Font::Tokens::callout());
    setForeground(remedy, ColorToken::textPrimary);
    // A remedy without a link is plain text, out of the Tab chain.
    if (explanation.description.links().isEmpty())
        remedy->setFocusPolicy(Qt::NoFocus);
    // The stretch of 1 gives the text all the width left beside the fixed-size arrow.
    row->addWidget(remedy, 1);
    column->addLayout(row);
    return box;
}
} // namespace

ErrorExplainingSheetView::ErrorExplainingSheetView(const QString &objectName, const QString &title,
                                                   const QString &description, const QList<Explanation> &explanations,
                                                   Action mainAction, std::shared_ptr<Platform::URLOpening> linkOpener,
                                                   const LumoraLocalizable &texts, QWidget *parent)
    : SheetDialog(objectName, parent)
{
    setWindowTitle(title);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("explainingScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, which is what makes the word-wrapped labels break
    // their lines instead of running past the edge with the horizontal bar off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBounceBehaviorBasedOnSize(scroll);
    auto *content = new QWidget(scroll);
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(0);

    auto *explaining = new QWidget(content);
    // This name belongs to the inner column; the dialog itself carries the objectName passed by
    // the subclass.
    explaining->setObjectName(QStringLiteral("ErrorExplainingSheetView"));
    auto *column = new QVBoxLayout(explaining);
    column->setContentsMargins(AppPadding::padding16, AppPadding::padding16, AppPadding::padding16,
                               AppPadding::padding16);
    column->setSpacing(AppPadding::padding16);
    auto *header = new QVBoxLayout;
    header->setSpacing(AppPadding::padding8);
    auto *titleLabel = plainLabel(title, Font::Tokens::title3Emphasized(), explaining);
    titleLabel->setObjectName(QStringLiteral("sheetTitle"));
    titleLabel->setWordWrap(true);
    setForeground(titleLabel, ColorToken::textPrimary);
    auto *descriptionLabel = plainLabel(description, Font::Tokens::body(), explaining);
    descriptionLabel->setObjectName(QStringLiteral("sheetDescription"));
    descriptionLabel->setWordWrap(true);
    setForeground(descriptionLabel, ColorToken::textPrimary);
    header->addWidget(titleLabel);
    header->addWidget(descriptionLabel);
    column->addLayout(header);
    for (const Explanation &explanation : explanations) {
        StyledTextLabel *remedy = nullptr;
        column->addWidget(explanationBox(explanation, linkOpener, remedy, explaining));
        m_remedies.append({explanation.id, remedy});
    }
    m_content->addWidget(explaining);
    // The stretch takes the spare height, which keeps the causes at the top when they are shorter
    // than the viewport.
    m_content->addStretch(1);
    scroll->setWidget(content);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // Only the scroll area stretches, so the toolbar added last stays visible below it however
    // long the causes are.
    page->addWidget(scroll, 1);
    QPushButton *main = mainActionButton(mainAction.title, mainAction.objectName, this);
    connect(main, &QPushButton::clicked, this, [handler = std::move(mainAction.handler)] {
        // Calling an empty std::function would throw, so a sheet without a handler gets a button
        // that does nothing.
        if (handler)
            handler();
    });
    addToolbar(page, texts, main);
}

StyledTextLabel *ErrorExplainingSheetView::remedyLabel(int id) const
{
    // A linear search in the order of the causes: with duplicate ids the first one wins, and an
    // unknown id gives null.
    for (const auto &[remedyId, label] : m_remedies) {
        if (remedyId == id)
            return label;
    }
    return nullptr;
}

} // namespace Lumora

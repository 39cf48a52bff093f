/*
 * Lays an icon, a text field and a clear button over a painted plate and reports every change of
 * the text. The field holds the only copy of the text: typing, the clear button and
 * setSearchText() all end in its textChanged signal, whose handler refreshes the button and then
 * emits searchTextChanged().
 */
#include "Lumora/UI/MainWindow/Search/SearchBarView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Images/SymbolView.h"
#include "LumoraResources/Assets/SystemSymbols.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace Lumora {

namespace {

// Empty space outside the plate; the layout margins and paintEvent() both use it and must agree,
// or the contents slip off the plate.
constexpr int searchBarOuterPadding = 16;
constexpr int searchBarInnerPadding = 12;
constexpr int searchBarCornerRadius = 16;
constexpr int searchBarIconSize = 16;

} // namespace

SearchBarView::SearchBarView(const LumoraLocalizable &texts, QWidget *parent)
    : QWidget(parent), m_field(new QLineEdit(this)), m_clearButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("SearchBarView"));
    // 36 for the plate plus 16 above and below it makes 68.
    setFixedHeight(fixedHeight + 2 * searchBarOuterPadding);

    auto *glass = new SymbolView(SystemSymbols::image(SystemSymbols::magnifyingglass), ColorToken::textSecondary,
                                 searchBarIconSize, this);
    glass->setObjectName(QStringLiteral("magnifyingGlass"));
    glass->setAccessibleName(QString());

    m_field->setObjectName(QStringLiteral("searchText"));
    m_field->setPlaceholderText(texts.searchPlaceholder());
    // The field draws no frame, focus ring or background of its own, so the plate from
    // paintEvent() shows through.
    m_field->setFrame(false);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setStyleSheet(QStringLiteral("background: transparent;"));

    m_clearButton->setObjectName(QStringLiteral("accessibilitySearchClear"));
    m_clearButton->setAccessibleName(texts.accessibilitySearchClear());
    m_clearButton->setIcon(tintedIcon(SystemSymbols::image(SystemSymbols::xmarkCircleFill), ColorToken::textTertiary));
    m_clearButton->setAutoRaise(true);
    m_clearButton->setCursor(Qt::ArrowCursor);
    // A click on the button leaves the keyboard focus in the field, so typing can go on after
    // clearing.
    m_clearButton->setFocusPolicy(Qt::NoFocus);

    auto *layout = new QHBoxLayout(this);
    // Each side takes 16 outside the plate and 12 within it, 28 together; above and below only the
    // outer 16 counts, which leaves the children the plate's full 36.
    layout->setContentsMargins(searchBarOuterPadding + searchBarInnerPadding, searchBarOuterPadding,
                               searchBarOuterPadding + searchBarInnerPadding, searchBarOuterPadding);
    layout->setSpacing(8);
    layout->addWidget(glass);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_clearButton);

    // The button is refreshed first, so it already matches the text when listeners run.
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        updateClearButton();
        Q_EMIT searchTextChanged(text);
    });
    connect(m_clearButton, &QToolButton::clicked, this, [this] { m_field->clear(); });
    // No textChanged has fired for the initially empty field, so the button is hidden here.
    updateClearButton();
}

QString SearchBarView::searchText() const
{
    return m_field->text();
}

void SearchBarView::setSearchText(const QString &text)
{
    // setText() moves the cursor to the end and clears the undo history, so writing the same text
    // back during an edit must do nothing.
    if (m_field->text() != text)
        m_field->setText(text);
}

void SearchBarView::focusSearchField()
{
    m_field->setFocus(Qt::OtherFocusReason);
}

void SearchBarView::updateClearButton()
{
    // A hidden button takes no room in the layout, and the field stretches over its place.
    m_clearButton->setVisible(!m_field->text().isEmpty());
}

void SearchBarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()).adjusted(searchBarOuterPadding, searchBarOuterPadding, -searchBarOuterPadding,
                                                 -searchBarOuterPadding),
                         searchBarCornerRadius, searchBarCornerRadius);
    painter.fillPath(plate, palette().color(QPalette::AlternateBase));
}

} // namespace Lumora

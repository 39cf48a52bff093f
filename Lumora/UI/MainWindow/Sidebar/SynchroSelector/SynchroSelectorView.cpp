/*
 * Shows the current synchronisation and opens the list to choose another. reload() rebuilds the
 * content from the model on either of its signals, as a button, a plain label or nothing.
 * setShowingPicker() creates and closes the popup, while eventFilter() catches the closings that
 * start in the popup itself. The two keep one rule between them: m_picker is set exactly while
 * m_isShowingPicker is true, apart from the moments inside a change. The popup belongs to this
 * view and not to the button, so it survives a rebuild of the button.
 */
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorView.h"

#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroLabelView.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroPickerListView.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorViewModel.h"
#include "LumoraCoreUI/Painting/FocusRing.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Images/SymbolView.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Assets/SystemSymbols.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace Lumora {

namespace {

constexpr int kRadius = 8;
constexpr int kChevronSide = 12;

// The current synchronisation on a rounded background, with the chevron that says it opens.
class SelectorButton final : public QAbstractButton {
public:
    explicit SelectorButton(QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("selectorButton"));
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // Both size methods read the layout without a check, so it must be installed before the button
    // is measured; reload() does so right after creating the button.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        // A step above the page, which is the secondary surface.
        const Appearance appearance = PaletteAppearanceProvider::appearanceOf(palette());
        const QColor fill = asColor(ColorToken::surfaceTertiary).resolved(appearance);
        painter.fillPath(shape, fill);
        if (FocusRing::isShown(*this))
            FocusRing::paint(painter, QRectF(rect()), kRadius, fill,
                             asColor(ColorToken::actionPrimary).resolved(appearance), appearance);
    }

    // Return and Enter open the list as a click does; other keys keep the button's usual handling.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
};

} // namespace

SynchroSelectorView::SynchroSelectorView(SynchroSelectorViewModel &model, const LumoraLocalizable &texts,
                                         QWidget *parent)
    : QWidget(parent), m_model(model), m_texts(texts)
{
    setObjectName(QStringLiteral("SynchroSelectorView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&m_model, &SynchroSelectorViewModel::itemsChanged, this, &SynchroSelectorView::reload);
    connect(&m_model, &SynchroSelectorViewModel::selectedSynchroIdChanged, this, &SynchroSelectorView::reload);
    reload();
}

void SynchroSelectorView::reload()
{
    // Has to be read before the old button is deleted; the new one gets the focus back at the end.
    const bool buttonHadFocus = m_button && m_button->hasFocus();
    // In the button case m_content and m_button are the same widget, so one delete ends both and
    // both pointers are cleared.
    delete m_content;
    m_content = nullptr;
    m_button = nullptr;
    const std::optional<SynchroSelectorItem> selected = m_model.selectedItem();
    if (m_model.items().size() > 1) {
        auto *button = new SelectorButton(this);
        auto *row = new QHBoxLayout(button);
        row->setContentsMargins(12, 8, 12, 8);
        if (selected) {
            // The dot stands for errors in the synchronisations that are not shown, which would
            // otherwise go unseen while the list is closed.
            auto *label = new SynchroLabelView(*selected, {.showErrorDot = m_model.hasOtherSynchroWithError()}, button);
            row->addWidget(label, 1);
            button->setAccessibleName(selected->subtitle ? selected->title + QStringLiteral(", ") + *selected->subtitle
                                                         : selected->title);
        }
        auto *chevron = new SymbolView(SystemSymbols::image(SystemSymbols::chevronUpChevronDown),
                                       ColorToken::textSecondary, kChevronSide, button);
        chevron->setObjectName(QStringLiteral("chevron"));
        row->addWidget(chevron);
        // A toggle, so a click while the list is marked as open closes it.
        connect(button, &QAbstractButton::clicked, this, [this] { setShowingPicker(!m_isShowingPicker); });
        m_content = m_button = button;
    } else if (selected) {
        // With a single synchronisation there is nothing to choose, so the label has no button, no
        // chevron and no error dot.
        auto *plain = new QWidget(this);
        plain->setObjectName(QStringLiteral("plainLabel"));
        auto *row = new QHBoxLayout(plain);
        row->setContentsMargins(8, 4, 8, 4);
        row->addWidget(new SynchroLabelView(*selected, {}, plain));
        m_content = plain;
    }
    if (m_content)
        layout()->addWidget(m_content);
    if (buttonHadFocus && m_button)
        m_button->setFocus(Qt::OtherFocusReason);
    // The list exists only under a button: a selector that lost it closes the list too.
    if (!m_button)
        setShowingPicker(false);
}

// Asking for the present state does nothing, and neither does opening without a button, whose
// position the popup needs. This lets reload() and the list's dismiss callback ask for a close
// without checking first.
void SynchroSelectorView::setShowingPicker(bool showing)
{
    if (showing == m_isShowingPicker || (showing && !m_button))
        return;
    m_isShowingPicker = showing;
    if (!showing) {
        if (m_picker) {
            // The member is cleared and the filter removed before close(), so the resulting hide
            // event does not reach the closing branch of eventFilter(), which would handle the
            // same popup again and move the focus.
            QFrame *picker = std::exchange(m_picker, nullptr);
            picker->removeEventFilter(this);
            picker->close();
            // The call may come from a click on a row inside this popup, so the widgets have to
            // outlive the signal that is still being delivered.
            picker->deleteLater();
        }
        return;
    }
    m_picker = new QFrame(this, Qt::Popup);
    m_picker->setObjectName(QStringLiteral("synchroPicker"));
    m_picker->setFrameShape(QFrame::StyledPanel);
    // The press that closes the list by clicking the button must not open it again.
    m_picker->setAttribute(Qt::WA_NoMouseReplay);
    // The callback runs after a pick and closes the popup through the same path as Escape.
    auto *list = new SynchroPickerListView(
        m_model, m_texts, [this] { setShowingPicker(false); }, m_picker);
    auto *layout = new QVBoxLayout(m_picker);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    m_picker->installEventFilter(this);
    // The size is settled once the list is in the layout and before the popup appears; its top
    // left corner then goes 4 pixels below the button's lower left one.
    m_picker->adjustSize();
    m_picker->move(m_button->mapToGlobal(QPoint(0, m_button->height() + 4)));
    m_picker->show();
    // Comes after show(), so that the row takes the keyboard in a visible window.
    list->focusCurrentRow();
}

bool SynchroSelectorView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picker) {
        // Escape reaches the frame when the focused row leaves it unhandled.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            setShowingPicker(false);
            return true;
        }
        // Closed by any means (a click outside, the window going away): the state follows.
        if (event->type() == QEvent::Hide) {
            // The frame is still handling this event, so it is only scheduled for deletion.
            // Clearing the pointer and the flag together lets the next click open a new list.
            m_picker->removeEventFilter(this);
            m_picker->deleteLater();
            m_picker = nullptr;
            m_isShowingPicker = false;
            if (m_button)
                m_button->setFocus(Qt::PopupFocusReason);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Lumora

/*
 * Builds the selector's list from the view model and keeps it in step with it. Both model signals
 * lead to reload(), which hands fresh row values to the keyed rows; these call makeRow() for a new
 * id and the row's show() for an update. A click passes the row's synchronisation to the model and
 * then calls the dismiss callback. Focus is handled by the list and not by the rows: an event
 * filter on each row moves it with the arrow keys, and reload() restores it when the focused row
 * is gone.
 */
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroPickerListView.h"

#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroLabelView.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorViewModel.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace Lumora {

namespace {

constexpr int kRowRadius = 8;

// One synchronisation of the list: its label on a rounded shape, filled when it is the current
// one; the whole shape takes the click. Kept while its synchronisation is listed: show() puts a
// new state in place.
class SynchroPickerRow final : public QAbstractButton {
public:
    // The layout must exist before show(), which adds the label to it.
    SynchroPickerRow(const SynchroSelectorItem &item, bool isSelected, const LumoraLocalizable &texts, QWidget *parent)
        : QAbstractButton(parent), m_texts(texts)
    {
        setObjectName(QStringLiteral("SynchroLabelView_%1").arg(item.id()));
        setFocusPolicy(Qt::StrongFocus);
        setCheckable(false);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 8, 12, 8);
        show(item, isSelected);
    }

    // Replaces everything the row holds: the synchronisation a click will send, the fill, the
    // spoken name and the label. The constructor uses it as well, so a new row and an updated one
    // go through the same steps.
    void show(const SynchroSelectorItem &item, bool isSelected)
    {
        m_synchro = item.synchro;
        m_isSelected = isSelected;
        // The label's parts are separate widgets, so the button's own name has to carry them:
        // title, subtitle if there is one, then the error text, joined by commas.
        QStringList spoken{item.title};
        if (item.subtitle)
            spoken << *item.subtitle;
        if (item.notification)
            spoken << m_texts.syncErrorTooltip();
        setAccessibleName(spoken.join(QStringLiteral(", ")));
        // The label is the row's content: a new one shows the new state, the row stays.
        delete m_label;
        m_label = new SynchroLabelView(item, {.shouldShowNotification = true, .isSelected = isSelected}, this);
        layout()->addWidget(m_label);
        update();
    }

    const UISynchro &synchro() const { return m_synchro; }
    bool isCurrent() const { return m_isSelected; }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kRowRadius, kRowRadius);
        if (m_isSelected)
            painter.fillPath(
                shape, asColor(ColorToken::accentPrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
        // The current row already has the accent fill, so the faint focus tint is painted on the
        // other rows only.
        if (hasFocus() && !m_isSelected) {
            QColor focus = palette().color(QPalette::Highlight);
            focus.setAlphaF(0.25F);
            painter.fillPath(shape, focus);
        }
    }

    // Return and Enter click the row like the mouse does. Up and Down do not get this far, as the
    // list's event filter takes them first.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

private:
    const LumoraLocalizable &m_texts;
    UISynchro m_synchro;
    bool m_isSelected = false;
    // Null until the first show(), where deleting it does nothing.
    QPointer<SynchroLabelView> m_label;
};

} // namespace

SynchroPickerListView::SynchroPickerListView(SynchroSelectorViewModel &model, const LumoraLocalizable &texts,
                                             std::function<void()> dismiss, QWidget *parent)
    : QWidget(parent), m_model(model), m_texts(texts), m_dismiss(std::move(dismiss))
{
    setObjectName(QStringLiteral("SynchroPickerListView"));
    setMinimumWidth(kMinimumWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(2);
    // The id is the key, so a row whose item changes is still the same row. The cast in the update
    // step holds because makeRow() creates nothing but SynchroPickerRow widgets.
    m_rows = std::make_unique<KeyedRowWidgets<Row, qint64>>(
        layout, [](const Row &row) { return row.item.id(); }, [this](const Row &row) { return makeRow(row); },
        [](QWidget &widget, const Row &row) { static_cast<SynchroPickerRow &>(widget).show(row.item, row.isCurrent); });
    connect(&m_model, &SynchroSelectorViewModel::itemsChanged, this, &SynchroPickerListView::reload);
    connect(&m_model, &SynchroSelectorViewModel::selectedSynchroIdChanged, this, &SynchroPickerListView::reload);
    reload();
}

QWidget *SynchroPickerListView::makeRow(const Row &row)
{
    auto *widget = new SynchroPickerRow(row.item, row.isCurrent, m_texts, this);
    // Lets eventFilter() see the row's keys before the row does.
    widget->installEventFilter(this);
    // A pick goes out even for the current row; the list closes either way. The row's
    // synchronisation is read at the click, as publications update it in place.
    connect(widget, &QAbstractButton::clicked, this, [this, widget] {
        m_model.select(widget->synchro());
        if (m_dismiss)
            m_dismiss();
    });
    return widget;
}

// Focus is checked before and after the rows are set: a list that did not have the keyboard must
// not take it because the model changed.
void SynchroPickerListView::reload()
{
    const auto hasFocusedRow = [this] {
        for (int index = 0; index < m_rows->count(); ++index) {
            if (m_rows->widgetAt(index)->hasFocus())
                return true;
        }
        return false;
    };
    const bool hadFocus = hasFocusedRow();
    // Without a selected id the comparison is false for each item, so no row is filled; the same
    // goes for an id that is not in the list.
    QList<Row> rows;
    for (const SynchroSelectorItem &item : m_model.items())
        rows << Row{item, item.id() == m_model.selectedSynchroId()};
    m_rows->setRows(std::move(rows));
    // Only a focused row that went leaves the focus to place again.
    if (hadFocus && !hasFocusedRow())
        focusCurrentRow();
}

void SynchroPickerListView::focusCurrentRow()
{
    if (m_rows->count() == 0)
        return;
    // The first row stays the target when no row is current.
    QWidget *target = m_rows->widgetAt(0);
    for (int index = 0; index < m_rows->count(); ++index) {
        if (m_rows->rows().at(index).isCurrent) {
            target = m_rows->widgetAt(index);
            break;
        }
    }
    target->setFocus(Qt::OtherFocusReason);
}

bool SynchroPickerListView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Stays at -1 for an object that is not a row, whose keys then go to the base class.
        int index = -1;
        for (int row = 0; row < m_rows->count(); ++row) {
            if (m_rows->widgetAt(row) == watched)
                index = row;
        }
        if (index >= 0 && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            // The ends do not wrap: with three rows, Down on row 2 gives clamp(3, 0, 2) = 2, and
            // Up on row 0 gives clamp(-1, 0, 2) = 0. The upper bound cannot be negative, since a
            // match means at least one row.
            const int next = std::clamp(index + (key == Qt::Key_Down ? 1 : -1), 0, m_rows->count() - 1);
            m_rows->widgetAt(next)->setFocus(Qt::TabFocusReason);
            // The key stops here; a button handles arrow keys itself and would move the focus a
            // second time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Lumora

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
#include <QVBoxLayout>

#include <algorithm>

namespace Lumora {

namespace {

constexpr int kRowRadius = 8;

// One synchronisation of the list: its label on a rounded shape, filled when it is the current
// one; the whole shape takes the click.
class SynchroPickerRow final : public QAbstractButton {
public:
    SynchroPickerRow(const SynchroSelectorItem &item, bool isSelected, const LumoraLocalizable &texts, QWidget *parent)
        : QAbstractButton(parent), m_isSelected(isSelected),
          m_label(new SynchroLabelView(item, {.shouldShowNotification = true, .isSelected = isSelected}, this))
    {
        setObjectName(QStringLiteral("SynchroLabelView_%1").arg(item.id()));
        QStringList spoken{item.title};
        if (item.subtitle)
            spoken << *item.subtitle;
        if (item.notification)
            spoken << texts.syncErrorTooltip();
        setAccessibleName(spoken.join(QStringLiteral(", ")));
        setFocusPolicy(Qt::StrongFocus);
        setCheckable(false);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 8, 12, 8);
        layout->addWidget(m_label);
    }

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
        if (hasFocus() && !m_isSelected) {
            QColor focus = palette().color(QPalette::Highlight);
            focus.setAlphaF(0.25F);
            painter.fillPath(shape, focus);
        }
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

private:
    bool m_isSelected;
    SynchroLabelView *m_label;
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
    connect(&m_model, &SynchroSelectorViewModel::itemsChanged, this, &SynchroPickerListView::reload);
    connect(&m_model, &SynchroSelectorViewModel::selectedSynchroIdChanged, this, &SynchroPickerListView::reload);
    reload();
}

void SynchroPickerListView::reload()
{
    const bool hadFocus = std::any_of(m_rows.cbegin(), m_rows.cend(), [](QWidget *row) { return row->hasFocus(); });
    qDeleteAll(m_rows);
    m_rows.clear();
    for (const SynchroSelectorItem &item : m_model.items()) {
        auto *row = new SynchroPickerRow(item, item.id() == m_model.selectedSynchroId(), m_texts, this);
        row->installEventFilter(this);
        // A pick goes out even for the current row; the list closes either way.
        connect(row, &QAbstractButton::clicked, this, [this, synchro = item.synchro] {
            m_model.select(synchro);
            if (m_dismiss)
                m_dismiss();
        });
        layout()->addWidget(row);
        m_rows << row;
    }
    if (hadFocus)
        focusCurrentRow();
}

void SynchroPickerListView::focusCurrentRow()
{
    if (m_rows.isEmpty())
        return;
    const auto current = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                      [](QWidget *row) { return static_cast<SynchroPickerRow *>(row)->isCurrent(); });
    (current != m_rows.cend() ? *current : m_rows.first())->setFocus(Qt::OtherFocusReason);
}

bool SynchroPickerListView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const qsizetype index = m_rows.indexOf(static_cast<QWidget *>(watched));
        if (index >= 0 && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            const qsizetype next = std::clamp<qsizetype>(index + (key == Qt::Key_Down ? 1 : -1), 0, m_rows.size() - 1);
            m_rows.at(next)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Lumora

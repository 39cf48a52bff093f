#include "Lumora/UI/MainWindow/Onboarding/DrivesListView.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>

namespace Lumora {

namespace {

QVBoxLayout *makeDrivesStack(QWidget *view)
{
    auto *stack = new QVBoxLayout(view);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(DrivesListView::kCellSpacing);
    return stack;
}

QSet<qint64> driveIdsOf(const QList<UIAvailableDrive> &drives)
{
    QSet<qint64> ids;
    for (const UIAvailableDrive &drive : drives)
        ids.insert(drive.id());
    return ids;
}

// Wishes for the height of all its cells, and asks its layout again whenever they change: the
// stock scroll area keeps the first size its content asked for, before any cell was there.
class CellsScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const int content = widget() ? widget()->sizeHint().height() : 0;
        return {QScrollArea::sizeHint().width(), content + 2 * frameWidth()};
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

DrivesListView::DrivesListView(const MainWindowScreenServices &services,
                               std::shared_ptr<const PlatformFeatures> features, QWidget *parent)
    : QWidget(parent), m_services(services), m_features(std::move(features)), m_scrollView(new CellsScrollArea(this)),
      m_drivesStackView(new QWidget),
      m_rows(
          makeDrivesStack(m_drivesStackView), [](const UIAvailableDrive &drive) { return drive.id(); },
          [this](const UIAvailableDrive &drive) {
              auto *cell = new DriveCellView(drive, m_services, m_features, m_drivesStackView);
              cell->setToggleDrive([this](const UIAvailableDrive &toggled, bool wasTicked) {
                  if (m_toggleDrive)
                      m_toggleDrive(toggled, wasTicked);
              });
              cell->setTicked(isSelected(drive.id()));
              return cell;
          },
          [](DriveCellView &cell, const UIAvailableDrive &drive) { cell.setDrive(drive); })
{
    setObjectName(QStringLiteral("DrivesListView"));
    m_drivesStackView->setObjectName(QStringLiteral("drivesStackView"));
    static_cast<QVBoxLayout *>(m_drivesStackView->layout())->addStretch();

    m_scrollView->setObjectName(QStringLiteral("scrollView"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollView->setWidgetResizable(true);
    // As tall as its cells where the window has room, never shorter than a few rows' worth: a
    // small window scrolls the list, a larger one shows it whole.
    m_scrollView->setMinimumHeight(kScrollHeight);
    m_scrollView->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // As wide as a cell and its scroller: the scroller sits by the cells, not at the far edge.
    m_scrollView->setFixedWidth(DriveCellView::kWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // No background of its own: the step's shows through.
    m_scrollView->viewport()->setAutoFillBackground(false);
    m_drivesStackView->setAutoFillBackground(false);
    m_scrollView->setWidget(m_drivesStackView);

    auto *header = new QLabel(services.texts.onboardingDriveSelectionSelectTitle(), this);
    header->setObjectName(QStringLiteral("onboardingDriveSelectionSelectTitle"));
    header->setTextFormat(Qt::PlainText);
    header->setWordWrap(true);
    header->setFont(Font::Tokens::subheadline());
    services.follow(header, QPalette::WindowText, ColorToken::textTertiary);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kHeaderSpacing);
    stack->addWidget(header);
    stack->addWidget(m_scrollView);
}

void DrivesListView::setDrives(QList<UIAvailableDrive> drives)
{
    const bool isNewList = driveIdsOf(drives) != driveIdsOf(m_rows.rows());
    m_rows.setRows(std::move(drives));
    if (isNewList)
        m_scrollView->verticalScrollBar()->setValue(0);
}

void DrivesListView::setSelectedDrives(QList<UIAvailableDrive> selected)
{
    // By id: a drive renamed while ticked stays ticked.
    const QSet<qint64> oldIds = driveIdsOf(m_selectedDrives);
    const QSet<qint64> newIds = driveIdsOf(selected);
    m_selectedDrives = std::move(selected);
    for (const qint64 id : oldIds - newIds) {
        if (DriveCellView *found = cell(id))
            found->setTicked(false);
    }
    for (const qint64 id : newIds - oldIds) {
        if (DriveCellView *found = cell(id))
            found->setTicked(true);
    }
}

QHash<qint64, DriveCellView *> DrivesListView::cells() const
{
    QHash<qint64, DriveCellView *> cells;
    for (int index = 0; index < m_rows.count(); ++index)
        cells.insert(m_rows.rows().at(index).id(), m_rows.widgetAt(index));
    return cells;
}

bool DrivesListView::isSelected(qint64 driveId) const
{
    return std::ranges::any_of(m_selectedDrives, [driveId](const UIAvailableDrive &d) { return d.id() == driveId; });
}

} // namespace Lumora

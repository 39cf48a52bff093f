#include "Lumora/UI/MainWindow/Errors/ErrorCellRows.h"

#include <QVBoxLayout>
#include <QWidget>

namespace Lumora {

namespace {
QWidget *errorCellIn(const QWidget &row)
{
    const auto *layout = row.layout();
    return layout && layout->count() > 0 ? layout->itemAt(0)->widget() : nullptr;
}
} // namespace

bool operator==(const ErrorCellRow &lhs, const ErrorCellRow &rhs)
{
    return lhs.error.kind == rhs.error.kind && lhs.isAdmin == rhs.isAdmin && lhs.error.metadata == rhs.error.metadata;
}

ErrorCellRows::ErrorCellRows(QBoxLayout *layout, ErrorCellFactory factory, SynchroErrorRepairing &manager)
    : m_factory(std::move(factory)), m_manager(manager),
      m_rows(
          layout, [](const ErrorCellRow &row) { return row.error.id(); },
          [this](const ErrorCellRow &row) {
              // A row is a frame the cell sits in, so a changed error swaps only the cell.
              auto *frame = new QWidget;
              frame->setObjectName(QStringLiteral("ErrorCellRow_%1").arg(row.error.id()));
              auto *column = new QVBoxLayout(frame);
              column->setContentsMargins(0, 0, 0, 0);
              column->addWidget(m_factory.make(row.error, row.isAdmin, m_manager, frame));
              return frame;
          },
          [this](QWidget &frame, const ErrorCellRow &row) {
              // The old cell may be inside its own signal (its button's click): it goes once
              // control is back in the event loop.
              if (QWidget *replaced = errorCellIn(frame)) {
                  replaced->hide();
                  frame.layout()->removeWidget(replaced);
                  replaced->deleteLater();
              }
              frame.layout()->addWidget(m_factory.make(row.error, row.isAdmin, m_manager, &frame));
          })
{
}

void ErrorCellRows::setRows(QList<ErrorCellRow> rows)
{
    m_rows.setRows(std::move(rows));
}

QWidget *ErrorCellRows::cell(qint64 errorId) const
{
    const QWidget *frame = m_rows.widget(errorId);
    return frame ? errorCellIn(*frame) : nullptr;
}

} // namespace Lumora

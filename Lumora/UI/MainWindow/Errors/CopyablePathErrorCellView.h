#pragma once

#include "Lumora/UI/MainWindow/Shared/Errors/ErrorCellView.h"

namespace Lumora {

class CopyablePathView;
struct ErrorCellServices;

// An error cell with a path below it that the user can copy: shown even when empty.
class CopyablePathErrorCellView : public QWidget {
    Q_OBJECT

public:
    CopyablePathErrorCellView(const QString &title, const QString &description,
                              std::optional<ErrorCellView::PathInfo> pathInfo, const QString &copyablePath,
                              std::optional<ErrorCellView::Action> action, const ErrorCellServices &services,
                              QWidget *parent);

    ErrorCellView *cell() const { return m_cell; }
    CopyablePathView *copyablePath() const { return m_copyablePath; }

private:
    ErrorCellView *m_cell;
    CopyablePathView *m_copyablePath;
};

} // namespace Lumora

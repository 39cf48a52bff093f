#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;

namespace Lumora {

class CopyablePathView;
struct ErrorSheetServices;

// Where an error's item is or was: a label over its path, which can be copied. Hidden until the
// sheet has computed the path; never shown when there is none.
class ErrorLocationBlock : public QWidget {
    Q_OBJECT

public:
    ErrorLocationBlock(const QString &label, const ErrorSheetServices &services, QWidget *parent);

    void setPath(const QString &path);
    // Shows the path the task gives, if any, once it has; nothing when the block has gone by then.
    void showPathOnceKnown(QCoro::Task<std::optional<QString>> path);
    CopyablePathView *pathView() const { return m_pathView; }

private:
    static QCoro::Task<> awaitPath(QPointer<ErrorLocationBlock> block, QCoro::Task<std::optional<QString>> path);

    const ErrorSheetServices &m_services;
    QLabel *m_label;
    CopyablePathView *m_pathView = nullptr;
};

} // namespace Lumora

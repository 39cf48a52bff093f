#pragma once

#include "Lumora/UI/MainWindow/Errors/ErrorExplainingSheetView.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <optional>

namespace Lumora {

class ErrorLocationBlock;
class SynchroErrorRepairing;
struct ErrorSheetServices;

// What the two sheets of an inaccessible synchronisation folder share: the same causes, the
// original location under them once it is known, and links of which only "https" ones open in
// the browser (the sheet stays); every other address leads to synchronisation creation, the way
// the sheet says.
class SyncDirAccessReasonsSheet : public ErrorExplainingSheetView {
    Q_OBJECT

public:
    const SynchroError &error() const { return m_error; }
    ErrorLocationBlock *locationBlock() const { return m_location; }
    // The open-URL action of the sheet's texts; true when the address was handled.
    bool openLink(const QUrl &url);

protected:
    SyncDirAccessReasonsSheet(const QString &objectName, const QString &title, Action mainAction,
                              SynchroErrorRepairing &manager, SynchroError error, const ErrorSheetServices &services,
                              QWidget *parent);

    // A link whose scheme is not exactly "https".
    virtual void openSyncCreationLink() = 0;
    // The path the location block shows; none leaves it out.
    virtual QCoro::Task<std::optional<QString>> copyablePath() = 0;

    // Starts computing the location; a sheet calls it once it is fully built.
    void computeCopyablePath();

    QPointer<SynchroErrorRepairing> m_manager;
    SynchroError m_error;
    const ErrorSheetServices &m_services;

private:
    ErrorLocationBlock *m_location;
};

} // namespace Lumora

#pragma once

#include "LumoraCore/SynchroErrors/SynchroError.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetDialog.h"

#include <QPointer>

namespace Lumora {

class ErrorLocationBlock;
class StyledTextLabel;
class SynchroErrorRepairing;
struct ErrorSheetServices;

// An item whose access rights changed so that it cannot be synchronised: a link to the support
// site (the sheet stays), the item's last location once known, and "Open parent folder", which
// records its event, opens the folder holding the item by the manager's rule and closes the
// sheet.
class LocalAccessErrorSheet final : public SheetDialog {
    Q_OBJECT

public:
    LocalAccessErrorSheet(SynchroErrorRepairing &manager, SynchroError error, const ErrorSheetServices &services,
                          QWidget *parent);

    const SynchroError &error() const { return m_error; }
    StyledTextLabel *supportLink() const { return m_supportLink; }
    ErrorLocationBlock *locationBlock() const { return m_location; }

private:
    void openParentFolder();

    QPointer<SynchroErrorRepairing> m_manager;
    SynchroError m_error;
    const ErrorSheetServices &m_services;
    StyledTextLabel *m_supportLink;
    ErrorLocationBlock *m_location;
};

} // namespace Lumora

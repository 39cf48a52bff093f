#pragma once

#include "Lumora/UI/MainWindow/Shared/Errors/ErrorCellView.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <QList>

namespace Lumora {

class SynchroErrorRepairing;
struct ErrorCellServices;

// The cell of an error no kind presents: an unexpected error, a button to contact support, and
// the error's technical details as rows of label and value the user can pass on.
class UnknownErrorCellView : public QWidget {
    Q_OBJECT

public:
    struct MetadataItem {
        QString label;
        QString value;

        // None for no value, a value that is blank once trimmed, or exactly "Unknown" (the
        // engine's unknown levels, codes and causes).
        static std::optional<MetadataItem> make(const QString &label, const std::optional<QString> &value);
        friend bool operator==(const MetadataItem &, const MetadataItem &) = default;
    };

    UnknownErrorCellView(SynchroError error, SynchroErrorRepairing &manager, const ErrorCellServices &services,
                         QWidget *parent);

    // The details shown, in their fixed order; at most twelve.
    static QList<MetadataItem> metadataItems(const SynchroErrorMetadata &metadata);

    ErrorCellView *cell() const { return m_cell; }

private:
    ErrorCellView *m_cell;
};

} // namespace Lumora

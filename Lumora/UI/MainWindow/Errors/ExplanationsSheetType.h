#pragma once

#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <QString>

#include <optional>

namespace Lumora {

// Which resolution-tips sheet an error list shows. A sheet item: values of one case for the
// same error share an id, and every "data folder changed" value is one item.
class ExplanationsSheetType {
public:
    enum class Case : quint8 {
        invalidSyncDirAccess,
        systemSyncDirAccess,
        systemSyncDirDiskMissing,
        dataSyncDirChanged
    };

    // The sheet of an error's kind; none for the kinds without tips.
    static std::optional<ExplanationsSheetType> forError(const SynchroError &error);

    Case kind() const { return m_case; }
    // The error the sheet is about; none for the data folder change.
    const std::optional<SynchroError> &error() const { return m_error; }
    QString id() const;

    friend bool operator==(const ExplanationsSheetType &lhs, const ExplanationsSheetType &rhs)
    {
        return lhs.id() == rhs.id();
    }

private:
    ExplanationsSheetType(Case kind, std::optional<SynchroError> error) : m_case(kind), m_error(std::move(error)) {}

    Case m_case;
    std::optional<SynchroError> m_error;
};

} // namespace Lumora

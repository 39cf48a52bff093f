#pragma once

#include <QString>

#include <array>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The tables behind the UI enumerations that stand for engine enumerations: each row pairs a
// UI case with its case name (the raw value, where the enumeration has one) and the engine's
// raw value.
template <class Case>
struct CaseRow {
    Case uiCase;
    const char *rawValue;
    qint32 engineValue;
};

// An engine value that is expected but has no UI case of its own (an end marker, Unknown):
// it gives the enumeration's default case and is reported with its own text.
struct ReportedEngineValue {
    qint32 engineValue;
    const char *report;
};

// Reports text once as an unexpected value through the container's error reporting.
void reportUnexpectedValue(const char *text, QuorvantixDI::SimpleResolvable &container);

template <class Case, std::size_t N>
QString rawValueOf(Case uiCase, const std::array<CaseRow<Case>, N> &rows)
{
    for (const auto &row : rows) {
        if (row.uiCase == uiCase)
            return QString::fromLatin1(row.rawValue);
    }
    return {};
}

// The case whose name is exactly text (case-sensitive).
template <class Case, std::size_t N>
std::optional<Case> caseWithRawValue(const QString &text, const std::array<CaseRow<Case>, N> &rows)
{
    for (const auto &row : rows) {
        if (text == QLatin1String(row.rawValue))
            return row.uiCase;
    }
    return std::nullopt;
}

template <class Case, std::size_t N>
qint32 engineValueOf(Case uiCase, const std::array<CaseRow<Case>, N> &rows)
{
    for (const auto &row : rows) {
        if (row.uiCase == uiCase)
            return row.engineValue;
    }
    return rows.front().engineValue;
}

// Never fails: a value outside the table costs one report (the expected-but-unmapped values
// their own text, any other unknownReport) and gives fallback. Values are compared as unsigned
// 32-bit numbers, so a negative value is just another unknown one.
template <class Case, std::size_t N, std::size_t M>
Case caseOfEngineValue(qint32 engineValue, const std::array<CaseRow<Case>, N> &rows,
                       const std::array<ReportedEngineValue, M> &reported, const char *unknownReport, Case fallback,
                       QuorvantixDI::SimpleResolvable &container)
{
    const auto value = static_cast<quint32>(engineValue);
    for (const auto &row : rows) {
        if (static_cast<quint32>(row.engineValue) == value)
            return row.uiCase;
    }
    const char *report = unknownReport;
    for (const auto &expected : reported) {
        if (static_cast<quint32>(expected.engineValue) == value)
            report = expected.report;
    }
    reportUnexpectedValue(report, container);
    return fallback;
}

} // namespace Lumora

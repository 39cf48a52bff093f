/*
 * Presents an error as a cell with a support button, then a heading and one row for each technical
 * detail that has something to say. The details run from a fixed table of candidates through
 * MetadataItem::make, which drops the empty ones, and each survivor becomes a row widget. The
 * error is read only during construction, so the rows never change afterwards.
 */
#include "Lumora/UI/MainWindow/Errors/UnknownErrorCellView.h"

#include "Lumora/UI/MainWindow/Errors/ErrorCellFactory.h"
#include "Lumora/UI/MainWindow/Errors/ErrorCellServices.h"
#include "Lumora/UI/MainWindow/Errors/MetadataItemView.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorRepairing.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

namespace {
// The time is converted to UTC first, which is what makes the fixed "+0000" suffix true: 14:30:00
// at two hours ahead of UTC reads "12:30:00 +0000". An invalid date gives an empty string, which
// make then drops, so no row appears.
QString metadataDate(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

// A missing type stays missing and loses its row; a present type other than directory reads
// "file".
std::optional<QString> metadataNodeType(const std::optional<NodeType> &type)
{
    if (!type)
        return std::nullopt;
    return *type == NodeType::directory ? QStringLiteral("directory") : QStringLiteral("file");
}

// Object names carry no spaces: "Synchro DB ID" becomes "MetadataItemView_SynchroDBID". The label
// is copied because remove changes the string in place. The names stay distinct as long as the
// labels do.
QString metadataRowName(const QString &label)
{
    return QStringLiteral("MetadataItemView_") + QString(label).remove(u' ');
}
} // namespace

std::optional<UnknownErrorCellView::MetadataItem>
UnknownErrorCellView::MetadataItem::make(const QString &label, const std::optional<QString> &value)
{
    // Presence is tested first, since the other tests read the value. Trimming serves the test
    // only: " a " is kept with its spaces. The comparison with "Unknown" is exact, so "unknown"
    // would still get a row.
    if (!value || value->trimmed().isEmpty() || *value == QLatin1String("Unknown"))
        return std::nullopt;
    return MetadataItem{label, *value};
}

QList<UnknownErrorCellView::MetadataItem> UnknownErrorCellView::metadataItems(const SynchroErrorMetadata &metadata)
{
    // The order here is the order on screen. The two numbers and the auto-resolved flag always
    // have text, 0 and false included, so at least three rows are shown; the other candidates may
    // drop out.
    const std::pair<QString, std::optional<QString>> candidates[] = {
        {QStringLiteral("ID"), QString::number(metadata.dbId)},
        {QStringLiteral("Date"), metadataDate(metadata.date)},
        {QStringLiteral("Path"), metadata.path},
        {QStringLiteral("Destination Path"), metadata.destinationPath},
        {QStringLiteral("Synchro DB ID"), QString::number(metadata.synchroDbId)},
        {QStringLiteral("Node Type"), metadataNodeType(metadata.nodeType)},
        {QStringLiteral("Local Node ID"), metadata.nodeId.local},
        {QStringLiteral("Remote Node ID"), metadata.nodeId.remote},
        {QStringLiteral("Auto-resolved"), metadata.isAutoResolved ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("Level"), description(metadata.level)},
        {QStringLiteral("Exit Code"), description(metadata.exitCode)},
        {QStringLiteral("Exit Cause"), description(metadata.exitCause)},
    };
    QList<MetadataItem> items;
    for (const auto &[label, value] : candidates) {
        if (auto item = MetadataItem::make(label, value))
            items.append(std::move(*item));
    }
    return items;
}

UnknownErrorCellView::UnknownErrorCellView(SynchroError error, SynchroErrorRepairing &manager,
                                           const ErrorCellServices &services, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UnknownErrorCellView"));
    const LumoraLocalizable texts(*services.lookup);
    m_cell =
        new ErrorCellView(texts.defaultErrorTitle(), texts.unexpectedErrorTeachingTipContent(), std::nullopt,
                          ErrorCellFactory::repairAction(texts.buttonContactSupport(), "manageUnexpectedError", manager,
                                                         [](SynchroErrorRepairing &repairing) -> QCoro::Task<> {
                                                             repairing.openSupportURL();
                                                             // Opening the page leaves nothing to await, but this
                                                             // statement makes the lambda a coroutine, so that it
                                                             // can return a task.
                                                             co_return;
                                                         }),
                          services.clock, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_cell);

    auto *details = new QVBoxLayout;
    QLabel *heading = plainLabel(texts.defaultErrorDetailsLabel(), Font::Tokens::subheadlineEmphasized(), this);
    heading->setObjectName(QStringLiteral("defaultErrorDetailsLabel"));
    heading->setAccessibleName(heading->text());
    setForeground(heading, ColorToken::textSecondary);
    details->addWidget(heading);
    for (const MetadataItem &item : metadataItems(error.metadata)) {
        auto *row = new MetadataItemView(item.label, item.value, this);
        row->setObjectName(metadataRowName(item.label));
        details->addWidget(row);
    }
    column->addLayout(details);
}

} // namespace Lumora

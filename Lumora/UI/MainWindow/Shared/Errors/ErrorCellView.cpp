/*
 * Lays out an error as a column of texts with an optional button at its trailing side. The
 * constructor builds the title and description first, then hands the path to setPathInfo, which
 * slots the chip between them; the same method can later swap or remove the chip without touching
 * the rest. The loading flag lives in the cell and is shared with the button through a binding.
 */
#include "Lumora/UI/MainWindow/Shared/Errors/ErrorCellView.h"

#include "Lumora/UI/MainWindow/Shared/Errors/PathInfoChipView.h"
#include "LumoraCore/Extensions/StringExtensions.h"
#include "LumoraCore/SynchroErrors/SynchroErrorMetadata.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kErrorCellTextSpacing = 8;

QLabel *errorCellText(const QString &text, const QFont &font, ColorToken colour, const QString &name, QWidget *parent)
{
    QLabel *label = plainLabel(capitalizedFirstLetter(text), font, parent);
    label->setObjectName(name);
    // Read back from the label rather than from the argument, so the spoken name has the same
    // capital as the shown text.
    label->setAccessibleName(label->text());
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setForeground(label, colour);
    return label;
}
} // namespace

std::optional<ErrorCellView::PathInfo> ErrorCellView::PathInfo::fromMetadata(const SynchroErrorMetadata &metadata)
{
    // Both are required: the type picks the chip's icon and the path gives its name and tooltip.
    if (!metadata.nodeType || metadata.path.isEmpty())
        return std::nullopt;
    return PathInfo{metadata.path, *metadata.nodeType};
}

QString ErrorCellView::PathInfo::name() const
{
    return QFileInfo(path).fileName();
}

FileTypeRepresentation ErrorCellView::PathInfo::fileTypeRepresentation() const
{
    // Just the part after the last dot counts: archive.tar.gz is looked up as gz, and a name
    // without a dot gives an empty extension.
    return FileTypeRepresentation::fromFilenameExtension(QFileInfo(path).suffix());
}

ErrorCellView::ErrorCellView(const QString &title, const QString &description, std::optional<PathInfo> pathInfo,
                             std::optional<Action> action, std::shared_ptr<Platform::Clock> clock, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ErrorCellView"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    m_texts = new QVBoxLayout;
    m_texts->setSpacing(kErrorCellTextSpacing);
    m_title =
        errorCellText(title, Font::Tokens::bodyEmphasized(), ColorToken::textPrimary, QStringLiteral("title"), this);
    m_description = errorCellText(description, Font::Tokens::subheadline(), ColorToken::textSecondary,
                                  QStringLiteral("description"), this);
    m_texts->addWidget(m_title);
    m_texts->addWidget(m_description);
    row->addLayout(m_texts, 1);
    // Runs once both texts are in the column, because the chip is inserted at index 1, between
    // them.
    setPathInfo(std::move(pathInfo));

    if (action) {
        // The binding reads and writes m_isLoading through this, so isLoading() reports the same
        // state the button works with. The button is a child of the cell and goes with it.
        m_button = new LoadingButton(
            Binding<bool>(
                this, [this] { return m_isLoading; }, [this](const bool &value) { m_isLoading = value; }),
            std::move(action->action), action->title, std::move(clock), this);
        m_button->setObjectName(QStringLiteral("action"));
        m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(m_button, 0, Qt::AlignVCenter);
    }
    // Reading order: title, chip, description, then the button.
    setTabOrder(m_title, m_description);
}

void ErrorCellView::setPathInfo(std::optional<PathInfo> pathInfo)
{
    // An equal path and type keep the existing chip, so refreshing a cell with unchanged data
    // rebuilds nothing.
    if (m_chip && pathInfo && m_chip->pathInfo() == *pathInfo)
        return;
    delete m_chip;
    // Cleared before the early return below, so chip() gives null rather than a deleted widget
    // when the path is removed.
    m_chip = nullptr;
    if (!pathInfo)
        return;
    m_chip = new PathInfoChipView(std::move(*pathInfo), this);
    m_texts->insertWidget(1, m_chip, 0, Qt::AlignLeading);
}

} // namespace Lumora

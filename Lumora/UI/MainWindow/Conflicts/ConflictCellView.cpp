/*
 * Lays out one row from a path and a callback: the path picks the icon and fills the label, and a
 * click on the button runs the callback. Nothing here updates the row later, so it shows the path
 * it was built with.
 */
#include "Lumora/UI/MainWindow/Conflicts/ConflictCellView.h"

#include "Lumora/UI/MainWindow/Shared/Errors/ErrorCellView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Images/FileTypeView.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Lumora {

namespace {
constexpr int kConflictCellIconSide = 16;
} // namespace

ConflictCellView::ConflictCellView(const QString &path, std::function<void()> action, const LumoraLocalizable &texts,
                                   QWidget *parent)
    : QWidget(parent), m_path(plainLabel(path, Font::Tokens::body(), this)),
      m_button(new QPushButton(texts.conflictErrorAction(), this))
{
    auto *icon = new FileTypeView(ErrorCellView::PathInfo{path, NodeType::file}.fileTypeRepresentation(), this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setFixedSize(kConflictCellIconSide, kConflictCellIconSide);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setAccessibleName(path);
    setForeground(m_path, ColorToken::textPrimary);
    m_button->setObjectName(QStringLiteral("conflictErrorAction"));
    m_button->setAccessibleName(texts.conflictErrorAction());
    // Every row's button has the same name, so the path as description tells them apart for a
    // screen reader.
    m_button->setAccessibleDescription(path);
    // Otherwise Enter in a dialog could press this button.
    m_button->setAutoDefault(false);
    // The callback must hold a target: calling an empty std::function throws.
    connect(m_button, &QPushButton::clicked, this, [action = std::move(action)] { action(); });

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(AppPadding::padding4);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(m_path, 1, Qt::AlignVCenter);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
}

} // namespace Lumora

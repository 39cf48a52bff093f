/*
 * Shows the support row and runs the path from its button to the log sheet and on to the error
 * alert. A click calls showSheet(), which fills the sheet slot; if the sheet raises an error,
 * setShowingError() stores the flag and tells the alert to read it again. The flag lives in this
 * widget, and the alert reaches it only through a binding.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugSendView.h"

#include "Lumora/UI/PreferencesWindow/Advanced/Debug/SendDebugFolderView.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetSlot.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Lumora {

// The container is kept by reference because each sheet is built from it later, so it must outlive
// this page.
AdvancedPreferencesDebugSendView::AdvancedPreferencesDebugSendView(QuorvantixDI::SimpleResolvable &container,
                                                                   QWidget *parent)
    : QWidget(parent), m_container(container), m_sheet(new SheetSlot(this))
{
    setObjectName(QStringLiteral("AdvancedPreferencesDebugSendView"));
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());

    auto *badge = new BadgeView(LumoraResources::headphones().swiftUIImage(), asColor(ColorToken::accentPrimary),
                                BadgeView::Style{12, 20, 4}, false, std::make_shared<SystemPlatformFeatures>(), this);
    badge->setObjectName(QStringLiteral("headphones"));
    auto *support = new QLabel(texts.quorvantixSupport(), this);
    support->setObjectName(QStringLiteral("quorvantixSupport"));
    support->setTextFormat(Qt::PlainText);
    m_sendLogButton = new BorderedProminentButton(texts.buttonSendLog(), this);
    m_sendLogButton->setObjectName(QStringLiteral("buttonSendLog"));
    m_sendLogButton->setAccessibleName(texts.buttonSendLog());
    connect(m_sendLogButton, &QPushButton::clicked, this, &AdvancedPreferencesDebugSendView::showSheet);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(badge, 0, Qt::AlignVCenter);
    row->addWidget(support, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_sendLogButton, 0, Qt::AlignVCenter);

    // The setter only stores the flag and does not call refresh(). Code in this class that wants
    // the alert to follow must go through setShowingError().
    m_errorAlert = new GenericErrorAlert(
        Binding<bool>(
            this, [this] { return m_isShowingError; }, [this](const bool &value) { m_isShowingError = value; }),
        texts, this);
}

void AdvancedPreferencesDebugSendView::showSheet()
{
    // One sheet at a time; it goes with this page.
    m_sheet->present(QStringLiteral("sendDebugFolder"), [this]() -> QDialog * {
        // The sheet's parent is the top-level window, not this row, so the dialog belongs to the
        // whole window.
        auto *sheet = new SendDebugFolderView(m_container, window());
        // Connected while the sheet is being made, so no error raised after its constructor is
        // missed.
        connect(sheet, &SendDebugFolderView::errorRaised, this, [this] { setShowingError(true); });
        return sheet;
    });
}

SendDebugFolderView *AdvancedPreferencesDebugSendView::sheet() const
{
    // qobject_cast gives null for a null pointer as well as for a dialog of another class, and
    // isShowingSheet() reads null as no sheet.
    return qobject_cast<SendDebugFolderView *>(m_sheet->sheet());
}

void AdvancedPreferencesDebugSendView::setShowingError(bool value)
{
    // The flag is set first because the refresh reads it back through the binding.
    m_isShowingError = value;
    m_errorAlert->refresh();
}

} // namespace Lumora

#include "LumoraCoreUI/Widgets/Sheets/SheetSlot.h"

#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"

#include <QDialog>

namespace Lumora {

SheetSlot::SheetSlot(QObject *owner) : QObject(owner)
{
}

SheetSlot::~SheetSlot()
{
    // The owner is going: the sheet goes quietly, no handler of its end runs into what is gone.
    if (const QPointer<QDialog> sheet = std::exchange(m_sheet, nullptr)) {
        sheet->disconnect(this);
        sheet->hide();
        sheet->deleteLater();
    }
}

void SheetSlot::present(std::optional<QString> id, const Make &make, std::function<void()> onFinished)
{
    if (m_sheet && id && m_id == *id)
        return;
    close();
    if (!id)
        return;
    QDialog *sheet = make();
    if (!sheet)
        return;
    m_sheet = sheet;
    m_id = *id;
    connect(sheet, &QDialog::finished, this, [this, sheet, onFinished = std::move(onFinished)] {
        if (m_sheet != sheet)
            return;
        m_sheet = nullptr;
        m_id.clear();
        if (onFinished)
            onFinished();
    });
    SheetHost::present(sheet);
}

void SheetSlot::close()
{
    m_id.clear();
    const QPointer<QDialog> sheet = std::exchange(m_sheet, nullptr);
    if (!sheet)
        return;
    // Replaced, cleared or orphaned: its end must not write into the property again.
    sheet->disconnect(this);
    sheet->close();
    // Hidden sheets not deleted on close still go: nothing may reach them later.
    sheet->deleteLater();
}

} // namespace Lumora

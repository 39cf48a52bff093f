#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QDialog;

namespace Lumora {

// Shows at most one sheet for a property of a view model, keyed by an id: present() with no id
// closes the open sheet, the same id keeps it, another id replaces it. The slot is a child of
// its owner (the page or widget whose property it shows): when the owner goes, the sheet is
// closed with it, so a sheet parented to the window never outlives the page it serves. When
// the sheet finishes by itself the slot forgets it, then calls the presenter's onFinished
// (usually clearing the property); a sheet closed by the slot does not call it.
class SheetSlot final : public QObject {
    Q_OBJECT

public:
    using Make = std::function<QDialog *()>;

    explicit SheetSlot(QObject *owner);
    ~SheetSlot() override;

    void present(std::optional<QString> id, const Make &make, std::function<void()> onFinished = {});
    // Closes the open sheet without calling its onFinished.
    void close();

    QDialog *sheet() const { return m_sheet; }
    const QString &id() const { return m_id; }

private:
    QPointer<QDialog> m_sheet;
    QString m_id;
};

} // namespace Lumora

#pragma once

#include <QList>
#include <QWidgetAction>

namespace Lumora {

// A toolbar item made of several buttons side by side, each driven by one of its subitems (an
// action named by its identifier, as are its button and the group's own widget).
class ToolbarItemGroup final : public QWidgetAction {
    Q_OBJECT

public:
    ToolbarItemGroup(const QString &identifier, QList<QAction *> subitems, QObject *parent = nullptr);

    const QList<QAction *> &subitems() const { return m_subitems; }
    // The first subitem with `identifier`, or null.
    QAction *subitem(const QString &identifier) const;

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    QList<QAction *> m_subitems;
};

} // namespace Lumora

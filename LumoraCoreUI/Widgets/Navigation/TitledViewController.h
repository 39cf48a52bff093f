#pragma once

#include <QWidget>

#include <memory>

namespace Lumora {

class NavigableRouter;

// Hosts one page, filling whatever size it is given, and gives it a title and, while its
// router is deeper than one level, the toolbar's go-back button. Both are refreshed each time
// the page is shown; a page staying on screen while its router moves keeps what it showed (the
// application replaces the page on every path change).
class TitledViewController : public QWidget {
    Q_OBJECT

public:
    // `navigableRouter` may be null: a page that never shows a go-back button.
    TitledViewController(QString toolbarTitle, std::shared_ptr<NavigableRouter> navigableRouter, QWidget *contentView,
                         QWidget *parent = nullptr);

    const QString &toolbarTitle() const { return m_toolbarTitle; }
    const std::shared_ptr<NavigableRouter> &navigableRouter() const { return m_navigableRouter; }
    QWidget *contentView() const { return m_contentView; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateTitle();
    void updateGoBack();
    void goBackInHistory();

    QString m_toolbarTitle;
    std::shared_ptr<NavigableRouter> m_navigableRouter;
    QWidget *m_contentView;
};

} // namespace Lumora

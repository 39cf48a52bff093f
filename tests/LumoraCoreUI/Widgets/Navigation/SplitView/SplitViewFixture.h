#pragma once

#include "LumoraCoreUI/Widgets/Navigation/SplitView/SplitViewController.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/Toolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QSplitter>

#include <memory>

namespace SplitViewFixture {

// A split view controller as the application makes one: a sidebar and a first page, with its
// default toolbar, or with its own default items when `defaultItems` is given.
class TestSplitViewController final : public Lumora::SplitViewController {
public:
    explicit TestSplitViewController(std::optional<QStringList> defaultItems = std::nullopt)
        : m_defaultItems(std::move(defaultItems))
    {
        auto *sidebar = new QWidget;
        sidebar->setObjectName(QStringLiteral("sidebar"));
        sidebar->setMinimumWidth(50);
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("firstPage"));
        splitView()->addWidget(sidebar);
        splitView()->addWidget(page);
        setCurrentContentViewController(page);
    }

    QStringList toolbarDefaultItemIdentifiers(const Lumora::Toolbar &toolbar) const override
    {
        return m_defaultItems ? *m_defaultItems : SplitViewController::toolbarDefaultItemIdentifiers(toolbar);
    }

private:
    std::optional<QStringList> m_defaultItems;
};

// The identifiers of a toolbar's items, left to right.
inline QStringList identifiers(const QToolBar &toolbar)
{
    QStringList result;
    for (const QAction *item : toolbar.actions())
        result.append(item->objectName());
    return result;
}

// A main window showing `controller` as its central widget.
struct Window {
    explicit Window(TestSplitViewController *shownController) : controller(shownController)
    {
        window.resize(640, 400);
        window.setCentralWidget(shownController);
        window.show();
    }

    QMainWindow window;
    TestSplitViewController *controller;
};

} // namespace SplitViewFixture

#pragma once

#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace TestSupport {

// A real top-level window holding one page, as the application's windows hold theirs: sheets
// a page opens are parented to this window and outlive the page unless something closes them.
// The window owns the page; replacing or removing it deletes the page later, as a router does.
class PageWindow {
public:
    PageWindow() : m_window(std::make_unique<QWidget>()), m_column(new QVBoxLayout(m_window.get()))
    {
        m_window->setObjectName(QStringLiteral("PageWindow"));
        m_window->resize(800, 600);
        m_column->setContentsMargins(0, 0, 0, 0);
    }

    QWidget *window() const { return m_window.get(); }

    // Puts the page in the window in place of the last one, which goes with deleteLater().
    template <class Page>
    Page *place(Page *page)
    {
        remove();
        m_page = page;
        m_column->addWidget(page);
        return page;
    }
    void remove()
    {
        if (!m_page)
            return;
        m_column->removeWidget(m_page);
        m_page->hide();
        m_page->deleteLater();
        m_page = nullptr;
    }
    void show() { m_window->show(); }

private:
    std::unique_ptr<QWidget> m_window;
    QVBoxLayout *m_column;
    QWidget *m_page = nullptr;
};

} // namespace TestSupport

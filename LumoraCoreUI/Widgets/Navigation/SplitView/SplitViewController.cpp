#include "LumoraCoreUI/Widgets/Navigation/SplitView/SplitViewController.h"

#include "LumoraCoreUI/Widgets/Navigation/SplitView/GoBackToolbarItem.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/Toolbar.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemIdentifier.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarTitleItem.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/TrackingSeparatorToolbarItem.h"
#include "Platform/Settings/Settings.h"
#include "QuorvantixDI/FatalStop.h"

#include <QMainWindow>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace Lumora {

SplitViewController::SplitViewController(QWidget *parent)
    : QWidget(parent), m_splitView(new QSplitter(Qt::Horizontal, this)), m_toolbar(new Toolbar)
{
    setObjectName(QStringLiteral("SplitViewController"));
    m_splitView->setObjectName(QStringLiteral("splitView"));
    m_splitView->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitView);
}

SplitViewController::~SplitViewController()
{
    delete m_toolbar.data();
}

Toolbar *SplitViewController::toolbar() const
{
    // Here, where Toolbar is complete: a subclass need not include it.
    return m_toolbar.data();
}

void SplitViewController::switchContentViewController(QWidget *destination)
{
    if (m_splitView->count() < 2)
        QuorvantixDI::fatalStop("switchContentViewController needs a sidebar and a content pane");
    // The new page takes the old one's geometry and visibility; the sidebar keeps its width.
    QWidget *previous = m_splitView->replaceWidget(1, destination);
    if (previous) {
        // Kept as a hidden child until it goes: its own click may be what switched, and if this
        // controller goes first the page goes with it, never outliving what it shows.
        previous->setParent(this);
        previous->deleteLater();
    }
    m_currentContentViewController = destination;
}

void SplitViewController::setAutosave(std::shared_ptr<Platform::Settings> settings, Platform::SettingsKey<QString> key)
{
    const QString saved = settings->value(key);
    if (!saved.isEmpty())
        m_splitView->restoreState(QByteArray::fromBase64(saved.toLatin1()));
    connect(m_splitView, &QSplitter::splitterMoved, this, [this, settings = std::move(settings), key] {
        settings->setValue(key, QString::fromLatin1(m_splitView->saveState().toBase64()));
    });
}

QStringList SplitViewController::toolbarAllowedItemIdentifiers(const Toolbar &) const
{
    return {ToolbarItemIdentifier::trackingSplitView(), ToolbarItemIdentifier::goBack(),
            ToolbarItemIdentifier::titleLabel()};
}

QStringList SplitViewController::toolbarDefaultItemIdentifiers(const Toolbar &) const
{
    // The go-back item is allowed but not a default: a titled page inserts it when needed.
    return {ToolbarItemIdentifier::trackingSplitView(), ToolbarItemIdentifier::space(),
            ToolbarItemIdentifier::titleLabel(), ToolbarItemIdentifier::flexibleSpace()};
}

std::unique_ptr<QAction> SplitViewController::toolbarItem(const Toolbar &, const QString &identifier, bool)
{
    if (identifier == ToolbarItemIdentifier::trackingSplitView())
        return std::make_unique<TrackingSeparatorToolbarItem>(identifier, m_splitView, 0);
    if (identifier == ToolbarItemIdentifier::goBack())
        return std::make_unique<GoBackToolbarItem>();
    if (identifier == ToolbarItemIdentifier::titleLabel())
        return std::make_unique<ToolbarTitleItem>();
    return nullptr;
}

bool SplitViewController::event(QEvent *event)
{
    // Pages are shown before the controller around them (children first): set the toolbar up
    // when the controller is polished, just before its first show, so that the pages find it.
    if (event->type() == QEvent::Polish)
        setUpToolbar();
    return QWidget::event(event);
}

void SplitViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        setUpToolbar();
}

void SplitViewController::setUpToolbar()
{
    if (!m_toolbar)
        return;
    m_toolbar->setDelegate(this);
    m_toolbar->lockConfiguration();
    QWidget *host = window();
    auto *mainWindow = qobject_cast<QMainWindow *>(host);
    if (mainWindow && host != this)
        m_toolbar->installIn(*mainWindow);
}

} // namespace Lumora

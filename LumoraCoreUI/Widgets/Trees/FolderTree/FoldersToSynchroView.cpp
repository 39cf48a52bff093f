/*
 * Lays out the two texts above the tree and feeds the tree its first level. The first show or a
 * reload() runs loadRoot(), which replaces the running fetch and starts runLoadRoot(); its result
 * lands in m_root, and updateTree() passes it on with the initial blacklist, the fetcher and the
 * callback. Blacklist changes travel the other way, from the outline through that callback into
 * the binding.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FoldersToSynchroView.h"

#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeView.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/Spawn.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

namespace {

QLabel *text(const QString &content, const QFont &font, QPalette::ColorRole role, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // By default a label guesses the format, and text that looks like markup would be rendered as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(content);
    label->setFont(font);
    // A role instead of a fixed colour lets the label follow palette changes.
    label->setForegroundRole(role);
    return label;
}

} // namespace

FoldersToSynchroView::FoldersToSynchroView(Binding<QSet<QString>> blackList,
                                           std::optional<QSet<QString>> initialBlackList,
                                           std::shared_ptr<FileTreeChildrenFetcher> childrenFetcher,
                                           const LumoraLocalizable &texts, QWidget *parent)
    : QWidget(parent), m_blackList(std::move(blackList)), m_initialBlackList(std::move(initialBlackList)),
      m_childrenFetcher(std::move(childrenFetcher)), m_fileTreeView(new FileTreeView(texts, this))
{
    setObjectName(QStringLiteral("FoldersToSynchroView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    auto *textStack = new QVBoxLayout;
    textStack->setSpacing(8);
    textStack->addWidget(text(texts.onboardingAdvancedSettingsDriveExclusionDescription(), Font::Tokens::headline(),
                              QPalette::WindowText,
                              QStringLiteral("onboardingAdvancedSettingsDriveExclusionDescription"), this));
    textStack->addWidget(text(texts.selectFoldersToSyncDescription(), Font::Tokens::subheadline(),
                              QPalette::PlaceholderText, QStringLiteral("selectFoldersToSyncDescription"), this));
    layout->addLayout(textStack);
    m_fileTreeView->setMinimumHeight(kTreeMinimumHeight);
    // The stretch gives the tree the spare height, while the texts keep theirs.
    layout->addWidget(m_fileTreeView, 1);
    connect(m_fileTreeView->outline(), &FileTreeOutlineView::folderToggled, this, &FoldersToSynchroView::folderToggled);
    // m_root is still empty, but the tree gets its fetcher, callback and initial blacklist before
    // the first level arrives.
    updateTree();
}

void FoldersToSynchroView::setInitialBlackList(std::optional<QSet<QString>> initialBlackList)
{
    m_initialBlackList = std::move(initialBlackList);
    // Uses the level already held in m_root, so a new blacklist needs no new fetch.
    updateTree();
}

FoldersToSynchroView::~FoldersToSynchroView()
{
    m_rootFetch.cancel();
}

void FoldersToSynchroView::reload()
{
    loadRoot();
}

void FoldersToSynchroView::updateTree()
{
    // The callback holds its own copy of the binding and does not refer back to this view.
    m_fileTreeView->update(m_root, m_initialBlackList, m_childrenFetcher,
                           [blackList = m_blackList](const QSet<QString> &blacklist) { blackList.set(blacklist); });
}

void FoldersToSynchroView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Once: showing again (a window restored, a host page coming back) keeps what the user sees.
    if (std::exchange(m_hasLoaded, true))
        return;
    loadRoot();
}

void FoldersToSynchroView::loadRoot()
{
    // Also set when reload() comes before the first show, so that showing the view does not fetch
    // a second time.
    m_hasLoaded = true;
    m_rootFetch.cancel();
    // A cancelled token stays cancelled, so the next fetch needs a fresh one; the earlier
    // coroutine keeps its copy of the old token and drops its result.
    m_rootFetch = Platform::CancellationToken();
    Platform::runDetached(runLoadRoot(this, m_childrenFetcher, m_rootFetch),
                          QStringLiteral("folders to synchronise root"));
}

// Static and with parameters by value, because the view can be destroyed while the coroutine is
// suspended: the frame keeps the fetcher alive, and the QPointer turns null with the view.
QCoro::Task<> FoldersToSynchroView::runLoadRoot(QPointer<FoldersToSynchroView> self,
                                                std::shared_ptr<FileTreeChildrenFetcher> fetcher,
                                                Platform::CancellationToken token)
{
    // No parent id asks for the first level.
    QList<FileTreeItem> root = co_await fetcher->fetchChildren(std::nullopt, token);
    // Only the latest fetch applies its level.
    if (!self || token.isCancelled())
        co_return;
    self->m_root = std::move(root);
    self->updateTree();
}

} // namespace Lumora

#pragma once

#include <QWidget>

#include <memory>
#include <optional>

class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class BlacklistPreferencesViewModel;
class FileTreeChildrenFetcher;
class FoldersToSynchroView;
class GenericErrorAlert;
class LoadingButton;

// The editor of the folders one synchronisation downloads: the checkable folder tree of the
// drive (or of one folder of it), then Cancel and Save. It loads the excluded set when first
// shown. The tree's folders come from `childrenFetcher` (see engineFetcher).
class BlacklistPreferencesView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPadding = 24;

    BlacklistPreferencesView(QuorvantixDI::SimpleResolvable &container, qint64 synchroDbId,
                             std::shared_ptr<FileTreeChildrenFetcher> childrenFetcher, QWidget *parent);

    // The engine's folders of the user's drive: `driveId` is the drive's id on the server; the
    // tree's first level is the sub-folders of `rootNodeId`, or the drive root without one.
    static std::shared_ptr<FileTreeChildrenFetcher> engineFetcher(qint64 userDbId, qint64 driveId,
                                                                  std::optional<QString> rootNodeId,
                                                                  QuorvantixDI::SimpleResolvable &container);

    BlacklistPreferencesViewModel *viewModel() const { return m_viewModel; }
    FoldersToSynchroView *foldersView() const { return m_folders; }
    LoadingButton *saveButton() const { return m_save; }
    GenericErrorAlert *errorAlert() const { return m_errorAlert; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    BlacklistPreferencesViewModel *m_viewModel;
    FoldersToSynchroView *m_folders;
    QPushButton *m_cancel;
    LoadingButton *m_save;
    GenericErrorAlert *m_errorAlert;
    std::optional<QSet<QString>> m_shownInitialBlacklist;
};

} // namespace Lumora

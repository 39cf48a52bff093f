#pragma once

#include "Lumora/UI/UpdateDialog/ReleaseNotesWebView.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QToolButton;
class QFrame;

namespace Lumora {

class LumoraLocalizable;
class UpdateModalModel;

// The update offer: application, offered and running versions, an explanation, the release
// notes folded into a box when there are any, and Ignore / Remind me later / Install now.
class UpdateModalView final : public QWidget {
    Q_OBJECT

public:
    using LinkOpener = std::function<void(const QUrl &)>;

    UpdateModalView(UpdateModalModel &model, const LumoraLocalizable &texts, const QString &currentVersion,
                    LinkOpener openLink, QWidget *parent = nullptr);

    // Shows the box (collapsed) once notes have arrived; nothing keeps it hidden.
    void setReleaseNotes(std::optional<QString> html);
    void setShowingReleaseNotes(bool showing);
    bool isShowingReleaseNotes() const { return m_showingNotes; }
    ReleaseNotesWebView *releaseNotesView() const { return m_notesView; }

private:
    void updateReleaseNotesBox();

    UpdateModalModel &m_model;
    LinkOpener m_openLink;
    std::optional<QString> m_releaseNotes;
    bool m_showingNotes = false;
    QFrame *m_notesBox = nullptr;
    QToolButton *m_notesToggle = nullptr;
    QPointer<ReleaseNotesWebView> m_notesView;
    QPushButton *m_ignore = nullptr;
    QPushButton *m_install = nullptr;
};

} // namespace Lumora

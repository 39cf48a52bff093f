#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace Lumora {

class UpdateRequiredModel;

// Says that an update is required and offers the one action the model chooses: Update now,
// Download manually, or the download's progress. It asks the engine for the updater state the
// first time it is shown.
class UpdateRequiredView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIllustrationMaximumWidth = 160;
    static constexpr int kCornerRadius = AppRadius::radius16;

    UpdateRequiredView(UpdateRequiredModel &model, const MainWindowScreenServices &services, QWidget *parent = nullptr);

    UpdateRequiredModel &model() const { return m_model; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void bind();

    UpdateRequiredModel &m_model;
    AppearanceProviding *m_appearance;
    QWidget *m_progressRow;
    QPushButton *m_downloadManuallyButton;
    QPushButton *m_updateNowButton;
    bool m_hasAppeared = false;
};

} // namespace Lumora

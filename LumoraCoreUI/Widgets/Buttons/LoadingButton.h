#pragma once

#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Async/Clock.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

class QLabel;

namespace Lumora {

class Spinner;

// A button that runs an asynchronous action and shows a small spinner in place of its label
// until the action returns. It keeps no state: the host's Boolean says whether it loads, and
// the host calls refresh() after writing that Boolean itself.
class LoadingButton : public QPushButton {
    Q_OBJECT

public:
    using Action = std::function<QCoro::Task<>()>;

    LoadingButton(Binding<bool> isLoading, Action action, const QString &label, std::shared_ptr<Platform::Clock> clock,
                  QWidget *parent);

    // What a click does; public so a tap that arrives before the disabled state is drawn can
    // be played.
    void tap();
    // Shows the bound Boolean: spinner or label, disabled while loading.
    void refresh();
    // Whether the host allows the action at all; the button is enabled only while it does and
    // nothing loads. Stays as set across refreshes.
    void setActionEnabled(bool enabled);

    // Draws it in the prominent style from now on, its label and spinner in the title colour on
    // the accent bezel: for the main action of a row.
    void makeProminent();
    bool isProminent() const { return m_prominent; }

    QLabel *labelView() const { return m_label; }
    Spinner *progressIndicator() const { return m_spinner; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyTitleColor();
    static QCoro::Task<> run(Action action, Binding<bool> isLoading, QPointer<LoadingButton> button);

    Binding<bool> m_isLoading;
    Action m_action;
    bool m_actionEnabled = true;
    bool m_prominent = false;
    QLabel *m_label;
    Spinner *m_spinner;
};

} // namespace Lumora

#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "Platform/Async/Spawn.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <exception>

namespace Lumora {

namespace {
constexpr int kLoadingButtonHorizontalMargin = AppPadding::padding8;
constexpr int kLoadingButtonVerticalMargin = AppPadding::padding4;
constexpr int kProminentHorizontalMargin = AppPadding::padding12;

void keepLaidOutWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}
} // namespace

LoadingButton::LoadingButton(Binding<bool> isLoading, Action action, const QString &label,
                             std::shared_ptr<Platform::Clock> clock, QWidget *parent)
    : QPushButton(parent), m_isLoading(std::move(isLoading)), m_action(std::move(action)), m_label(new QLabel(this)),
      m_spinner(new Spinner(std::move(clock), Spinner::kSmall, this))
{
    setObjectName(QStringLiteral("loadingButton"));
    m_label->setObjectName(QStringLiteral("label"));
    m_spinner->setObjectName(QStringLiteral("progressIndicator"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(label);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(label);

    // Both layers share one cell, so the button keeps the larger size in either state.
    keepLaidOutWhenHidden(m_label);
    keepLaidOutWhenHidden(m_spinner);
    auto *stack = new QGridLayout(this);
    stack->setContentsMargins(kLoadingButtonHorizontalMargin, kLoadingButtonVerticalMargin,
                              kLoadingButtonHorizontalMargin, kLoadingButtonVerticalMargin);
    stack->addWidget(m_spinner, 0, 0, Qt::AlignCenter);
    stack->addWidget(m_label, 0, 0, Qt::AlignCenter);

    connect(this, &QPushButton::clicked, this, &LoadingButton::tap);
    refresh();
}

void LoadingButton::tap()
{
    if (m_isLoading.get())
        return;
    m_isLoading.set(true);
    refresh();
    // Started on the next turn, as a task is. A button gone by then (its screen with it) starts
    // nothing: the action's owner may be gone too. Once started, the task owns its own copies: it
    // runs to its end and resets the Boolean even when the button is gone by then, and even when
    // the action throws (whose error then goes on to the detached task's log).
    Platform::spawnNextTurn([action = m_action, isLoading = m_isLoading,
                             button = QPointer<LoadingButton>(this)] { return run(action, isLoading, button); },
                            QStringLiteral("LoadingButton action"));
}

QCoro::Task<> LoadingButton::run(Action action, Binding<bool> isLoading, QPointer<LoadingButton> button)
{
    std::exception_ptr failure;
    try {
        if (button)
            co_await action();
    } catch (...) {
        failure = std::current_exception();
    }
    isLoading.set(false);
    if (button)
        button->refresh();
    if (failure)
        std::rethrow_exception(failure);
}

void LoadingButton::refresh()
{
    const bool loading = m_isLoading.get();
    m_spinner->setVisible(loading);
    m_label->setVisible(!loading);
    setEnabled(!loading && m_actionEnabled);
}

void LoadingButton::setActionEnabled(bool enabled)
{
    m_actionEnabled = enabled;
    refresh();
}

void LoadingButton::makeProminent()
{
    m_prominent = true;
    setCursor(Qt::PointingHandCursor);
    // The prominent bezel keeps its title as far from its edges as the prominent button does.
    layout()->setContentsMargins(kProminentHorizontalMargin, kLoadingButtonVerticalMargin, kProminentHorizontalMargin,
                                 kLoadingButtonVerticalMargin);
    applyTitleColor();
    updateGeometry();
    update();
}

void LoadingButton::paintEvent(QPaintEvent *event)
{
    if (!m_prominent) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    BorderedProminentButton::paintBezel(painter, *this);
}

void LoadingButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // The prominent title colour differs when disabled and between appearances.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        applyTitleColor();
}

void LoadingButton::applyTitleColor()
{
    if (!m_prominent)
        return;
    for (QWidget *layer : {static_cast<QWidget *>(m_label), static_cast<QWidget *>(m_spinner)}) {
        // The label inherits the button's background role and so writes in the button text colour;
        // the spinner draws in the window text colour.
        QPalette palette = layer->palette();
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(role, BorderedProminentButton::titleColor(*this));
        layer->setPalette(palette);
    }
}

QSize LoadingButton::sizeHint() const
{
    return layout()->sizeHint().expandedTo(layout()->minimumSize());
}

} // namespace Lumora

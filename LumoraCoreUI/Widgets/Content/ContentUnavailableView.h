#pragma once

#include "LumoraCoreUI/Tokens/AppPadding.h"
#include <QIcon>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace Lumora {

// The empty state of a page: an illustration no wider than its maximum, a title, an optional
// explanation and an optional action underneath, centred. The action runs once per click and
// the view never shows progress: work it starts is the caller's.
class ContentUnavailableView : public QWidget {
    Q_OBJECT

public:
    struct Action {
        QString title;
        std::function<void()> action;
    };

    static constexpr int kSpacing = AppPadding::padding32;
    static constexpr int kTextSpacing = AppPadding::padding8;
    static constexpr int kPadding = AppPadding::padding24;

    ContentUnavailableView(const QIcon &image, qreal imageMaxWidth, const QString &title,
                           std::optional<QString> subtitle, std::optional<Action> action, QWidget *parent);

    QWidget *imageView() const { return m_image; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    QPushButton *actionButton() const { return m_actionButton; }

private:
    QWidget *m_image;
    QLabel *m_title;
    QLabel *m_subtitle = nullptr;
    QPushButton *m_actionButton = nullptr;
};

} // namespace Lumora

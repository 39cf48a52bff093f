#pragma once

#include "LumoraCoreUI/Widgets/Labels/StyledText.h"

#include <QIcon>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLayout;
class QPushButton;

namespace Lumora {

class LumoraLocalizable;

// The call to action of an information block.
struct InformationBlockButton {
    QString title;
    std::function<void()> action;
};

// A banner's content: optional icon badge, title and subtitle, and on the trailing side an
// optional call to action above an optional close button. Plain strings are shown literally;
// a styled text keeps its styling.
class InformationBlockContentView : public QWidget {
    Q_OBJECT

public:
    InformationBlockContentView(std::optional<QIcon> icon, const QString &title, const QString &subtitle,
                                std::optional<InformationBlockButton> button, std::function<void()> dismissHandler,
                                const LumoraLocalizable &texts, QWidget *parent);
    InformationBlockContentView(std::optional<QIcon> icon, const StyledText &title, const StyledText &subtitle,
                                std::optional<InformationBlockButton> button, std::function<void()> dismissHandler,
                                const LumoraLocalizable &texts, QWidget *parent);

    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    QWidget *iconBadge() const { return m_iconBadge; }
    QPushButton *actionButton() const { return m_actionButton; }
    QPushButton *closeButton() const { return m_closeButton; }

    // A block without an icon keeps the icon's place, so that its texts line up with those of
    // the blocks beside it that have one.
    void reserveIconPlace();

private:
    InformationBlockContentView(std::optional<QIcon> icon, std::optional<InformationBlockButton> button,
                                std::function<void()> dismissHandler, const LumoraLocalizable &texts, QWidget *parent);

    QWidget *m_iconBadge = nullptr;
    QLayout *m_textColumn = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QPushButton *m_actionButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};

// The same content, padded by 16 points on a rounded surface.
class InformationBlockView : public QWidget {
    Q_OBJECT

public:
    InformationBlockView(std::optional<QIcon> icon, const QString &title, const QString &subtitle,
                         std::optional<InformationBlockButton> button, std::function<void()> dismissHandler,
                         const LumoraLocalizable &texts, QWidget *parent);
    InformationBlockView(std::optional<QIcon> icon, const StyledText &title, const StyledText &subtitle,
                         std::optional<InformationBlockButton> button, std::function<void()> dismissHandler,
                         const LumoraLocalizable &texts, QWidget *parent);

    InformationBlockContentView *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit InformationBlockView(InformationBlockContentView *content, QWidget *parent);

    InformationBlockContentView *m_content;
};

} // namespace Lumora

#pragma once

#include "LumoraCore/Models/DTOs/NodeType.h"
#include "LumoraCoreUI/DisplayValues/FileTypeRepresentation/FileTypeRepresentation.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace Platform {
class Clock;
}

namespace Lumora {

class LoadingButton;
class PathInfoChipView;
struct SynchroErrorMetadata;

// The generic error cell: a title, the chip of the affected item when there is one, a
// description, and the action's button when there is one. Title and description are shown with
// their first letter capitalised. The button awaits its action itself: a press while the action
// runs does nothing.
class ErrorCellView : public QWidget {
    Q_OBJECT

public:
    struct Action {
        QString title;
        // Never throws: each repair reports its own failure.
        std::function<QCoro::Task<>()> action;
    };

    struct PathInfo {
        QString path;
        NodeType nodeType = NodeType::file;

        // None without a node type or with an empty path.
        static std::optional<PathInfo> fromMetadata(const SynchroErrorMetadata &metadata);
        QString name() const;
        FileTypeRepresentation fileTypeRepresentation() const;
        friend bool operator==(const PathInfo &, const PathInfo &) = default;
    };

    ErrorCellView(const QString &title, const QString &description, std::optional<PathInfo> pathInfo,
                  std::optional<Action> action, std::shared_ptr<Platform::Clock> clock, QWidget *parent);

    // The chip, shown, replaced or removed.
    void setPathInfo(std::optional<PathInfo> pathInfo);

    QLabel *titleLabel() const { return m_title; }
    QLabel *descriptionLabel() const { return m_description; }
    PathInfoChipView *chip() const { return m_chip; }
    LoadingButton *actionButton() const { return m_button; }
    bool isLoading() const { return m_isLoading; }

private:
    QVBoxLayout *m_texts;
    QLabel *m_title;
    QLabel *m_description;
    PathInfoChipView *m_chip = nullptr;
    LoadingButton *m_button = nullptr;
    bool m_isLoading = false;
};

} // namespace Lumora

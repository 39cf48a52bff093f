#pragma once

#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictType.h"
#include "LumoraCoreUI/DisplayValues/UINodeConflictInfo.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QToolButton;

namespace Lumora {

class InfoLabel;
class LumoraLocalizable;
class RedactableLabel;
class TagView;

// One side of a file conflict on a rounded card: the side's icon and title with the "Most recent"
// tag (which keeps its place when hidden), a preview button, the author, size and date, and the
// button that chooses this side. The card decides nothing: the selector gives it every value and
// updates the selection in place.
class ConflictBoxView : public QWidget {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    ConflictBoxView(ConflictType type, bool isMostRecent, bool isSelected, UINodeConflictInfo info, Action openPreview,
                    Action toggleState, const LumoraLocalizable &texts, QWidget *parent);

    // The card shown while a conflict loads: the local side with sample details, disabled and
    // drawn as placeholder bars.
    static ConflictBoxView *placeholder(const LumoraLocalizable &texts, QWidget *parent);

    ConflictType type() const { return m_type; }
    bool isMostRecent() const { return m_isMostRecent; }
    bool isSelected() const { return m_isSelected; }
    // Swaps the selection button's look and the outline; focus stays on the selection button.
    void setSelected(bool isSelected);
    bool isRedacted() const { return m_isRedacted; }

    TagView *tag() const { return m_tag; }
    QToolButton *previewButton() const { return m_preview; }
    QPushButton *selectButton() const { return m_select; }
    InfoLabel *sizeRow() const { return m_size; }
    InfoLabel *dateRow() const { return m_date; }

    // The size and date as the card writes them, in the default locale.
    static QString sizeText(qint64 bytes);
    static QString dateText(const QDateTime &date);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setRedacted();

    ConflictType m_type;
    bool m_isMostRecent;
    bool m_isSelected;
    bool m_isRedacted = false;
    QWidget *m_icon;
    RedactableLabel *m_title;
    TagView *m_tag;
    QToolButton *m_preview;
    InfoLabel *m_author;
    InfoLabel *m_size;
    InfoLabel *m_date;
    QWidget *m_metadata;
    QPushButton *m_select;
    QPushButton *m_selected;
};

} // namespace Lumora

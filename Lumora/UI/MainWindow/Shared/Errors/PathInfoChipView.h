#pragma once

#include "Lumora/UI/MainWindow/Shared/Errors/ErrorCellView.h"
#include "LumoraCoreUI/Widgets/Labels/ElidedLabel.h"

#include <QWidget>

namespace Lumora {

class FileTypeView;

// The affected item of an error on a small rounded chip in the window's background colour: the
// folder icon for a directory or the file type's icon, then the item's name on one line, cut in
// the middle only when the row has no room for it.
class PathInfoChipView : public QWidget {
    Q_OBJECT

public:
    PathInfoChipView(ErrorCellView::PathInfo pathInfo, QWidget *parent);

    const ErrorCellView::PathInfo &pathInfo() const { return m_pathInfo; }
    FileTypeView *icon() const { return m_icon; }
    QLabel *nameLabel() const { return m_name; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ErrorCellView::PathInfo m_pathInfo;
    FileTypeView *m_icon;
    ElidedLabel *m_name;
};

} // namespace Lumora

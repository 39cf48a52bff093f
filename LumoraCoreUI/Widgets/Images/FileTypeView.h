#pragma once

#include "LumoraCoreUI/DisplayValues/FileTypeRepresentation/FileTypeRepresentation.h"

#include <QWidget>

namespace Lumora {

// A file type's icon in that type's colour, scaled to fit whatever size the caller gives.
class FileTypeView : public QWidget {
    Q_OBJECT

public:
    FileTypeView(FileTypeRepresentation fileTypeRepresentation, QWidget *parent);

    const FileTypeRepresentation &fileTypeRepresentation() const { return m_fileTypeRepresentation; }
    // The colour the icon is drawn in, in this widget's appearance.
    QColor tint() const;

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FileTypeRepresentation m_fileTypeRepresentation;
};

} // namespace Lumora

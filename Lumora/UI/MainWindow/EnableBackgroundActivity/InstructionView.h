#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "LumoraCoreUI/Widgets/Labels/StyledText.h"

#include <QWidget>

class QLabel;

namespace Lumora {

class CircleBackground;
class StyledTextLabel;

// One numbered step: the number in white on an accent disc, then the step's line, whose links
// are reachable from the keyboard.
class InstructionView final : public QWidget {
    Q_OBJECT

public:
    InstructionView(int index, StyledText label, const MainWindowScreenServices &services, QWidget *parent);

    int index() const { return m_index; }
    QLabel *numberLabel() const { return m_number; }
    StyledTextLabel *label() const { return m_label; }

private:
    int m_index;
    CircleBackground *m_circle;
    QLabel *m_number;
    StyledTextLabel *m_label;
};

} // namespace Lumora

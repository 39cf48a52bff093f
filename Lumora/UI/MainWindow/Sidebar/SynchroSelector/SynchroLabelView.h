#pragma once

#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorItem.h"

#include <QWidget>

namespace Lumora {

class BadgeView;

// One synchronisation's row content: its badge, its title over an optional subtitle, each on
// one line, and a warning when asked to show its errors. The badge centres on the title line.
class SynchroLabelView final : public QWidget {
    Q_OBJECT

public:
    struct Options {
        bool shouldShowNotification = false;
        bool isSelected = false;
        bool showErrorDot = false;
    };

    SynchroLabelView(const SynchroSelectorItem &item, Options options, QWidget *parent);

    qint64 synchroId() const { return m_synchroId; }
    BadgeView *badge() const { return m_badge; }
    QWidget *titleView() const { return m_title; }

private:
    qint64 m_synchroId;
    BadgeView *m_badge;
    QWidget *m_title;
};

} // namespace Lumora

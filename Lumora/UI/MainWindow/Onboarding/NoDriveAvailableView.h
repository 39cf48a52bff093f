#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"

#include <QWidget>

namespace Lumora {

// What a user without any drive reads instead of the list; the step's buttons lead on.
class NoDriveAvailableView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = 8;

    NoDriveAvailableView(const MainWindowScreenServices &services, QWidget *parent);
};

} // namespace Lumora

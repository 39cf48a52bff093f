#pragma once

#include <QDialog>

namespace Lumora {

// The floating window of the update offer: a tool window without close, minimise or maximise
// buttons, 460 wide, centred, as tall as its content whenever that changes (the release notes
// arriving, expanding, collapsing), within the screen. Closing it from the window manager means
// "remind me later".
class UpdateDialogWindowController final : public QDialog {
    Q_OBJECT

public:
    static constexpr int width = 460;

    // content is the dialog's view; it closes the dialog through its own dismiss signal.
    explicit UpdateDialogWindowController(QWidget *content, QWidget *parent = nullptr);

    void present();

protected:
    bool event(QEvent *event) override;

private:
    void fitToContent();
};

} // namespace Lumora

#pragma once

#include <QWidget>

#include <memory>

class QLineEdit;
class QToolButton;

namespace Platform {
class ClipboardWriting;
}

namespace Lumora {

class LumoraLocalizable;

// A local path in a small frame on one line, cut in the middle when it does not fit, selectable,
// with a button that copies the whole path to the clipboard (as its only content). Nothing
// confirms the copy.
class CopyablePathView : public QWidget {
    Q_OBJECT

public:
    CopyablePathView(QString path, const LumoraLocalizable &texts,
                     std::shared_ptr<Platform::ClipboardWriting> clipboard, QWidget *parent);

    const QString &path() const { return m_path; }
    QLineEdit *pathField() const { return m_pathField; }
    QToolButton *copyButton() const { return m_copyButton; }
    // The path as the field shows it now: cut in the middle when it does not fit.
    QString shownPath() const;

    void copyPathToClipboard();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    std::shared_ptr<Platform::ClipboardWriting> m_clipboard;
    QLineEdit *m_pathField;
    QToolButton *m_copyButton;
};

} // namespace Lumora

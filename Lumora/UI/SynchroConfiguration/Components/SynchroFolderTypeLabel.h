#pragma once

#include <QWidget>

namespace Lumora {

// The small badge saying whether the folder shown is the default one or one the user chose: a
// folder icon and the text on a rounded plate of the window's colour. Redacted, both are drawn
// as placeholders.
class SynchroFolderTypeLabel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPadding = 8;
    static constexpr int kSpacing = 8;
    static constexpr int kIconSide = 16;

    SynchroFolderTypeLabel(const QString &text, QWidget *parent);

    const QString &text() const { return m_text; }
    void setText(const QString &text);
    bool isRedacted() const { return m_redacted; }
    void setRedacted(bool redacted);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect iconRect() const;
    QRect textRect() const;

    QString m_text;
    bool m_redacted = false;
};

} // namespace Lumora

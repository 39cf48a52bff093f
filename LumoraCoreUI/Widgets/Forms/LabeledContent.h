#pragma once

#include <QWidget>

class QLabel;

namespace Lumora {

// A settings row: the title on the leading side, taking the width the content leaves, and the
// caller's content at the trailing edge. The title is shown as given, not looked up.
class LabeledContent : public QWidget {
    Q_OBJECT

public:
    LabeledContent(const QString &titleKey, QWidget *content, QWidget *parent);

    QLabel *titleLabel() const { return m_title; }
    QWidget *content() const { return m_content; }

private:
    QLabel *m_title;
    QWidget *m_content;
};

} // namespace Lumora

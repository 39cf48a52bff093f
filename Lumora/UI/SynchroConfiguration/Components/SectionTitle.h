#pragma once

#include <QWidget>

class QLabel;

namespace Lumora {

// The top of a configuration section: its title in the headline font above a description in the
// body font, both in the primary text colour.
class SectionTitle : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = 8;

    SectionTitle(const QString &title, const QString &description, QWidget *parent);

    QLabel *title() const { return m_title; }
    QLabel *description() const { return m_description; }

private:
    QLabel *m_title;
    QLabel *m_description;
};

} // namespace Lumora

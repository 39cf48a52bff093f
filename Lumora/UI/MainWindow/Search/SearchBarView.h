#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace Lumora {

class LumoraLocalizable;

// The search sheet's field: a magnifying glass, the text and, only while there is text, a
// button that clears it. The sheet owns the text; this view only edits it.
class SearchBarView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int fixedHeight = 36;

    explicit SearchBarView(const LumoraLocalizable &texts, QWidget *parent = nullptr);

    QString searchText() const;
    void setSearchText(const QString &text);
    // Gives the field the keyboard focus.
    void focusSearchField();
    QLineEdit *field() const { return m_field; }

Q_SIGNALS:
    void searchTextChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateClearButton();

    QLineEdit *m_field;
    QToolButton *m_clearButton;
};

} // namespace Lumora

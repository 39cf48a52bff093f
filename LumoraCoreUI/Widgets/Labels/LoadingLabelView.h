#pragma once

#include "Platform/Async/Clock.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;

namespace Lumora {

class AppearanceProviding;
class Spinner;

// A small spinner followed by one line of text, vertically centred, filling the view: shown
// while a step waits. The spinner turns for as long as the view is shown.
class LoadingLabelView : public QWidget {
    Q_OBJECT

public:
    LoadingLabelView(QString text, std::shared_ptr<Platform::Clock> clock, AppearanceProviding *appearance,
                     QWidget *parent);

    const QString &stringValue() const { return m_stringValue; }
    void setStringValue(QString text);

    Spinner *progressIndicator() const { return m_progressIndicator; }
    QLabel *label() const { return m_label; }

private:
    void applyTextColor();

    QString m_stringValue;
    QPointer<AppearanceProviding> m_appearance;
    Spinner *m_progressIndicator;
    QLabel *m_label;
};

} // namespace Lumora

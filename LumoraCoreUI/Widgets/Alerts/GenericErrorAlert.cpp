/*
 * Keeps one alert box in step with a Boolean binding in both directions: refresh() opens or closes
 * the box to match the value, and the box's finished signal writes false back.
 */
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

GenericErrorAlert::GenericErrorAlert(Binding<bool> isPresented, const LumoraLocalizable &texts, QWidget *host)
    : GenericErrorAlert(std::move(isPresented), texts.unexpectedErrorTeachingTipTitle(),
                        texts.unexpectedErrorTeachingTipContent(), host)
{
}

GenericErrorAlert::GenericErrorAlert(Binding<bool> isPresented, QString title, QString message, QWidget *host)
    : QObject(host), m_isPresented(std::move(isPresented)), m_title(std::move(title)), m_message(std::move(message)),
      m_host(host)
{
    refresh();
}

GenericErrorAlert::~GenericErrorAlert()
{
    if (m_box)
        m_box->deleteLater();
}

void GenericErrorAlert::refresh()
{
    const bool presented = m_isPresented.get();
    if (presented && !m_box) {
        m_box = new AlertBox(m_tone, m_title, m_message, m_host);
        m_box->setObjectName(m_alertName);
        m_box->setStandardButtons(QMessageBox::Ok);
        connect(m_box, &QMessageBox::finished, this, [this] {
            m_box = nullptr;
            m_isPresented.set(false);
        });
        m_box->present();
    } else if (!presented && m_box) {
        QMessageBox *box = m_box;
        // Cleared before close(), which emits finished while it runs: if the write of false there
        // leads the host back into refresh(), that call finds no box and does not close it a
        // second time.
        m_box = nullptr;
        box->close();
    }
}

} // namespace Lumora
